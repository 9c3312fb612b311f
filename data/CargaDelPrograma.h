// SPDX-License-Identifier: GPL-3.0-or-later
// A file the program reads once, when something first asks for it, and keeps: the nuclides,
// the further properties. A failure is kept too, so that every later question gets it again
// rather than reading the file anew; naming another file starts afresh.
#pragma once

#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace crisolan {

template <class Tabla> class CargaDelPrograma {
public:
    using Lectura = Tabla (*)(const std::string& archivo);

    CargaDelPrograma(std::string archivo, Lectura leer)
        : archivo_(std::move(archivo)), leer_(leer) {}

    void fijarArchivo(std::string archivo) {
        const std::lock_guard<std::mutex> cierre(cerrojo_);
        archivo_ = std::move(archivo);
        tabla_.reset();
        error_ = nullptr;
    }

    // The table, read at the first call; throws what reading threw.
    const Tabla& tabla() {
        const std::lock_guard<std::mutex> cierre(cerrojo_);
        if (!tabla_ && !error_) {
            try {
                tabla_.emplace(leer_(archivo_));
            } catch (const std::exception&) {
                error_ = std::current_exception();
            }
        }
        if (error_)
            std::rethrow_exception(error_);
        return *tabla_;
    }

private:
    std::mutex cerrojo_;
    std::string archivo_;
    Lectura leer_;
    std::optional<Tabla> tabla_;
    std::exception_ptr error_;
};

} // namespace crisolan
