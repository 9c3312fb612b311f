<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Ajustes</name>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>le fichier ou son dossier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>no private file in %1</source>
        <translation>aucun fichier privé dans %1</translation>
    </message>
    <message>
        <source>could not write in %1</source>
        <translation>impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>it could not be read whole</source>
        <translation>il n’a pas pu être lu en entier</translation>
    </message>
    <message>
        <source>Could not save the settings &quot;%1&quot;: %2</source>
        <translation>Impossible d’enregistrer les réglages «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Escritura</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>c’est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file, and was left as it is</source>
        <translation>c’est un périphérique caractère, pas un fichier ordinaire&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file, and was left as it is</source>
        <translation>c’est un périphérique bloc, pas un fichier ordinaire&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file, and was left as it is</source>
        <translation>c’est un FIFO, pas un fichier ordinaire&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file, and was left as it is</source>
        <translation>c’est un socket, pas un fichier ordinaire&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>it is not a regular file, and was left as it is</source>
        <translation>ce n’est pas un fichier ordinaire&#xa0;; il a été laissé tel quel</translation>
    </message>
</context>
<context>
    <name>Exportar</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Informe</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>PaginaInicio</name>
    <message>
        <source>No web browser could be started to open this address. You can copy it and open it in a browser yourself:

%1</source>
        <translation>Aucun navigateur web n’a pu être lancé pour ouvrir cette adresse. Vous pouvez la copier et l’ouvrir vous-même dans un navigateur&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>1° Ionization Potential</source>
        <translation>1er potentiel d’ionisation</translation>
    </message>
    <message>
        <source>2° Ionization Potential</source>
        <translation>2e potentiel d’ionisation</translation>
    </message>
    <message>
        <source>3° Ionization Potential</source>
        <translation>3e potentiel d’ionisation</translation>
    </message>
    <message>
        <source>Alkali metal</source>
        <translation>Métal alcalin</translation>
    </message>
    <message>
        <source>Alkali</source>
        <translation>Alcalin</translation>
    </message>
    <message>
        <source>Alkaline earth metal</source>
        <translation>Métal alcalino-terreux</translation>
    </message>
    <message>
        <source>Alk. earth</source>
        <translation>Alc.-terreux</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Métal de transition</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Lanthanide</translation>
    </message>
    <message>
        <source>Actinide</source>
        <translation>Actinide</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>Autre métal</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Gaz noble</translation>
    </message>
    <message>
        <source>Type unknown</source>
        <translation>Type inconnu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>s block</source>
        <translation>bloc s</translation>
    </message>
    <message>
        <source>p block</source>
        <translation>bloc p</translation>
    </message>
    <message>
        <source>d block</source>
        <translation>bloc d</translation>
    </message>
    <message>
        <source>f block</source>
        <translation>bloc f</translation>
    </message>
    <message>
        <source>Block unknown</source>
        <translation>Bloc inconnu</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solide</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquide</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>State unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Sans valeur</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fission spontanée</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>émission de proton</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>émission de neutron</translation>
    </message>
    <message>
        <source>cluster emission</source>
        <translation>émission de cluster</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>À %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1&#xa0;: sans valeur</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Antiquité</translation>
    </message>
    <message>
        <source>sublimes</source>
        <translation>se sublime</translation>
    </message>
    <message>
        <source>insulator</source>
        <translation>isolant</translation>
    </message>
    <message>
        <source>intrinsic</source>
        <translation>intrinsèque</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>per mol %1</source>
        <translation>par mol %1</translation>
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
        <translation>Avant 1700</translation>
    </message>
    <message>
        <source>1700 to 1799</source>
        <translation>De 1700 à 1799</translation>
    </message>
    <message>
        <source>1800 to 1899</source>
        <translation>De 1800 à 1899</translation>
    </message>
    <message>
        <source>1900 to 1999</source>
        <translation>De 1900 à 1999</translation>
    </message>
    <message>
        <source>Since 2000</source>
        <translation>Depuis 2000</translation>
    </message>
    <message>
        <source>Year unknown</source>
        <translation>Année inconnue</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>Known in antiquity: %1</source>
        <translation>Connus dans l’Antiquité&#xa0;: %1</translation>
    </message>
    <message>
        <source>Known today: %1</source>
        <translation>Connus aujourd’hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>Known in %1: %2</source>
        <translation>Connus en %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Highest common oxidation state</source>
        <translation>Plus haut état d’oxydation courant</translation>
    </message>
    <message>
        <source>Common oxidation states</source>
        <translation>États d’oxydation courants</translation>
    </message>
    <message>
        <source>Zero or negative</source>
        <translation>Nul ou négatif</translation>
    </message>
    <message>
        <source>0 or less</source>
        <translation>0 ou moins</translation>
    </message>
    <message>
        <source>No common state</source>
        <translation>Aucun état courant</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>crisolan::Cartel</name>
    <message>
        <source>logarithmic scale</source>
        <translation>échelle logarithmique</translation>
    </message>
    <message>
        <source>linear scale</source>
        <translation>échelle linéaire</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;.</source>
        <translation>Impossible d’imprimer sur «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>L’impression a échoué.</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: %2</source>
        <translation>Impossible d’imprimer vers «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>crisolan::TAcercaDe</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tableau périodique</translation>
    </message>
    <message>
        <source>of the Elements</source>
        <translation>des éléments</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>The Crisolan team</source>
        <translation>L’équipe Crisolan</translation>
    </message>
    <message>
        <source>Element data</source>
        <translation>Données des éléments</translation>
    </message>
    <message>
        <source>Open data sets:</source>
        <translation>Jeux de données ouverts&#xa0;:</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Textes des éléments</translation>
    </message>
    <message>
        <source>Written for Crisolan</source>
        <translation>Écrits pour Crisolan</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Drawn for Crisolan</source>
        <translation>Dessinées pour Crisolan</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Réalisé avec</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>GNU General Public</source>
        <translation>Licence publique générale GNU</translation>
    </message>
    <message>
        <source>License, version 3</source>
        <translation>(GPL), version 3</translation>
    </message>
    <message>
        <source>or later</source>
        <translation>ou ultérieure</translation>
    </message>
    <message>
        <source>Free for everyone</source>
        <translation>Libre pour tous ceux</translation>
    </message>
    <message>
        <source>who learns and</source>
        <translation>qui apprennent et</translation>
    </message>
    <message>
        <source>teaches chemistry</source>
        <translation>enseignent la chimie</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>À propos de Crisolan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>For Free Chemistry Software visit:</source>
        <translation>Pour plus de logiciels libres de chimie&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Auteurs</translation>
    </message>
</context>
<context>
    <name>crisolan::TBusquedaTabla</name>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Rechercher (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search the table</source>
        <translation>Rechercher dans le tableau</translation>
    </message>
    <message>
        <source>A part of a name or symbol, a kind (&quot;halogen&quot;), block (&quot;p-block&quot;), group or period (&quot;group 2&quot;), a state (&quot;liquid&quot;), &quot;radioactive&quot;, or a condition (&quot;density &gt; 10&quot;, &quot;electronegativity 2..3&quot;); words joined must all hold.
Enter, Down and Up step through the matches, Esc clears.</source>
        <translation>Une partie d’un nom ou d’un symbole, un type («&#xa0;halogène&#xa0;»), un bloc («&#xa0;bloc p&#xa0;»), un groupe ou une période («&#xa0;groupe 2&#xa0;»), un état («&#xa0;liquide&#xa0;»), «&#xa0;radioactif&#xa0;», ou une condition sur une propriété («&#xa0;masse volumique &gt; 10&#xa0;», «&#xa0;électronégativité 2..3&#xa0;»)&#xa0;; des mots réunis doivent tous être vérifiés.
Entrée, Bas et Haut parcourent les résultats, Échap efface.</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>1 element</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>%1 éléments</translation>
    </message>
</context>
<context>
    <name>crisolan::TCartaNuclidos</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carte des nucléides</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>Les données des nucléides n’ont pas pu être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (Z %2, N %3)</source>
        <translation>%1 (Z %2, N %3)</translation>
    </message>
    <message>
        <source>: half-life unknown</source>
        <translation>&#xa0;: demi-vie inconnue</translation>
    </message>
    <message>
        <source>: stable</source>
        <translation>&#xa0;: stable</translation>
    </message>
    <message>
        <source>: half-life %1</source>
        <translation>&#xa0;: demi-vie %1</translation>
    </message>
    <message>
        <source>; decays by %1</source>
        <translation>&#xa0;; se désintègre par %1</translation>
    </message>
    <message>
        <source>N (neutrons) →</source>
        <translation>N (neutrons) →</translation>
    </message>
    <message>
        <source>Z (protons) ↑</source>
        <translation>Z (protons) ↑</translation>
    </message>
    <message>
        <source>; atomic mass %1 u</source>
        <translation>&#xa0;; masse atomique %1 u</translation>
    </message>
    <message>
        <source>; spin %1</source>
        <translation>&#xa0;; spin %1</translation>
    </message>
    <message>
        <source> (# estimate from systematics)</source>
        <translation> (# estimation par systématique)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up. Arrow keys pan, plus and minus zoom (with Ctrl or without), Ctrl+0 shows the whole chart.</source>
        <translation>Neutrons en abscisse, protons en ordonnée. Les flèches déplacent la carte, plus et moins l’agrandissent et la réduisent (avec ou sans Ctrl), Ctrl+0 l’affiche en entier.</translation>
    </message>
</context>
<context>
    <name>crisolan::TColoresTabla</name>
    <message>
        <source>&amp;Silver</source>
        <translation>&amp;Argent</translation>
    </message>
    <message>
        <source>Element &amp;type</source>
        <translation>&amp;Type d’élément</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Bloc</translation>
    </message>
    <message>
        <source>&amp;Finder property</source>
        <translation>Propriété de l’e&amp;xplorateur</translation>
    </message>
    <message>
        <source>State at t&amp;emperature</source>
        <translation>État à la t&amp;empérature</translation>
    </message>
    <message>
        <source>Tile &amp;colours</source>
        <translation>&amp;Couleurs des cases</translation>
    </message>
    <message>
        <source>&amp;T</source>
        <translation>&amp;T</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Température en kelvins</translation>
    </message>
    <message>
        <source>Temperature slider</source>
        <translation>Curseur de température</translation>
    </message>
    <message>
        <source>water freezes</source>
        <translation>l’eau gèle</translation>
    </message>
    <message>
        <source>water boils</source>
        <translation>l’eau bout</translation>
    </message>
    <message>
        <source>%1 boils</source>
        <translation>%1&#xa0;: ébullition</translation>
    </message>
    <message>
        <source>%1 melts</source>
        <translation>%1&#xa0;: fusion</translation>
    </message>
    <message>
        <source>Temperature in kelvin, or typed in %1 or %2 (&quot;25 %1&quot;); arrow keys: 1 K, Page Up and Down: 10 K</source>
        <translation>Température en kelvins, ou saisie en %1 ou %2 («&#xa0;25 %1&#xa0;»)&#xa0;; flèches&#xa0;: 1 K, Page préc. et Page suiv.&#xa0;: 10 K</translation>
    </message>
    <message>
        <source>By &amp;discovery</source>
        <translation>Par &amp;découverte</translation>
    </message>
    <message>
        <source>Common &amp;oxidation states</source>
        <translation>États d’&amp;oxydation courants</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Température en degrés Celsius</translation>
    </message>
    <message>
        <source>Temperature in %1, or typed in %2 or %3 (&quot;300 %2&quot;); arrow keys: 1 %1, Page Up and Down: 10 %1</source>
        <translation>Température en %1, ou saisie en %2 ou %3 («&#xa0;300 %2&#xa0;»)&#xa0;; flèches&#xa0;: 1 %1, Page préc. et Page suiv.&#xa0;: 10 %1</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit</source>
        <translation>Température en degrés Fahrenheit</translation>
    </message>
</context>
<context>
    <name>crisolan::TDeslizadorTemperatura</name>
    <message>
        <source>%1 K: %2</source>
        <translation>%1 K&#xa0;: %2</translation>
    </message>
    <message>
        <source>Temperature; the ticks mark:</source>
        <translation>Température&#xa0;; les graduations marquent&#xa0;:</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoAtomo</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copier l’image</translation>
    </message>
    <message>
        <source>&amp;Save picture as...</source>
        <translation>&amp;Enregistrer l’image sous...</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Enregistrer l’image sous</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoCapas</name>
    <message>
        <source>Electron shells</source>
        <translation>Couches électroniques</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1&#xa0;: pas de configuration électronique</translation>
    </message>
    <message>
        <source>%1: 1 electron</source>
        <translation>%1&#xa0;: 1 électron</translation>
    </message>
    <message>
        <source>%1: %2 electrons</source>
        <translation>%1&#xa0;: %2 électrons</translation>
    </message>
    <message>
        <source>%1 shells</source>
        <translation>Couches de %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoOrbitales</name>
    <message>
        <source>Orbital diagram</source>
        <translation>Diagramme des orbitales</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1&#xa0;: pas de configuration électronique</translation>
    </message>
    <message>
        <source>%1 core</source>
        <translation>cœur %1</translation>
    </message>
    <message>
        <source>%1: 1 electron, %2 unpaired</source>
        <translation>%1&#xa0;: 1 électron, %2 non apparié</translation>
    </message>
    <message>
        <source>%1: %2 electrons, %3 unpaired</source>
        <translation>%1&#xa0;: %2 électrons, %3 non appariés</translation>
    </message>
    <message>
        <source>%1 orbitals</source>
        <translation>Orbitales de %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaCarta</name>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaColores</name>
    <message>
        <source>Colour scale</source>
        <translation>Échelle de couleurs</translation>
    </message>
    <message>
        <source>Colour legend</source>
        <translation>Légende des couleurs</translation>
    </message>
    <message>
        <source>%1 to %2, logarithmic scale</source>
        <translation>De %1 à %2, échelle logarithmique</translation>
    </message>
    <message>
        <source>%1 to %2, linear scale</source>
        <translation>De %1 à %2, échelle linéaire</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>Home page</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page in the web browser</source>
        <translation>Visiter la page d’accueil de Crisolan dans le navigateur web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>À propos de Crisolan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close Crisolan</source>
        <translation>Fermer Crisolan</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Work out the molar mass of a chemical formula</source>
        <translation>Calculer la masse molaire d’une formule chimique</translation>
    </message>
    <message>
        <source>Home page address</source>
        <translation>Adresse de la page d’accueil</translation>
    </message>
    <message>
        <source>Open this address in the web browser</source>
        <translation>Ouvrir cette adresse dans le navigateur web</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Choose an element by its symbol</source>
        <translation>Choisir un élément par son symbole</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Choose an element by its name</source>
        <translation>Choisir un élément par son nom</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Choose an element by its atomic number</source>
        <translation>Choisir un élément par son numéro atomique</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>Atomic weight of the element on show</source>
        <translation>Masse atomique de l’élément affiché</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuration électronique</translation>
    </message>
    <message>
        <source>Electron configuration of the element on show</source>
        <translation>Configuration électronique de l’élément affiché</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Premier élément</translation>
    </message>
    <message>
        <source>Show the first element of the table</source>
        <translation>Afficher le premier élément du tableau</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Élément précédent</translation>
    </message>
    <message>
        <source>Show the element before this one</source>
        <translation>Afficher l’élément qui précède celui-ci</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Élément suivant</translation>
    </message>
    <message>
        <source>Show the element after this one</source>
        <translation>Afficher l’élément qui suit celui-ci</translation>
    </message>
    <message>
        <source>Last element</source>
        <translation>Dernier élément</translation>
    </message>
    <message>
        <source>Show the last element of the table</source>
        <translation>Afficher le dernier élément du tableau</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Tableau des configurations électroniques</translation>
    </message>
    <message>
        <source>Show the electron configuration page</source>
        <translation>Afficher la page de la configuration électronique</translation>
    </message>
    <message>
        <source>Element on show</source>
        <translation>Élément affiché</translation>
    </message>
    <message>
        <source>Number, name and symbol of the element on show</source>
        <translation>Numéro, nom et symbole de l’élément affiché</translation>
    </message>
    <message>
        <source>Atomic number of the element on show</source>
        <translation>Numéro atomique de l’élément affiché</translation>
    </message>
    <message>
        <source>Symbol of the element on show</source>
        <translation>Symbole de l’élément affiché</translation>
    </message>
    <message>
        <source>Name of the element on show</source>
        <translation>Nom de l’élément affiché</translation>
    </message>
    <message>
        <source>Atomic weight, rounded</source>
        <translation>Masse atomique arrondie</translation>
    </message>
    <message>
        <source>Rounded atomic weight of the element on show</source>
        <translation>Masse atomique arrondie de l’élément affiché</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Rank the elements by this property</source>
        <translation>Classer les éléments selon cette propriété</translation>
    </message>
    <message>
        <source>Ranked by</source>
        <translation>Classés par</translation>
    </message>
    <message>
        <source>The property the list is ranked by</source>
        <translation>La propriété selon laquelle la liste est classée</translation>
    </message>
    <message>
        <source>Ranked elements</source>
        <translation>Éléments classés</translation>
    </message>
    <message>
        <source>The elements in order of the chosen property</source>
        <translation>Les éléments dans l’ordre de la propriété choisie</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>The chosen property plotted against atomic number</source>
        <translation>La propriété choisie en fonction du numéro atomique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hide the %1 panel; the View menu shows it again</source>
        <translation>Masquer le panneau %1&#xa0;; le menu Affichage le montre à nouveau</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language you chose is used from the next time Crisolan starts.</source>
        <translation>La langue choisie sera utilisée au prochain démarrage de Crisolan.</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page</source>
        <translation>Visiter la page d’accueil de Crisolan</translation>
    </message>
    <message>
        <source>Export ranking</source>
        <translation>Exporter le classement</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation>Enregistrer le tableau sous</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carte des nucléides</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>&amp;Web Application</source>
        <translation>Application &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Molar mass...</source>
        <translation>&amp;Masse molaire...</translation>
    </message>
    <message>
        <source>Chart of &amp;nuclides...</source>
        <translation>Carte des &amp;nucléides...</translation>
    </message>
    <message>
        <source>&amp;Export ranking...</source>
        <translation>E&amp;xporter le classement...</translation>
    </message>
    <message>
        <source>Save c&amp;hart as...</source>
        <translation>Enregistrer le &amp;graphique sous...</translation>
    </message>
    <message>
        <source>Save &amp;table as...</source>
        <translation>Enregistrer le t&amp;ableau sous...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Element properties</source>
        <translation>&amp;Propriétés de l’élément</translation>
    </message>
    <message>
        <source>Properties &amp;finder</source>
        <translation>E&amp;xplorateur de propriétés</translation>
    </message>
    <message>
        <source>&amp;Periodic table</source>
        <translation>&amp;Tableau périodique</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>Réinitialiser la &amp;disposition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Crisolan &amp;Home Page</source>
        <translation>Page d’&amp;accueil de Crisolan</translation>
    </message>
    <message>
        <source>&amp;About Crisolan...</source>
        <translation>À &amp;propos de Crisolan...</translation>
    </message>
    <message>
        <source>More Free Chemistry Software, visit:</source>
        <translation>Pour plus de logiciels libres de chimie, visitez&#xa0;:</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Fichier CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Periodic table.png</source>
        <translation>Tableau périodique.png</translation>
    </message>
    <message>
        <source>Visit:</source>
        <translation>Visitez&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Print table...</source>
        <translation>&amp;Imprimer le tableau...</translation>
    </message>
    <message>
        <source>Export table as P&amp;DF...</source>
        <translation>Exporter le tableau en P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF, A4 landscape (*.pdf)</source>
        <translation>PDF, A4 paysage (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, Letter landscape (*.pdf)</source>
        <translation>PDF, Letter paysage (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A3 landscape (*.pdf)</source>
        <translation>PDF, A3 paysage (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Tableau périodique des éléments</translation>
    </message>
    <message>
        <source>Data: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js and the mendeleev database. Made with Crisolan on %1.</source>
        <translation>Données&#xa0;: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js et la base de données mendeleev. Réalisé avec Crisolan le %1.</translation>
    </message>
    <message>
        <source>Export table as PDF</source>
        <translation>Exporter le tableau en PDF</translation>
    </message>
    <message>
        <source>Periodic table.pdf</source>
        <translation>Tableau périodique.pdf</translation>
    </message>
    <message>
        <source>Could not draw the poster.</source>
        <translation>Impossible de dessiner l’affiche.</translation>
    </message>
    <message>
        <source>States of matter at %1 (%2)</source>
        <translation>États de la matière à %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Search the table</source>
        <translation>Rec&amp;hercher dans le tableau</translation>
    </message>
    <message>
        <source>&amp;Classic (18 columns)</source>
        <translation>&amp;Classique (18 colonnes)</translation>
    </message>
    <message>
        <source>&amp;Long (32 columns)</source>
        <translation>&amp;Long (32 colonnes)</translation>
    </message>
    <message>
        <source>Table la&amp;yout</source>
        <translation>&amp;Forme du tableau</translation>
    </message>
    <message>
        <source>Plot properties</source>
        <translation>Tracé des propriétés</translation>
    </message>
    <message>
        <source>P&amp;lot properties...</source>
        <translation>&amp;Tracé des propriétés...</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>&amp;Température</translation>
    </message>
    <message>
        <source>&amp;Energy</source>
        <translation>É&amp;nergie</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Longueur</translation>
    </message>
    <message>
        <source>E&amp;xpansion and modulus</source>
        <translation>&amp;Dilatation et module</translation>
    </message>
    <message>
        <source>&amp;As stored (°C, K)</source>
        <translation>&amp;Telles que stockées (°C, K)</translation>
    </message>
    <message>
        <source>&amp;Kelvin (K)</source>
        <translation>&amp;Kelvins (K)</translation>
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
        <translation>&amp;Telles que stockées (V, eV)</translation>
    </message>
    <message>
        <source>&amp;Electronvolts (eV)</source>
        <translation>&amp;Électronvolts (eV)</translation>
    </message>
    <message>
        <source>&amp;Kilojoules per mole (kJ/mol)</source>
        <translation>&amp;Kilojoules par mole (kJ/mol)</translation>
    </message>
    <message>
        <source>&amp;As stored (Å, pm)</source>
        <translation>&amp;Telles que stockées (Å, pm)</translation>
    </message>
    <message>
        <source>&amp;Picometres (pm)</source>
        <translation>&amp;Picomètres (pm)</translation>
    </message>
    <message>
        <source>&amp;Nanometres (nm)</source>
        <translation>&amp;Nanomètres (nm)</translation>
    </message>
    <message>
        <source>&amp;As stored (10E-6/K, 10³ MPa)</source>
        <translation>&amp;Telles que stockées (10E-6/K, 10³ MPa)</translation>
    </message>
    <message>
        <source>&amp;SI (µm/(m·K), GPa)</source>
        <translation>&amp;SI (µm/(m·K), GPa)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>Unité&amp;s</translation>
    </message>
    <message>
        <source>Ån&amp;gströms (Å)</source>
        <translation>Ån&amp;gströms (Å)</translation>
    </message>
</context>
<context>
    <name>crisolan::TMasaMolar</name>
    <message>
        <source>Molar mass</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Formule&#xa0;:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>C&amp;omposition:</source>
        <translation>C&amp;omposition&#xa0;:</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>Click an element, or press Enter on it, to show it in the table</source>
        <translation>Cliquez sur un élément, ou appuyez sur Entrée, pour le montrer dans le tableau</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard, tab-separated</source>
        <translation>Copier le résultat dans le presse-papiers, séparé par des tabulations</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Masse molaire&#xa0;: %1 g/mol</translation>
    </message>
    <message>
        <source>Note: contains elements without a standard atomic weight; mass numbers are used for the elements marked *.</source>
        <translation>Remarque&#xa0;: contient des éléments sans masse atomique standard&#xa0;; les nombres de masse sont utilisés pour les éléments marqués *.</translation>
    </message>
    <message>
        <source>Molar mass: -</source>
        <translation>Masse molaire&#xa0;: -</translation>
    </message>
    <message>
        <source>Type a formula.</source>
        <translation>Saisissez une formule.</translation>
    </message>
    <message>
        <source>A formula such as H2SO4, K4[Fe(CN)6] or CuSO4·5H2O</source>
        <translation>Une formule comme H2SO4, K4[Fe(CN)6] ou CuSO4·5H2O</translation>
    </message>
    <message>
        <source>e.g. CuSO4·5H2O</source>
        <translation>p. ex. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Place of the mistake</source>
        <translation>Position de l’erreur</translation>
    </message>
    <message>
        <source>A number before a formula multiplies it: did you mean %1?</source>
        <translation>Un nombre devant une formule la multiplie&#xa0;: vouliez-vous dire %1&#xa0;?</translation>
    </message>
</context>
<context>
    <name>crisolan::TModeloIsotopos</name>
    <message>
        <source>, natural</source>
        <translation>, naturel</translation>
    </message>
    <message>
        <source>Occurs in nature</source>
        <translation>Présent dans la nature</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nucléide</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Masse atomique (u)</translation>
    </message>
    <message>
        <source>Abundance (%)</source>
        <translation>Abondance (%)</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Demi-vie</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Modes de désintégration</translation>
    </message>
    <message>
        <source>Spin/parity</source>
        <translation>Spin/parité</translation>
    </message>
    <message>
        <source>Estimated from systematics (AME2020), not measured</source>
        <translation>Estimée par systématique (AME2020), non mesurée</translation>
    </message>
    <message>
        <source>From systematics (NUBASE2020), not measured</source>
        <translation>Par systématique (NUBASE2020), non mesuré</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaAtomo</name>
    <message>
        <source>Show the core&apos;s orbitals</source>
        <translation>Afficher les orbitales du cœur</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaIsotopos</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Nuclides</source>
        <translation>Nucléides</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>Les données des nucléides n’ont pas pu être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2 known nuclides, %3 occurring in nature</source>
        <translation>%1&#xa0;: %2 nucléides connus, %3 présents dans la nature</translation>
    </message>
    <message>
        <source>Isotopes of %1.csv</source>
        <translation>Isotopes de %1.csv</translation>
    </message>
    <message>
        <source>Export isotopes</source>
        <translation>Exporter les isotopes</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Fichier CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>● occurs in nature; # estimate. Ground states only: no isomers (Ta-180m). Abundances: NUBASE2020; where nature varies, mid-range.</source>
        <translation>● présent dans la nature&#xa0;; # estimation. États fondamentaux seulement&#xa0;: pas d’isomères (Ta-180m). Abondances&#xa0;: NUBASE2020&#xa0;; si la nature varie, milieu de l’intervalle.</translation>
    </message>
    <message>
        <source># Estimated from systematics, not measured: AME2020&apos;s extrapolated masses, NUBASE2020&apos;s spins and parities.
Masses from AME2020, everything else from NUBASE2020. Isomers, such as Ta-180m, the one found in nature, are not listed. For an element whose isotopic make-up varies in nature (lithium, boron ...), the abundances are the middle of IUPAC&apos;s range, not a single best measurement.</source>
        <translation># Estimé par systématique, non mesuré&#xa0;: masses extrapolées de l’AME2020, spins et parités de la NUBASE2020.
Masses de l’AME2020, tout le reste de la NUBASE2020. Les isomères, comme le Ta-180m, le seul présent dans la nature, ne sont pas listés. Pour un élément dont la composition isotopique varie dans la nature (lithium, bore...), les abondances sont le milieu de l’intervalle de l’UICPA, non une meilleure mesure unique.</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaPropiedades</name>
    <message>
        <source>Oxidation states (common in bold)</source>
        <translation>États d’oxydation (les courants en gras)</translation>
    </message>
    <message>
        <source>The further properties could not be read: %1</source>
        <translation>Les propriétés supplémentaires n’ont pas pu être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>common: %1</source>
        <translation>courants&#xa0;: %1</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>États d’oxydation</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelBuscador</name>
    <message>
        <source>Finder</source>
        <translation>Explorateur</translation>
    </message>
    <message>
        <source>No graph</source>
        <translation>Pas de graphique</translation>
    </message>
    <message>
        <source>%1 / Atomic number</source>
        <translation>%1 / Numéro atomique</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Valence</source>
        <translation>Valence</translation>
    </message>
    <message>
        <source>Acid/Base</source>
        <translation>Acide/base</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuration électronique</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Propriétés de l’élément</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Élément précédent</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Élément suivant</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Électron</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isotopes</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>IUPAC group</source>
        <translation>Groupe UICPA</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Type d’élément</translation>
    </message>
    <message>
        <source>Heats of vaporization and fusion (%1)</source>
        <translation>Chaleurs de vaporisation
et de fusion (%1)</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Tableau des configurations électroniques</translation>
    </message>
    <message>
        <source>Ionization Potentials (%1)</source>
        <translation>Potentiels d’ionisation (%1)</translation>
    </message>
    <message>
        <source>1 st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2 nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3 rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Découvert par</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Name origin</source>
        <translation>Origine du nom</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Utilisations</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Provenance</translation>
    </message>
    <message>
        <source>%1 of the element on show</source>
        <translation>%1 de l’élément affiché</translation>
    </message>
    <message>
        <source>Shell %1, %2 electrons</source>
        <translation>Couche %1, %2 électrons</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this subshell</source>
        <translation>Électrons de l’élément affiché dans cette sous-couche</translation>
    </message>
    <message>
        <source>Shell %1, total</source>
        <translation>Couche %1, total</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this shell</source>
        <translation>Électrons de l’élément affiché dans cette couche</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Atome</translation>
    </message>
    <message>
        <source>More properties and every oxidation state</source>
        <translation>Plus de propriétés et tous les états d’oxydation</translation>
    </message>
    <message>
        <source>More properties</source>
        <translation>Plus de propriétés</translation>
    </message>
    <message>
        <source>Ionic radius (%1)</source>
        <translation>Rayon ionique (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTabla</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tableau périodique</translation>
    </message>
    <message>
        <source>Atomic weight   Electron configuration</source>
        <translation>Masse atomique   Config. électronique</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tableau périodique</translation>
    </message>
    <message>
        <source>Arrow keys move across the table, Home and End go to its ends</source>
        <translation>Les flèches parcourent le tableau, Début et Fin vont à ses extrémités</translation>
    </message>
    <message>
        <source>Element tiles</source>
        <translation>Cases des éléments</translation>
    </message>
    <message>
        <source>No element has this symbol</source>
        <translation>Aucun élément n’a ce symbole</translation>
    </message>
    <message>
        <source>No element has this name</source>
        <translation>Aucun élément n’a ce nom</translation>
    </message>
    <message>
        <source>&amp;Group numbers</source>
        <translation>&amp;Numérotation des groupes</translation>
    </message>
    <message>
        <source>&amp;IUPAC (1-18)</source>
        <translation>&amp;UICPA (1-18)</translation>
    </message>
    <message>
        <source>&amp;Classic (IA-VIIIA, IIIB-IIB)</source>
        <translation>&amp;Classique (IA-VIIIA, IIIB-IIB)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTitulo</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>crisolan::TTendencias</name>
    <message>
        <source>Plot properties</source>
        <translation>Tracé des propriétés</translation>
    </message>
    <message>
        <source>Property on the vertical axis</source>
        <translation>Propriété sur l’axe vertical</translation>
    </message>
    <message>
        <source>Property on the horizontal axis</source>
        <translation>Propriété sur l’axe horizontal</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X&#xa0;:</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic</source>
        <translation>Lo&amp;garithmique</translation>
    </message>
    <message>
        <source>Logarithmic vertical axis</source>
        <translation>Axe vertical logarithmique</translation>
    </message>
    <message>
        <source>Logari&amp;thmic</source>
        <translation>Logari&amp;thmique</translation>
    </message>
    <message>
        <source>Logarithmic horizontal axis</source>
        <translation>Axe horizontal logarithmique</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Elements plotted</source>
        <translation>Éléments tracés</translation>
    </message>
    <message>
        <source>&amp;Elements:</source>
        <translation>&amp;Éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Which ones</source>
        <translation>Lesquels</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Symboles</translation>
    </message>
    <message>
        <source>Label each point with its element&apos;s symbol</source>
        <translation>Marquer chaque point du symbole de son élément</translation>
    </message>
    <message>
        <source>Least-squares &amp;line</source>
        <translation>&amp;Droite des moindres carrés</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Plotted values</source>
        <translation>Valeurs tracées</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the plotted values to the clipboard, tab-separated</source>
        <translation>Copier les valeurs tracées dans le presse-papiers, séparées par des tabulations</translation>
    </message>
    <message>
        <source>Export CS&amp;V...</source>
        <translation>Exporter en CS&amp;V...</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Enregistrer le gra&amp;phique sous...</translation>
    </message>
    <message>
        <source>Save the plot as a PNG or SVG picture</source>
        <translation>Enregistrer le graphique comme image PNG ou SVG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Période %1</translation>
    </message>
    <message>
        <source>Elements plotted: %1.</source>
        <translation>Éléments tracés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Left out: %1, whose values of zero or below a logarithmic axis cannot show.</source>
        <translation>Exclus&#xa0;: %1, dont les valeurs nulles ou négatives ne peuvent figurer sur un axe logarithmique.</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>No line: it needs two points with different X values.</source>
        <translation>Pas de droite&#xa0;: il faut deux points aux valeurs de X différentes.</translation>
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
        <translation>Exporter les valeurs tracées</translation>
    </message>
    <message>
        <source>Plotted values.csv</source>
        <translation>Valeurs tracées.csv</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Fichier CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>Plot.png</source>
        <translation>Graphique.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TTiraDescubrimiento</name>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Année</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Antiquité</translation>
    </message>
    <message>
        <source>Year of the table</source>
        <translation>Année du tableau</translation>
    </message>
    <message>
        <source>The table as it was known in this year; the first value is antiquity</source>
        <translation>Le tableau tel qu’on le connaissait cette année-là&#xa0;; la première valeur est l’Antiquité</translation>
    </message>
    <message>
        <source>Year slider</source>
        <translation>Curseur des années</translation>
    </message>
    <message>
        <source>From antiquity, at the left, to this year; a tick at each century</source>
        <translation>De l’Antiquité, à gauche, jusqu’à cette année&#xa0;; une graduation par siècle</translation>
    </message>
    <message>
        <source>%1 elements known in antiquity</source>
        <translation>%1 éléments connus dans l’Antiquité</translation>
    </message>
    <message>
        <source>%1 elements known in %2</source>
        <translation>%1 éléments connus en %2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>%1 known</source>
        <translation>%1 connus</translation>
    </message>
    <message>
        <source>stop at this year</source>
        <translation>s’arrêter à cette année</translation>
    </message>
    <message>
        <source>sweep the years from here to today</source>
        <translation>parcourir les années d’ici à aujourd’hui</translation>
    </message>
</context>
<context>
    <name>crisolan::TVentanaCarta</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carte des nucléides</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Demi-vie</translation>
    </message>
    <message>
        <source>Main decay mode</source>
        <translation>Mode de désintégration principal</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Couleur selon&#xa0;:</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Zoom avant (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Zoom arrière (Ctrl+-)</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Carte entière</translation>
    </message>
    <message>
        <source>Whole chart (Ctrl+0)</source>
        <translation>Carte entière (Ctrl+0)</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>&amp;Exporter l’image...</translation>
    </message>
    <message>
        <source>Export chart of nuclides</source>
        <translation>Exporter la carte des nucléides</translation>
    </message>
    <message>
        <source>Chart of nuclides.png</source>
        <translation>Carte des nucléides.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>Decay modes as NUBASE2020 names them: β+ is β+ and electron capture together (EC and e+ are its parts when given apart); β−n, β−2n, β+p, β+2p: particles emitted after a β decay; n, 2n, p, 2p: emitted directly; 2β−: double β decay; 24Ne+26Ne: either cluster. ?: possible, not observed. # estimate from systematics.</source>
        <translation>Modes de désintégration tels que les nomme la NUBASE2020&#xa0;: β+ regroupe β+ et capture électronique (EC et e+ en sont les parts quand elles sont données à part)&#xa0;; β−n, β−2n, β+p, β+2p&#xa0;: particules émises après une désintégration β&#xa0;; n, 2n, p, 2p&#xa0;: émises directement&#xa0;; 2β−&#xa0;: double désintégration β&#xa0;; 24Ne+26Ne&#xa0;: l’un ou l’autre cluster.&#xa0;?&#xa0;: possible, non observé. # estimation par systématique.</translation>
    </message>
</context>
<context>
    <name>crisolan::TZoomVentana</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Agrandir</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Rétréc&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Taille &amp;réelle</translation>
    </message>
    <message>
        <source>Present &amp;table</source>
        <translation>Présenter le tablea&amp;u</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Zoom&#xa0;: %1 %</translation>
    </message>
    <message>
        <source>Zoom in: the window would not fit on the screen at the next step</source>
        <translation>Agrandir&#xa0;: à l’étape suivante, la fenêtre ne tiendrait plus à l’écran</translation>
    </message>
    <message>
        <source>Esc to leave</source>
        <translation>Échap pour quitter</translation>
    </message>
</context>
</TS>
