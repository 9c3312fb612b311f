// SPDX-License-Identifier: GPL-3.0-or-later
// Every value the program remembers between runs goes through this one class, typed, under
// one key convention: "Group/Key" (nested groups for the panels), words in English with
// capitals, and each value stored as plain text (numbers, words) that can be checked on
// reading, except the window's geometry, which is the toolkit's own bytes. A value that is
// missing or cannot be used reads as none, and the caller keeps its default.
//
// The file (on Linux ~/.config/Crisolan/crisolan.ini) is opened through
// abrirAjustes; one far larger than the program ever writes is set aside first, beside it
// with ".too-large" appended, and the program starts from the defaults.
#pragma once

#include "data/Unidades.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace crisolan {

class TAjustesUsuario {
public:
    TAjustesUsuario();
    ~TAjustesUsuario();
    TAjustesUsuario(const TAjustesUsuario&) = delete;
    TAjustesUsuario& operator=(const TAjustesUsuario&) = delete;

    // A real file holds a few hundred bytes.
    static constexpr qint64 kTamanoMaximo = 1024 * 1024;
    // Panel places are kept within this distance of the window's corner, far beyond any
    // screen and far from the integers' limits, so that no arithmetic on them overflows.
    static constexpr int kLugarMaximo = 1000000;

    // The settings file's name, and where an oversized one is set aside.
    static QString archivo();
    static QString archivoApartado();

    // The remembered session of the main window.
    std::optional<int> elemento() const; // 1 to the last element
    void fijarElemento(int n);
    QString itemBuscador() const;
    void fijarItemBuscador(const QString& item);
    std::optional<QByteArray> ventana() const;
    void fijarVentana(const QByteArray& geometria);
    std::optional<bool> panelVisible(const QString& panel) const;
    std::optional<QPoint> lugarPanel(const QString& panel) const;
    void fijarPanel(const QString& panel, bool visible, QPoint lugar);

    // The tiles' colours: the mode's name, the temperature in kelvin and the discovery
    // timeline's year.
    QString modoColores() const;
    void fijarModoColores(const QString& modo);
    std::optional<double> kelvin() const;
    void fijarKelvin(double kelvin);
    std::optional<int> agnoDescubrimiento() const;
    void fijarAgnoDescubrimiento(int agno);
    // How the group captions number the columns ("classic", "iupac").
    QString numeracionGrupos() const;
    void fijarNumeracionGrupos(const QString& numeracion);

    // The periodic table's shape ("Classic", "Long"); empty when none was chosen.
    QString formaTabla() const;
    void fijarFormaTabla(const QString& forma);

    // The units values are shown in; all as stored when none were chosen or the text kept is
    // not one (kept as --units takes it: "K,kJ/mol,pm").
    EleccionUnidades unidades() const;
    void fijarUnidades(const EleccionUnidades& unidades);

    // The folder a file was last saved in; empty when none was.
    QString carpetaGuardado() const;
    void fijarCarpetaGuardado(const QString& carpeta);

    // The main window's zoom, 1 for the designed size.
    std::optional<double> zoom() const;
    void fijarZoom(double zoom);
    // The language the user chose: a code the program speaks ("en", "es"), or "" to follow
    // the system. Read at start-up, so a change is spoken from the next start on.
    QString idioma() const;
    void fijarIdioma(const QString& idioma);

private:
    std::optional<int> entero(const QString& clave) const;

    std::unique_ptr<QSettings> ajustes_;
};

} // namespace crisolan
