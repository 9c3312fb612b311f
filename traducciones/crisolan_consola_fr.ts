<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Busqueda</name>
    <message>
        <source>&apos;%1&apos; at %2 compares nothing: a property&apos;s name goes before it</source>
        <translation>&apos;%1&apos; à %2 ne compare rien&#xa0;: le nom d’une propriété doit le précéder</translation>
    </message>
    <message>
        <source>unknown word &apos;%1&apos; at %2</source>
        <translation>mot inconnu &apos;%1&apos; à %2</translation>
    </message>
    <message>
        <source>a number from 1 to %3 is expected after &apos;%1&apos; at %2</source>
        <translation>un nombre de 1 à %3 est attendu après &apos;%1&apos; à %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: no nuclides</source>
        <translation>&apos;%1&apos; à %2 est sans réponse&#xa0;: aucun nucléide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: %3</source>
        <translation>&apos;%1&apos; à %2 est sans réponse&#xa0;: %3</translation>
    </message>
    <message>
        <source>a number is expected after &apos;%1&apos; at %2</source>
        <translation>un nombre est attendu après &apos;%1&apos; à %2</translation>
    </message>
    <message>
        <source>unit &apos;%1&apos; at %2 does not fit %3</source>
        <translation>l’unité &apos;%1&apos; à %2 ne convient pas à %3</translation>
    </message>
    <message>
        <source>a comparison is expected after &apos;%1&apos; at %2: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; or a range such as 2..3</source>
        <translation>une comparaison est attendue après &apos;%1&apos; à %2&#xa0;: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; ou un intervalle comme 2..3</translation>
    </message>
    <message>
        <source>&apos;..&apos; and a second number are expected after &apos;%1&apos; at %2</source>
        <translation>&apos;..&apos; et un second nombre sont attendus après &apos;%1&apos; à %2</translation>
    </message>
    <message>
        <source>alkali metal|alkali metals|alkali</source>
        <translation>métal alcalin|métaux alcalins|alcalin|alcalins</translation>
    </message>
    <message>
        <source>alkaline earth metal|alkaline earth metals|alkaline earth</source>
        <translation>métal alcalino-terreux|métaux alcalino-terreux|alcalino-terreux|alcalinoterreux</translation>
    </message>
    <message>
        <source>transition metal|transition metals</source>
        <translation>métal de transition|métaux de transition</translation>
    </message>
    <message>
        <source>lanthanide|lanthanides|lanthanoid|lanthanoids</source>
        <translation>lanthanide|lanthanides|lanthanoïde|lanthanoïdes</translation>
    </message>
    <message>
        <source>actinide|actinides|actinoid|actinoids</source>
        <translation>actinide|actinides|actinoïde|actinoïdes</translation>
    </message>
    <message>
        <source>other metal|other metals|post-transition metal|post-transition metals</source>
        <translation>métal pauvre|métaux pauvres|autre métal|autres métaux|métal post-transition|métaux post-transition</translation>
    </message>
    <message>
        <source>metalloid|metalloids</source>
        <translation>métalloïde|métalloïdes|semi-métal|semi-métaux</translation>
    </message>
    <message>
        <source>non-metal|non-metals|nonmetal|nonmetals</source>
        <translation>non-métal|non-métaux</translation>
    </message>
    <message>
        <source>halogen|halogens</source>
        <translation>halogène|halogènes</translation>
    </message>
    <message>
        <source>noble gas|noble gases</source>
        <translation>gaz noble|gaz nobles|gaz rare|gaz rares</translation>
    </message>
    <message>
        <source>metal|metals</source>
        <translation>métal|métaux</translation>
    </message>
    <message>
        <source>s-block|s block|block s</source>
        <translation>bloc s</translation>
    </message>
    <message>
        <source>p-block|p block|block p</source>
        <translation>bloc p</translation>
    </message>
    <message>
        <source>d-block|d block|block d</source>
        <translation>bloc d</translation>
    </message>
    <message>
        <source>f-block|f block|block f</source>
        <translation>bloc f</translation>
    </message>
    <message>
        <source>solid|solids</source>
        <translation>solide|solides</translation>
    </message>
    <message>
        <source>liquid|liquids</source>
        <translation>liquide|liquides</translation>
    </message>
    <message>
        <source>gas|gases|gaseous</source>
        <translation>gaz|gazeux|gazeuse|gazeuses</translation>
    </message>
    <message>
        <source>group</source>
        <translation>groupe</translation>
    </message>
    <message>
        <source>period</source>
        <translation>période</translation>
    </message>
    <message>
        <source>radioactive</source>
        <translation>radioactif|radioactifs|radioactive|radioactives</translation>
    </message>
</context>
<context>
    <name>Consola</name>
    <message>
        <source>Try &apos;crisolan --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;crisolan --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help, including Qt&apos;s options for the window.</source>
        <translation>Afficher l’aide, avec les options de Qt pour la fenêtre.</translation>
    </message>
    <message>
        <source>Read the element data from FILE instead of the installed crisolan.dat, for the window and for the commands.</source>
        <translation>Lire les données des éléments dans FICHIER au lieu du crisolan.dat installé, pour la fenêtre comme pour les commandes.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Qt&apos;s options, taken by the window:</source>
        <translation>Options de Qt, prises par la fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALEUR</translation>
    </message>
    <message>
        <source>Licence: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan is free software: you may change it and pass it on under those terms.
It comes with no warranty, as far as the law allows.
</source>
        <translation>Licence&#xa0;: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan est un logiciel libre&#xa0;: vous pouvez le modifier et le redistribuer selon ces conditions.
Il est fourni sans aucune garantie, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>give one command at a time (--%1 and --%2)</source>
        <translation>une seule commande à la fois (--%1 et --%2)</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>rien à faire</translation>
    </message>
    <message>
        <source>cannot load the window: %1</source>
        <translation>impossible de charger la fenêtre&#xa0;: %1</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>Crisolan, a periodic table of the chemical elements.
Without a command it opens its window. The element data is read from
%1
unless --data names another file. Qt&apos;s own options (-platform, -style,
-reverse, ...) are accepted as well; --help-all lists them.
The command line speaks the system&apos;s language (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</source>
        <translation>Crisolan, un tableau périodique des éléments chimiques.
Sans commande, il ouvre sa fenêtre. Les données des éléments sont lues dans
%1
sauf si --data désigne un autre fichier. Les options propres à Qt (-platform,
-style, -reverse, ...) sont aussi acceptées&#xa0;; --help-all les énumère.
La ligne de commande parle la langue du système (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Give the values of --element and --rank in UNITS, a comma-separated list of any of K, °C, °F (temperatures); eV, kJ/mol (ionization energies, electron affinity); pm, Å, nm (radii); SI (µm/(m·K) for expansion, GPa for the modulus). Each other value keeps its unit.</source>
        <translation>Donner les valeurs de --element et --rank en UNITÉS, une liste séparée par des virgules parmi K, °C, °F (températures)&#xa0;; eV, kJ/mol (énergies d’ionisation, affinité électronique)&#xa0;; pm, Å, nm (rayons)&#xa0;; SI (µm/(m·K) pour la dilatation, GPa pour le module). Les autres valeurs gardent leur unité.</translation>
    </message>
    <message>
        <source>UNITS</source>
        <translation>UNITÉS</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of units for --units (for example K,kJ/mol,pm)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une liste d’unités pour --units (par exemple K,kJ/mol,pm)</translation>
    </message>
</context>
<context>
    <name>Conversiones</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 n’est pas un entier valide</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 n’est pas un nombre à virgule flottante valide</translation>
    </message>
</context>
<context>
    <name>ErroresConsola</name>
    <message>
        <source>line %1, field %2</source>
        <translation>ligne %1, champ %2</translation>
    </message>
</context>
<context>
    <name>Ficha</name>
    <message>
        <source>Noble Gas</source>
        <translation>Gaz noble</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Métal</translation>
    </message>
    <message>
        <source>Transition Metal</source>
        <translation>Métal de transition</translation>
    </message>
    <message>
        <source>Alkali Metal</source>
        <translation>Métal alcalin</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogène</translation>
    </message>
    <message>
        <source>Actinide Metal</source>
        <translation>Actinide</translation>
    </message>
    <message>
        <source>Non-Metal</source>
        <translation>Non-métal</translation>
    </message>
    <message>
        <source>Alkaline Earth Metal</source>
        <translation>Métal alcalino-terreux</translation>
    </message>
    <message>
        <source>Non-metal</source>
        <translation>Non-métal</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>Métalloïde</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Cubic: Face centered</source>
        <translation>Cubique à faces centrées</translation>
    </message>
    <message>
        <source>Cubic: Body centered</source>
        <translation>Cubique centré</translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation>Orthorhombique</translation>
    </message>
    <message>
        <source>Rhombohedral</source>
        <translation>Rhomboédrique</translation>
    </message>
    <message>
        <source>Monoclinic</source>
        <translation>Monoclinique</translation>
    </message>
    <message>
        <source>Tetragonal</source>
        <translation>Quadratique</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Hexagonal</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Acide</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basique</translation>
    </message>
    <message>
        <source>Amphoteric</source>
        <translation>Amphotère</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Type d’élément</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuration électronique</translation>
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
        <source>Crystal structure</source>
        <translation>Structure cristalline</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d’ébullition</translation>
    </message>
    <message>
        <source>1st Ionization Potential</source>
        <translation>1er potentiel d’ionisation</translation>
    </message>
    <message>
        <source>2nd Ionization Potential</source>
        <translation>2e potentiel d’ionisation</translation>
    </message>
    <message>
        <source>3rd Ionization Potential</source>
        <translation>3e potentiel d’ionisation</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Rayon atomique</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Rayon covalent</translation>
    </message>
    <message>
        <source>Ionic radius</source>
        <translation>Rayon ionique</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>Volume atomique</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>Capacité thermique massique</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Chaleur de vaporisation</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Chaleur de fusion</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conductivité électrique</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Conductivité thermique</translation>
    </message>
    <message>
        <source>Coefficient of expansion</source>
        <translation>Coefficient de dilatation</translation>
    </message>
    <message>
        <source>Modulus of elasticity</source>
        <translation>Module d’élasticité</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Découvert par</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Lanthanide</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Antiquité</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>formula too long: more than %1 characters</source>
        <translation>formule trop longue&#xa0;: plus de %1 caractères</translation>
    </message>
    <message>
        <source>space inside a symbol at %1</source>
        <translation>espace dans un symbole à %1</translation>
    </message>
    <message>
        <source>space inside a number at %1</source>
        <translation>espace dans un nombre à %1</translation>
    </message>
    <message>
        <source>space before a count at %1</source>
        <translation>espace avant un indice à %1</translation>
    </message>
    <message>
        <source>expected an element symbol at %1</source>
        <translation>symbole d’élément attendu à %1</translation>
    </message>
    <message>
        <source>count too large</source>
        <translation>indice trop grand</translation>
    </message>
    <message>
        <source>count of zero at %1</source>
        <translation>indice nul à %1</translation>
    </message>
    <message>
        <source>unknown element &apos;%1&apos; at %2</source>
        <translation>élément inconnu «&#xa0;%1&#xa0;» à %2</translation>
    </message>
    <message>
        <source>expected &apos;]&apos; at %1</source>
        <translation>&apos;]&apos; attendu à %1</translation>
    </message>
    <message>
        <source>unmatched &apos;%1&apos; at %2</source>
        <translation>&apos;%1&apos; sans correspondance à %2</translation>
    </message>
    <message>
        <source>empty formula</source>
        <translation>formule vide</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1?</source>
        <translation>les symboles commencent par une majuscule&#xa0;: vouliez-vous dire %1&#xa0;?</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1 or %2?</source>
        <translation>les symboles commencent par une majuscule&#xa0;: vouliez-vous dire %1 ou %2&#xa0;?</translation>
    </message>
    <message>
        <source>no nuclide data for &apos;%1&apos; at %2: %3</source>
        <translation>pas de données de nucléides pour «&#xa0;%1&#xa0;» à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>unknown nuclide &apos;%1&apos; at %2</source>
        <translation>nucléide inconnu «&#xa0;%1&#xa0;» à %2</translation>
    </message>
    <message>
        <source>no atomic weight for &apos;%1&apos; at %2</source>
        <translation>pas de masse atomique pour «&#xa0;%1&#xa0;» à %2</translation>
    </message>
    <message>
        <source>decimal count at %1</source>
        <translation>indice décimal à %1</translation>
    </message>
    <message>
        <source>count with a leading zero at %1</source>
        <translation>indice commençant par un zéro à %1</translation>
    </message>
</context>
<context>
    <name>Isotopos</name>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>%1 champs là où %2 sont attendus</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>numéro atomique</translation>
    </message>
    <message>
        <source>unknown element: atomic number %1</source>
        <translation>élément inconnu&#xa0;: numéro atomique %1</translation>
    </message>
    <message>
        <source>mass number</source>
        <translation>nombre de masse</translation>
    </message>
    <message>
        <source>mass number %1 is impossible for Z = %2</source>
        <translation>le nombre de masse %1 est impossible pour Z = %2</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>masse atomique</translation>
    </message>
    <message>
        <source>mass uncertainty</source>
        <translation>incertitude de la masse</translation>
    </message>
    <message>
        <source>atomic mass or its uncertainty out of range</source>
        <translation>masse atomique ou son incertitude hors limites</translation>
    </message>
    <message>
        <source>abundance</source>
        <translation>abondance</translation>
    </message>
    <message>
        <source>abundance %1 out of range</source>
        <translation>abondance %1 hors limites</translation>
    </message>
    <message>
        <source>bad spin or parity</source>
        <translation>spin ou parité incorrects</translation>
    </message>
    <message>
        <source>bad number &apos;%1&apos; for the %2</source>
        <translation>nombre «&#xa0;%1&#xa0;» incorrect pour le champ «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>demi-vie</translation>
    </message>
    <message>
        <source>half-life %1 is not positive</source>
        <translation>la demi-vie %1 n’est pas positive</translation>
    </message>
    <message>
        <source>decay intensity</source>
        <translation>intensité de désintégration</translation>
    </message>
    <message>
        <source>decay intensity %1 out of range</source>
        <translation>intensité de désintégration %1 hors limites</translation>
    </message>
    <message>
        <source>bad decay mode &apos;%1&apos;</source>
        <translation>mode de désintégration «&#xa0;%1&#xa0;» incorrect</translation>
    </message>
    <message>
        <source>%1 is there twice (also on line %2)</source>
        <translation>%1 figure deux fois (aussi à la ligne %2)</translation>
    </message>
    <message>
        <source>%1 comes after %2: the lines are not in order of Z and A</source>
        <translation>%1 vient après %2&#xa0;: les lignes ne sont pas dans l’ordre de Z et A</translation>
    </message>
    <message>
        <source>%1: the file holds no nuclides</source>
        <translation>%1&#xa0;: le fichier ne contient aucun nucléide</translation>
    </message>
    <message>
        <source>half-life %1 s is outside %2 s to %3 s</source>
        <translation>la demi-vie de %1 s est hors de l’intervalle de %2 s à %3 s</translation>
    </message>
</context>
<context>
    <name>LectorArchivo</name>
    <message>
        <source>Is a folder, not a file</source>
        <translation>C’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1, line %2: longer than %3 bytes</source>
        <translation>%1, ligne %2&#xa0;: plus de %3 octets</translation>
    </message>
    <message>
        <source>The data file is longer than %1 bytes</source>
        <translation>Le fichier de données fait plus de %1 octets</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1&#xa0;: plus de %2 octets</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds a NUL byte</source>
        <translation>La ligne %1 du fichier de données contient un octet NUL</translation>
    </message>
    <message>
        <source>%1, line %2: a NUL byte</source>
        <translation>%1, ligne %2&#xa0;: un octet NUL</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text (byte %3); the file must be saved as UTF-8, not in another encoding such as Windows-1252</source>
        <translation>%1, ligne %2&#xa0;: ce n’est pas du texte UTF-8 (octet %3)&#xa0;; le fichier doit être enregistré en UTF-8, pas dans un autre codage comme Windows-1252</translation>
    </message>
    <message>
        <source>%1, line %2: a control character (byte %3)</source>
        <translation>%1, ligne %2&#xa0;: un caractère de contrôle (octet %3)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>Ordenes</name>
    <message>
        <source>no element is called &apos;%1&apos;: give an atomic number from 1 to %2, a symbol or a name.</source>
        <translation>aucun élément ne s’appelle «&#xa0;%1&#xa0;»&#xa0;: donnez un numéro atomique de 1 à %2, un symbole ou un nom.</translation>
    </message>
    <message>
        <source>there is no property &apos;%1&apos;. The properties are:</source>
        <translation>la propriété «&#xa0;%1&#xa0;» n’existe pas. Les propriétés sont&#xa0;:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Print every property of one element, X being its atomic number, symbol or name.</source>
        <translation>Afficher toutes les propriétés d’un élément, X étant son numéro atomique, son symbole ou son nom.</translation>
    </message>
    <message>
        <source>PROPERTY</source>
        <translation>PROPRIÉTÉ</translation>
    </message>
    <message>
        <source>Print the finder&apos;s ranking by PROPERTY as CSV (see --list-properties).</source>
        <translation>Afficher en CSV le classement de l’explorateur selon PROPRIÉTÉ (voir --list-properties).</translation>
    </message>
    <message>
        <source>Print the names of the properties --rank takes, the finder&apos;s first.</source>
        <translation>Afficher les noms des propriétés acceptées par --rank, celles de l’explorateur d’abord.</translation>
    </message>
    <message>
        <source>FORMULA</source>
        <translation>FORMULE</translation>
    </message>
    <message>
        <source>Print the molar mass of FORMULA (for example &quot;CuSO4*5H2O&quot;) and its composition.</source>
        <translation>Afficher la masse molaire de FORMULE (par exemple CuSO4*5H2O) et sa composition.</translation>
    </message>
    <message>
        <source>Print the nuclides of element X (atomic number, symbol or name) as CSV, read from crisolan-isotopes.dat beside the data file.</source>
        <translation>Afficher en CSV les nucléides de l’élément X (numéro atomique, symbole ou nom), lus dans crisolan-isotopes.dat à côté du fichier de données.</translation>
    </message>
</context>
<context>
    <name>PropiedadesExtra</name>
    <message>
        <source>this is not the column line the program reads</source>
        <translation>ce n’est pas la ligne des colonnes que lit le programme</translation>
    </message>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>%1 champs là où %2 sont attendus</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un numéro atomique de 1 à %2</translation>
    </message>
    <message>
        <source>a second line for element %1 (also line %2)</source>
        <translation>une seconde ligne pour l’élément %1 (aussi à la ligne %2)</translation>
    </message>
    <message>
        <source>%1: the file has no column line</source>
        <translation>%1&#xa0;: le fichier n’a pas de ligne des colonnes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no oxidation state</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un état d’oxydation</translation>
    </message>
    <message>
        <source>oxidation state %1 given twice</source>
        <translation>état d’oxydation %1 donné deux fois</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1, line %2, field %3 (%4): %5</source>
        <translation>%1, ligne %2, champ %3 (%4)&#xa0;: %5</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Affinité électronique</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>Rayon de van der Waals</translation>
    </message>
    <message>
        <source>Abundance in the crust</source>
        <translation>Abondance dans la croûte</translation>
    </message>
    <message>
        <source>Abundance in sea water</source>
        <translation>Abondance dans l’eau de mer</translation>
    </message>
    <message>
        <source>Critical temperature</source>
        <translation>Température critique</translation>
    </message>
    <message>
        <source>Critical pressure</source>
        <translation>Pression critique</translation>
    </message>
    <message>
        <source>Triple point temperature</source>
        <translation>Température du point triple</translation>
    </message>
    <message>
        <source>Triple point pressure</source>
        <translation>Pression du point triple</translation>
    </message>
    <message>
        <source>Dipole polarizability</source>
        <translation>Polarisabilité dipolaire</translation>
    </message>
    <message>
        <source>Metallic radius</source>
        <translation>Rayon métallique</translation>
    </message>
    <message>
        <source>Oxidation states ([common])</source>
        <translation>États d’oxydation ([courants])</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>write error: %1</source>
        <translation>erreur d’écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot open the display; terminal commands are listed by crisolan --help</source>
        <translation>impossible d’ouvrir l’affichage&#xa0;; crisolan --help liste les commandes du terminal</translation>
    </message>
</context>
<context>
    <name>TextoFormula</name>
    <message>
        <source>Formula: %1</source>
        <translation>Formule&#xa0;: %1</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Masse molaire&#xa0;: %1 g/mol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Atomes</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Masse (g/mol)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>% masse</translation>
    </message>
    <message>
        <source>Note: %1; mass numbers are used for %2.</source>
        <translation>Remarque&#xa0;: %1&#xa0;; les nombres de masse sont utilisés pour %2.</translation>
    </message>
    <message>
        <source>contains elements without a standard atomic weight</source>
        <translation>contient des éléments sans masse atomique standard</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>Atomic number / Atomic number</source>
        <translation>Numéro atomique / Numéro atomique</translation>
    </message>
    <message>
        <source>Atomic weight / Atomic number</source>
        <translation>Masse atomique / Numéro atomique</translation>
    </message>
    <message>
        <source>Melting point / Atomic number</source>
        <translation>Point de fusion / Numéro atomique</translation>
    </message>
    <message>
        <source>Boiling point / Atomic number</source>
        <translation>Point d’ébullition / Numéro atomique</translation>
    </message>
    <message>
        <source>Electronegativity / Atomic number</source>
        <translation>Électronégativité / Numéro atomique</translation>
    </message>
    <message>
        <source>Density / Atomic number</source>
        <translation>Masse volumique / Numéro atomique</translation>
    </message>
    <message>
        <source>First Ionization Potential / Atomic number</source>
        <translation>Premier potentiel d’ionisation / Numéro atomique</translation>
    </message>
    <message>
        <source>Second Ionization Potential / Atomic number</source>
        <translation>Deuxième potentiel d’ionisation / Numéro atomique</translation>
    </message>
    <message>
        <source>Third Ionization Potential / Atomic number</source>
        <translation>Troisième potentiel d’ionisation / Numéro atomique</translation>
    </message>
    <message>
        <source>Atomic radius / Atomic number</source>
        <translation>Rayon atomique / Numéro atomique</translation>
    </message>
    <message>
        <source>Covalent radius / Atomic number</source>
        <translation>Rayon covalent / Numéro atomique</translation>
    </message>
    <message>
        <source>Atomic volume / Atomic number</source>
        <translation>Volume atomique / Numéro atomique</translation>
    </message>
    <message>
        <source>Specific heat capacity / Atomic number</source>
        <translation>Capacité thermique massique / Numéro atomique</translation>
    </message>
    <message>
        <source>Heat of vaporization / Atomic number</source>
        <translation>Chaleur de vaporisation / Numéro atomique</translation>
    </message>
    <message>
        <source>Heat of fusion / Atomic number</source>
        <translation>Chaleur de fusion / Numéro atomique</translation>
    </message>
    <message>
        <source>Electrical conductivity / Atomic number</source>
        <translation>Conductivité électrique / Numéro atomique</translation>
    </message>
    <message>
        <source>Thermal conductivity / Atomic number</source>
        <translation>Conductivité thermique / Numéro atomique</translation>
    </message>
    <message>
        <source>Coefficient of expansion / Atomic number</source>
        <translation>Coefficient de dilatation / Numéro atomique</translation>
    </message>
    <message>
        <source>Modulus of elasticity / Atomic number</source>
        <translation>Module d’élasticité / Numéro atomique</translation>
    </message>
</context>
<context>
    <name>TextosIdioma</name>
    <message>
        <source>fewer than %1 TAB-terminated fields</source>
        <translation>moins de %1 champs terminés par une tabulation</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un numéro atomique de 1 à %2</translation>
    </message>
    <message>
        <source>a second line for element %1</source>
        <translation>une seconde ligne pour l’élément %1</translation>
    </message>
</context>
<context>
    <name>UnitLista</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d’entrée/sortie %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file is longer than %2 bytes</source>
        <translation>La ligne %1 du fichier de données fait plus de %2 octets</translation>
    </message>
    <message>
        <source>Line %1 of the data file</source>
        <translation>La ligne %1 du fichier de données</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>La ligne</translation>
    </message>
    <message>
        <source>%1 has only %2 of its %3 tab-terminated fields</source>
        <translation>%1 n’a que %2 de ses %3 champs terminés par une tabulation</translation>
    </message>
    <message>
        <source>Line %1 of the data file is missing: the file ends after %2 of the %3 element lines</source>
        <translation>La ligne %1 du fichier de données manque&#xa0;: le fichier s’arrête après %2 des %3 lignes d’éléments</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite atomic weight</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une masse atomique finie</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2: the first %3 lines hold elements 1 to %3</source>
        <translation>La ligne %1 du fichier de données porte le numéro atomique %2&#xa0;: les %3 premières lignes portent les éléments 1 à %3</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 where element %1 belongs</source>
        <translation>La ligne %1 du fichier de données porte le numéro atomique %2 là où va l’élément %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 again (also line %3)</source>
        <translation>La ligne %1 du fichier de données porte de nouveau le numéro atomique %2 (aussi à la ligne %3)</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>First ionization potential (%1)</source>
        <translation>Premier potentiel d’ionisation (%1)</translation>
    </message>
    <message>
        <source>Second ionization potential (%1)</source>
        <translation>Deuxième potentiel d’ionisation (%1)</translation>
    </message>
    <message>
        <source>Third ionization potential (%1)</source>
        <translation>Troisième potentiel d’ionisation (%1)</translation>
    </message>
    <message>
        <source>Heat of vaporization (%1)</source>
        <translation>Chaleur de vaporisation (%1)</translation>
    </message>
    <message>
        <source>Heat of fusion (%1)</source>
        <translation>Chaleur de fusion (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Masse atomique</translation>
    </message>
    <message>
        <source>Melting point (%1)</source>
        <translation>Point de fusion (%1)</translation>
    </message>
    <message>
        <source>Boiling point (%1)</source>
        <translation>Point d’ébullition (%1)</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Density %1</source>
        <translation>Masse volumique
%1</translation>
    </message>
    <message>
        <source>Atomic radius (%1)</source>
        <translation>Rayon atomique (%1)</translation>
    </message>
    <message>
        <source>Covalent radius (%1)</source>
        <translation>Rayon covalent (%1)</translation>
    </message>
    <message>
        <source>Atomic volume
(%1)</source>
        <translation>Volume atomique
(%1)</translation>
    </message>
    <message>
        <source>Specific heat capacity (%1)</source>
        <translation>Capacité thermique massique (%1)</translation>
    </message>
    <message>
        <source>Electrical conductivity
(%1)</source>
        <translation>Conductivité électrique
(%1)</translation>
    </message>
    <message>
        <source>Thermal conductivity (%1)</source>
        <translation>Conductivité thermique (%1)</translation>
    </message>
    <message>
        <source>Coefficient of expansion
(%1)</source>
        <translation>Coef. de dilatation
(%1)</translation>
    </message>
    <message>
        <source>Modulus of elasticity
(%1)</source>
        <translation>Module d’élasticité
(%1)</translation>
    </message>
</context>
</TS>
