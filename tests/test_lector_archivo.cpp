// SPDX-License-Identifier: GPL-3.0-or-later
// The program's three file readers (the element data file, the nuclide file, a language
// file) on what is no such file: special files, endless or huge contents, damaged bytes and
// the ways editors save text. Each is refused at once with one message, or read as it means.
#include "Fixtures.h"

#include "data/Conversiones.h"
#include "data/Isotopos.h"
#include "data/LectorArchivo.h"
#include "data/TextosIdioma.h"
#include "data/UnitLista.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace crisolan;

namespace {

struct Lector {
    const char* nombre;
    std::function<void(const std::string&)> leer;
    bool conNombre; // its messages begin with the file's name
    bool utf8;
};

const Lector kLectores[] = {
    {"element data file",
     [](const std::string& f) { LlenarLista(*std::make_unique<TipoLista>(), f); }, false, false},
    {"nuclide file", [](const std::string& f) { leerIsotopos(f); }, true, true},
    {"language file", [](const std::string& f) { leerTextosIdioma(f); }, true, true},
};

// The message of the failure reading `archivo` gives, or "" when it reads.
std::string fallo(const Lector& lector, const std::string& archivo) {
    try {
        lector.leer(archivo);
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.archivo(), archivo);
        return e.what();
    } catch (const EFormatoDatos& e) {
        EXPECT_EQ(e.archivo(), archivo);
        return e.what();
    }
    return "";
}

void socketEn(const std::string& nombre) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    nombre.copy(direccion.sun_path, sizeof direccion.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
    ::close(s);
}

// A file of `tamano` bytes, written a block at a time so that the test's own memory stays
// small: `bloque` repeated, or a hole (zeros) when it is empty.
void archivoDe(const std::string& nombre, std::size_t tamano, const std::string& bloque = "") {
    std::ofstream f(nombre, std::ios::binary | std::ios::trunc);
    if (bloque.empty()) {
        f.close();
        ASSERT_EQ(::truncate(nombre.c_str(), static_cast<off_t>(tamano)), 0);
        return;
    }
    for (std::size_t escrito = 0; escrito < tamano; escrito += bloque.size())
        f.write(bloque.data(), static_cast<std::streamsize>(bloque.size()));
}

long picoMemoriaKb() {
    rusage uso{};
    ::getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

} // namespace

TEST(LectorArchivo, WhatIsNoRegularFileIsRefusedAtOnceWithOneMessage) {
    ASSERT_EQ(::mkfifo("tuberia", 0600), 0);
    socketEn("enchufe");
    std::filesystem::create_directory("carpeta");
    archivoDe("hueco", std::size_t(1) << 30); // 1 GiB of zeros, as /dev/zero would give
    const std::string largo = "Line 1 of the data file is longer than 65536 bytes";
    struct Caso {
        std::string archivo;
        std::string deDatos;   // the element data file's message
        std::string conNombre; // the others', after "FILE: " or "FILE, "
    };
    const Caso casos[] = {
        {"tuberia", "Not a regular file", ": Not a regular file"},
        {"enchufe", "Not a regular file", ": Not a regular file"},
        {"carpeta", "Is a folder, not a file", ": Is a folder, not a file"},
        {"no-such-file", "File not found", ": File not found"},
        {"hueco", largo, ", line 1: longer than 65536 bytes"},
    };
    for (const Lector& lector : kLectores)
        for (const Caso& c : casos)
            EXPECT_EQ(fallo(lector, c.archivo),
                      lector.conNombre ? c.archivo + c.conNombre : c.deDatos)
                << lector.nombre << ", " << c.archivo;
}

// A line is refused when it passes the limit, not once it has been read whole: 48 MB of
// TABs cost no more memory than a few lines.
TEST(LectorArchivo, AHugeLineIsRefusedWithoutBeingHeld) {
    archivoDe("tabs.dat", 48u << 20, std::string(1 << 20, '\t'));
    for (const Lector& lector : kLectores) {
        const long antes = picoMemoriaKb();
        const std::string mensaje = fallo(lector, "tabs.dat");
        EXPECT_EQ(mensaje, lector.conNombre ? "tabs.dat, line 1: longer than 65536 bytes"
                                            : "Line 1 of the data file is longer than 65536 bytes")
            << lector.nombre;
        EXPECT_LT(picoMemoriaKb() - antes, 16 * 1024) << lector.nombre;
    }
}

TEST(LectorArchivo, AFileLongerThanTheLimitIsRefused) {
    // Comment lines, which every line of the nuclide and language files may be.
    archivoDe("largo.dat", kTamanoMaximo + 4096, "#" + std::string(4094, 'c') + "\n");
    EXPECT_EQ(fallo(kLectores[1], "largo.dat"), "largo.dat: longer than 16777216 bytes");
    EXPECT_EQ(fallo(kLectores[2], "largo.dat"), "largo.dat: longer than 16777216 bytes");
}

TEST(LectorArchivo, DamagedBytesAreRefusedNamingTheLine) {
    struct Caso {
        std::string contenido;
        const char* mensaje; // after "FILE, "
        bool soloUtf8;
    };
    const std::string aviso = "; the file must be saved as UTF-8, not in another encoding such "
                              "as Windows-1252";
    const Caso casos[] = {
        {std::string("1\0\t", 3), "line 1: a NUL byte", false},
        {"# caf\xe9\n", "line 1: not UTF-8 text (byte 6)", true},
        {"#\n# \xc0\xaf overlong\n", "line 2: not UTF-8 text (byte 3)", true},
        {"# \x1b]0;x\x07\n", "line 1: a control character (byte 3)", true},
        {"# \xc2\x9b C1\n", "line 1: a control character (byte 3)", true},
        // Past the first eight bytes, after a TAB and after text beyond ASCII.
        {"1\tabcdefghijklmn\x01\n", "line 1: a control character (byte 17)", true},
        {"#\xc3\xa9\tabcdefghij\x7f\n", "line 1: a control character (byte 15)", true},
        {"# abcdefghijklmn\xc3\xa9\xe9z\n", "line 1: not UTF-8 text (byte 19)", true},
        {"# abcdefghijklmnopq\xc2\x85\n", "line 1: a control character (byte 20)", true},
    };
    for (const Caso& c : casos) {
        fixtures::escribir("roto.dat", c.contenido);
        for (const Lector& lector : kLectores) {
            if (!lector.utf8 && c.soloUtf8)
                continue;
            std::string esperado = lector.conNombre ? std::string("roto.dat, ") + c.mensaje
                                                    : "Line 1 of the data file holds a NUL byte";
            if (c.soloUtf8 && std::string(c.mensaje).find("UTF-8") != std::string::npos)
                esperado += aviso;
            EXPECT_EQ(fallo(lector, "roto.dat"), esperado) << lector.nombre << ", " << c.mensaje;
        }
    }
}

// Byte order marks and every line end, as editors on other systems save text.
TEST(LectorArchivo, ByteOrderMarksAndEveryLineEndAreRead) {
    const std::string datos = fixtures::archivoCompleto();
    const std::string isotopos = "# Z\tA\n1\t1\t1.007825\t1e-11\t99.9855\tstable\t\t1/2\t+\n"
                                 "1\t2\t2.014\t1e-11\t0.0145\tstable\t\t1\t+\n";
    const std::string idioma = "#Z\tPersonaje\n1\tCavendish\tGas\t\t\t\t\n"
                               "2\tRamsay\tGas noble, ¡inerte!\t\t\t\t\n";
    for (const std::string bom : {"", "\xEF\xBB\xBF"})
        for (const std::string fin : {"\n", "\r\n", "\r"}) {
            const auto convertido = [&](std::string texto) {
                std::string r = bom;
                for (char c : texto)
                    r += c == '\n' ? fin : std::string(1, c);
                return r;
            };
            SCOPED_TRACE(testing::Message() << "BOM " << !bom.empty() << ", line end "
                                            << (fin == "\n"   ? "LF"
                                                : fin == "\r" ? "CR"
                                                              : "CRLF"));
            // The data file's lines end in CR LF: each becomes the line end tried.
            std::string sinCr;
            for (char c : datos)
                if (c != '\r')
                    sinCr += c;
            fixtures::escribir("d.dat", convertido(sinCr));
            auto tabla = std::make_unique<TipoLista>();
            ASSERT_NO_THROW(LlenarLista(*tabla, "d.dat"));
            EXPECT_EQ((*tabla)[1].Numero, 1);
            EXPECT_EQ((*tabla)[TipoLista::kElementos].Numero, TipoLista::kElementos);

            fixtures::escribir("i.dat", convertido(isotopos));
            const TablaIsotopos t = leerIsotopos("i.dat");
            ASSERT_EQ(t.todos().size(), 2u);
            EXPECT_EQ(t.todos()[1].paridad, "+");

            fixtures::escribir("es.dat", convertido(idioma));
            const TextosIdioma textos = leerTextosIdioma("es.dat");
            EXPECT_EQ(textos[0][0], u"Cavendish");
            EXPECT_EQ(textos[1][1], u"Gas noble, ¡inerte!");
        }
}

// Nothing from the reader stays open: a thousand failures later, files still open.
TEST(LectorArchivo, FailuresLeaveNoFileOpen) {
    fixtures::escribir("nul.dat", std::string("1\0\t", 3));
    std::filesystem::create_directory("otra_carpeta");
    for (int i = 0; i < 1200; ++i) {
        EXPECT_THROW(leerIsotopos("nul.dat"), EFormatoDatos);
        EXPECT_THROW(leerTextosIdioma("otra_carpeta"), EInOutError);
    }
    const int fd = ::open("nul.dat", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    ::close(fd);
}
