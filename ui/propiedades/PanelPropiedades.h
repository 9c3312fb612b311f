// SPDX-License-Identifier: GPL-3.0-or-later
// The element properties panel: the symbol box, the description, a title bar with the
// buttons that step through the table, and five pages of values and the atom drawn, all showing one
// record. Its buttons' choices end in elementoElegido. The pages other than the first make their
// controls when first shown: until then they keep only what they are to show.
#pragma once

#include "controls/PanelTitulo.h"
#include "data/UnitLista.h"

#include <QRect>
#include <array>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace crisolan {

class TFicha;
class TPanel;
class TPaginaAtomo;
class TPaginaDiferida;
class TPaginaIsotopos;
class TPaginaPropiedades;

class TPanelPropiedades : public TPanelTitulo {
    Q_OBJECT
public:
    explicit TPanelPropiedades(QWidget* parent);

    // The panel's place in the window as designed.
    static constexpr QRect kLugar{448, 32, 322, 426};

    // Shows record r, element n.
    void mostrar(const TElemento& r, int n);
    // The captions and the boxes' names in the units chosen; the values take them when the
    // element is next shown.
    void mostrarUnidades();
    // The element on show; 0 when none is.
    int numero() const;
    // "26 - Iron - Fe" for the element on show.
    QString titulo() const;
    // The stepping buttons go as far as element n allows.
    void fijarNavegacion(int n);
    // The symbol box takes the colours of the element's tile.
    void tomarColores(const TFicha* ficha);
    // Descriptions for screen readers of the value boxes, named before.
    void describirCajas();
    // The panel's Tab stops, in order.
    std::vector<QWidget*> ordenTeclado() const;

    // The Isotopes page, showing nuclide z-a's row.
    void mostrarNuclido(int z, int a);
    // The page of the further properties and the oxidation states.
    TPaginaPropiedades* paginaPropiedades() const;
    // Every page's controls made now, as showing each of them would make them.
    void construirPaginas();

    // Handlers of the panel's own buttons.
    void patrasClick();
    void atrasClick();
    void alanteClick();
    void palanteClick();
    void SpeedButton1Click();

signals:
    void elementoElegido(int n);
    // A page's controls were just made: the window names them for screen readers.
    void paginaConstruida(QWidget* pagina);

private:
    template <class Emisor, class Senal>
    void conectar(Emisor* emisor, Senal senal, void (TPanelPropiedades::*manejador)());
    void crearSimbolo();
    void crearTitulo();
    void crearPaginas();
    void crearIsotopos();
    // The controls of page k (General, Physical, ...), then filled with the element on show.
    void crearPagina(int k);
    void crearCajas(int pagina);
    void crearGeneral();
    void crearFisica();
    void crearElectronica();
    void crearHistoria();
    void crearOtros();
    void crearCristales();
    bool paginaHecha(int k) const;
    void llenarPagina(int k);
    void mostrarCristal(const TElemento& r);
    void mostrarElectrones(const TElemento& r);
    void llenarElectrones();

    TPanel* Panel = nullptr;
    TPaginaIsotopos* isotopos_ = nullptr;
    TPaginaAtomo* atomo_ = nullptr;
    TPaginaPropiedades* masPropiedades_ = nullptr;
    TPanel* PNumero = nullptr;
    TPanel* Psimbolo = nullptr;
    TPanel* PNombre = nullptr;
    TPanel* PMasa2 = nullptr;
    QLabel* Dibujo = nullptr;
    QLabel* PDescripcion = nullptr;
    TPanel* TituloPropiedades = nullptr;
    QToolButton* patras = nullptr;
    QToolButton* atras = nullptr;
    QToolButton* alante = nullptr;
    QToolButton* palante = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QTabWidget* glPageControl1 = nullptr;
    std::array<QWidget*, 5> paginas_{};
    // The record on show, for a page made after it was shown; none before the first.
    TElemento mostrado_;
    bool hayMostrado_ = false;
    // The Electron page's texts, worked out with each element whether the page is made or not.
    QString configuracionCompleta_;
    std::array<std::array<QString, 4>, 7> textosCeldas_{};
    std::array<QString, 7> textosTotales_{};
    TPanel* Ptipoelemento = nullptr;
    TPanel* pestado = nullptr;
    QTextEdit* PPersonaje = nullptr;
    QTextEdit* POrigenNom = nullptr;
    QTextEdit* PAplicacion = nullptr;
    QTextEdit* PObtencion = nullptr;
    QTextEdit* mconfeleccompleta = nullptr;
    std::array<std::array<TPanel*, 4>, 7> celdas_{}; // [shell][s, p, d, f]
    std::array<TPanel*, 7> totales_{};
    QWidget* Panel1 = nullptr; // holds the crystal pictures
    TPanel* PPeriodo = nullptr;
    TPanel* PGrupo = nullptr;
    // The value boxes made so far (a page makes its own when first shown), each with its row
    // of the boxes' table, which gives its field and page.
    struct CajaMostrada {
        TPanel* caja;
        std::size_t fila;
    };
    std::vector<CajaMostrada> cajasValor_;
    // The captions that name a unit, with the text they were made from.
    struct RotuloUnidad {
        QLabel* rotulo;
        const char* texto;
        std::string TElemento::*campo;
    };
    std::vector<RotuloUnidad> rotulosUnidad_;
    QLabel* rotuloConUnidad(QWidget* padre, const char* texto, std::string TElemento::*campo,
                            const QRect& donde,
                            Qt::Alignment alineacion = Qt::AlignHCenter | Qt::AlignTop);
};

} // namespace crisolan
