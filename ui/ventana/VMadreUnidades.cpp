// SPDX-License-Identifier: GPL-3.0-or-later
// The units values are shown in: the View menu's choice of them, remembered, and every part
// of the window shown anew in them.
#include "ui/ventana/VMadre.h"

#include "ui/base/AjustesUsuario.h"
#include "ui/base/Informe.h"
#include "ui/buscador/PanelBuscador.h"
#include "ui/herramientas/VTendencias.h"
#include "ui/propiedades/PanelPropiedades.h"
#include "ui/tabla/BusquedaTabla.h"
#include "ui/tabla/ColoresTabla.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <cstdint>

namespace crisolan {

namespace {

// The quantities, each a submenu with one exclusive group of choices.
enum class Grupo { Temperatura, Energia, Longitud, Raras };

// Ties a quantity to its submenu: crearMenuUnidades fills the submenu with the entries of
// kOpciones that carry the same grupo.
struct GrupoUnidades {
    Grupo grupo;
    const char* texto;
    const char* nombre; // the submenu's object name
};

// The submenus appear in this order. QT_TRANSLATE_NOOP only marks the texts; tr() translates them
// when the menu is built, so the context here has to stay the class whose tr() looks them up.
const GrupoUnidades kGrupos[] = {
    {Grupo::Temperatura, QT_TRANSLATE_NOOP("crisolan::TMadre", "&Temperature"),
     "UnitsTemperature1"},
    {Grupo::Energia, QT_TRANSLATE_NOOP("crisolan::TMadre", "&Energy"), "UnitsEnergy1"},
    {Grupo::Longitud, QT_TRANSLATE_NOOP("crisolan::TMadre", "&Length"), "UnitsLength1"},
    {Grupo::Raras, QT_TRANSLATE_NOOP("crisolan::TMadre", "E&xpansion and modulus"), "UnitsOther1"},
};

// valor means something only together with grupo: 2 is Celsius under Temperatura but kilojoules
// per mole under Energia.
struct OpcionUnidad {
    Grupo grupo;
    std::uint8_t valor; // the quantity's enumerator, 0 being "as stored"
    const char* texto;
    const char* nombre; // the action's object name
};

// Each valor is cast to and from its quantity's enum by valorEn and conValor, so the numbers must
// follow those enumerators. The object names are also the keys by which fijarUnidades finds the
// actions, so they must stay unique in the window.
const OpcionUnidad kOpciones[] = {
    {Grupo::Temperatura, 0, QT_TRANSLATE_NOOP("crisolan::TMadre", "&As stored (°C, K)"),
     "UnitsTemperatureStored1"},
    {Grupo::Temperatura, 1, QT_TRANSLATE_NOOP("crisolan::TMadre", "&Kelvin (K)"), "UnitsKelvin1"},
    {Grupo::Temperatura, 2, QT_TRANSLATE_NOOP("crisolan::TMadre", "&Celsius (°C)"),
     "UnitsCelsius1"},
    {Grupo::Temperatura, 3, QT_TRANSLATE_NOOP("crisolan::TMadre", "&Fahrenheit (°F)"),
     "UnitsFahrenheit1"},
    {Grupo::Energia, 0, QT_TRANSLATE_NOOP("crisolan::TMadre", "&As stored (V, eV)"),
     "UnitsEnergyStored1"},
    {Grupo::Energia, 1, QT_TRANSLATE_NOOP("crisolan::TMadre", "&Electronvolts (eV)"),
     "UnitsElectronvolt1"},
    {Grupo::Energia, 2, QT_TRANSLATE_NOOP("crisolan::TMadre", "&Kilojoules per mole (kJ/mol)"),
     "UnitsKilojoulePerMole1"},
    {Grupo::Longitud, 0, QT_TRANSLATE_NOOP("crisolan::TMadre", "&As stored (Å, pm)"),
     "UnitsLengthStored1"},
    {Grupo::Longitud, 1, QT_TRANSLATE_NOOP("crisolan::TMadre", "&Picometres (pm)"),
     "UnitsPicometre1"},
    {Grupo::Longitud, 2, QT_TRANSLATE_NOOP("crisolan::TMadre", "Ån&gströms (Å)"), "UnitsAngstrom1"},
    {Grupo::Longitud, 3, QT_TRANSLATE_NOOP("crisolan::TMadre", "&Nanometres (nm)"),
     "UnitsNanometre1"},
    {Grupo::Raras, 0, QT_TRANSLATE_NOOP("crisolan::TMadre", "&As stored (10E-6/K, 10³ MPa)"),
     "UnitsOtherStored1"},
    {Grupo::Raras, 1, QT_TRANSLATE_NOOP("crisolan::TMadre", "&SI (µm/(m·K), GPa)"), "UnitsSI1"},
};

// Gives one quantity's choice as a plain number, so that a single comparison with an option's
// valor serves four different enum types.
std::uint8_t valorEn(const EleccionUnidades& e, Grupo grupo) {
    switch (grupo) {
    case Grupo::Temperatura:
        return static_cast<std::uint8_t>(e.temperatura);
    case Grupo::Energia:
        return static_cast<std::uint8_t>(e.energia);
    case Grupo::Longitud:
        return static_cast<std::uint8_t>(e.longitud);
    case Grupo::Raras:
        return static_cast<std::uint8_t>(e.raras);
    }
    return 0;
}

// Works on its own copy of e and replaces one field: with temperature 0 and energy 2, choosing
// Kelvin gives temperature 1 and energy still 2. The cast checks no range, so valor has to come
// from an entry of kOpciones.
EleccionUnidades conValor(EleccionUnidades e, Grupo grupo, std::uint8_t valor) {
    switch (grupo) {
    case Grupo::Temperatura:
        e.temperatura = static_cast<UnidadTemperatura>(valor);
        break;
    case Grupo::Energia:
        e.energia = static_cast<UnidadEnergia>(valor);
        break;
    case Grupo::Longitud:
        e.longitud = static_cast<UnidadLongitud>(valor);
        break;
    case Grupo::Raras:
        e.raras = static_cast<UnidadesRaras>(valor);
        break;
    }
    return e;
}

} // namespace

void TMadre::crearMenuUnidades(QMenu* menuVer) {
    // Read before anything shows a value: the window opens in the units last chosen.
    fijarEleccionUnidades(TAjustesUsuario().unidades());
    // The properties panel must exist by now; it is refreshed only when the remembered choice
    // differs from the default one.
    if (eleccionUnidades() != EleccionUnidades{})
        propiedades_->mostrarUnidades();
    QMenu* menu = menuVer->addMenu(tr("&Units"));
    menu->setObjectName(QStringLiteral("Units1"));
    for (const GrupoUnidades& g : kGrupos) {
        QMenu* submenu = menu->addMenu(tr(g.texto));
        submenu->setObjectName(QString::fromLatin1(g.nombre));
        auto* grupo = new QActionGroup(submenu);
        grupo->setExclusive(true);
        for (const OpcionUnidad& o : kOpciones) {
            if (o.grupo != g.grupo)
                continue;
            QAction* a = submenu->addAction(tr(o.texto));
            a->setObjectName(QString::fromLatin1(o.nombre));
            a->setCheckable(true);
            // setChecked emits toggled, not triggered, so ticking the current choice neither saves
            // it nor refreshes the window.
            a->setChecked(valorEn(eleccionUnidades(), o.grupo) == o.valor);
            grupo->addAction(a);
            connect(a, &QAction::triggered, this, [this, o] {
                protegido([this, o] {
                    // Built from the choice in force at the click, not the one at menu creation,
                    // so the other quantities keep what was chosen since.
                    const EleccionUnidades e = conValor(eleccionUnidades(), o.grupo, o.valor);
                    TAjustesUsuario().fijarUnidades(e);
                    fijarUnidades(e);
                });
            });
        }
    }
}

void TMadre::fijarUnidades(const EleccionUnidades& unidades) {
    if (unidades == eleccionUnidades())
        return;
    // The refreshes below are not handed the units, so the new choice has to be in force before
    // they run.
    fijarEleccionUnidades(unidades);
    // After a click the action is ticked already; this keeps the menu right for a caller that does
    // not come from it.
    for (const OpcionUnidad& o : kOpciones)
        if (auto* a = findChild<QAction*>(QString::fromLatin1(o.nombre)))
            a->setChecked(valorEn(unidades, o.grupo) == o.valor);
    propiedades_->mostrarUnidades();
    // 0 stands for no element, and then there is nothing to show or mark again.
    const int n = propiedades_->numero();
    if (n)
        propiedades_->mostrar(ListaNumero[n], n);
    // The list is made anew first, so that the mark lands on its new rows.
    buscador_->listar();
    if (n)
        buscador_->marcar(n);
    colores_->mostrarUnidades();
    if (!busqueda_->resultado().vacia)
        busqueda_->actualizar();
    // Null until the trends window is first opened, as PlotProperties1Click creates it on demand.
    if (auto* tendencias = findChild<TTendencias*>(QString(), Qt::FindDirectChildrenOnly))
        tendencias->mostrarUnidades();
}

} // namespace crisolan
