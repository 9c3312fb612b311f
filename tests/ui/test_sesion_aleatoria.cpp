// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session of user actions on the main window. After every action the window
// must still tell one story: the selectors, the properties panel, the marker, the navigation
// buttons and the finder list all point at the element on show, and the tables hold what
// they should. A small model of the selectors predicts what each action shows, so a click
// that shows the wrong element is caught as well as marks that disagree.
//
// CRISOLAN_SEMILLA sets the seed and CRISOLAN_PASOS the number of actions; a failure names
// both with the step and the action, so the session can be replayed up to that point.
#include "FixtureMadre.h"

#include "aplicacion/Ficha.h"
#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "data/Buscador.h"
#include "ui/base/Texto.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <array>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>

using namespace crisolan;
using fixtures::ConMadre;
using fixtures::kUltimo;

namespace {

unsigned long long variable(const char* nombre, unsigned long long porOmision) {
    const char* v = std::getenv(nombre);
    return v && *v ? std::strtoull(v, nullptr, 10) : porOmision;
}

// The start-up copy of ListaNumero and the live table hold the same records: every field the
// file's columns fill (data/Columnas.def), and the one text no column fills.
bool mismoRegistro(const TElemento& a, const TElemento& b) {
#define COLUMNA(campo, conversion)                                                                 \
    if (a.campo != b.campo)                                                                        \
        return false;
#include "data/Columnas.def"
#undef COLUMNA
    return a.TextoExtra4 == b.TextoExtra4;
}

// An integer as the number box reads one: blanks before, an optional sign, digits and
// nothing after them. The session types only short texts, so no overflow arises.
bool entero(const QString& texto, int& valor) {
    int i = 0;
    while (i < texto.size() && texto[i] == ' ')
        ++i;
    int signo = 1;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
        signo = texto[i++] == '-' ? -1 : 1;
    if (i == texto.size())
        return false;
    int v = 0;
    for (; i < texto.size(); ++i) {
        if (!texto[i].isDigit())
            return false;
        v = v * 10 + texto[i].digitValue();
    }
    valor = signo * v;
    return true;
}

enum Selector { kSimbolo, kNombre, kNumero };

// What the user sees in the three selectors and which element is on show. The number box
// is not always the element's number: it keeps a typed text that names no element ("119",
// "abc", "-5") until an element is shown or leaving the table panel writes back the number
// of the element in the name box. The model carries that text, so every check compares
// each box with what the user should read there, half-typed or not.
struct Modelo {
    int mostrado = 1;
    QString textos[3];
    QStringList errores;
    bool visible[3] = {true, true, true}; // table, properties, finder
};

} // namespace

class Sesion : public ConMadre {
protected:
    void correr(const char* datos);

private:
    // --- the model -------------------------------------------------------------------
    QString campo(int n, std::string TElemento::*c) const { return desdeAnsi(copia[n].*c); }
    void mostrar(int n) {
        m.mostrado = n;
        m.textos[kSimbolo] = campo(n, &TElemento::Simbolo);
        m.textos[kNombre] = campo(n, &TElemento::Nombre);
        m.textos[kNumero] = QString::number(n);
    }
    // Symbols and names are looked up as the command line does: any case, other spellings.
    int buscar(const QString& texto, std::string TElemento::*c) const {
        return c == &TElemento::Simbolo ? buscarPorSimbolo(copia, texto.toStdString())
                                        : buscarPorNombre(copia, texto.toStdString());
    }
    // The selector's text after an edit or a pick, and what it selects. A box typed in keeps
    // what was typed; a pick writes the item's text, which is the element's.
    void alCambiar(Selector s, const QString& texto) {
        m.textos[s] = texto;
        int n = 0;
        if (s == kNumero) {
            if (!entero(texto, n) || n < 1 || n > kUltimo)
                n = 0;
        } else {
            n = buscar(texto, s == kSimbolo ? &TElemento::Simbolo : &TElemento::Nombre);
        }
        if (n != 0) {
            mostrar(n);
            m.textos[s] = texto;
        }
    }
    // Leaving the symbol or name box puts back the text of the element the number box
    // names; a number box that holds no integer is reported and stops there.
    bool restaurar(Selector s) {
        int n = 0;
        if (!entero(m.textos[kNumero], n)) {
            m.errores << "'" + m.textos[kNumero] + "' is not a valid integer value.";
            return false;
        }
        if (n >= 1 && n <= kUltimo)
            m.textos[s] = campo(n, s == kSimbolo ? &TElemento::Simbolo : &TElemento::Nombre);
        return true;
    }
    void alMoverFoco(QWidget* anterior, QWidget* actual) {
        if (!anterior || !actual || actual->window() != madre.get())
            return;
        const auto dentro = [](QWidget* w, QWidget* c) { return w == c || c->isAncestorOf(w); };
        for (Selector s : {kSimbolo, kNombre})
            if (dentro(anterior, selectores[s]) && !dentro(actual, selectores[s]) && !restaurar(s))
                return;
        if (dentro(anterior, tabla) && !dentro(actual, tabla)) {
            if (const int n = buscar(m.textos[kNombre], &TElemento::Nombre))
                m.textos[kNumero] = QString::number(n);
        }
    }

    // --- the checks ------------------------------------------------------------------
    QString comprobar() const;

    // --- the actions -----------------------------------------------------------------
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); }
    bool moneda(int porCiento = 50) { return entre(1, 100) <= porCiento; }
    QString textoAlAzar(Selector s);
    void enfocar(QWidget* w, Qt::FocusReason razon);
    void pulsarEn(const TFicha* objetivo, QPoint enTabla, int elemento);
    void teclear(Selector s, const QString& texto);
    void elegirDeLista(Selector s, int fila, bool porDesplegable);
    QString salir();
    QString paso();
    // The exits that the focus moves recorded so far set off, in their order.
    void aplicarFocos() {
        for (const auto& [a, b] : std::exchange(focos, {}))
            alMoverFoco(a, b);
    }

    std::mt19937_64 azar;
    TipoLista copia;
    Modelo m;
    std::vector<std::pair<QWidget*, QWidget*>> focos;
    QString fallo; // what went wrong inside an action
    TPanelTitulo* paneles[3] = {};
    QWidget* tabla = nullptr;
    QComboBox* selectores[3] = {};
    QComboBox* combolistar = nullptr;
    QListWidget* lista = nullptr;
    TPanel* sel = nullptr;
};

QString Sesion::comprobar() const {
    const int n = m.mostrado;
    const char* const nombres[3] = {"symbol", "name", "number"};
    for (int s = 0; s < 3; ++s)
        if (selectores[s]->currentText() != m.textos[s])
            return QStringLiteral("the %1 box reads '%2', expected '%3'")
                .arg(nombres[s], selectores[s]->currentText(), m.textos[s]);
    // Whatever was typed, a number box that names an element names the one on show.
    int v = 0;
    if (entero(selectores[kNumero]->currentText(), v) && v >= 1 && v <= kUltimo && v != n)
        return QStringLiteral("the number box names %1 while %2 is shown").arg(v).arg(n);
    if (caption("PNumero") != QString::number(n))
        return "PNumero reads " + caption("PNumero") + ", expected " + QString::number(n);
    const QString titulo = QStringLiteral("%1 - %2 - %3")
                               .arg(n)
                               .arg(campo(n, &TElemento::Nombre), campo(n, &TElemento::Simbolo));
    if (caption("TituloPropiedades") != titulo)
        return "the title reads '" + caption("TituloPropiedades") + "', expected '" + titulo + "'";

    const auto* ficha = madre->findChild<TFicha*>(fixtures::nombreFicha(n));
    if (!ficha)
        return "no tile for " + QString::number(n);
    if (sel->isHidden() || sel->pos() != ficha->pos() || sel->Caption() != ficha->Caption() ||
        sel->font().bold() != ficha->font().bold() || sel->ColorFuente() != ficha->ColorFuente() ||
        sel->toolTip() != ficha->toolTip())
        return QStringLiteral("the marker (%1 at %2,%3) does not cover tile %4 with its look")
            .arg(sel->Caption())
            .arg(sel->x())
            .arg(sel->y())
            .arg(n);
    // The tiles are drawn by one widget beside the marker: the marker must stand above it.
    const QObjectList& hermanos = sel->parentWidget()->children();
    const auto* fichas =
        sel->parentWidget()->findChild<const TTablaFichas*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fichas || hermanos.indexOf(sel) < hermanos.indexOf(fichas))
        return "the marker lies under its tile";
    for (int k : {57, 58, 89, 90})
        if (control<QWidget>(QStringLiteral("I%1").arg(k).toLatin1().constData())->isHidden() ==
            (k == n))
            return QStringLiteral("marker star I%1 is wrong for %2").arg(k).arg(n);
    for (const char* e : {"PNombre", "Psimbolo", "PNumero"})
        if (control<TPanel>(e)->ColorFuente() != ficha->ColorFuente())
            return QStringLiteral("%1 is not in the tile's colour").arg(e);
    const std::pair<const char*, bool> botones[] = {
        {"patras", n > 1}, {"atras", n > 1}, {"alante", n < kUltimo}, {"palante", n < kUltimo}};
    for (const auto& [boton, activo] : botones)
        if (control<QToolButton>(boton)->isEnabled() != activo)
            return QStringLiteral("%1 is %2 for %3")
                .arg(boton, activo ? "disabled" : "enabled")
                .arg(n);

    // ListaOrden holds every element once; ListaNumero is as start-up left it.
    bool visto[kUltimo + 1] = {};
    int posicion = 0;
    for (int i = 1; i <= kUltimo; ++i) {
        const int e = madre->ListaOrden[i].Numero;
        if (e < 1 || e > kUltimo || visto[e])
            return QStringLiteral("ListaOrden[%1] holds %2 again or out of range").arg(i).arg(e);
        visto[e] = true;
        if (e == n)
            posicion = i;
        if (!mismoRegistro(madre->ListaNumero[i], copia[i]))
            return QStringLiteral("ListaNumero[%1] changed").arg(i);
    }
    const int cuenta = lista->count();
    const int fila = posicion >= kUltimo + 1 - cuenta ? posicion + cuenta - (kUltimo + 1) : -1;
    if (lista->currentRow() != fila)
        return QStringLiteral(
                   "the finder's entry is %1, expected %2 (element %3 at %4, %5 entries)")
            .arg(lista->currentRow())
            .arg(fila)
            .arg(n)
            .arg(posicion)
            .arg(cuenta);
    const auto elegidas = lista->selectedItems();
    if (fila < 0 ? !elegidas.isEmpty() : elegidas != QList<QListWidgetItem*>{lista->item(fila)})
        return "the finder list's selection is not its current entry";

    for (int p = 0; p < 3; ++p)
        if (paneles[p]->isHidden() == m.visible[p])
            return QStringLiteral("panel %1 is %2")
                .arg(paneles[p]->objectName(), m.visible[p] ? "hidden" : "shown");
    if (errores != m.errores)
        return "errors reported: [" + errores.join(" | ") + "], expected: [" +
               m.errores.join(" | ") + "]";
    return {};
}

QString Sesion::textoAlAzar(Selector s) {
    QString t;
    if (s == kNumero) {
        switch (entre(0, 5)) {
        case 0: // an element, sometimes written with a blank, a sign or a zero before it
            t = QString::number(entre(1, kUltimo));
            if (moneda(30))
                t.prepend(QString(" +0").at(entre(0, 2)));
            break;
        case 1:
            t = QString::number(entre(kUltimo + 1, 999));
            break;
        case 2:
            t = QString::number(-entre(0, 50));
            break;
        case 3: // no number at all, or a number with something after it
            t = QStringList{"abc", "x", "1a", "7 ", "+", "-", " ", "--1", "1-"}.at(entre(0, 8));
            break;
        default:
            t = QString::number(entre(1, kUltimo));
            break;
        }
        return t;
    }
    std::string TElemento::*c = s == kSimbolo ? &TElemento::Simbolo : &TElemento::Nombre;
    const QString real = campo(entre(1, kUltimo), c);
    switch (entre(0, 5)) {
    case 0:
        t = real.left(entre(1, static_cast<int>(real.size())));
        break;
    case 1:
        t = real.toLower();
        break;
    case 2:
        t = real + (moneda() ? " " : "q");
        break;
    case 3:
        for (int k = entre(1, 3); k > 0; --k)
            t += QChar('A' + entre(0, 25));
        break;
    default:
        t = real;
        break;
    }
    // Only what a key of a plain keyboard types.
    QString r;
    for (QChar ch : t)
        if (ch.unicode() >= 32 && ch.unicode() < 127)
            r += ch;
    return r;
}

// Moves the keyboard focus the way clicking or tabbing into a control does.
void Sesion::enfocar(QWidget* w, Qt::FocusReason razon) {
    w->setFocus(razon);
}

// A click lands on whatever lies on top at that point of the table: the marker over the
// element on show swallows it.
void Sesion::pulsarEn(const TFicha* objetivo, QPoint enTabla, int elemento) {
    QWidget* arriba = tabla->childAt(enTabla);
    const bool marcador = arriba && (arriba == sel || sel->isAncestorOf(arriba));
    const auto* fichas = qobject_cast<TTablaFichas*>(arriba);
    const bool alcanzada = fichas && fichas->fichaEn(fichas->mapFrom(tabla, enTabla)) == elemento;
    if (!marcador && !alcanzada) {
        fallo = objetivo->objectName() + " is covered by " +
                (arriba ? arriba->objectName() : QStringLiteral("nothing"));
        return;
    }
    QTest::mouseClick(arriba, Qt::LeftButton, {}, arriba->mapFrom(tabla, enTabla));
    // The click gives the table the keyboard first: the box left puts its text back before
    // the new element is shown.
    aplicarFocos();
    if (!marcador)
        mostrar(elemento);
}

// Types into a selector key by key after clicking into it and clearing it.
void Sesion::teclear(Selector s, const QString& texto) {
    QLineEdit* linea = selectores[s]->lineEdit();
    linea->selectAll();
    QTest::keyClick(linea, Qt::Key_Backspace);
    alCambiar(s, QString());
    for (QChar ch : texto) {
        QTest::keyClick(linea, ch.toLatin1());
        alCambiar(s, m.textos[s] + ch);
    }
}

// A pick writes the item's text into the box, even when that item was already current,
// and then reports it.
void Sesion::elegirDeLista(Selector s, int fila, bool porDesplegable) {
    QComboBox* c = selectores[s];
    const QString texto = c->itemText(fila);
    if (porDesplegable) {
        c->showPopup();
        c->view()->setCurrentIndex(c->model()->index(fila, 0));
        QTest::keyClick(c->view(), Qt::Key_Return);
    } else {
        if (c->currentIndex() == fila)
            c->setEditText(texto);
        else
            c->setCurrentIndex(fila);
        emit c->activated(fila);
    }
    alCambiar(s, texto);
}

// Moves the focus to a random control, as clicking it would: a selector inside the table
// panel, or the finder's combo or list outside it.
QString Sesion::salir() {
    std::vector<QWidget*> destinos;
    if (m.visible[0])
        destinos.insert(destinos.end(), std::begin(selectores), std::end(selectores));
    if (m.visible[2])
        destinos.insert(destinos.end(), {combolistar, lista});
    if (destinos.empty())
        return "nowhere to go";
    QWidget* w = destinos[static_cast<std::size_t>(entre(0, int(destinos.size()) - 1))];
    enfocar(w, Qt::MouseFocusReason);
    return "focus " + w->objectName();
}

// One random action among those the visible panels offer; returns what it did.
QString Sesion::paso() {
    const bool conTabla = m.visible[0], conPropiedades = m.visible[1], conBuscador = m.visible[2];
    const auto clicFicha = [&] {
        // Now and then the element on show, whose tile the marker covers.
        const int n = moneda(8) ? m.mostrado : entre(1, kUltimo);
        auto* elegida = ficha(n);
        pulsarEn(elegida, elegida->geometry().center(), n);
        return "click tile e" + QString::number(n);
    };
    const auto clicEstrella = [&] {
        const int n = std::array<int, 4>{57, 58, 89, 90}[static_cast<std::size_t>(entre(0, 3))];
        // The star stands in the tile's top right corner.
        const TFicha* marcada = ficha(n);
        pulsarEn(marcada, marcada->pos() + QPoint(marcada->width() - 5, 3), n);
        return "click the star of e" + QString::number(n);
    };
    const auto escribir = [&] {
        const auto s = static_cast<Selector>(entre(0, 2));
        const QString texto = textoAlAzar(s);
        enfocar(selectores[s], Qt::MouseFocusReason);
        aplicarFocos();
        teclear(s, texto);
        QString hecho = QStringLiteral("type '%1' into %2").arg(texto, selectores[s]->objectName());
        // The user often goes straight on to another control.
        if (moneda(40))
            hecho += ", then " + salir();
        return hecho;
    };
    const auto elegir = [&] {
        const auto s = static_cast<Selector>(entre(0, 2));
        const int fila = entre(0, selectores[s]->count() - 1);
        const bool desplegable = moneda();
        enfocar(selectores[s], Qt::MouseFocusReason);
        aplicarFocos();
        elegirDeLista(s, fila, desplegable);
        return QStringLiteral("pick item %1 of %2%3")
            .arg(fila)
            .arg(selectores[s]->objectName(), desplegable ? " from its list" : "");
    };
    const auto tabulador = [&]() -> QString {
        QWidget* f = QApplication::focusWidget();
        if (!f)
            return "no focus for Tab";
        QTest::keyClick(f, Qt::Key_Tab);
        return "press Tab in " + f->objectName();
    };
    const auto navegar = [&] {
        const char* const botones[] = {"patras", "atras", "alante", "palante"};
        const int b = entre(0, 3);
        auto* boton = control<QToolButton>(botones[b]);
        const bool activo = boton->isEnabled();
        const int n = m.mostrado;
        const int destino[] = {1, n - 1, n + 1, kUltimo};
        QTest::mouseClick(boton, Qt::LeftButton);
        if (activo)
            mostrar(destino[b]);
        return QStringLiteral("click %1%2").arg(botones[b], activo ? "" : " (disabled)");
    };
    const auto elegirPropiedad = [&] {
        const int item = entre(0, combolistar->count() - 1);
        const bool clic = moneda();
        if (clic)
            enfocar(combolistar, Qt::MouseFocusReason);
        aplicarFocos();
        combolistar->setCurrentIndex(item);
        return QStringLiteral("choose finder item %1 (%2)%3")
            .arg(item)
            .arg(combolistar->itemText(item), clic ? " after focusing it" : "");
    };
    const auto elegirEntrada = [&]() -> QString {
        if (lista->count() == 0)
            return "no finder entry to pick";
        const int fila = entre(0, lista->count() - 1);
        const int elemento = madre->ListaOrden[posicionDeFila(lista->count(), fila)].Numero;
        enfocar(lista, Qt::MouseFocusReason);
        aplicarFocos();
        const bool cambia = lista->currentRow() != fila;
        lista->setCurrentRow(fila);
        if (cambia)
            mostrar(elemento);
        return QStringLiteral("pick finder entry %1 (%2, element %3)")
            .arg(fila)
            .arg(lista->item(fila)->text())
            .arg(elemento);
    };
    const auto cerrar = [&] {
        std::vector<int> abiertos;
        for (int p = 0; p < 3; ++p)
            if (m.visible[p])
                abiertos.push_back(p);
        const int p = abiertos[static_cast<std::size_t>(entre(0, int(abiertos.size()) - 1))];
        QTest::mouseClick(paneles[p]->botonCerrar(), Qt::LeftButton);
        m.visible[p] = false;
        return "close " + paneles[p]->objectName();
    };
    const auto menu = [&] {
        const char* const acciones[] = {"Periodictable1", "Elementproperties1",
                                        "Propertiesfinder1"};
        // Mostly a hidden panel, sometimes one that is already on show.
        int p = entre(0, 2);
        for (int k = 0; k < 3 && m.visible[p] && moneda(80); ++k)
            p = (p + 1) % 3;
        control<QAction>(acciones[p])->trigger();
        m.visible[p] = true;
        // Shown from the menu, the panel comes in front of the other two.
        const auto hijos = paneles[p]->parentWidget()->children();
        for (auto* otro : paneles)
            if (hijos.indexOf(otro) > hijos.indexOf(paneles[p]))
                fallo = otro->objectName() + " stays in front";
        return QStringLiteral("menu %1").arg(acciones[p]);
    };

    struct Opcion {
        int peso;
        bool disponible;
        std::function<QString()> hacer;
    };
    const bool alguno = conTabla || conPropiedades || conBuscador;
    const Opcion opciones[] = {
        {16, conTabla, clicFicha},
        {3, conTabla, clicEstrella},
        {22, conTabla, escribir},
        {8, conTabla, elegir},
        {6, conTabla || conBuscador, [&] { return salir(); }},
        {2, QApplication::focusWidget() != nullptr, tabulador},
        {12, conPropiedades, navegar},
        {8, conBuscador, elegirPropiedad},
        {8, conBuscador, elegirEntrada},
        {2, alguno, cerrar},
        {3, true, menu},
    };
    int total = 0;
    for (const Opcion& o : opciones)
        total += o.disponible ? o.peso : 0;
    int tirada = entre(0, total - 1);
    QString hecho;
    for (const Opcion& o : opciones) {
        if (!o.disponible)
            continue;
        if (tirada < o.peso) {
            hecho = o.hacer();
            break;
        }
        tirada -= o.peso;
    }
    aplicarFocos();
    // A popup may have taken the activation; the next focus moves need the window active.
    if (!madre->isActiveWindow()) {
        madre->activateWindow();
        if (!QTest::qWaitForWindowActive(madre.get()))
            fallo = "the window cannot be activated again";
        aplicarFocos();
    }
    return hecho;
}

void Sesion::correr(const char* datos) {
    crear();
    ASSERT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
    const unsigned long long semilla = variable("CRISOLAN_SEMILLA", 20240611);
    const auto pasos = static_cast<long>(variable("CRISOLAN_PASOS", 3000));
    azar.seed(semilla);
    copia = madre->ListaNumero;
    mostrar(1);
    paneles[0] = control<TPanelTitulo>("PanelTablaPeriodica");
    paneles[1] = control<TPanelTitulo>("PanelPropiedades");
    paneles[2] = control<TPanelTitulo>("PanelBuscadorPropiedades");
    tabla = paneles[0];
    selectores[kSimbolo] = control<QComboBox>("PSimboloPrincipal");
    selectores[kNombre] = control<QComboBox>("PNombrePrincipal");
    selectores[kNumero] = control<QComboBox>("PNumeroPrincipal");
    combolistar = control<QComboBox>("Combolistar");
    lista = control<QListWidget>("ListaEnOrden");
    sel = control<TPanel>("Sel");
    const auto conexion = QObject::connect(
        qApp, &QApplication::focusChanged,
        [this](QWidget* anterior, QWidget* actual) { focos.emplace_back(anterior, actual); });
    const QString inicio = comprobar();
    ASSERT_TRUE(inicio.isEmpty()) << inicio.toStdString();

    std::deque<QString> ultimos;
    for (long k = 1; k <= pasos; ++k) {
        const QString hecho = paso();
        ultimos.push_back(hecho);
        if (ultimos.size() > 8)
            ultimos.pop_front();
        const QString problema = fallo.isEmpty() ? comprobar() : fallo;
        if (!problema.isEmpty()) {
            std::ostringstream antes;
            for (const QString& h : ultimos)
                antes << "\n    " << h.toStdString();
            ADD_FAILURE() << datos << ", seed " << semilla << ", step " << k << " of " << pasos
                          << ": " << hecho.toStdString() << "\n  " << problema.toStdString()
                          << "\n  last actions:" << antes.str();
            break;
        }
        if (k % 16 == 0)
            QCoreApplication::processEvents(); // let the window paint now and then
    }
    QObject::disconnect(conexion);
}

TEST_F(Sesion, OverTheShippedDataFile) {
    std::filesystem::copy_file(CRISOLAN_DAT_PATH, "crisolan.dat",
                               std::filesystem::copy_options::overwrite_existing);
    correr("shipped crisolan.dat");
}

TEST_F(Sesion, OverAMadeUpDataFile) {
    correr("made-up crisolan.dat");
}

// Two paths the sessions found, kept as plain cases.

// A number typed and left without naming an element does not move the marks when the
// finder re-ranks: they stay with the element on show, and nothing is reported.
TEST_F(Sesion, AFinderChoiceKeepsTheMarksOnTheElementShown) {
    crear();
    auto* numero = control<QComboBox>("PNumeroPrincipal");
    auto* nombre = control<QComboBox>("PNombrePrincipal");
    auto* combo = control<QComboBox>("Combolistar");
    auto* enOrden = control<QListWidget>("ListaEnOrden");
    const QByteArray pasado = fixtures::ultimo(1).toLatin1(); // one past the last element
    for (const char* tecleado : {pasado.constData(), "0", "-5", "abc"}) {
        pulsar("e26");
        numero->setFocus();
        numero->lineEdit()->selectAll();
        QTest::keyClicks(numero->lineEdit(), tecleado);
        nombre->setFocus();
        nombre->lineEdit()->selectAll();
        QTest::keyClicks(nombre->lineEdit(), "Xyz");
        combo->setFocus(); // leaves the panel with nothing to put back
        ASSERT_EQ(numero->currentText(), tecleado);
        // Leaving the name box reads the number box, which a non-integer fails.
        const QStringList alSalir = QString(tecleado) == "abc"
                                        ? QStringList{"'abc' is not a valid integer value."}
                                        : QStringList{};
        EXPECT_EQ(errores, alSalir);
        errores.clear();
        // Typing one past the last number showed 11 on the way; that is the element on show
        // now.
        const QString mostrado = caption("PNumero");
        combo->setCurrentIndex(combo->currentIndex() == 0 ? 2 : 0);
        EXPECT_TRUE(errores.isEmpty()) << tecleado << ": " << errores.join(" | ").toStdString();
        errores.clear();
        EXPECT_EQ(caption("PNumero"), mostrado);
        EXPECT_EQ(control<QWidget>("Sel")->pos(), ficha(mostrado.toInt())->pos()) << tecleado;
        for (const char* b : {"patras", "atras", "alante", "palante"})
            EXPECT_TRUE(control<QToolButton>(b)->isEnabled()) << tecleado << " " << b;
        ASSERT_GE(enOrden->currentRow(), 0) << tecleado;
        EXPECT_EQ(madre->ListaOrden[posicionDeFila(enOrden->count(), enOrden->currentRow())].Numero,
                  mostrado.toInt());
    }
}

// Tabbing into the finder list while the element shown is not ranked picks no entry.
TEST_F(Sesion, TabbingIntoTheFinderListPicksNothing) {
    crear();
    pulsar("palante"); // the last element has no atomic volume in the made-up file
    auto* enOrden = control<QListWidget>("ListaEnOrden");
    ASSERT_EQ(enOrden->currentRow(), -1);
    control<QComboBox>("Combolistar")->setFocus();
    enOrden->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(enOrden->hasFocus());
    EXPECT_EQ(caption("PNumero"), fixtures::ultimo());
    EXPECT_EQ(enOrden->currentRow(), -1);
    EXPECT_TRUE(enOrden->selectedItems().isEmpty());
    EXPECT_TRUE(errores.isEmpty());
}
