// The keyboard way through the main window: a focus order that follows the layout, and the
// periodic table as one Tab stop, the selection marker, whose arrow keys move the selection
// across the table (Home and End to the first and last element). Every move goes through
// the same handlers as a click on a tile.
#include "VMadre.h"

#include "Informe.h"
#include "Texto.h"
#include "controls/Panel.h"
#include "data/Conversiones.h"
#include "data/Geometria.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

namespace crisolan {

namespace {

// Hands the marker's key presses to the window; what it does not take goes on as usual.
class TFiltroTeclas : public QObject {
public:
    TFiltroTeclas(QObject* padre, std::function<bool(int)> manejar)
        : QObject(padre), manejar_(std::move(manejar)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress)
            return QObject::eventFilter(objeto, evento);
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->modifiers() & ~Qt::KeypadModifier)
            return false;
        return manejar_(tecla->key());
    }

private:
    std::function<bool(int)> manejar_;
};

} // namespace

void TMadre::prepararTeclado() {
    Sel->setFocusPolicy(Qt::TabFocus);
    Sel->installEventFilter(new TFiltroTeclas(Sel, [this](int tecla) {
        bool hecha = false;
        protegido([&] { hecha = teclaTabla(tecla); });
        return hecha;
    }));
    for (QToolButton* b : {patras, atras, alante, palante, SpeedButton1})
        b->setFocusPolicy(Qt::TabFocus);

    // Tool bar, then the periodic table and the finder below it, then the element's
    // properties on the right: left to right, top to bottom, panel by panel.
    const std::vector<QWidget*> orden = {
        findChild<QToolButton*>("JvSpeedItem1"),
        findChild<QToolButton*>("bacercade"),
        findChild<QToolButton*>("bsalir"),
        findChild<QToolButton*>("bmasamolar"),
        PSimboloPrincipal,
        PNombrePrincipal,
        PNumeroPrincipal,
        Sel,
        Combolistar,
        ListaEnOrden,
        patras,
        atras,
        alante,
        palante,
        glPageControl1,
        SpeedButton1,
    };
    for (std::size_t i = 1; i < orden.size(); ++i)
        if (orden[i - 1] && orden[i])
            setTabOrder(orden[i - 1], orden[i]);
}

bool TMadre::teclaTabla(int tecla) {
    const int actual = StrToInt(aAnsi(PNumero->Caption()));
    int destino = 0;
    const auto vecina = [&](Flecha flecha) {
        // The tiles' places, read from the table itself so that every tile it holds counts.
        std::vector<Punto> lugares(static_cast<std::size_t>(TipoLista::kElementos) + 1,
                                   Punto{-1000000, -1000000});
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            if (const TPanel* ficha = fichas_[static_cast<std::size_t>(n)])
                lugares[static_cast<std::size_t>(n)] = {ficha->x(), ficha->y()};
        return fichaVecina(lugares, actual, flecha);
    };
    switch (tecla) {
    case Qt::Key_Left:
        destino = vecina(Flecha::Izquierda);
        break;
    case Qt::Key_Right:
        destino = vecina(Flecha::Derecha);
        break;
    case Qt::Key_Up:
        destino = vecina(Flecha::Arriba);
        break;
    case Qt::Key_Down:
        destino = vecina(Flecha::Abajo);
        break;
    case Qt::Key_Home:
        destino = 1;
        break;
    case Qt::Key_End:
        destino = TipoLista::kElementos;
        break;
    default:
        return false;
    }
    // At an edge of the table the key does nothing, and is still the table's.
    if (destino >= 1 && destino <= TipoLista::kElementos && destino != actual)
        if (TPanel* ficha = fichas_[static_cast<std::size_t>(destino)])
            ElementoClick(ficha);
    return true;
}

} // namespace crisolan
