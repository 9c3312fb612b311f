// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program reads its files (the element data file, the nuclide file, the
// language files): line by line, with bounds that no real file comes near, so that a device,
// a pipe or a damaged file is refused at once instead of hanging or filling memory.
#pragma once

#include "data/Conversiones.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace crisolan {

// The longest line the reader takes, far above a real file's (about 1.2 KB) and above its
// reading blocks (16 KB): a longer one fails as soon as the reader gets that far.
inline constexpr std::size_t kLineaMaxima = 64 * 1024;
// The most the reader takes from one file, about a hundred times the largest shipped file.
inline constexpr std::size_t kTamanoMaximo = 16 * 1024 * 1024;

// How a file's failures are worded. The element data file has always had messages without
// its name ("File not found", "Line 3 of the data file ..."), which the window shows as they
// are; the other files' messages begin with the file's name ("DIR/x.dat, line 3: ...").
enum class Redaccion { ArchivoDeDatos, ConNombre };

// What the file's text must be: UTF-8 files also refuse malformed sequences and control
// characters other than TAB. Every file refuses a NUL.
enum class Codificacion { UnByte, Utf8 };

class LectorArchivo {
public:
    // Opens `archivo` without waiting (a FIFO with no writer does not block) and takes only a
    // regular file. Throws EInOutError: the system's failure, a folder or anything else that
    // is not a regular file. `tamanoMaximo` may bound a small file tighter than kTamanoMaximo.
    LectorArchivo(const std::string& archivo, Redaccion redaccion, Codificacion codificacion,
                  std::size_t tamanoMaximo = kTamanoMaximo);
    // Reads `texto` as the contents of a file named `archivo`, with the same bounds.
    LectorArchivo(std::string_view texto, std::string archivo, Redaccion redaccion,
                  Codificacion codificacion, std::size_t tamanoMaximo = kTamanoMaximo);
    ~LectorArchivo();
    LectorArchivo(const LectorArchivo&) = delete;
    LectorArchivo& operator=(const LectorArchivo&) = delete;

    // The next line's text without its line end; CR LF, a lone LF and a lone CR all end a
    // line, and a UTF-8 byte order mark before the first line is no part of it. Returns
    // false at the end of the file when no character was read. Throws EFormatoDatos for a
    // line longer than kLineaMaxima, a file longer than its bound or a line whose text is
    // not what the file's coding allows, and EInOutError when reading fails.
    bool leer(std::string& linea);
    // The number of the last line read, from 1.
    int numero() const { return numero_; }
    const std::string& archivo() const { return archivo_; }

    // A failure of the current line, `motivo` saying what is wrong with it, named as the
    // other files' failures are: "DIR/x.dat, line 3: motivo".
    EFormatoDatos fallo(const Mensaje& motivo) const;

private:
    bool llenar(bool diferirFallo = false);
    void comprobar(const std::string& linea) const;
    [[noreturn]] void fracasar(int codigo, Mensaje motivo) const;
    [[noreturn]] void rechazar(Plantilla deDatos, Plantilla conNombre,
                               std::vector<Mensaje> argumentos) const;

    std::string archivo_;
    Redaccion redaccion_;
    Codificacion codificacion_;
    std::size_t tamanoMaximo_;
    int fd_ = -1;
    // The bytes not yet taken: in bloque_ for a file, the text itself for a text.
    std::array<char, 16384> bloque_;
    const char* datos_ = bloque_.data();
    std::string_view texto_;
    std::size_t pos_ = 0;
    std::size_t fin_ = 0;
    std::size_t total_ = 0;
    int fallo_ = 0;
    int numero_ = 0;
};

} // namespace crisolan
