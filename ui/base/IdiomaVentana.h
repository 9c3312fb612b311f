// SPDX-License-Identifier: GPL-3.0-or-later
// The language the window speaks: chosen once at start-up (the user's choice in the View
// menu, else the system's), with its translations installed before the first widget is
// made. Element names and the core's texts are shown through here, in that language.
#pragma once

#include "data/TextosIdioma.h"
#include "data/UnitLista.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QMenu;
class QWidget;

namespace crisolan {

// Installs the translations of `idioma` ("en", "es"): the window's catalogue, the core's
// messages and Qt's own, in place of any installed before; from then on the window speaks
// it. Needs an application object.
void hablar(const std::string& idioma);

// Reads the texts file of the language spoken beside the data file `archivoDatos`
// ("crisolan-de.dat" beside "crisolan.dat"): its names become the ones the program shows and
// finds (nombreHablado), and its texts are returned for the records. Nothing in English or
// when the language has no such file. Throws what leerArchivoIdioma throws.
std::optional<TextosIdioma> leerIdiomaHablado(const std::string& archivoDatos);

// The language spoken ("en" until hablar is called), and whether it is English, which needs
// no catalogue.
const std::string& idiomaHablado();
bool hablaIngles();

// The name of record `r` as the window shows it: in the language spoken where its texts file
// gives one (nombreHablado), the record's own otherwise.
QString nombreElemento(const TElemento& r);

// The texts in the alphabetical order of `idioma`, by default the language spoken, as its
// dictionaries sort ("n\u00edquel" between "niobio" and "nitr\u00f3geno" in Spanish,
// "R\u00f6ntgenium" among the R's in German, Chinese by the reading of its characters).
QStringList ordenAlfabetico(QStringList textos, const std::string& idioma = idiomaHablado());

// The atomic number of the element `texto` names, in English or in the language spoken, as the
// command line finds it (buscarPorNombre); 0 when none does.
int numeroDeNombre(const TipoLista& porNumero, const QString& texto);

// A text of the core's tables (Windows-1252: the finder's items, units, legends, kinds of
// element) in the language spoken; the text itself where it has no translation
// (TextosDatos.cpp).
QString traducirDato(const std::string& texto);
// The same for a UTF-8 text (the nuclides' tables).
QString traducirDatoUtf8(const std::string& texto);
// A half-life as the core writes it ("5.27 y", "\u2265 1 Gy", "stable") in the language
// spoken: Spanish writes the year "a" (annus), so 1 My is 1 Ma. Any other text of the
// nuclides' tables as traducirDatoUtf8 gives it.
QString traducirVidaMedia(const std::string& texto);

// A value of the data file as the properties panel shows it: a word ("Ancient") or the
// remark after a figure ("(sublimes)", "(at 28 atm)") in the language spoken.
QString traducirValor(const std::string& valor);

// A tile's colour meaning as the core words it ("Solid at 300 K", "Density: no value",
// "Density: 7.87 g/cm3"), translated part by part.
QString traducirSignificado(const std::string& texto);

// The element's type as the card and the tiles' screen-reader descriptions name it (iron's
// code 2 gives "Transition Metal", gadolinium's "Lanthanide"); empty for a code it does not
// know.
QString textoTipoElemento(const TElemento& r);

// A picture with words on it ("splash", "logo", "banner"): the resource of `idioma` where the
// program has one (":/ui/resources/logo-es.jpg"), else the English one.
QString dibujoConPalabras(const char* nombre, const std::string& idioma = idiomaHablado());

// The View menu's "Language" submenu: System and every language the build speaks, the user's
// choice checked;
// a choice is remembered and spoken from the next start, as a box tells the user.
void crearMenuIdioma(QMenu* menuVer, QWidget* ventana);

} // namespace crisolan
