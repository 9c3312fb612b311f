// SPDX-License-Identifier: GPL-3.0-or-later
// The table's search field, in the periodic-table panel's caption bar: as the user types,
// the tiles that match stay bright and the others dim, and the count of matches, or what
// cannot be read, shows beside the field. Enter shows the first match, Enter again and Down
// the next, Up the one before; Esc clears. The query itself is aplicacion/Busqueda.h's.
#pragma once

#include "aplicacion/Busqueda.h"

#include <QObject>
#include <functional>

class QLabel;
class QLineEdit;

namespace crisolan {

class TTablaFichas;

class TBusquedaTabla : public QObject {
    Q_OBJECT
public:
    struct Piezas {
        QWidget* tabla;                 // the periodic-table panel: gets the field
        TTablaFichas* fichas;           // the tiles that dim
        const TipoLista* porNumero;     // element n at position n
        std::function<double()> kelvin; // the tool bar's temperature, for the states
        std::function<int()> mostrado;  // the element on show, 0 for none
        std::function<void(int)> mostrar;
        std::function<void()> seguirSeleccion; // the marker takes its tile's look again
    };

    TBusquedaTabla(const Piezas& piezas, QObject* parent);

    QLineEdit* campo() const { return campo_; }
    // Ctrl+F: the field takes the keyboard, its text selected to be typed over.
    void enfocar();
    // The query again, as the temperature or the loaded table changed.
    void actualizar();
    const ResultadoBusqueda& resultado() const { return resultado_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarCuenta(const QString& texto, bool error);
    void paso(int sentido);

    Piezas piezas_;
    QLineEdit* campo_ = nullptr;
    QLabel* cuenta_ = nullptr;
    ResultadoBusqueda resultado_;
    int indice_ = -1; // the match last shown by Enter or the arrows
};

} // namespace crisolan
