// SPDX-License-Identifier: GPL-3.0-or-later
// The Isotopes page of the properties panel: one element's nuclides in a sortable table,
// natural ones first and marked, with copy and CSV export. The page's controls are made, and
// the nuclide file read, the first time the page is shown or asked to show an element: the
// window starts on another page.
#pragma once

#include "data/Isotopos.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace crisolan {

class TModeloIsotopos : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Columna { CNuclido, CMasico, CMasa, CAbundancia, CVidaMedia, CModos, CEspin, kColumnas };
    // The value sorts by (a number where the column holds one).
    static constexpr int kRolOrden = Qt::UserRole;

    explicit TModeloIsotopos(QObject* parent = nullptr);

    void mostrar(std::vector<const Nuclido*> nuclidos);
    const Nuclido* nuclido(int fila) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;

private:
    // What a cell shows or reads out (DisplayRole, AccessibleTextRole), the key it sorts by,
    // and its hint.
    QVariant texto(const Nuclido& n, int columna, int rol) const;
    QVariant clave(const Nuclido& n, const QModelIndex& indice) const;
    QVariant pista(const Nuclido& n, int columna) const;

    std::vector<const Nuclido*> nuclidos_;
};

class TPaginaIsotopos : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaIsotopos(QWidget* parent = nullptr);

    // Shows element z's nuclides, reading the nuclide file the first time.
    void mostrarElemento(int z);
    // Selects the nuclide's row, showing its element first.
    void seleccionarNuclido(int z, int a);

    int elemento() const { return z_; }
    QTableView* vista();
    // The rows as the view sorts them, tab-separated with a header line.
    QString textoTabulado() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void crearVista();
    void crearNota();
    // Each column as wide as its texts; the decay modes take what the page has left, broken
    // between modes, never narrower than their longest single mode.
    void ajustarColumnas();
    // The nuclides in the order the view shows them.
    std::vector<const Nuclido*> nuclidosVistos() const;
    void copiar();
    void exportarCsv();

    int z_ = 0;
    const TablaIsotopos* tabla_ = nullptr;
    TModeloIsotopos* modelo_ = nullptr;      // none until the controls are made
    QSortFilterProxyModel* orden_ = nullptr; // ... as the view
    QLabel* titulo_ = nullptr;
    QLabel* nota_ = nullptr;
    QTableView* vista_ = nullptr; // none until the controls are made
    QPushButton* copiar_ = nullptr;
    QPushButton* exportar_ = nullptr;
};

} // namespace crisolan
