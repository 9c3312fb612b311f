#include "Precarga.h"

#include <QDir>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <string>
#include <system_error>
#include <vector>

namespace crisolan {

TPrecarga::TPrecarga(const QString& carpetaLectores) {
    std::vector<std::string> lectores;
    const QDir carpeta(carpetaLectores);
    for (const QString& nombre : carpeta.entryList({QStringLiteral("*.so")}, QDir::Files))
        lectores.push_back(QFile::encodeName(carpeta.filePath(nombre)).toStdString());
    try {
        hilo_ = std::thread([lectores = std::move(lectores)] {
            // First what is needed first: the first caption measured.
            FcInit();
            // The toolkit asks every picture reader whether it reads a PNG before using its
            // own, so all of them get loaded at the first picture. Loaded here with the
            // toolkit's own flags, its later load of the same file only counts a reference.
            // The handles stay open, as the toolkit keeps its plug-ins loaded.
            for (const std::string& lector : lectores)
                dlopen(lector.c_str(), RTLD_LAZY | RTLD_LOCAL);
        });
    } catch (const std::system_error&) {
        // No second thread: the windows do the same work themselves when they need it.
    }
}

TPrecarga::~TPrecarga() {
    if (hilo_.joinable())
        hilo_.join();
}

} // namespace crisolan
