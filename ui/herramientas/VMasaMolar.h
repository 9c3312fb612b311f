// SPDX-License-Identifier: GPL-3.0-or-later
// The molar mass calculator: a small window beside the main one where a formula typed
// answers at once with its molar mass and composition.
#pragma once

#include "chemistry/Formula.h"

#include <QWidget>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace crisolan {

class TipoLista;

class TMasaMolar : public QWidget {
    Q_OBJECT
public:
    // `tabla` gives symbols, names and weights; it must outlive the window.
    explicit TMasaMolar(const TipoLista& tabla, QWidget* parent = nullptr);

    // The most formulas the drop-down remembers.
    static constexpr int kRecientes = 20;

    // Puts the result, tab-separated, on the clipboard and remembers the formula.
    void copiar();

signals:
    // The user picked the row of this element (its atomic number).
    void elementoElegido(int numero);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The window's parts, made in their order of focus: each returns its caption where it has
    // one, for the layout.
    QLabel* crearFormula();
    void crearResultado();
    QLabel* crearComposicion();
    void formulaCambiada(const QString& texto);
    void filaElegida(int fila);
    void recordar();
    void mostrarError(const ErrorFormula& error);

    const TipoLista& tabla_;
    QComboBox* formula_ = nullptr;
    QLabel* masa_ = nullptr;
    QLabel* marca_ = nullptr;
    QLabel* nota_ = nullptr;
    QTableWidget* composicion_ = nullptr;
    QPushButton* copiar_ = nullptr;
    // The result on show, with the table it indexes; empty while the formula is not valid.
    std::optional<TablaMasas> masas_;
    Composicion resultado_;
    std::string texto_;
};

} // namespace crisolan
