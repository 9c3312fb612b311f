// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up work that needs no window, done on a second core while the first one connects to
// the display and builds the windows.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <future>
#include <thread>

namespace crisolan {

// Started before the application object; by the time the splash window is built its picture
// is decoded, and by the time the first window measures a caption or loads a picture, the
// font configuration is parsed and the picture readers are mapped in, so the windows find
// them ready instead of waiting for them. The decoding makes a plain image and the rest are
// libraries' own once-only set-ups, all safe from any thread; nothing here touches a widget
// or any other object of the toolkit. Joined when it goes.
class TPrecarga {
public:
    // carpetaLectores: the folder of the picture-reader plug-ins; jpeg: the splash picture's
    // file, read already, or nothing.
    explicit TPrecarga(const QString& carpetaLectores, QByteArray jpeg = {});
    ~TPrecarga();
    TPrecarga(const TPrecarga&) = delete;
    TPrecarga& operator=(const TPrecarga&) = delete;

    // The splash picture decoded, waiting for it if need be; a null image when there was
    // none or it could not be read. Once only.
    QImage presentacion();

private:
    QByteArray jpeg_;
    std::promise<QImage> prometida_;
    std::future<QImage> presentacion_;
    std::thread hilo_;
};

} // namespace crisolan
