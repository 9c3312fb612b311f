<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Busqueda</name>
    <message>
        <source>&apos;%1&apos; at %2 compares nothing: a property&apos;s name goes before it</source>
        <translation>„%1“ an Stelle %2 vergleicht nichts: Der Name einer Eigenschaft gehört davor</translation>
    </message>
    <message>
        <source>unknown word &apos;%1&apos; at %2</source>
        <translation>unbekanntes Wort „%1“ an Stelle %2</translation>
    </message>
    <message>
        <source>a number from 1 to %3 is expected after &apos;%1&apos; at %2</source>
        <translation>nach „%1“ an Stelle %2 wird eine Zahl von 1 bis %3 erwartet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: no nuclides</source>
        <translation>„%1“ an Stelle %2 ist nicht beantwortbar: keine Nuklide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: %3</source>
        <translation>„%1“ an Stelle %2 ist nicht beantwortbar: %3</translation>
    </message>
    <message>
        <source>a number is expected after &apos;%1&apos; at %2</source>
        <translation>nach „%1“ an Stelle %2 wird eine Zahl erwartet</translation>
    </message>
    <message>
        <source>unit &apos;%1&apos; at %2 does not fit %3</source>
        <translation>die Einheit „%1“ an Stelle %2 passt nicht zu %3</translation>
    </message>
    <message>
        <source>a comparison is expected after &apos;%1&apos; at %2: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; or a range such as 2..3</source>
        <translation>nach „%1“ an Stelle %2 wird ein Vergleich erwartet: „&lt;“, „&gt;“, „=“ oder ein Bereich wie 2..3</translation>
    </message>
    <message>
        <source>&apos;..&apos; and a second number are expected after &apos;%1&apos; at %2</source>
        <translation>nach „%1“ an Stelle %2 werden „..“ und eine zweite Zahl erwartet</translation>
    </message>
    <message>
        <source>alkali metal|alkali metals|alkali</source>
        <translation>Alkalimetall|Alkalimetalle</translation>
    </message>
    <message>
        <source>alkaline earth metal|alkaline earth metals|alkaline earth</source>
        <translation>Erdalkalimetall|Erdalkalimetalle</translation>
    </message>
    <message>
        <source>transition metal|transition metals</source>
        <translation>Übergangsmetall|Übergangsmetalle</translation>
    </message>
    <message>
        <source>lanthanide|lanthanides|lanthanoid|lanthanoids</source>
        <translation>Lanthanoid|Lanthanoide|Lanthanid|Lanthanide</translation>
    </message>
    <message>
        <source>actinide|actinides|actinoid|actinoids</source>
        <translation>Actinoid|Actinoide|Actinid|Actinide|Aktinoid|Aktinoide|Aktinid|Aktinide</translation>
    </message>
    <message>
        <source>other metal|other metals|post-transition metal|post-transition metals</source>
        <translation>anderes Metall|andere Metalle|Post-Übergangsmetall|Post-Übergangsmetalle</translation>
    </message>
    <message>
        <source>metalloid|metalloids</source>
        <translation>Halbmetall|Halbmetalle|Metalloid|Metalloide</translation>
    </message>
    <message>
        <source>non-metal|non-metals|nonmetal|nonmetals</source>
        <translation>Nichtmetall|Nichtmetalle</translation>
    </message>
    <message>
        <source>halogen|halogens</source>
        <translation>Halogen|Halogene</translation>
    </message>
    <message>
        <source>noble gas|noble gases</source>
        <translation>Edelgas|Edelgase</translation>
    </message>
    <message>
        <source>metal|metals</source>
        <translation>Metall|Metalle</translation>
    </message>
    <message>
        <source>s-block|s block|block s</source>
        <translation>s-Block|s Block|Block s</translation>
    </message>
    <message>
        <source>p-block|p block|block p</source>
        <translation>p-Block|p Block|Block p</translation>
    </message>
    <message>
        <source>d-block|d block|block d</source>
        <translation>d-Block|d Block|Block d</translation>
    </message>
    <message>
        <source>f-block|f block|block f</source>
        <translation>f-Block|f Block|Block f</translation>
    </message>
    <message>
        <source>solid|solids</source>
        <translation>fest|feste|Feststoff|Feststoffe</translation>
    </message>
    <message>
        <source>liquid|liquids</source>
        <translation>flüssig|flüssige|Flüssigkeit|Flüssigkeiten</translation>
    </message>
    <message>
        <source>gas|gases|gaseous</source>
        <translation>Gas|Gase|gasförmig|gasförmige</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>radioactive</source>
        <translation>radioaktiv|radioaktive</translation>
    </message>
</context>
<context>
    <name>Consola</name>
    <message>
        <source>Try &apos;crisolan --help&apos; for more information.</source>
        <translation>Mehr Informationen mit „crisolan --help“.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>Displays help, including Qt&apos;s options for the window.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-Optionen für das Fenster.</translation>
    </message>
    <message>
        <source>Read the element data from FILE instead of the installed crisolan.dat, for the window and for the commands.</source>
        <translation>Liest die Elementdaten aus DATEI statt aus der installierten crisolan.dat, für das Fenster und für die Befehle.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Qt&apos;s options, taken by the window:</source>
        <translation>Qt-Optionen, die das Fenster übernimmt:</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>Licence: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan is free software: you may change it and pass it on under those terms.
It comes with no warranty, as far as the law allows.
</source>
        <translation>Lizenz: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan ist freie Software: Sie dürfen sie unter diesen Bedingungen ändern und weitergeben.
Es gibt keine Gewährleistung, soweit das Gesetz es zulässt.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>give one command at a time (--%1 and --%2)</source>
        <translation>bitte nur einen Befehl auf einmal (--%1 und --%2)</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>nichts zu tun</translation>
    </message>
    <message>
        <source>cannot load the window: %1</source>
        <translation>das Fenster lässt sich nicht laden: %1</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>Crisolan, a periodic table of the chemical elements.
Without a command it opens its window. The element data is read from
%1
unless --data names another file. Qt&apos;s own options (-platform, -style,
-reverse, ...) are accepted as well; --help-all lists them.
The command line speaks the system&apos;s language (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</source>
        <translation>Crisolan, ein Periodensystem der chemischen Elemente.
Ohne Befehl öffnet es sein Fenster. Die Elementdaten werden aus
%1
gelesen, sofern --data keine andere Datei nennt. Qts eigene Optionen
(-platform, -style, -reverse, ...) gelten ebenfalls; --help-all listet sie.
Die Befehlszeile spricht die Sprache des Systems (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Give the values of --element and --rank in UNITS, a comma-separated list of any of K, °C, °F (temperatures); eV, kJ/mol (ionization energies, electron affinity); pm, Å, nm (radii); SI (µm/(m·K) for expansion, GPa for the modulus). Each other value keeps its unit.</source>
        <translation>Die Werte von --element und --rank in EINHEITEN ausgeben, einer durch Kommas getrennten Liste aus K, °C, °F (Temperaturen); eV, kJ/mol (Ionisierungsenergien, Elektronenaffinität); pm, Å, nm (Radien); SI (µm/(m·K) für die Ausdehnung, GPa für den Modul). Alle anderen Werte behalten ihre Einheit.</translation>
    </message>
    <message>
        <source>UNITS</source>
        <translation>EINHEITEN</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of units for --units (for example K,kJ/mol,pm)</source>
        <translation>„%1“ ist keine Liste von Einheiten für --units (zum Beispiel K,kJ/mol,pm)</translation>
    </message>
</context>
<context>
    <name>Conversiones</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 ist keine gültige Gleitkommazahl</translation>
    </message>
</context>
<context>
    <name>ErroresConsola</name>
    <message>
        <source>line %1, field %2</source>
        <translation>Zeile %1, Feld %2</translation>
    </message>
</context>
<context>
    <name>Ficha</name>
    <message>
        <source>Noble Gas</source>
        <translation>Edelgas</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Transition Metal</source>
        <translation>Übergangsmetall</translation>
    </message>
    <message>
        <source>Alkali Metal</source>
        <translation>Alkalimetall</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogen</translation>
    </message>
    <message>
        <source>Actinide Metal</source>
        <translation>Actinoid</translation>
    </message>
    <message>
        <source>Non-Metal</source>
        <translation>Nichtmetall</translation>
    </message>
    <message>
        <source>Alkaline Earth Metal</source>
        <translation>Erdalkalimetall</translation>
    </message>
    <message>
        <source>Non-metal</source>
        <translation>Nichtmetall</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>Halbmetall</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Cubic: Face centered</source>
        <translation>Kubisch flächenzentriert</translation>
    </message>
    <message>
        <source>Cubic: Body centered</source>
        <translation>Kubisch raumzentriert</translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation>Orthorhombisch</translation>
    </message>
    <message>
        <source>Rhombohedral</source>
        <translation>Rhomboedrisch</translation>
    </message>
    <message>
        <source>Monoclinic</source>
        <translation>Monoklin</translation>
    </message>
    <message>
        <source>Tetragonal</source>
        <translation>Tetragonal</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Hexagonal</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Sauer</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basisch</translation>
    </message>
    <message>
        <source>Amphoteric</source>
        <translation>Amphoter</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Elementart</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Elektronenkonfiguration</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>Valence</source>
        <translation>Wertigkeit</translation>
    </message>
    <message>
        <source>Acid/Base</source>
        <translation>Säure/Base</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Kristallstruktur</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>1st Ionization Potential</source>
        <translation>1. Ionisierungsenergie</translation>
    </message>
    <message>
        <source>2nd Ionization Potential</source>
        <translation>2. Ionisierungsenergie</translation>
    </message>
    <message>
        <source>3rd Ionization Potential</source>
        <translation>3. Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Atomradius</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Kovalenzradius</translation>
    </message>
    <message>
        <source>Ionic radius</source>
        <translation>Ionenradius</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>Atomvolumen</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>Spezifische Wärmekapazität</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Verdampfungswärme</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Schmelzwärme</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Elektrische Leitfähigkeit</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Coefficient of expansion</source>
        <translation>Ausdehnungskoeffizient</translation>
    </message>
    <message>
        <source>Modulus of elasticity</source>
        <translation>Elastizitätsmodul</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>Relative Dichte</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Entdeckungsjahr</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Entdeckt von</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Lanthanoid</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Altertum</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>formula too long: more than %1 characters</source>
        <translation>Formel zu lang: mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>space inside a symbol at %1</source>
        <translation>Leerzeichen in einem Symbol an Stelle %1</translation>
    </message>
    <message>
        <source>space inside a number at %1</source>
        <translation>Leerzeichen in einer Zahl an Stelle %1</translation>
    </message>
    <message>
        <source>space before a count at %1</source>
        <translation>Leerzeichen vor einer Anzahl an Stelle %1</translation>
    </message>
    <message>
        <source>expected an element symbol at %1</source>
        <translation>Elementsymbol erwartet an Stelle %1</translation>
    </message>
    <message>
        <source>count too large</source>
        <translation>Anzahl zu groß</translation>
    </message>
    <message>
        <source>count of zero at %1</source>
        <translation>Anzahl null an Stelle %1</translation>
    </message>
    <message>
        <source>unknown element &apos;%1&apos; at %2</source>
        <translation>unbekanntes Element „%1“ an Stelle %2</translation>
    </message>
    <message>
        <source>expected &apos;]&apos; at %1</source>
        <translation>„]“ erwartet an Stelle %1</translation>
    </message>
    <message>
        <source>unmatched &apos;%1&apos; at %2</source>
        <translation>„%1“ ohne Gegenstück an Stelle %2</translation>
    </message>
    <message>
        <source>empty formula</source>
        <translation>leere Formel</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1?</source>
        <translation>Symbole beginnen mit einem Großbuchstaben: meinten Sie %1?</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1 or %2?</source>
        <translation>Symbole beginnen mit einem Großbuchstaben: meinten Sie %1 oder %2?</translation>
    </message>
    <message>
        <source>no nuclide data for &apos;%1&apos; at %2: %3</source>
        <translation>keine Nukliddaten für „%1“ an Stelle %2: %3</translation>
    </message>
    <message>
        <source>unknown nuclide &apos;%1&apos; at %2</source>
        <translation>unbekanntes Nuklid „%1“ an Stelle %2</translation>
    </message>
    <message>
        <source>no atomic weight for &apos;%1&apos; at %2</source>
        <translation>keine Atommasse für „%1“ an Stelle %2</translation>
    </message>
    <message>
        <source>decimal count at %1</source>
        <translation>Anzahl mit Dezimalstellen an Stelle %1</translation>
    </message>
    <message>
        <source>count with a leading zero at %1</source>
        <translation>Anzahl mit führender Null an Stelle %1</translation>
    </message>
</context>
<context>
    <name>Isotopos</name>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>%1 Felder, wo %2 erwartet werden</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>unknown element: atomic number %1</source>
        <translation>unbekanntes Element: Ordnungszahl %1</translation>
    </message>
    <message>
        <source>mass number</source>
        <translation>Massenzahl</translation>
    </message>
    <message>
        <source>mass number %1 is impossible for Z = %2</source>
        <translation>Massenzahl %1 ist für Z = %2 unmöglich</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>mass uncertainty</source>
        <translation>Unsicherheit der Masse</translation>
    </message>
    <message>
        <source>atomic mass or its uncertainty out of range</source>
        <translation>Atommasse oder ihre Unsicherheit außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>abundance</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>abundance %1 out of range</source>
        <translation>Häufigkeit %1 außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>bad spin or parity</source>
        <translation>fehlerhafter Spin oder fehlerhafte Parität</translation>
    </message>
    <message>
        <source>bad number &apos;%1&apos; for the %2</source>
        <translation>fehlerhafte Zahl „%1“ für %2</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>Halbwertszeit</translation>
    </message>
    <message>
        <source>half-life %1 is not positive</source>
        <translation>Halbwertszeit %1 ist nicht positiv</translation>
    </message>
    <message>
        <source>decay intensity</source>
        <translation>Zerfallsintensität</translation>
    </message>
    <message>
        <source>decay intensity %1 out of range</source>
        <translation>Zerfallsintensität %1 außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>bad decay mode &apos;%1&apos;</source>
        <translation>fehlerhafte Zerfallsart „%1“</translation>
    </message>
    <message>
        <source>%1 is there twice (also on line %2)</source>
        <translation>%1 steht doppelt da (auch in Zeile %2)</translation>
    </message>
    <message>
        <source>%1 comes after %2: the lines are not in order of Z and A</source>
        <translation>%1 folgt auf %2: Die Zeilen sind nicht nach Z und A geordnet</translation>
    </message>
    <message>
        <source>%1: the file holds no nuclides</source>
        <translation>%1: Die Datei enthält keine Nuklide</translation>
    </message>
    <message>
        <source>half-life %1 s is outside %2 s to %3 s</source>
        <translation>Halbwertszeit %1 s liegt außerhalb von %2 s bis %3 s</translation>
    </message>
</context>
<context>
    <name>LectorArchivo</name>
    <message>
        <source>Is a folder, not a file</source>
        <translation>Ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine normale Datei</translation>
    </message>
    <message>
        <source>%1, line %2: longer than %3 bytes</source>
        <translation>%1, Zeile %2: länger als %3 Byte</translation>
    </message>
    <message>
        <source>The data file is longer than %1 bytes</source>
        <translation>Die Datendatei ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: länger als %2 Byte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds a NUL byte</source>
        <translation>Zeile %1 der Datendatei enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>%1, line %2: a NUL byte</source>
        <translation>%1, Zeile %2: ein NUL-Byte</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text (byte %3); the file must be saved as UTF-8, not in another encoding such as Windows-1252</source>
        <translation>%1, Zeile %2: kein UTF-8-Text (Byte %3); die Datei muss als UTF-8 gespeichert sein, nicht in einer anderen Kodierung wie Windows-1252</translation>
    </message>
    <message>
        <source>%1, line %2: a control character (byte %3)</source>
        <translation>%1, Zeile %2: ein Steuerzeichen (Byte %3)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>Ordenes</name>
    <message>
        <source>no element is called &apos;%1&apos;: give an atomic number from 1 to %2, a symbol or a name.</source>
        <translation>kein Element heißt „%1“: Geben Sie eine Ordnungszahl von 1 bis %2, ein Symbol oder einen Namen an.</translation>
    </message>
    <message>
        <source>there is no property &apos;%1&apos;. The properties are:</source>
        <translation>es gibt keine Eigenschaft „%1“. Die Eigenschaften sind:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Print every property of one element, X being its atomic number, symbol or name.</source>
        <translation>Alle Eigenschaften eines Elementes ausgeben; X ist seine Ordnungszahl, sein Symbol oder sein Name.</translation>
    </message>
    <message>
        <source>PROPERTY</source>
        <translation>EIGENSCHAFT</translation>
    </message>
    <message>
        <source>Print the finder&apos;s ranking by PROPERTY as CSV (see --list-properties).</source>
        <translation>Die Rangliste der Suche nach EIGENSCHAFT als CSV ausgeben (siehe --list-properties).</translation>
    </message>
    <message>
        <source>Print the names of the properties --rank takes, the finder&apos;s first.</source>
        <translation>Die Namen der Eigenschaften ausgeben, die --rank annimmt, die der Suche zuerst.</translation>
    </message>
    <message>
        <source>FORMULA</source>
        <translation>FORMEL</translation>
    </message>
    <message>
        <source>Print the molar mass of FORMULA (for example &quot;CuSO4*5H2O&quot;) and its composition.</source>
        <translation>Die molare Masse von FORMEL (zum Beispiel „CuSO4*5H2O“) und ihre Zusammensetzung ausgeben.</translation>
    </message>
    <message>
        <source>Print the nuclides of element X (atomic number, symbol or name) as CSV, read from crisolan-isotopes.dat beside the data file.</source>
        <translation>Die Nuklide des Elementes X (Ordnungszahl, Symbol oder Name) als CSV ausgeben, gelesen aus crisolan-isotopes.dat neben der Datendatei.</translation>
    </message>
</context>
<context>
    <name>PropiedadesExtra</name>
    <message>
        <source>this is not the column line the program reads</source>
        <translation>dies ist nicht die Spaltenzeile, die das Programm liest</translation>
    </message>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>%1 Felder, wo %2 erwartet werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>„%1“ ist keine Ordnungszahl von 1 bis %2</translation>
    </message>
    <message>
        <source>a second line for element %1 (also line %2)</source>
        <translation>eine zweite Zeile für Element %1 (auch Zeile %2)</translation>
    </message>
    <message>
        <source>%1: the file has no column line</source>
        <translation>%1: Die Datei hat keine Spaltenzeile</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no oxidation state</source>
        <translation>„%1“ ist keine Oxidationsstufe</translation>
    </message>
    <message>
        <source>oxidation state %1 given twice</source>
        <translation>Oxidationsstufe %1 doppelt angegeben</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1, line %2, field %3 (%4): %5</source>
        <translation>%1, Zeile %2, Feld %3 (%4): %5</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Elektronenaffinität</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>Van-der-Waals-Radius</translation>
    </message>
    <message>
        <source>Abundance in the crust</source>
        <translation>Häufigkeit in der Erdkruste</translation>
    </message>
    <message>
        <source>Abundance in sea water</source>
        <translation>Häufigkeit im Meerwasser</translation>
    </message>
    <message>
        <source>Critical temperature</source>
        <translation>Kritische Temperatur</translation>
    </message>
    <message>
        <source>Critical pressure</source>
        <translation>Kritischer Druck</translation>
    </message>
    <message>
        <source>Triple point temperature</source>
        <translation>Tripelpunkttemperatur</translation>
    </message>
    <message>
        <source>Triple point pressure</source>
        <translation>Tripelpunktdruck</translation>
    </message>
    <message>
        <source>Dipole polarizability</source>
        <translation>Dipolpolarisierbarkeit</translation>
    </message>
    <message>
        <source>Metallic radius</source>
        <translation>Metallradius</translation>
    </message>
    <message>
        <source>Oxidation states ([common])</source>
        <translation>Oxidationsstufen ([häufige])</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>cannot open the display; terminal commands are listed by crisolan --help</source>
        <translation>die Anzeige lässt sich nicht öffnen; die Befehle für das Terminal listet crisolan --help</translation>
    </message>
</context>
<context>
    <name>TextoFormula</name>
    <message>
        <source>Formula: %1</source>
        <translation>Formel: %1</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Molare Masse: %1 g/mol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Masse (g/mol)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Note: %1; mass numbers are used for %2.</source>
        <translation>Hinweis: %1; für %2 gelten die Massenzahlen.</translation>
    </message>
    <message>
        <source>contains elements without a standard atomic weight</source>
        <translation>enthält Elemente ohne Standard-Atommasse</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>Atomic number / Atomic number</source>
        <translation>Ordnungszahl / Ordnungszahl</translation>
    </message>
    <message>
        <source>Atomic weight / Atomic number</source>
        <translation>Atommasse / Ordnungszahl</translation>
    </message>
    <message>
        <source>Melting point / Atomic number</source>
        <translation>Schmelzpunkt / Ordnungszahl</translation>
    </message>
    <message>
        <source>Boiling point / Atomic number</source>
        <translation>Siedepunkt / Ordnungszahl</translation>
    </message>
    <message>
        <source>Electronegativity / Atomic number</source>
        <translation>Elektronegativität / Ordnungszahl</translation>
    </message>
    <message>
        <source>Density / Atomic number</source>
        <translation>Dichte / Ordnungszahl</translation>
    </message>
    <message>
        <source>First Ionization Potential / Atomic number</source>
        <translation>Erste Ionisierungsenergie / Ordnungszahl</translation>
    </message>
    <message>
        <source>Second Ionization Potential / Atomic number</source>
        <translation>Zweite Ionisierungsenergie / Ordnungszahl</translation>
    </message>
    <message>
        <source>Third Ionization Potential / Atomic number</source>
        <translation>Dritte Ionisierungsenergie / Ordnungszahl</translation>
    </message>
    <message>
        <source>Atomic radius / Atomic number</source>
        <translation>Atomradius / Ordnungszahl</translation>
    </message>
    <message>
        <source>Covalent radius / Atomic number</source>
        <translation>Kovalenzradius / Ordnungszahl</translation>
    </message>
    <message>
        <source>Atomic volume / Atomic number</source>
        <translation>Atomvolumen / Ordnungszahl</translation>
    </message>
    <message>
        <source>Specific heat capacity / Atomic number</source>
        <translation>Spezifische Wärmekapazität / Ordnungszahl</translation>
    </message>
    <message>
        <source>Heat of vaporization / Atomic number</source>
        <translation>Verdampfungswärme / Ordnungszahl</translation>
    </message>
    <message>
        <source>Heat of fusion / Atomic number</source>
        <translation>Schmelzwärme / Ordnungszahl</translation>
    </message>
    <message>
        <source>Electrical conductivity / Atomic number</source>
        <translation>Elektrische Leitfähigkeit / Ordnungszahl</translation>
    </message>
    <message>
        <source>Thermal conductivity / Atomic number</source>
        <translation>Wärmeleitfähigkeit / Ordnungszahl</translation>
    </message>
    <message>
        <source>Coefficient of expansion / Atomic number</source>
        <translation>Ausdehnungskoeffizient / Ordnungszahl</translation>
    </message>
    <message>
        <source>Modulus of elasticity / Atomic number</source>
        <translation>Elastizitätsmodul / Ordnungszahl</translation>
    </message>
</context>
<context>
    <name>TextosIdioma</name>
    <message>
        <source>fewer than %1 TAB-terminated fields</source>
        <translation>weniger als %1 mit TAB abgeschlossene Felder</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>„%1“ ist keine Ordnungszahl von 1 bis %2</translation>
    </message>
    <message>
        <source>a second line for element %1</source>
        <translation>eine zweite Zeile für Element %1</translation>
    </message>
</context>
<context>
    <name>UnitLista</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file is longer than %2 bytes</source>
        <translation>Zeile %1 der Datendatei ist länger als %2 Byte</translation>
    </message>
    <message>
        <source>Line %1 of the data file</source>
        <translation>Zeile %1 der Datendatei</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>Die Zeile</translation>
    </message>
    <message>
        <source>%1 has only %2 of its %3 tab-terminated fields</source>
        <translation>%1 hat nur %2 seiner %3 mit TAB abgeschlossenen Felder</translation>
    </message>
    <message>
        <source>Line %1 of the data file is missing: the file ends after %2 of the %3 element lines</source>
        <translation>Zeile %1 der Datendatei fehlt: Die Datei endet nach %2 der %3 Elementzeilen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite atomic weight</source>
        <translation>„%1“ ist keine endliche Atommasse</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2: the first %3 lines hold elements 1 to %3</source>
        <translation>Zeile %1 der Datendatei enthält Ordnungszahl %2: Die ersten %3 Zeilen enthalten die Elemente 1 bis %3</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 where element %1 belongs</source>
        <translation>Zeile %1 der Datendatei enthält Ordnungszahl %2, wo Element %1 hingehört</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 again (also line %3)</source>
        <translation>Zeile %1 der Datendatei enthält Ordnungszahl %2 erneut (auch Zeile %3)</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>First ionization potential (%1)</source>
        <translation>Erste Ionisierungsenergie (%1)</translation>
    </message>
    <message>
        <source>Second ionization potential (%1)</source>
        <translation>Zweite Ionisierungsenergie (%1)</translation>
    </message>
    <message>
        <source>Third ionization potential (%1)</source>
        <translation>Dritte Ionisierungsenergie (%1)</translation>
    </message>
    <message>
        <source>Heat of vaporization (%1)</source>
        <translation>Verdampfungswärme (%1)</translation>
    </message>
    <message>
        <source>Heat of fusion (%1)</source>
        <translation>Schmelzwärme (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>Melting point (%1)</source>
        <translation>Schmelzpunkt (%1)</translation>
    </message>
    <message>
        <source>Boiling point (%1)</source>
        <translation>Siedepunkt (%1)</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>Density %1</source>
        <translation>Dichte %1</translation>
    </message>
    <message>
        <source>Atomic radius (%1)</source>
        <translation>Atomradius (%1)</translation>
    </message>
    <message>
        <source>Covalent radius (%1)</source>
        <translation>Kovalenzradius (%1)</translation>
    </message>
    <message>
        <source>Atomic volume
(%1)</source>
        <translation>Atomvolumen
(%1)</translation>
    </message>
    <message>
        <source>Specific heat capacity (%1)</source>
        <translation>Spezifische Wärmekapazität (%1)</translation>
    </message>
    <message>
        <source>Electrical conductivity
(%1)</source>
        <translation>Elektrische
Leitfähigkeit (%1)</translation>
    </message>
    <message>
        <source>Thermal conductivity (%1)</source>
        <translation>Wärmeleitfähigkeit
(%1)</translation>
    </message>
    <message>
        <source>Coefficient of expansion
(%1)</source>
        <translation>Wärmeausdehnung
(%1)</translation>
    </message>
    <message>
        <source>Modulus of elasticity
(%1)</source>
        <translation>Elastizitätsmodul
(%1)</translation>
    </message>
</context>
</TS>
