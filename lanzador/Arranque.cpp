// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arranque.h"

#include "EntradaModulo.h"
#include "Terminal.h"
#include "aplicacion/ErroresConsola.h"
#include "aplicacion/Ordenes.h"
#include "data/Conversiones.h"
#include "data/Idioma.h"
#include "data/Mensaje.h"
#include "data/Unidades.h"
#include "generado/Modulos.h"
#include "ui/comun/Separador.h"
#include "ui/comun/TextoError.h"
#include "ui/comun/Traducciones.h"
#include "ui/ventana/Ventana.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <string>

namespace crisolan {

namespace {

// The context of the command line's own texts.
struct Consola {
    Q_DECLARE_TR_FUNCTIONS(Consola)
};

// The application object of an answer on the terminal, which speaks the system's language:
// the command line has no settings of its own. Its name is "crisolan" as the user types it,
// which the usage line shows, not the path the launcher started.
class AplicacionTerminal {
public:
    AplicacionTerminal() : app_(argc_, argv_) {
        QCoreApplication::setApplicationName(QStringLiteral("crisolan"));
        // Qt's own catalogue translates the parser's texts ("Usage:", "Unknown option").
        instalarTraducciones(idiomaDelSistema(), {QStringLiteral("crisolan_consola")}, true);
    }

private:
    char nombre_[9] = "crisolan";
    char* argv_[2] = {nombre_, nullptr};
    int argc_ = 1;
    QCoreApplication app_;
};

// Qt's own options, which the window's application object takes for itself, and whether
// each is followed by a value. An answer on the terminal needs no such object: there they
// are passed over, so that the same command line works either way.
struct OpcionQt {
    const char* nombre;
    bool conValor;
};

const OpcionQt kOpcionesQt[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},  {"display", true},
    {"geometry", true},      {"title", true},
    {"name", true},          {"visual", true},
    {"ncols", true},         {"cmap", false},
    {"nograb", false},       {"dograb", false},
    {"sync", false},
};

// The option's name when `argumento` is "-name", "--name" or either with "=value".
std::string nombreOpcion(const char* argumento, bool& conIgual) {
    if (argumento[0] != '-')
        return {};
    const char* nombre = argumento + (argumento[1] == '-' ? 2 : 1);
    const char* igual = std::strchr(nombre, '=');
    conIgual = igual != nullptr;
    return igual ? std::string(nombre, igual) : std::string(nombre);
}

void escribir(std::FILE* destino, const QString& texto) {
    std::fputs(texto.toUtf8().constData(), destino);
}

// A text from outside quoted in a message: escaped and cut (citaSegura).
QString citada(const QString& texto) {
    return QString::fromStdString(citaSegura(texto.toStdString()));
}

// A mistake in the command line: told as the usual tools tell it, exit status 2.
int malUso(const QString& texto) {
    escribir(stderr, QStringLiteral("crisolan: %1\n%2\n")
                         .arg(texto, Consola::tr("Try 'crisolan --help' for more information.")));
    return 2;
}

// Splits the command line (without the program's name) into Qt's options, which are left
// out, and ours. `soloDatos` tells whether ours hold nothing but a well-formed "--data FILE":
// then the window opens; anything else is answered on the terminal. A Qt option that needs
// a value and is the last argument is a mistake, told here: `error` gets its name. `datos`
// gets the last value of --data as its bytes: a file's name on Linux need not be text in any
// encoding, and the parser's text of it cannot give them back.
QStringList nuestrosArgumentos(int argc, char** argv, bool& soloDatos, std::string& error,
                               std::string& datos) {
    QStringList nuestros;
    soloDatos = true;
    for (int i = 1; i < argc; ++i) {
        bool conIgual = false;
        const std::string nombre = nombreOpcion(argv[i], conIgual);
        const OpcionQt* qt = nullptr;
        for (const OpcionQt& o : kOpcionesQt)
            if (nombre == o.nombre)
                qt = &o;
        if (qt) {
            if (qt->conValor && !conIgual) {
                if (i + 1 == argc)
                    error = argv[i];
                ++i;
            }
            continue;
        }
        nuestros << QString::fromLocal8Bit(argv[i]);
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            datos = argv[++i];
            nuestros << QString::fromLocal8Bit(argv[i]);
            continue;
        }
        if (std::strncmp(argv[i], "--data=", 7) == 0)
            datos = argv[i] + 7;
        if (!(nombre == "data" && conIgual && argv[i][1] == '-'))
            soloDatos = false;
    }
    return nuestros;
}

std::filesystem::path carpetaPrograma() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

// The data file read when --data names none: the one beside the program (a build folder),
// else the one the install put at its place relative to the program's. Found from the
// program's own place, so the program can start in any folder and relative names on its
// command line keep their meaning.
std::string archivoDatosPorOmision() {
    const std::filesystem::path carpeta = carpetaPrograma();
    std::error_code ec;
    if (std::filesystem::is_regular_file(carpeta / kArchivoDatos, ec))
        return (carpeta / kArchivoDatos).string();
    return (carpeta / CRISOLAN_DATOS_INSTALADOS).lexically_normal().string();
}

void definir(QCommandLineParser& lector) {
    lector.setApplicationDescription(
        Consola::tr("Crisolan, a periodic table of the chemical elements.\n"
                    "Without a command it opens its window. The element data is read from\n"
                    "%1\nunless --data names another file. Qt's own options (-platform, -style,\n"
                    "-reverse, ...) are accepted as well; --help-all lists them.\n"
                    "The command line speaks the system's language (LANGUAGE, LC_ALL,\n"
                    "LC_MESSAGES, LANG).")
            .arg(QString::fromStdString(escaparControles(archivoDatosPorOmision()))));
    // Help options of our own: Qt's --help-all would list the options of an application
    // object that answers on the terminal, not those of the window's.
    lector.addOption({{"h", "help"}, Consola::tr("Displays help on commandline options.")});
    lector.addOption(
        {"help-all", Consola::tr("Displays help, including Qt's options for the window.")});
    lector.addVersionOption();
    lector.addOption({"data",
                      Consola::tr("Read the element data from FILE instead of the installed "
                                  "crisolan.dat, for the window and for the commands."),
                      Consola::tr("FILE")});
    lector.addOption(
        {"units",
         Consola::tr("Give the values of --element and --rank in UNITS, a comma-separated "
                     "list of any of K, °C, °F (temperatures); eV, kJ/mol (ionization "
                     "energies, electron affinity); pm, Å, nm (radii); SI (µm/(m·K) for "
                     "expansion, GPa for the modulus). Each other value keeps its unit."),
         Consola::tr("UNITS")});
    for (const OrdenConsola& orden : kOrdenes) {
        QCommandLineOption opcion(QString::fromLatin1(orden.opcion),
                                  QCoreApplication::translate("Ordenes", orden.ayuda));
        if (orden.nombreValor)
            opcion.setValueName(QCoreApplication::translate("Ordenes", orden.nombreValor));
        lector.addOption(opcion);
    }
}

// Qt's options as --help-all lists them, from the table the command line is split by.
QString ayudaQt() {
    QString texto =
        QLatin1Char('\n') + Consola::tr("Qt's options, taken by the window:") + QLatin1Char('\n');
    const QString valor = QLatin1Char(' ') + Consola::tr("VALUE");
    for (const OpcionQt& o : kOpcionesQt)
        texto += QStringLiteral("  -%1%2\n")
                     .arg(QString::fromLatin1(o.nombre), o.conValor ? valor : QString());
    return texto;
}

std::string archivoDatos(const QCommandLineParser& lector, const std::string& datos) {
    return lector.isSet("data") ? datos : archivoDatosPorOmision();
}

// Help, version, a command or a mistake: answered on the terminal with no display needed.
int responder(const QStringList& argumentos, const std::string& datos) {
    QCommandLineParser lector;
    definir(lector);
    if (!lector.parse(QStringList{QStringLiteral("crisolan")} + argumentos))
        return malUso(citada(lector.errorText()));
    if (lector.isSet("help") || lector.isSet("help-all")) {
        escribir(stdout, lector.helpText() + (lector.isSet("help-all") ? ayudaQt() : QString()));
        return 0;
    }
    if (lector.isSet("version")) {
        escribir(stdout,
                 QString::fromUtf8(kTituloAplicacion) + QLatin1Char('\n') +
                     Consola::tr("Licence: %1, <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                                 "Crisolan is free software: you may change it and pass "
                                 "it on under those terms.\nIt comes with no warranty, "
                                 "as far as the law allows.\n")
                         .arg(QString::fromUtf8(kLicencia)));
        return 0;
    }
    if (!lector.positionalArguments().isEmpty())
        return malUso(Consola::tr("unexpected argument '%1'")
                          .arg(citada(lector.positionalArguments().front())));
    const OrdenConsola* elegida = nullptr;
    for (const OrdenConsola& orden : kOrdenes) {
        if (!lector.isSet(QString::fromLatin1(orden.opcion)))
            continue;
        if (elegida)
            return malUso(
                Consola::tr("give one command at a time (--%1 and --%2)")
                    .arg(QString::fromLatin1(elegida->opcion), QString::fromLatin1(orden.opcion)));
        elegida = &orden;
    }
    if (!elegida)
        return malUso(Consola::tr("nothing to do"));
    if (lector.isSet("units")) {
        const QString unidades = lector.value("units");
        const auto eleccion = leerEleccion(unidades.toStdString());
        if (!eleccion)
            return malUso(Consola::tr("'%1' is not a list of units for --units (for example "
                                      "K,kJ/mol,pm)")
                              .arg(citada(unidades)));
        fijarEleccionUnidades(*eleccion);
    }

    if (!elegida->paraProgramas)
        fijarSeparadorDelSistema();
    const std::string valor = elegida->nombreValor
                                  ? lector.value(QString::fromLatin1(elegida->opcion)).toStdString()
                                  : std::string();
    try {
        return ejecutarOrden(*elegida, {archivoDatos(lector, datos), valor, std::cout, std::cerr,
                                        idiomaDelSistema()});
    } catch (const std::exception& e) {
        // The same text as the window's error box.
        std::cout.flush();
        escribir(stderr, QStringLiteral("crisolan: %1\n").arg(citada(textoDeError(e))));
        return 1;
    }
}

// The window is in a module of its own, loaded only now: an answer on the terminal needs no
// more than Qt's core library, and starts accordingly fast.
int cargarVentana(int argc, char** argv, const QStringList& argumentos, const std::string& datos) {
    const std::filesystem::path carpeta = carpetaPrograma();
    QCommandLineParser lector;
    definir(lector);
    lector.parse(QStringList{QStringLiteral("crisolan")} + argumentos);
    const std::string modulo = (carpeta / kModuloVentana).string();
    const auto abrir = entradaDeModulo<FuncionVentana>(modulo, kEntradaVentana);
    if (!abrir) {
        const QString motivo = QString::fromStdString(escaparControles(::dlerror()));
        const AplicacionTerminal app;
        escribir(stderr, QStringLiteral("crisolan: %1\n")
                             .arg(Consola::tr("cannot load the window: %1").arg(motivo)));
        return 1;
    }
    const VigiaPantalla vigia;
    return abrir(&argc, argv, archivoDatos(lector, datos).c_str());
}

} // namespace

int ejecutarPrograma(int argc, char** argv) {
    ocuparSalidasCerradas();
    // The core's messages, on the terminal and in the window, in the installed translations'
    // language.
    fijarBuscarPlantilla(plantillaTraducida);
    bool soloDatos = true;
    std::string sinValor;
    std::string datos;
    const QStringList argumentos = nuestrosArgumentos(argc, argv, soloDatos, sinValor, datos);
    if (soloDatos && sinValor.empty())
        return cargarVentana(argc, argv, argumentos, datos);
    const AplicacionTerminal app;
    if (!sinValor.empty()) {
        escribir(stderr, QStringLiteral("crisolan: %1\n")
                             .arg(Consola::tr("option '%1' needs a value")
                                      .arg(QString::fromStdString(citaSegura(sinValor)))));
        return 2;
    }
    return comprobarSalida(responder(argumentos, datos));
}

} // namespace crisolan
