// SPDX-License-Identifier: GPL-3.0-or-later
// The tile colours of the periodic table: the View menu's "Tile colours" choices, the
// temperature field and the discovery year of the tool bar, the legend, and the recolouring
// of the tiles whenever the choice, the finder's property, the temperature or the year
// changes. The colours themselves
// come from aplicacion/Coloreado.h; this only shows them and remembers the choice.
#pragma once

#include "aplicacion/Coloreado.h"
#include "data/Unidades.h"
#include "data/UnitLista.h"
#include "ui/tabla/DeslizadorTemperatura.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QMenu;

namespace crisolan {

class TCampoNumero;
class TFicha;
class TLeyendaColores;
class TTiraDescubrimiento;

// The colours in mode `modo` with the finder's entry `indice` chosen: one of the items, or
// after them a further property (whose file, unreadable, leaves every tile without a value:
// the finder, ranking by the same choice, says why).
Coloreado coloreadoDeEntrada(ModoColor modo, const TipoLista& porNumero, int indice, double kelvin,
                             int agno);

class TColoresTabla : public QObject {
    Q_OBJECT
public:
    using Fichas = std::array<TFicha*, TipoLista::kElementos + 1>;

    // What of the window the colours work on.
    struct Piezas {
        QMenu* menuVer;             // gets the "Tile colours" submenu
        QWidget* barra;             // the tool bar's row of buttons: gets the temperature field
        QWidget* tabla;             // the periodic-table panel: gets the legend
        const Fichas* fichas;       // the tiles, by atomic number
        const TipoLista* porNumero; // element n at position n
        QComboBox* buscador;        // the finder's property choice
        std::function<void()> seguirSeleccion; // the marker and element box take the tile's colours
    };

    static constexpr double kKelvinInicial = 298.15;
    static constexpr double kKelvinMaximo = 6000;

    TColoresTabla(const Piezas& piezas, QObject* parent);
    ~TColoresTabla() override;

    // Once the window has started: takes the remembered choice and colours by it. Until
    // then nothing is coloured, and in Silver nothing is computed.
    void iniciar();

    ModoColor modo() const { return modo_; }
    double kelvin() const { return kelvin_; }
    void fijarModo(ModoColor modo);
    void fijarKelvin(double kelvin);
    // The discovery timeline's year as its control shows it (TTiraDescubrimiento::agno).
    int agno() const { return agno_; }
    void fijarAgno(int agno);
    // Remembers the temperature and the year when they changed since they were last
    // remembered; done as the window closes (and, for a window that is not closed, as this
    // goes).
    void guardarAjustes();

    // The finder chose another property: the tiles follow it if they show the finder's
    // property. The finder brings the marker up to date itself.
    void buscadorCambiado();

    // The presented table has no free corners to split its legend into: while presenting,
    // the whole legend, which the presentation places under the table, stands in for the
    // two parts. `hayLeyenda` tells whether the tiles have one to show.
    TLeyendaColores* leyendaEntera() const { return leyendaEntera_; }
    void fijarPresentando(bool presentando);
    bool hayLeyenda() const { return modo_ != ModoColor::Plata; }

    // The units chosen changed: the legend and the temperature field show them.
    void mostrarUnidades();

signals:
    // The temperature changed.
    void kelvinCambiado(double kelvin);
    // A strip of the tool bar (the temperature's or the year's) was shown or hidden.
    void tiraVisible(bool visible);

private:
    void crearMenu(QMenu* menuVer);
    void crearTemperatura();
    void crearDescubrimiento();
    void mostrarTiras();
    void recolorear(bool seguir = true);
    int agnoTabla() const;
    void guardarOriginales();
    void restaurarOriginales();
    // The other unit beside the field: °C beside kelvin, kelvin beside °C and °F.
    void mostrarCelsius();
    void ponerUnidadCampo();
    // The temperatures the slider marks, from the loaded table where they are elements'.
    std::vector<TDeslizadorTemperatura::Marca> marcasTemperatura() const;

    Piezas piezas_;
    ModoColor modo_ = ModoColor::Plata;
    double kelvin_ = kKelvinInicial;
    double kelvinGuardado_ = kKelvinInicial; // as read at start or last remembered
    int agno_;                               // set to this year at start
    int agnoGuardado_;
    bool iniciado_ = false;

    // The tiles' own look, kept the first time they are coloured, to come back to Silver.
    struct Original {
        QColor color, colorFuente;
        QString pista;
    };
    std::array<Original, TipoLista::kElementos + 1> originales_{};
    bool hayOriginales_ = false;

    std::array<QAction*, 7> acciones_{};
    QWidget* panelTemperatura_ = nullptr;
    TCampoNumero* temperatura_ = nullptr;
    UnidadTemperatura unidadCampo_ = UnidadTemperatura::Kelvin; // never Datos
    TDeslizadorTemperatura* deslizador_ = nullptr;
    QLabel* celsius_ = nullptr;
    TTiraDescubrimiento* tiraAgno_ = nullptr;
    TLeyendaColores* leyendaArriba_ = nullptr;
    TLeyendaColores* leyendaAbajo_ = nullptr;
    TLeyendaColores* leyendaEntera_ = nullptr;
    bool presentando_ = false;
    // Shows the legend where it belongs now: the two parts, or the whole one.
    void colocarLeyendas();
};

} // namespace crisolan
