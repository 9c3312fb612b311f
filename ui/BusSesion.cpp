#include "BusSesion.h"

#include <QThread>

#include <dlfcn.h>
#include <system_error>

namespace crisolan {

namespace {

using FuncionBus = void (*)() noexcept;

// Loaded for good: the toolkit's D-Bus library keeps a thread and its connections until the
// process ends.
void conectar(const std::string& modulo) noexcept {
    void* biblioteca = ::dlopen(modulo.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!biblioteca)
        return;
    if (const auto entrada =
            reinterpret_cast<FuncionBus>(::dlsym(biblioteca, "crisolanConectarBus")))
        entrada();
}

} // namespace

TBusSesion::TBusSesion(const std::string& modulo) {
    // The toolkit takes the first thread that uses it for its main thread: this one, which
    // goes on to make the application object, and not the one below.
    QThread::currentThread();
    try {
        hilo_ = std::thread(conectar, modulo);
    } catch (const std::system_error&) {
        // No second thread: the bridge connects when the first window shows.
    }
}

TBusSesion::~TBusSesion() {
    if (hilo_.joinable())
        hilo_.join();
}

} // namespace crisolan
