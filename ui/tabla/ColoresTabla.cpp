// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tabla/ColoresTabla.h"

#include "aplicacion/Temperatura.h"
#include "chemistry/Clasificacion.h"
#include "controls/Panel.h"
#include "data/Conversiones.h"
#include "data/PropiedadesExtra.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/Colores.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/tabla/CampoNumero.h"
#include "ui/tabla/DeslizadorTemperatura.h"
#include "ui/tabla/LeyendaColores.h"
#include "ui/tabla/TablaFichas.h"
#include "ui/tabla/TiraDescubrimiento.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace crisolan {

namespace {

// The choices of the menu, in ModoColor order, with the name each is remembered by.
struct Opcion {
    const char* nombre; // objectName of the action
    const char* texto;
    const char* atajo;
    const char* clave; // the value kept in the settings
};
const Opcion kOpciones[] = {
    {"ColoresPlata", QT_TRANSLATE_NOOP("crisolan::TColoresTabla", "&Silver"), "Ctrl+1", "silver"},
    {"ColoresTipo", QT_TRANSLATE_NOOP("crisolan::TColoresTabla", "Element &type"), "Ctrl+2",
     "type"},
    {"ColoresBloque", QT_TRANSLATE_NOOP("crisolan::TColoresTabla", "&Block"), "Ctrl+3", "block"},
    {"ColoresPropiedad", QT_TRANSLATE_NOOP("crisolan::TColoresTabla", "&Finder property"), "Ctrl+4",
     "finder"},
    {"ColoresEstado", QT_TRANSLATE_NOOP("crisolan::TColoresTabla", "State at t&emperature"),
     "Ctrl+5", "state"},
    {"ColoresDescubrimiento", QT_TRANSLATE_NOOP("crisolan::TColoresTabla", "By &discovery"),
     "Ctrl+6", "discovery"},
    {"ColoresOxidacion", QT_TRANSLATE_NOOP("crisolan::TColoresTabla", "Common &oxidation states"),
     "Ctrl+7", "oxidation"},
};

// A temperature rounded to three significant figures and to hundredths.
double tresCifras(double kelvin) {
    if (!(kelvin > 0))
        return 0;
    const double escala = std::pow(10.0, std::floor(std::log10(kelvin)) - 2);
    return std::round(std::round(kelvin / escala) * escala * 100) / 100;
}

// A label as wide as the widest text it is given to show, in whatever font it has: the strip
// does not move as its figures change, and follows the zoom's fonts.
class TRotuloFijo : public QLabel {
public:
    TRotuloFijo(const QString& muestra, QWidget* padre) : QLabel(padre), muestra_(muestra) {}
    QSize sizeHint() const override {
        const QSize texto = QLabel::sizeHint();
        return {std::max(texto.width(), fontMetrics().horizontalAdvance(muestra_)), texto.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QString muestra_;
};

} // namespace

TColoresTabla::TColoresTabla(const Piezas& piezas, QObject* parent)
    : QObject(parent), piezas_(piezas), agno_(QDate::currentDate().year()), agnoGuardado_(agno_) {
    setObjectName("ColoresTabla");
    crearMenu(piezas.menuVer);
    leyendaArriba_ = new TLeyendaColores(TLeyendaColores::Parte::Arriba, piezas.tabla);
    leyendaArriba_->setObjectName("LeyendaColoresArriba");
    leyendaArriba_->setGeometry(292, 20, 120, 26);
    leyendaAbajo_ = new TLeyendaColores(TLeyendaColores::Parte::Abajo, piezas.tabla);
    leyendaAbajo_->setObjectName("LeyendaColores");
    leyendaAbajo_->setGeometry(2, 208, 76, 70);
    leyendaEntera_ = new TLeyendaColores(TLeyendaColores::Parte::Entera, piezas.tabla->window());
    leyendaEntera_->setObjectName("LeyendaColoresEntera");
    // Part of the presented table: on the panel's own face.
    leyendaEntera_->setAutoFillBackground(true);
    QPalette cara = leyendaEntera_->palette();
    cara.setColor(QPalette::Window, colores::kCara);
    leyendaEntera_->setPalette(cara);
}

void TColoresTabla::fijarPresentando(bool presentando) {
    presentando_ = presentando;
    colocarLeyendas();
}

void TColoresTabla::colocarLeyendas() {
    const bool hay = iniciado_ && hayLeyenda();
    leyendaArriba_->setVisible(hay && !presentando_);
    leyendaAbajo_->setVisible(hay && !presentando_);
    leyendaEntera_->setVisible(hay && presentando_);
    if (leyendaEntera_->isVisible())
        leyendaEntera_->raise();
}

void TColoresTabla::crearMenu(QMenu* menuVer) {
    QMenu* menu = menuVer->addMenu(tr("Tile &colours"));
    menu->setObjectName("TileColours1");
    auto* grupo = new QActionGroup(menu);
    grupo->setExclusive(true);
    for (std::size_t i = 0; i < acciones_.size(); ++i) {
        const Opcion& o = kOpciones[i];
        QAction* a = menu->addAction(tr(o.texto));
        a->setObjectName(QString::fromLatin1(o.nombre));
        a->setShortcut(QKeySequence(QString::fromLatin1(o.atajo)));
        a->setCheckable(true);
        a->setChecked(i == 0);
        grupo->addAction(a);
        const auto modo = static_cast<ModoColor>(i);
        connect(a, &QAction::triggered, this,
                [this, modo] { protegido([&] { fijarModo(modo); }); });
        acciones_[i] = a;
    }
    // The shortcuts work wherever the window has the focus, with the menu closed.
    piezas_.tabla->window()->addActions(menu->actions());
}

void TColoresTabla::crearTemperatura() {
    // Only when first needed: a start in silver builds none of it.
    if (panelTemperatura_)
        return;
    QWidget* barra = piezas_.barra;
    panelTemperatura_ = new QWidget(barra);
    panelTemperatura_->setObjectName("PanelTemperatura");
    auto* fila = new QHBoxLayout(panelTemperatura_);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(4);
    // "T", the usual symbol: the strip has little room left; the field names itself in full.
    auto* rotulo = new QLabel(tr("&T"), panelTemperatura_);
    temperatura_ = new TCampoNumero(panelTemperatura_);
    temperatura_->setObjectName("Temperatura");
    temperatura_->setDecimals(2);
    temperatura_->setSingleStep(1);
    temperatura_->setKeyboardTracking(false);
    rotulo->setBuddy(temperatura_);
    celsius_ = new TRotuloFijo(QStringLiteral("(-0000.00 \u00b0C)"), panelTemperatura_);
    celsius_->setObjectName("TemperaturaCelsius");
    deslizador_ = new TDeslizadorTemperatura(kKelvinMaximo, panelTemperatura_);
    deslizador_->setObjectName("DeslizadorTemperatura");
    deslizador_->fijarKelvin(kelvin_);
    deslizador_->fijarMarcas(marcasTemperatura());
    deslizador_->setMinimumWidth(40);
    deslizador_->setAccessibleName(tr("Temperature slider"));
    fila->addWidget(rotulo);
    fila->addWidget(temperatura_);
    fila->addWidget(celsius_);
    fila->addWidget(deslizador_);
    ponerUnidadCampo();
    connect(temperatura_, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { protegido([&] { fijarKelvin(kelvinDe(v, unidadCampo_)); }); });
    connect(deslizador_, &QSlider::valueChanged, this, [this](int paso) {
        // Three figures, as a drag can tell them; a value typed between two steps stays
        // until the knob moves, and the knob stays where it was put.
        if (pasoDeKelvin(kelvin_, TDeslizadorTemperatura::kPasos, kKelvinMaximo) == paso)
            return;
        protegido([&] { fijarKelvin(tresCifras(deslizador_->kelvin())); });
        const QSignalBlocker bloqueo(deslizador_);
        deslizador_->setValue(paso);
    });
    mostrarCelsius();
    // In the tool strip's row, before the stretch at its end: it takes the room the buttons
    // and the link leave, the slider whatever the field and its labels do not need.
    auto* filaBarra = qobject_cast<QBoxLayout*>(barra->layout());
    filaBarra->insertWidget(filaBarra->count() - 1, panelTemperatura_, 1);
    // The stretch at the end only fills what the strip leaves: shared with it by stretch
    // factors, the slider got half the room and stayed at its shortest.
    filaBarra->setStretch(filaBarra->count() - 1, 0);
    if (TZoomVentana* zoom = zoomDe(barra->window()))
        zoom->adoptar(panelTemperatura_);
    panelTemperatura_->hide();
}

void TColoresTabla::crearDescubrimiento() {
    // Only when first needed, as the temperature strip, and in the same place.
    if (tiraAgno_)
        return;
    QWidget* barra = piezas_.barra;
    tiraAgno_ = new TTiraDescubrimiento(QDate::currentDate().year(), barra);
    tiraAgno_->fijarAgno(agno_);
    agno_ = tiraAgno_->agno();
    connect(tiraAgno_, &TTiraDescubrimiento::agnoCambiado, this, [this](int agno) {
        agno_ = agno;
        if (iniciado_ && modo_ == ModoColor::Descubrimiento)
            recolorear();
    });
    auto* filaBarra = qobject_cast<QBoxLayout*>(barra->layout());
    filaBarra->insertWidget(filaBarra->count() - 1, tiraAgno_, 1);
    filaBarra->setStretch(filaBarra->count() - 1, 0);
    if (TZoomVentana* zoom = zoomDe(barra->window()))
        zoom->adoptar(tiraAgno_);
    tiraAgno_->hide();
}

std::vector<TDeslizadorTemperatura::Marca> TColoresTabla::marcasTemperatura() const {
    // Water's two points, and the changes of state of the elements a class meets first: the
    // liquid nitrogen of the laboratory, the one liquid metal, iron and tungsten.
    std::vector<TDeslizadorTemperatura::Marca> marcas = {{kCeroCelsius, tr("water freezes")},
                                                         {kCeroCelsius + 100, tr("water boils")}};
    const struct {
        int numero;
        bool ebullicion;
    } kElementos[] = {{7, true}, {80, false}, {26, false}, {74, false}};
    for (const auto& e : kElementos) {
        const TElemento& r = (*piezas_.porNumero)[e.numero];
        const PuntosCambio p = puntosDeCambio(r);
        if (e.ebullicion ? !p.hayEbullicion : !p.hayFusion)
            continue;
        const QString nombre = nombreElemento(r);
        marcas.push_back(
            e.ebullicion ? TDeslizadorTemperatura::Marca{p.ebullicionK, tr("%1 boils").arg(nombre)}
                         : TDeslizadorTemperatura::Marca{p.fusionK, tr("%1 melts").arg(nombre)});
    }
    std::sort(marcas.begin(), marcas.end(),
              [](const auto& a, const auto& b) { return a.kelvin < b.kelvin; });
    return marcas;
}

TColoresTabla::~TColoresTabla() {
    guardarAjustes();
}

void TColoresTabla::guardarAjustes() {
    // The temperature and the year are kept once, as the window goes: a sweep of a slider,
    // or Play, passes through hundreds of values that are not worth a write each.
    if (!iniciado_)
        return;
    if (kelvin_ != kelvinGuardado_) {
        TAjustesUsuario().fijarKelvin(kelvin_);
        kelvinGuardado_ = kelvin_;
    }
    if (agno_ != agnoGuardado_) {
        TAjustesUsuario().fijarAgnoDescubrimiento(agno_);
        agnoGuardado_ = agno_;
    }
}

void TColoresTabla::iniciar() {
    const TAjustesUsuario ajustes;
    const QString clave = ajustes.modoColores();
    const auto k = ajustes.kelvin();
    if (k && *k >= 0 && *k <= kKelvinMaximo)
        fijarKelvin(*k);
    kelvinGuardado_ = kelvin_;
    if (const auto a = ajustes.agnoDescubrimiento())
        fijarAgno(*a);
    agnoGuardado_ = agno_;
    iniciado_ = true;
    for (std::size_t i = 0; i < acciones_.size(); ++i)
        if (clave == QLatin1String(kOpciones[i].clave)) {
            fijarModo(static_cast<ModoColor>(i));
            return;
        }
}

void TColoresTabla::fijarModo(ModoColor modo) {
    const auto i = static_cast<std::size_t>(modo);
    acciones_[i]->setChecked(true);
    if (modo == ModoColor::Estado)
        crearTemperatura();
    if (modo == ModoColor::Descubrimiento)
        crearDescubrimiento();
    const bool cambia = modo != modo_;
    modo_ = modo;
    mostrarTiras();
    if (!iniciado_)
        return;
    if (cambia)
        TAjustesUsuario().fijarModoColores(QString::fromLatin1(kOpciones[i].clave));
    recolorear();
    // Without the further properties' file every tile goes without a state: the one error
    // box says why, once for each time the mode is chosen.
    if (modo_ == ModoColor::Oxidacion && cambia)
        propiedadesDelPrograma();
}

void TColoresTabla::mostrarTiras() {
    const auto visible = [this](const QWidget* tira) {
        return tira && tira->isVisibleTo(piezas_.barra);
    };
    const bool antes = visible(panelTemperatura_) || visible(tiraAgno_);
    if (panelTemperatura_)
        panelTemperatura_->setVisible(modo_ == ModoColor::Estado);
    if (tiraAgno_) {
        tiraAgno_->setVisible(modo_ == ModoColor::Descubrimiento);
        // Play stops with its strip: nothing sweeps the year out of sight.
        if (modo_ != ModoColor::Descubrimiento)
            tiraAgno_->pausar();
    }
    const bool despues = visible(panelTemperatura_) || visible(tiraAgno_);
    if (antes != despues)
        emit tiraVisible(despues);
}

void TColoresTabla::fijarAgno(int agno) {
    if (tiraAgno_) {
        tiraAgno_->fijarAgno(agno);
        agno = tiraAgno_->agno();
    } else {
        agno =
            std::clamp(agno, TTiraDescubrimiento::kAntiguedadControl, QDate::currentDate().year());
    }
    if (agno == agno_)
        return;
    agno_ = agno;
    if (iniciado_ && modo_ == ModoColor::Descubrimiento)
        recolorear();
}

int TColoresTabla::agnoTabla() const {
    return tiraAgno_ ? tiraAgno_->agnoTabla() : kHoy;
}

void TColoresTabla::fijarKelvin(double kelvin) {
    kelvin = std::clamp(kelvin, 0.0, kKelvinMaximo);
    if (kelvin == kelvin_ &&
        (!temperatura_ || temperatura_->value() == temperaturaEn(kelvin, unidadCampo_)))
        return;
    kelvin_ = kelvin;
    if (temperatura_) {
        const QSignalBlocker b1(temperatura_), b2(deslizador_);
        temperatura_->setValue(temperaturaEn(kelvin, unidadCampo_));
        deslizador_->fijarKelvin(kelvin);
        mostrarCelsius();
    }
    if (iniciado_ && modo_ == ModoColor::Estado)
        recolorear();
    emit kelvinCambiado(kelvin_);
}

void TColoresTabla::mostrarCelsius() {
    const bool kelvin = unidadCampo_ == UnidadTemperatura::Kelvin;
    const double otra = kelvin ? kelvin_ - kCeroCelsius : kelvin_;
    const double c = std::round(otra * 100) / 100;
    celsius_->setText(QStringLiteral("(%1 %2)").arg(
        desdeAnsi(FloatToStr(c)), kelvin ? QStringLiteral("\u00b0C") : QStringLiteral("K")));
}

namespace {

// The temperature field's reader for each unit it can show: a plain function each, as the
// field takes one.
NumeroEscrito leerEnCelsius(std::string_view texto, double minimo, double maximo) {
    return leerTemperaturaEn(texto, minimo, maximo, UnidadTemperatura::Celsius);
}
NumeroEscrito leerEnFahrenheit(std::string_view texto, double minimo, double maximo) {
    return leerTemperaturaEn(texto, minimo, maximo, UnidadTemperatura::Fahrenheit);
}

} // namespace

void TColoresTabla::ponerUnidadCampo() {
    const UnidadTemperatura elegida = eleccionUnidades().temperatura;
    unidadCampo_ = elegida == UnidadTemperatura::Datos ? UnidadTemperatura::Kelvin : elegida;
    const QSignalBlocker bloqueo(temperatura_);
    switch (unidadCampo_) {
    case UnidadTemperatura::Datos:
    case UnidadTemperatura::Kelvin:
        // "25 °C" and "77 °F" are understood as well, and shown in kelvin once typed.
        temperatura_->fijarLector(&leerTemperatura);
        temperatura_->setSuffix(" K");
        temperatura_->setAccessibleName(tr("Temperature in kelvin"));
        temperatura_->setToolTip(tr("Temperature in kelvin, or typed in %1 or %2 (\"25 %1\"); "
                                    "arrow keys: 1 K, Page Up and Down: 10 K")
                                     .arg(QStringLiteral("\u00b0C"), QStringLiteral("\u00b0F")));
        break;
    case UnidadTemperatura::Celsius:
        temperatura_->fijarLector(&leerEnCelsius);
        temperatura_->setSuffix(QStringLiteral(" \u00b0C"));
        temperatura_->setAccessibleName(tr("Temperature in degrees Celsius"));
        temperatura_->setToolTip(
            tr("Temperature in %1, or typed in %2 or %3 (\"300 %2\"); "
               "arrow keys: 1 %1, Page Up and Down: 10 %1")
                .arg(QStringLiteral("\u00b0C"), QStringLiteral("K"), QStringLiteral("\u00b0F")));
        break;
    case UnidadTemperatura::Fahrenheit:
        temperatura_->fijarLector(&leerEnFahrenheit);
        temperatura_->setSuffix(QStringLiteral(" \u00b0F"));
        temperatura_->setAccessibleName(tr("Temperature in degrees Fahrenheit"));
        temperatura_->setToolTip(
            tr("Temperature in %1, or typed in %2 or %3 (\"300 %2\"); "
               "arrow keys: 1 %1, Page Up and Down: 10 %1")
                .arg(QStringLiteral("\u00b0F"), QStringLiteral("K"), QStringLiteral("\u00b0C")));
        break;
    }
    temperatura_->setRange(temperaturaEn(0, unidadCampo_),
                           temperaturaEn(kKelvinMaximo, unidadCampo_));
    temperatura_->setValue(temperaturaEn(kelvin_, unidadCampo_));
    mostrarCelsius();
}

void TColoresTabla::mostrarUnidades() {
    if (temperatura_)
        ponerUnidadCampo();
    if (modo_ != ModoColor::Plata)
        recolorear();
}

namespace {

// The further properties for the colours; none when their file cannot be read, which the
// finder, ranking by the same choice, reports.
const TablaPropiedades& propiedadesSiHay() {
    static const TablaPropiedades kNinguna;
    try {
        return propiedadesDelPrograma();
    } catch (const std::exception&) {
        return kNinguna;
    }
}

} // namespace

Coloreado coloreadoDeEntrada(ModoColor modo, const TipoLista& porNumero, int indice, double kelvin,
                             int agno) {
    if (modo == ModoColor::Oxidacion)
        return colorearOxidacion(propiedadesSiHay());
    const auto columna = static_cast<std::size_t>(std::max(0, indice - kNumeroItems));
    if (modo == ModoColor::Propiedad && indice >= kNumeroItems &&
        columna < kColumnasPropiedades.size())
        return colorearPropiedadExtra(propiedadesSiHay(), columna);
    const ItemBuscador& item =
        kItems[static_cast<std::size_t>(indice >= 0 && indice < kNumeroItems ? indice : 0)];
    return colorear(modo, porNumero, item, kelvin, agno);
}

void TColoresTabla::buscadorCambiado() {
    if (modo_ == ModoColor::Propiedad)
        recolorear(false);
}

void TColoresTabla::recolorear(bool seguir) {
    if (!iniciado_)
        return;
    if (modo_ == ModoColor::Plata) {
        restaurarOriginales();
    } else {
        guardarOriginales();
        const Coloreado c = coloreadoDeEntrada(
            modo_, *piezas_.porNumero, piezas_.buscador->currentIndex(), kelvin_, agnoTabla());
        for (int n = 1; n <= TipoLista::kElementos; ++n) {
            const auto i = static_cast<std::size_t>(n);
            TFicha* ficha = (*piezas_.fichas)[i];
            const ColorFicha& f = c.fichas[i];
            ficha->SetColor(qcolor(f.fondo));
            ficha->SetColorFuente(qcolor(f.texto));
            ficha->SetTrama(f.sinValor);
            ficha->setToolTip(originales_[i].pista + '\n' + traducirSignificado(f.significado));
            ficha->SetValor(desdeAnsi(f.valor));
        }
        leyendaArriba_->mostrar(c.leyenda);
        leyendaAbajo_->mostrar(c.leyenda);
        leyendaEntera_->mostrar(c.leyenda);
        if (modo_ == ModoColor::Descubrimiento && tiraAgno_)
            tiraAgno_->mostrarCuenta(conocidosEn(*piezas_.porNumero, agnoTabla()));
    }
    colocarLeyendas();
    if (seguir && piezas_.seguirSeleccion)
        piezas_.seguirSeleccion();
}

void TColoresTabla::guardarOriginales() {
    if (hayOriginales_)
        return;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const TFicha* ficha = (*piezas_.fichas)[i];
        originales_[i] = {ficha->Color(), ficha->ColorFuente(), ficha->toolTip()};
    }
    hayOriginales_ = true;
}

void TColoresTabla::restaurarOriginales() {
    if (!hayOriginales_)
        return;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const auto i = static_cast<std::size_t>(n);
        TFicha* ficha = (*piezas_.fichas)[i];
        ficha->SetColor(originales_[i].color);
        ficha->SetColorFuente(originales_[i].colorFuente);
        ficha->SetTrama(false);
        ficha->setToolTip(originales_[i].pista);
        ficha->SetValor({});
    }
}

} // namespace crisolan
