// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/propiedades/PaginaPropiedades.h"

#include "data/PropiedadesExtra.h"
#include "data/UnitLista.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/zoom/ZoomVentana.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>

namespace crisolan {

namespace {

// The captions come from the column table, so they are looked up in the "PropiedadesExtra" context
// and not in this class's own.
QString etiquetaColumna(const char* etiqueta) {
    return QCoreApplication::translate("PropiedadesExtra", etiqueta);
}

// The digits are printed from the absolute value, so arg() adds no hyphen of its own: 3 gives a
// plus and 3, -2 the minus sign and 2, and 0 stands without a sign.
QString signo(int carga) {
    // The minus sign proper, not a hyphen: it reads as one beside the plus.
    return carga > 0   ? QStringLiteral("+%1").arg(carga)
           : carga < 0 ? QStringLiteral("\u2212%1").arg(-carga)
                       : QStringLiteral("0");
}

// A value that is not given shows two hyphens and no unit. Otherwise the number is converted while
// it still has a decimal point, then gets the national separator, and the unit is appended last so
// that the separator step works on the number alone.
QString valorMostrado(const ValorPropiedad& v, const ColumnaPropiedad& columna) {
    if (!v.dado)
        return QStringLiteral("--");
    std::string texto = textoEnUnidadConPunto(v.texto, columna.magnitud, columna.unidad);
    separadorNacional(texto);
    return QString::fromStdString(texto) + QLatin1Char(' ') +
           QString::fromStdString(unidadColumna(columna));
}

QLabel* etiqueta(QWidget* padre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setFont(fuente("MS Sans Serif", 10));
    l->setWordWrap(true);
    return l;
}

QLabel* caja(QWidget* padre, const QString& nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setFont(fuente("MS Sans Serif", 10));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray; padding: 0 2px"));
    return l;
}

} // namespace

TPaginaPropiedades::TPaginaPropiedades(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PaginaPropiedades"));
}

// The array holds null pointers until construir() runs, so the controls are made first. An index
// past the last column makes at() throw.
QLabel* TPaginaPropiedades::valor(std::size_t k) {
    construir();
    return valores_.at(k);
}

QLabel* TPaginaPropiedades::oxidacion() {
    construir();
    return oxidacion_;
}

QLabel* TPaginaPropiedades::aviso() {
    construir();
    return aviso_;
}

// This makes the controls and nothing more; their values come from mostrarElemento().
void TPaginaPropiedades::showEvent(QShowEvent* event) {
    construir();
    QWidget::showEvent(event);
}

void TPaginaPropiedades::construir() {
    // aviso_ is the last label made, so once it is set the others exist too. Without this test a
    // second call would make all the labels again.
    if (aviso_)
        return;
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(4, 4, 4, 4);
    rejilla->setHorizontalSpacing(6);
    rejilla->setVerticalSpacing(2);
    int fila = 0;
    // Column k takes grid row k, and fila leaves the loop as the next free row, where the
    // oxidation states go.
    for (std::size_t k = 0; k < kColumnasPropiedades.size(); ++k, ++fila) {
        const ColumnaPropiedad& c = kColumnasPropiedades[k];
        QLabel* nombre = etiqueta(this, etiquetaColumna(c.etiqueta));
        valores_[k] = caja(this, QString::fromLatin1(c.clave));
        valores_[k]->setAccessibleName(nombre->text());
        valores_[k]->setTextFormat(Qt::PlainText);
        nombre->setBuddy(valores_[k]);
        rejilla->addWidget(nombre, fila, 0);
        rejilla->addWidget(valores_[k], fila, 1);
    }
    QLabel* nombre = etiqueta(this, tr("Oxidation states (common in bold)"));
    oxidacion_ = caja(this, QString::fromLatin1(kColumnaOxidacion));
    // Built from whole numbers only: the markup is ours.
    oxidacion_->setTextFormat(Qt::RichText);
    oxidacion_->setWordWrap(true);
    nombre->setBuddy(oxidacion_);
    rejilla->addWidget(nombre, fila, 0);
    rejilla->addWidget(oxidacion_, fila++, 1);
    aviso_ = etiqueta(this, QString());
    // It may quote the file's name or a damaged field: never taken for markup.
    aviso_->setTextFormat(Qt::PlainText);
    aviso_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    aviso_->hide();
    rejilla->addWidget(aviso_, fila++, 0, 1, 2);
    // By now fila is the row after the message. That empty row takes the spare height and keeps
    // the others together at the top.
    rejilla->setRowStretch(fila, 1);
    rejilla->setColumnStretch(1, 1);
    // Made on a page already shown, they are shown now; made in a zoomed window, they take
    // its zoom.
    if (isVisible())
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != aviso_)
                w->show();
    if (TZoomVentana* zoom = zoomDe(window()))
        zoom->adoptar(this);
}

void TPaginaPropiedades::mostrarElemento(int z) {
    construir();
    // Kept before the file is read, so elemento() answers with the element asked for even if the
    // reading fails.
    z_ = z;
    const TablaPropiedades* tabla = nullptr;
    // On failure tabla stays null and the code below still runs with the empty element, so no
    // values of the element shown before are left in the boxes.
    try {
        tabla = &propiedadesDelPrograma();
        aviso_->hide();
    } catch (const std::exception& e) {
        // The rest of the program goes on; the page says why it is empty.
        aviso_->setText(tr("The further properties could not be read: %1").arg(textoDeError(e)));
        aviso_->show();
    }
    static const PropiedadesDeElemento kNinguna;
    const PropiedadesDeElemento& p = tabla ? tabla->de(z) : kNinguna;
    for (std::size_t k = 0; k < valores_.size(); ++k)
        valores_[k]->setText(valorMostrado(p.valores[k], kColumnasPropiedades[k]));
    // Three lists from one pass: all states plain, all with the common ones in bold, and the
    // common ones alone. With +2 and a common +3, the box shows both with +3 in bold, and a screen
    // reader gets "+2, +3; common: +3".
    QStringList todos, marcados, comunes;
    for (const EstadoOxidacion& e : p.oxidacion) {
        todos << signo(e.carga);
        marcados << (e.comun ? QStringLiteral("<b>%1</b>").arg(signo(e.carga)) : signo(e.carga));
        if (e.comun)
            comunes << signo(e.carga);
    }
    oxidacion_->setText(todos.isEmpty() ? QStringLiteral("--")
                                        : marcados.join(QStringLiteral(", ")));
    // Bold says nothing to a screen reader: the common states are named in words.
    QString leido = todos.isEmpty() ? QStringLiteral("--") : todos.join(QStringLiteral(", "));
    if (!comunes.isEmpty())
        leido += QStringLiteral("; ") + tr("common: %1").arg(comunes.join(QStringLiteral(", ")));
    oxidacion_->setAccessibleName(tr("Oxidation states"));
    oxidacion_->setAccessibleDescription(leido);
}

} // namespace crisolan
