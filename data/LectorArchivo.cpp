// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LectorArchivo.h"

#include "data/TipoArchivo.h"
#include "data/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crisolan {

namespace {

// The element data file's texts for the system's failures, which the window has always
// shown.
Mensaje textoError(int codigo) {
    switch (codigo) {
    case ENOENT:
        return CRISOLAN_PLANTILLA("UnitLista", "File not found");
    case ENAMETOOLONG:
    case EINVAL:
        return CRISOLAN_PLANTILLA("UnitLista", "Invalid filename");
    case EMFILE:
    case ENFILE:
        return CRISOLAN_PLANTILLA("UnitLista", "Too many open files");
    case EACCES:
    case EPERM:
        return CRISOLAN_PLANTILLA("UnitLista", "File access denied");
    case EISDIR:
        return CRISOLAN_PLANTILLA("LectorArchivo", "Is a folder, not a file");
    default:
        return Mensaje(CRISOLAN_PLANTILLA("UnitLista", "I/O error %1"), {std::to_string(codigo)});
    }
}

const char kMarcaOrden[] = "\xEF\xBB\xBF";

bool control(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// Whether one of the eight bytes of `w` may be a control: each below 0x20 (a TAB too) or
// 0x7F is found; a byte of 0x80 or more never is.
bool quizaControl(std::uint64_t w) {
    constexpr std::uint64_t kUnos = 0x0101010101010101u;
    constexpr std::uint64_t kAltos = 0x8080808080808080u;
    const std::uint64_t bajos = (w - kUnos * 0x20) & ~w & kAltos;
    const std::uint64_t borrados = w ^ (kUnos * 0x7F);
    return (bajos | ((borrados - kUnos) & ~borrados & kAltos)) != 0;
}

// Where the first control byte of `texto` is, or its size: eight bytes at a time where none
// can be, since every line of a file is looked through.
std::size_t primerControl(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size()) {
        if (i + 8 <= texto.size()) {
            std::uint64_t w = 0;
            std::memcpy(&w, texto.data() + i, 8);
            if (!quizaControl(w)) {
                i += 8;
                continue;
            }
        }
        for (const std::size_t fin = std::min(i + 8, texto.size()); i < fin; ++i)
            if (control(static_cast<unsigned char>(texto[i])))
                return i;
    }
    return texto.size();
}

// Where the first C1 control (U+0080 to U+009F) of a UTF-8 text begins, or npos.
std::size_t primerC1(std::string_view texto) {
    // Their lead byte is rare in any text, and looked for as memchr looks.
    for (std::size_t i = texto.find('\xC2'); i != std::string_view::npos && i + 1 < texto.size();
         i = texto.find('\xC2', i + 1))
        if (static_cast<unsigned char>(texto[i + 1]) <= 0x9F &&
            static_cast<unsigned char>(texto[i + 1]) >= 0x80)
            return i;
    return std::string_view::npos;
}

} // namespace

LectorArchivo::LectorArchivo(const std::string& archivo, Redaccion redaccion,
                             Codificacion codificacion, std::size_t tamanoMaximo)
    : archivo_(archivo), redaccion_(redaccion), codificacion_(codificacion),
      tamanoMaximo_(tamanoMaximo) {
    if (archivo.empty() || archivo.find('\0') != std::string::npos)
        fracasar(EINVAL, textoError(EINVAL));
    // A device, a FIFO or a socket is no program's file, and reading one may never end; a
    // device is not even opened. One that takes the file's place between here and the open
    // is caught after it.
    const TipoArchivo tipo = tipoArchivo(archivo);
    if (tipo != TipoArchivo::Ninguno && tipo != TipoArchivo::Regular &&
        tipo != TipoArchivo::Carpeta)
        fracasar(0, CRISOLAN_PLANTILLA("LectorArchivo", "Not a regular file"));
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever if none comes.
    fd_ = ::open(archivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        const int codigo = errno != 0 ? errno : EIO;
        fracasar(codigo, textoError(codigo));
    }
    struct stat datos {};
    const int codigo = ::fstat(fd_, &datos) != 0 ? errno : S_ISDIR(datos.st_mode) ? EISDIR : 0;
    if (codigo != 0 || !S_ISREG(datos.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        if (codigo == 0)
            fracasar(0, CRISOLAN_PLANTILLA("LectorArchivo", "Not a regular file"));
        fracasar(codigo, textoError(codigo));
    }
}

LectorArchivo::LectorArchivo(std::string_view texto, std::string archivo, Redaccion redaccion,
                             Codificacion codificacion, std::size_t tamanoMaximo)
    : archivo_(std::move(archivo)), redaccion_(redaccion), codificacion_(codificacion),
      tamanoMaximo_(tamanoMaximo), texto_(texto) {}

LectorArchivo::~LectorArchivo() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool LectorArchivo::leer(std::string& linea) {
    linea.clear();
    bool leido = false;
    for (;;) {
        if (pos_ == fin_ && !llenar()) {
            if (leido)
                comprobar(linea);
            return leido;
        }
        if (!leido) {
            leido = true;
            ++numero_;
        }
        const char* const inicio = datos_ + pos_;
        const char* const final = datos_ + fin_;
        // The line ends at the first LF or CR; CR is rare, so LF is sought first.
        const void* lf = std::memchr(inicio, '\n', static_cast<std::size_t>(final - inicio));
        const char* p = lf ? static_cast<const char*>(lf) : final;
        if (const void* cr = std::memchr(inicio, '\r', static_cast<std::size_t>(p - inicio)))
            p = static_cast<const char*>(cr);
        // Only what fits under the limit is taken: a line of any length costs no more.
        const std::size_t cabe = kLineaMaxima + 1 - linea.size();
        linea.append(inicio, std::min(static_cast<std::size_t>(p - inicio), cabe));
        pos_ += static_cast<std::size_t>(p - inicio);
        if (linea.size() > kLineaMaxima)
            rechazar(
                CRISOLAN_PLANTILLA("UnitLista", "Line %1 of the data file is longer than %2 bytes"),
                CRISOLAN_PLANTILLA("LectorArchivo", "%1, line %2: longer than %3 bytes"),
                {std::to_string(numero_), std::to_string(kLineaMaxima)});
        if (p == final)
            continue;
        ++pos_;
        // A read failure while looking past a CR belongs to the next line: this one is whole.
        if (*p == '\r' && (pos_ < fin_ || llenar(true)) && datos_[pos_] == '\n')
            ++pos_;
        comprobar(linea);
        return true;
    }
}

bool LectorArchivo::llenar(bool diferirFallo) {
    pos_ = 0;
    fin_ = 0;
    if (fd_ < 0) {
        // A text is one block, taken at the first call.
        datos_ = texto_.data();
        fin_ = texto_.size();
        texto_ = {};
    } else if (fallo_ == 0) {
        datos_ = bloque_.data();
        ssize_t n;
        do
            n = ::read(fd_, bloque_.data(), bloque_.size());
        while (n < 0 && errno == EINTR);
        if (n < 0)
            fallo_ = errno != 0 ? errno : EIO;
        else
            fin_ = static_cast<std::size_t>(n);
    }
    const bool primero = total_ == 0;
    total_ += fin_;
    if (total_ > tamanoMaximo_)
        rechazar(CRISOLAN_PLANTILLA("LectorArchivo", "The data file is longer than %1 bytes"),
                 CRISOLAN_PLANTILLA("LectorArchivo", "%1: longer than %2 bytes"),
                 {std::to_string(tamanoMaximo_)});
    if (primero && fin_ >= 3 && std::memcmp(datos_, kMarcaOrden, 3) == 0)
        pos_ = 3;
    if (fin_ > pos_)
        return true;
    if (fallo_ != 0 && !diferirFallo)
        fracasar(fallo_, textoError(fallo_));
    return false;
}

void LectorArchivo::fracasar(int codigo, Mensaje motivo) const {
    if (redaccion_ == Redaccion::ArchivoDeDatos)
        throw EInOutError(std::move(motivo), codigo, archivo_);
    throw EInOutError(
        Mensaje(CRISOLAN_PLANTILLA("LectorArchivo", "%1: %2"), {archivo_, std::move(motivo)}),
        codigo, archivo_, true);
}

void LectorArchivo::comprobar(const std::string& linea) const {
    const std::string numero = std::to_string(numero_);
    if (const std::size_t nul = linea.find('\0'); nul != std::string::npos)
        rechazar(CRISOLAN_PLANTILLA("LectorArchivo", "Line %1 of the data file holds a NUL byte"),
                 CRISOLAN_PLANTILLA("LectorArchivo", "%1, line %2: a NUL byte"), {numero});
    if (codificacion_ != Codificacion::Utf8)
        return;
    if (const std::size_t malo = primerErrorUtf8(linea); malo != std::string::npos) {
        const Plantilla texto = CRISOLAN_PLANTILLA(
            "LectorArchivo", "%1, line %2: not UTF-8 text (byte %3); the file must be saved as "
                             "UTF-8, not in another encoding such as Windows-1252");
        rechazar(texto, texto, {numero, std::to_string(malo + 1)});
    }
    const std::size_t c = std::min(primerControl(linea), primerC1(linea));
    if (c < linea.size()) {
        const Plantilla texto =
            CRISOLAN_PLANTILLA("LectorArchivo", "%1, line %2: a control character (byte %3)");
        rechazar(texto, texto, {numero, std::to_string(c + 1)});
    }
}

void LectorArchivo::rechazar(Plantilla deDatos, Plantilla conNombre,
                             std::vector<Mensaje> argumentos) const {
    if (redaccion_ == Redaccion::ArchivoDeDatos)
        throw EFormatoDatos(Mensaje(deDatos, std::move(argumentos)), archivo_);
    argumentos.insert(argumentos.begin(), Mensaje(archivo_));
    throw EFormatoDatos(Mensaje(conNombre, std::move(argumentos)), archivo_, true);
}

EFormatoDatos LectorArchivo::fallo(const Mensaje& motivo) const {
    return EFormatoDatos(Mensaje(CRISOLAN_PLANTILLA("LectorArchivo", "%1, line %2: %3"),
                                 {archivo_, std::to_string(numero_), motivo}),
                         archivo_, true);
}

} // namespace crisolan
