// SPDX-License-Identifier: GPL-3.0-or-later
// An atom's electrons as a classroom draws them: how many sit in each shell, and each
// orbital's arrows in the boxes of its subshell. Read from the element's configuration, so
// that the ground states that break the filling order (Cr 3d5 4s1, Pd 4d10) show as they
// are. Plain functions of their arguments; none of them throws.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace crisolan {

inline constexpr int kCapas = 7;

struct Subcapa {
    int n = 0;          // the shell, 1 to kCapas
    int l = 0;          // 0 to 3: s, p, d, f
    int electrones = 0; // 1 to 2 (2l + 1)

    int orbitales() const { return 2 * l + 1; }
    // Hund's rule: each orbital takes one electron before any takes a second.
    int desapareados() const {
        return electrones <= orbitales() ? electrones : 2 * orbitales() - electrones;
    }
    // The arrows of orbital k (0 to orbitales() - 1): 0, 1 (up) or 2 (up and down).
    int flechas(int k) const {
        return (k < electrones ? 1 : 0) + (k < electrones - orbitales() ? 1 : 0);
    }
    // "3d"
    std::string nombre() const;
};

// What the pictures of one atom show. Without a readable configuration it is empty().
struct Atomo {
    std::array<int, kCapas> capas{}; // electrons of shells 1 to kCapas
    int ultimaCapa = 0;              // the outermost shell with electrons; 0 for none
    // The symbol of the noble-gas core the configuration is written on ("Ar"), or empty.
    std::string nucleo;
    // In filling order (by n + l, then by n). The core's subshells come first in
    // `todas`, and alone in `delNucleo`; `fuera` holds the rest.
    std::vector<Subcapa> delNucleo, fuera, todas;

    bool empty() const { return ultimaCapa == 0; }
    int electrones() const;
    int desapareados() const;
};

// The atom of a configuration as the data file writes it ("[Ar] 3d6 4s2", "1s1"). A text
// that does not expand, a term that is no shell 1 to kCapas with a subshell it can hold and
// a count from 1 to the subshell's room, or a subshell written twice, gives the empty atom.
Atomo atomoDeConfiguracion(const std::string& configuracion);

// "2, 8, 14, 2": the electrons per shell up to the outermost, as the data file's Shells.
std::string textoCapas(const Atomo& atomo);

} // namespace crisolan
