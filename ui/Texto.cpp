#include "Texto.h"

#include "data/Conversiones.h"

namespace crisolan {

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
    QFont f(QString::fromLatin1(familia));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace crisolan
