// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged data files through the whole program: each must give one error box with a clear
// text, after which the window opens with what start-up had done and goes on working.
#include "FixtureMadre.h"
#include "SinPrivilegios.h"

#include "controls/Panel.h"
#include "ui/base/Texto.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace crisolan;
using fixtures::Cambios;
using fixtures::ConMadre;
using fixtures::kUltimo;
using fixtures::ultimo;

namespace {

// Far more than any buffer of the reader, and than any element line.
constexpr std::size_t kDiezMegas = 10u << 20;

// The whole made-up file, or its first lines only.
std::string archivo(const Cambios& cambios = {}, int lineas = kUltimo) {
    std::string texto;
    for (int n = 1; n <= lineas; ++n)
        texto += fixtures::lineaMadre(n, cambios) + "\r\n";
    return texto;
}

void escribir(const std::string& contenido) {
    std::ofstream f("crisolan.dat", std::ios::binary | std::ios::trunc);
    f << contenido;
}

// Writes `bytes` bytes by repeating `trozo`, after `cabeza`, without holding them in memory.
void escribirGrande(const std::string& cabeza, const std::string& trozo, std::size_t bytes,
                    const std::string& cola = {}) {
    std::ofstream f("crisolan.dat", std::ios::binary | std::ios::trunc);
    f << cabeza;
    std::string bloque;
    while (bloque.size() < (1u << 20))
        bloque += trozo;
    for (std::size_t escrito = 0; escrito < bytes; escrito += bloque.size())
        f.write(bloque.data(),
                static_cast<std::streamsize>(std::min(bloque.size(), bytes - escrito)));
    f << cola;
}

// Ends the run with a message when start-up does not come back in time, instead of leaving
// the test program hanging.
class Vigilante {
public:
    Vigilante(const std::string& que, std::chrono::seconds plazo)
        : hilo_([this, que, plazo] {
              std::unique_lock<std::mutex> cerrojo(m_);
              if (!cv_.wait_for(cerrojo, plazo, [this] { return hecho_; })) {
                  std::fprintf(stderr, "%s: start-up did not end within %lld s\n", que.c_str(),
                               static_cast<long long>(plazo.count()));
                  std::_Exit(1);
              }
          }) {}
    ~Vigilante() {
        {
            const std::lock_guard<std::mutex> cerrojo(m_);
            hecho_ = true;
        }
        cv_.notify_one();
        hilo_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool hecho_ = false;
    std::thread hilo_;
};

// How far start-up got before the failure.
enum class Hasta {
    Lectura,       // reading the file failed: nothing after the first read was done
    Volumen,       // the finder's atomic-volume ranking failed
    Peso,          // showing element 1 failed at its weight
    Configuracion, // showing element 1 failed at its electron table
    Todo,          // start-up completed
};

struct Danado {
    const char* nombre;
    std::function<void()> preparar;
    std::string error; // the one text of the error box; empty when there is none
    Hasta hasta;
    int lineaMala = 0; // reading: the line that failed (0: none was read)
    bool grande = false;
};

std::string lineaCorta(int n, int campos) {
    const std::string linea = fixtures::lineaMadre(n);
    std::size_t fin = 0;
    for (int k = 0; k < campos; ++k)
        fin = linea.find('\t', fin) + 1;
    return linea.substr(0, fin) + "no more tabs here";
}

} // namespace

class Danados : public ConMadre {
protected:
    void TearDown() override {
        ConMadre::TearDown();
        std::error_code ignorado;
        std::filesystem::remove_all("crisolan.dat", ignorado);
    }

    QStringList lista(const char* selector) const {
        QStringList r;
        auto* c = control<QComboBox>(selector);
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    bool marcaSobre(int n) const { return control<QWidget>("Sel")->pos() == ficha(n)->pos(); }
    // After start-up, the window must still answer the user: a tile click either shows the
    // element or reports one clear error, and every finder choice does the same.
    void usar(const Danado& caso);
    void comprobarArranque(const Danado& caso);
};

void Danados::comprobarArranque(const Danado& caso) {
    switch (caso.hasta) {
    case Hasta::Lectura:
        for (const char* s : {"PNombrePrincipal", "PNumeroPrincipal", "PSimboloPrincipal"})
            EXPECT_EQ(control<QComboBox>(s)->count(), 0) << s;
        EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->currentText(), ultimo());
        EXPECT_EQ(control<QListWidget>("ListaEnOrden")->count(), 0);
        EXPECT_EQ(caption("TituloPropiedades"), "");
        // The second read never happened; the first kept the lines before the bad one.
        EXPECT_EQ(madre->ListaNumero[1].Numero, 0);
        for (int i = 1; i < caso.lineaMala; ++i)
            ASSERT_EQ(madre->ListaOrden[i].Numero, i);
        if (caso.lineaMala >= 1 && caso.lineaMala <= kUltimo) {
            EXPECT_EQ(madre->ListaOrden[caso.lineaMala].Numero, 0);
        }
        return;
    case Hasta::Volumen:
        EXPECT_EQ(lista("PNumeroPrincipal").size(), kUltimo);
        EXPECT_EQ(control<TFicha>("e1")->toolTip(), "1 Hydrogen H");
        EXPECT_EQ(caption("PListar"), "Atomic volume");
        // The ranking failed before the list was refilled: it still holds the names.
        EXPECT_EQ(control<QListWidget>("ListaEnOrden")->item(0)->text(), "Actinium");
        EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->currentText(), ultimo());
        EXPECT_TRUE(marcaSobre(kUltimo));
        EXPECT_EQ(caption("TituloPropiedades"), "");
        return;
    case Hasta::Peso:
    case Hasta::Configuracion:
        EXPECT_EQ(caption("TituloPropiedades"), "1 - Hydrogen - H");
        EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->currentText(), "1");
        EXPECT_EQ(control<QListWidget>("ListaEnOrden")->count(), 109);
        // The last synchronisation was the one before element 1 was shown.
        EXPECT_TRUE(marcaSobre(kUltimo));
        EXPECT_FALSE(control<QToolButton>("palante")->isEnabled());
        if (caso.hasta == Hasta::Peso) {
            EXPECT_EQ(caption("PNumero"), "");
        } else {
            EXPECT_EQ(caption("PNumero"), "1");
            EXPECT_EQ(control<QTextEdit>("mconfeleccompleta")->toPlainText(), "1s2 2s1 2px");
            EXPECT_EQ(caption("ce2s"), "1"); // the cells before the bad one are written
        }
        return;
    case Hasta::Todo:
        EXPECT_EQ(caption("PNumero"), "1");
        EXPECT_TRUE(marcaSobre(1));
        EXPECT_EQ(lista("PSimboloPrincipal").size(), kUltimo);
        return;
    }
}

void Danados::usar(const Danado& caso) {
    const auto antes = errores.size();
    pulsar("e6");
    if (caso.hasta == Hasta::Lectura) {
        // No table was filled: the element's record is empty and its weight converts to
        // nothing.
        EXPECT_EQ(errores.mid(antes), QStringList{"'' is not a valid floating point value."});
    } else {
        EXPECT_EQ(errores.size(), antes) << errores.join(" | ").toStdString();
        EXPECT_EQ(caption("TituloPropiedades"), "6 - Carbon - C");
        EXPECT_TRUE(marcaSobre(6));
    }
    auto* combo = control<QComboBox>("Combolistar");
    for (int item = 0; item < combo->count(); ++item) {
        const auto n = errores.size();
        combo->setCurrentIndex(item);
        EXPECT_LE(errores.size(), n + 1) << "finder item " << item;
    }
    pulsar("e7");
    EXPECT_TRUE(madre->isVisible());
}

TEST_F(Danados, EachDamagedFileGivesOneClearErrorAndAUsableWindow) {
    const auto volumenMalo = Cambios{{{50, 32}, "1.2.3"}};
    const Danado casos[] = {
        {"missing file", [] { std::remove("crisolan.dat"); }, "File not found.", Hasta::Lectura},
        {"a folder named crisolan.dat",
         [] {
             std::remove("crisolan.dat");
             std::filesystem::create_directory("crisolan.dat");
         },
         "Is a folder, not a file.", Hasta::Lectura},
        {"a file whose reading fails",
         [] {
             std::remove("crisolan.dat");
             std::filesystem::create_symlink("/proc/self/mem", "crisolan.dat");
         },
         "I/O error " + std::to_string(EIO) + ".", Hasta::Lectura},
        {"a letter in the number column",
         [] {
             escribir(archivo({{{1, 1}, "x1"}}));
         },
         "'x1' is not a valid integer value.", Hasta::Lectura, 1},
        {"a decimal in the period column",
         [] {
             escribir(archivo({{{40, 12}, "3.5"}}));
         },
         "'3.5' is not a valid integer value.", Hasta::Lectura, 40},
        {"a period one past the largest integer",
         [] {
             escribir(archivo({{{7, 12}, "2147483647"}}));
         },
         "'2147483647' is not a valid integer value.", Hasta::Lectura, 7},
        {"an empty group column on the last line",
         [] {
             escribir(archivo({{{kUltimo, 13}, ""}}));
         },
         "'' is not a valid integer value.", Hasta::Lectura, kUltimo},
        {"a short line",
         [] {
             std::string texto = archivo({}, 49) + lineaCorta(50, 30) + "\r\n";
             for (int n = 51; n <= kUltimo; ++n)
                 texto += fixtures::lineaMadre(n) + "\r\n";
             escribir(texto);
         },
         "Line 50 of the data file has only 30 of its 53 tab-terminated fields.", Hasta::Lectura,
         50},
        {"a last line without its last tab",
         [] { escribir(archivo({}, kUltimo - 1) + lineaCorta(kUltimo, 52)); },
         "Line " + std::to_string(kUltimo) +
             " of the data file has only 52 of its 53 tab-terminated fields.",
         Hasta::Lectura, kUltimo},
        {"a short file", [] { escribir(archivo({}, 100)); },
         "Line 101 of the data file is missing: the file ends after 100 of the " +
             std::to_string(kUltimo) + " element lines.",
         Hasta::Lectura, 101},
        {"a file that ends after the classic lines and one more",
         [] { escribir(archivo({}, TipoLista::kElementosClasicos + 1)); },
         "Line " + std::to_string(TipoLista::kElementosClasicos + 2) +
             " of the data file is missing: the file ends after " +
             std::to_string(TipoLista::kElementosClasicos + 1) + " of the " +
             std::to_string(kUltimo) + " element lines.",
         Hasta::Lectura, TipoLista::kElementosClasicos + 2},
        {"an empty file", [] { escribir(""); },
         "Line 1 of the data file is missing: the file ends after 0 of the " +
             std::to_string(kUltimo) + " element lines.",
         Hasta::Lectura, 1},
        {"a binary file",
         [] {
             // Random bytes, NULs among them; the first field ends at a TAB.
             std::mt19937 azar(7);
             std::string bytes = std::string("\x01\x00\xfe", 3) + "\t";
             for (int i = 0; i < 1 << 16; ++i)
                 bytes += static_cast<char>(azar() & 0xff);
             escribir(bytes);
         },
         "Line 1 of the data file holds a NUL byte.", Hasta::Lectura, 1},
        {"an atomic volume that is no number", [volumenMalo] { escribir(archivo(volumenMalo)); },
         "'1.2.3' is not a valid floating point value.", Hasta::Volumen},
        {"a weight that is no number",
         [] {
             escribir(archivo({{{1, 16}, "1,008"}}));
         },
         "'1,008' is not a valid floating point value.", Hasta::Peso},
        {"a configuration with a bad count",
         [] {
             escribir(archivo({{{1, 25}, "[He] 2s1 2px"}}));
         },
         "'x' is not a valid integer value.", Hasta::Configuracion},
        {"one 10 MB line", [] { escribirGrande("", "1234567890", kDiezMegas); },
         "Line 1 of the data file is longer than " + std::to_string(kLineaMaxima) + " bytes.",
         Hasta::Lectura, 1, true},
        {"10 MB of lines that are no element lines",
         [] { escribirGrande("", "no element here\r\n", kDiezMegas); },
         "Line 1 of the data file has only 0 of its 53 tab-terminated fields.", Hasta::Lectura, 1,
         true},
        {"10 MB after the element lines",
         [] { escribirGrande(archivo(), "ignored line\t\r\n", kDiezMegas); }, "", Hasta::Todo, 0,
         true},
    };
    for (const Danado& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        errores.clear();
        caso.preparar();
        {
            const Vigilante vigilante(caso.nombre, std::chrono::seconds(120));
            crear();
        }
        if (caso.grande)
            std::filesystem::remove("crisolan.dat");
        if (caso.error.empty())
            EXPECT_TRUE(errores.isEmpty()) << errores.join(" | ").toStdString();
        else
            EXPECT_EQ(errores, QStringList{QString::fromStdString(caso.error)});
        comprobarArranque(caso);
        usar(caso);
        madre.reset();
        std::filesystem::remove_all("crisolan.dat");
        fixtures::escribirDatos();
    }
}

// A first field as long as a line may be is quoted in the failure's text; the box shows its
// two ends.
TEST_F(Danados, AHugeFieldIsCutShortInTheErrorBox) {
    escribirGrande("", "x", kLineaMaxima - 1, "\t");
    {
        const Vigilante vigilante("a long field", std::chrono::seconds(120));
        crear();
    }
    std::filesystem::remove("crisolan.dat");
    ASSERT_EQ(errores.size(), 1);
    EXPECT_TRUE(errores[0].startsWith("'xxxxxxxxxx")) << errores[0].left(80).toStdString();
    EXPECT_TRUE(errores[0].endsWith("xxxxxxxxxx' is not a valid integer value."))
        << errores[0].right(80).toStdString();
    EXPECT_LT(errores[0].size(), 1000);
    EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->currentText(), ultimo());
}

TEST_F(Danados, AFileThatMayNotBeReadIsReportedAsSuch) {
    std::filesystem::permissions("crisolan.dat", std::filesystem::perms::none);
    {
        const SinPrivilegios usuario;
        ASSERT_TRUE(usuario.listo()) << "cannot check files as an unprivileged user";
        crear();
    }
    EXPECT_EQ(errores, QStringList{"File access denied."});
    EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->count(), 0);
}

// With no file descriptor left, the data file cannot be opened.
TEST_F(Danados, NoFileLeftToOpenIsReportedAsSuch) {
#ifdef CRISOLAN_SANITIZADO
    // UBSan's type check probes an object's memory through a pipe of its own; with every
    // descriptor taken it cannot make one and reports a sound object as broken.
    GTEST_SKIP() << "needs free file descriptors under the sanitizers";
#endif
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &antes), 0);
    int mayor = 2;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
        mayor = std::max(mayor, std::stoi(e.path().filename().string()));
    rlimit justo = antes;
    justo.rlim_cur = static_cast<rlim_t>(mayor + 1);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &justo), 0);
    // Fill the free numbers below the limit too.
    std::vector<int> tapones;
    for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;)
        tapones.push_back(fd);
    madre = std::make_unique<TMadre>();
    for (int fd : tapones)
        close(fd);
    setrlimit(RLIMIT_NOFILE, &antes);
    EXPECT_EQ(errores, QStringList{"Too many open files."});
    EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->currentText(), ultimo());
}
