// SPDX-License-Identifier: GPL-3.0-or-later
// A whole settings file, read as the program reads it at start (TAjustesUsuario in a
// folder of its own, XDG_CONFIG_HOME) and written back as it is at exit. Every value read is
// within what its reader promises, and no input stops the reading or the writing.
#include "Fuzz.h"

#include "data/Idioma.h"
#include "data/UnitLista.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/Informe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace crisolan;

namespace {

void preparar() {
    static const bool hecho = [] {
        // The settings live in a folder of this process, never the user's own.
        static std::string carpeta =
            (QDir::tempPath() + QStringLiteral("/crisolan-fuzz-ajustes-%1").arg(getpid()))
                .toStdString();
        QDir().mkpath(QString::fromStdString(carpeta));
        ::setenv("XDG_CONFIG_HOME", carpeta.c_str(), 1);
        static int argc = 1;
        static char nombre[] = "fuzz_ajustes";
        static char* argv[] = {nombre, nullptr};
        new QCoreApplication(argc, argv);
        // A save that fails tells the user in a box: here there is no one to tell.
        fijarInformador([](const QString&) {});
        return true;
    }();
    (void)hecho;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    preparar();
    const std::string contenido = fuzz::entrada(datos, n);
    const QString archivo = TAjustesUsuario::archivo();
    QDir().mkpath(QFileInfo(archivo).path());
    {
        QFile f(archivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(contenido.data(), static_cast<qint64>(contenido.size())) !=
                static_cast<qint64>(contenido.size()))
            fuzz::fallo("cannot write " + archivo.toStdString());
    }
    {
        TAjustesUsuario ajustes;
        if (const auto e = ajustes.elemento(); e && (*e < 1 || *e > TipoLista::kElementos))
            fuzz::fallo("element " + std::to_string(*e) + " read");
        for (const char* panel : {"PanelTabla", "PanelBuscador", "PanelPropiedades"})
            if (const auto lugar = ajustes.lugarPanel(QString::fromLatin1(panel)))
                if (std::abs(lugar->x()) > TAjustesUsuario::kLugarMaximo ||
                    std::abs(lugar->y()) > TAjustesUsuario::kLugarMaximo)
                    fuzz::fallo("a panel place beyond the limit");
        const QString idioma = ajustes.idioma();
        bool conocido = idioma.isEmpty();
        for (const char* codigo : kIdiomasDisponibles)
            conocido = conocido || idioma == QLatin1String(codigo);
        if (!conocido)
            fuzz::fallo("language '" + idioma.toStdString() + "' read");
        (void)ajustes.itemBuscador();
        (void)ajustes.ventana();
        (void)ajustes.modoColores();
        (void)ajustes.kelvin();
        (void)ajustes.agnoDescubrimiento();
        (void)ajustes.zoom();
        (void)ajustes.carpetaGuardado();
        // A change, so that going writes the file back as the program does at exit.
        ajustes.fijarElemento(ajustes.elemento().value_or(1));
    }
    return 0;
}
