// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic table as a poster: what the window shows of it (the tiles in their colours,
// the legend, the temperature) with a title and the data's sources, printed or saved as PDF.
#include "ui/ventana/VMadre.h"

#include "aplicacion/Temperatura.h"
#include "chemistry/Clasificacion.h"
#include "data/Conversiones.h"
#include "ui/base/Exportar.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/buscador/PanelBuscador.h"
#include "ui/tabla/Cartel.h"
#include "ui/tabla/ColoresTabla.h"
#include "ui/tabla/PanelTabla.h"

#include <QComboBox>
#include <QDate>
#include <QLocale>

#include <cmath>

namespace crisolan {

namespace {

// The PDF's page sizes as the save dialog's filters, the default first.
struct Papel {
    QPageSize::PageSizeId id;
    const char* filtro;
};
// Both loops of ExportTablePDF1Click walk this table, so a further size needs only its row here,
// with a filter text that stays distinct in each translation.
const Papel kPapeles[] = {
    {QPageSize::A4, QT_TRANSLATE_NOOP("crisolan::TMadre", "PDF, A4 landscape (*.pdf)")},
    {QPageSize::Letter, QT_TRANSLATE_NOOP("crisolan::TMadre", "PDF, Letter landscape (*.pdf)")},
    {QPageSize::A3, QT_TRANSLATE_NOOP("crisolan::TMadre", "PDF, A3 landscape (*.pdf)")},
};

// Rounds to two decimals before the text is made: 26.849 becomes 2684.9, then 2685, and shows as
// 26.85.
QString textoCifraVentana(double valor) {
    return desdeAnsi(FloatToStr(std::round(valor * 100) / 100));
}

// The long date follows the language the window speaks, not the system's locale, so it matches the
// translated footer around it.
QString fechaDeHoy() {
    const QLocale idioma(QString::fromStdString(idiomaHablado()));
    return idioma.toString(QDate::currentDate(), QLocale::LongFormat);
}

} // namespace

// Gathers the poster's content afresh from the window's present state; printing and the PDF both
// call it, so they carry the same content.
ContenidoCartel TMadre::contenidoCartel() const {
    ContenidoCartel c;
    c.tabla = tabla_->tablaFichas();
    c.titulo = tr("Periodic table of the elements");
    // Without colores_ the mode counts as Plata, which also keeps the code below from
    // dereferencing the null pointer.
    const ModoColor modo = colores_ ? colores_->modo() : ModoColor::Plata;
    if (modo != ModoColor::Plata) {
        c.leyenda = coloreadoDeEntrada(modo, ListaNumero, buscador_->selector()->currentIndex(),
                                       colores_->kelvin(), kHoy)
                        .leyenda;
    }
    if (modo == ModoColor::Estado) {
        // The unit the temperature field shows first, the other one beside it, as there.
        const double k = colores_->kelvin();
        const QString kelvin = textoCifraVentana(k) + QStringLiteral(" K");
        const QString celsius = textoCifraVentana(k - kCeroCelsius) + QStringLiteral(" \u00b0C");
        const QString fahrenheit =
            textoCifraVentana(temperaturaEn(k, UnidadTemperatura::Fahrenheit)) +
            QStringLiteral(" \u00b0F");
        // The chosen unit leads and kelvin stands in brackets, or Celsius when kelvin itself
        // leads. At 300 K that gives "26.85 °C (300 K)", "80.33 °F (300 K)" or "300 K (26.85 °C)".
        const UnidadTemperatura u = eleccionUnidades().temperatura;
        c.detalle = tr("States of matter at %1 (%2)")
                        .arg(u == UnidadTemperatura::Celsius      ? celsius
                             : u == UnidadTemperatura::Fahrenheit ? fahrenheit
                                                                  : kelvin,
                             u == UnidadTemperatura::Celsius || u == UnidadTemperatura::Fahrenheit
                                 ? kelvin
                                 : celsius);
    }
    c.pie = tr("Data: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js "
               "and the mendeleev database. Made with Crisolan on %1.")
                .arg(fechaDeHoy());
    return c;
}

void TMadre::PrintTable1Click() {
    QString error;
    // A false result with an empty error ends quietly; a message needs both the failure and its
    // text.
    if (!imprimirCartel(contenidoCartel(), this, error) && !error.isEmpty())
        informarError(textoDeError(error));
}

void TMadre::ExportTablePDF1Click() {
    const QPageSize::PageSizeId predeterminado = papelPredeterminado();
    // The default paper's filter goes to the front and the others keep their order: with Letter as
    // default the list reads Letter, A4, A3.
    QStringList filtros;
    for (const Papel& p : kPapeles)
        if (p.id == predeterminado)
            filtros.prepend(tr(p.filtro));
        else
            filtros << tr(p.filtro);
    QString filtro = filtros.front();
    QString archivo = pedirArchivo(this, tr("Export table as PDF"), tr("Periodic table.pdf"),
                                   filtros.join(QStringLiteral(";;")), &filtro);
    if (archivo.isEmpty())
        return;
    // Added whichever filter was chosen: "table" becomes "table.pdf", while "table.PDF" stays as
    // typed.
    if (!archivo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        archivo += QLatin1String(".pdf");
    // The paper is found by comparing translated filter texts, so both loops must build them
    // alike; a filter matching no row leaves the default.
    QPageSize::PageSizeId papel = predeterminado;
    for (const Papel& p : kPapeles)
        if (filtro == tr(p.filtro))
            papel = p.id;
    // Drawn only once a file is chosen, so cancelling costs no drawing. An empty result skips the
    // write, leaving the chosen file untouched.
    const QByteArray pdf = pdfCartel(contenidoCartel(), papel);
    QString error;
    if (pdf.isEmpty())
        error = tr("Could not draw the poster.");
    else
        escribirArchivo(archivo, pdf, error);
    if (!error.isEmpty())
        informarError(textoDeError(error));
}

} // namespace crisolan
