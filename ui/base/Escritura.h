// SPDX-License-Identifier: GPL-3.0-or-later
// Writing bytes so that a failure is seen where it happens. A file device of the toolkit
// keeps up to 16 KiB in a buffer that it empties when the file is closed, and a failure
// there (a full disk) is not reported by QSaveFile::commit: the file would be replaced by an
// empty or cut one. Here the bytes go to the system at once, and to the disk before the file
// is committed.
#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace crisolan {

// Writes all of `datos` at the device's place (after whatever it holds in its buffer) and
// syncs the file to the disk. On failure returns false with the system's reason in `razon`
// ("No space left on device").
bool escribirTodo(QFileDevice& destino, const QByteArray& datos, QString& razon);

// Why nothing may be written at `archivo` ("it is a FIFO, not a regular file"), or empty when
// a new file may replace what is there. Every save asks before it opens anything: a file is
// renamed over the old one, and a device, a FIFO, a socket or a folder must stay as it is.
QString razonParaNoEscribir(const QString& archivo);

} // namespace crisolan
