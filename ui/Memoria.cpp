// The main window opens as the user left it: which panels are shown and where, the element
// on show, the finder's choice, the window's place and state. What cannot be used (missing,
// unreadable or nonsense) is left at its start-up state without a word, and nothing is
// written until the user has changed something.
#include "VMadre.h"

#include "Ajustes.h"
#include "Texto.h"
#include "controls/Panel.h"
#include "data/Buscador.h"
#include "data/Conversiones.h"

#include <QCloseEvent>
#include <QComboBox>

namespace crisolan {

namespace {

const char* const kClaveElemento = "Element";
const char* const kClaveBuscador = "FinderItem";
const char* const kClaveVentana = "Window";
const char* const kClaveVisible = "Visible";
const char* const kClaveLugar = "Position";

QString grupoPanel(const QWidget* panel) {
    return QStringLiteral("Panels/") + panel->objectName();
}

} // namespace

TMadre::Sesion TMadre::sesionActual() const {
    Sesion s;
    s.elemento = PNumero->Caption().toInt();
    s.itemBuscador = Combolistar->currentText();
    for (const auto& [panel, lugar] : disposicion_)
        s.paneles.emplace_back(!panel->isHidden(), panel->pos());
    s.ventana = saveGeometry();
    return s;
}

void TMadre::restaurarSesion() {
    const auto ajustes = abrirAjustes();
    ajustes->beginGroup(QString::fromLatin1(kGrupoSesion));

    // Nonsense is refused by restoreGeometry, and a place off every screen is brought back
    // onto one by it; either way the window keeps its start-up place.
    const QVariant ventana = ajustes->value(kClaveVentana);
    if (ventana.metaType().id() == QMetaType::QByteArray)
        restoreGeometry(ventana.toByteArray());

    for (const auto& [panel, lugar] : disposicion_) {
        ajustes->beginGroup(grupoPanel(panel));
        const QString visible = ajustes->value(kClaveVisible).toString();
        if (visible == QLatin1String("true") || visible == QLatin1String("false"))
            panel->setHidden(visible == QLatin1String("false"));
        // A place outside the client area is put back when the window first shows.
        const QVariant donde = ajustes->value(kClaveLugar);
        if (donde.metaType().id() == QMetaType::QPoint)
            panel->move(donde.toPoint());
        ajustes->endGroup();
    }

    if (const ItemBuscador* item = buscarItem(aAnsi(ajustes->value(kClaveBuscador).toString()))) {
        const int indice = static_cast<int>(item - kItems.data());
        if (indice != Combolistar->currentIndex()) {
            {
                const QSignalBlocker bloqueo(Combolistar);
                Combolistar->setCurrentIndex(indice);
            }
            CombolistarChange();
        }
    }
    bool numero = false;
    const int n = ajustes->value(kClaveElemento).toString().toInt(&numero);
    if (numero && n >= 1 && n <= TipoLista::kElementos)
        MostrarDatos(n);
    CambiarSeleccionado();
}

void TMadre::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (sesionInicial_ || !creada_)
        return;
    protegido([this] {
        for (const auto& [panel, lugar] : disposicion_)
            if (!cliente_->rect().intersects(panel->geometry()))
                panel->setGeometry(lugar);
        sesionInicial_ = sesionActual();
    });
}

void TMadre::closeEvent(QCloseEvent* evento) {
    protegido([this] { guardarSesion(); });
    QMainWindow::closeEvent(evento);
}

void TMadre::guardarSesion() {
    if (!sesionInicial_)
        return;
    const Sesion s = sesionActual();
    if (s == *sesionInicial_)
        return;
    const auto ajustes = abrirAjustes();
    ajustes->beginGroup(QString::fromLatin1(kGrupoSesion));
    ajustes->setValue(kClaveVentana, s.ventana);
    for (std::size_t i = 0; i < disposicion_.size(); ++i) {
        ajustes->beginGroup(grupoPanel(disposicion_[i].first));
        ajustes->setValue(kClaveVisible, s.paneles[i].first);
        ajustes->setValue(kClaveLugar, s.paneles[i].second);
        ajustes->endGroup();
    }
    ajustes->setValue(kClaveBuscador, s.itemBuscador);
    ajustes->setValue(kClaveElemento, s.elemento);
    // What was remembered is now the state to compare with.
    sesionInicial_ = s;
}

} // namespace crisolan
