// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/herramientas/VTendencias.h"

#include "aplicacion/Ranking.h"
#include "chemistry/Clasificacion.h"
#include "ui/base/Exportar.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace crisolan {

namespace {

// How near, in pixels, the mouse must come to a point to reach it.
constexpr double kAlcance = 7.0;

// The element types in TipoColor order, named as the tile colours' legend names them.
const char* const kTipos[] = {"Alkali metal",     "Alkaline earth metal",
                              "Transition metal", "Lanthanide",
                              "Actinide",         "Other metal",
                              "Metalloid",        "Non-metal",
                              "Halogen",          "Noble gas"};
// A value of the Block class is a position in this array: llenarValores stores the index with each
// entry, so the order here is part of what calcularTendencia is asked for.
const char* const kBloques[] = {"s block", "p block", "d block", "f block"};

// The translation is looked up at each call, in the context the property itself carries.
QString nombrePropiedad(const PropiedadTrazable& p) {
    return QCoreApplication::translate(p.contexto, p.etiqueta.c_str());
}

// Four significant digits in the user's locale, enough for the fitted line's equation: 1234567
// gives 1.235e+06 where the locale writes a decimal point.
QString numeroLocal(double v) {
    return QLocale().toString(v, 'g', 4);
}

// Holds the number itself and not its text, for two reasons: the table then sorts by value (as
// text, "10" would come before "9"), and filas() knows a number by the cell's type, double, when
// it picks how to write it.
QTableWidgetItem* celdaNumero(double v) {
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, v);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Text cells hold a string, which filas() hands on unchanged.
QTableWidgetItem* celdaTexto(const QString& t) {
    auto* item = new QTableWidgetItem(t);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A new axis of either kind; its range is set at each redraw (fijarRango).
QAbstractAxis* crearEje(bool logaritmico) {
    if (!logaritmico)
        return new QValueAxis;
    auto* eje = new QLogValueAxis;
    // With "%g" the labels of far-apart powers stay short: 0.001 and 1000 need no common count of
    // decimals.
    eje->setBase(10);
    eje->setLabelFormat("%g");
    return eje;
}

// A plain axis's ends are round numbers; a logarithmic one runs from the power of ten at or
// below the least value to the one at or above the greatest.
void fijarRango(QAbstractAxis* eje, double minimo, double maximo) {
    // The logarithmic branch needs both ends above zero. Values from 0.3 to 45 give an axis from
    // 0.1 to 100.
    if (auto* log = qobject_cast<QLogValueAxis*>(eje)) {
        const double desde = std::pow(10.0, std::floor(std::log10(minimo)));
        double hasta = std::pow(10.0, std::ceil(std::log10(maximo)));
        // When the least and greatest values are the same power of ten the range would be empty:
        // for 10 alone both ends come out as 10, and the axis is stretched to run from 10 to 100.
        if (hasta <= desde)
            hasta = desde * 10;
        log->setRange(desde, hasta);
    } else if (auto* lineal = qobject_cast<QValueAxis*>(eje)) {
        // Ends on a round step (1, 2 or 5 times a power of ten) at most five steps apart,
        // set at once: every change of range lays the axis's labels out again.
        const double margen = maximo > minimo ? (maximo - minimo) * 0.05 : 1.0;
        // Values of zero and above keep the axis from running below zero.
        const double desde = minimo >= 0 ? std::max(0.0, minimo - margen) : minimo - margen;
        const double hasta = maximo + margen;
        // Worked through for values from 10 to 90: the margin is 4, so the span is 6 to 94 and a
        // fifth of it 17.6; the power of ten below is 10; 1 x 10 is too small and 2 x 10 is
        // enough, so the step is 20 and the axis runs from 0 to 100 with six ticks.
        const double bruto = (hasta - desde) / 5;
        const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
        // The step when none of the three factors reaches a fifth of the span: for 7.2 the power
        // is 1, even 5 falls short, and the step becomes 10.
        double paso = potencia * 10;
        for (double f : {1.0, 2.0, 5.0})
            if (potencia * f >= bruto) {
                paso = potencia * f;
                break;
            }
        // Both ends move outwards to a multiple of the step, so no value is cut off.
        const double inicio = std::floor(desde / paso) * paso;
        const double fin = std::ceil(hasta / paso) * paso;
        // One tick more than there are steps, since both ends carry one. Rounding matters: the
        // division may give 4.9999999 for five steps, and a plain cast would lose a tick.
        lineal->setTickCount(static_cast<int>(std::lround((fin - inicio) / paso)) + 1);
        lineal->setRange(inicio, fin);
    }
}

} // namespace

// Makes the two rows of controls. Nothing is connected yet, so filling the boxes and ticking them
// here redraws nothing; conectar() comes last.
QGridLayout* TTendencias::crearElecciones() {
    ejeY_ = new QComboBox(this);
    ejeY_->setObjectName("EjeY");
    ejeX_ = new QComboBox(this);
    ejeX_->setObjectName("EjeX");
    // Both boxes list the properties in the order of propiedadesTrazables(), and the rest of the
    // class uses a box's current index directly as an index into that list. Sorting or filtering
    // the entries here would plot the wrong property.
    for (const PropiedadTrazable& p : propiedadesTrazables()) {
        const QString nombre = nombrePropiedad(p);
        ejeY_->addItem(nombre);
        ejeX_->addItem(nombre);
    }
    ejeY_->setAccessibleName(tr("Property on the vertical axis"));
    ejeX_->setAccessibleName(tr("Property on the horizontal axis"));
    auto* rotuloY = new QLabel(tr("&Y:"), this);
    rotuloY->setBuddy(ejeY_);
    auto* rotuloX = new QLabel(tr("&X:"), this);
    rotuloX->setBuddy(ejeX_);
    logY_ = new QCheckBox(tr("Lo&garithmic"), this);
    logY_->setObjectName("LogY");
    logY_->setAccessibleName(tr("Logarithmic vertical axis"));
    logX_ = new QCheckBox(tr("Logari&thmic"), this);
    logX_->setObjectName("LogX");
    logX_->setAccessibleName(tr("Logarithmic horizontal axis"));

    clase_ = new QComboBox(this);
    clase_->setObjectName("Clase");
    // The position of each entry is cast to Subconjunto::Clase, so this order must follow that
    // enumeration.
    clase_->addItems({tr("All elements"), tr("Group"), tr("Period"), tr("Block"), tr("Type")});
    clase_->setAccessibleName(tr("Elements plotted"));
    auto* rotuloClase = new QLabel(tr("&Elements:"), this);
    rotuloClase->setBuddy(clase_);
    valor_ = new QComboBox(this);
    valor_->setObjectName("Valor");
    valor_->setAccessibleName(tr("Which ones"));
    // Keeps room for a value's text even while the box is empty, as it is when all elements are
    // plotted.
    valor_->setMinimumContentsLength(16);

    simbolos_ = new QCheckBox(tr("&Symbols"), this);
    simbolos_->setObjectName("Simbolos");
    simbolos_->setChecked(true);
    simbolos_->setToolTip(tr("Label each point with its element's symbol"));
    recta_ = new QCheckBox(tr("Least-squares &line"), this);
    recta_->setObjectName("Recta");

    auto* elecciones = new QGridLayout;
    elecciones->addWidget(rotuloY, 0, 0);
    elecciones->addWidget(ejeY_, 0, 1);
    elecciones->addWidget(logY_, 0, 2);
    elecciones->addWidget(rotuloClase, 0, 3);
    elecciones->addWidget(clase_, 0, 4);
    elecciones->addWidget(valor_, 0, 5);
    elecciones->addWidget(rotuloX, 1, 0);
    elecciones->addWidget(ejeX_, 1, 1);
    elecciones->addWidget(logX_, 1, 2);
    elecciones->addWidget(simbolos_, 1, 4);
    elecciones->addWidget(recta_, 1, 5);
    elecciones->setColumnStretch(1, 1);
    return elecciones;
}

// Must run before crearBotones(), which places ecuacion_ in its row. Both labels take plain text,
// so a character such as "<" shows as itself.
void TTendencias::crearTextos() {
    nota_ = new QLabel(this);
    nota_->setObjectName("Nota");
    nota_->setWordWrap(true);
    nota_->setTextFormat(Qt::PlainText);
    ecuacion_ = new QLabel(this);
    ecuacion_->setObjectName("Ecuacion");
    ecuacion_->setTextFormat(Qt::PlainText);
    ecuacion_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// Builds the chart with its three series: the fitted line, the points and the frame round the
// marked element. It makes no axes; ponerEjes() adds them when a redraw first needs them.
void TTendencias::crearGrafico() {
    grafico_ = new QChart;
    grafico_->legend()->hide();
    grafico_->setMargins(QMargins(4, 4, 4, 4));
    serie_ = new QScatterSeries;
    serie_->setObjectName("Puntos");
    serie_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    serie_->setMarkerSize(8);
    serie_->setColor(QColor(0x44, 0x77, 0xAA));
    serie_->setBorderColor(QColor(0x22, 0x33, 0x55));
    linea_ = new QLineSeries;
    linea_->setObjectName("RectaAjuste");
    linea_->setPen(QPen(QColor(0xCC, 0x33, 0x11), 1.5, Qt::DashLine));
    marcador_ = new QScatterSeries;
    marcador_->setObjectName("Marcador");
    marcador_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marcador_->setMarkerSize(14);
    // The frame is larger than a point (14 against 8) and has no fill, so the marked point stays
    // visible inside it.
    marcador_->setColor(Qt::transparent);
    marcador_->setBorderColor(QColor(0xCC, 0x00, 0x00));
    marcador_->setPen(QPen(QColor(0xCC, 0x00, 0x00), 2));
    // The chart owns the series from here on. All three are attached to and detached from axes
    // together, which lets ponerEjes() look at the first one alone to know the state of the rest.
    grafico_->addSeries(linea_);
    grafico_->addSeries(serie_);
    grafico_->addSeries(marcador_);
    vista_ = new QChartView(grafico_, this);
    vista_->setObjectName("Grafico");
    vista_->setRenderHint(QPainter::Antialiasing);
    vista_->setMinimumSize(480, 360);
    vista_->setMouseTracking(true);
    // Mouse events of the view arrive at its viewport, and without tracking they come only while a
    // button is held; the hints in eventFilter() need the moves without one.
    vista_->viewport()->setMouseTracking(true);
    vista_->viewport()->installEventFilter(this);
    vista_->setAccessibleName(tr("Plot"));
}

// The headings are left to llenarTabla(), since the last two name the properties on the axes and
// change with them.
void TTendencias::crearTabla() {
    tabla_ = new QTableWidget(0, 5, this);
    tabla_->setObjectName("Valores");
    tabla_->setAccessibleName(tr("Plotted values"));
    tabla_->verticalHeader()->hide();
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control instead of going from cell to cell.
    tabla_->setTabKeyNavigation(false);
    // Sized once per fill from a few rows: measuring every cell at every change of axis
    // would take longer than the rest of a redraw.
    tabla_->horizontalHeader()->setResizeContentsPrecision(24);
    tabla_->horizontalHeader()->setStretchLastSection(true);
    // Chosen before sorting is first enabled: enabling it sorts at once by this column, so the
    // table opens in order of atomic number.
    tabla_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
}

// Needs ecuacion_ to exist. The equation takes the spare width of the row, which keeps the buttons
// at the right.
QHBoxLayout* TTendencias::crearBotones() {
    auto* copiar = new QPushButton(tr("&Copy"), this);
    copiar->setObjectName("Copiar");
    copiar->setToolTip(tr("Copy the plotted values to the clipboard, tab-separated"));
    auto* csv = new QPushButton(tr("Export CS&V..."), this);
    csv->setObjectName("ExportarCsv");
    auto* imagen = new QPushButton(tr("Save &plot as..."), this);
    imagen->setObjectName("GuardarImagen");
    imagen->setToolTip(tr("Save the plot as a PNG or SVG picture"));
    auto* cerrar = new QPushButton(tr("Close"), this);
    cerrar->setObjectName("Cerrar");

    auto* botones = new QHBoxLayout;
    botones->addWidget(ecuacion_, 1);
    botones->addWidget(copiar);
    botones->addWidget(csv);
    botones->addWidget(imagen);
    botones->addWidget(cerrar);
    connect(copiar, &QPushButton::clicked, this, [this] { protegido([this] { copiarTabla(); }); });
    connect(csv, &QPushButton::clicked, this, [this] { protegido([this] { exportarCsv(); }); });
    connect(imagen, &QPushButton::clicked, this,
            [this] { protegido([this] { exportarImagen(); }); });
    connect(cerrar, &QPushButton::clicked, this, &QWidget::close);

    return botones;
}

// Called once every control, the chart and the table exist, because the connections use their
// pointers. Changes that alter the data or the axes go to redibujar(); the symbols and the fitted
// line have lighter paths of their own.
void TTendencias::conectar() {
    const auto redibujo = [this] { protegido([this] { redibujar(); }); };
    // A newly chosen property brings its own scale, linear or logarithmic, which the user may then
    // change. The call to redibujar() cannot be left to the tick box: setChecked() emits nothing
    // when the box already has that state.
    const auto ejeCambiado = [this](QCheckBox* log, QComboBox* eje) {
        protegido([this, log, eje] {
            // A box with no current entry gives -1, which must not be used as an index.
            const int i = eje->currentIndex();
            if (i >= 0)
                log->setChecked(propiedadesTrazables()[static_cast<std::size_t>(i)].logaritmica);
            redibujar();
        });
    };
    connect(ejeY_, &QComboBox::currentIndexChanged, this,
            [this, ejeCambiado] { ejeCambiado(logY_, ejeY_); });
    connect(ejeX_, &QComboBox::currentIndexChanged, this,
            [this, ejeCambiado] { ejeCambiado(logX_, ejeX_); });
    connect(logY_, &QCheckBox::toggled, this, redibujo);
    connect(logX_, &QCheckBox::toggled, this, redibujo);
    // llenarValores() keeps valor_ silent while it refills it, so the redraw has to be asked for
    // here, after the new value is in place.
    connect(clase_, &QComboBox::currentIndexChanged, this, [this, redibujo] {
        protegido([this] { llenarValores(); });
        redibujo();
    });
    connect(valor_, &QComboBox::currentIndexChanged, this, redibujo);
    // Neither of these two boxes changes which points are plotted, so tendencia_ is kept and only
    // the labels or the line are made again.
    connect(simbolos_, &QCheckBox::toggled, this,
            [this] { protegido([this] { colocarRotulos(); }); });
    connect(recta_, &QCheckBox::toggled, this, [this] { protegido([this] { dibujarRecta(); }); });
    // A new zoom gives the window new letters and a new size: the labels follow the plot
    // area, and the table's columns their texts.
    connect(grafico_, &QChart::plotAreaChanged, this, [this] {
        protegido([this] {
            colocarRotulos();
            tabla_->resizeColumnsToContents();
        });
    });
    // Once the user sorts the table, a row's number no longer matches a position in
    // tendencia_.puntos. The element is therefore read from the row's first cell, its atomic
    // number.
    connect(tabla_, &QTableWidget::cellClicked, this, [this](int fila) {
        protegido([this, fila] {
            if (const QTableWidgetItem* z = tabla_->item(fila, 0))
                emit elementoElegido(z->data(Qt::DisplayRole).toInt());
        });
    });
}

TTendencias::TTendencias(const TipoLista& porNumero, TablaPropiedades extra, QWidget* parent)
    : QWidget(parent, Qt::Window), porNumero_(porNumero), extra_(std::move(extra)) {
    setObjectName("Tendencias");
    setWindowTitle(tr("Plot properties"));
    setAttribute(Qt::WA_QuitOnClose, false);

    // The order of these calls matters: the texts come before the buttons, whose row holds the
    // equation, and the splitter below needs both the plot and the table.
    QGridLayout* elecciones = crearElecciones();
    crearTextos();
    crearGrafico();
    crearTabla();
    QHBoxLayout* botones = crearBotones();
    auto* reparto = new QSplitter(Qt::Horizontal, this);
    // Neither the plot nor the table can be dragged down to nothing. When the window grows, the
    // plot takes three parts of the new width and the table one.
    reparto->setChildrenCollapsible(false);
    reparto->addWidget(vista_);
    reparto->addWidget(tabla_);
    reparto->setStretchFactor(0, 3);
    reparto->setStretchFactor(1, 1);
    reparto->setSizes({560, 420});
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(elecciones);
    todo->addWidget(nota_);
    todo->addWidget(reparto, 1);
    todo->addLayout(botones);

    conectar();

    // Electronegativity against the first ionization potential: a classic first look.
    const QSignalBlocker bloqueoY(ejeY_), bloqueoX(ejeX_);
    // With the boxes blocked, ejeCambiado does not run: the two logarithmic boxes stay unticked
    // and the one redraw is the call below. A negative index falls back to the first property.
    ejeY_->setCurrentIndex(std::max(0, indicePropiedad("Electronegativity")));
    ejeX_->setCurrentIndex(std::max(0, indicePropiedad("1st Ionization Potential")));
    resize(1000, 640);
    redibujar();
}

// Sets both axes as one change: all four controls are blocked, so the plot is redrawn once at the
// end and never with a new X against an old Y. The arguments are positions in
// propiedadesTrazables(); at() throws for one outside it.
void TTendencias::elegirEjes(int x, int y) {
    {
        const QSignalBlocker bx(ejeX_), by(ejeY_);
        ejeX_->setCurrentIndex(x);
        ejeY_->setCurrentIndex(y);
    }
    const QSignalBlocker lx(logX_), ly(logY_);
    logX_->setChecked(propiedadesTrazables().at(static_cast<std::size_t>(x)).logaritmica);
    logY_->setChecked(propiedadesTrazables().at(static_cast<std::size_t>(y)).logaritmica);
    redibujar();
}

// Goes in the order the controls depend on each other: the class first, then the values that class
// offers, then the value itself. The blocked signals leave a single redraw at the end.
void TTendencias::elegirSubconjunto(const Subconjunto& s) {
    {
        const QSignalBlocker b(clase_);
        clase_->setCurrentIndex(static_cast<int>(s.clase));
    }
    llenarValores();
    // The value is sought by the number stored with the entry and not by its position: group 17
    // stands at position 16. One that is not found gives -1, and the first entry is taken.
    const int i = valor_->findData(s.valor);
    {
        const QSignalBlocker b(valor_);
        valor_->setCurrentIndex(std::max(0, i));
    }
    redibujar();
}

// Refills the second box for the class chosen in the first. The first entry added becomes the
// current one, but no signal tells of it, so each caller must redraw afterwards.
void TTendencias::llenarValores() {
    const QSignalBlocker bloqueo(valor_);
    valor_->clear();
    switch (static_cast<Subconjunto::Clase>(clase_->currentIndex())) {
    case Subconjunto::Clase::Todos:
        break;
    case Subconjunto::Clase::Grupo:
        // Groups and periods carry their own numbers, from 1; blocks and types below carry their
        // position in kBloques and kTipos, from 0. redibujar() passes that number on as the
        // subset's value.
        for (int g = 1; g <= 18; ++g)
            valor_->addItem(tr("Group %1").arg(g), g);
        break;
    case Subconjunto::Clase::Periodo:
        for (int p = 1; p <= 7; ++p)
            valor_->addItem(tr("Period %1").arg(p), p);
        break;
    case Subconjunto::Clase::Bloque:
        for (int b = 0; b < 4; ++b)
            valor_->addItem(traducirDato(kBloques[b]), b);
        break;
    case Subconjunto::Clase::Tipo:
        // The bound must match the length of kTipos, as the 4 above must match kBloques.
        for (int t = 0; t < 10; ++t)
            valor_->addItem(traducirDato(kTipos[t]), t);
        break;
    }
    // With all elements plotted there is nothing to choose, and the empty box is greyed out.
    valor_->setEnabled(valor_->count() > 0);
}

// The text is "name (unit)", or the name alone for a property without a unit. It serves both as
// axis title and as table heading. An index outside the list, -1 included, makes at() throw.
QString TTendencias::tituloEje(int indice) const {
    const PropiedadTrazable& p = propiedadesTrazables().at(static_cast<std::size_t>(indice));
    const QString nombre = nombrePropiedad(p);
    const std::string unidad = unidadTrazable(p);
    return unidad.empty() ? nombre : nombre + " (" + traducirDatoUtf8(unidad) + ')';
}

// First puts the right kind of axis on each side, then fits the ranges to the points in
// tendencia_, then the titles. redibujar() must have stored the new points before calling it.
void TTendencias::ponerEjes() {
    // Both kinds of axis are made once for each side and kept: a removed axis leaves its
    // graphics in the chart, so axes made anew at each change would slow every later one.
    const auto poner = [this](Qt::Alignment lado, bool log) {
        // Slot 0 holds the linear axis and slot 1 the logarithmic one. dibujarRecta() reads ejesX_
        // by the same rule.
        QAbstractAxis*(&ejes)[2] = lado == Qt::AlignBottom ? ejesX_ : ejesY_;
        QAbstractAxis*& usado = ejes[log ? 1 : 0];
        QAbstractAxis* otro = ejes[log ? 0 : 1];
        // Made the first time this kind is wanted on this side; the chart owns it afterwards.
        if (!usado) {
            usado = crearEje(log);
            grafico_->addAxis(usado, lado);
        }
        // The other axis must let go of the series as well as be hidden, or they would remain
        // attached to two axes on one side.
        if (otro && otro->isVisible()) {
            for (QAbstractSeries* s : grafico_->series())
                s->detachAxis(otro);
            otro->setVisible(false);
        }
        // Two cases need attaching: an axis used before and since hidden, and a new one, which is
        // visible from the start but has no series yet. When the kind of axis has not changed,
        // neither test holds and nothing is touched.
        if (!usado->isVisible() || grafico_->series().front()->attachedAxes().count(usado) == 0) {
            usado->setVisible(true);
            for (QAbstractSeries* s : grafico_->series())
                s->attachAxis(usado);
        }
        return usado;
    };
    QAbstractAxis* x = poner(Qt::AlignBottom, logX_->isChecked());
    QAbstractAxis* y = poner(Qt::AlignLeft, logY_->isChecked());
    // With no points both ends stay at 1, a value that suits either kind: fijarRango() turns it
    // into 0 to 2 on a linear axis and 1 to 10 on a logarithmic one.
    double xMin = 1, xMax = 1, yMin = 1, yMax = 1;
    if (!tendencia_.puntos.empty()) {
        const auto [px0, px1] = std::minmax_element(
            tendencia_.puntos.begin(), tendencia_.puntos.end(),
            [](const PuntoTendencia& a, const PuntoTendencia& b) { return a.x < b.x; });
        const auto [py0, py1] = std::minmax_element(
            tendencia_.puntos.begin(), tendencia_.puntos.end(),
            [](const PuntoTendencia& a, const PuntoTendencia& b) { return a.y < b.y; });
        xMin = px0->x, xMax = px1->x, yMin = py0->y, yMax = py1->y;
    }
    // These ranges decide where values fall on the screen, so anything that maps points to
    // positions or reads an axis's ends has to come after them.
    fijarRango(x, xMin, xMax);
    fijarRango(y, yMin, yMax);
    // A kept axis may still bear the title of the property it showed before it was hidden, so the
    // text is compared at each redraw and not only when a box changes.
    for (const auto& [eje, indice] :
         {std::pair(x, ejeX_->currentIndex()), std::pair(y, ejeY_->currentIndex())})
        if (const QString titulo = tituloEje(indice); eje->titleText() != titulo)
            eje->setTitleText(titulo);
}

// The one path from the controls to the picture: it reads them, has calcularTendencia() work out
// the points, stores the result in tendencia_ and brings everything on show into line with it. The
// axes come before the fitted line, which spans their range, and before the labels, which are
// placed through them.
void TTendencias::redibujar() {
    const EjesTendencia ejes{ejeX_->currentIndex(), ejeY_->currentIndex(), logX_->isChecked(),
                             logY_->isChecked()};
    Subconjunto s;
    // No current entry counts as the first class, all elements. An empty valor_ likewise yields 0
    // on the next line.
    s.clase = static_cast<Subconjunto::Clase>(std::max(0, clase_->currentIndex()));
    s.valor = valor_->currentData().toInt();
    tendencia_ = calcularTendencia(porNumero_, extra_, ejes, s);
    QList<QPointF> puntos;
    puntos.reserve(static_cast<qsizetype>(tendencia_.puntos.size()));
    for (const PuntoTendencia& p : tendencia_.puntos)
        puntos.append({p.x, p.y});
    // Replaces the whole series at once, so the chart is told of one change and not of one for
    // each point.
    serie_->replace(puntos);
    ponerEjes();
    QString nota = tr("Elements plotted: %1.").arg(tendencia_.puntos.size());
    if (tendencia_.fueraPorLogaritmo > 0)
        nota += ' ' + tr("Left out: %1, whose values of zero or below a logarithmic axis "
                         "cannot show.")
                          .arg(tendencia_.fueraPorLogaritmo);
    nota_->setText(nota);
    grafico_->setTitle(
        tr("%1 against %2")
            .arg(nombrePropiedad(propiedadesTrazables()[static_cast<std::size_t>(ejes.y)]),
                 nombrePropiedad(propiedadesTrazables()[static_cast<std::size_t>(ejes.x)])));
    llenarTabla();
    dibujarRecta();
    // The marked element may have new coordinates, be gone from the subset or have come back into
    // it, so its frame is placed again from the number remembered.
    marcar(marcado_);
    colocarRotulos();
}

// Sorting must be off while the rows are filled: with it on, writing a cell of the sorted column
// can move its row, and the cells that follow would land in another element's row. Enabling it
// again sorts by the column the user last chose.
void TTendencias::llenarTabla() {
    tabla_->setSortingEnabled(false);
    tabla_->setUpdatesEnabled(false);
    tabla_->setHorizontalHeaderLabels({tr("Z"), tr("Symbol"), tr("Element"),
                                       tituloEje(ejeX_->currentIndex()),
                                       tituloEje(ejeY_->currentIndex())});
    // Surplus rows go with their cells; in the rows that stay, setItem() deletes the cell it
    // replaces.
    tabla_->setRowCount(static_cast<int>(tendencia_.puntos.size()));
    int fila = 0;
    for (const PuntoTendencia& p : tendencia_.puntos) {
        const TElemento& r = porNumero_[p.numero];
        tabla_->setItem(fila, 0, celdaNumero(p.numero));
        tabla_->setItem(fila, 1, celdaTexto(desdeAnsi(Trim(r.Simbolo))));
        tabla_->setItem(fila, 2, celdaTexto(nombreElemento(r)));
        tabla_->setItem(fila, 3, celdaNumero(p.x));
        tabla_->setItem(fila, 4, celdaNumero(p.y));
        ++fila;
    }
    tabla_->setSortingEnabled(true);
    tabla_->resizeColumnsToContents();
    tabla_->setUpdatesEnabled(true);
}

// Begins by clearing the line and its equation, so every early return leaves no trace of an
// earlier fit. It relies on ponerEjes() having made the horizontal axis for the present scale.
void TTendencias::dibujarRecta() {
    linea_->clear();
    ecuacion_->clear();
    if (!recta_->isChecked())
        return;
    const bool lx = logX_->isChecked(), ly = logY_->isChecked();
    // The fit is told which axes are logarithmic, as its slope and intercept must belong to the
    // logarithms there. That way the line is straight on the screen.
    const std::optional<Ajuste> a = ajustarRecta(tendencia_.puntos, lx, ly);
    if (!a) {
        ecuacion_->setText(tr("No line: it needs two points with different X values."));
        return;
    }
    // The line runs across the whole axis, not just between the outermost points.
    const QAbstractAxis* ejeX = ejesX_[lx ? 1 : 0];
    double x0 = 0, x1 = 1;
    if (const auto* v = qobject_cast<const QValueAxis*>(ejeX))
        x0 = v->min(), x1 = v->max();
    else if (const auto* l = qobject_cast<const QLogValueAxis*>(ejeX))
        x0 = l->min(), x1 = l->max();
    // Straight as plotted: its ends are enough on either kind of axis.
    QList<QPointF> extremos;
    // Values go into the fit's terms and back again. With both axes logarithmic, a slope of 2 and
    // an intercept of 1, the end at x = 100 has u = 2 and v = 5, and is drawn at y = 100000.
    for (double x : {x0, x1}) {
        const double u = lx ? std::log10(x) : x;
        const double v = a->pendiente * u + a->ordenada;
        extremos.append({x, ly ? std::pow(10.0, v) : v});
    }
    linea_->replace(extremos);
    const QString y = ly ? tr("log y") : QStringLiteral("y");
    const QString x = lx ? tr("log x") : QStringLiteral("x");
    // The sign is written apart from the number, whose absolute value follows: an intercept of -3
    // reads as a subtraction of 3 and not as "+ -3".
    const QString signo = a->ordenada < 0 ? QStringLiteral(" \u2212 ") : QStringLiteral(" + ");
    ecuacion_->setText(QStringLiteral("%1 = %2 %3%4%5    r\u00b2 = %6")
                           .arg(y, numeroLocal(a->pendiente), x, signo,
                                numeroLocal(std::abs(a->ordenada)), numeroLocal(a->r2)));
}

// Keeps one text item per point, rotulos_[i] for puntos[i], and reuses the items between redraws.
// With the symbols switched off the count wanted is 0 and all are deleted. It also runs when the
// plot area changes, because the items stand at fixed places and do not follow the points by
// themselves.
void TTendencias::colocarRotulos() {
    const bool ver = simbolos_->isChecked();
    const std::size_t n = ver ? tendencia_.puntos.size() : 0;
    while (rotulos_.size() > n) {
        // Deleting an item also takes it out of the chart's scene.
        delete rotulos_.back();
        rotulos_.pop_back();
    }
    // In the letters of the window's zoom, a little smaller than the axes' figures.
    QFont letra = vista_->font();
    // A font sized in pixels reports a point size of -1, so it is reduced in pixels: 12 becomes
    // 10. The floor of 1 is there because a pixel size must be above zero.
    if (letra.pointSizeF() > 0)
        letra.setPointSizeF(letra.pointSizeF() * 0.85);
    else
        letra.setPixelSize(std::max(1, letra.pixelSize() * 85 / 100));
    while (rotulos_.size() < n) {
        // As a child of the chart the item is placed in the chart's coordinates, the ones
        // mapToPosition() returns.
        auto* t = new QGraphicsSimpleTextItem(grafico_);
        t->setZValue(10);
        rotulos_.push_back(t);
    }
    const QRectF area = grafico_->plotArea();
    for (std::size_t i = 0; i < n; ++i) {
        const PuntoTendencia& p = tendencia_.puntos[i];
        QGraphicsSimpleTextItem* t = rotulos_[i];
        if (t->font() != letra)
            t->setFont(letra);
        t->setText(desdeAnsi(Trim(porNumero_[p.numero].Simbolo)));
        const QPointF en = grafico_->mapToPosition({p.x, p.y}, serie_);
        // An item's position is its top left corner, so taking off its height puts the symbol
        // above the point, a little to the right.
        t->setPos(en + QPointF(5, -t->boundingRect().height() - 1));
        t->setVisible(area.contains(en));
    }
}

// The number is remembered even when that element is not plotted: the frame is then empty, and a
// later redraw shows it if the element comes into the subset.
void TTendencias::marcar(int numero) {
    marcado_ = numero;
    QList<QPointF> marca;
    for (const PuntoTendencia& p : tendencia_.puntos)
        if (p.numero == numero)
            marca.append({p.x, p.y});
    marcador_->replace(marca);
}

// Goes from values to the chart, from there to the scene and then to the view, ending in the
// coordinates that the viewport's mouse events use, so puntoEn() can compare the two.
QPointF TTendencias::posicionDePunto(int indice) const {
    const PuntoTendencia& p = tendencia_.puntos.at(static_cast<std::size_t>(indice));
    const QPointF enGrafico = grafico_->mapToPosition({p.x, p.y}, serie_);
    return vista_->mapFromScene(grafico_->mapToScene(enGrafico));
}

// Looks through the points for the nearest one within kAlcance and returns its position in
// tendencia_.puntos, or -1. The reach shrinks with each hit: a point 6 pixels away is taken first,
// then gives way to one at 4. At equal distances the later point wins.
int TTendencias::puntoEn(const QPointF& posicion) const {
    int mejor = -1;
    double distancia = kAlcance;
    for (std::size_t i = 0; i < tendencia_.puntos.size(); ++i) {
        const QPointF d = posicionDePunto(static_cast<int>(i)) - posicion;
        const double r = std::hypot(d.x(), d.y());
        if (r <= distancia) {
            distancia = r;
            mejor = static_cast<int>(i);
        }
    }
    return mejor;
}

// Three lines: the element with its symbol and number, then the vertical property and the
// horizontal one. Values have six significant digits, more than the equation, and a unit where the
// property has one.
QString TTendencias::textoPunto(const PuntoTendencia& p) const {
    const auto valor = [](int eje, double v) {
        const PropiedadTrazable& pr = propiedadesTrazables().at(static_cast<std::size_t>(eje));
        const std::string propia = unidadTrazable(pr);
        const QString unidad = propia.empty() ? QString() : ' ' + traducirDatoUtf8(propia);
        return nombrePropiedad(pr) + ": " + QLocale().toString(v, 'g', 6) + unidad;
    };
    const TElemento& r = porNumero_[p.numero];
    return QStringLiteral("%1 (%2, %3)\n%4\n%5")
        .arg(nombreElemento(r), desdeAnsi(Trim(r.Simbolo)), QString::number(p.numero),
             valor(ejeY_->currentIndex(), p.y), valor(ejeX_->currentIndex(), p.x));
}

// Watches the plot's viewport alone. A move shows or hides the hint and is still passed on to the
// view; a left press on a point is consumed, while other presses go through.
bool TTendencias::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != vista_->viewport())
        return QWidget::eventFilter(objeto, evento);
    if (evento->type() == QEvent::MouseMove) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        const int i = puntoEn(raton->position());
        if (i < 0)
            QToolTip::hideText();
        else
            QToolTip::showText(raton->globalPosition().toPoint(),
                               textoPunto(tendencia_.puntos[static_cast<std::size_t>(i)]),
                               vista_->viewport());
    } else if (evento->type() == QEvent::MouseButtonPress) {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        // Other buttons count as having hit nothing.
        const int i = raton->button() == Qt::LeftButton ? puntoEn(raton->position()) : -1;
        if (i >= 0) {
            // The number is taken out before the signal goes, so nothing here depends on
            // tendencia_ while the receivers run.
            const int n = tendencia_.puntos[static_cast<std::size_t>(i)].numero;
            protegido([this, n] { emit elementoElegido(n); });
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Reads the table and not tendencia_, so what is copied or exported has the headings on show and
// the rows in the order the user sorted them.
QList<QStringList> TTendencias::filas(bool conPunto) const {
    QList<QStringList> r;
    QStringList cabecera;
    for (int c = 0; c < tabla_->columnCount(); ++c)
        cabecera << tabla_->horizontalHeaderItem(c)->text();
    r << cabecera;
    for (int f = 0; f < tabla_->rowCount(); ++f) {
        QStringList fila;
        for (int c = 0; c < tabla_->columnCount(); ++c) {
            const QTableWidgetItem* item = tabla_->item(f, c);
            // The type tells numbers from text. Atomic numbers are doubles too, as celdaNumero()
            // stores them, but "g" formatting writes 26 without decimals.
            const QVariant d = item->data(Qt::DisplayRole);
            if (d.typeId() == QMetaType::Double && conPunto)
                fila << QString::fromStdString(numeroConPunto(d.toDouble()));
            else if (d.typeId() == QMetaType::Double)
                fila << QLocale().toString(d.toDouble(), 'g', 15);
            else
                fila << d.toString();
        }
        r << fila;
    }
    return r;
}

// Asks for numbers with a decimal point whatever the user's locale, because a decimal comma would
// clash with the comma between fields. Each row, the last included, ends in CR LF.
QByteArray TTendencias::csv() const {
    std::string texto;
    for (const QStringList& fila : filas(true)) {
        std::string linea;
        for (const QString& campo : fila)
            linea += (linea.empty() ? "" : ",") + campoCsv(campo.toStdString());
        texto += linea + "\r\n";
    }
    return QByteArray::fromStdString(texto);
}

// Offers the same rows twice, as tab-separated text and as an HTML table. Unlike the CSV, numbers
// here follow the user's locale. Fields are escaped in the HTML so that "<" or "&" in a name does
// not turn into markup.
void TTendencias::copiarTabla() {
    QString texto, html = QStringLiteral("<table>");
    for (const QStringList& fila : filas(false)) {
        texto += fila.join('\t') + '\n';
        html += QStringLiteral("<tr>");
        for (const QString& campo : fila)
            html += "<td>" + campo.toHtmlEscaped() + "</td>";
        html += QStringLiteral("</tr>");
    }
    copiar(texto, html + QStringLiteral("</table>"));
}

void TTendencias::exportarCsv() {
    const QString archivo =
        pedirArchivo(this, tr("Export plotted values"), tr("Plotted values.csv"),
                     tr("CSV file (*.csv);;All files (*)"));
    // No name means there is nothing to write, and no message is shown.
    if (archivo.isEmpty())
        return;
    QString error;
    if (!escribirArchivo(archivo, csv(), error))
        informarError(textoDeError(error));
}

// The filter picked in the dialog goes to nombreDeImagen() along with the name typed; the
// picture's format is then taken from the resulting name.
void TTendencias::exportarImagen() {
    QString filtro;
    const QString archivo =
        nombreDeImagen(pedirArchivo(this, tr("Save plot as"), tr("Plot.png"),
                                    tr("PNG image (*.png);;SVG image (*.svg)"), &filtro),
                       filtro);
    if (archivo.isEmpty())
        return;
    QString error;
    if (!escribirArchivo(archivo, imagenDe(vista_, formatoDeArchivo(archivo)), error))
        informarError(textoDeError(error));
}

// A small likeness of the plot: two axes, the line and five points in the colours crearGrafico()
// uses. Y grows downwards in a pixmap, so the line from (3, 14) to (16, 3) rises.
QIcon iconoTendencias() {
    QPixmap dibujo(18, 18);
    dibujo.fill(Qt::transparent);
    QPainter p(&dibujo);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(1, 1, 1, 16);
    p.drawLine(1, 16, 17, 16);
    p.setPen(QPen(QColor(0xCC, 0x33, 0x11), 1));
    p.drawLine(3, 14, 16, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x44, 0x77, 0xAA));
    for (const QPointF& c :
         {QPointF(4, 11), QPointF(7, 12), QPointF(9, 7), QPointF(12, 8), QPointF(14, 3)})
        p.drawEllipse(c, 1.5, 1.5);
    return QIcon(dibujo);
}

} // namespace crisolan
