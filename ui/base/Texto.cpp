// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/base/Texto.h"

#include "data/Conversiones.h"

#include <QTextDocument>
#include <cstring>

namespace crisolan {

namespace {

// The classic desktop families the windows were drawn with, and the installed fonts whose
// metrics come closest.
struct Familia {
    const char* clasica;
    const char* instalada;
};

constexpr Familia kFamilias[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
};

} // namespace

const char* familiaInstalada(const char* familia) {
    for (const Familia& f : kFamilias)
        if (std::strcmp(f.clasica, familia) == 0)
            return f.instalada;
    return familia;
}

void sustituirFuentes() {
    for (const Familia& f : kFamilias)
        QFont::insertSubstitution(QString::fromLatin1(f.clasica), QString::fromLatin1(f.instalada));
}

QString desdeAnsi(const std::string& texto) {
    return desdeAncho(ansiAUtf16(texto));
}

QString desdeAncho(const std::u16string& texto) {
    return QString::fromUtf16(texto.data(), static_cast<qsizetype>(texto.size()));
}

std::string aAnsi(const QString& texto) {
    return utf16AAnsi(std::u16string(reinterpret_cast<const char16_t*>(texto.utf16()),
                                     static_cast<std::size_t>(texto.size())));
}

QFont fuente(const char* familia, int pixeles, bool negrita) {
    // Asked for by the installed name: a family the font configuration does not know sends
    // every new size and weight through a search of all fonts for a stand-in.
    QFont f(QString::fromLatin1(familiaInstalada(familia)));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QString pistaLiteral(const QString& texto) {
    if (!Qt::mightBeRichText(texto))
        return texto;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") +
           texto.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")) +
           QStringLiteral("</p>");
}

} // namespace crisolan
