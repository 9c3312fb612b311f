// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ventana/Precarga.h"

#include "ui/base/Jpeg.h"

#include <QDir>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <string>
#include <system_error>
#include <vector>

namespace crisolan {

namespace {

// A picture that cannot be decoded, for want of memory too, leaves the splash blank; nothing
// may escape the thread.
QImage decodificar(const QByteArray& jpeg) noexcept {
    try {
        return decodificarJpeg(jpeg);
    } catch (...) {
        return {};
    }
}

} // namespace

TPrecarga::TPrecarga(const QString& carpetaLectores, QByteArray jpeg)
    : jpeg_(std::move(jpeg)), presentacion_(prometida_.get_future()) {
    std::vector<std::string> lectores;
    const QDir carpeta(carpetaLectores);
    for (const QString& nombre : carpeta.entryList({QStringLiteral("*.so")}, QDir::Files))
        lectores.push_back(QFile::encodeName(carpeta.filePath(nombre)).toStdString());
    try {
        hilo_ = std::thread([this, lectores = std::move(lectores)] {
            // First what is needed first: the splash picture, then the first caption measured.
            prometida_.set_value(decodificar(jpeg_));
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
        prometida_.set_value(decodificar(jpeg_));
    }
}

QImage TPrecarga::presentacion() {
    return presentacion_.get();
}

TPrecarga::~TPrecarga() {
    if (hilo_.joinable())
        hilo_.join();
}

} // namespace crisolan
