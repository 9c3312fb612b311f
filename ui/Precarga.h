// Start-up work that needs no window, done on a second core while the first one connects to
// the display and builds the windows.
#pragma once

#include <QString>

#include <thread>

namespace crisolan {

// Started before the application object; by the time the first window measures a caption
// or loads a picture, the font configuration is parsed and the picture readers are mapped
// in, so the window finds them ready instead of waiting for them. Both are libraries' own
// once-only set-ups that are safe from any thread; nothing here touches a widget. Joined
// when it goes.
class TPrecarga {
public:
    // carpetaLectores: the folder of the picture-reader plug-ins.
    explicit TPrecarga(const QString& carpetaLectores);
    ~TPrecarga();
    TPrecarga(const TPrecarga&) = delete;
    TPrecarga& operator=(const TPrecarga&) = delete;

private:
    std::thread hilo_;
};

} // namespace crisolan
