// SPDX-License-Identifier: GPL-3.0-or-later
// The finder panel: the property to rank by, the elements ranked by it with the unit on a
// turned caption, and the property plotted against atomic number. A pick in the list or a
// click on a point ends in elementoElegido; a new property in propiedadElegida, on which the
// window ranks (listar) and brings the rest of it up to date.
#pragma once

#include "controls/PanelTitulo.h"
#include "data/Buscador.h"
#include "data/UnitLista.h"

#include <QRect>
#include <vector>

class QComboBox;
class QLineSeries;
class QListWidget;
class QListWidgetItem;
class QValueAxis;

namespace crisolan {

class TALabel;
class TGraficoBuscador;
class TPanel;
struct ItemBuscador;

class TPanelBuscador : public TPanelTitulo {
    Q_OBJECT
public:
    // `orden` is the finder's working table, re-sorted by every ranking; `porNumero` holds
    // element n at position n, for the chart.
    TPanelBuscador(TipoLista& orden, const TipoLista& porNumero, QWidget* parent);

    // The panel's place in the window as designed.
    static constexpr QRect kLugar{0, 310, 449, 148};

    // The property chosen: its index in the finder's items, and its text.
    int indiceItem() const;
    // The further property chosen, after the items: its column of kColumnasPropiedades, or
    // -1 when the choice is an item or none.
    int columnaExtra() const;
    // The item's English text, which the session keeps, and its text as the combo shows it.
    QString textoItem() const;
    QString rotuloItem() const;
    // Chooses item `indice` without telling anyone.
    void fijarItem(int indice);
    // Ranks the elements by the chosen property and plots it; nothing when none is chosen.
    void listar();
    // Selects element n in the list, if it is ranked, and marks its point.
    void marcar(int n);
    // The pause after a pick in the ranked list, 200 ms; tests shorten it.
    void fijarEspera(int milisegundos) { espera_ = milisegundos; }

    QComboBox* selector() const { return Combolistar; }
    TGraficoBuscador* grafico() const { return Chart2; }
    // Whether the chart shows a plot: not "No graph", and not emptied by a failed choice.
    bool conGrafico() const;
    // The panel's Tab stops, in order.
    std::vector<QWidget*> ordenTeclado() const;

    // Handler of the ranked list's pick.
    void ListaEnOrdenChange();

signals:
    void elementoElegido(int n);
    void propiedadElegida(int indice);

private:
    void crearGrafico();
    void crearLista();
    void crearRotulos();
    void dibujar(const ItemBuscador& item);
    // The ranking and the chart of a further property, read from its file on first use.
    void listarExtra(std::size_t columna);
    // Puts `numeros` last in the working table, in their order, the other elements before
    // them as they were, so that the list's rows keep pointing at their positions.
    void ponerAlFinal(const std::vector<int>& numeros);
    // Spanish names: the records re-sorted by name as the language spoken sorts, and the
    // list's entries in that order.
    std::vector<EntradaRanking> ordenarPorNombre();
    // A ranked entry: its text, with its element's symbol, name and what screen readers say.
    QListWidgetItem* entradaLista(const ItemBuscador& item, const EntradaRanking& entrada) const;
    // A point's hint, with the element's name in the language spoken.
    QString pistaPunto(const ItemBuscador& item, const TElemento& r) const;

    TipoLista& orden_;
    const TipoLista& porNumero_;
    int espera_ = 200;

    QComboBox* Combolistar = nullptr;
    TPanel* PListar = nullptr;
    QListWidget* ListaEnOrden = nullptr;
    TPanel* PUnidades = nullptr;
    TALabel* LUnidades = nullptr;
    TPanel* nografico = nullptr;
    TGraficoBuscador* Chart2 = nullptr;
    QLineSeries* Series1 = nullptr;
    QValueAxis* ejeX_ = nullptr;
    QValueAxis* ejeY_ = nullptr;
};

} // namespace crisolan
