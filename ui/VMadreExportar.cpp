// The commands that take what the window shows out of it: the ranking as CSV, the chart and
// the periodic table as pictures, the element on show on the clipboard.
#include "VMadre.h"

#include "Exportar.h"
#include "GraficoBuscador.h"
#include "Informe.h"
#include "Texto.h"
#include "controls/Panel.h"
#include "data/Buscador.h"
#include "data/Conversiones.h"
#include "data/Ficha.h"
#include "data/Ranking.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace crisolan {

namespace {

const char* const kFiltrosImagen = "PNG image (*.png);;SVG image (*.svg)";

// The name as typed, with the suffix of the chosen filter when it has none.
QString conSufijo(const QString& archivo, const QString& filtro) {
    if (archivo.isEmpty() || !QFileInfo(archivo).suffix().isEmpty())
        return archivo;
    return archivo + (filtro.contains(QLatin1String("*.svg")) ? ".svg" : ".png");
}

// A file name proposed from a text: letters, digits and blanks kept.
QString nombrePropuesto(const QString& texto, const char* sufijo) {
    QString nombre;
    for (QChar c : texto)
        if (c.isLetterOrNumber() || c == ' ')
            nombre += c;
    return nombre.simplified() + QLatin1String(sufijo);
}

} // namespace

void TMadre::crearExportar(QMenu* principal, QWidget* botones, int izquierda) {
    struct Orden {
        const char* nombre;
        const char* texto;
        QKeySequence atajo;
        IconoExportar icono;
        void (TMadre::*manejador)();
    };
    const Orden ordenes[] = {
        {"ExportRanking1", "Export ranking...", QKeySequence(Qt::CTRL | Qt::Key_E),
         IconoExportar::Ranking, &TMadre::ExportRanking1Click},
        {"SaveChartAs1", "Save chart as...", QKeySequence::SaveAs, IconoExportar::Grafico,
         &TMadre::SaveChartAs1Click},
        {"SaveTableAs1", "Save table as...", QKeySequence(Qt::CTRL | Qt::Key_T),
         IconoExportar::Tabla, &TMadre::SaveTableAs1Click},
        {"Copy1", "Copy", QKeySequence::Copy, IconoExportar::Copiar, &TMadre::Copy1Click},
    };
    // Before Exit, which stays the last entry.
    QAction* antes = nullptr;
    for (QAction* a : principal->actions())
        if (a->objectName() == QLatin1String("Exit1"))
            antes = a;
    principal->insertSeparator(antes);
    for (const Orden& orden : ordenes) {
        auto* accion =
            new QAction(iconoExportar(orden.icono), QString::fromLatin1(orden.texto), principal);
        accion->setObjectName(QString::fromLatin1(orden.nombre));
        accion->setShortcut(orden.atajo);
        principal->insertAction(antes, accion);
        // The shortcuts work wherever the focus is in the window, menu closed.
        addAction(accion);
        conectar(accion, &QAction::triggered, orden.manejador);

        auto* boton = new QToolButton(botones);
        boton->setObjectName(QString::fromLatin1(orden.nombre) + QLatin1String("Boton"));
        boton->setDefaultAction(accion);
        boton->setToolTip(accion->text().remove(QLatin1String("...")) + " (" +
                          accion->shortcut().toString(QKeySequence::NativeText) + ')');
        boton->setGeometry(izquierda, 3, 24, 23);
        boton->setIconSize(QSize(18, 18));
        boton->setAutoRaise(true);
        boton->setFocusPolicy(Qt::NoFocus);
        izquierda += 24;
    }
    principal->insertSeparator(antes);
}

void TMadre::ExportRanking1Click() {
    const int indice = Combolistar->currentIndex();
    if (indice < 0 || indice >= kNumeroItems)
        return;
    const ItemBuscador& item = kItems[static_cast<std::size_t>(indice)];
    const QString archivo = pedirArchivo(this, QStringLiteral("Export ranking"),
                                         nombrePropuesto(Combolistar->currentText(), ".csv"),
                                         QStringLiteral("CSV file (*.csv);;All files (*)"));
    if (archivo.isEmpty())
        return;
    // ListaOrden is sorted by the item now shown: listed as it stands, the rows are the
    // window's rows.
    const std::string csv = csvRanking(filasRanking(item, ListaOrden, listar(item, ListaOrden)));
    QString error;
    if (!escribirArchivo(archivo, QByteArray::fromStdString(csv), error))
        informarError(textoDeError(error));
}

void TMadre::guardarImagen(QWidget* origen, const char* titulo, const QString& propuesto) {
    QString filtro;
    const QString archivo = conSufijo(pedirArchivo(this, QString::fromLatin1(titulo), propuesto,
                                                   QString::fromLatin1(kFiltrosImagen), &filtro),
                                      filtro);
    if (archivo.isEmpty())
        return;
    QString error;
    if (!escribirArchivo(archivo, imagenDe(origen, formatoDeArchivo(archivo)), error))
        informarError(textoDeError(error));
}

void TMadre::SaveChartAs1Click() {
    guardarImagen(Chart2, "Save chart as", nombrePropuesto(Combolistar->currentText(), ".png"));
}

void TMadre::SaveTableAs1Click() {
    guardarImagen(PanelTablaPeriodica, "Save table as", QStringLiteral("Periodic table.png"));
}

void TMadre::Copy1Click() {
    const TElemento& r = ListaNumero[StrToInt(aAnsi(PNumero->Caption()))];
    const auto propiedades = propiedadesElemento(r);
    copiar(
        QString::fromStdString(fichaTabulada(propiedades)),
        QString::fromStdString(fichaHtml(TituloPropiedades->Caption().toStdString(), propiedades)));
}

} // namespace crisolan
