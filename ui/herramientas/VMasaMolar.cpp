// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/herramientas/VMasaMolar.h"

#include "chemistry/TextoFormula.h"
#include "data/Isotopos.h"
#include "data/NombresIdioma.h"
#include "data/UnitLista.h"
#include "ui/base/Colores.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/comun/Traducciones.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace crisolan {

namespace {

QTableWidgetItem* celda(const QString& texto, Qt::Alignment alineacion) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alineacion | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A row's element by its name in the language spoken.
QString nombreDe(const ElementoFormula& e) {
    if (const std::string& nombre = nombreHablado(e.numero); !nombre.empty())
        return QString::fromStdString(nombre);
    return desdeAnsi(e.nombre);
}

} // namespace

QLabel* TMasaMolar::crearFormula() {
    auto* etiqueta = new QLabel(tr("&Formula:"), this);
    formula_ = new QComboBox(this);
    formula_->setObjectName("Formula");
    formula_->setEditable(true);
    // Formulas enter the drop-down when the user settles on them, not at each keystroke.
    formula_->setInsertPolicy(QComboBox::NoInsert);
    formula_->setMaxCount(kRecientes);
    formula_->setMinimumContentsLength(24);
    formula_->setAccessibleName(tr("Formula"));
    formula_->setToolTip(tr("A formula such as H2SO4, K4[Fe(CN)6] or CuSO4·5H2O"));
    formula_->lineEdit()->setPlaceholderText(tr("e.g. CuSO4·5H2O"));
    formula_->lineEdit()->setMaxLength(static_cast<int>(kLargoMaximoFormula) + 1);
    etiqueta->setBuddy(formula_);

    return etiqueta;
}

void TMasaMolar::crearResultado() {
    masa_ = new QLabel(this);
    masa_->setObjectName("Masa");
    QFont grande = masa_->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    masa_->setFont(grande);
    masa_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    masa_->setAccessibleName(tr("Molar mass"));

    // The formula again with a caret under the mistake, as the command line prints it: in a
    // font of fixed width, so that the caret stands under its character.
    marca_ = new QLabel(this);
    marca_->setObjectName("Marca");
    marca_->setTextFormat(Qt::PlainText);
    marca_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    marca_->setAccessibleName(tr("Place of the mistake"));
    marca_->hide();

    nota_ = new QLabel(this);
    nota_->setObjectName("Nota");
    nota_->setWordWrap(true);
    // It may quote the formula typed or the nuclide file's failure: never taken for markup.
    nota_->setTextFormat(Qt::PlainText);
    nota_->setAccessibleName(tr("Message"));
}

QLabel* TMasaMolar::crearComposicion() {
    auto* etiquetaTabla = new QLabel(tr("C&omposition:"), this);
    composicion_ = new QTableWidget(0, 4, this);
    composicion_->setObjectName("Composicion");
    composicion_->setAccessibleName(tr("Composition"));
    QStringList cabeceras;
    // The core's headings, looked up in its catalogue: the terminal's table says the same.
    for (const char* c : kCabecerasComposicion)
        cabeceras << QCoreApplication::translate("TextoFormula", c);
    composicion_->setHorizontalHeaderLabels(cabeceras);
    composicion_->verticalHeader()->hide();
    composicion_->setSelectionBehavior(QAbstractItemView::SelectRows);
    composicion_->setSelectionMode(QAbstractItemView::SingleSelection);
    composicion_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    composicion_->setTabKeyNavigation(false);
    composicion_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        composicion_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    composicion_->setToolTip(tr("Click an element, or press Enter on it, to show it in the table"));
    etiquetaTabla->setBuddy(composicion_);

    return etiquetaTabla;
}

TMasaMolar::TMasaMolar(const TipoLista& tabla, QWidget* parent)
    : QWidget(parent, Qt::Window), tabla_(tabla) {
    setObjectName("MasaMolar");
    setWindowTitle(tr("Molar mass"));
    // The program ends when its main window closes, whether or not this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    QLabel* etiqueta = crearFormula();
    crearResultado();
    QLabel* etiquetaTabla = crearComposicion();
    copiar_ = new QPushButton(tr("&Copy"), this);
    copiar_->setObjectName("Copiar");
    copiar_->setToolTip(tr("Copy the result to the clipboard, tab-separated"));
    copiar_->setEnabled(false);
    auto* cerrar = new QPushButton(tr("Close"), this);
    cerrar->setObjectName("Cerrar");

    auto* fila = new QHBoxLayout;
    fila->addWidget(etiqueta);
    fila->addWidget(formula_, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(copiar_);
    botones->addWidget(cerrar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addWidget(masa_);
    todo->addWidget(marca_);
    todo->addWidget(nota_);
    todo->addWidget(etiquetaTabla);
    todo->addWidget(composicion_, 1);
    todo->addLayout(botones);
    resize(420, 360);

    connect(formula_, &QComboBox::editTextChanged, this,
            [this](const QString& t) { protegido([&] { formulaCambiada(t); }); });
    connect(formula_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { protegido([this] { recordar(); }); });
    connect(composicion_, &QTableWidget::cellClicked, this,
            [this](int f, int) { protegido([&] { filaElegida(f); }); });
    connect(composicion_, &QTableWidget::cellActivated, this,
            [this](int f, int) { protegido([&] { filaElegida(f); }); });
    connect(copiar_, &QPushButton::clicked, this, [this] { protegido([this] { copiar(); }); });
    connect(cerrar, &QPushButton::clicked, this, &QWidget::close);

    formulaCambiada(QString());
    formula_->setFocus();
}

void TMasaMolar::keyPressEvent(QKeyEvent* evento) {
    // Escape reaches the window only when no control took it: the open drop-down list closes
    // itself on it, and only then does the next one close the window. A window shortcut would
    // see the key while the list is open as well.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TMasaMolar::formulaCambiada(const QString& texto) {
    texto_ = texto.toStdString();
    masas_.emplace(tabla_);
    // The nuclide file is read only when a formula names a nuclide ("D2O", "[13C]O2").
    masas_->fijarMasasNuclidos(masaNuclidoDelPrograma);
    masas_->fijarPesosMononuclidicos(pesoMononuclidicoDelPrograma);
    resultado_ = calcularComposicion(texto_, *masas_);
    composicion_->setRowCount(0);
    copiar_->setEnabled(resultado_.valida);
    marca_->hide();
    if (!resultado_.valida) {
        mostrarError(resultado_.error);
        return;
    }
    masa_->setText(
        tr("Molar mass: %1 g/mol").arg(QString::fromStdString(textoMasa(resultado_.masaMolar))));
    nota_->setStyleSheet(QString());
    QStringList notas;
    if (resultado_.sinPesoEstandar)
        notas << tr("Note: contains elements without a standard atomic weight; mass numbers are "
                    "used for the elements marked *.");
    const std::string nuclido = nuclidoQuizas(texto_, *masas_);
    if (!nuclido.empty())
        notas << tr("A number before a formula multiplies it: did you mean %1?")
                     .arg(QString::fromStdString(nuclido));
    nota_->setText(notas.join(QLatin1Char('\n')));
    composicion_->setRowCount(static_cast<int>(resultado_.filas.size()));
    int f = 0;
    for (const FilaComposicion& r : resultado_.filas) {
        const ElementoFormula& e = (*masas_)[r.elemento];
        const QString nombre = QString::fromStdString(simboloFila(*masas_, r.elemento, r.masico)) +
                               " - " + nombreDe(e) + (e.numeroMasico && r.masico == 0 ? " *" : "");
        composicion_->setItem(f, 0, celda(nombre, Qt::AlignLeft));
        composicion_->setItem(f, 1, celda(QString::number(r.cuenta), Qt::AlignRight));
        composicion_->setItem(f, 2,
                              celda(QString::fromStdString(textoMasa(r.masa)), Qt::AlignRight));
        composicion_->setItem(
            f, 3, celda(QString::fromStdString(textoPorcentaje(r.porcentaje)), Qt::AlignRight));
        ++f;
    }
}

void TMasaMolar::mostrarError(const ErrorFormula& error) {
    masa_->setText(tr("Molar mass: -"));
    // An empty field is no mistake: it only waits for a formula.
    const bool vacio = error.posicion == 0 && formula_->currentText().trimmed().isEmpty();
    nota_->setStyleSheet(vacio ? QString()
                               : QStringLiteral("color: %1;").arg(colores::kError.name()));
    if (vacio) {
        nota_->setText(tr("Type a formula."));
        return;
    }
    const std::string marca = marcaError(texto_, error.posicion);
    if (!marca.empty()) {
        marca_->setText(QString::fromStdString(marca).chopped(1));
        marca_->show();
    }
    // The reader's message in the user's language; the English one is its text for the core.
    const std::string mensaje = traducido(error.mensajeTraducible, plantillaTraducida);
    nota_->setText(QString::fromStdString(
        error.pista.empty()
            ? mensaje
            : mensaje + "; " + traducido(error.pistaTraducible, plantillaTraducida)));
}

void TMasaMolar::filaElegida(int fila) {
    if (!resultado_.valida || fila < 0 || fila >= static_cast<int>(resultado_.filas.size()))
        return;
    recordar();
    emit elementoElegido(
        (*masas_)[resultado_.filas[static_cast<std::size_t>(fila)].elemento].numero);
}

void TMasaMolar::copiar() {
    if (!resultado_.valida)
        return;
    QApplication::clipboard()->setText(
        QString::fromStdString(textoPortapapeles(texto_, resultado_, *masas_)));
    recordar();
}

void TMasaMolar::recordar() {
    if (!resultado_.valida)
        return;
    const QString texto = QString::fromStdString(texto_).trimmed();
    // Re-inserting changes the edit text; the result on show stays as it is.
    const QSignalBlocker bloqueo(formula_);
    const QString visible = formula_->currentText();
    const int previa = formula_->findText(texto);
    if (previa >= 0)
        formula_->removeItem(previa);
    formula_->insertItem(0, texto);
    while (formula_->count() > kRecientes)
        formula_->removeItem(formula_->count() - 1);
    formula_->setCurrentIndex(-1);
    formula_->setEditText(visible);
}

} // namespace crisolan
