// The main window's side of the molar mass calculator: opening it, and showing the element
// picked in it.
#include "VMadre.h"
#include "VMasaMolar.h"

namespace crisolan {

void TMadre::MolarMass1Click() {
    // One calculator per main window: it keeps its recent formulas while hidden.
    auto* ventana = findChild<TMasaMolar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!ventana) {
        ventana = new TMasaMolar(ListaNumero, this);
        connect(ventana, &TMasaMolar::elementoElegido, this,
                [this](int n) { protegido([this, n] { MostrarElemento(n); }); });
    }
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

void TMadre::MostrarElemento(int n) {
    if (n < 1 || n > TipoLista::kElementos)
        return;
    MostrarDatos(n);
    CambiarSeleccionado();
}

} // namespace crisolan
