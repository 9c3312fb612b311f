// SPDX-License-Identifier: GPL-3.0-or-later
// Saving never replaces what is not a regular file: every export and the settings refuse a
// character device, a FIFO or a socket, named directly or through a link, with one box that
// names it, and leave the node as it was. The settings file is not even read then, so a FIFO
// in its place cannot keep the window from opening.
#include "FixtureMadre.h"

#include "data/TipoArchivo.h"
#include "ui/base/Ajustes.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/Exportar.h"
#include "ui/herramientas/VCartaNuclidos.h"
#include "ui/propiedades/PaginaIsotopos.h"
#include "ui/zoom/ZoomVentana.h"

#include "data/Isotopos.h"

#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace crisolan;
using fixtures::ConMadre;

namespace {

enum class Nodo { Dispositivo, Fifo, Socket };

const char* nombreNodo(Nodo nodo) {
    switch (nodo) {
    case Nodo::Dispositivo:
        return "character device";
    case Nodo::Fifo:
        return "FIFO";
    case Nodo::Socket:
        return "socket";
    }
    return "";
}

// Makes the node at `ruta`; an empty answer is success, else why it could not be made.
std::string hacerNodo(Nodo nodo, const QString& ruta) {
    const QByteArray r = QFile::encodeName(ruta);
    int hecho = -1;
    switch (nodo) {
    case Nodo::Dispositivo:
        // The numbers of /dev/full, as in the report; the node lives in the test's folder.
        hecho = ::mknod(r.constData(), S_IFCHR | 0666, makedev(1, 7));
        break;
    case Nodo::Fifo:
        hecho = ::mkfifo(r.constData(), 0666);
        break;
    case Nodo::Socket: {
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        if (static_cast<std::size_t>(r.size()) >= sizeof direccion.sun_path)
            return "socket path too long";
        std::memcpy(direccion.sun_path, r.constData(), static_cast<std::size_t>(r.size()));
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (s < 0)
            return std::strerror(errno);
        hecho = ::bind(s, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion);
        const int codigo = errno;
        ::close(s); // the bound name stays as a socket node
        errno = codigo;
        break;
    }
    }
    return hecho == 0 ? std::string() : std::string(std::strerror(errno));
}

// What must not change: the node's kind, its device numbers and its inode.
struct Huella {
    mode_t tipo = 0;
    dev_t rdev = 0;
    ino_t inodo = 0;
    bool operator==(const Huella& o) const {
        return tipo == o.tipo && rdev == o.rdev && inodo == o.inodo;
    }
};

Huella huella(const QString& ruta) {
    struct stat datos {};
    if (::lstat(QFile::encodeName(ruta).constData(), &datos) != 0)
        return {};
    return {static_cast<mode_t>(datos.st_mode & S_IFMT), datos.st_rdev, datos.st_ino};
}

// The special targets in a fresh folder: each kind, named directly and through a link.
struct Destino {
    Nodo nodo;
    bool porEnlace;
};

class DestinosEspeciales : public ConMadre {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        fijarSelectorArchivo(
            [this](QWidget*, const QString&, const QString&, const QString&, QString* filtro) {
                if (filtro)
                    *filtro = QStringLiteral("PNG image (*.png)");
                return respuesta;
            });
    }
    void TearDown() override {
        fijarSelectorArchivo({});
        ConMadre::TearDown();
    }

    // Sets up `destino` under `nombre`, runs `guardar` on it and checks the refusal: one box
    // naming the name given and the kind of node, the node unchanged, the link still a link
    // and no file left beside them.
    void comprobarRechazo(const Destino& destino, const QString& nombre,
                          const std::function<void()>& guardar) {
        const QString nodo = carpeta.filePath(QStringLiteral("nodo-") + nombre);
        const QString ruta = carpeta.filePath(nombre);
        SCOPED_TRACE(std::string(nombreNodo(destino.nodo)) +
                     (destino.porEnlace ? " through a link, " : ", ") + nombre.toStdString());
        const std::string fallo = hacerNodo(destino.nodo, destino.porEnlace ? nodo : ruta);
        ASSERT_EQ(fallo, "");
        if (destino.porEnlace) {
            ASSERT_TRUE(QFile::link(nodo, ruta));
        }
        const QString real = destino.porEnlace ? nodo : ruta;
        const Huella antes = huella(real);
        const QStringList contenido =
            QDir(carpeta.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        errores.clear();
        respuesta = ruta;
        guardar();
        ASSERT_EQ(errores.size(), 1);
        EXPECT_TRUE(errores[0].contains(ruta)) << errores[0].toStdString();
        EXPECT_TRUE(errores[0].contains(QString::fromLatin1(nombreNodo(destino.nodo)) +
                                        QStringLiteral(", not a regular file")))
            << errores[0].toStdString();
        EXPECT_TRUE(huella(real) == antes) << "the node was replaced";
        if (destino.porEnlace) {
            EXPECT_TRUE(QFileInfo(ruta).isSymLink());
            EXPECT_EQ(QFileInfo(ruta).symLinkTarget(), nodo);
        }
        EXPECT_EQ(
            QDir(carpeta.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            contenido)
            << "no file made beside it";
    }

    // Every export through its own command, onto each of `destinos`.
    void exportarSobre(const std::vector<Destino>& destinos) {
        crear();
        fijarArchivoIsotopos(CRISOLAN_ISOTOPOS_PATH);
        TPaginaIsotopos isotopos;
        isotopos.mostrarElemento(26);
        TVentanaCarta carta;
        const auto boton = [](QWidget& ventana, const QString& texto) {
            for (auto* b : ventana.findChildren<QPushButton*>())
                if (b->text() == texto)
                    return b;
            ADD_FAILURE() << "no button " << texto.toStdString();
            return static_cast<QPushButton*>(nullptr);
        };
        QPushButton* csvIsotopos = boton(isotopos, TPaginaIsotopos::tr("&Export CSV..."));
        QPushButton* imagenCarta = boton(carta, TVentanaCarta::tr("&Export picture..."));
        ASSERT_TRUE(csvIsotopos && imagenCarta);
        ASSERT_TRUE(csvIsotopos->isEnabled());
        const auto orden = [this](const char* accion) {
            return [this, accion] { control<QAction>(accion)->trigger(); };
        };
        const std::pair<QString, std::function<void()>> exportaciones[] = {
            {"ranking.csv", orden("ExportRanking1")},
            {"grafico.png", orden("SaveChartAs1")},
            {"grafico.svg", orden("SaveChartAs1")},
            {"tabla.png", orden("SaveTableAs1")},
            {"tabla.svg", orden("SaveTableAs1")},
            {"isotopos.csv", [csvIsotopos] { csvIsotopos->click(); }},
            {"carta.png", [imagenCarta] { imagenCarta->click(); }},
            {"carta.svg", [imagenCarta] { imagenCarta->click(); }},
        };
        int caso = 0;
        for (const Destino& destino : destinos)
            for (const auto& [nombre, guardar] : exportaciones)
                comprobarRechazo(destino, QString::number(caso++) + '-' + nombre, guardar);
    }

    QTemporaryDir carpeta;
    QString respuesta;
};

// Only root may make a device node: elsewhere the cases with one are skipped.
bool puedeHacerDispositivos() {
    return ::geteuid() == 0;
}

std::vector<Destino> destinos(std::initializer_list<Nodo> nodos) {
    std::vector<Destino> todos;
    for (const Nodo n : nodos)
        for (const bool enlace : {false, true})
            todos.push_back({n, enlace});
    return todos;
}

} // namespace

TEST(TipoArchivo, TellsWhatAWriteThroughTheNameWouldReach) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const auto ruta = [&](const char* nombre) {
        return QFile::encodeName(carpeta.filePath(nombre)).toStdString();
    };
    QFile regular(carpeta.filePath("regular"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    ASSERT_EQ(hacerNodo(Nodo::Fifo, carpeta.filePath("fifo")), "");
    ASSERT_EQ(hacerNodo(Nodo::Socket, carpeta.filePath("socket")), "");
    ASSERT_TRUE(QFile::link(carpeta.filePath("fifo"), carpeta.filePath("enlace")));
    ASSERT_TRUE(QFile::link(carpeta.filePath("nada"), carpeta.filePath("roto")));
    const std::pair<std::string, TipoArchivo> casos[] = {
        {ruta("regular"), TipoArchivo::Regular},
        {ruta("fifo"), TipoArchivo::Fifo},
        {ruta("socket"), TipoArchivo::Socket},
        {ruta("enlace"), TipoArchivo::Fifo},
        {ruta("roto"), TipoArchivo::Ninguno},
        {ruta("nada"), TipoArchivo::Ninguno},
        {QFile::encodeName(carpeta.path()).toStdString(), TipoArchivo::Carpeta},
        {"/dev/null", TipoArchivo::DispositivoCaracteres},
        {"", TipoArchivo::Ninguno},
    };
    for (const auto& [r, tipo] : casos) {
        EXPECT_EQ(tipoArchivo(r), tipo) << r;
        EXPECT_EQ(sePuedeReemplazar(tipoArchivo(r)),
                  tipo == TipoArchivo::Regular || tipo == TipoArchivo::Ninguno)
            << r;
    }
}

TEST_F(DestinosEspeciales, EveryExportRefusesAFifoOrASocketAndLeavesItAlone) {
    exportarSobre(destinos({Nodo::Fifo, Nodo::Socket}));
}

TEST_F(DestinosEspeciales, EveryExportRefusesADeviceNodeAndLeavesItAlone) {
    if (!puedeHacerDispositivos())
        GTEST_SKIP() << "making a device node needs root (CI runs as root)";
    exportarSobre(destinos({Nodo::Dispositivo}));
}

namespace {

// The settings file replaced by a node in the test's settings folder.
class AjustesEspeciales : public DestinosEspeciales {
protected:
    void SetUp() override {
        DestinosEspeciales::SetUp();
        archivo = archivoAjustes();
        QDir().mkpath(QFileInfo(archivo).path());
        QFile::remove(archivo);
    }
    void TearDown() override {
        madre.reset();
        if (QFileInfo(archivo).isDir())
            QDir(archivo).removeRecursively();
        else
            QFile::remove(archivo);
        DestinosEspeciales::TearDown();
    }

    // Puts the node (or a link to one in the test's folder) at the settings file's name.
    void ponerNodo(const Destino& destino) {
        const QString nodo = destino.porEnlace ? carpeta.filePath(QStringLiteral("nodo")) : archivo;
        ASSERT_EQ(hacerNodo(destino.nodo, nodo), "");
        if (destino.porEnlace) {
            ASSERT_TRUE(QFile::link(nodo, archivo));
        }
        real = nodo;
        antes = huella(nodo);
    }
    void quitarNodo() {
        QFile::remove(archivo);
        QFile::remove(carpeta.filePath(QStringLiteral("nodo")));
    }

    // Keeps a value, as any part of the program does, and checks the one refusal.
    void comprobarAjustes(const Destino& destino) {
        SCOPED_TRACE(std::string(nombreNodo(destino.nodo)) +
                     (destino.porEnlace ? " through a link" : ""));
        ponerNodo(destino);
        errores.clear();
        {
            TAjustesUsuario ajustes;
            EXPECT_FALSE(ajustes.elemento().has_value());
            ajustes.fijarElemento(26);
        }
        ASSERT_EQ(errores.size(), 1);
        EXPECT_TRUE(
            errores[0].contains(QStringLiteral("Could not save the settings \"") + archivo + '"'))
            << errores[0].toStdString();
        EXPECT_TRUE(errores[0].contains(QString::fromLatin1(nombreNodo(destino.nodo)) +
                                        QStringLiteral(", not a regular file")))
            << errores[0].toStdString();
        EXPECT_TRUE(huella(real) == antes) << "the node was replaced";
        EXPECT_FALSE(QFileInfo::exists(archivo + QStringLiteral(".too-large")));
        // Reading only is no save, and says nothing.
        errores.clear();
        EXPECT_FALSE(TAjustesUsuario().elemento().has_value());
        EXPECT_TRUE(errores.isEmpty());
        quitarNodo();
    }

    QString archivo;
    QString real;
    Huella antes;
};

} // namespace

TEST_F(AjustesEspeciales, ASettingsFileThatIsAFifoOrASocketIsNeitherReadNorReplaced) {
    for (const Destino& d : destinos({Nodo::Fifo, Nodo::Socket}))
        comprobarAjustes(d);
}

TEST_F(AjustesEspeciales, ASettingsFileThatIsADeviceNodeIsNeitherReadNorReplaced) {
    if (!puedeHacerDispositivos())
        GTEST_SKIP() << "making a device node needs root (CI runs as root)";
    for (const Destino& d : destinos({Nodo::Dispositivo}))
        comprobarAjustes(d);
}

// A folder in the settings file's place: every change was once dropped without a word.
TEST_F(AjustesEspeciales, ASettingsFileThatIsAFolderSaysSoWhenSomethingIsKept) {
    ASSERT_TRUE(QDir().mkpath(archivo));
    {
        TAjustesUsuario ajustes;
        ajustes.fijarZoom(1.5);
    }
    ASSERT_EQ(errores.size(), 1);
    EXPECT_TRUE(errores[0].contains(archivo)) << errores[0].toStdString();
    EXPECT_TRUE(errores[0].contains("it is a folder, not a regular file"))
        << errores[0].toStdString();
    EXPECT_TRUE(QFileInfo(archivo).isDir());
}

// A FIFO in the settings file's place once kept the window from ever opening; the window
// opens, and its closing, which keeps the zoom, the session and the temperature, shows one
// box while the window is still there.
TEST_F(AjustesEspeciales, TheWindowOpensOverAFifoAndItsClosingShowsOneBox) {
    ponerNodo({Nodo::Fifo, false});
    std::vector<bool> ventanaVisible;
    fijarInformador([this, &ventanaVisible](const QString& texto) {
        errores << texto;
        ventanaVisible.push_back(madre && madre->isVisible());
    });
    crear();
    pulsar("e8");
    control<QAction>("ColoresEstado")->trigger();
    errores.clear();
    ventanaVisible.clear();
    zoomDe(madre.get())->fijarZoom(1.25);
    control<QDoubleSpinBox>("Temperatura")->setValue(350);
    madre->close();
    madre.reset();
    ASSERT_EQ(errores.size(), 1) << errores.join(" | ").toStdString();
    EXPECT_TRUE(ventanaVisible[0]);
    EXPECT_TRUE(errores[0].contains("it is a FIFO, not a regular file"))
        << errores[0].toStdString();
    EXPECT_TRUE(huella(real) == antes);
}
