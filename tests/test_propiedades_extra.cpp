// SPDX-License-Identifier: GPL-3.0-or-later
// The further properties beside the data file: read as written, damaged lines told by file,
// line and field, and the element's card with them, or with them missing when the data file
// comes alone.
#include "Fixtures.h"

#include "aplicacion/Coloreado.h"
#include "aplicacion/Ordenes.h"
#include "data/PropiedadesExtra.h"

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>

using namespace crisolan;

namespace {

// Builds the column line from kColumnasPropiedades in table order, between the atomic number and
// the oxidation states, with tabs between names. Every accepted text in these tests starts from
// it, so a column added to the table reaches them by itself; the literal field numbers and the
// count of 12 in the expected messages do not follow.
std::string lineaColumnas() {
    std::string r = "atomic_number";
    for (const ColumnaPropiedad& c : kColumnasPropiedades)
        r += std::string("\t") + c.clave;
    return r + "\toxidation_states\n";
}

// Element z's line: the numeric fields given (the rest empty) and the states field.
std::string lineaPropiedades(int z, const std::map<std::size_t, std::string>& valores,
                             const std::string& estados) {
    // The keys of valores are positions in kColumnasPropiedades, counted from 0, while messages
    // count fields from 1 with the atomic number first. Key k is therefore field k + 2: a bad
    // value under key 1 is told as field 3.
    std::string r = std::to_string(z);
    for (std::size_t k = 0; k < kColumnasPropiedades.size(); ++k) {
        const auto v = valores.find(k);
        // The tab is added even when no value is given, because an empty field is how a missing
        // value is written. Skipping it would shift the later values one column to the left.
        r += '\t' + (v == valores.end() ? std::string() : v->second);
    }
    return r + '\t' + estados + '\n';
}

// Hydrogen and iron, with a negative, an exponent, missing values and unsorted states.
std::string archivoBueno() {
    // The blank line, the comment between the two elements and the last line, which holds only a
    // CR, carry no data; the reader has to pass over them. Iron's states are out of order on
    // purpose, so that the reader's sorting shows.
    return "# a comment\n" + lineaColumnas() + lineaPropiedades(1, {{0, "0.754"}}, "-1* +1*") +
           "\n# iron, CR LF\n" +
           lineaPropiedades(26, {{0, "-0.5"}, {3, "2e-06"}, {9, "117"}}, "+3* -4 0 +2* +7") +
           "\r\n";
}

// Runs the element command with its two streams kept apart, so a test can check the card and the
// messages separately. The streams gather text over several runs; a test that runs the command
// twice takes a second object.
struct Salida {
    std::ostringstream salida, errores;
    // No run has been made while this is -1, a value the tests expect of no run, so a forgotten
    // correr cannot pass for success or failure.
    int codigo = -1;
    void correr(const std::string& valor) {
        codigo = ordenElemento({kArchivoDatos, valor, salida, errores});
    }
};

} // namespace

// Follows a text through leerPropiedadesDeTexto to the lookups by element: the number, the text as
// written, the sorted states, and what stands for a missing value.
TEST(LeerPropiedades, TakesEachValueAsWrittenAndLeavesTheRestMissing) {
    // The second argument is no file to open, only the name that error messages would give.
    const TablaPropiedades t = leerPropiedadesDeTexto(archivoBueno(), "p.dat");
    const PropiedadesDeElemento& fe = t.de(26);
    EXPECT_TRUE(fe.valores[0].dado);
    EXPECT_DOUBLE_EQ(fe.valores[0].valor, -0.5);
    // The text stays as the file writes it, exponent included, beside the number read from it; the
    // card prints that text, not a number formatted again.
    EXPECT_EQ(fe.valores[3].texto, "2e-06");
    EXPECT_DOUBLE_EQ(fe.valores[3].valor, 2e-6);
    EXPECT_EQ(fe.valores[9].texto, "117");
    // Iron's line has an empty field here, which gives dado false and an empty text rather than a
    // value of 0.
    EXPECT_FALSE(fe.valores[1].dado);
    EXPECT_TRUE(fe.valores[1].texto.empty());
    // The states come out in ascending order whatever the file's order, and the flag holds the
    // asterisk of a common state: "+3* -4 0 +2* +7" becomes -4, 0, +2 and +3 marked, +7.
    const std::vector<EstadoOxidacion> hierro = {
        {-4, false}, {0, false}, {2, true}, {3, true}, {7, false}};
    EXPECT_EQ(fe.oxidacion, hierro);
    EXPECT_EQ(textoOxidacion(fe.oxidacion), "-4, 0, [+2], [+3], +7");
    EXPECT_EQ(textoOxidacion(t.de(1).oxidacion), "[-1], [+1]");
    // An element without a line, and numbers outside the table, have every value missing.
    for (int z : {2, 0, 119}) {
        // Helium is inside the table but has no line; 0 and 119 are outside it. The lookup must
        // answer all three with an empty entry, so callers need no range check of their own.
        EXPECT_FALSE(t.de(z).valores[0].dado) << z;
        EXPECT_TRUE(t.de(z).oxidacion.empty()) << z;
    }
    EXPECT_EQ(textoOxidacion(t.de(2).oxidacion), "--");
}

// Reads the real data file, so a damaged line in it fails here by exception. The values checked
// are literals and have to be changed together with the file.
TEST(LeerPropiedades, TheShippedFileReadsWhole) {
    const TablaPropiedades t = leerPropiedades(CRISOLAN_PROPIEDADES_PATH);
    EXPECT_EQ(textoOxidacion(t.de(26).oxidacion), "-4, -2, -1, 0, +1, [+2], [+3], +4, +5, +6, +7");
    EXPECT_EQ(t.de(17).valores[0].texto, "3.612725");
    EXPECT_DOUBLE_EQ(t.de(2).valores[1].valor, 140);
    EXPECT_FALSE(t.de(80).valores[0].dado);
    // The last element of the table has a value, which shows that the reading went on to the end.
    EXPECT_TRUE(t.de(118).valores[8].dado);
}

// Each case breaks one thing in a text that would otherwise be read, and the message must lead the
// user to the place: file name, line, and the field where there is one.
TEST(LeerPropiedades, ADamagedLineIsToldByFileLineAndField) {
    const std::string columnas = lineaColumnas();
    // A valid hydrogen line with no values, used as it is, cut short, or repeated.
    const std::string h = lineaPropiedades(1, {}, "");
    struct Caso {
        std::string texto, mensaje;
    };
    const Caso casos[] = {
        {columnas + h + lineaPropiedades(2, {{1, "1.5x"}}, ""),
         "p.dat, line 3, field 3 (vdw_radius_pm): '1.5x' is no number"},
        {columnas + lineaPropiedades(2, {{0, "nan"}}, ""),
         "p.dat, line 2, field 2 (electron_affinity_eV): 'nan' is no number"},
        {columnas + lineaPropiedades(2, {{4, "1e999"}}, ""),
         "line 2, field 6 (critical_temperature_K): '1e999' is no number"},
        {columnas + lineaPropiedades(2, {{2, "1,5"}}, ""), "field 4 (abundance_crust_mg_kg)"},
        {columnas + h.substr(h.find('\t') + 1), "p.dat, line 2: 11 fields where 12 are expected"},
        {columnas + "1\t" + h, "p.dat, line 2: 13 fields where 12 are expected"},
        {columnas + lineaPropiedades(119, {}, ""),
         "p.dat, line 2, field 1 (atomic_number): '119' is no atomic number from 1 to 118"},
        {columnas + h + "\n" + h, "p.dat, line 4: a second line for element 1 (also line 2)"},
        {columnas + lineaPropiedades(1, {}, "2*"),
         "p.dat, line 2, field 12 (oxidation_states): '2*' is no oxidation state"},
        {columnas + lineaPropiedades(1, {}, "+10"), "'+10' is no oxidation state"},
        {columnas + lineaPropiedades(1, {}, "+-1"), "'+-1' is no oxidation state"},
        {columnas + lineaPropiedades(1, {}, "+1  +2"), "'' is no oxidation state"},
        {columnas + lineaPropiedades(1, {}, "+1 -1 +1*"), "oxidation state +1* given twice"},
        {"# only\n" + h, "p.dat, line 2: this is not the column line the program reads"},
        {"# nothing but comments\n", "p.dat: the file has no column line"},
    };
    for (const Caso& c : casos) {
        try {
            // Reaching the line after this call means the damage was accepted, hence the failure
            // there. An exception of another type is not caught and fails the test as well.
            leerPropiedadesDeTexto(c.texto, "p.dat");
            ADD_FAILURE() << "accepted: " << c.texto;
        } catch (const EFormatoDatos& e) {
            // The wanted text is looked for inside the message, so a case may give just the part
            // that matters to it.
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos)
                << e.what() << "\nwanted: " << c.mensaje;
        }
    }
}

TEST(LeerPropiedades, AMissingOrOversizedFileIsToldByName) {
    try {
        leerPropiedades("nowhere/crisolan-properties.dat");
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        // The error keeps the system's code, so a caller can tell a file that is missing from one
        // that cannot be read.
        EXPECT_EQ(e.codigo(), ENOENT);
        EXPECT_NE(std::string(e.what()).find("nowhere/crisolan-properties.dat"), std::string::npos);
    }
    // A file far larger than it can be is refused before it fills the memory, in lines of
    // comment each short enough to be read.
    std::string grande = lineaColumnas();
    // Each turn adds 1003 bytes, and the loop stops at the first size above 1048576, the limit
    // named in the message. The text is otherwise valid, so only its length can be the reason to
    // refuse it.
    while (grande.size() <= (1u << 20))
        grande += "# " + std::string(1000, 'x') + '\n';
    fixtures::escribir("grande.dat", grande);
    EXPECT_THROW(
        {
            try {
                leerPropiedades("grande.dat");
            } catch (const EFormatoDatos& e) {
                EXPECT_STREQ(e.what(), "grande.dat: longer than 1048576 bytes");
                // Thrown again so that EXPECT_THROW still sees the exception after its message has
                // been compared.
                throw;
            }
        },
        EFormatoDatos);
    // A FIFO in its place is refused at once rather than waited on.
    ASSERT_EQ(::mkfifo("fifo.dat", 0600), 0);
    // Opening a FIFO for reading normally blocks until somebody opens it for writing. Nobody does
    // here, so a reader that waited would hang the whole test run.
    EXPECT_THROW(leerPropiedades("fifo.dat"), EInOutError);
    // The properties file is looked for in the data file's own folder; a data file named without a
    // folder gives the bare name.
    EXPECT_EQ(archivoPropiedades("a/b/crisolan.dat"), "a/b/crisolan-properties.dat");
    EXPECT_EQ(archivoPropiedades("crisolan.dat"), "crisolan-properties.dat");
}

// A missing properties file is no error for the card: exit code 0, nothing on the error stream,
// and "--" for the values. The test needs a folder that holds no such file.
TEST(ElementoConPropiedades, ADataFileAloneGivesTheCardWithTheNewValuesMissing) {
    fixtures::escribir(kArchivoDatos, fixtures::archivoCompleto());
    Salida s;
    s.correr("26");
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.errores.str(), "");
    const std::string ficha = s.salida.str();
    EXPECT_NE(ficha.find("\nElectron affinity:  "), std::string::npos);
    EXPECT_NE(ficha.find("Metallic radius:              --\n"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Oxidation states ([common]):  --\n"), std::string::npos) << ficha;
    EXPECT_EQ(ficha.find(" eV"), std::string::npos) << "a missing value has no unit";
}

// Both files are present, so the values go the whole way from the file's text to the printed card,
// with their units and the chosen decimal separator.
TEST(ElementoConPropiedades, TheCardPrintsTheValuesWithUnitsAndTheStatesMarked) {
    fixtures::escribir(kArchivoDatos, fixtures::archivoCompleto());
    fixtures::escribir(kNombreArchivoPropiedades, archivoBueno());
    fijarSeparadorDecimal(',');
    Salida s;
    s.correr("26");
    // The separator is shared by the whole process, so it goes back to the point once the card is
    // made and before anything is checked.
    fijarSeparadorDecimal('.');
    EXPECT_EQ(s.codigo, 0);
    const std::string ficha = s.salida.str();
    EXPECT_NE(ficha.find("Electron affinity:            -0,5 eV\n"), std::string::npos) << ficha;
    // An exponent without a decimal point has nothing for the separator to change.
    EXPECT_NE(ficha.find("Abundance in sea water:       2e-06 mg/L\n"), std::string::npos);
    EXPECT_NE(ficha.find("Van der Waals radius:         --\n"), std::string::npos);
    EXPECT_NE(ficha.find("Oxidation states ([common]):  -4, 0, [+2], [+3], +7\n"),
              std::string::npos);
}

// Unlike a missing file, one that is there but cannot be used gives a message and exit code 1. The
// card is still printed, with the further values missing.
TEST(ElementoConPropiedades, ADamagedOrUnreadableFileIsToldAndTheCardStillPrinted) {
    fixtures::escribir(kArchivoDatos, fixtures::archivoCompleto());
    fixtures::escribir(kNombreArchivoPropiedades,
                       lineaColumnas() + lineaPropiedades(26, {{0, "x"}}, ""));
    Salida danado;
    danado.correr("26");
    EXPECT_EQ(danado.codigo, 1);
    EXPECT_EQ(danado.errores.str(), "crisolan: crisolan-properties.dat, line 2, field 2 "
                                    "(electron_affinity_eV): 'x' is no number\n");
    EXPECT_NE(danado.salida.str().find("Electron affinity:            --\n"), std::string::npos);
    EXPECT_NE(danado.salida.str().find("Atomic weight:"), std::string::npos);

    // Something that is there but is no file is no file missing.
    std::filesystem::remove(kNombreArchivoPropiedades);
    // A folder under the file's name exists but cannot be read as a file, so the program must not
    // treat it as absent and stay silent.
    std::filesystem::create_directory(kNombreArchivoPropiedades);
    Salida carpeta;
    carpeta.correr("26");
    EXPECT_EQ(carpeta.codigo, 1);
    // rfind with position 0 matches only at the start of the text; the rest of the message is left
    // open.
    EXPECT_EQ(carpeta.errores.str().rfind("crisolan: crisolan-properties.dat", 0), 0u)
        << carpeta.errores.str();
    EXPECT_NE(carpeta.salida.str().find("Atomic weight:"), std::string::npos);
}

TEST(RankingPropiedades, RanksByLabelOrColumnSmallestFirstTiesByNumberMissingLeftOut) {
    for (const char* nombre : {"ELECTRON   affinity ", "electron_affinity_eV"})
        EXPECT_EQ(buscarColumnaPropiedad(nombre), 0) << nombre;
    EXPECT_EQ(buscarColumnaPropiedad("Metallic radius"), 9);
    // The states are a list, not one number to rank by, and density belongs to the data file's own
    // properties; both give -1, the answer for no such column.
    EXPECT_EQ(buscarColumnaPropiedad("Oxidation states"), -1);
    EXPECT_EQ(buscarColumnaPropiedad("Density"), -1);

    fixtures::escribir(kArchivoDatos, fixtures::archivoCompleto());
    fixtures::escribir(kNombreArchivoPropiedades,
                       lineaColumnas() + lineaPropiedades(7, {{0, "1.25"}}, "") +
                           lineaPropiedades(3, {{0, "1.25"}}, "") +
                           lineaPropiedades(5, {{0, "-0.5"}}, "") + lineaPropiedades(4, {}, ""));
    std::ostringstream salida, errores;
    EXPECT_EQ(ordenRanking({kArchivoDatos, "Electron affinity", salida, errores}), 0);
    // Elements 7 and 3 tie at 1.25 and come out as 3, 7, although the file has 7 first. Element 4
    // has a line but no value and gets no rank.
    EXPECT_EQ(salida.str(), "Rank,Atomic number,Symbol,Name,Value,Unit,Value as shown\n"
                            "1,5,S5,Name5,-0.5,eV,-0.5\n"
                            "2,3,S3,Name3,1.25,eV,1.25\n"
                            "3,7,S7,Name7,1.25,eV,1.25\n");
    EXPECT_EQ(errores.str(), "");
}

// The card can do without the file, but a ranking by one of its columns has nothing to list: exit
// code 1, no output, not even the heading, and a message that names the file.
TEST(RankingPropiedades, WithoutTheFileTheRankingFailsNamingIt) {
    fixtures::escribir(kArchivoDatos, fixtures::archivoCompleto());
    std::ostringstream salida, errores;
    EXPECT_EQ(ordenRanking({kArchivoDatos, "Critical pressure", salida, errores}), 1);
    EXPECT_EQ(salida.str(), "");
    EXPECT_EQ(errores.str().rfind("crisolan: crisolan-properties.dat: ", 0), 0u) << errores.str();

    std::ostringstream nada, lista;
    // An unknown name is answered with the list of names on the error stream, where the further
    // properties follow the data file's last one.
    EXPECT_EQ(ordenRanking({kArchivoDatos, "Colour", nada, lista}), 1);
    EXPECT_NE(lista.str().find("\nModulus of elasticity\nElectron affinity\n"), std::string::npos)
        << lista.str();
}

// Only states marked with an asterisk decide the colour. Iron's +7 is unmarked, so iron is classed
// by +3, while manganese's marked +7 puts it in the +7 class.
TEST(ColoresOxidacion, EachTileTakesItsHighestCommonStateAndShowsTheCommonOnes) {
    // Iron +2 +3 (and rarer ones), oxygen only negative, manganese up to +7, helium none, and
    // osmium with its +8 made common here, the top of the scale.
    const std::string texto =
        lineaColumnas() + lineaPropiedades(2, {}, "") + lineaPropiedades(8, {}, "-2* -1 +2") +
        lineaPropiedades(25, {}, "-3 +2* +4* +7*") + lineaPropiedades(26, {}, "-4 0 +2* +3* +7") +
        lineaPropiedades(76, {}, "+4 +8*");
    const Coloreado c = colorearOxidacion(leerPropiedadesDeTexto(texto, "p.dat"));
    // Looks up a legend entry by its text. After a failure it still returns an empty entry, so the
    // remaining cases are checked too.
    const auto entrada = [&](const std::string& t) {
        for (const EntradaLeyenda& e : c.leyenda.entradas)
            if (e.texto == t)
                return e;
        ADD_FAILURE() << "no legend entry " << t;
        return EntradaLeyenda{};
    };
    struct Caso {
        int z;
        std::string categoria, valor, significado;
    } casos[] = {
        {26, "+3", "+2 +3", "Common oxidation states: +2, +3"},
        {25, "+7", "+2 +4 +7", "Common oxidation states: +2, +4, +7"},
        {8, "Zero or negative", "-2", "Common oxidation states: -2"},
        {76, "+8", "+8", "Common oxidation states: +8"},
        {2, "No common state", "\x96", "Common oxidation states: no value"},
    };
    for (const Caso& k : casos) {
        const ColorFicha& f = c.fichas[static_cast<std::size_t>(k.z)];
        const EntradaLeyenda e = entrada(k.categoria);
        // The tile must have the very colour of its class in the legend, or the legend would
        // explain nothing.
        EXPECT_EQ(f.fondo, e.color) << k.z;
        EXPECT_EQ(f.sinValor, k.z == 2) << k.z;
        EXPECT_EQ(f.valor, k.valor) << k.z;
        EXPECT_EQ(f.significado, k.significado) << k.z;
    }
    // The elements the file leaves out count as having no common state.
    EXPECT_EQ(entrada("No common state").cuenta, TipoLista::kElementos - 4);
    // Iron alone has +3 as its highest common state. An element counts once, in its highest class,
    // so iron's +2 brings no +2 entry into the legend.
    EXPECT_EQ(entrada("+3").cuenta, 1);
    EXPECT_NE(entrada("+7").color, entrada("+3").color);
    // Classes no element takes are left out: here none is +1, +2, +4, +5 or +6.
    EXPECT_EQ(c.leyenda.entradas.size(), 5u);
    EXPECT_EQ(c.leyenda.titulo, "Highest common oxidation state");
}
