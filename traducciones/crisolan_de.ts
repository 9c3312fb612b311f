<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Ajustes</name>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>die Datei oder ihr Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>no private file in %1</source>
        <translation>keine eigene Datei in %1</translation>
    </message>
    <message>
        <source>could not write in %1</source>
        <translation>konnte nicht in %1 schreiben</translation>
    </message>
    <message>
        <source>it could not be read whole</source>
        <translation>sie ließ sich nicht vollständig lesen</translation>
    </message>
    <message>
        <source>Could not save the settings &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen „%1“ konnten nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>Escritura</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file, and was left as it is</source>
        <translation>es ist ein zeichenorientiertes Gerät, keine normale Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file, and was left as it is</source>
        <translation>es ist ein blockorientiertes Gerät, keine normale Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file, and was left as it is</source>
        <translation>es ist eine FIFO, keine normale Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file, and was left as it is</source>
        <translation>es ist ein Socket, keine normale Datei, und blieb unverändert</translation>
    </message>
    <message>
        <source>it is not a regular file, and was left as it is</source>
        <translation>es ist keine normale Datei und blieb unverändert</translation>
    </message>
</context>
<context>
    <name>Exportar</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>Informe</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>PaginaInicio</name>
    <message>
        <source>No web browser could be started to open this address. You can copy it and open it in a browser yourself:

%1</source>
        <translation>Es ließ sich kein Webbrowser starten, um diese Adresse zu öffnen. Sie können sie kopieren und selbst in einem Browser öffnen:

%1</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>1° Ionization Potential</source>
        <translation>1. Ionisierungsenergie</translation>
    </message>
    <message>
        <source>2° Ionization Potential</source>
        <translation>2. Ionisierungsenergie</translation>
    </message>
    <message>
        <source>3° Ionization Potential</source>
        <translation>3. Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Alkali metal</source>
        <translation>Alkalimetall</translation>
    </message>
    <message>
        <source>Alkali</source>
        <translation>Alkali</translation>
    </message>
    <message>
        <source>Alkaline earth metal</source>
        <translation>Erdalkalimetall</translation>
    </message>
    <message>
        <source>Alk. earth</source>
        <translation>Erdalkali</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Übergangsmetall</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Lanthanoid</translation>
    </message>
    <message>
        <source>Actinide</source>
        <translation>Actinoid</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>Anderes Metall</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Edelgas</translation>
    </message>
    <message>
        <source>Type unknown</source>
        <translation>Art unbekannt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>s block</source>
        <translation>s-Block</translation>
    </message>
    <message>
        <source>p block</source>
        <translation>p-Block</translation>
    </message>
    <message>
        <source>d block</source>
        <translation>d-Block</translation>
    </message>
    <message>
        <source>f block</source>
        <translation>f-Block</translation>
    </message>
    <message>
        <source>Block unknown</source>
        <translation>Block unbekannt</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Flüssig</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gasförmig</translation>
    </message>
    <message>
        <source>State unknown</source>
        <translation>Zustand unbekannt</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Kein Wert</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stabil</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>Spontanspaltung</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>Protonenemission</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>Neutronenemission</translation>
    </message>
    <message>
        <source>cluster emission</source>
        <translation>Clusterzerfall</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Bei %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1: kein Wert</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Altertum</translation>
    </message>
    <message>
        <source>sublimes</source>
        <translation>sublimiert</translation>
    </message>
    <message>
        <source>insulator</source>
        <translation>Isolator</translation>
    </message>
    <message>
        <source>intrinsic</source>
        <translation>intrinsisch</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>per mol %1</source>
        <translation>pro mol %1</translation>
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
        <translation>Vor 1700</translation>
    </message>
    <message>
        <source>1700 to 1799</source>
        <translation>1700 bis 1799</translation>
    </message>
    <message>
        <source>1800 to 1899</source>
        <translation>1800 bis 1899</translation>
    </message>
    <message>
        <source>1900 to 1999</source>
        <translation>1900 bis 1999</translation>
    </message>
    <message>
        <source>Since 2000</source>
        <translation>Seit 2000</translation>
    </message>
    <message>
        <source>Year unknown</source>
        <translation>Jahr unbekannt</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Entdeckungsjahr</translation>
    </message>
    <message>
        <source>Known in antiquity: %1</source>
        <translation>Im Altertum bekannt: %1</translation>
    </message>
    <message>
        <source>Known today: %1</source>
        <translation>Heute bekannt: %1</translation>
    </message>
    <message>
        <source>Known in %1: %2</source>
        <translation>Bekannt im Jahr %1: %2</translation>
    </message>
    <message>
        <source>Highest common oxidation state</source>
        <translation>Höchste häufige Oxidationsstufe</translation>
    </message>
    <message>
        <source>Common oxidation states</source>
        <translation>Häufige Oxidationsstufen</translation>
    </message>
    <message>
        <source>Zero or negative</source>
        <translation>Null oder negativ</translation>
    </message>
    <message>
        <source>0 or less</source>
        <translation>0 oder kleiner</translation>
    </message>
    <message>
        <source>No common state</source>
        <translation>Keine häufige Stufe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>crisolan::Cartel</name>
    <message>
        <source>logarithmic scale</source>
        <translation>logarithmische Skala</translation>
    </message>
    <message>
        <source>linear scale</source>
        <translation>lineare Skala</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;.</source>
        <translation>Drucken auf „%1“ nicht möglich.</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Drucken fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: %2</source>
        <translation>Drucken nach „%1“ nicht möglich: %2</translation>
    </message>
</context>
<context>
    <name>crisolan::TAcercaDe</name>
    <message>
        <source>Periodic Table</source>
        <translation>Periodensystem</translation>
    </message>
    <message>
        <source>of the Elements</source>
        <translation>der Elemente</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>The Crisolan team</source>
        <translation>Das Crisolan-Team</translation>
    </message>
    <message>
        <source>Element data</source>
        <translation>Elementdaten</translation>
    </message>
    <message>
        <source>Open data sets:</source>
        <translation>Offene Datensätze:</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Elementtexte</translation>
    </message>
    <message>
        <source>Written for Crisolan</source>
        <translation>Für Crisolan geschrieben</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Drawn for Crisolan</source>
        <translation>Für Crisolan gezeichnet</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>GNU General Public</source>
        <translation>GNU General Public</translation>
    </message>
    <message>
        <source>License, version 3</source>
        <translation>License, Version 3</translation>
    </message>
    <message>
        <source>or later</source>
        <translation>oder später</translation>
    </message>
    <message>
        <source>Free for everyone</source>
        <translation>Frei für alle, die</translation>
    </message>
    <message>
        <source>who learns and</source>
        <translation>Chemie lernen</translation>
    </message>
    <message>
        <source>teaches chemistry</source>
        <translation>und lehren</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>Über Crisolan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>For Free Chemistry Software visit:</source>
        <translation>Mehr freie Chemie-Software unter:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Autoren</translation>
    </message>
</context>
<context>
    <name>crisolan::TBusquedaTabla</name>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Search the table</source>
        <translation>Im Periodensystem suchen</translation>
    </message>
    <message>
        <source>A part of a name or symbol, a kind (&quot;halogen&quot;), block (&quot;p-block&quot;), group or period (&quot;group 2&quot;), a state (&quot;liquid&quot;), &quot;radioactive&quot;, or a condition (&quot;density &gt; 10&quot;, &quot;electronegativity 2..3&quot;); words joined must all hold.
Enter, Down and Up step through the matches, Esc clears.</source>
        <translation>Ein Teil eines Namens oder Symbols, eine Art („Halogen“), ein Block („p-Block“), eine Gruppe oder Periode („Gruppe 2“), ein Zustand („flüssig“), „radioaktiv“ oder eine Bedingung an eine Eigenschaft („Dichte &gt; 10“, „Elektronegativität 2..3“); mehrere Wörter müssen alle zutreffen.
Eingabe, Ab und Auf gehen durch die Treffer, Esc leert das Feld.</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>1 element</source>
        <translation>1 Element</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>%1 Elemente</translation>
    </message>
</context>
<context>
    <name>crisolan::TCartaNuclidos</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Nuklidkarte</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>Die Nukliddaten konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 (Z %2, N %3)</source>
        <translation>%1 (Z %2, N %3)</translation>
    </message>
    <message>
        <source>: half-life unknown</source>
        <translation>: Halbwertszeit unbekannt</translation>
    </message>
    <message>
        <source>: stable</source>
        <translation>: stabil</translation>
    </message>
    <message>
        <source>: half-life %1</source>
        <translation>: Halbwertszeit %1</translation>
    </message>
    <message>
        <source>; decays by %1</source>
        <translation>; zerfällt durch %1</translation>
    </message>
    <message>
        <source>N (neutrons) →</source>
        <translation>N (Neutronen) →</translation>
    </message>
    <message>
        <source>Z (protons) ↑</source>
        <translation>Z (Protonen) ↑</translation>
    </message>
    <message>
        <source>; atomic mass %1 u</source>
        <translation>; Atommasse %1 u</translation>
    </message>
    <message>
        <source>; spin %1</source>
        <translation>; Spin %1</translation>
    </message>
    <message>
        <source> (# estimate from systematics)</source>
        <translation> (# Schätzung aus der Systematik)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up. Arrow keys pan, plus and minus zoom (with Ctrl or without), Ctrl+0 shows the whole chart.</source>
        <translation>Neutronen nach rechts, Protonen nach oben. Pfeiltasten verschieben, Plus und Minus zoomen (mit oder ohne Strg), Strg+0 zeigt die ganze Karte.</translation>
    </message>
</context>
<context>
    <name>crisolan::TColoresTabla</name>
    <message>
        <source>&amp;Silver</source>
        <translation>&amp;Silber</translation>
    </message>
    <message>
        <source>Element &amp;type</source>
        <translation>Element&amp;art</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Block</translation>
    </message>
    <message>
        <source>&amp;Finder property</source>
        <translation>Sucheigenscha&amp;ft</translation>
    </message>
    <message>
        <source>State at t&amp;emperature</source>
        <translation>Zustand bei &amp;Temperatur</translation>
    </message>
    <message>
        <source>Tile &amp;colours</source>
        <translation>&amp;Kachelfarben</translation>
    </message>
    <message>
        <source>&amp;T</source>
        <translation>&amp;T</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatur in Kelvin</translation>
    </message>
    <message>
        <source>Temperature slider</source>
        <translation>Temperaturregler</translation>
    </message>
    <message>
        <source>water freezes</source>
        <translation>Wasser gefriert</translation>
    </message>
    <message>
        <source>water boils</source>
        <translation>Wasser siedet</translation>
    </message>
    <message>
        <source>%1 boils</source>
        <translation>%1 siedet</translation>
    </message>
    <message>
        <source>%1 melts</source>
        <translation>%1 schmilzt</translation>
    </message>
    <message>
        <source>Temperature in kelvin, or typed in %1 or %2 (&quot;25 %1&quot;); arrow keys: 1 K, Page Up and Down: 10 K</source>
        <translation>Temperatur in Kelvin oder in %1 oder %2 eingegeben („25 %1“); Pfeiltasten: 1 K, Bild auf und ab: 10 K</translation>
    </message>
    <message>
        <source>By &amp;discovery</source>
        <translation>Nach &amp;Entdeckung</translation>
    </message>
    <message>
        <source>Common &amp;oxidation states</source>
        <translation>Häufige &amp;Oxidationsstufen</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Temperatur in Grad Celsius</translation>
    </message>
    <message>
        <source>Temperature in %1, or typed in %2 or %3 (&quot;300 %2&quot;); arrow keys: 1 %1, Page Up and Down: 10 %1</source>
        <translation>Temperatur in %1 oder in %2 oder %3 eingegeben („300 %2“); Pfeiltasten: 1 %1, Bild auf und ab: 10 %1</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit</source>
        <translation>Temperatur in Grad Fahrenheit</translation>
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
        <translation>Temperatur; die Marken zeigen:</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoAtomo</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>Bild &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save picture as...</source>
        <translation>Bild &amp;speichern unter...</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoCapas</name>
    <message>
        <source>Electron shells</source>
        <translation>Elektronenschalen</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1: keine Elektronenkonfiguration</translation>
    </message>
    <message>
        <source>%1: 1 electron</source>
        <translation>%1: 1 Elektron</translation>
    </message>
    <message>
        <source>%1: %2 electrons</source>
        <translation>%1: %2 Elektronen</translation>
    </message>
    <message>
        <source>%1 shells</source>
        <translation>Schalen von %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoOrbitales</name>
    <message>
        <source>Orbital diagram</source>
        <translation>Orbitaldiagramm</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1: keine Elektronenkonfiguration</translation>
    </message>
    <message>
        <source>%1 core</source>
        <translation>%1-Rumpf</translation>
    </message>
    <message>
        <source>%1: 1 electron, %2 unpaired</source>
        <translation>%1: 1 Elektron, %2 ungepaart</translation>
    </message>
    <message>
        <source>%1: %2 electrons, %3 unpaired</source>
        <translation>%1: %2 Elektronen, %3 ungepaart</translation>
    </message>
    <message>
        <source>%1 orbitals</source>
        <translation>Orbitale von %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaCarta</name>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaColores</name>
    <message>
        <source>Colour scale</source>
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>Colour legend</source>
        <translation>Farblegende</translation>
    </message>
    <message>
        <source>%1 to %2, logarithmic scale</source>
        <translation>%1 bis %2, logarithmische Skala</translation>
    </message>
    <message>
        <source>%1 to %2, linear scale</source>
        <translation>%1 bis %2, lineare Skala</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>Home page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page in the web browser</source>
        <translation>Die Crisolan-Startseite im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>Über Crisolan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close Crisolan</source>
        <translation>Crisolan schließen</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>Work out the molar mass of a chemical formula</source>
        <translation>Die molare Masse einer chemischen Formel berechnen</translation>
    </message>
    <message>
        <source>Home page address</source>
        <translation>Adresse der Startseite</translation>
    </message>
    <message>
        <source>Open this address in the web browser</source>
        <translation>Diese Adresse im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Choose an element by its symbol</source>
        <translation>Ein Element nach seinem Symbol wählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Choose an element by its name</source>
        <translation>Ein Element nach seinem Namen wählen</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>Choose an element by its atomic number</source>
        <translation>Ein Element nach seiner Ordnungszahl wählen</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Atommasse</translation>
    </message>
    <message>
        <source>Atomic weight of the element on show</source>
        <translation>Atommasse des gezeigten Elementes</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Elektronenkonfiguration</translation>
    </message>
    <message>
        <source>Electron configuration of the element on show</source>
        <translation>Elektronenkonfiguration des gezeigten Elementes</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Erstes Element</translation>
    </message>
    <message>
        <source>Show the first element of the table</source>
        <translation>Das erste Element des Systems zeigen</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Voriges Element</translation>
    </message>
    <message>
        <source>Show the element before this one</source>
        <translation>Das Element vor diesem zeigen</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Nächstes Element</translation>
    </message>
    <message>
        <source>Show the element after this one</source>
        <translation>Das Element nach diesem zeigen</translation>
    </message>
    <message>
        <source>Last element</source>
        <translation>Letztes Element</translation>
    </message>
    <message>
        <source>Show the last element of the table</source>
        <translation>Das letzte Element des Systems zeigen</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Tabelle der Elektronenkonfiguration</translation>
    </message>
    <message>
        <source>Show the electron configuration page</source>
        <translation>Die Seite der Elektronenkonfiguration zeigen</translation>
    </message>
    <message>
        <source>Element on show</source>
        <translation>Gezeigtes Element</translation>
    </message>
    <message>
        <source>Number, name and symbol of the element on show</source>
        <translation>Ordnungszahl, Name und Symbol des gezeigten Elementes</translation>
    </message>
    <message>
        <source>Atomic number of the element on show</source>
        <translation>Ordnungszahl des gezeigten Elementes</translation>
    </message>
    <message>
        <source>Symbol of the element on show</source>
        <translation>Symbol des gezeigten Elementes</translation>
    </message>
    <message>
        <source>Name of the element on show</source>
        <translation>Name des gezeigten Elementes</translation>
    </message>
    <message>
        <source>Atomic weight, rounded</source>
        <translation>Atommasse, gerundet</translation>
    </message>
    <message>
        <source>Rounded atomic weight of the element on show</source>
        <translation>Gerundete Atommasse des gezeigten Elementes</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Entdeckungsjahr</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Rank the elements by this property</source>
        <translation>Die Elemente nach dieser Eigenschaft ordnen</translation>
    </message>
    <message>
        <source>Ranked by</source>
        <translation>Geordnet nach</translation>
    </message>
    <message>
        <source>The property the list is ranked by</source>
        <translation>Die Eigenschaft, nach der die Liste geordnet ist</translation>
    </message>
    <message>
        <source>Ranked elements</source>
        <translation>Geordnete Elemente</translation>
    </message>
    <message>
        <source>The elements in order of the chosen property</source>
        <translation>Die Elemente in der Reihenfolge der gewählten Eigenschaft</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The chosen property plotted against atomic number</source>
        <translation>Die gewählte Eigenschaft über der Ordnungszahl aufgetragen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hide the %1 panel; the View menu shows it again</source>
        <translation>Den Bereich %1 ausblenden; das Menü Ansicht zeigt ihn wieder</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language you chose is used from the next time Crisolan starts.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start von Crisolan.</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page</source>
        <translation>Die Crisolan-Startseite besuchen</translation>
    </message>
    <message>
        <source>Export ranking</source>
        <translation>Rangliste exportieren</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation>Tabelle speichern unter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Chart of nuclides</source>
        <translation>Nuklidkarte</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Web Application</source>
        <translation>&amp;Webanwendung</translation>
    </message>
    <message>
        <source>&amp;Molar mass...</source>
        <translation>&amp;Molare Masse...</translation>
    </message>
    <message>
        <source>Chart of &amp;nuclides...</source>
        <translation>&amp;Nuklidkarte...</translation>
    </message>
    <message>
        <source>&amp;Export ranking...</source>
        <translation>Rangliste &amp;exportieren...</translation>
    </message>
    <message>
        <source>Save c&amp;hart as...</source>
        <translation>Dia&amp;gramm speichern unter...</translation>
    </message>
    <message>
        <source>Save &amp;table as...</source>
        <translation>&amp;Tabelle speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Element properties</source>
        <translation>&amp;Elementeigenschaften</translation>
    </message>
    <message>
        <source>Properties &amp;finder</source>
        <translation>Eigenschaften&amp;suche</translation>
    </message>
    <message>
        <source>&amp;Periodic table</source>
        <translation>&amp;Periodensystem</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>&amp;Anordnung zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Crisolan &amp;Home Page</source>
        <translation>Crisolan-&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;About Crisolan...</source>
        <translation>Ü&amp;ber Crisolan...</translation>
    </message>
    <message>
        <source>More Free Chemistry Software, visit:</source>
        <translation>Mehr freie Chemie-Software unter:</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>CSV-Datei (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Periodic table.png</source>
        <translation>Periodensystem.png</translation>
    </message>
    <message>
        <source>Visit:</source>
        <translation>Besuchen Sie:</translation>
    </message>
    <message>
        <source>&amp;Print table...</source>
        <translation>Tabelle d&amp;rucken...</translation>
    </message>
    <message>
        <source>Export table as P&amp;DF...</source>
        <translation>Tabelle als P&amp;DF exportieren...</translation>
    </message>
    <message>
        <source>PDF, A4 landscape (*.pdf)</source>
        <translation>PDF, A4 quer (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, Letter landscape (*.pdf)</source>
        <translation>PDF, Letter quer (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A3 landscape (*.pdf)</source>
        <translation>PDF, A3 quer (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>Data: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js and the mendeleev database. Made with Crisolan on %1.</source>
        <translation>Daten: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js und die Datenbank mendeleev. Erstellt mit Crisolan am %1.</translation>
    </message>
    <message>
        <source>Export table as PDF</source>
        <translation>Tabelle als PDF exportieren</translation>
    </message>
    <message>
        <source>Periodic table.pdf</source>
        <translation>Periodensystem.pdf</translation>
    </message>
    <message>
        <source>Could not draw the poster.</source>
        <translation>Das Poster ließ sich nicht zeichnen.</translation>
    </message>
    <message>
        <source>States of matter at %1 (%2)</source>
        <translation>Aggregatzustände bei %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Search the table</source>
        <translation>&amp;Im Periodensystem suchen</translation>
    </message>
    <message>
        <source>&amp;Classic (18 columns)</source>
        <translation>&amp;Klassisch (18 Spalten)</translation>
    </message>
    <message>
        <source>&amp;Long (32 columns)</source>
        <translation>&amp;Lang (32 Spalten)</translation>
    </message>
    <message>
        <source>Table la&amp;yout</source>
        <translation>Tabellen&amp;form</translation>
    </message>
    <message>
        <source>Plot properties</source>
        <translation>Eigenschaften auftragen</translation>
    </message>
    <message>
        <source>P&amp;lot properties...</source>
        <translation>Eigenschaften a&amp;uftragen...</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>&amp;Temperatur</translation>
    </message>
    <message>
        <source>&amp;Energy</source>
        <translation>&amp;Energie</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Länge</translation>
    </message>
    <message>
        <source>E&amp;xpansion and modulus</source>
        <translation>&amp;Ausdehnung und Modul</translation>
    </message>
    <message>
        <source>&amp;As stored (°C, K)</source>
        <translation>&amp;Wie gespeichert (°C, K)</translation>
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
        <translation>&amp;Wie gespeichert (V, eV)</translation>
    </message>
    <message>
        <source>&amp;Electronvolts (eV)</source>
        <translation>&amp;Elektronvolt (eV)</translation>
    </message>
    <message>
        <source>&amp;Kilojoules per mole (kJ/mol)</source>
        <translation>&amp;Kilojoule pro Mol (kJ/mol)</translation>
    </message>
    <message>
        <source>&amp;As stored (Å, pm)</source>
        <translation>&amp;Wie gespeichert (Å, pm)</translation>
    </message>
    <message>
        <source>&amp;Picometres (pm)</source>
        <translation>&amp;Pikometer (pm)</translation>
    </message>
    <message>
        <source>Ån&amp;gströms (Å)</source>
        <translation>Ån&amp;gström (Å)</translation>
    </message>
    <message>
        <source>&amp;Nanometres (nm)</source>
        <translation>&amp;Nanometer (nm)</translation>
    </message>
    <message>
        <source>&amp;As stored (10E-6/K, 10³ MPa)</source>
        <translation>&amp;Wie gespeichert (10E-6/K, 10³ MPa)</translation>
    </message>
    <message>
        <source>&amp;SI (µm/(m·K), GPa)</source>
        <translation>&amp;SI (µm/(m·K), GPa)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>Ein&amp;heiten</translation>
    </message>
</context>
<context>
    <name>crisolan::TMasaMolar</name>
    <message>
        <source>Molar mass</source>
        <translation>Molare Masse</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formel:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>C&amp;omposition:</source>
        <translation>&amp;Zusammensetzung:</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Zusammensetzung</translation>
    </message>
    <message>
        <source>Click an element, or press Enter on it, to show it in the table</source>
        <translation>Ein Element anklicken oder darauf Eingabe drücken, um es im Periodensystem zu zeigen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard, tab-separated</source>
        <translation>Das Ergebnis in die Zwischenablage kopieren, durch Tabulatoren getrennt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Molare Masse: %1 g/mol</translation>
    </message>
    <message>
        <source>Note: contains elements without a standard atomic weight; mass numbers are used for the elements marked *.</source>
        <translation>Hinweis: enthält Elemente ohne Standard-Atommasse; für die mit * markierten Elemente gelten die Massenzahlen.</translation>
    </message>
    <message>
        <source>Molar mass: -</source>
        <translation>Molare Masse: -</translation>
    </message>
    <message>
        <source>Type a formula.</source>
        <translation>Eine Formel eingeben.</translation>
    </message>
    <message>
        <source>A formula such as H2SO4, K4[Fe(CN)6] or CuSO4·5H2O</source>
        <translation>Eine Formel wie H2SO4, K4[Fe(CN)6] oder CuSO4·5H2O</translation>
    </message>
    <message>
        <source>e.g. CuSO4·5H2O</source>
        <translation>z. B. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Place of the mistake</source>
        <translation>Stelle des Fehlers</translation>
    </message>
    <message>
        <source>A number before a formula multiplies it: did you mean %1?</source>
        <translation>Eine Zahl vor einer Formel vervielfacht sie: meinten Sie %1?</translation>
    </message>
</context>
<context>
    <name>crisolan::TModeloIsotopos</name>
    <message>
        <source>, natural</source>
        <translation>, natürlich</translation>
    </message>
    <message>
        <source>Occurs in nature</source>
        <translation>Kommt in der Natur vor</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Atommasse (u)</translation>
    </message>
    <message>
        <source>Abundance (%)</source>
        <translation>Häufigkeit (%)</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Halbwertszeit</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Zerfallsarten</translation>
    </message>
    <message>
        <source>Spin/parity</source>
        <translation>Spin/Parität</translation>
    </message>
    <message>
        <source>Estimated from systematics (AME2020), not measured</source>
        <translation>Aus der Systematik geschätzt (AME2020), nicht gemessen</translation>
    </message>
    <message>
        <source>From systematics (NUBASE2020), not measured</source>
        <translation>Aus der Systematik (NUBASE2020), nicht gemessen</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaAtomo</name>
    <message>
        <source>Show the core&apos;s orbitals</source>
        <translation>Orbitale des Rumpfs zeigen</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaIsotopos</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Nuclides</source>
        <translation>Nuklide</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>Die Nukliddaten konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1: %2 known nuclides, %3 occurring in nature</source>
        <translation>%1: %2 bekannte Nuklide, %3 davon natürlich</translation>
    </message>
    <message>
        <source>Isotopes of %1.csv</source>
        <translation>Isotope von %1.csv</translation>
    </message>
    <message>
        <source>Export isotopes</source>
        <translation>Isotope exportieren</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>CSV-Datei (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>● occurs in nature; # estimate. Ground states only: no isomers (Ta-180m). Abundances: NUBASE2020; where nature varies, mid-range.</source>
        <translation>● natürlich; # Schätzung. Nur Grundzustände: keine Isomere (Ta-180m). Häufigkeiten: NUBASE2020; wo die Natur schwankt, Bereichsmitte.</translation>
    </message>
    <message>
        <source># Estimated from systematics, not measured: AME2020&apos;s extrapolated masses, NUBASE2020&apos;s spins and parities.
Masses from AME2020, everything else from NUBASE2020. Isomers, such as Ta-180m, the one found in nature, are not listed. For an element whose isotopic make-up varies in nature (lithium, boron ...), the abundances are the middle of IUPAC&apos;s range, not a single best measurement.</source>
        <translation># Aus der Systematik geschätzt, nicht gemessen: extrapolierte Massen aus AME2020, Spins und Paritäten aus NUBASE2020.
Massen aus AME2020, alles andere aus NUBASE2020. Isomere wie Ta-180m, das einzige in der Natur vorkommende, sind nicht aufgeführt. Bei einem Element, dessen Isotopenzusammensetzung in der Natur schwankt (Lithium, Bor ...), sind die Häufigkeiten die Mitte des IUPAC-Bereichs, nicht ein einzelner bester Messwert.</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaPropiedades</name>
    <message>
        <source>Oxidation states (common in bold)</source>
        <translation>Oxidationsstufen (häufige fett)</translation>
    </message>
    <message>
        <source>The further properties could not be read: %1</source>
        <translation>Die weiteren Eigenschaften konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>common: %1</source>
        <translation>häufig: %1</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Oxidationsstufen</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelBuscador</name>
    <message>
        <source>Finder</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>No graph</source>
        <translation>Kein Diagramm</translation>
    </message>
    <message>
        <source>%1 / Atomic number</source>
        <translation>%1 / Ordnungszahl</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Atommasse</translation>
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
        <source>Specific gravity</source>
        <translation>Relative Dichte</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Elektronenkonfiguration</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Elementeigenschaften</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Voriges Element</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Nächstes Element</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physik</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Hülle</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotope</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>IUPAC group</source>
        <translation>IUPAC-Gruppe</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Elementart</translation>
    </message>
    <message>
        <source>Heats of vaporization and fusion (%1)</source>
        <translation>Verdampfungs-, Schmelzwärme (%1)</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Tabelle der Elektronenkonfiguration</translation>
    </message>
    <message>
        <source>Ionization Potentials (%1)</source>
        <translation>Ionisierungsenergien (%1)</translation>
    </message>
    <message>
        <source>1 st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2 nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3 rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Entdeckt von</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Name origin</source>
        <translation>Herkunft des Namens</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Vorkommen</translation>
    </message>
    <message>
        <source>%1 of the element on show</source>
        <translation>%1 des gezeigten Elementes</translation>
    </message>
    <message>
        <source>Shell %1, %2 electrons</source>
        <translation>Schale %1, %2 Elektronen</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this subshell</source>
        <translation>Elektronen des gezeigten Elementes in dieser Unterschale</translation>
    </message>
    <message>
        <source>Shell %1, total</source>
        <translation>Schale %1, gesamt</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this shell</source>
        <translation>Elektronen des gezeigten Elementes in dieser Schale</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Atom</translation>
    </message>
    <message>
        <source>More properties and every oxidation state</source>
        <translation>Weitere Eigenschaften und alle Oxidationsstufen</translation>
    </message>
    <message>
        <source>More properties</source>
        <translation>Weitere Eigenschaften</translation>
    </message>
    <message>
        <source>Ionic radius (%1)</source>
        <translation>Ionenradius (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTabla</name>
    <message>
        <source>Periodic Table</source>
        <translation>Periodensystem</translation>
    </message>
    <message>
        <source>Atomic weight   Electron configuration</source>
        <translation>Atommasse   Elektronenkonfiguration</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Periodensystem</translation>
    </message>
    <message>
        <source>Arrow keys move across the table, Home and End go to its ends</source>
        <translation>Pfeiltasten bewegen durch das System, Pos1 und Ende springen an seine Enden</translation>
    </message>
    <message>
        <source>Element tiles</source>
        <translation>Elementkacheln</translation>
    </message>
    <message>
        <source>No element has this symbol</source>
        <translation>Kein Element hat dieses Symbol</translation>
    </message>
    <message>
        <source>No element has this name</source>
        <translation>Kein Element hat diesen Namen</translation>
    </message>
    <message>
        <source>&amp;Group numbers</source>
        <translation>&amp;Gruppennummern</translation>
    </message>
    <message>
        <source>&amp;IUPAC (1-18)</source>
        <translation>&amp;IUPAC (1-18)</translation>
    </message>
    <message>
        <source>&amp;Classic (IA-VIIIA, IIIB-IIB)</source>
        <translation>&amp;Klassisch (IA-VIIIA, IIIB-IIB)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTitulo</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>crisolan::TTendencias</name>
    <message>
        <source>Plot properties</source>
        <translation>Eigenschaften auftragen</translation>
    </message>
    <message>
        <source>Property on the vertical axis</source>
        <translation>Eigenschaft auf der senkrechten Achse</translation>
    </message>
    <message>
        <source>Property on the horizontal axis</source>
        <translation>Eigenschaft auf der waagrechten Achse</translation>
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
        <translation>Lo&amp;garithmisch</translation>
    </message>
    <message>
        <source>Logarithmic vertical axis</source>
        <translation>Logarithmische senkrechte Achse</translation>
    </message>
    <message>
        <source>Logari&amp;thmic</source>
        <translation>Logari&amp;thmisch</translation>
    </message>
    <message>
        <source>Logarithmic horizontal axis</source>
        <translation>Logarithmische waagrechte Achse</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Alle Elemente</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Elements plotted</source>
        <translation>Aufgetragene Elemente</translation>
    </message>
    <message>
        <source>&amp;Elements:</source>
        <translation>&amp;Elemente:</translation>
    </message>
    <message>
        <source>Which ones</source>
        <translation>Welche</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Symbole</translation>
    </message>
    <message>
        <source>Label each point with its element&apos;s symbol</source>
        <translation>Jeden Punkt mit dem Symbol seines Elementes beschriften</translation>
    </message>
    <message>
        <source>Least-squares &amp;line</source>
        <translation>Ausgleichsgera&amp;de</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Plotted values</source>
        <translation>Aufgetragene Werte</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the plotted values to the clipboard, tab-separated</source>
        <translation>Die aufgetragenen Werte in die Zwischenablage kopieren, durch Tabulatoren getrennt</translation>
    </message>
    <message>
        <source>Export CS&amp;V...</source>
        <translation>CS&amp;V exportieren...</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Diagramm s&amp;peichern unter...</translation>
    </message>
    <message>
        <source>Save the plot as a PNG or SVG picture</source>
        <translation>Das Diagramm als PNG- oder SVG-Bild speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>Elements plotted: %1.</source>
        <translation>Aufgetragene Elemente: %1.</translation>
    </message>
    <message>
        <source>Left out: %1, whose values of zero or below a logarithmic axis cannot show.</source>
        <translation>Weggelassen: %1; Werte von null oder darunter kann eine logarithmische Achse nicht zeigen.</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 über %2</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>No line: it needs two points with different X values.</source>
        <translation>Keine Gerade: Sie braucht zwei Punkte mit verschiedenen X-Werten.</translation>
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
        <translation>Aufgetragene Werte exportieren</translation>
    </message>
    <message>
        <source>Plotted values.csv</source>
        <translation>Aufgetragene Werte.csv</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>CSV-Datei (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>Plot.png</source>
        <translation>Diagramm.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TTiraDescubrimiento</name>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Jahr</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Altertum</translation>
    </message>
    <message>
        <source>Year of the table</source>
        <translation>Jahr des Systems</translation>
    </message>
    <message>
        <source>The table as it was known in this year; the first value is antiquity</source>
        <translation>Das System, wie es in diesem Jahr bekannt war; der erste Wert ist das Altertum</translation>
    </message>
    <message>
        <source>Year slider</source>
        <translation>Jahresregler</translation>
    </message>
    <message>
        <source>From antiquity, at the left, to this year; a tick at each century</source>
        <translation>Vom Altertum links bis zu diesem Jahr; eine Marke je Jahrhundert</translation>
    </message>
    <message>
        <source>%1 elements known in antiquity</source>
        <translation>%1 Elemente im Altertum bekannt</translation>
    </message>
    <message>
        <source>%1 elements known in %2</source>
        <translation>%1 Elemente im Jahr %2 bekannt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>%1 known</source>
        <translation>%1 bekannt</translation>
    </message>
    <message>
        <source>stop at this year</source>
        <translation>in diesem Jahr anhalten</translation>
    </message>
    <message>
        <source>sweep the years from here to today</source>
        <translation>die Jahre von hier bis heute durchlaufen</translation>
    </message>
</context>
<context>
    <name>crisolan::TVentanaCarta</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Nuklidkarte</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Halbwertszeit</translation>
    </message>
    <message>
        <source>Main decay mode</source>
        <translation>Hauptzerfallsart</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Farbe nach:</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Vergrößern (Strg++)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Verkleinern (Strg+-)</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Ganze Karte</translation>
    </message>
    <message>
        <source>Whole chart (Ctrl+0)</source>
        <translation>Ganze Karte (Strg+0)</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>Bild &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export chart of nuclides</source>
        <translation>Nuklidkarte exportieren</translation>
    </message>
    <message>
        <source>Chart of nuclides.png</source>
        <translation>Nuklidkarte.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Decay modes as NUBASE2020 names them: β+ is β+ and electron capture together (EC and e+ are its parts when given apart); β−n, β−2n, β+p, β+2p: particles emitted after a β decay; n, 2n, p, 2p: emitted directly; 2β−: double β decay; 24Ne+26Ne: either cluster. ?: possible, not observed. # estimate from systematics.</source>
        <translation>Zerfallsarten mit den Namen aus NUBASE2020: β+ steht für β+ und Elektroneneinfang zusammen (EC und e+ sind seine Teile, wenn getrennt angegeben); β−n, β−2n, β+p, β+2p: nach einem β-Zerfall ausgesandte Teilchen; n, 2n, p, 2p: direkt ausgesandt; 2β−: doppelter β-Zerfall; 24Ne+26Ne: einer der beiden Cluster. ?: möglich, nicht beobachtet. # Schätzung aus der Systematik.</translation>
    </message>
</context>
<context>
    <name>crisolan::TZoomVentana</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Verklei&amp;nern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Present &amp;table</source>
        <translation>&amp;Tabelle präsentieren</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Zoom: %1 %</translation>
    </message>
    <message>
        <source>Zoom in: the window would not fit on the screen at the next step</source>
        <translation>Vergrößern: Beim nächsten Schritt würde das Fenster nicht mehr auf den Bildschirm passen</translation>
    </message>
    <message>
        <source>Esc to leave</source>
        <translation>Esc zum Verlassen</translation>
    </message>
</context>
</TS>
