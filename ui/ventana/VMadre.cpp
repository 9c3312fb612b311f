// SPDX-License-Identifier: GPL-3.0-or-later
// Creation of the main window and its start-up sequence, and the showing of an element,
// which every panel's choice ends in.
#include "ui/ventana/VMadre.h"

#include "aplicacion/ErroresConsola.h"
#include "aplicacion/Ordenes.h"
#include "controls/Panel.h"
#include "data/FormaTabla.h"
#include "data/PropiedadesExtra.h"
#include "data/TextosIdioma.h"
#include "ui/base/Colores.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/buscador/PanelBuscador.h"
#include "ui/propiedades/PanelPropiedades.h"
#include "ui/tabla/BusquedaTabla.h"
#include "ui/tabla/ColoresTabla.h"
#include "ui/tabla/LeyendaColores.h"
#include "ui/tabla/PanelTabla.h"
#include "ui/tabla/TablaFichas.h"
#include "ui/ventana/PaginaInicio.h"
#include "ui/zoom/ZoomVentana.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace crisolan {

namespace {

std::string& archivoDatos() {
    static std::string archivo = kArchivoDatos;
    return archivo;
}

} // namespace

void TMadre::fijarArchivoDatos(std::string archivo) {
    // The further properties live beside it and are read when first shown.
    fijarArchivoPropiedades(archivoPropiedades(archivo));
    archivoDatos() = std::move(archivo);
}

const std::string& TMadre::archivoDatosFijado() {
    return archivoDatos();
}

TMadre::TMadre(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Madre");
    setWindowTitle(QString::fromLatin1(kTituloAplicacion) + " - " + direccionPaginaInicio());
    setFont(fuente("MS Sans Serif", 11));
    cliente_ = new QWidget(this);
    cliente_->setObjectName("ClientArea");
    cliente_->setAutoFillBackground(true);
    QPalette gris = cliente_->palette();
    gris.setColor(QPalette::Window, colores::kFondo);
    cliente_->setPalette(gris);
    setCentralWidget(cliente_);

    leerIdioma();
    crearMarco();
    crearPaneles();
    conectarSalidas();
    colores_ = new TColoresTabla({findChild<QMenu*>("View1"), findChild<QWidget*>("JvSpeedBar3"),
                                  tabla_, &tabla_->fichas(), &ListaNumero, buscador_->selector(),
                                  [this] { CambiarSeleccionado(); }},
                                 this);
    connect(colores_, &TColoresTabla::tiraVisible, this, &TMadre::acortarEnlace);
    tabla_->sobreGrupos(findChild<QWidget*>("LeyendaColoresArriba"));
    busqueda_ = new TBusquedaTabla(
        {tabla_, tabla_->tablaFichas(), &ListaNumero, [this] { return colores_->kelvin(); },
         [this] { return numeroMostrado(); }, [this](int n) { MostrarElemento(n); },
         [this] {
             if (const int n = numeroMostrado())
                 tabla_->marcar(n);
         }},
        this);
    connect(colores_, &TColoresTabla::kelvinCambiado, busqueda_, [this] {
        if (!busqueda_->resultado().vacia)
            protegido([this] { busqueda_->actualizar(); });
    });

    // The frame's first size, as designed for the table's shape; its place is the designed one
    // where it fits.
    fijarFormaTabla(formaRecordada());
    resize(tamanoEnForma(tabla_->forma()));
    colocarEnPantalla();
    TZoomVentana* zoom =
        instalarZoom(this, cliente_, {tabla_, propiedades_, buscador_}, tabla_, tabla_->marcador());
    zoom->fijarPie(colores_->leyendaEntera(), [this] { return colores_->hayLeyenda(); });
    connect(zoom, &TZoomVentana::presentacionCambiada, colores_, &TColoresTabla::fijarPresentando);
    crearMenuForma(findChild<QMenu*>("View1"));
    connect(zoom, &TZoomVentana::presentacionCambiada, tabla_->tablaFichas(),
            &TTablaFichas::SetPresentando);
    tabla_->crearMenuGrupos(findChild<QMenu*>("View1"));
    crearMenuUnidades(findChild<QMenu*>("View1"));
    crearMenuIdioma(findChild<QMenu*>("View1"), this);
    prepararTeclado();
    nombrarParaLectores();

    protegido([this] {
        try {
            leerTablas();
        } catch (const std::exception& e) {
            // The box keeps the failure's own text and tells where in which file it is, as
            // the command line does.
            const QString archivo =
                QFileInfo(QString::fromStdString(archivoDatos())).absoluteFilePath();
            informarError(textoDeError(e),
                          QString::fromStdString(lugarErrorDatos(archivo.toStdString(), e)));
            return;
        }
        prepararTablas();
        creada_ = true;
    });
    // A window whose tables failed to load has no element to go back to.
    if (creada_)
        protegido([this] { restaurarSesion(); });
    protegido([this] { colores_->iniciar(); });
    habilitarOrdenes();
}

TMadre::~TMadre() {
    // Destroying the children moves the focus and empties lists; none of that may reach a
    // handler once the tables are gone, so the children go first, silenced.
    disconnect(conexionEnfoque_);
    for (QObject* hijo : findChildren<QObject*>())
        hijo->blockSignals(true);
    delete cliente_;
}

void TMadre::crearPaneles() {
    tabla_ = new TPanelTabla(
        ListaNumero, [this] { return numeroMostrado(); }, cliente_);
    registrarPanel(tabla_, &TMadre::PanelTablaPeriodicaButtonClick, "Periodictable1");
    buscador_ = new TPanelBuscador(ListaOrden, ListaNumero, cliente_);
    registrarPanel(buscador_, &TMadre::PanelBuscadorPropiedadesButtonClick, "Propertiesfinder1");
    propiedades_ = new TPanelPropiedades(cliente_);
    registrarPanel(propiedades_, &TMadre::PanelPropiedadesButtonClick, "Elementproperties1");
    // The stacking of start-up: the table and the properties in front of the finder.
    tabla_->raise();
    propiedades_->raise();

    // Every choice of an element, in whichever panel, shows it everywhere.
    const auto alElegir = [this](int n) { protegido([this, n] { elegir(n); }); };
    connect(tabla_, &TPanelTabla::elementoElegido, this, alElegir);
    connect(buscador_, &TPanelBuscador::elementoElegido, this, alElegir);
    connect(propiedades_, &TPanelPropiedades::elementoElegido, this, alElegir);
    conectar(buscador_, &TPanelBuscador::propiedadElegida, &TMadre::CombolistarChange);
}

void TMadre::registrarPanel(TPanelTitulo* panel, void (TMadre::*alCerrar)(int),
                            const char* accion) {
    disposicion_.emplace_back(panel, panel->geometry());
    marcarEnMenu(panel, findChild<QAction*>(QString::fromLatin1(accion)));
    connect(panel, &TPanelTitulo::ButtonClick, this, [this, alCerrar](int boton) {
        protegido([this, alCerrar, boton] { (this->*alCerrar)(boton); });
    });
}

void TMadre::FormCreate() {
    leerTablas();
    prepararTablas();
}

void TMadre::leerTablas() {
    LlenarLista(ListaOrden, archivoDatos());
    // The second table is read from the same file: the first one's copy is what reading it
    // again gives, without opening and converting the file twice.
    ListaNumero = ListaOrden;
}

void TMadre::construirDiferido() {
    propiedades_->construirPaginas();
}

void TMadre::prepararTablas() {
    QsortNumero(ListaNumero, 1, 103);

    // `crisolan --rank` replays these sorts of ListaOrden (aplicacion/Ordenes.cpp).
    QsortNombre(ListaOrden, 1, 103);
    QsortNombre(ListaOrden, 1, TipoLista::kElementos);
    const auto textos = [this](const std::function<QString(int)>& texto) {
        QStringList lista;
        lista.reserve(TipoLista::kElementos);
        for (int i = 1; i <= TipoLista::kElementos; ++i)
            lista << texto(i);
        return lista;
    };
    using Selector = TPanelTabla::Selector;
    if (!hablaIngles()) {
        aplicarTextosIdioma();
        tabla_->llenarSelector(Selector::Nombre, ordenAlfabetico(textos([this](int i) {
                                   return nombreElemento(ListaOrden[i]);
                               })));
    } else {
        tabla_->llenarSelector(Selector::Nombre,
                               textos([this](int i) { return desdeAnsi(ListaOrden[i].Nombre); }));
    }
    QsortNumero(ListaOrden, 1, TipoLista::kElementos);
    tabla_->llenarSelector(Selector::Numero,
                           textos([this](int i) { return QString::number(ListaOrden[i].Numero); }));
    QsortSimbolo(ListaOrden, 1, TipoLista::kElementos);
    tabla_->llenarSelector(Selector::Simbolo,
                           textos([this](int i) { return desdeAnsi(ListaOrden[i].Simbolo); }));

    buscador_->fijarItem(1);
    CombolistarChange();
    CambiarSeleccionado();
    tabla_->nombrarFichas();
    buscador_->fijarItem(13);
    CombolistarChange();
    MostrarDatos(1);
    CambiarSeleccionado();
}

// ---------------------------------------------------------------------------------------
// Showing an element

void TMadre::MostrarDatos(int n) {
    // However far showing gets, the commands follow what is on show.
    const struct AlFinal {
        TMadre* madre;
        ~AlFinal() { madre->habilitarOrdenes(); }
    } alFinal{this};
    const TElemento& r = ListaNumero[n];
    tabla_->mostrar(n);
    propiedades_->mostrar(r, n);
    marcarEnCarta(n);
    marcarEnTendencias(n);
}

void TMadre::leerIdioma() {
    // The names of the language file are shown from the first widget on, its element texts
    // once the tables are read; the English ones stay where it has none. A faulty file is
    // reported, and the English names and texts are shown.
    textosIdioma_.reset();
    protegido([this] {
        if (std::optional<TextosIdioma> textos = leerIdiomaHablado(archivoDatos()))
            textosIdioma_ = std::make_unique<TextosIdioma>(std::move(*textos));
    });
}

void TMadre::aplicarTextosIdioma() {
    if (!textosIdioma_)
        return;
    crisolan::aplicarTextosIdioma(ListaOrden, *textosIdioma_);
    crisolan::aplicarTextosIdioma(ListaNumero, *textosIdioma_);
}

void TMadre::CambiarSeleccionado() {
    // Every caller but a finder choice has just shown an element, which the number box now
    // names. A finder choice may find there what the user typed and left without naming an
    // element ("0", "abc"); the marks then stay with the element on show.
    int n = tabla_->numeroEscrito();
    if (n == 0)
        n = propiedades_->numero();
    if (TFicha* ficha = tabla_->marcar(n))
        propiedades_->tomarColores(ficha);
    propiedades_->fijarNavegacion(n);
    buscador_->marcar(n);
}

void TMadre::CambiarSel(const TFicha* ficha) {
    tabla_->CambiarSel(ficha);
    propiedades_->tomarColores(ficha);
}

void TMadre::ElementoClick(QObject* sender) {
    tabla_->ElementoClick(sender);
}

void TMadre::CombolistarChange() {
    // The combo is a pick list; with no item chosen there is nothing to rank.
    if (buscador_->indiceItem() < 0 && buscador_->columnaExtra() < 0)
        return;
    // Save chart as follows the chart, even when ranking fails half-way.
    const struct AlFinal {
        TMadre* madre;
        ~AlFinal() { madre->habilitarOrdenes(); }
    } alFinal{this};
    // First, so that a value the finder cannot take leaves the tiles coloured all the same.
    if (colores_)
        colores_->buscadorCambiado();
    buscador_->listar();
    CambiarSeleccionado();
}

void TMadre::elegir(int n) {
    MostrarDatos(n);
    CambiarSeleccionado();
}

void TMadre::MostrarElemento(int n) {
    if (n < 1 || n > TipoLista::kElementos)
        return;
    elegir(n);
}

void TMadre::fijarEsperaBuscador(int milisegundos) {
    buscador_->fijarEspera(milisegundos);
}

int TMadre::numeroMostrado() const {
    return propiedades_->numero();
}

// ---------------------------------------------------------------------------------------
// Leaving the selectors and the periodic-table panel; the keyboard's way through the window

void TMadre::conectarSalidas() {
    conexionEnfoque_ = connect(qApp, &QApplication::focusChanged, this,
                               [this](QWidget* anterior, QWidget* actual) {
                                   protegido([&] { tabla_->enfocoCambiado(anterior, actual); });
                               });
}

void TMadre::prepararTeclado() {
    // Tool bar, then the periodic table and the finder below it, then the element's
    // properties on the right: left to right, top to bottom, panel by panel.
    std::vector<QWidget*> orden;
    for (const char* boton : {"JvSpeedItem1", "bacercade", "bsalir", "bmasamolar"})
        orden.push_back(findChild<QToolButton*>(boton));
    // The search field in the table's caption bar, above the table's own controls.
    orden.push_back(busqueda_->campo());
    for (const auto& panel :
         {tabla_->ordenTeclado(), buscador_->ordenTeclado(), propiedades_->ordenTeclado()})
        orden.insert(orden.end(), panel.begin(), panel.end());
    for (std::size_t i = 1; i < orden.size(); ++i)
        if (orden[i - 1] && orden[i])
            setTabOrder(orden[i - 1], orden[i]);
}

} // namespace crisolan
