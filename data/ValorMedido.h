// SPDX-License-Identifier: GPL-3.0-or-later
// What a value column of the data file says as a number, read once with its record.
#pragma once

#include <cstdint>
#include <optional>

namespace crisolan {

// How a value text is cleaned before it is read as a number: the atomic weight only loses
// its parentheses, every other value is reduced to its first number (quitarGrados).
enum class Limpieza { Grados, Peso };

class ValorMedido {
public:
    enum class Clase : std::uint8_t {
        // A record built field by field rather than read: its text says (valorDe).
        NoLeido,
        Numero,
        // "--": nobody has measured it.
        SinValor,
        // No number once cleaned ("", "1-2", "abc").
        Ilegible,
        // The text cleans to a bare "--" ("a--b", a weight "(--)"): no number once cleaned,
        // and no value once cleaned a second time. The sorts clean the same texts again and
        // again, so such a value changes with its text.
        Guiones,
        GuionesLimpios,
    };

    constexpr ValorMedido() = default;
    static constexpr ValorMedido conNumero(double numero) {
        return ValorMedido(Clase::Numero, numero);
    }
    static constexpr ValorMedido de(Clase clase) { return ValorMedido(clase, 0); }

    constexpr Clase clase() const { return clase_; }
    constexpr bool leido() const { return clase_ != Clase::NoLeido; }
    constexpr bool sinValor() const { return clase_ == Clase::SinValor; }
    // The number; nothing when there is no value or the text is no number.
    constexpr std::optional<double> numero() const {
        return clase_ == Clase::Numero ? std::optional<double>(numero_) : std::nullopt;
    }

    // The value once its text is cleaned once more (limpiarValor).
    constexpr ValorMedido limpiado() const {
        switch (clase_) {
        case Clase::Guiones:
            return de(Clase::GuionesLimpios);
        case Clase::GuionesLimpios:
            return de(Clase::SinValor);
        default:
            return *this;
        }
    }

private:
    constexpr ValorMedido(Clase clase, double numero) : numero_(numero), clase_(clase) {}

    double numero_ = 0;
    Clase clase_ = Clase::NoLeido;
};

} // namespace crisolan
