// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tabla/BusquedaTabla.h"

#include "data/Idioma.h"
#include "data/Isotopos.h"
#include "ui/base/Colores.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/comun/Traducciones.h"
#include "ui/tabla/TablaFichas.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace crisolan {

// Turns the text typed in the field into a set of matching elements and shows the outcome on the
// tiles and in the caption bar. Each change of text runs actualizar, which replaces resultado_,
// forgets the step position in indice_, dims the tiles that do not match and hands the count or
// the error to mostrarCuenta. The keys come through the event filter to paso, which walks
// resultado_.numeros and passes the chosen element to the mostrar callback. Both widgets must
// exist before mostrarCuenta is first called, as it colours the two of them.
TBusquedaTabla::TBusquedaTabla(const Piezas& piezas, QObject* parent)
    : QObject(parent), piezas_(piezas) {
    setObjectName("BusquedaTabla");
    // In the caption bar, between the caption and the close button: the one place of the
    // panel that the tiles, labels, selectors and legend leave free at every zoom.
    campo_ = new QLineEdit(piezas.tabla);
    campo_->setObjectName("Busqueda");
    campo_->setGeometry(112, 1, 168, 16);
    campo_->setFont(fuente("Arial", 10));
    campo_->setTextMargins(1, 0, 1, 0);
    campo_->setClearButtonEnabled(false);
    campo_->setPlaceholderText(tr("Search (Ctrl+F)"));
    campo_->setAccessibleName(tr("Search the table"));
    campo_->setToolTip(tr("A part of a name or symbol, a kind (\"halogen\"), block (\"p-block\"), "
                          "group or period (\"group 2\"), a state (\"liquid\"), \"radioactive\", "
                          "or a condition (\"density > 10\", \"electronegativity 2..3\"); words "
                          "joined must all hold.\nEnter, Down and Up step through the matches, "
                          "Esc clears."));
    cuenta_ = new QLabel(piezas.tabla);
    cuenta_->setObjectName("BusquedaCuenta");
    cuenta_->setGeometry(284, 1, 144, 16);
    cuenta_->setFont(fuente("Arial", 10, true));
    cuenta_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cuenta_->setAccessibleName(tr("Search result"));
    campo_->installEventFilter(this);
    connect(campo_, &QLineEdit::textChanged, this, [this] { protegido([this] { actualizar(); }); });
    mostrarCuenta({}, false);
}

void TBusquedaTabla::enfocar() {
    campo_->setFocus(Qt::ShortcutFocusReason);
    campo_->selectAll();
}

void TBusquedaTabla::actualizar() {
    ContextoBusqueda c;
    c.porNumero = piezas_.porNumero;
    // With no temperature source given, the query runs at 298.15 K, which is 25 °C.
    c.kelvin = piezas_.kelvin ? piezas_.kelvin() : 298.15;
    // The search's own words, the properties' names and the legends' kinds, blocks and states
    // are taken in the window's language as well as in English, from the catalogues spoken.
    if (!hablaIngles()) {
        c.formasPropias = [](const char* ingles) {
            return QCoreApplication::translate("Busqueda", ingles).toStdString();
        };
        c.nombreEnIdioma = [](const std::string& ingles) {
            return traducirDato(ingles).toStdString();
        };
    }
    // Only a query that asks for it reads the nuclides, once.
    c.radiactivo = [](int z) { return sinNuclidoEstable(isotoposDelPrograma(), z); };
    resultado_ = buscarElementos(campo_->text().toStdString(), c);
    // A position in the old list means nothing in the new one; -1 makes the next step start from
    // an end of it.
    indice_ = -1;
    // An empty or unreadable query dims nothing, so the table does not go dark halfway through
    // typing a condition.
    if (resultado_.vacia || resultado_.error) {
        piezas_.fichas->QuitarAtenuado();
    } else {
        // One slot more than there are elements, so that element n sits at index n; slot 0 stays
        // false.
        std::array<bool, TipoLista::kElementos + 1> atenuadas{};
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            atenuadas[static_cast<std::size_t>(n)] =
                !resultado_.coincide[static_cast<std::size_t>(n)];
        piezas_.fichas->SetAtenuadas(atenuadas);
    }
    // Called after the tiles have changed, since the marker copies the look its tile has now.
    if (piezas_.seguirSeleccion)
        piezas_.seguirSeleccion();
    if (resultado_.error)
        mostrarCuenta(QString::fromStdString(traducido(*resultado_.error, plantillaTraducida)),
                      true);
    else if (resultado_.vacia)
        mostrarCuenta({}, false);
    else
        mostrarCuenta(resultado_.numeros.size() == 1
                          ? tr("1 element")
                          : tr("%1 elements").arg(resultado_.numeros.size()),
                      false);
}

void TBusquedaTabla::mostrarCuenta(const QString& texto, bool error) {
    QPalette pal = cuenta_->palette();
    pal.setColor(QPalette::WindowText, error ? colores::kAvisoBarra : QColor(Qt::white));
    cuenta_->setPalette(pal);
    // The whole text in the hint and for screen readers where the bar cuts it short.
    cuenta_->setText(cuenta_->fontMetrics().elidedText(texto, Qt::ElideRight, cuenta_->width()));
    cuenta_->setToolTip(texto);
    cuenta_->setAccessibleDescription(texto);
    QPalette campo = campo_->palette();
    campo.setColor(QPalette::Base, error ? colores::kFondoError : QColor(Qt::white));
    campo_->setPalette(campo);
    // Screen readers hear of the result only when its text differs, so a further letter that
    // leaves "3 elements" standing is not announced again.
    if (campo_->accessibleDescription() != texto) {
        campo_->setAccessibleDescription(texto);
        QAccessibleEvent cambio(campo_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&cambio);
    }
}

void TBusquedaTabla::paso(int sentido) {
    const auto cuantos = static_cast<int>(resultado_.numeros.size());
    if (cuantos == 0)
        return;
    // The first step after a new query lands on the first match going forward and on the last
    // going back.
    if (indice_ < 0)
        indice_ = sentido > 0 ? 0 : cuantos - 1;
    else
        indice_ = (indice_ + sentido + cuantos) % cuantos;
    piezas_.mostrar(resultado_.numeros[static_cast<std::size_t>(indice_)]);
}

bool TBusquedaTabla::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != campo_ ||
        (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride))
        return QObject::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (evento->type() == QEvent::ShortcutOverride) {
        // Esc clears the field before it ends the presented table.
        if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier &&
            !campo_->text().isEmpty()) {
            // Accepting the override makes Qt send Esc on to the field as an ordinary key press
            // instead of firing a shortcut; the press then reaches the switch below.
            tecla->accept();
            return true;
        }
        return false;
    }
    // Enter on the numeric keypad carries the keypad modifier, so that one is let through;
    // combinations with Shift, Ctrl or Alt stay with the field.
    if (tecla->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        protegido([this] { paso(1); });
        return true;
    case Qt::Key_Up:
        protegido([this] { paso(-1); });
        return true;
    case Qt::Key_Escape:
        // An empty field leaves Esc to the window.
        if (campo_->text().isEmpty())
            return false;
        // Clearing emits textChanged, so actualizar runs and lifts the dimming without a call
        // here.
        campo_->clear();
        return true;
    default:
        return false;
    }
}

} // namespace crisolan
