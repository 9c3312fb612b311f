// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/propiedades/PaginaIsotopos.h"

#include "data/Conversiones.h"
#include "data/Disposicion.h"
#include "ui/base/Exportar.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/zoom/ZoomVentana.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace crisolan {

namespace {

// Lists the known nuclides of one element in a sortable table and lets the user copy or export
// them. mostrarElemento() hands pointers to the nuclides to the model, and a sorting proxy stands
// between the model and the view, so a row number of one must be mapped before it is used in the
// other. Copy and export walk the proxy and so keep the order on screen. The controls and both
// models are made together on first need. The column widths are worked out again whenever the
// rows, the view's size or its font change.
QString utf8(const std::string& texto) {
    return QString::fromStdString(texto);
}

// The decay modes with each mode's parts held together, so that a line breaks only between
// modes and never between a number and its unit.
QString modosUnidos(const Nuclido& n, char separador) {
    // The "; " between modes is relied on twice: it is split here, and again in ajustarColumnas()
    // to measure each mode. The space after the semicolon stays an ordinary one, the only place
    // where a line may break.
    QStringList modos = utf8(textoModos(n, separador)).split(QStringLiteral("; "));
    for (QString& m : modos)
        m.replace(QLatin1Char(' '), QChar(0x00A0));
    return modos.join(QStringLiteral("; "));
}

// A figure that the view's edge cuts, scrolled sideways, shows an ellipsis where it is cut
// ("53.93…") rather than reading as a shorter number.
class DelegadoCifras : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override {
        QStyleOptionViewItem o(opcion);
        const auto* vista = qobject_cast<const QAbstractItemView*>(o.widget);
        if (vista && indice.column() != TModeloIsotopos::CModos) {
            // A cell partly scrolled out is narrowed to what can be seen of it, so the text is
            // elided at the view's edge and not at the cell's. The modes are left out because they
            // wrap over several lines instead.
            o.rect = o.rect.intersected(vista->viewport()->rect());
            o.textElideMode = Qt::ElideRight;
        }
        QStyledItemDelegate::paint(pintor, o, indice);
    }
};

} // namespace

TModeloIsotopos::TModeloIsotopos(QObject* parent) : QAbstractTableModel(parent) {}

// The model holds only pointers, so the table they point into must outlive the rows. The reset
// makes the proxy and the view drop all they knew of the old ones.
void TModeloIsotopos::mostrar(std::vector<const Nuclido*> nuclidos) {
    beginResetModel();
    nuclidos_ = std::move(nuclidos);
    endResetModel();
}

// Gives null for a row out of range, including the -1 of an invalid index, and data() relies on
// that to answer with nothing.
const Nuclido* TModeloIsotopos::nuclido(int fila) const {
    return fila >= 0 && fila < rowCount() ? nuclidos_[static_cast<std::size_t>(fila)] : nullptr;
}

// A valid parent is a cell, and the cells of a flat table have no children.
int TModeloIsotopos::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(nuclidos_.size());
}

int TModeloIsotopos::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnas;
}

// The same cell reads differently by role. On screen a natural nuclide gets a dot and the modes
// get unbreakable spaces, while screen readers and the copy get the word and plain spaces.
QVariant TModeloIsotopos::texto(const Nuclido& n, int columna, int rol) const {
    const char separador = separadorDecimal();
    switch (columna) {
    case CNuclido:
        return utf8(nombreNuclido(n)) +
               (n.natural ? (rol == Qt::DisplayRole ? QStringLiteral(" \u25CF") : tr(", natural"))
                          : QString());
    case CMasico:
        return n.a;
    case CMasa:
        return utf8(textoMasaNuclido(n, separador));
    case CAbundancia:
        return n.natural ? utf8(FloatToStr(n.abundancia)) : QString();
    case CVidaMedia:
        return traducirVidaMedia(textoVidaMedia(n, separador));
    case CModos:
        return rol == Qt::DisplayRole ? modosUnidos(n, separador) : utf8(textoModos(n, separador));
    case CEspin:
        return utf8(textoEspin(n));
    default:
        return {};
    }
}

// Gives the proxy numbers to sort by, since as text "100" would come before "20".
QVariant TModeloIsotopos::clave(const Nuclido& n, const QModelIndex& indice) const {
    switch (indice.column()) {
    case CNuclido:
    case CMasico:
        return n.a;
    case CMasa:
        return n.masa;
    case CAbundancia:
        // Below any real abundance, so nuclides not found in nature stay apart even from one whose
        // abundance is 0.
        return n.natural ? n.abundancia : -1.0;
    case CVidaMedia:
        // Stable after the longest-lived, unknown before the shortest.
        return n.vida == Vida::Estable  ? std::numeric_limits<double>::max()
               : n.vida == Vida::Medida ? n.segundos
                                        : 0.0;
    default:
        // The remaining columns sort by their displayed text. Asking for the display role here
        // cannot come back to this method, which answers only the sorting role.
        return data(indice, Qt::DisplayRole);
    }
}

QVariant TModeloIsotopos::pista(const Nuclido& n, int columna) const {
    // The estimate is tested first, so on a natural nuclide's estimated figure it is the warning
    // that shows and not the note on nature.
    if (columna == CMasa && n.masaEstimada)
        return tr("Estimated from systematics (AME2020), not measured");
    if (columna == CEspin && n.espinEstimado)
        return tr("From systematics (NUBASE2020), not measured");
    if (n.natural)
        return tr("Occurs in nature");
    return {};
}

QVariant TModeloIsotopos::data(const QModelIndex& indice, int rol) const {
    const Nuclido* n = nuclido(indice.row());
    if (!n)
        return {};
    if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)
        return texto(*n, indice.column(), rol);
    if (rol == kRolOrden)
        return clave(*n, indice);
    if (rol == Qt::FontRole && n->natural) {
        QFont negrita;
        negrita.setBold(true);
        return negrita;
    }
    if (rol == Qt::ToolTipRole)
        return pista(*n, indice.column());
    // This test needs the columns of figures to stay next to each other in the enumeration, from
    // CMasico to CVidaMedia.
    if (rol == Qt::TextAlignmentRole && indice.column() >= CMasico && indice.column() <= CVidaMedia)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// The display title is derived from the accessible one by a call to itself with the other role:
// "Atomic mass (u)" breaks before "(u)", and "Spin/parity" after the slash.
QVariant TModeloIsotopos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    // The header breaks a title before its unit and after a slash, to leave the page's width
    // to the figures; the copy and screen readers take it on one line.
    if (orientacion == Qt::Horizontal && rol == Qt::DisplayRole)
        return headerData(seccion, orientacion, Qt::AccessibleTextRole)
            .toString()
            .replace(QStringLiteral(" ("), QStringLiteral("\n("))
            .replace(QLatin1Char('/'), QStringLiteral("/\n"));
    if (orientacion != Qt::Horizontal || rol != Qt::AccessibleTextRole)
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    // Indexed by column, so the titles must stay in the order of the column numbers. They are only
    // marked for translation here and translated when asked for, as the array is built just once.
    static const char* const kTitulos[kColumnas] = {
        QT_TR_NOOP("Nuclide"),       QT_TR_NOOP("A"),         QT_TR_NOOP("Atomic mass (u)"),
        QT_TR_NOOP("Abundance (%)"), QT_TR_NOOP("Half-life"), QT_TR_NOOP("Decay modes"),
        QT_TR_NOOP("Spin/parity")};
    return seccion >= 0 && seccion < kColumnas ? tr(kTitulos[seccion]) : QVariant();
}

TPaginaIsotopos::TPaginaIsotopos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PaginaIsotopos"));
}

QTableView* TPaginaIsotopos::vista() {
    construir();
    return vista_;
}

void TPaginaIsotopos::showEvent(QShowEvent* event) {
    construir();
    QWidget::showEvent(event);
}

// Needs orden_ to exist already, so construir() makes the models first.
void TPaginaIsotopos::crearVista() {
    vista_ = new QTableView(this);
    vista_->setModel(orden_);
    // Turning sorting on sorts at once by the header's current section, so the call that clears it
    // must come after.
    vista_->setSortingEnabled(true);
    // Until a header is clicked, the model's own order: natural nuclides first.
    vista_->sortByColumn(-1, Qt::AscendingOrder);
    vista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista_->setAlternatingRowColors(true);
    vista_->verticalHeader()->hide();
    vista_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    vista_->horizontalHeader()->setStretchLastSection(false);
    vista_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    vista_->setWordWrap(true);
    // Eliding is off for the view as a whole, so that the modes wrap uncut. DelegadoCifras turns
    // it on again for the other columns.
    vista_->setTextElideMode(Qt::ElideNone);
    vista_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Two filters are needed: the change of size is watched on the viewport, and the change of
    // font on the view itself.
    vista_->viewport()->installEventFilter(this);
    vista_->setItemDelegate(new DelegadoCifras(vista_));
    vista_->installEventFilter(this);
    vista_->setAccessibleName(tr("Nuclides"));
}

void TPaginaIsotopos::crearNota() {
    nota_ = new QLabel(tr("\u25CF occurs in nature; # estimate. Ground states only: no isomers "
                          "(Ta-180m). Abundances: NUBASE2020; where nature varies, mid-range."),
                       this);
    nota_->setToolTip(
        tr("# Estimated from systematics, not measured: AME2020's extrapolated masses, "
           "NUBASE2020's spins and parities.\n"
           "Masses from AME2020, everything else from NUBASE2020. Isomers, such as Ta-180m, "
           "the one found in nature, are not listed. For an element whose isotopic make-up "
           "varies in nature (lithium, boron ...), the abundances are the middle of IUPAC's "
           "range, not a single best measurement."));
    nota_->setWordWrap(true);
    nota_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void TPaginaIsotopos::construir() {
    // The view stands for the whole set of controls: once it exists, a later call does nothing.
    if (vista_)
        return;
    // The rows' models too: a start that never shows the page makes none of it.
    modelo_ = new TModeloIsotopos(this);
    orden_ = new QSortFilterProxyModel(this);
    orden_->setSourceModel(modelo_);
    // Makes the proxy compare the values of clave() and not the texts shown.
    orden_->setSortRole(TModeloIsotopos::kRolOrden);
    titulo_ = new QLabel(this);
    // It may quote the nuclide file's name or a damaged field: never taken for markup.
    titulo_->setTextFormat(Qt::PlainText);
    titulo_->setWordWrap(true);
    titulo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    crearVista();
    copiar_ = new QPushButton(tr("&Copy"), this);
    exportar_ = new QPushButton(tr("&Export CSV..."), this);
    crearNota();

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(copiar_);
    botones->addWidget(exportar_);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(4, 4, 4, 4);
    capas->addWidget(titulo_);
    capas->addWidget(vista_, 1);
    capas->addWidget(nota_);
    capas->addLayout(botones);

    connect(copiar_, &QPushButton::clicked, this, [this] { protegido([this] { copiar(); }); });
    connect(exportar_, &QPushButton::clicked, this,
            [this] { protegido([this] { exportarCsv(); }); });
    // There is nothing to copy until mostrarElemento() has found rows, and it sets both buttons
    // each time it fills the table.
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
            // tabla_ is still null here, so the next call tries the reading again, and z_ keeps
            // its old value. The buttons need no change: no earlier call can have filled the table
            // and enabled them.
            modelo_->mostrar({});
            return;
        }
    }
    z_ = z;
    std::vector<const Nuclido*> nuclidos = nuclidosOrdenados(*tabla_, z);
    int naturales = 0;
    for (const Nuclido* n : nuclidos)
        naturales += n->natural;
    // A number outside the known elements gets an empty symbol rather than an index beyond the
    // array.
    const QString simbolo =
        z >= 1 && z <= TipoLista::kElementos ? QString::fromLatin1(kSimbolos[z]) : QString();
    titulo_->setText(tr("%1: %2 known nuclides, %3 occurring in nature")
                         .arg(simbolo)
                         .arg(nuclidos.size())
                         .arg(naturales));
    // The list is moved away here, so the counts in the title had to be taken from it before.
    modelo_->mostrar(std::move(nuclidos));
    ajustarColumnas();
    // Another element's table starts at its first row and its Nuclide column.
    vista_->scrollToTop();
    vista_->horizontalScrollBar()->setValue(vista_->horizontalScrollBar()->minimum());
    copiar_->setEnabled(modelo_->rowCount() > 0);
    exportar_->setEnabled(modelo_->rowCount() > 0);
}

// Selects the row with mass number `a`, loading the element first only if another is on show, so
// that otherwise the view is not sent back to its top. If no nuclide has that mass number, the
// selection stays as it was.
void TPaginaIsotopos::seleccionarNuclido(int z, int a) {
    construir();
    if (z != z_)
        mostrarElemento(z);
    for (int fila = 0; fila < modelo_->rowCount(); ++fila)
        if (modelo_->nuclido(fila)->a == a) {
            // The search runs over the model's rows, while the view numbers them as sorted.
            // Without the mapping, a sorted table would select the wrong row.
            const QModelIndex indice = orden_->mapFromSource(modelo_->index(fila, 0));
            vista_->selectRow(indice.row());
            vista_->scrollTo(indice);
            return;
        }
}

bool TPaginaIsotopos::eventFilter(QObject* objeto, QEvent* evento) {
    // The room the modes have changes with the view's, scroll bars coming and going included,
    // and the figures' widths with the zoom's font.
    if (vista_ && ((objeto == vista_->viewport() && evento->type() == QEvent::Resize) ||
                   (objeto == vista_ && evento->type() == QEvent::FontChange)))
        ajustarColumnas();
    // The filter only watches: the event still goes on to the view.
    return QWidget::eventFilter(objeto, evento);
}

// Fits the columns of figures to their contents and gives the modes what is left. `entero` is the
// width that holds the longest list of modes on one line, and `modo` the one that holds the
// longest single mode, below which the column never goes.
void TPaginaIsotopos::ajustarColumnas() {
    QHeaderView* cabecera = vista_->horizontalHeader();
    int otras = 0;
    for (int c = 0; c < TModeloIsotopos::kColumnas; ++c)
        if (c != TModeloIsotopos::CModos) {
            vista_->resizeColumnToContents(c);
            otras += cabecera->sectionSize(c);
        }
    const QFontMetrics medidas = vista_->fontMetrics();
    // The text's margins in a cell, as the item delegate pads them, and the grid line.
    const int margen =
        2 * (vista_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista_) + 1) + 1;
    int entero = cabecera->sectionSizeHint(TModeloIsotopos::CModos);
    int modo = entero;
    for (int f = 0; f < orden_->rowCount(); ++f) {
        const QString texto = orden_->index(f, TModeloIsotopos::CModos).data().toString();
        entero = std::max(entero, medidas.horizontalAdvance(texto) + margen);
        // A mode that ends a wrapped line keeps its semicolon, so it is measured with it.
        for (const QString& m : texto.split(QStringLiteral("; ")))
            modo = std::max(modo, medidas.horizontalAdvance(m + QLatin1Char(';')) + margen);
    }
    // On a page too narrow for the rest, which scrolls sideways anyway, the modes may take a
    // whole view's width rather than wrap into tall rows.
    const int vista = vista_->viewport()->width();
    const int libre = vista - otras >= modo ? vista - otras : vista;
    // Say the other columns take 250, the longest list 200 and the longest mode 90. A view of 400
    // leaves 150, so the modes get 150 and wrap. A view of 300 leaves only 50, less than one mode,
    // so they get their full 200 and the table scrolls sideways.
    cabecera->resizeSection(TModeloIsotopos::CModos, std::max(modo, std::min(entero, libre)));
    // Comes last, since the height of a wrapped row depends on the width just set.
    vista_->resizeRowsToContents();
}

std::vector<const Nuclido*> TPaginaIsotopos::nuclidosVistos() const {
    std::vector<const Nuclido*> r;
    if (!orden_)
        return r;
    // Each row of the proxy is mapped back to the model, which gives the nuclides as the user has
    // sorted them.
    for (int f = 0; f < orden_->rowCount(); ++f)
        r.push_back(modelo_->nuclido(orden_->mapToSource(orden_->index(f, 0)).row()));
    return r;
}

QString TPaginaIsotopos::textoTabulado() const {
    if (!orden_)
        return {}; // a page never shown holds no rows, nor their header
    QStringList lineas;
    QStringList celdas;
    // The accessible role gives titles without line breaks and cells without the unbreakable
    // spaces, so each nuclide stays on one line of plain text.
    for (int c = 0; c < orden_->columnCount(); ++c)
        celdas << orden_->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole).toString();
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
    // The text ends in a line feed, and skipping empty parts keeps it from adding a blank row to
    // the table. Each line is escaped before its tabs become cell tags, or the tags would be
    // escaped too.
    for (const QString& linea : texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        html += QStringLiteral("<tr><td>") +
                linea.toHtmlEscaped().replace(QLatin1Char('\t'), QStringLiteral("</td><td>")) +
                QStringLiteral("</td></tr>");
    // The qualified name is needed: inside the class, plain `copiar` finds the member without
    // arguments and hides the function of the namespace.
    crisolan::copiar(texto, html + QStringLiteral("</table>"));
}

void TPaginaIsotopos::exportarCsv() {
    // Until an element has been shown there is no table to export from and no symbol for the
    // proposed name.
    if (!tabla_ || z_ == 0)
        return;
    const QString propuesto = tr("Isotopes of %1.csv").arg(QString::fromLatin1(kSimbolos[z_]));
    const QString archivo =
        pedirArchivo(this, tr("Export isotopes"), propuesto, tr("CSV file (*.csv);;All files (*)"));
    if (archivo.isEmpty())
        return;
    QString error;
    // The rows in the order the page shows them, as Copy takes them.
    const std::string csv = csvNuclidos(nuclidosVistos(), "\r\n");
    if (!escribirArchivo(archivo, QByteArray::fromStdString(csv), error))
        informarError(textoDeError(error));
}

} // namespace crisolan
