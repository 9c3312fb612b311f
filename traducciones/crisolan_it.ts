<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Ajustes</name>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>il file o la sua cartella non sono scrivibili</translation>
    </message>
    <message>
        <source>no private file in %1</source>
        <translation>nessun file privato in %1</translation>
    </message>
    <message>
        <source>could not write in %1</source>
        <translation>impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>it could not be read whole</source>
        <translation>non è stato possibile leggerlo per intero</translation>
    </message>
    <message>
        <source>Could not save the settings &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare le impostazioni «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Escritura</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>è una cartella, non un file normale</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file, and was left as it is</source>
        <translation>è un dispositivo a caratteri, non un file normale, ed è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file, and was left as it is</source>
        <translation>è un dispositivo a blocchi, non un file normale, ed è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file, and was left as it is</source>
        <translation>è una FIFO, non un file normale, ed è stata lasciata com&apos;era</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file, and was left as it is</source>
        <translation>è un socket, non un file normale, ed è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <source>it is not a regular file, and was left as it is</source>
        <translation>non è un file normale, ed è stato lasciato com&apos;era</translation>
    </message>
</context>
<context>
    <name>Exportar</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Informe</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>PaginaInicio</name>
    <message>
        <source>No web browser could be started to open this address. You can copy it and open it in a browser yourself:

%1</source>
        <translation>Non è stato possibile avviare un browser web per aprire questo indirizzo. Puoi copiarlo e aprirlo tu stesso in un browser:

%1</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>1° Ionization Potential</source>
        <translation>1° potenziale di ionizzazione</translation>
    </message>
    <message>
        <source>2° Ionization Potential</source>
        <translation>2° potenziale di ionizzazione</translation>
    </message>
    <message>
        <source>3° Ionization Potential</source>
        <translation>3° potenziale di ionizzazione</translation>
    </message>
    <message>
        <source>Alkali metal</source>
        <translation>Metallo alcalino</translation>
    </message>
    <message>
        <source>Alkali</source>
        <translation>Alcalino</translation>
    </message>
    <message>
        <source>Alkaline earth metal</source>
        <translation>Metallo alcalino-terroso</translation>
    </message>
    <message>
        <source>Alk. earth</source>
        <translation>Alc.-terroso</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Metallo di transizione</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transizione</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Lantanide</translation>
    </message>
    <message>
        <source>Actinide</source>
        <translation>Attinide</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>Altro metallo</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Gas nobile</translation>
    </message>
    <message>
        <source>Type unknown</source>
        <translation>Tipo sconosciuto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>s block</source>
        <translation>Blocco s</translation>
    </message>
    <message>
        <source>p block</source>
        <translation>Blocco p</translation>
    </message>
    <message>
        <source>d block</source>
        <translation>Blocco d</translation>
    </message>
    <message>
        <source>f block</source>
        <translation>Blocco f</translation>
    </message>
    <message>
        <source>Block unknown</source>
        <translation>Blocco sconosciuto</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solido</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquido</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>State unknown</source>
        <translation>Stato sconosciuto</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Nessun valore</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabile</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fissione spontanea</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emissione di protoni</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emissione di neutroni</translation>
    </message>
    <message>
        <source>cluster emission</source>
        <translation>emissione di cluster</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>A %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1: nessun valore</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Antichità</translation>
    </message>
    <message>
        <source>sublimes</source>
        <translation>sublima</translation>
    </message>
    <message>
        <source>insulator</source>
        <translation>isolante</translation>
    </message>
    <message>
        <source>intrinsic</source>
        <translation>intrinseco</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>per mol %1</source>
        <translation>per mol %1</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit of time: year</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>My</source>
        <comment>unit of time: million years</comment>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Gy</source>
        <comment>unit of time: thousand million years</comment>
        <translation>Ga</translation>
    </message>
    <message>
        <source>Ty</source>
        <comment>unit of time: 10^12 years</comment>
        <translation>Ta</translation>
    </message>
    <message>
        <source>Py</source>
        <comment>unit of time: 10^15 years</comment>
        <translation>Pa</translation>
    </message>
    <message>
        <source>Ey</source>
        <comment>unit of time: 10^18 years</comment>
        <translation>Ea</translation>
    </message>
    <message>
        <source>Zy</source>
        <comment>unit of time: 10^21 years</comment>
        <translation>Za</translation>
    </message>
    <message>
        <source>Yy</source>
        <comment>unit of time: 10^24 years</comment>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Before 1700</source>
        <translation>Prima del 1700</translation>
    </message>
    <message>
        <source>1700 to 1799</source>
        <translation>Dal 1700 al 1799</translation>
    </message>
    <message>
        <source>1800 to 1899</source>
        <translation>Dal 1800 al 1899</translation>
    </message>
    <message>
        <source>1900 to 1999</source>
        <translation>Dal 1900 al 1999</translation>
    </message>
    <message>
        <source>Since 2000</source>
        <translation>Dal 2000</translation>
    </message>
    <message>
        <source>Year unknown</source>
        <translation>Anno sconosciuto</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Anno di scoperta</translation>
    </message>
    <message>
        <source>Known in antiquity: %1</source>
        <translation>Noti nell&apos;antichità: %1</translation>
    </message>
    <message>
        <source>Known today: %1</source>
        <translation>Noti oggi: %1</translation>
    </message>
    <message>
        <source>Known in %1: %2</source>
        <translation>Noti nel %1: %2</translation>
    </message>
    <message>
        <source>Highest common oxidation state</source>
        <translation>Stato di ossidazione comune più alto</translation>
    </message>
    <message>
        <source>Common oxidation states</source>
        <translation>Stati di ossidazione comuni</translation>
    </message>
    <message>
        <source>Zero or negative</source>
        <translation>Zero o negativo</translation>
    </message>
    <message>
        <source>0 or less</source>
        <translation>0 o meno</translation>
    </message>
    <message>
        <source>No common state</source>
        <translation>Nessuno stato comune</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>crisolan::Cartel</name>
    <message>
        <source>logarithmic scale</source>
        <translation>scala logaritmica</translation>
    </message>
    <message>
        <source>linear scale</source>
        <translation>scala lineare</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;.</source>
        <translation>Impossibile stampare su «%1».</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Stampa non riuscita.</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: %2</source>
        <translation>Impossibile stampare su «%1»: %2</translation>
    </message>
</context>
<context>
    <name>crisolan::TAcercaDe</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tavola periodica</translation>
    </message>
    <message>
        <source>of the Elements</source>
        <translation>degli elementi</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>The Crisolan team</source>
        <translation>Il gruppo di Crisolan</translation>
    </message>
    <message>
        <source>Element data</source>
        <translation>Dati degli elementi</translation>
    </message>
    <message>
        <source>Open data sets:</source>
        <translation>Raccolte di dati aperti:</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Testi degli elementi</translation>
    </message>
    <message>
        <source>Written for Crisolan</source>
        <translation>Scritti per Crisolan</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Drawn for Crisolan</source>
        <translation>Disegnate per Crisolan</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Realizzato con</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>GNU General Public</source>
        <translation>GNU General Public</translation>
    </message>
    <message>
        <source>License, version 3</source>
        <translation>License, versione 3</translation>
    </message>
    <message>
        <source>or later</source>
        <translation>o successiva</translation>
    </message>
    <message>
        <source>Free for everyone</source>
        <translation>Libero per chi</translation>
    </message>
    <message>
        <source>who learns and</source>
        <translation>impara e</translation>
    </message>
    <message>
        <source>teaches chemistry</source>
        <translation>insegna chimica</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>Informazioni su Crisolan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>For Free Chemistry Software visit:</source>
        <translation>Per software libero di chimica visita:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Autori</translation>
    </message>
</context>
<context>
    <name>crisolan::TBusquedaTabla</name>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Cerca (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search the table</source>
        <translation>Cerca nella tavola</translation>
    </message>
    <message>
        <source>A part of a name or symbol, a kind (&quot;halogen&quot;), block (&quot;p-block&quot;), group or period (&quot;group 2&quot;), a state (&quot;liquid&quot;), &quot;radioactive&quot;, or a condition (&quot;density &gt; 10&quot;, &quot;electronegativity 2..3&quot;); words joined must all hold.
Enter, Down and Up step through the matches, Esc clears.</source>
        <translation>Una parte di un nome o di un simbolo, un tipo (&quot;alogeno&quot;), un blocco (&quot;blocco p&quot;), un gruppo o un periodo (&quot;gruppo 2&quot;), uno stato (&quot;liquido&quot;), &quot;radioattivo&quot; o una condizione (&quot;densità &gt; 10&quot;, &quot;elettronegatività 2..3&quot;); le parole unite devono valere tutte.
Invio, Giù e Su scorrono i risultati, Esc cancella.</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Risultato della ricerca</translation>
    </message>
    <message>
        <source>1 element</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>%1 elementi</translation>
    </message>
</context>
<context>
    <name>crisolan::TCartaNuclidos</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carta dei nuclidi</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>Impossibile leggere i dati dei nuclidi: %1</translation>
    </message>
    <message>
        <source>%1 (Z %2, N %3)</source>
        <translation>%1 (Z %2, N %3)</translation>
    </message>
    <message>
        <source>: half-life unknown</source>
        <translation>: emivita sconosciuta</translation>
    </message>
    <message>
        <source>: stable</source>
        <translation>: stabile</translation>
    </message>
    <message>
        <source>: half-life %1</source>
        <translation>: emivita %1</translation>
    </message>
    <message>
        <source>; decays by %1</source>
        <translation>; decade per %1</translation>
    </message>
    <message>
        <source>N (neutrons) →</source>
        <translation>N (neutroni) →</translation>
    </message>
    <message>
        <source>Z (protons) ↑</source>
        <translation>Z (protoni) ↑</translation>
    </message>
    <message>
        <source>; atomic mass %1 u</source>
        <translation>; massa atomica %1 u</translation>
    </message>
    <message>
        <source>; spin %1</source>
        <translation>; spin %1</translation>
    </message>
    <message>
        <source> (# estimate from systematics)</source>
        <translation> (# stima dalla sistematica)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up. Arrow keys pan, plus and minus zoom (with Ctrl or without), Ctrl+0 shows the whole chart.</source>
        <translation>Neutroni in orizzontale, protoni in verticale. Le frecce spostano la carta, più e meno la ingrandiscono e la riducono (con o senza Ctrl), Ctrl+0 la mostra intera.</translation>
    </message>
</context>
<context>
    <name>crisolan::TColoresTabla</name>
    <message>
        <source>&amp;Silver</source>
        <translation>&amp;Argento</translation>
    </message>
    <message>
        <source>Element &amp;type</source>
        <translation>&amp;Tipo di elemento</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Blocco</translation>
    </message>
    <message>
        <source>&amp;Finder property</source>
        <translation>&amp;Proprietà della ricerca</translation>
    </message>
    <message>
        <source>State at t&amp;emperature</source>
        <translation>&amp;Stato alla temperatura</translation>
    </message>
    <message>
        <source>Tile &amp;colours</source>
        <translation>C&amp;olori delle caselle</translation>
    </message>
    <message>
        <source>&amp;T</source>
        <translation>&amp;T</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatura in kelvin</translation>
    </message>
    <message>
        <source>Temperature slider</source>
        <translation>Cursore della temperatura</translation>
    </message>
    <message>
        <source>water freezes</source>
        <translation>l&apos;acqua gela</translation>
    </message>
    <message>
        <source>water boils</source>
        <translation>l&apos;acqua bolle</translation>
    </message>
    <message>
        <source>%1 boils</source>
        <translation>%1 bolle</translation>
    </message>
    <message>
        <source>%1 melts</source>
        <translation>%1 fonde</translation>
    </message>
    <message>
        <source>Temperature in kelvin, or typed in %1 or %2 (&quot;25 %1&quot;); arrow keys: 1 K, Page Up and Down: 10 K</source>
        <translation>Temperatura in kelvin, o scritta in %1 o %2 («25 %1»); frecce: 1 K, Pag su e Pag giù: 10 K</translation>
    </message>
    <message>
        <source>By &amp;discovery</source>
        <translation>&amp;Data di scoperta</translation>
    </message>
    <message>
        <source>Common &amp;oxidation states</source>
        <translation>Stati di &amp;ossidazione comuni</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Temperatura in gradi Celsius</translation>
    </message>
    <message>
        <source>Temperature in %1, or typed in %2 or %3 (&quot;300 %2&quot;); arrow keys: 1 %1, Page Up and Down: 10 %1</source>
        <translation>Temperatura in %1, o scritta in %2 o %3 («300 %2»); frecce: 1 %1, Pag su e Pag giù: 10 %1</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit</source>
        <translation>Temperatura in gradi Fahrenheit</translation>
    </message>
</context>
<context>
    <name>crisolan::TDeslizadorTemperatura</name>
    <message>
        <source>%1 K: %2</source>
        <translation>%1 K: %2</translation>
    </message>
    <message>
        <source>Temperature; the ticks mark:</source>
        <translation>Temperatura; le tacche segnano:</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoAtomo</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copia immagine</translation>
    </message>
    <message>
        <source>&amp;Save picture as...</source>
        <translation>&amp;Salva immagine come...</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Salva immagine come</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Immagine PNG (*.png);;Immagine SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoCapas</name>
    <message>
        <source>Electron shells</source>
        <translation>Gusci elettronici</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1: nessuna configurazione elettronica</translation>
    </message>
    <message>
        <source>%1: 1 electron</source>
        <translation>%1: 1 elettrone</translation>
    </message>
    <message>
        <source>%1: %2 electrons</source>
        <translation>%1: %2 elettroni</translation>
    </message>
    <message>
        <source>%1 shells</source>
        <translation>Gusci di %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoOrbitales</name>
    <message>
        <source>Orbital diagram</source>
        <translation>Diagramma degli orbitali</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1: nessuna configurazione elettronica</translation>
    </message>
    <message>
        <source>%1 core</source>
        <translation>nocciolo di gas nobile %1</translation>
    </message>
    <message>
        <source>%1: 1 electron, %2 unpaired</source>
        <translation>%1: 1 elettrone, %2 spaiati</translation>
    </message>
    <message>
        <source>%1: %2 electrons, %3 unpaired</source>
        <translation>%1: %2 elettroni, %3 spaiati</translation>
    </message>
    <message>
        <source>%1 orbitals</source>
        <translation>Orbitali di %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaCarta</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaColores</name>
    <message>
        <source>Colour scale</source>
        <translation>Scala dei colori</translation>
    </message>
    <message>
        <source>Colour legend</source>
        <translation>Legenda dei colori</translation>
    </message>
    <message>
        <source>%1 to %2, logarithmic scale</source>
        <translation>Da %1 a %2, scala logaritmica</translation>
    </message>
    <message>
        <source>%1 to %2, linear scale</source>
        <translation>Da %1 a %2, scala lineare</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>Home page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page in the web browser</source>
        <translation>Visita il sito di Crisolan nel browser web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>Informazioni su Crisolan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Close Crisolan</source>
        <translation>Chiudi Crisolan</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Massa molare</translation>
    </message>
    <message>
        <source>Work out the molar mass of a chemical formula</source>
        <translation>Calcola la massa molare di una formula chimica</translation>
    </message>
    <message>
        <source>Home page address</source>
        <translation>Indirizzo del sito</translation>
    </message>
    <message>
        <source>Open this address in the web browser</source>
        <translation>Apri questo indirizzo nel browser web</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Choose an element by its symbol</source>
        <translation>Scegli un elemento dal simbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Choose an element by its name</source>
        <translation>Scegli un elemento dal nome</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numero atomico</translation>
    </message>
    <message>
        <source>Choose an element by its atomic number</source>
        <translation>Scegli un elemento dal numero atomico</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atomica</translation>
    </message>
    <message>
        <source>Atomic weight of the element on show</source>
        <translation>Massa atomica dell&apos;elemento mostrato</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configurazione elettronica</translation>
    </message>
    <message>
        <source>Electron configuration of the element on show</source>
        <translation>Configurazione elettronica dell&apos;elemento mostrato</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Primo elemento</translation>
    </message>
    <message>
        <source>Show the first element of the table</source>
        <translation>Mostra il primo elemento della tavola</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Elemento precedente</translation>
    </message>
    <message>
        <source>Show the element before this one</source>
        <translation>Mostra l&apos;elemento prima di questo</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Elemento successivo</translation>
    </message>
    <message>
        <source>Show the element after this one</source>
        <translation>Mostra l&apos;elemento dopo questo</translation>
    </message>
    <message>
        <source>Last element</source>
        <translation>Ultimo elemento</translation>
    </message>
    <message>
        <source>Show the last element of the table</source>
        <translation>Mostra l&apos;ultimo elemento della tavola</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Tabella della configurazione elettronica</translation>
    </message>
    <message>
        <source>Show the electron configuration page</source>
        <translation>Mostra la pagina della configurazione elettronica</translation>
    </message>
    <message>
        <source>Element on show</source>
        <translation>Elemento mostrato</translation>
    </message>
    <message>
        <source>Number, name and symbol of the element on show</source>
        <translation>Numero, nome e simbolo dell&apos;elemento mostrato</translation>
    </message>
    <message>
        <source>Atomic number of the element on show</source>
        <translation>Numero atomico dell&apos;elemento mostrato</translation>
    </message>
    <message>
        <source>Symbol of the element on show</source>
        <translation>Simbolo dell&apos;elemento mostrato</translation>
    </message>
    <message>
        <source>Name of the element on show</source>
        <translation>Nome dell&apos;elemento mostrato</translation>
    </message>
    <message>
        <source>Atomic weight, rounded</source>
        <translation>Massa atomica, arrotondata</translation>
    </message>
    <message>
        <source>Rounded atomic weight of the element on show</source>
        <translation>Massa atomica arrotondata dell&apos;elemento mostrato</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Anno di scoperta</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Rank the elements by this property</source>
        <translation>Ordina gli elementi secondo questa proprietà</translation>
    </message>
    <message>
        <source>Ranked by</source>
        <translation>Ordinati per</translation>
    </message>
    <message>
        <source>The property the list is ranked by</source>
        <translation>La proprietà secondo cui è ordinato l&apos;elenco</translation>
    </message>
    <message>
        <source>Ranked elements</source>
        <translation>Elementi ordinati</translation>
    </message>
    <message>
        <source>The elements in order of the chosen property</source>
        <translation>Gli elementi nell&apos;ordine della proprietà scelta</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>The chosen property plotted against atomic number</source>
        <translation>La proprietà scelta in funzione del numero atomico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Hide the %1 panel; the View menu shows it again</source>
        <translation>Nascondi il pannello %1; il menu Visualizza lo mostra di nuovo</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language you chose is used from the next time Crisolan starts.</source>
        <translation>La lingua scelta sarà usata dal prossimo avvio di Crisolan.</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page</source>
        <translation>Visita il sito di Crisolan</translation>
    </message>
    <message>
        <source>Export ranking</source>
        <translation>Esporta classifica</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Salva grafico come</translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation>Salva tavola come</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carta dei nuclidi</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principale</translation>
    </message>
    <message>
        <source>&amp;Web Application</source>
        <translation>Applicazione &amp;web</translation>
    </message>
    <message>
        <source>&amp;Molar mass...</source>
        <translation>&amp;Massa molare...</translation>
    </message>
    <message>
        <source>Chart of &amp;nuclides...</source>
        <translation>Carta dei &amp;nuclidi...</translation>
    </message>
    <message>
        <source>&amp;Export ranking...</source>
        <translation>&amp;Esporta classifica...</translation>
    </message>
    <message>
        <source>Save c&amp;hart as...</source>
        <translation>Salva grafic&amp;o come...</translation>
    </message>
    <message>
        <source>Save &amp;table as...</source>
        <translation>Salva &amp;tavola come...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Esc&amp;i</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Element properties</source>
        <translation>&amp;Proprietà dell&apos;elemento</translation>
    </message>
    <message>
        <source>Properties &amp;finder</source>
        <translation>&amp;Ricerca per proprietà</translation>
    </message>
    <message>
        <source>&amp;Periodic table</source>
        <translation>&amp;Tavola periodica</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>Ripristina &amp;disposizione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Crisolan &amp;Home Page</source>
        <translation>&amp;Sito di Crisolan</translation>
    </message>
    <message>
        <source>&amp;About Crisolan...</source>
        <translation>&amp;Informazioni su Crisolan...</translation>
    </message>
    <message>
        <source>More Free Chemistry Software, visit:</source>
        <translation>Altro software libero di chimica, visita:</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Immagine PNG (*.png);;Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>Periodic table.png</source>
        <translation>Tavola periodica.png</translation>
    </message>
    <message>
        <source>Visit:</source>
        <translation>Visita:</translation>
    </message>
    <message>
        <source>&amp;Print table...</source>
        <translation>&amp;Stampa tavola...</translation>
    </message>
    <message>
        <source>Export table as P&amp;DF...</source>
        <translation>Esporta tavola in P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF, A4 landscape (*.pdf)</source>
        <translation>PDF, A4 orizzontale (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, Letter landscape (*.pdf)</source>
        <translation>PDF, Letter orizzontale (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A3 landscape (*.pdf)</source>
        <translation>PDF, A3 orizzontale (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>Data: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js and the mendeleev database. Made with Crisolan on %1.</source>
        <translation>Dati: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js e il database mendeleev. Creato con Crisolan il %1.</translation>
    </message>
    <message>
        <source>Export table as PDF</source>
        <translation>Esporta tavola in PDF</translation>
    </message>
    <message>
        <source>Periodic table.pdf</source>
        <translation>Tavola periodica.pdf</translation>
    </message>
    <message>
        <source>Could not draw the poster.</source>
        <translation>Impossibile disegnare il poster.</translation>
    </message>
    <message>
        <source>States of matter at %1 (%2)</source>
        <translation>Stati della materia a %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Search the table</source>
        <translation>C&amp;erca nella tavola</translation>
    </message>
    <message>
        <source>&amp;Classic (18 columns)</source>
        <translation>&amp;Classica (18 colonne)</translation>
    </message>
    <message>
        <source>&amp;Long (32 columns)</source>
        <translation>&amp;Lunga (32 colonne)</translation>
    </message>
    <message>
        <source>Table la&amp;yout</source>
        <translation>&amp;Forma della tavola</translation>
    </message>
    <message>
        <source>Plot properties</source>
        <translation>Grafico delle proprietà</translation>
    </message>
    <message>
        <source>P&amp;lot properties...</source>
        <translation>&amp;Grafico delle proprietà...</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>&amp;Temperatura</translation>
    </message>
    <message>
        <source>&amp;Energy</source>
        <translation>&amp;Energia</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Lunghezza</translation>
    </message>
    <message>
        <source>&amp;Expansion and modulus</source>
        <translation>&amp;Dilatazione e modulo</translation>
    </message>
    <message>
        <source>&amp;As stored (°C, K)</source>
        <translation>Co&amp;me memorizzate (°C, K)</translation>
    </message>
    <message>
        <source>&amp;Kelvin (K)</source>
        <translation>&amp;Kelvin (K)</translation>
    </message>
    <message>
        <source>&amp;Celsius (°C)</source>
        <translation>&amp;Celsius (°C)</translation>
    </message>
    <message>
        <source>&amp;Fahrenheit (°F)</source>
        <translation>&amp;Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>&amp;As stored (V, eV)</source>
        <translation>Co&amp;me memorizzate (V, eV)</translation>
    </message>
    <message>
        <source>&amp;Electronvolts (eV)</source>
        <translation>&amp;Elettronvolt (eV)</translation>
    </message>
    <message>
        <source>&amp;Kilojoules per mole (kJ/mol)</source>
        <translation>&amp;Kilojoule per mole (kJ/mol)</translation>
    </message>
    <message>
        <source>&amp;As stored (Å, pm)</source>
        <translation>Co&amp;me memorizzate (Å, pm)</translation>
    </message>
    <message>
        <source>&amp;Picometres (pm)</source>
        <translation>&amp;Picometri (pm)</translation>
    </message>
    <message>
        <source>&amp;Nanometres (nm)</source>
        <translation>&amp;Nanometri (nm)</translation>
    </message>
    <message>
        <source>&amp;As stored (10E-6/K, 10³ MPa)</source>
        <translation>Co&amp;me memorizzate (10E-6/K, 10³ MPa)</translation>
    </message>
    <message>
        <source>&amp;SI (µm/(m·K), GPa)</source>
        <translation>&amp;SI (µm/(m·K), GPa)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>U&amp;nità di misura</translation>
    </message>
    <message>
        <source>Ån&amp;gströms (Å)</source>
        <translation>Ån&amp;gström (Å)</translation>
    </message>
</context>
<context>
    <name>crisolan::TMasaMolar</name>
    <message>
        <source>Molar mass</source>
        <translation>Massa molare</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formula:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>C&amp;omposition:</source>
        <translation>C&amp;omposizione:</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composizione</translation>
    </message>
    <message>
        <source>Click an element, or press Enter on it, to show it in the table</source>
        <translation>Fai clic su un elemento, o premi Invio su di esso, per mostrarlo nella tavola</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard, tab-separated</source>
        <translation>Copia il risultato negli appunti, separato da tabulazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Massa molare: %1 g/mol</translation>
    </message>
    <message>
        <source>Note: contains elements without a standard atomic weight; mass numbers are used for the elements marked *.</source>
        <translation>Nota: contiene elementi senza massa atomica standard; per quelli segnati con * si usa il numero di massa.</translation>
    </message>
    <message>
        <source>Molar mass: -</source>
        <translation>Massa molare: -</translation>
    </message>
    <message>
        <source>Type a formula.</source>
        <translation>Scrivi una formula.</translation>
    </message>
    <message>
        <source>A formula such as H2SO4, K4[Fe(CN)6] or CuSO4·5H2O</source>
        <translation>Una formula come H2SO4, K4[Fe(CN)6] o CuSO4·5H2O</translation>
    </message>
    <message>
        <source>e.g. CuSO4·5H2O</source>
        <translation>es. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Place of the mistake</source>
        <translation>Posizione dell&apos;errore</translation>
    </message>
    <message>
        <source>A number before a formula multiplies it: did you mean %1?</source>
        <translation>Un numero davanti a una formula la moltiplica: intendevi %1?</translation>
    </message>
</context>
<context>
    <name>crisolan::TModeloIsotopos</name>
    <message>
        <source>, natural</source>
        <translation>, naturale</translation>
    </message>
    <message>
        <source>Occurs in nature</source>
        <translation>Presente in natura</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Massa atomica (u)</translation>
    </message>
    <message>
        <source>Abundance (%)</source>
        <translation>Abbondanza (%)</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Emivita</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Modi di decadimento</translation>
    </message>
    <message>
        <source>Spin/parity</source>
        <translation>Spin/parità</translation>
    </message>
    <message>
        <source>Estimated from systematics (AME2020), not measured</source>
        <translation>Stimata dalla sistematica (AME2020), non misurata</translation>
    </message>
    <message>
        <source>From systematics (NUBASE2020), not measured</source>
        <translation>Dalla sistematica (NUBASE2020), non misurato</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaAtomo</name>
    <message>
        <source>Show the core&apos;s orbitals</source>
        <translation>Mostra gli orbitali del nocciolo</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaIsotopos</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>Nuclides</source>
        <translation>Nuclidi</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>Impossibile leggere i dati dei nuclidi: %1</translation>
    </message>
    <message>
        <source>%1: %2 known nuclides, %3 occurring in nature</source>
        <translation>%1: %2 nuclidi noti, %3 presenti in natura</translation>
    </message>
    <message>
        <source>Isotopes of %1.csv</source>
        <translation>Isotopi di %1.csv</translation>
    </message>
    <message>
        <source>Export isotopes</source>
        <translation>Esporta isotopi</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>● occurs in nature; # estimate. Ground states only: no isomers (Ta-180m). Abundances: NUBASE2020; where nature varies, mid-range.</source>
        <translation>● presente in natura; # stima. Solo stati fondamentali: niente isomeri (Ta-180m). Abbondanze: NUBASE2020; dove la natura varia, il centro dell&apos;intervallo.</translation>
    </message>
    <message>
        <source># Estimated from systematics, not measured: AME2020&apos;s extrapolated masses, NUBASE2020&apos;s spins and parities.
Masses from AME2020, everything else from NUBASE2020. Isomers, such as Ta-180m, the one found in nature, are not listed. For an element whose isotopic make-up varies in nature (lithium, boron ...), the abundances are the middle of IUPAC&apos;s range, not a single best measurement.</source>
        <translation># Stimati dalla sistematica, non misurati: le masse estrapolate di AME2020, gli spin e le parità di NUBASE2020.
Masse da AME2020, tutto il resto da NUBASE2020. Gli isomeri, come il Ta-180m, quello presente in natura, non sono elencati. Per un elemento la cui composizione isotopica varia in natura (litio, boro ...), le abbondanze sono il centro dell&apos;intervallo della IUPAC, non una singola misura migliore.</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaPropiedades</name>
    <message>
        <source>Oxidation states (common in bold)</source>
        <translation>Stati di ossidazione (i comuni in grassetto)</translation>
    </message>
    <message>
        <source>The further properties could not be read: %1</source>
        <translation>Impossibile leggere le altre proprietà: %1</translation>
    </message>
    <message>
        <source>common: %1</source>
        <translation>comuni: %1</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Stati di ossidazione</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelBuscador</name>
    <message>
        <source>Finder</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>No graph</source>
        <translation>Nessun grafico</translation>
    </message>
    <message>
        <source>%1 / Atomic number</source>
        <translation>%1 / Numero atomico</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atomica</translation>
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
        <translation>Acido/Base</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>Peso specifico</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configurazione elettronica</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Proprietà dell&apos;elemento</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numero atomico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Elemento precedente</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Elemento successivo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Fisiche</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Elettroni</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Storia</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altre</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopi</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>IUPAC group</source>
        <translation>Gruppo IUPAC</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Tipo di elemento</translation>
    </message>
    <message>
        <source>Heats of vaporization and fusion (%1)</source>
        <translation>Calori di vaporizzazione e di fusione (%1)</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Tabella della configurazione elettronica</translation>
    </message>
    <message>
        <source>Ionization Potentials (%1)</source>
        <translation>Potenziali di ionizzazione (%1)</translation>
    </message>
    <message>
        <source>1 st</source>
        <translation>1°</translation>
    </message>
    <message>
        <source>2 nd</source>
        <translation>2°</translation>
    </message>
    <message>
        <source>3 rd</source>
        <translation>3°</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Scoperto da</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Name origin</source>
        <translation>Origine del nome</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Usi</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fonti</translation>
    </message>
    <message>
        <source>%1 of the element on show</source>
        <translation>%1 dell&apos;elemento mostrato</translation>
    </message>
    <message>
        <source>Shell %1, %2 electrons</source>
        <translation>Guscio %1, %2 elettroni</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this subshell</source>
        <translation>Elettroni dell&apos;elemento mostrato in questo sottoguscio</translation>
    </message>
    <message>
        <source>Shell %1, total</source>
        <translation>Guscio %1, totale</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this shell</source>
        <translation>Elettroni dell&apos;elemento mostrato in questo guscio</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Atomo</translation>
    </message>
    <message>
        <source>More properties and every oxidation state</source>
        <translation>Altre proprietà e tutti gli stati di ossidazione</translation>
    </message>
    <message>
        <source>More properties</source>
        <translation>Altre proprietà</translation>
    </message>
    <message>
        <source>Ionic radius (%1)</source>
        <translation>Raggio ionico (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTabla</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tavola periodica</translation>
    </message>
    <message>
        <source>Atomic weight   Electron configuration</source>
        <translation>Massa atomica   Config. elettronica</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tavola periodica</translation>
    </message>
    <message>
        <source>Arrow keys move across the table, Home and End go to its ends</source>
        <translation>Le frecce si muovono nella tavola, Home e Fine vanno ai suoi estremi</translation>
    </message>
    <message>
        <source>Element tiles</source>
        <translation>Caselle degli elementi</translation>
    </message>
    <message>
        <source>No element has this symbol</source>
        <translation>Nessun elemento ha questo simbolo</translation>
    </message>
    <message>
        <source>No element has this name</source>
        <translation>Nessun elemento ha questo nome</translation>
    </message>
    <message>
        <source>&amp;Group numbers</source>
        <translation>&amp;Numerazione dei gruppi</translation>
    </message>
    <message>
        <source>&amp;IUPAC (1-18)</source>
        <translation>&amp;IUPAC (1-18)</translation>
    </message>
    <message>
        <source>&amp;Classic (IA-VIIIA, IIIB-IIB)</source>
        <translation>&amp;Classica (IA-VIIIA, IIIB-IIB)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTitulo</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>crisolan::TTendencias</name>
    <message>
        <source>Plot properties</source>
        <translation>Grafico delle proprietà</translation>
    </message>
    <message>
        <source>Property on the vertical axis</source>
        <translation>Proprietà sull&apos;asse verticale</translation>
    </message>
    <message>
        <source>Property on the horizontal axis</source>
        <translation>Proprietà sull&apos;asse orizzontale</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic</source>
        <translation>Lo&amp;garitmica</translation>
    </message>
    <message>
        <source>Logarithmic vertical axis</source>
        <translation>Asse verticale logaritmico</translation>
    </message>
    <message>
        <source>Logari&amp;thmic</source>
        <translation>Logari&amp;tmica</translation>
    </message>
    <message>
        <source>Logarithmic horizontal axis</source>
        <translation>Asse orizzontale logaritmico</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Tutti gli elementi</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Elements plotted</source>
        <translation>Elementi nel grafico</translation>
    </message>
    <message>
        <source>&amp;Elements:</source>
        <translation>&amp;Elementi:</translation>
    </message>
    <message>
        <source>Which ones</source>
        <translation>Quali</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Simboli</translation>
    </message>
    <message>
        <source>Label each point with its element&apos;s symbol</source>
        <translation>Etichetta ogni punto con il simbolo del suo elemento</translation>
    </message>
    <message>
        <source>Least-squares &amp;line</source>
        <translation>&amp;Retta dei minimi quadrati</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Plotted values</source>
        <translation>Valori del grafico</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the plotted values to the clipboard, tab-separated</source>
        <translation>Copia i valori del grafico negli appunti, separati da tabulazioni</translation>
    </message>
    <message>
        <source>Export CS&amp;V...</source>
        <translation>Esporta CS&amp;V...</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Salva gra&amp;fico come...</translation>
    </message>
    <message>
        <source>Save the plot as a PNG or SVG picture</source>
        <translation>Salva il grafico come immagine PNG o SVG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
    <message>
        <source>Elements plotted: %1.</source>
        <translation>Elementi nel grafico: %1.</translation>
    </message>
    <message>
        <source>Left out: %1, whose values of zero or below a logarithmic axis cannot show.</source>
        <translation>Esclusi: %1, i cui valori nulli o negativi un asse logaritmico non può mostrare.</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 in funzione di %2</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>No line: it needs two points with different X values.</source>
        <translation>Nessuna retta: servono due punti con valori di X diversi.</translation>
    </message>
    <message>
        <source>log y</source>
        <translation>log y</translation>
    </message>
    <message>
        <source>log x</source>
        <translation>log x</translation>
    </message>
    <message>
        <source>Export plotted values</source>
        <translation>Esporta i valori del grafico</translation>
    </message>
    <message>
        <source>Plotted values.csv</source>
        <translation>Valori del grafico.csv</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>Salva grafico come</translation>
    </message>
    <message>
        <source>Plot.png</source>
        <translation>Grafico.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Immagine PNG (*.png);;Immagine SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TTiraDescubrimiento</name>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Anno</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Antichità</translation>
    </message>
    <message>
        <source>Year of the table</source>
        <translation>Anno della tavola</translation>
    </message>
    <message>
        <source>The table as it was known in this year; the first value is antiquity</source>
        <translation>La tavola com&apos;era nota in quest&apos;anno; il primo valore è l&apos;antichità</translation>
    </message>
    <message>
        <source>Year slider</source>
        <translation>Cursore dell&apos;anno</translation>
    </message>
    <message>
        <source>From antiquity, at the left, to this year; a tick at each century</source>
        <translation>Dall&apos;antichità, a sinistra, fino a quest&apos;anno; una tacca per ogni secolo</translation>
    </message>
    <message>
        <source>%1 elements known in antiquity</source>
        <translation>%1 elementi noti nell&apos;antichità</translation>
    </message>
    <message>
        <source>%1 elements known in %2</source>
        <translation>%1 elementi noti nel %2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>%1 known</source>
        <translation>%1 noti</translation>
    </message>
    <message>
        <source>stop at this year</source>
        <translation>fermati a quest&apos;anno</translation>
    </message>
    <message>
        <source>sweep the years from here to today</source>
        <translation>scorri gli anni da qui a oggi</translation>
    </message>
</context>
<context>
    <name>crisolan::TVentanaCarta</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carta dei nuclidi</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Emivita</translation>
    </message>
    <message>
        <source>Main decay mode</source>
        <translation>Modo di decadimento principale</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Colora per:</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Ingrandisci (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Riduci (Ctrl+-)</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Carta intera</translation>
    </message>
    <message>
        <source>Whole chart (Ctrl+0)</source>
        <translation>Carta intera (Ctrl+0)</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>&amp;Esporta immagine...</translation>
    </message>
    <message>
        <source>Export chart of nuclides</source>
        <translation>Esporta la carta dei nuclidi</translation>
    </message>
    <message>
        <source>Chart of nuclides.png</source>
        <translation>Carta dei nuclidi.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Immagine PNG (*.png);;Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>Decay modes as NUBASE2020 names them: β+ is β+ and electron capture together (EC and e+ are its parts when given apart); β−n, β−2n, β+p, β+2p: particles emitted after a β decay; n, 2n, p, 2p: emitted directly; 2β−: double β decay; 24Ne+26Ne: either cluster. ?: possible, not observed. # estimate from systematics.</source>
        <translation>Modi di decadimento come li chiama NUBASE2020: β+ è β+ e cattura elettronica insieme (EC ed e+ sono le sue parti quando sono date a parte); β−n, β−2n, β+p, β+2p: particelle emesse dopo un decadimento β; n, 2n, p, 2p: emesse direttamente; 2β−: doppio decadimento β; 24Ne+26Ne: l&apos;uno o l&apos;altro cluster. ?: possibile, non osservato. # stima dalla sistematica.</translation>
    </message>
</context>
<context>
    <name>crisolan::TZoomVentana</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Rid&amp;uci</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Dimensioni re&amp;ali</translation>
    </message>
    <message>
        <source>Present &amp;table</source>
        <translation>Pre&amp;senta la tavola</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Zoom: %1 %</translation>
    </message>
    <message>
        <source>Zoom in: the window would not fit on the screen at the next step</source>
        <translation>Ingrandisci: alla prossima tappa la finestra non entrerebbe nello schermo</translation>
    </message>
    <message>
        <source>Esc to leave</source>
        <translation>Esc per uscire</translation>
    </message>
</context>
</TS>
