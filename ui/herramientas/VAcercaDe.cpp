// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/herramientas/VAcercaDe.h"

#include "controls/Panel.h"
#include "generado/Version.h"
#include "ui/base/Colores.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/base/Jpeg.h"
#include "ui/base/Texto.h"
#include "ui/ventana/PaginaInicio.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

namespace crisolan {

namespace {

// Builds the About window from widgets placed by pixel and scrolls the credits up a panel inside
// it. The credits stand in a table marked for translation; the dialog translates them as it is
// built and hands them to the panel, whose timer moves an offset that painting turns into line
// positions. The text stands still until the window is activated, which starts the timer, and each
// later activation begins the credits again. The banner and the underlined address open the home
// page through one shared function.
const char* const kCreditos[] = {
    "Crisolan " CRISOLAN_VERSION,
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Periodic Table"),
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "of the Elements"),
    "",
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Programming"),
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "The Crisolan team"),
    "",
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Element data"),
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Open data sets:"),
    "BODR, pymatgen,",
    "periodictable,",
    "periodic-table.js",
    "",
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Element texts"),
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Written for Crisolan"),
    "",
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Pictures"),
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Drawn for Crisolan"),
    "",
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Built with"),
    "Qt, libjpeg",
    "",
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Licence"),
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "GNU General Public"),
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "License, version 3"),
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "or later"),
    "",
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "Free for everyone"),
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "who learns and"),
    QT_TRANSLATE_NOOP("crisolan::TAcercaDe", "teaches chemistry"),
};

// The picture is inset by two pixels on each side so that the frame's sunken edge stays visible: a
// frame 397 by 153 holds a picture 393 by 149, stretched to fit. The frame belongs to `padre`;
// what is returned is the inner label, for the caller to name.
QLabel* imagen(QWidget* padre, const QString& recurso, const QRect& donde) {
    auto* marco = new TPanel(padre);
    marco->SetBiselExterior(TPanel::Bisel::Hundido);
    marco->setGeometry(donde);
    auto* dibujo = new QLabel(marco);
    dibujo->setPixmap(QPixmap::fromImage(cargarJpeg(recurso)));
    dibujo->setGeometry(2, 2, donde.width() - 4, donde.height() - 4);
    dibujo->setScaledContents(true);
    return dibujo;
}

// A label that reports clicks, for the banner picture.
class TImagenPulsable : public QLabel {
public:
    using QLabel::QLabel;
    // May stay empty: a click then does nothing.
    std::function<void()> alPulsar;

protected:
    // Counts the release of whichever button as a click. The check matters because calling an
    // empty std::function throws.
    void mouseReleaseEvent(QMouseEvent*) override {
        if (alPulsar)
            alPulsar();
    }
};

} // namespace

// ---------------------------------------------------------------------------------------

TPanelCreditos::TPanelCreditos(QWidget* parent) : QWidget(parent), reloj_(new QTimer(this)) {
    // Only sets the pace; the timer does not run until Reiniciar starts it.
    reloj_->setInterval(kIntervalo);
    connect(reloj_, &QTimer::timeout, this, &TPanelCreditos::Avanzar);
    setFont(fuente("Verdana", 9));
}

// The offset goes back to 0 because it counts within a cycle as long as the old text. Whether the
// timer runs is left as it was.
void TPanelCreditos::SetLineas(const QStringList& lineas) {
    lineas_ = lineas;
    desplazamiento_ = 0;
    update();
}

void TPanelCreditos::Reiniciar() {
    reloj_->stop();
    desplazamiento_ = 0;
    update();
    reloj_->start();
}

bool TPanelCreditos::Activo() const {
    return reloj_->isActive();
}

// Avanzar and paintEvent both measure with this, so the cycle's length matches the height of the
// text as painted, whatever the font.
int TPanelCreditos::altoLinea() const {
    return QFontMetrics(font()).height() + 2;
}

void TPanelCreditos::Avanzar() {
    // A full cycle runs the whole text from below the bottom edge to above the top one.
    const int ciclo = height() + altoLinea() * static_cast<int>(lineas_.size());
    // A panel 133 pixels high with 30 lines of 16 has a cycle of 133 + 480 = 613, so the offset
    // runs from 0 to 612 and returns to 0. A cycle of 0, no height and no lines, must not reach
    // the remainder, which would divide by zero.
    desplazamiento_ = ciclo > 0 ? (desplazamiento_ + 1) % ciclo : 0;
    update();
}

void TPanelCreditos::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    const int alto = altoLinea();
    // At offset 0 the first line's top is on the bottom edge, so the panel starts blank; from
    // there each step lifts the whole text by one pixel.
    int y = height() - desplazamiento_;
    for (const QString& linea : lineas_) {
        // Lines wholly above or below the panel are not drawn, but `y` still moves past them so
        // that the others keep their places.
        if (y + alto >= 0 && y <= height()) {
            const QRect r(0, y, width(), alto);
            // Engraved: a light copy one pixel below and right of the dark text.
            p.setPen(Qt::white);
            p.drawText(r.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter, linea);
            p.setPen(colores::kFondo);
            p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, linea);
        }
        y += alto;
    }
}

// ---------------------------------------------------------------------------------------

TAcercaDe::TAcercaDe(QWidget* parent) : QDialog(parent) {
    setObjectName("AcercaDe");
    setWindowTitle(tr("About Crisolan"));
    // The children have fixed positions and no layout, so the window must not be resized.
    setFixedSize(416, 377);
    const QFont base = fuente("MS Sans Serif", 11);
    setFont(base);

    imagen(this, dibujoConPalabras("logo"), {8, 8, 397, 153})->setObjectName("Image1");

    auto* info = new QGroupBox(tr("Info"), this);
    info->setObjectName("glGroupBox1");
    info->setGeometry(7, 169, 401, 168);
    info->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid %1; margin-top: 14px; "
                       "background: %2; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 0; "
                       "right: 0; padding: 1px 6px; background: %3; color: white; }")
            .arg(colores::kFondo.name(), colores::kCara.name(), colores::kTitulo.name()));

    auto* visita = new QLabel(tr("For Free Chemistry Software visit:"), info);
    visita->setObjectName("Label7");
    const QFont negrita = fuente("MS Sans Serif", 11, true);
    visita->setFont(negrita);
    visita->move(30, 32);
    // Comes after the bold font is set, since the label's size depends on it.
    visita->adjustSize();

    crearEnlaces(info, negrita);
    crearAutores(info);

    auto* cerrar = new QToolButton(this);
    cerrar->setObjectName("RxSpeedButton1");
    cerrar->setText(tr("&Close"));
    cerrar->setIcon(QIcon(":/ui/resources/close.png"));
    cerrar->setIconSize(QSize(16, 16));
    cerrar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cerrar->setGeometry(336, 344, 73, 25);
    connect(cerrar, &QToolButton::clicked, this,
            [this] { protegido([this] { RxSpeedButton1Click(); }); });
}

// The banner and the address, both opening the home page.
void TAcercaDe::crearEnlaces(QWidget* info, const QFont& negrita) {
    auto* marcoBanner = new TPanel(info);
    marcoBanner->setObjectName("Panel2");
    marcoBanner->SetBiselExterior(TPanel::Bisel::Hundido);
    marcoBanner->setGeometry(16, 48, 221, 90);
    auto* banner = new TImagenPulsable(marcoBanner);
    banner->setObjectName("Image2");
    banner->setPixmap(QPixmap::fromImage(cargarJpeg(dibujoConPalabras("banner"))));
    banner->setGeometry(2, 2, 217, 89);
    banner->setScaledContents(true);
    banner->setCursor(Qt::PointingHandCursor);
    banner->setToolTip(direccionPaginaInicio());
    // The label has no click signal of its own, so the action is handed over as a callback.
    banner->alPulsar = [this] { protegido([this] { Image2Click(); }); };

    auto* enlace = new TEtiqueta(info);
    enlace->setObjectName("Label1");
    enlace->setFont(negrita);
    enlace->SetSubrayado(true);
    enlace->SetColorFuente(colores::kMarino);
    enlace->SetCaption(direccionPaginaInicio());
    // More than a hint: Label8Click opens the address it reads from this tooltip, so a change here
    // changes where the link leads.
    enlace->setToolTip(direccionPaginaInicio());
    enlace->setCursor(Qt::PointingHandCursor);
    enlace->move(16, 144);
    // Sized last, once the font and the caption are in place.
    enlace->AjustarTamano();
    connect(enlace, &TEtiqueta::clicked, this,
            [this, enlace] { protegido([this, enlace] { Label8Click(enlace); }); });
}

void TAcercaDe::crearAutores(QWidget* info) {
    auto* autores = new QGroupBox(tr("Authors"), info);
    autores->setObjectName("glGroupBox2");
    autores->setGeometry(248, 8, 149, 153);
    autores->setStyleSheet(
        QStringLiteral("QGroupBox { background: %1; }").arg(colores::kCara.name()));
    creditos_ = new TPanelCreditos(autores);
    creditos_->setObjectName("Panel");
    creditos_->setGeometry(2, 16, 145, 133);
    // `tr` looks in the context crisolan::TAcercaDe here, the same one the table's markers name;
    // the two must stay equal or the lines appear untranslated.
    QStringList lineas;
    // Names and the first line are the same in every language; tr leaves them as they are.
    for (const char* linea : kCreditos)
        lineas << (*linea ? tr(linea) : QString());
    creditos_->SetLineas(lineas);
}

bool TAcercaDe::event(QEvent* e) {
    // The credits start again on activation, and the event still goes on to QDialog, which needs
    // it for its own work.
    if (e->type() == QEvent::WindowActivate)
        protegido([this] { FormActivate(); });
    return QDialog::event(e);
}

void TAcercaDe::FormActivate() {
    creditos_->Reiniciar();
}

void TAcercaDe::RxSpeedButton1Click() {
    close();
}

void TAcercaDe::Label8Click(QObject* sender) {
    // A sender that is not a TEtiqueta is ignored.
    if (auto* etiqueta = qobject_cast<TEtiqueta*>(sender))
        abrirDireccionOAvisar(this, etiqueta->toolTip());
}

void TAcercaDe::Image2Click() {
    abrirDireccionOAvisar(this, direccionPaginaInicio());
}

} // namespace crisolan
