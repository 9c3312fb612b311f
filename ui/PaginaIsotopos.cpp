// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaIsotopos.h"

#include "Exportar.h"
#include "IdiomaVentana.h"
#include "Informe.h"
#include "ZoomVentana.h"
#include "data/Conversiones.h"
#include "data/Disposicion.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace crisolan {

namespace {

QString utf8(const std::string& texto) {
    return QString::fromStdString(texto);
}

} // namespace

TModeloIsotopos::TModeloIsotopos(QObject* parent) : QAbstractTableModel(parent) {}

void TModeloIsotopos::mostrar(std::vector<const Nuclido*> nuclidos) {
    beginResetModel();
    nuclidos_ = std::move(nuclidos);
    endResetModel();
}

const Nuclido* TModeloIsotopos::nuclido(int fila) const {
    return fila >= 0 && fila < rowCount() ? nuclidos_[static_cast<std::size_t>(fila)] : nullptr;
}

int TModeloIsotopos::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(nuclidos_.size());
}

int TModeloIsotopos::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnas;
}

QVariant TModeloIsotopos::data(const QModelIndex& indice, int rol) const {
    const Nuclido* n = nuclido(indice.row());
    if (!n)
        return {};
    const char separador = separadorDecimal();
    if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole) {
        switch (indice.column()) {
        case CNuclido:
            return utf8(nombreNuclido(*n)) +
                   (n->natural
                        ? (rol == Qt::DisplayRole ? QStringLiteral(" \u25CF") : tr(", natural"))
                        : QString());
        case CMasico:
            return n->a;
        case CMasa:
            return utf8(FloatToStr(n->masa));
        case CAbundancia:
            return n->natural ? utf8(FloatToStr(n->abundancia)) : QString();
        case CVidaMedia:
            return traducirDatoUtf8(textoVidaMedia(*n, separador));
        case CModos:
            return utf8(textoModos(*n, separador));
        case CEspin:
            return utf8(textoEspin(*n));
        default:
            return {};
        }
    }
    if (rol == kRolOrden) {
        switch (indice.column()) {
        case CNuclido:
        case CMasico:
            return n->a;
        case CMasa:
            return n->masa;
        case CAbundancia:
            return n->natural ? n->abundancia : -1.0;
        case CVidaMedia:
            // Stable after the longest-lived, unknown before the shortest.
            return n->vida == Vida::Estable  ? std::numeric_limits<double>::max()
                   : n->vida == Vida::Medida ? n->segundos
                                             : 0.0;
        default:
            return data(indice, Qt::DisplayRole);
        }
    }
    if (rol == Qt::FontRole && n->natural) {
        QFont negrita;
        negrita.setBold(true);
        return negrita;
    }
    if (rol == Qt::ToolTipRole && n->natural)
        return tr("Occurs in nature");
    if (rol == Qt::TextAlignmentRole && indice.column() >= CMasico && indice.column() <= CVidaMedia)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TModeloIsotopos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole)
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    static const char* const kTitulos[kColumnas] = {
        QT_TR_NOOP("Nuclide"),       QT_TR_NOOP("A"),         QT_TR_NOOP("Atomic mass (u)"),
        QT_TR_NOOP("Abundance (%)"), QT_TR_NOOP("Half-life"), QT_TR_NOOP("Decay modes"),
        QT_TR_NOOP("Spin/parity")};
    return seccion >= 0 && seccion < kColumnas ? tr(kTitulos[seccion]) : QVariant();
}

TPaginaIsotopos::TPaginaIsotopos(QWidget* parent)
    : QWidget(parent), modelo_(new TModeloIsotopos(this)), orden_(new QSortFilterProxyModel(this)) {
    setObjectName(QStringLiteral("PaginaIsotopos"));
    orden_->setSourceModel(modelo_);
    orden_->setSortRole(TModeloIsotopos::kRolOrden);
}

QTableView* TPaginaIsotopos::vista() {
    construir();
    return vista_;
}

void TPaginaIsotopos::showEvent(QShowEvent* event) {
    construir();
    QWidget::showEvent(event);
}

void TPaginaIsotopos::construir() {
    if (vista_)
        return;
    titulo_ = new QLabel(this);
    // It may quote the nuclide file's name or a damaged field: never taken for markup.
    titulo_->setTextFormat(Qt::PlainText);
    vista_ = new QTableView(this);
    copiar_ = new QPushButton(tr("&Copy"), this);
    exportar_ = new QPushButton(tr("&Export CSV..."), this);
    vista_->setModel(orden_);
    vista_->setSortingEnabled(true);
    // Until a header is clicked, the model's own order: natural nuclides first.
    vista_->sortByColumn(-1, Qt::AscendingOrder);
    vista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista_->setAlternatingRowColors(true);
    vista_->verticalHeader()->hide();
    vista_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    vista_->horizontalHeader()->setStretchLastSection(false);
    vista_->horizontalHeader()->setSectionResizeMode(TModeloIsotopos::CModos, QHeaderView::Stretch);
    vista_->setAccessibleName(tr("Nuclides"));
    titulo_->setWordWrap(true);
    titulo_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* botones = new QHBoxLayout;
    botones->addWidget(new QLabel(tr("\u25CF occurs in nature"), this));
    botones->addStretch();
    botones->addWidget(copiar_);
    botones->addWidget(exportar_);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(4, 4, 4, 4);
    capas->addWidget(titulo_);
    capas->addWidget(vista_, 1);
    capas->addLayout(botones);

    connect(copiar_, &QPushButton::clicked, this, [this] { protegido([this] { copiar(); }); });
    connect(exportar_, &QPushButton::clicked, this,
            [this] { protegido([this] { exportarCsv(); }); });
    copiar_->setEnabled(false);
    exportar_->setEnabled(false);
    // Made on a page already shown, they are shown now; made in a zoomed window, they take
    // its zoom.
    if (isVisible())
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->show();
    if (TZoomVentana* zoom = zoomDe(window()))
        zoom->adoptar(this);
}

void TPaginaIsotopos::mostrarElemento(int z) {
    construir();
    if (!tabla_) {
        try {
            tabla_ = &isotoposDelPrograma();
        } catch (const std::exception& e) {
            // The rest of the program goes on; the page says why it is empty.
            titulo_->setText(tr("The nuclide data could not be read: %1").arg(textoDeError(e)));
            modelo_->mostrar({});
            return;
        }
    }
    z_ = z;
    std::vector<const Nuclido*> nuclidos = nuclidosOrdenados(*tabla_, z);
    int naturales = 0;
    for (const Nuclido* n : nuclidos)
        naturales += n->natural;
    const QString simbolo =
        z >= 1 && z <= TipoLista::kElementos ? QString::fromLatin1(kSimbolos[z]) : QString();
    titulo_->setText(tr("%1: %2 known nuclides, %3 occurring in nature")
                         .arg(simbolo)
                         .arg(nuclidos.size())
                         .arg(naturales));
    modelo_->mostrar(std::move(nuclidos));
    vista_->resizeColumnsToContents();
    vista_->horizontalHeader()->setSectionResizeMode(TModeloIsotopos::CModos, QHeaderView::Stretch);
    copiar_->setEnabled(modelo_->rowCount() > 0);
    exportar_->setEnabled(modelo_->rowCount() > 0);
}

void TPaginaIsotopos::seleccionarNuclido(int z, int a) {
    construir();
    if (z != z_)
        mostrarElemento(z);
    for (int fila = 0; fila < modelo_->rowCount(); ++fila)
        if (modelo_->nuclido(fila)->a == a) {
            const QModelIndex indice = orden_->mapFromSource(modelo_->index(fila, 0));
            vista_->selectRow(indice.row());
            vista_->scrollTo(indice);
            return;
        }
}

QString TPaginaIsotopos::textoTabulado() const {
    QStringList lineas;
    QStringList celdas;
    for (int c = 0; c < orden_->columnCount(); ++c)
        celdas << orden_->headerData(c, Qt::Horizontal).toString();
    lineas << celdas.join(QLatin1Char('\t'));
    for (int f = 0; f < orden_->rowCount(); ++f) {
        celdas.clear();
        for (int c = 0; c < orden_->columnCount(); ++c)
            celdas << orden_->index(f, c).data(Qt::AccessibleTextRole).toString();
        lineas << celdas.join(QLatin1Char('\t'));
    }
    return lineas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TPaginaIsotopos::copiar() {
    const QString texto = textoTabulado();
    QString html = QStringLiteral("<table>");
    for (const QString& linea : texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        html += QStringLiteral("<tr><td>") +
                linea.toHtmlEscaped().replace(QLatin1Char('\t'), QStringLiteral("</td><td>")) +
                QStringLiteral("</td></tr>");
    crisolan::copiar(texto, html + QStringLiteral("</table>"));
}

void TPaginaIsotopos::exportarCsv() {
    if (!tabla_ || z_ == 0)
        return;
    const QString propuesto = tr("Isotopes of %1.csv").arg(QString::fromLatin1(kSimbolos[z_]));
    const QString archivo =
        pedirArchivo(this, tr("Export isotopes"), propuesto, tr("CSV file (*.csv);;All files (*)"));
    if (archivo.isEmpty())
        return;
    QString error;
    if (!escribirArchivo(archivo, QByteArray::fromStdString(csvIsotopos(*tabla_, z_)), error))
        informarError(textoDeError(error));
}

} // namespace crisolan
