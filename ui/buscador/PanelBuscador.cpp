// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/buscador/PanelBuscador.h"

#include "aplicacion/EjeGrafico.h"
#include "aplicacion/Ranking.h"
#include "controls/ALabel.h"
#include "controls/Panel.h"
#include "data/Buscador.h"
#include "data/Conversiones.h"
#include "data/PropiedadesExtra.h"
#include "ui/base/Colores.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Texto.h"
#include "ui/buscador/GraficoBuscador.h"
#include "ui/ventana/Conectar.h"

#include <QChart>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QThread>
#include <QValueAxis>
#include <functional>
#include <map>

namespace crisolan {

namespace {

// What an entry holds besides its text: its element's symbol, drawn at the right of the row.
constexpr int kRolSimbolo = Qt::UserRole;

// White entries; the selected one shaded from white to blue, top to bottom; the one under
// the mouse lit; long entries wrapped onto further lines; the element's symbol at the right.
// The rows end where the unit caption begins, so the caption never hides part of the
// selection bar.
class TDibujanteLista : public QStyledItemDelegate {
public:
    // `libre` gives the viewport's width left of the unit caption.
    TDibujanteLista(std::function<int()> libre, QObject* padre)
        : QStyledItemDelegate(padre), libre_(std::move(libre)) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override {
        QRect r = opcion.rect;
        r.setRight(std::min(r.right(), libre_() - 1));
        p->save();
        if (opcion.state & QStyle::State_Selected) {
            QLinearGradient degradado(r.topLeft(), r.bottomLeft());
            degradado.setColorAt(0, Qt::white);
            degradado.setColorAt(1, colores::kSeleccionFin);
            p->fillRect(r, degradado);
        } else if (opcion.state & QStyle::State_MouseOver) {
            p->fillRect(r, colores::kBajoRaton);
        } else {
            p->fillRect(r, Qt::white);
        }
        p->setFont(opcion.font);
        const QString simbolo = indice.data(kRolSimbolo).toString();
        const int anchoSimbolo = anchoDe(opcion.font, simbolo);
        if (!simbolo.isEmpty()) {
            p->setPen(colores::kApagado);
            p->drawText(r.adjusted(3, 1, -3, -1), Qt::AlignRight | Qt::AlignTop, simbolo);
        }
        p->setPen(Qt::black);
        p->drawText(r.adjusted(3, 1, -3 - anchoSimbolo, -1),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, indice.data().toString());
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        const QFontMetrics fm(opcion.font);
        const int fila = std::min(opcion.rect.width() > 0 ? opcion.rect.width() : 126, libre_());
        const int ancho = std::max(20, fila - 6);
        const int anchoTexto =
            std::max(10, ancho - anchoDe(opcion.font, indice.data(kRolSimbolo).toString()));
        const QRect r = fm.boundingRect(QRect(0, 0, anchoTexto, 10000), Qt::TextWordWrap,
                                        indice.data().toString());
        return {ancho + 6, r.height() + 2};
    }

private:
    // The symbol's room, with a gap before it; none without a symbol.
    static int anchoDe(const QFont& letra, const QString& simbolo) {
        return simbolo.isEmpty() ? 0 : QFontMetrics(letra).horizontalAdvance(simbolo) + 4;
    }

    std::function<int()> libre_;
};

// The ranked list. Taking the keyboard focus makes no entry current: only the user's pick
// selects one, so a list left without a selected entry (the element on show is not ranked)
// stays so, and the element on show does not change.
class TListaOrdenada : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* evento) override {
        const bool sinEntrada = currentRow() < 0;
        const QSignalBlocker bloqueo(this);
        QListWidget::focusInEvent(evento);
        if (sinEntrada && currentRow() >= 0)
            setCurrentRow(-1);
    }
};

// Scales the value axis to the plotted values on round numbers.
void escalar(QValueAxis* eje, double minimo, double maximo) {
    const RangoEje escala = escalaEje(minimo, maximo);
    eje->setRange(escala.minimo, escala.maximo);
    eje->setTickCount(escala.marcas);
}

} // namespace

TPanelBuscador::TPanelBuscador(TipoLista& orden, const TipoLista& porNumero, QWidget* parent)
    : TPanelTitulo(Barra::Izquierda, parent), orden_(orden), porNumero_(porNumero) {
    setObjectName("PanelBuscadorPropiedades");
    SetCaption(tr("Finder"));
    SetFuenteTitulo(fuente("MS Sans Serif", 13, true));
    SetColorFondo(colores::kCara);
    setGeometry(kLugar);
    crearGrafico();
    Combolistar = new QComboBox(this);
    Combolistar->setObjectName("Combolistar");
    Combolistar->setFont(fuente("Arial", 9));
    Combolistar->setGeometry(26, 0, 145, 20);
    Combolistar->setMaxVisibleItems(21);
    for (const ItemBuscador& item : kItems)
        Combolistar->addItem(traducirDato(item.texto));
    // The further properties come after the items, whose places sessions and tests know.
    for (const ColumnaPropiedad& c : kColumnasPropiedades)
        Combolistar->addItem(QCoreApplication::translate("PropiedadesExtra", c.etiqueta));
    connect(Combolistar, &QComboBox::currentIndexChanged, this, &TPanelBuscador::propiedadElegida);
    crearLista();
    crearRotulos();
}

void TPanelBuscador::crearGrafico() {
    auto* grafico = new QChart;
    grafico->legend()->hide();
    grafico->setBackgroundRoundness(0);
    // The chart's left edge lies under the list and its top edge above the panel: the
    // margins keep the axis labels and the title clear of both.
    grafico->setMargins(QMargins(10, 6, 4, 0));
    grafico->layout()->setContentsMargins(0, 0, 0, 0);
    grafico->setTitleFont(fuente("Arial", 10, true));
    Series1 = new QLineSeries;
    Series1->setObjectName("Series1");
    Series1->setPen(QPen(colores::kSerie, 1));
    Series1->setPointsVisible(false);
    grafico->addSeries(Series1);
    ejeX_ = new QValueAxis;
    ejeY_ = new QValueAxis;
    for (QValueAxis* eje : {ejeX_, ejeY_}) {
        eje->setLabelsFont(fuente("Arial", 9));
        eje->setLabelFormat("%g");
        eje->setTickCount(5);
        eje->setGridLinePen(QPen(colores::kRejilla));
    }
    // The atomic numbers always span the whole table, whatever is plotted.
    ejeX_->setRange(1, TipoLista::kElementos);
    ejeX_->setTickType(QValueAxis::TicksDynamic);
    ejeX_->setTickAnchor(0);
    ejeX_->setTickInterval(20);
    grafico->addAxis(ejeX_, Qt::AlignBottom);
    grafico->addAxis(ejeY_, Qt::AlignLeft);
    Series1->attachAxis(ejeX_);
    Series1->attachAxis(ejeY_);
    Chart2 = new TGraficoBuscador(grafico, Series1, this);
    // A click on a point shows that element at once, as a click on its tile does.
    connect(Chart2, &TGraficoBuscador::puntoPulsado, this, &TPanelBuscador::elementoElegido);
    Chart2->setObjectName("Chart2");
    Chart2->setRenderHint(QPainter::Antialiasing);
    Chart2->setGeometry(163, -5, 281, 148);
    Chart2->setFrameShape(QFrame::NoFrame);
}

void TPanelBuscador::crearLista() {
    auto* panel5 = new TPanel(this);
    panel5->setObjectName("Panel5");
    panel5->SetColor(colores::kCara);
    panel5->SetBiselExterior(TPanel::Bisel::Hundido);
    panel5->setGeometry(27, 21, 144, 120);

    ListaEnOrden = new TListaOrdenada(this);
    ListaEnOrden->setObjectName("ListaEnOrden");
    ListaEnOrden->setGeometry(29, 23, 139, 117);
    ListaEnOrden->setFont(fuente("Arial", 11));
    ListaEnOrden->setFrameShape(QFrame::NoFrame);
    ListaEnOrden->setWordWrap(true);
    ListaEnOrden->setUniformItemSizes(false);
    ListaEnOrden->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListaEnOrden->setMouseTracking(true);
    ListaEnOrden->viewport()->setAttribute(Qt::WA_Hover);
    ListaEnOrden->setItemDelegate(new TDibujanteLista(
        [this] {
            const int ancho = ListaEnOrden->viewport()->width();
            if (!PUnidades || !PUnidades->isVisibleTo(this))
                return ancho;
            return std::clamp(PUnidades->x() - ListaEnOrden->viewport()->mapTo(this, QPoint()).x(),
                              0, ancho);
        },
        ListaEnOrden));
    conectarProtegido(this, ListaEnOrden, &QListWidget::currentRowChanged,
                      &TPanelBuscador::ListaEnOrdenChange);
}

void TPanelBuscador::crearRotulos() {
    PUnidades = new TPanel(this);
    PUnidades->setObjectName("PUnidades");
    PUnidades->SetColor(Qt::white);
    PUnidades->SetBiselExterior(TPanel::Bisel::Ninguno);
    PUnidades->setGeometry(136, 23, 16, 117);
    LUnidades = new TALabel(PUnidades);
    LUnidades->setObjectName("LUnidades");
    LUnidades->SetAngle(2700);
    LUnidades->setFont(fuente("Arial", 9));
    LUnidades->SetTransparent(true);
    LUnidades->SetAutoSize(false);
    LUnidades->SetCaption("Unidades");
    LUnidades->setGeometry(0, 2, 16, 113);

    PListar = new TPanel(this);
    PListar->setObjectName("PListar");
    PListar->SetColor(Qt::white);
    PListar->SetBiselExterior(TPanel::Bisel::Hundido);
    PListar->SetAlineacion(Qt::AlignLeft | Qt::AlignVCenter);
    PListar->setFont(fuente("Arial", 9));
    PListar->SetCaption(traducirDato(kItems[1].texto));
    PListar->setGeometry(28, 1, 125, 17);
    // The caption box covers the combo's text field: a click on it opens the list.
    connect(PListar, &TPanel::clicked, Combolistar, &QComboBox::showPopup);

    nografico = new TPanel(this);
    nografico->setObjectName("nografico");
    nografico->SetColor(colores::kCara);
    nografico->SetBiselExterior(TPanel::Bisel::Ninguno);
    nografico->setFont(fuente("Arial", 11, true));
    nografico->SetColorFuente(colores::kApagado);
    nografico->SetCaption(tr("No graph"));
    nografico->setGeometry(173, 0, 268, 140);
    auto* imagen = new QLabel(nografico);
    imagen->setObjectName("Image11");
    imagen->setPixmap(QPixmap(":/ui/resources/nograph.png"));
    imagen->setGeometry(118, 28, 32, 32);
    nografico->hide();
}

// ---------------------------------------------------------------------------------------

int TPanelBuscador::indiceItem() const {
    const int indice = Combolistar->currentIndex();
    return indice >= 0 && indice < kNumeroItems ? indice : -1;
}

int TPanelBuscador::columnaExtra() const {
    const int columna = Combolistar->currentIndex() - kNumeroItems;
    return columna >= 0 && columna < static_cast<int>(kColumnasPropiedades.size()) ? columna : -1;
}

QString TPanelBuscador::textoItem() const {
    // A further property by its English label, which the command line's names take too.
    if (const int columna = columnaExtra(); columna >= 0)
        return QString::fromUtf8(kColumnasPropiedades[static_cast<std::size_t>(columna)].etiqueta);
    const int indice = indiceItem();
    return indice < 0 ? Combolistar->currentText()
                      : desdeAnsi(kItems[static_cast<std::size_t>(indice)].texto);
}

QString TPanelBuscador::rotuloItem() const {
    return Combolistar->currentText();
}

void TPanelBuscador::fijarItem(int indice) {
    const QSignalBlocker bloqueo(Combolistar);
    Combolistar->setCurrentIndex(indice);
}

void TPanelBuscador::listar() {
    const int indice = indiceItem();
    if (indice < 0) {
        if (const int columna = columnaExtra(); columna >= 0)
            listarExtra(static_cast<std::size_t>(columna));
        return;
    }
    const ItemBuscador& item = kItems[static_cast<std::size_t>(indice)];
    nografico->hide();
    Chart2->fijarPuntos({}, {});
    PUnidades->hide();
    PListar->SetCaption(Combolistar->itemText(indice));
    Chart2->fijarTitulos(QString(), QString());
    if (item.unidad) {
        LUnidades->SetCaption(traducirDato(unidadItem(item)));
        PUnidades->show();
    }
    std::vector<EntradaRanking> ranking = ordenarYListar(item, orden_);
    if (item.lista == ReglaLista::Nombre && !hablaIngles())
        ranking = ordenarPorNombre();
    // Emptying and filling the list is no pick by the user.
    const QSignalBlocker bloqueo(ListaEnOrden);
    ListaEnOrden->clear();
    for (const EntradaRanking& entrada : ranking)
        ListaEnOrden->addItem(entradaLista(item, entrada));
    if (item.titulo)
        dibujar(item);
    else
        nografico->show();
}

void TPanelBuscador::dibujar(const ItemBuscador& item) {
    Chart2->fijarTitulos(traducirDato(item.titulo),
                         item.unidad ? traducirDato(unidadItem(item)) : QString());
    QList<QPointF> puntos;
    QStringList textos;
    puntos.reserve(TipoLista::kElementos);
    textos.reserve(TipoLista::kElementos);
    for (int i = 1; i <= TipoLista::kElementos; ++i) {
        double y = 0;
        if (valorPunto(item, porNumero_[i], i, y)) {
            puntos.append({static_cast<double>(i), y});
            textos.append(pistaPunto(item, porNumero_[i]));
        }
    }
    double minY = 0, maxY = 1;
    if (!puntos.isEmpty()) {
        minY = maxY = puntos.front().y();
        for (const QPointF& p : puntos) {
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
    }
    escalar(ejeY_, minY, maxY);
    Chart2->fijarPuntos(puntos, textos);
}

void TPanelBuscador::listarExtra(std::size_t columna) {
    const ColumnaPropiedad& c = kColumnasPropiedades[columna];
    const QString nombre = QCoreApplication::translate("PropiedadesExtra", c.etiqueta);
    const QString unidad = QString::fromStdString(unidadColumna(c));
    nografico->hide();
    Chart2->fijarPuntos({}, {});
    PListar->SetCaption(nombre);
    LUnidades->SetCaption(unidad);
    PUnidades->show();
    const QSignalBlocker bloqueo(ListaEnOrden);
    ListaEnOrden->clear();
    // A file that cannot be read leaves the list empty and says why, through the handler.
    const TablaPropiedades& propiedades = propiedadesDelPrograma();
    const std::vector<FilaRanking> filas = filasRankingPropiedad(propiedades, columna, orden_);
    std::vector<int> numeros;
    for (const FilaRanking& f : filas)
        numeros.push_back(f.numero);
    ponerAlFinal(numeros);
    for (const FilaRanking& f : filas) {
        const QString texto = QString::fromStdString(f.texto);
        const QString elemento = nombreElemento(porNumero_[f.numero]);
        auto* fila = new QListWidgetItem(texto);
        fila->setToolTip(pistaLiteral(elemento));
        fila->setData(Qt::AccessibleTextRole, texto + QStringLiteral(", ") + elemento.toLower());
        fila->setData(kRolSimbolo, QString::fromStdString(f.simbolo));
        ListaEnOrden->addItem(fila);
    }
    Chart2->fijarTitulos(tr("%1 / Atomic number").arg(nombre), unidad);
    QList<QPointF> puntos;
    QStringList textos;
    double minY = 0, maxY = 1;
    for (int z = 1; z <= TipoLista::kElementos; ++z) {
        const ValorPropiedad& v = propiedades.de(z).valores[columna];
        if (!v.dado)
            continue;
        const double y = aUnidadMostrada(v.valor, c.magnitud, c.unidad);
        if (puntos.isEmpty())
            minY = maxY = y;
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        std::string mostrado = textoEnUnidadConPunto(v.texto, c.magnitud, c.unidad);
        separadorNacional(mostrado);
        const TElemento& r = porNumero_[z];
        puntos.append({static_cast<double>(z), y});
        textos.append(QStringLiteral("%1 %2 %3: %4 %5")
                          .arg(z)
                          .arg(desdeAnsi(Trim(r.Simbolo)), nombreElemento(r),
                               QString::fromStdString(mostrado), unidad));
    }
    escalar(ejeY_, minY, maxY);
    Chart2->fijarPuntos(puntos, textos);
}

void TPanelBuscador::ponerAlFinal(const std::vector<int>& numeros) {
    std::vector<bool> listado(TipoLista::kElementos + 1, false);
    for (const int n : numeros)
        listado[static_cast<std::size_t>(n)] = true;
    std::vector<int> deseado;
    for (int i = 1; i <= TipoLista::kElementos; ++i)
        if (!listado[static_cast<std::size_t>(orden_[i].Numero)])
            deseado.push_back(orden_[i].Numero);
    deseado.insert(deseado.end(), numeros.begin(), numeros.end());
    for (int p = 1; p <= TipoLista::kElementos; ++p) {
        int j = p;
        while (orden_[j].Numero != deseado[static_cast<std::size_t>(p - 1)])
            ++j;
        orden_.intercambiar(p, j);
    }
}

std::vector<EntradaRanking> TPanelBuscador::ordenarPorNombre() {
    // The records are put in the order of their names as shown, with the table's own
    // exchanges, so that a pick in the list still finds its record at its position.
    std::map<QString, int> numeroDe;
    for (int i = 1; i <= TipoLista::kElementos; ++i)
        numeroDe.emplace(nombreElemento(orden_[i]), orden_[i].Numero);
    QStringList nombres;
    for (const auto& [nombre, numero] : numeroDe)
        nombres << nombre;
    nombres = ordenAlfabetico(nombres);
    std::vector<EntradaRanking> entradas;
    for (int i = 1; i <= static_cast<int>(nombres.size()); ++i) {
        const int numero = numeroDe.at(nombres[i - 1]);
        int j = i;
        while (orden_[j].Numero != numero)
            ++j;
        orden_.intercambiar(i, j);
        entradas.push_back({i, aAnsi(nombres[i - 1])});
    }
    return entradas;
}

QListWidgetItem* TPanelBuscador::entradaLista(const ItemBuscador& item,
                                              const EntradaRanking& entrada) const {
    const TElemento& r = orden_[entrada.posicion];
    const QString nombre = nombreElemento(r);
    // A list of names shows them as the language writes them: the ranking's own texts are in
    // the data file's encoding, which has no Cyrillic or Chinese letters.
    const QString texto = item.lista == ReglaLista::Nombre ? nombre : desdeAnsi(entrada.texto);
    auto* fila = new QListWidgetItem(texto);
    fila->setToolTip(pistaLiteral(nombre));
    // A list of names or symbols already tells the element; the other lists name it beside
    // their value, on the screen by its symbol and for screen readers by its name.
    if (item.lista == ReglaLista::Nombre) {
        fila->setData(Qt::AccessibleTextRole, texto);
        return fila;
    }
    fila->setData(Qt::AccessibleTextRole, texto + QStringLiteral(", ") + nombre.toLower());
    if (item.lista != ReglaLista::Simbolo)
        fila->setData(kRolSimbolo, desdeAnsi(Trim(r.Simbolo)));
    return fila;
}

QString TPanelBuscador::pistaPunto(const ItemBuscador& item, const TElemento& r) const {
    const QString texto = QString::fromStdString(textoPunto(item, r));
    if (hablaIngles())
        return texto;
    // "26 Fe Iron: 7.87 g/cm3" names the element in the language spoken.
    const qsizetype valor = texto.indexOf(QLatin1String(": "));
    if (valor < 0)
        return texto;
    return QStringLiteral("%1 %2 %3")
               .arg(r.Numero)
               .arg(desdeAnsi(Trim(r.Simbolo)), nombreElemento(r)) +
           texto.mid(valor);
}

bool TPanelBuscador::conGrafico() const {
    return !nografico->isVisibleTo(this) && Chart2->numeroPuntos() > 0;
}

void TPanelBuscador::marcar(int n) {
    int posicion = 0;
    for (int i = 1; i <= TipoLista::kElementos; ++i)
        if (orden_[i].Numero == n) {
            posicion = i;
            break;
        }
    const int cuenta = ListaEnOrden->count();
    // Selecting from here is no pick by the user: the list keeps quiet about it.
    const QSignalBlocker bloqueo(ListaEnOrden);
    const int fila = posicion == 0 ? -1 : filaDePosicion(cuenta, posicion);
    if (fila < 0) {
        ListaEnOrden->setCurrentRow(-1);
        ListaEnOrden->clearSelection();
    } else {
        ListaEnOrden->setCurrentRow(fila);
    }
    ListaEnOrden->viewport()->update();
    Chart2->marcar(n);
}

std::vector<QWidget*> TPanelBuscador::ordenTeclado() const {
    return {Combolistar, ListaEnOrden};
}

void TPanelBuscador::ListaEnOrdenChange() {
    const int e = ListaEnOrden->currentRow();
    if (e < 0)
        return;
    QThread::msleep(static_cast<unsigned long>(espera_));
    emit elementoElegido(orden_[posicionDeFila(ListaEnOrden->count(), e)].Numero);
}

} // namespace crisolan
