// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that take what the window shows out of it: the ranking as CSV, the chart and
// the periodic table as pictures, the element on show on the clipboard.
#include "ui/ventana/VMadre.h"

#include "aplicacion/Ficha.h"
#include "aplicacion/Ranking.h"
#include "data/Buscador.h"
#include "data/Conversiones.h"
#include "data/PropiedadesExtra.h"
#include "ui/base/Exportar.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/buscador/GraficoBuscador.h"
#include "ui/buscador/PanelBuscador.h"
#include "ui/propiedades/PanelPropiedades.h"
#include "ui/tabla/PanelTabla.h"

namespace crisolan {

namespace {

// A file name proposed from a text: letters, digits and blanks kept.
QString nombrePropuesto(const QString& texto, const char* sufijo) {
    QString nombre;
    for (QChar c : texto)
        if (c.isLetterOrNumber() || c == ' ')
            nombre += c;
    return nombre.simplified() + QLatin1String(sufijo);
}

// The ranking's rows with the names the list shows: in the language spoken, as the rows
// are then in that language's order.
void nombresMostrados(std::vector<FilaRanking>& filas, const TipoLista& porNumero) {
    if (hablaIngles())
        return;
    for (FilaRanking& f : filas) {
        const std::string nombre = nombreElemento(porNumero[f.numero]).toStdString();
        if (f.texto == f.nombre)
            f.texto = nombre;
        f.nombre = nombre;
    }
}

// The element's card as the window shows it: labels, name and words in the language spoken.
std::vector<Propiedad> propiedadesMostradas(const TElemento& r) {
    std::vector<Propiedad> propiedades = propiedadesElemento(r);
    if (hablaIngles())
        return propiedades;
    for (Propiedad& p : propiedades) {
        p.valor = (p.etiqueta == "Name" ? nombreElemento(r)
                                        : traducirValor(aAnsi(QString::fromStdString(p.valor))))
                      .toStdString();
        p.etiqueta = traducirDatoUtf8(p.etiqueta).toStdString();
    }
    return propiedades;
}

} // namespace

void TMadre::ExportRanking1Click() {
    // Without the tables there is nothing to rank.
    if (numeroMostrado() == 0)
        return;
    const int indice = buscador_->indiceItem();
    const int columna = buscador_->columnaExtra();
    if (indice < 0 && columna < 0)
        return;
    const QString archivo =
        pedirArchivo(this, tr("Export ranking"), nombrePropuesto(buscador_->rotuloItem(), ".csv"),
                     tr("CSV file (*.csv);;All files (*)"));
    if (archivo.isEmpty())
        return;
    // ListaOrden is sorted by the item now shown: listed as it stands, the rows are the
    // window's rows.
    std::vector<FilaRanking> filas =
        indice >= 0 ? filasRanking(kItems[static_cast<std::size_t>(indice)], ListaOrden,
                                   listar(kItems[static_cast<std::size_t>(indice)], ListaOrden))
                    : filasRankingPropiedad(propiedadesDelPrograma(),
                                            static_cast<std::size_t>(columna), ListaOrden);
    nombresMostrados(filas, ListaNumero);
    const std::string csv = csvRanking(filas);
    QString error;
    if (!escribirArchivo(archivo, QByteArray::fromStdString(csv), error))
        informarError(textoDeError(error));
}

void TMadre::guardarImagen(QWidget* origen, const QString& titulo, const QString& propuesto,
                           const QRect& zona, const QList<QWidget*>& fuera) {
    QString filtro;
    const QString archivo = nombreDeImagen(
        pedirArchivo(this, titulo, propuesto, tr("PNG image (*.png);;SVG image (*.svg)"), &filtro),
        filtro);
    if (archivo.isEmpty())
        return;
    QString error;
    if (!escribirArchivo(archivo,
                         imagenDe(origen, formatoDeArchivo(archivo),
                                  zona.isNull() ? origen->rect() : zona, fuera),
                         error))
        informarError(textoDeError(error));
}

void TMadre::SaveChartAs1Click() {
    guardarImagen(buscador_->grafico(), tr("Save chart as"),
                  nombrePropuesto(buscador_->rotuloItem(), ".png"));
}

void TMadre::SaveTableAs1Click() {
    guardarImagen(tabla_, tr("Save table as"), tr("Periodic table.png"), tabla_->zonaImagen(),
                  tabla_->fueraDeImagen());
}

void TMadre::Copy1Click() {
    const int n = numeroMostrado();
    if (n == 0)
        return;
    const TElemento& r = ListaNumero[n];
    const auto propiedades = propiedadesMostradas(r);
    copiar(QString::fromStdString(fichaTabulada(propiedades)),
           QString::fromStdString(fichaHtml(propiedades_->titulo().toStdString(), propiedades)));
}

} // namespace crisolan
