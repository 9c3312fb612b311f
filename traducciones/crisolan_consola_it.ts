<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Busqueda</name>
    <message>
        <source>&apos;%1&apos; at %2 compares nothing: a property&apos;s name goes before it</source>
        <translation>&apos;%1&apos; in %2 non confronta nulla: prima va il nome di una proprietà</translation>
    </message>
    <message>
        <source>unknown word &apos;%1&apos; at %2</source>
        <translation>parola sconosciuta &apos;%1&apos; in %2</translation>
    </message>
    <message>
        <source>a number from 1 to %3 is expected after &apos;%1&apos; at %2</source>
        <translation>dopo &apos;%1&apos; in %2 è atteso un numero da 1 a %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: no nuclides</source>
        <translation>impossibile rispondere a &apos;%1&apos; in %2: nessun nuclide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: %3</source>
        <translation>impossibile rispondere a &apos;%1&apos; in %2: %3</translation>
    </message>
    <message>
        <source>a number is expected after &apos;%1&apos; at %2</source>
        <translation>dopo &apos;%1&apos; in %2 è atteso un numero</translation>
    </message>
    <message>
        <source>unit &apos;%1&apos; at %2 does not fit %3</source>
        <translation>l&apos;unità &apos;%1&apos; in %2 non si adatta a %3</translation>
    </message>
    <message>
        <source>a comparison is expected after &apos;%1&apos; at %2: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; or a range such as 2..3</source>
        <translation>dopo &apos;%1&apos; in %2 è atteso un confronto: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; o un intervallo come 2..3</translation>
    </message>
    <message>
        <source>&apos;..&apos; and a second number are expected after &apos;%1&apos; at %2</source>
        <translation>dopo &apos;%1&apos; in %2 sono attesi &apos;..&apos; e un secondo numero</translation>
    </message>
    <message>
        <source>alkali metal|alkali metals|alkali</source>
        <translation>metallo alcalino|metalli alcalini|alcalino|alcalini</translation>
    </message>
    <message>
        <source>alkaline earth metal|alkaline earth metals|alkaline earth</source>
        <translation>metallo alcalino-terroso|metalli alcalino-terrosi|alcalino-terroso|alcalino-terrosi|alcalinoterroso|alcalinoterrosi</translation>
    </message>
    <message>
        <source>transition metal|transition metals</source>
        <translation>metallo di transizione|metalli di transizione</translation>
    </message>
    <message>
        <source>lanthanide|lanthanides|lanthanoid|lanthanoids</source>
        <translation>lantanide|lantanidi|lantanoide|lantanoidi</translation>
    </message>
    <message>
        <source>actinide|actinides|actinoid|actinoids</source>
        <translation>attinide|attinidi|attinoide|attinoidi</translation>
    </message>
    <message>
        <source>other metal|other metals|post-transition metal|post-transition metals</source>
        <translation>altro metallo|altri metalli|metallo post-transizione|metalli post-transizione|metallo del blocco p|metalli del blocco p</translation>
    </message>
    <message>
        <source>metalloid|metalloids</source>
        <translation>metalloide|metalloidi|semimetallo|semimetalli</translation>
    </message>
    <message>
        <source>non-metal|non-metals|nonmetal|nonmetals</source>
        <translation>non metallo|non metalli|nonmetallo|nonmetalli</translation>
    </message>
    <message>
        <source>halogen|halogens</source>
        <translation>alogeno|alogeni</translation>
    </message>
    <message>
        <source>noble gas|noble gases</source>
        <translation>gas nobile|gas nobili</translation>
    </message>
    <message>
        <source>metal|metals</source>
        <translation>metallo|metalli</translation>
    </message>
    <message>
        <source>s-block|s block|block s</source>
        <translation>blocco s</translation>
    </message>
    <message>
        <source>p-block|p block|block p</source>
        <translation>blocco p</translation>
    </message>
    <message>
        <source>d-block|d block|block d</source>
        <translation>blocco d</translation>
    </message>
    <message>
        <source>f-block|f block|block f</source>
        <translation>blocco f</translation>
    </message>
    <message>
        <source>solid|solids</source>
        <translation>solido|solidi</translation>
    </message>
    <message>
        <source>liquid|liquids</source>
        <translation>liquido|liquidi</translation>
    </message>
    <message>
        <source>gas|gases|gaseous</source>
        <translation>gas|gassoso|gassosi</translation>
    </message>
    <message>
        <source>group</source>
        <translation>gruppo</translation>
    </message>
    <message>
        <source>period</source>
        <translation>periodo</translation>
    </message>
    <message>
        <source>radioactive</source>
        <translation>radioattivo|radioattivi</translation>
    </message>
</context>
<context>
    <name>Consola</name>
    <message>
        <source>Try &apos;crisolan --help&apos; for more information.</source>
        <translation>Prova &apos;crisolan --help&apos; per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help, including Qt&apos;s options for the window.</source>
        <translation>Mostra l&apos;aiuto, comprese le opzioni di Qt per la finestra.</translation>
    </message>
    <message>
        <source>Read the element data from FILE instead of the installed crisolan.dat, for the window and for the commands.</source>
        <translation>Legge i dati degli elementi da FILE invece che dal crisolan.dat installato, per la finestra e per i comandi.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Qt&apos;s options, taken by the window:</source>
        <translation>Opzioni di Qt, accolte dalla finestra:</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALORE</translation>
    </message>
    <message>
        <source>Licence: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan is free software: you may change it and pass it on under those terms.
It comes with no warranty, as far as the law allows.
</source>
        <translation>Licenza: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan è software libero: puoi modificarlo e ridistribuirlo a queste condizioni.
Non ha alcuna garanzia, nei limiti consentiti dalla legge.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>give one command at a time (--%1 and --%2)</source>
        <translation>un comando alla volta (--%1 e --%2)</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>niente da fare</translation>
    </message>
    <message>
        <source>cannot load the window: %1</source>
        <translation>impossibile caricare la finestra: %1</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un valore</translation>
    </message>
    <message>
        <source>Crisolan, a periodic table of the chemical elements.
Without a command it opens its window. The element data is read from
%1
unless --data names another file. Qt&apos;s own options (-platform, -style,
-reverse, ...) are accepted as well; --help-all lists them.
The command line speaks the system&apos;s language (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</source>
        <translation>Crisolan, una tavola periodica degli elementi chimici.
Senza un comando apre la sua finestra. I dati degli elementi si leggono da
%1
a meno che --data indichi un altro file. Accetta anche le opzioni proprie
di Qt (-platform, -style, -reverse, ...); --help-all le elenca.
La riga di comando parla la lingua del sistema (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Give the values of --element and --rank in UNITS, a comma-separated list of any of K, °C, °F (temperatures); eV, kJ/mol (ionization energies, electron affinity); pm, Å, nm (radii); SI (µm/(m·K) for expansion, GPa for the modulus). Each other value keeps its unit.</source>
        <translation>Dare i valori di --element e --rank in UNITÀ, un elenco separato da virgole tra K, °C, °F (temperature); eV, kJ/mol (energie di ionizzazione, affinità elettronica); pm, Å, nm (raggi); SI (µm/(m·K) per la dilatazione, GPa per il modulo). Gli altri valori mantengono la loro unità.</translation>
    </message>
    <message>
        <source>UNITS</source>
        <translation>UNITÀ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of units for --units (for example K,kJ/mol,pm)</source>
        <translation>&apos;%1&apos; non è un elenco di unità per --units (per esempio K,kJ/mol,pm)</translation>
    </message>
</context>
<context>
    <name>Conversiones</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 non è un valore intero valido</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 non è un valore in virgola mobile valido</translation>
    </message>
</context>
<context>
    <name>ErroresConsola</name>
    <message>
        <source>line %1, field %2</source>
        <translation>riga %1, campo %2</translation>
    </message>
</context>
<context>
    <name>Ficha</name>
    <message>
        <source>Noble Gas</source>
        <translation>Gas nobile</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metallo</translation>
    </message>
    <message>
        <source>Transition Metal</source>
        <translation>Metallo di transizione</translation>
    </message>
    <message>
        <source>Alkali Metal</source>
        <translation>Metallo alcalino</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Alogeno</translation>
    </message>
    <message>
        <source>Actinide Metal</source>
        <translation>Attinide</translation>
    </message>
    <message>
        <source>Non-Metal</source>
        <translation>Non metallo</translation>
    </message>
    <message>
        <source>Alkaline Earth Metal</source>
        <translation>Alcalino-terroso</translation>
    </message>
    <message>
        <source>Non-metal</source>
        <translation>Non metallo</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>Semimetallo</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Cubica</translation>
    </message>
    <message>
        <source>Cubic: Face centered</source>
        <translation>Cubica a facce centrate</translation>
    </message>
    <message>
        <source>Cubic: Body centered</source>
        <translation>Cubica a corpo centrato</translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation>Ortorombica</translation>
    </message>
    <message>
        <source>Rhombohedral</source>
        <translation>Romboedrica</translation>
    </message>
    <message>
        <source>Monoclinic</source>
        <translation>Monoclina</translation>
    </message>
    <message>
        <source>Tetragonal</source>
        <translation>Tetragonale</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Esagonale</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Acido</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basico</translation>
    </message>
    <message>
        <source>Amphoteric</source>
        <translation>Anfotero</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numero atomico</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atomica</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Tipo di elemento</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configurazione elettronica</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Gusci</translation>
    </message>
    <message>
        <source>Valence</source>
        <translation>Valenza</translation>
    </message>
    <message>
        <source>Acid/Base</source>
        <translation>Acido/base</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Struttura cristallina</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elettronegatività</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto di ebollizione</translation>
    </message>
    <message>
        <source>1st Ionization Potential</source>
        <translation>1° potenziale di ionizzazione</translation>
    </message>
    <message>
        <source>2nd Ionization Potential</source>
        <translation>2° potenziale di ionizzazione</translation>
    </message>
    <message>
        <source>3rd Ionization Potential</source>
        <translation>3° potenziale di ionizzazione</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Raggio atomico</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raggio covalente</translation>
    </message>
    <message>
        <source>Ionic radius</source>
        <translation>Raggio ionico</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>Volume atomico</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>Capacità termica specifica</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Calore di vaporizzazione</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Calore di fusione</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conducibilità elettrica</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Conducibilità termica</translation>
    </message>
    <message>
        <source>Coefficient of expansion</source>
        <translation>Coefficiente di dilatazione</translation>
    </message>
    <message>
        <source>Modulus of elasticity</source>
        <translation>Modulo di elasticità</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>Peso specifico</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Anno di scoperta</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Scoperto da</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Lantanide</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Antichità</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>formula too long: more than %1 characters</source>
        <translation>formula troppo lunga: più di %1 caratteri</translation>
    </message>
    <message>
        <source>space inside a symbol at %1</source>
        <translation>spazio dentro un simbolo in %1</translation>
    </message>
    <message>
        <source>space inside a number at %1</source>
        <translation>spazio dentro un numero in %1</translation>
    </message>
    <message>
        <source>space before a count at %1</source>
        <translation>spazio prima di un indice in %1</translation>
    </message>
    <message>
        <source>expected an element symbol at %1</source>
        <translation>atteso il simbolo di un elemento in %1</translation>
    </message>
    <message>
        <source>count too large</source>
        <translation>indice troppo grande</translation>
    </message>
    <message>
        <source>count of zero at %1</source>
        <translation>indice zero in %1</translation>
    </message>
    <message>
        <source>unknown element &apos;%1&apos; at %2</source>
        <translation>elemento sconosciuto &apos;%1&apos; in %2</translation>
    </message>
    <message>
        <source>expected &apos;]&apos; at %1</source>
        <translation>attesa &apos;]&apos; in %1</translation>
    </message>
    <message>
        <source>unmatched &apos;%1&apos; at %2</source>
        <translation>&apos;%1&apos; senza corrispondenza in %2</translation>
    </message>
    <message>
        <source>empty formula</source>
        <translation>formula vuota</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1?</source>
        <translation>i simboli iniziano con la maiuscola: intendevi %1?</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1 or %2?</source>
        <translation>i simboli iniziano con la maiuscola: intendevi %1 o %2?</translation>
    </message>
    <message>
        <source>no nuclide data for &apos;%1&apos; at %2: %3</source>
        <translation>nessun dato sui nuclidi per &apos;%1&apos; in %2: %3</translation>
    </message>
    <message>
        <source>unknown nuclide &apos;%1&apos; at %2</source>
        <translation>nuclide sconosciuto &apos;%1&apos; in %2</translation>
    </message>
    <message>
        <source>no atomic weight for &apos;%1&apos; at %2</source>
        <translation>nessuna massa atomica per &apos;%1&apos; in %2</translation>
    </message>
    <message>
        <source>decimal count at %1</source>
        <translation>indice decimale in %1</translation>
    </message>
    <message>
        <source>count with a leading zero at %1</source>
        <translation>indice con uno zero iniziale in %1</translation>
    </message>
</context>
<context>
    <name>Isotopos</name>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>%1 campi dove se ne attendono %2</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>numero atomico</translation>
    </message>
    <message>
        <source>unknown element: atomic number %1</source>
        <translation>elemento sconosciuto: numero atomico %1</translation>
    </message>
    <message>
        <source>mass number</source>
        <translation>numero di massa</translation>
    </message>
    <message>
        <source>mass number %1 is impossible for Z = %2</source>
        <translation>il numero di massa %1 è impossibile per Z = %2</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>massa atomica</translation>
    </message>
    <message>
        <source>mass uncertainty</source>
        <translation>incertezza della massa</translation>
    </message>
    <message>
        <source>atomic mass or its uncertainty out of range</source>
        <translation>massa atomica o sua incertezza fuori intervallo</translation>
    </message>
    <message>
        <source>abundance</source>
        <translation>abbondanza</translation>
    </message>
    <message>
        <source>abundance %1 out of range</source>
        <translation>abbondanza %1 fuori intervallo</translation>
    </message>
    <message>
        <source>bad spin or parity</source>
        <translation>spin o parità errati</translation>
    </message>
    <message>
        <source>bad number &apos;%1&apos; for the %2</source>
        <translation>numero errato &apos;%1&apos; nel campo %2</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>emivita</translation>
    </message>
    <message>
        <source>half-life %1 is not positive</source>
        <translation>l&apos;emivita %1 non è positiva</translation>
    </message>
    <message>
        <source>decay intensity</source>
        <translation>intensità di decadimento</translation>
    </message>
    <message>
        <source>decay intensity %1 out of range</source>
        <translation>intensità di decadimento %1 fuori intervallo</translation>
    </message>
    <message>
        <source>bad decay mode &apos;%1&apos;</source>
        <translation>modo di decadimento errato &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is there twice (also on line %2)</source>
        <translation>%1 compare due volte (anche alla riga %2)</translation>
    </message>
    <message>
        <source>%1 comes after %2: the lines are not in order of Z and A</source>
        <translation>%1 viene dopo %2: le righe non sono in ordine di Z e A</translation>
    </message>
    <message>
        <source>%1: the file holds no nuclides</source>
        <translation>%1: il file non contiene nuclidi</translation>
    </message>
    <message>
        <source>half-life %1 s is outside %2 s to %3 s</source>
        <translation>l&apos;emivita %1 s è fuori dall&apos;intervallo da %2 s a %3 s</translation>
    </message>
</context>
<context>
    <name>LectorArchivo</name>
    <message>
        <source>Is a folder, not a file</source>
        <translation>È una cartella, non un file</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>%1, line %2: longer than %3 bytes</source>
        <translation>%1, riga %2: più lunga di %3 byte</translation>
    </message>
    <message>
        <source>The data file is longer than %1 bytes</source>
        <translation>Il file dei dati è più lungo di %1 byte</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: più lungo di %2 byte</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds a NUL byte</source>
        <translation>La riga %1 del file dei dati contiene un byte NUL</translation>
    </message>
    <message>
        <source>%1, line %2: a NUL byte</source>
        <translation>%1, riga %2: un byte NUL</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text (byte %3); the file must be saved as UTF-8, not in another encoding such as Windows-1252</source>
        <translation>%1, riga %2: non è testo UTF-8 (byte %3); il file va salvato in UTF-8, non in un&apos;altra codifica come Windows-1252</translation>
    </message>
    <message>
        <source>%1, line %2: a control character (byte %3)</source>
        <translation>%1, riga %2: un carattere di controllo (byte %3)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
</context>
<context>
    <name>Ordenes</name>
    <message>
        <source>no element is called &apos;%1&apos;: give an atomic number from 1 to %2, a symbol or a name.</source>
        <translation>nessun elemento si chiama &apos;%1&apos;: indica un numero atomico da 1 a %2, un simbolo o un nome.</translation>
    </message>
    <message>
        <source>there is no property &apos;%1&apos;. The properties are:</source>
        <translation>non esiste la proprietà &apos;%1&apos;. Le proprietà sono:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Print every property of one element, X being its atomic number, symbol or name.</source>
        <translation>Stampa tutte le proprietà di un elemento; X è il suo numero atomico, simbolo o nome.</translation>
    </message>
    <message>
        <source>PROPERTY</source>
        <translation>PROPRIETÀ</translation>
    </message>
    <message>
        <source>Print the finder&apos;s ranking by PROPERTY as CSV (see --list-properties).</source>
        <translation>Stampa in CSV la classifica della ricerca per PROPRIETÀ (vedi --list-properties).</translation>
    </message>
    <message>
        <source>Print the names of the properties --rank takes, the finder&apos;s first.</source>
        <translation>Stampa i nomi delle proprietà accettate da --rank, prima quelle della ricerca.</translation>
    </message>
    <message>
        <source>FORMULA</source>
        <translation>FORMULA</translation>
    </message>
    <message>
        <source>Print the molar mass of FORMULA (for example &quot;CuSO4*5H2O&quot;) and its composition.</source>
        <translation>Stampa la massa molare di FORMULA (per esempio &quot;CuSO4*5H2O&quot;) e la sua composizione.</translation>
    </message>
    <message>
        <source>Print the nuclides of element X (atomic number, symbol or name) as CSV, read from crisolan-isotopes.dat beside the data file.</source>
        <translation>Stampa in CSV i nuclidi dell&apos;elemento X (numero atomico, simbolo o nome), letti da crisolan-isotopes.dat accanto al file dei dati.</translation>
    </message>
</context>
<context>
    <name>PropiedadesExtra</name>
    <message>
        <source>this is not the column line the program reads</source>
        <translation>questa non è la riga delle colonne che il programma legge</translation>
    </message>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>%1 campi dove se ne attendono %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>&apos;%1&apos; non è un numero atomico da 1 a %2</translation>
    </message>
    <message>
        <source>a second line for element %1 (also line %2)</source>
        <translation>una seconda riga per l&apos;elemento %1 (anche la riga %2)</translation>
    </message>
    <message>
        <source>%1: the file has no column line</source>
        <translation>%1: il file non ha la riga delle colonne</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number</source>
        <translation>&apos;%1&apos; non è un numero</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no oxidation state</source>
        <translation>&apos;%1&apos; non è uno stato di ossidazione</translation>
    </message>
    <message>
        <source>oxidation state %1 given twice</source>
        <translation>stato di ossidazione %1 dato due volte</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>%1, line %2, field %3 (%4): %5</source>
        <translation>%1, riga %2, campo %3 (%4): %5</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Affinità elettronica</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>Raggio di van der Waals</translation>
    </message>
    <message>
        <source>Abundance in the crust</source>
        <translation>Abbondanza nella crosta</translation>
    </message>
    <message>
        <source>Abundance in sea water</source>
        <translation>Abbondanza nell&apos;acqua di mare</translation>
    </message>
    <message>
        <source>Critical temperature</source>
        <translation>Temperatura critica</translation>
    </message>
    <message>
        <source>Critical pressure</source>
        <translation>Pressione critica</translation>
    </message>
    <message>
        <source>Triple point temperature</source>
        <translation>Temperatura del punto triplo</translation>
    </message>
    <message>
        <source>Triple point pressure</source>
        <translation>Pressione del punto triplo</translation>
    </message>
    <message>
        <source>Dipole polarizability</source>
        <translation>Polarizzabilità di dipolo</translation>
    </message>
    <message>
        <source>Metallic radius</source>
        <translation>Raggio metallico</translation>
    </message>
    <message>
        <source>Oxidation states ([common])</source>
        <translation>Stati di ossidazione ([comuni])</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>write error: %1</source>
        <translation>errore di scrittura: %1</translation>
    </message>
    <message>
        <source>cannot open the display; terminal commands are listed by crisolan --help</source>
        <translation>impossibile aprire lo schermo; crisolan --help elenca i comandi da terminale</translation>
    </message>
</context>
<context>
    <name>TextoFormula</name>
    <message>
        <source>Formula: %1</source>
        <translation>Formula: %1</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Massa molare: %1 g/mol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Atomi</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>% massa</translation>
    </message>
    <message>
        <source>Note: %1; mass numbers are used for %2.</source>
        <translation>Nota: %1; per %2 si usano i numeri di massa.</translation>
    </message>
    <message>
        <source>contains elements without a standard atomic weight</source>
        <translation>contiene elementi senza massa atomica standard</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>Atomic number / Atomic number</source>
        <translation>Numero atomico / Numero atomico</translation>
    </message>
    <message>
        <source>Atomic weight / Atomic number</source>
        <translation>Massa atomica / Numero atomico</translation>
    </message>
    <message>
        <source>Melting point / Atomic number</source>
        <translation>Punto di fusione / Numero atomico</translation>
    </message>
    <message>
        <source>Boiling point / Atomic number</source>
        <translation>Punto di ebollizione / Numero atomico</translation>
    </message>
    <message>
        <source>Electronegativity / Atomic number</source>
        <translation>Elettronegatività / Numero atomico</translation>
    </message>
    <message>
        <source>Density / Atomic number</source>
        <translation>Densità / Numero atomico</translation>
    </message>
    <message>
        <source>First Ionization Potential / Atomic number</source>
        <translation>Primo potenziale di ionizzazione / Numero atomico</translation>
    </message>
    <message>
        <source>Second Ionization Potential / Atomic number</source>
        <translation>Secondo potenziale di ionizzazione / Numero atomico</translation>
    </message>
    <message>
        <source>Third Ionization Potential / Atomic number</source>
        <translation>Terzo potenziale di ionizzazione / Numero atomico</translation>
    </message>
    <message>
        <source>Atomic radius / Atomic number</source>
        <translation>Raggio atomico / Numero atomico</translation>
    </message>
    <message>
        <source>Covalent radius / Atomic number</source>
        <translation>Raggio covalente / Numero atomico</translation>
    </message>
    <message>
        <source>Atomic volume / Atomic number</source>
        <translation>Volume atomico / Numero atomico</translation>
    </message>
    <message>
        <source>Specific heat capacity / Atomic number</source>
        <translation>Capacità termica specifica / Numero atomico</translation>
    </message>
    <message>
        <source>Heat of vaporization / Atomic number</source>
        <translation>Calore di vaporizzazione / Numero atomico</translation>
    </message>
    <message>
        <source>Heat of fusion / Atomic number</source>
        <translation>Calore di fusione / Numero atomico</translation>
    </message>
    <message>
        <source>Electrical conductivity / Atomic number</source>
        <translation>Conducibilità elettrica / Numero atomico</translation>
    </message>
    <message>
        <source>Thermal conductivity / Atomic number</source>
        <translation>Conducibilità termica / Numero atomico</translation>
    </message>
    <message>
        <source>Coefficient of expansion / Atomic number</source>
        <translation>Coefficiente di dilatazione / Numero atomico</translation>
    </message>
    <message>
        <source>Modulus of elasticity / Atomic number</source>
        <translation>Modulo di elasticità / Numero atomico</translation>
    </message>
</context>
<context>
    <name>TextosIdioma</name>
    <message>
        <source>fewer than %1 TAB-terminated fields</source>
        <translation>meno di %1 campi terminati da TAB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>&apos;%1&apos; non è un numero atomico da 1 a %2</translation>
    </message>
    <message>
        <source>a second line for element %1</source>
        <translation>una seconda riga per l&apos;elemento %1</translation>
    </message>
</context>
<context>
    <name>UnitLista</name>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file is longer than %2 bytes</source>
        <translation>La riga %1 del file dei dati è più lunga di %2 byte</translation>
    </message>
    <message>
        <source>Line %1 of the data file</source>
        <translation>Riga %1 del file dei dati</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>La riga</translation>
    </message>
    <message>
        <source>%1 has only %2 of its %3 tab-terminated fields</source>
        <translation>%1 ha solo %2 dei suoi %3 campi terminati da tabulazione</translation>
    </message>
    <message>
        <source>Line %1 of the data file is missing: the file ends after %2 of the %3 element lines</source>
        <translation>Manca la riga %1 del file dei dati: il file finisce dopo %2 delle %3 righe degli elementi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite atomic weight</source>
        <translation>&apos;%1&apos; non è una massa atomica finita</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2: the first %3 lines hold elements 1 to %3</source>
        <translation>La riga %1 del file dei dati contiene il numero atomico %2: le prime %3 righe contengono gli elementi da 1 a %3</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 where element %1 belongs</source>
        <translation>La riga %1 del file dei dati contiene il numero atomico %2 dove va l&apos;elemento %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 again (also line %3)</source>
        <translation>La riga %1 del file dei dati contiene di nuovo il numero atomico %2 (anche la riga %3)</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>First ionization potential (%1)</source>
        <translation>Primo potenziale di ionizzazione (%1)</translation>
    </message>
    <message>
        <source>Second ionization potential (%1)</source>
        <translation>Secondo potenziale di ionizzazione (%1)</translation>
    </message>
    <message>
        <source>Third ionization potential (%1)</source>
        <translation>Terzo potenziale di ionizzazione (%1)</translation>
    </message>
    <message>
        <source>Heat of vaporization (%1)</source>
        <translation>Calore di vaporizzazione (%1)</translation>
    </message>
    <message>
        <source>Heat of fusion (%1)</source>
        <translation>Calore di fusione (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atomica</translation>
    </message>
    <message>
        <source>Melting point (%1)</source>
        <translation>Punto di fusione (%1)</translation>
    </message>
    <message>
        <source>Boiling point (%1)</source>
        <translation>Punto di ebollizione (%1)</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elettronegatività</translation>
    </message>
    <message>
        <source>Density %1</source>
        <translation>Densità %1</translation>
    </message>
    <message>
        <source>Atomic radius (%1)</source>
        <translation>Raggio atomico (%1)</translation>
    </message>
    <message>
        <source>Covalent radius (%1)</source>
        <translation>Raggio covalente (%1)</translation>
    </message>
    <message>
        <source>Atomic volume
(%1)</source>
        <translation>Volume atomico
(%1)</translation>
    </message>
    <message>
        <source>Specific heat capacity (%1)</source>
        <translation>Capacità termica specifica (%1)</translation>
    </message>
    <message>
        <source>Electrical conductivity
(%1)</source>
        <translation>Conducibilità elettrica
(%1)</translation>
    </message>
    <message>
        <source>Thermal conductivity (%1)</source>
        <translation>Conducibilità termica (%1)</translation>
    </message>
    <message>
        <source>Coefficient of expansion
(%1)</source>
        <translation>Coefficiente di dilatazione
(%1)</translation>
    </message>
    <message>
        <source>Modulus of elasticity
(%1)</source>
        <translation>Modulo di elasticità
(%1)</translation>
    </message>
</context>
</TS>
