// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tabla/CampoNumero.h"

namespace crisolan {

TCampoNumero::TCampoNumero(QWidget* padre) : QDoubleSpinBox(padre) {}

QString TCampoNumero::numero(const QString& texto) const {
    QString t = texto.trimmed();
    const QString prefijo = prefix().trimmed();
    const QString sufijo = suffix().trimmed();
    if (!prefijo.isEmpty() && t.startsWith(prefijo, Qt::CaseInsensitive))
        t.remove(0, prefijo.size());
    // The unit may also be typed, before the one the field shows.
    for (int vez = 0; vez < 2 && !sufijo.isEmpty() && t.endsWith(sufijo, Qt::CaseInsensitive);
         ++vez)
        t = t.chopped(sufijo.size()).trimmed();
    return t;
}

QValidator::State TCampoNumero::validate(QString& texto, int&) const {
    // Nothing typed is refused on the way: a text that is no number yet stays as typed, and
    // the field takes its value back when editing ends.
    const NumeroEscrito n = lector_(numero(texto).toStdString(), minimum(), maximum());
    return n.estado == EstadoNumero::Completo ? QValidator::Acceptable : QValidator::Intermediate;
}

double TCampoNumero::valueFromText(const QString& texto) const {
    const NumeroEscrito n = lector_(numero(texto).toStdString(), minimum(), maximum());
    return n.estado == EstadoNumero::Completo ? n.valor : value();
}

} // namespace crisolan
