// The main window: three caption panels (periodic table, element properties, finder) on a
// gray client area under a menu and a tool bar. Its implementation is split by panel:
// VMadre.cpp (creation, start-up, frame), VMadreTabla.cpp, VMadrePropiedades.cpp and
// VMadreBuscador.cpp.
#pragma once

#include "controls/PanelTitulo.h"
#include "data/UnitLista.h"
#include "ui/Informe.h"

#include <QByteArray>
#include <QMainWindow>
#include <array>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QListWidget;
class QMenu;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QValueAxis;

namespace crisolan {

class TALabel;
class TColoresTabla;
class TEtiqueta;
class TPanel;
class TGraficoBuscador;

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

    void FormCreate();

    // The data file every window created afterwards reads; crisolan.dat in the current
    // folder unless the command line names another.
    static void fijarArchivoDatos(std::string archivo);

    // Periodic table and selection.
    void ElementoClick(QObject* sender);
    void CambiarSeleccionado();
    void CambiarSel(TPanel* ficha);
    void PSimboloPrincipalChange();
    void PNombrePrincipalChange();
    void PNumeroPrincipalChange();
    void PSimboloPrincipalExit();
    void PNombrePrincipalExit();
    void PanelTablaPeriodicaExit();
    void patrasClick();
    void atrasClick();
    void alanteClick();
    void palanteClick();
    void PanelTablaPeriodicaClick();
    void PMasaPrincipalClick();
    void PEstrElectPrincipalClick();
    void ListaPesosChange();
    void cas2Click();
    void cas4Click();
    void cas5Click();
    void CAS1Click();

    // Element properties.
    void MostrarDatos(int n);
    void SpeedButton1Click();

    // Finder.
    void CombolistarChange();
    void ListaEnOrdenChange();
    // The pause after a pick in the ranked list, 200 ms; tests shorten it.
    void fijarEsperaBuscador(int milisegundos) { esperaBuscador_ = milisegundos; }

    // Frame: menus and tool bar.
    void Exit1Click();
    void bsalirClick();
    void WebApplication1Click();
    void OnlineInformation1Click();
    void JvSpeedItem1Click0();
    void Label25Click();
    void AboutCrisolan1Click();
    void bacercadeClick();
    void Elementproperties1Click();
    void Propertiesfinder1Click();
    void Periodictable1Click();
    void PanelTablaPeriodicaButtonClick(int boton);
    void PanelPropiedadesButtonClick(int boton);
    void PanelBuscadorPropiedadesButtonClick(int boton);
    // Shows the three panels at their first places, in front, as at start-up.
    void ResetLayout1Click();

    // Molar mass calculator (VMadreMasaMolar.cpp): opens it, or brings it to the front.
    void MolarMass1Click();
    // Shows element n as a click on its tile does.
    void MostrarElemento(int n);

    // Taking out what is shown (VMadreExportar.cpp).
    void ExportRanking1Click();
    void SaveChartAs1Click();
    void SaveTableAs1Click();
    void Copy1Click();

private:
    // The remembered session (Memoria.cpp): panels, element on show, finder choice and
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
        connect(emisor, senal, this,
                [this, manejador] { protegido([this, manejador] { (this->*manejador)(); }); });
    }
    TPanelTitulo* crearPanelTitulo(TPanelTitulo::Barra barra, const char* nombre,
                                   const char* caption, int pixelesTitulo, const QRect& lugar,
                                   void (TMadre::*alCerrar)(int));
    void crearMarco();
    void crearExportar(QMenu* principal, QWidget* botones, int izquierda);
    void guardarImagen(QWidget* origen, const char* titulo, const QString& propuesto);
    void crearTabla();
    void crearPropiedades();
    void crearBuscador();
    void conectarSalidas();
    void traerTablaAlFrente();
    void abrirPaginaInicio();
    void mostrarAcercaDe();
    void enfocoCambiado(QWidget* anterior, QWidget* actual);

    // Window and panel placement (Disposicion.cpp).
    void mostrarPanel(TPanelTitulo* panel);
    void colocarEnPantalla();
    // Keyboard (Teclado.cpp): the periodic table is one Tab stop, the selection marker,
    // moved across the table by the arrow keys.
    void prepararTeclado();
    bool teclaTabla(int tecla);
    // Names and descriptions for screen readers (Accesibilidad.cpp).
    void nombrarParaLectores();
    void nombrarFichas();

    QWidget* cliente_ = nullptr;
    TPanelTitulo* PanelTablaPeriodica = nullptr;
    TPanelTitulo* PanelPropiedades = nullptr;
    TPanelTitulo* PanelBuscadorPropiedades = nullptr;

    // Periodic table.
    std::array<TPanel*, TipoLista::kElementos + 1> fichas_{}; // e1, e2, ...; index 0 unused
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
    QComboBox* PSimboloPrincipal = nullptr;
    QComboBox* PNombrePrincipal = nullptr;
    QComboBox* PNumeroPrincipal = nullptr;
    TPanel* PMasaPrincipal = nullptr;
    TPanel* PEstrElectPrincipal = nullptr;
    QComboBox* ListaPesos = nullptr;

    // Element properties.
    TPanel* Panel = nullptr;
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
    // The value boxes that show one field of the record as stored.
    std::vector<std::pair<TPanel*, std::string TElemento::*>> cajasValor_;

    // Finder.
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
    int esperaBuscador_ = 200;

    // Frame.
    TEtiqueta* Label25 = nullptr;
    // Each panel with the place the layout gives it.
    std::vector<std::pair<TPanelTitulo*, QRect>> disposicion_;

    // The tiles' colours other than silver (ColoresTabla.h).
    TColoresTabla* colores_ = nullptr;

    QMetaObject::Connection conexionEnfoque_;
};

// The text of an element type code as the properties panel shows it ("2" gives
// "Transition Metal"); empty for a code it does not know.
QString textoTipoElemento(const std::string& codigo);

} // namespace crisolan
