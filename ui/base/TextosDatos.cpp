// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the core's tables that the window shows (the ordinal finder items, the tile
// colours' legends, the remarks after figures), marked here for the window's catalogue: the
// core keeps them in English for the command line and the files it writes. The chart titles
// are marked with their properties' rows (data/Propiedades.cpp), in the same context.
// The element card's labels and the words of the data file's codes (kinds of element,
// crystal structures, acid-base characters) are marked in the core itself, under "Ficha",
// since the command line's card speaks them too; they are looked up there as well.
#include "aplicacion/Ficha.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Texto.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace crisolan {

namespace {

constexpr const char* kContexto = "TextosDatos";

// Never read: lupdate collects the texts from here.
[[maybe_unused]] const char* const kTextos[] = {
    QT_TRANSLATE_NOOP("TextosDatos", "1° Ionization Potential"),
    QT_TRANSLATE_NOOP("TextosDatos", "2° Ionization Potential"),
    QT_TRANSLATE_NOOP("TextosDatos", "3° Ionization Potential"),
    QT_TRANSLATE_NOOP("TextosDatos", "Alkali metal"),
    QT_TRANSLATE_NOOP("TextosDatos", "Alkali"),
    QT_TRANSLATE_NOOP("TextosDatos", "Alkaline earth metal"),
    QT_TRANSLATE_NOOP("TextosDatos", "Alk. earth"),
    QT_TRANSLATE_NOOP("TextosDatos", "Transition metal"),
    QT_TRANSLATE_NOOP("TextosDatos", "Transition"),
    QT_TRANSLATE_NOOP("TextosDatos", "Lanthanide"),
    QT_TRANSLATE_NOOP("TextosDatos", "Actinide"),
    QT_TRANSLATE_NOOP("TextosDatos", "Other metal"),
    QT_TRANSLATE_NOOP("TextosDatos", "Noble gas"),
    QT_TRANSLATE_NOOP("TextosDatos", "Type unknown"),
    QT_TRANSLATE_NOOP("TextosDatos", "Unknown"),
    QT_TRANSLATE_NOOP("TextosDatos", "s block"),
    QT_TRANSLATE_NOOP("TextosDatos", "p block"),
    QT_TRANSLATE_NOOP("TextosDatos", "d block"),
    QT_TRANSLATE_NOOP("TextosDatos", "f block"),
    QT_TRANSLATE_NOOP("TextosDatos", "Block unknown"),
    QT_TRANSLATE_NOOP("TextosDatos", "Solid"),
    QT_TRANSLATE_NOOP("TextosDatos", "Liquid"),
    QT_TRANSLATE_NOOP("TextosDatos", "Gas"),
    QT_TRANSLATE_NOOP("TextosDatos", "State unknown"),
    QT_TRANSLATE_NOOP("TextosDatos", "No value"),
    QT_TRANSLATE_NOOP("TextosDatos", "Zero"),
    QT_TRANSLATE_NOOP("TextosDatos", "Block"),
    QT_TRANSLATE_NOOP("TextosDatos", "stable"),
    QT_TRANSLATE_NOOP("TextosDatos", "unknown"),
    QT_TRANSLATE_NOOP("TextosDatos", "spontaneous fission"),
    QT_TRANSLATE_NOOP("TextosDatos", "proton emission"),
    QT_TRANSLATE_NOOP("TextosDatos", "neutron emission"),
    QT_TRANSLATE_NOOP("TextosDatos", "cluster emission"),
    QT_TRANSLATE_NOOP("TextosDatos", "Ancient"),
    QT_TRANSLATE_NOOP("TextosDatos", "Before 1700"),
    QT_TRANSLATE_NOOP("TextosDatos", "1700 to 1799"),
    QT_TRANSLATE_NOOP("TextosDatos", "1800 to 1899"),
    QT_TRANSLATE_NOOP("TextosDatos", "1900 to 1999"),
    QT_TRANSLATE_NOOP("TextosDatos", "Since 2000"),
    QT_TRANSLATE_NOOP("TextosDatos", "Year unknown"),
    QT_TRANSLATE_NOOP("TextosDatos", "Year of discovery"),
    QT_TRANSLATE_NOOP("TextosDatos", "Highest common oxidation state"),
    QT_TRANSLATE_NOOP("TextosDatos", "Common oxidation states"),
    QT_TRANSLATE_NOOP("TextosDatos", "Zero or negative"),
    QT_TRANSLATE_NOOP("TextosDatos", "0 or less"),
    QT_TRANSLATE_NOOP("TextosDatos", "No common state"),
    QT_TRANSLATE_NOOP("TextosDatos", "None"),
    QT_TRANSLATE_NOOP("TextosDatos", "Known in antiquity: %1"),
    QT_TRANSLATE_NOOP("TextosDatos", "Known today: %1"),
    QT_TRANSLATE_NOOP("TextosDatos", "Known in %1: %2"),
    QT_TRANSLATE_NOOP("TextosDatos", "sublimes"),
    QT_TRANSLATE_NOOP("TextosDatos", "insulator"),
    QT_TRANSLATE_NOOP("TextosDatos", "intrinsic"),
    QT_TRANSLATE_NOOP("TextosDatos", "at %1"),
    QT_TRANSLATE_NOOP("TextosDatos", "per mol %1"),
    QT_TRANSLATE_NOOP("TextosDatos", "At %1"),
    QT_TRANSLATE_NOOP("TextosDatos", "%1 at %2"),
    QT_TRANSLATE_NOOP("TextosDatos", "%1: no value"),
};

// The units of time after a half-life that are not the SI's own, and so are written in the
// language: the year and its multiples.
const char* const kUnidadesAnio[][2] = {
    QT_TRANSLATE_NOOP3("TextosDatos", "y", "unit of time: year"),
    QT_TRANSLATE_NOOP3("TextosDatos", "My", "unit of time: million years"),
    QT_TRANSLATE_NOOP3("TextosDatos", "Gy", "unit of time: thousand million years"),
    QT_TRANSLATE_NOOP3("TextosDatos", "Ty", "unit of time: 10^12 years"),
    QT_TRANSLATE_NOOP3("TextosDatos", "Py", "unit of time: 10^15 years"),
    QT_TRANSLATE_NOOP3("TextosDatos", "Ey", "unit of time: 10^18 years"),
    QT_TRANSLATE_NOOP3("TextosDatos", "Zy", "unit of time: 10^21 years"),
    QT_TRANSLATE_NOOP3("TextosDatos", "Yy", "unit of time: 10^24 years"),
};

QString traducirUtf8(const QString& texto) {
    const QByteArray fuente = texto.toUtf8();
    const QString traducido = QCoreApplication::translate(kContexto, fuente.constData());
    // The element card's labels and the words of the data file's codes are the core's, in
    // the program's catalogue under "Ficha", where the command line finds them too.
    if (traducido != texto)
        return traducido;
    const QString ficha = QCoreApplication::translate("Ficha", fuente.constData());
    // The further properties' names, from their own file, are the core's under theirs.
    return ficha != texto ? ficha
                          : QCoreApplication::translate("PropiedadesExtra", fuente.constData());
}

} // namespace

QString traducirDato(const std::string& texto) {
    return traducirUtf8(desdeAnsi(texto));
}

QString traducirDatoUtf8(const std::string& texto) {
    return traducirUtf8(QString::fromStdString(texto));
}

QString traducirVidaMedia(const std::string& texto) {
    const QString t = QString::fromStdString(texto);
    const qsizetype espacio = t.lastIndexOf(QLatin1Char(' '));
    const QString unidad = t.mid(espacio + 1);
    for (const auto& [simbolo, comentario] : kUnidadesAnio)
        if (espacio >= 0 && unidad == QLatin1String(simbolo))
            return t.left(espacio + 1) +
                   QCoreApplication::translate(kContexto, simbolo, comentario);
    return traducirUtf8(t);
}

QString traducirValor(const std::string& valor) {
    const QString texto = desdeAnsi(valor);
    if (const QString entero = traducirUtf8(texto); entero != texto)
        return entero;
    // A figure with a remark: "3642 °C (sublimes)", "0.904 (per mol H2)", "~0 (insulator)".
    static const QRegularExpression kNota(QStringLiteral("\\(([^()]*)\\)"));
    QString r;
    qsizetype desde = 0;
    for (auto it = kNota.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString nota = m.captured(1);
        QString traducida = traducirUtf8(nota);
        if (nota.startsWith(QLatin1String("at ")))
            traducida = QCoreApplication::translate(kContexto, "at %1").arg(nota.mid(3));
        else if (nota.startsWith(QLatin1String("per mol ")))
            traducida = QCoreApplication::translate(kContexto, "per mol %1").arg(nota.mid(8));
        r += texto.mid(desde, m.capturedStart(1) - desde) + traducida;
        desde = m.capturedEnd(1);
    }
    return r + texto.mid(desde);
}

QString traducirSignificado(const std::string& texto) {
    // The core composes these as "<state> at <t> K", "At <t> K", "<property>: no value",
    // "Known in <year>: <count>" and "<property>: <value>".
    const QString s = desdeAnsi(texto);
    const auto traducir = [](const char* fuente) {
        return QCoreApplication::translate(kContexto, fuente);
    };
    if (s.startsWith(QLatin1String("At ")))
        return traducir("At %1").arg(s.mid(3));
    static const QRegularExpression kConocidos(
        QStringLiteral("^Known (in antiquity|today|in (\\d+)): (\\d+)$"));
    if (const QRegularExpressionMatch m = kConocidos.match(s); m.hasMatch()) {
        const QString cuenta = m.captured(3);
        if (!m.captured(2).isEmpty())
            return traducir("Known in %1: %2").arg(m.captured(2), cuenta);
        return traducir(m.captured(1) == QLatin1String("today") ? "Known today: %1"
                                                                : "Known in antiquity: %1")
            .arg(cuenta);
    }
    if (s.endsWith(QLatin1String(": no value")))
        return traducir("%1: no value").arg(traducirUtf8(s.chopped(10)));
    if (const qsizetype dos = s.indexOf(QLatin1String(": ")); dos > 0)
        return traducirUtf8(s.left(dos)) + QStringLiteral(": ") +
               traducirValor(aAnsi(s.mid(dos + 2)));
    if (const qsizetype en = s.lastIndexOf(QLatin1String(" at ")); en > 0)
        return traducir("%1 at %2").arg(traducirUtf8(s.left(en)), s.mid(en + 4));
    return traducirUtf8(s);
}

QString textoTipoElemento(const TElemento& r) {
    const char* texto = nombreTipoElemento(r);
    return texto ? traducirDato(texto) : QString();
}

} // namespace crisolan
