// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: three caption panels (periodic table, element properties, finder) on a
// gray client area under a menu and a tool bar. Each panel is a widget of its own
// (PanelTabla.h, PanelPropiedades.h, PanelBuscador.h) that tells the window of the user's
// choices; the window keeps the tables, shows the element chosen in all three, and holds
// the frame: menus, tool bar and the remembered session.
#pragma once

#include "data/TextosIdioma.h"
#include "data/Unidades.h"
#include "data/UnitLista.h"
#include "ui/ventana/Conectar.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace crisolan {

enum class FormaTabla;
class TBusquedaTabla;
class TColoresTabla;
struct ContenidoCartel;
class TEtiqueta;
class TFicha;
class TPanel;
class TPanelBuscador;
class TPanelPropiedades;
class TPanelTabla;
class TPanelTitulo;

class TMadre : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs FormCreate; a failure there is reported in the error box
    // and the window opens with what was done.
    explicit TMadre(QWidget* parent = nullptr);
    ~TMadre() override;

    // The two element tables. ListaNumero keeps atomic-number order after start-up;
    // ListaOrden is the finder's working table, re-sorted by every finder choice.
    TipoLista ListaOrden;
    TipoLista ListaNumero;

    // Start-up: both tables read from the data file, then sorted and shown.
    void FormCreate();
    // What the window makes when first needed (the property pages other than the first), made
    // now, as using it would make it.
    void construirDiferido();

    // The data file every window created afterwards reads; crisolan.dat in the current
    // folder unless the command line names another.
    static void fijarArchivoDatos(std::string archivo);
    static const std::string& archivoDatosFijado();

    // Showing an element: every panel shows element n, then the marks (the marker on its
    // tile, its entry in the ranked list, its point) move to it.
    void MostrarDatos(int n);
    void CambiarSeleccionado();
    void CambiarSel(const TFicha* ficha);
    // A tile or its star was clicked.
    void ElementoClick(QObject* sender);
    // The finder's property changed: the tiles' colours follow, the elements are ranked.
    void CombolistarChange();
    // Shows element n as a click on its tile does; nothing for a number outside the table.
    void MostrarElemento(int n);
    // The pause after a pick in the ranked list, 200 ms; tests shorten it.
    void fijarEsperaBuscador(int milisegundos);

    // Frame: menus and tool bar (VMadreAcciones.cpp).
    void Exit1Click();
    void WebApplication1Click();
    void OnlineInformation1Click();
    void Label25Click();
    void AboutCrisolan1Click();
    void Elementproperties1Click();
    void Propertiesfinder1Click();
    void Periodictable1Click();
    // Ctrl+F: the table's search field takes the keyboard.
    void SearchTable1Click();
    void PanelTablaPeriodicaButtonClick(int boton);
    void PanelPropiedadesButtonClick(int boton);
    void PanelBuscadorPropiedadesButtonClick(int boton);
    // Shows the three panels at their first places, in front, as at start-up.
    void ResetLayout1Click();

    // Molar mass calculator (VMadreMasaMolar.cpp): opens it, or brings it to the front.
    void MolarMass1Click();
    // The chart of nuclides (VMadreCarta.cpp): opens it, or brings it to the front.
    void ChartOfNuclides1Click();
    // The trends window (VMadreTendencias.cpp): opens it, or brings it to the front.
    void PlotProperties1Click();

    // Taking out what is shown (VMadreExportar.cpp).
    void ExportRanking1Click();
    void SaveChartAs1Click();
    void SaveTableAs1Click();
    void Copy1Click();
    // The table as a poster, printed or as a PDF (VMadreCartel.cpp).
    void PrintTable1Click();
    void ExportTablePDF1Click();

private:
    // The remembered session (Sesion.cpp): panels, element on show, finder choice and
    // window place are restored at start-up and written at closing when the user changed them.
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    struct Sesion {
        int elemento = 0;
        QString itemBuscador;
        std::vector<std::pair<bool, QPoint>> paneles; // visible, place; as in disposicion_
        QByteArray ventana;                           // place and state
        bool operator==(const Sesion& otra) const {
            return elemento == otra.elemento && itemBuscador == otra.itemBuscador &&
                   paneles == otra.paneles && ventana == otra.ventana;
        }
    };
    Sesion sesionActual() const;
    void restaurarSesion();
    void guardarSesion();
    // The session as the window first showed it; none when start-up failed.
    std::optional<Sesion> sesionInicial_;
    bool creada_ = false;

    // Every signal reaches its handler through the one error report.
    template <class Emisor, class Senal>
    void conectar(Emisor* emisor, Senal senal, void (TMadre::*manejador)()) {
        conectarProtegido(this, emisor, senal, manejador);
    }
    void crearPaneles();
    // The two halves of FormCreate: reading the data file, and what is made of the tables.
    void leerTablas();
    void prepararTablas();
    // The names and element texts of the language spoken, from their file beside the data
    // file where it is: read before the first widget, the texts applied to the tables.
    void leerIdioma();
    void aplicarTextosIdioma();
    std::unique_ptr<TextosIdioma> textosIdioma_;
    // A panel closed by its caption button, or chosen from the View menu by `accion`.
    void registrarPanel(TPanelTitulo* panel, void (TMadre::*alCerrar)(int), const char* accion);
    // The View menu's item of the panel is checked while the panel is on show.
    void marcarEnMenu(TPanelTitulo* panel, QAction* accion);
    void elegir(int n);
    void crearMarco();
    // The commands' table (VMadreAcciones.cpp): the menus, the tool bar's buttons around the
    // home-page link that crearEnlace makes, and the keys that work wherever the focus is.
    void crearAcciones();
    void crearBotones(QWidget* botones);
    QWidget* crearEnlace(QWidget* botones);
    // The home-page link's lead-in in full, or short where the temperature strip needs room.
    void acortarEnlace(bool corto);
    // The commands that need an element on show are enabled only while one is.
    void habilitarOrdenes();
    // The element on show; 0 when none is (the tables could not be loaded).
    int numeroMostrado() const;
    // A picture of `origen`, or of its part `zona` without the children `fuera`.
    void guardarImagen(QWidget* origen, const QString& titulo, const QString& propuesto,
                       const QRect& zona = {}, const QList<QWidget*>& fuera = {});
    ContenidoCartel contenidoCartel() const;
    void conectarSalidas();
    void abrirPaginaInicio();
    void mostrarAcercaDe();

    // Window and panel placement (Colocacion.cpp).
    static QSize tamanoDisenado();
    // The table's shape (VMadreForma.cpp): the window's designed size for it, the one the user
    // last chose, the View menu's choice of it, and the window laid out anew for it.
    static QSize tamanoEnForma(FormaTabla forma);
    static FormaTabla formaRecordada();
    void crearMenuForma(QMenu* menuVer);
    void fijarFormaTabla(FormaTabla forma);
    // The units values are shown in (VMadreUnidades.cpp): the View menu's choice of them, as
    // last remembered, and the window shown anew in the units given.
    void crearMenuUnidades(QMenu* menuVer);
    void fijarUnidades(const EleccionUnidades& unidades);
    void mostrarPanel(TPanelTitulo* panel);
    // Puts the panel at its place of the layout, at the window's zoom.
    void devolverPanel(TPanelTitulo* panel);
    // The chart of nuclides, where it is open, marks element n.
    void marcarEnCarta(int n);
    // ... and so does the trends window.
    void marcarEnTendencias(int n);
    // A window just made, moved beside this one and made to fit the screen.
    void colocarAlLado(QWidget* ventana);
    void colocarEnPantalla();
    // Takes a remembered geometry when it gives a usable window on a screen.
    void restaurarVentana(const QByteArray& geometria);
    // A focus order that follows the layout: tool bar, table, finder, properties.
    void prepararTeclado();
    // Names and descriptions for screen readers (Accesibilidad.cpp).
    void nombrarParaLectores();
    void nombrarEn(QWidget* raiz);

    QWidget* cliente_ = nullptr;
    TPanelTabla* tabla_ = nullptr;
    TPanelPropiedades* propiedades_ = nullptr;
    TPanelBuscador* buscador_ = nullptr;
    TEtiqueta* Label25 = nullptr;
    // Each panel with the place the layout gives it.
    std::vector<std::pair<TPanelTitulo*, QRect>> disposicion_;

    // The tiles' colours other than silver (ColoresTabla.h).
    TColoresTabla* colores_ = nullptr;
    // The search that dims the tiles it leaves out (BusquedaTabla.h).
    TBusquedaTabla* busqueda_ = nullptr;

    QMetaObject::Connection conexionEnfoque_;
};

} // namespace crisolan
