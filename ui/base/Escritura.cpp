// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/base/Escritura.h"

#include "data/TipoArchivo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace crisolan {

namespace {

// Always returns false, so that a caller can set the reason and leave in one statement. The code
// comes as an argument, so errno is read before the calls made here could change it.
bool fallo(QString& razon, int codigo) {
    razon = QString::fromLocal8Bit(std::strerror(codigo));
    return false;
}

} // namespace

QString razonParaNoEscribir(const QString& archivo) {
    const char* razon = nullptr;
    // Nothing there, or a regular file, may be replaced and gives the empty answer. Every other
    // kind sets `razon`, which must not be null at the translation below.
    switch (tipoArchivo(QFile::encodeName(archivo).toStdString())) {
    case TipoArchivo::Ninguno:
    case TipoArchivo::Regular:
        return QString();
    case TipoArchivo::Carpeta:
        // The macro only marks the text for the translation tools; the lookup happens at the end
        // of the function and must use the same context, "Escritura".
        razon = QT_TRANSLATE_NOOP("Escritura", "it is a folder, not a regular file");
        break;
    case TipoArchivo::DispositivoCaracteres:
        razon = QT_TRANSLATE_NOOP("Escritura",
                                  "it is a character device, not a regular file, and was left "
                                  "as it is");
        break;
    case TipoArchivo::DispositivoBloques:
        razon = QT_TRANSLATE_NOOP("Escritura",
                                  "it is a block device, not a regular file, and was left as "
                                  "it is");
        break;
    case TipoArchivo::Fifo:
        razon = QT_TRANSLATE_NOOP("Escritura",
                                  "it is a FIFO, not a regular file, and was left as it is");
        break;
    case TipoArchivo::Socket:
        razon = QT_TRANSLATE_NOOP("Escritura",
                                  "it is a socket, not a regular file, and was left as it is");
        break;
    case TipoArchivo::Otro:
        razon = QT_TRANSLATE_NOOP("Escritura", "it is not a regular file, and was left as it is");
        break;
    }
    return QCoreApplication::translate("Escritura", razon);
}

bool escribirTodo(QFileDevice& destino, const QByteArray& datos, QString& razon) {
    // The bytes below go straight to the descriptor, past the device's buffer. Whatever is still
    // in that buffer has to go out first, or it would land after them.
    if (!destino.flush()) {
        razon = destino.errorString();
        return false;
    }
    const int fd = destino.handle();
    if (fd < 0)
        return fallo(razon, EBADF);
    const char* resto = datos.constData();
    auto queda = static_cast<std::size_t>(datos.size());
    // The system may take fewer bytes than offered: of 10000 with 4096 taken, the next turn offers
    // the remaining 5904. Empty data skip the loop but are still synced.
    while (queda > 0) {
        const ssize_t n = ::write(fd, resto, queda);
        if (n < 0) {
            // A signal interrupted the call before it wrote anything, so the same bytes are
            // offered again.
            if (errno == EINTR)
                continue;
            return fallo(razon, errno);
        }
        resto += n;
        queda -= static_cast<std::size_t>(n);
    }
    // Some file systems (network ones, those that allocate late) report a full disk only
    // when the data reach it. A file that cannot be synced (a pipe) has nothing to report.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return fallo(razon, errno);
    return true;
}

} // namespace crisolan
