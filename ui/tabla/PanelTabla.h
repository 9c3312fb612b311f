// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic-table panel: a tile for each element, the group and period captions, the
// three selectors (symbol, name, number) with the atomic weight and configuration boxes, and
// the selection marker, which the arrow keys move across the table. Every way of choosing an
// element here ends in elementoElegido; the window decides what showing it means.
#pragma once

#include "controls/PanelTitulo.h"
#include "data/FormaTabla.h"
#include "data/Grupos.h"
#include "data/UnitLista.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QMenu;

namespace crisolan {

class TEtiqueta;
class TFicha;
class TPanel;
class TTablaFichas;

class TPanelTabla : public TPanelTitulo {
    Q_OBJECT
public:
    using Fichas = std::array<TFicha*, TipoLista::kElementos + 1>;
    enum class Selector { Simbolo, Nombre, Numero };

    // `porNumero` holds element n at position n; the selectors look names and symbols up
    // in it. `mostrado` tells the element on show (0 for none), from which the arrow keys
    // move.
    TPanelTabla(const TipoLista& porNumero, std::function<int()> mostrado, QWidget* parent);

    // The panel's place in the window as designed.
    static constexpr QRect kLugar{0, 32, 449, 279};

    // Lays the tiles out in `forma`: the panel widens or narrows by the f-block's columns,
    // the captions over groups 3 to 18 go with their columns, and the marker with its tile.
    void fijarForma(FormaTabla forma);
    FormaTabla forma() const;
    // A widget, placed as designed for the classic table, that stands over groups 3 to 18 and
    // so moves with them when the shape changes.
    void sobreGrupos(QWidget* widget);

    // Fills a selector's list, keeping the text it shows.
    void llenarSelector(Selector selector, const QStringList& textos);
    // The tiles' hints and names for screen readers, from the loaded table.
    void nombrarFichas();
    // Shows element n: the selectors' texts, its weight and configuration.
    void mostrar(int n);
    // The element the number box names, or 0 when its text names none.
    int numeroEscrito() const;
    // Puts the marker on tile n, with the star of the rare-earth rows where it belongs; the
    // tile, or nullptr when there is none.
    TFicha* marcar(int n);
    // The marker takes the tile's place, look and names.
    void CambiarSel(const TFicha* ficha);
    // How the group captions number the columns; the View menu's choice, remembered.
    NumeracionGrupos numeracion() const { return numeracion_; }
    void fijarNumeracion(NumeracionGrupos numeracion);
    void crearMenuGrupos(QMenu* menuVer);

    const Fichas& fichas() const;
    // The marker: the table's one Tab stop, whose arrow keys walk it.
    QWidget* marcador() const;
    // The widget that draws the tiles.
    TTablaFichas* tablaFichas() const { return fichas_; }
    // What a picture of the table shows: the panel under its caption bar, without the
    // selectors and the marker, which are there to choose an element, not to show the table.
    QRect zonaImagen() const;
    QList<QWidget*> fueraDeImagen() const;
    // The panel's Tab stops, in order.
    std::vector<QWidget*> ordenTeclado() const;
    // The focus moved within the window: leaving a selector or the panel puts texts back.
    void enfocoCambiado(QWidget* anterior, QWidget* actual);

    // Handlers of the panel's own controls.
    void ElementoClick(QObject* sender);
    void PSimboloPrincipalChange();
    void PNombrePrincipalChange();
    void PNumeroPrincipalChange();
    void PSimboloPrincipalExit();
    void PNombrePrincipalExit();
    void PanelTablaPeriodicaExit();
    void PanelTablaPeriodicaClick();
    void PMasaPrincipalClick();
    void PEstrElectPrincipalClick();
    void ListaPesosChange();
    void cas2Click();
    void cas4Click();
    void cas5Click();
    void CAS1Click();

signals:
    void elementoElegido(int n);

private:
    template <class Emisor, class Senal>
    void conectar(Emisor* emisor, Senal senal, void (TPanelTabla::*manejador)());
    void crearFichas();
    void crearGrupos();
    void rotularGrupos();
    void crearSelectores();
    void crearMarcador();
    void prepararTeclado();
    bool teclaTabla(int tecla);
    void traerAlFrente();
    // Whether a selector's text may still become a name of its list as it is typed.
    static bool empiezaAlguno(const QComboBox* selector);
    // Marks a selector whose text names no element (its "sinElemento" property, a red field
    // and a description for screen readers), or takes the mark away.
    void marcarSinElemento(QComboBox* selector, bool sinElemento);

    const TipoLista& porNumero_;
    std::function<int()> mostrado_;
    // The selector the user is typing in, while its handler runs.
    QComboBox* tecleado_ = nullptr;

    TTablaFichas* fichas_ = nullptr;
    TPanel* Sel = nullptr;
    TEtiqueta* I57 = nullptr;
    TEtiqueta* I58 = nullptr;
    TEtiqueta* I89 = nullptr;
    TEtiqueta* I90 = nullptr;
    TEtiqueta* cas1 = nullptr;
    TEtiqueta* cas2 = nullptr;
    TEtiqueta* cas3 = nullptr;
    TEtiqueta* cas4 = nullptr;
    TEtiqueta* cas5 = nullptr;
    std::array<QWidget*, 4> lineasCorchete_{};
    // What moves with groups 3 to 18, each with its place in the classic table as designed.
    std::vector<std::pair<QWidget*, QRect>> sobreGrupos_;
    NumeracionGrupos numeracion_ = NumeracionGrupos::Clasica;
    int anchoCas3_ = 0, anchoCas4_ = 0; // as designed
    QComboBox* PSimboloPrincipal = nullptr;
    QComboBox* PNombrePrincipal = nullptr;
    QComboBox* PNumeroPrincipal = nullptr;
    TPanel* PMasaPrincipal = nullptr;
    TPanel* PEstrElectPrincipal = nullptr;
    QComboBox* ListaPesos = nullptr;
};

} // namespace crisolan
