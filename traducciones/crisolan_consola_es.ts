<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Busqueda</name>
    <message>
        <source>&apos;%1&apos; at %2 compares nothing: a property&apos;s name goes before it</source>
        <translation>&apos;%1&apos; en %2 no compara nada: delante va el nombre de una propiedad</translation>
    </message>
    <message>
        <source>unknown word &apos;%1&apos; at %2</source>
        <translation>palabra desconocida &apos;%1&apos; en %2</translation>
    </message>
    <message>
        <source>a number from 1 to %3 is expected after &apos;%1&apos; at %2</source>
        <translation>tras &apos;%1&apos; en %2 se espera un número del 1 al %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: no nuclides</source>
        <translation>&apos;%1&apos; en %2 no tiene respuesta: no hay núclidos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: %3</source>
        <translation>&apos;%1&apos; en %2 no tiene respuesta: %3</translation>
    </message>
    <message>
        <source>a number is expected after &apos;%1&apos; at %2</source>
        <translation>tras &apos;%1&apos; en %2 se espera un número</translation>
    </message>
    <message>
        <source>unit &apos;%1&apos; at %2 does not fit %3</source>
        <translation>la unidad &apos;%1&apos; en %2 no es de %3</translation>
    </message>
    <message>
        <source>a comparison is expected after &apos;%1&apos; at %2: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; or a range such as 2..3</source>
        <translation>tras &apos;%1&apos; en %2 se espera una comparación: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; o un intervalo como 2..3</translation>
    </message>
    <message>
        <source>&apos;..&apos; and a second number are expected after &apos;%1&apos; at %2</source>
        <translation>tras &apos;%1&apos; en %2 se esperan &apos;..&apos; y un segundo número</translation>
    </message>
    <message>
        <source>alkali metal|alkali metals|alkali</source>
        <translation>metal alcalino|metales alcalinos|alcalino|alcalinos</translation>
    </message>
    <message>
        <source>alkaline earth metal|alkaline earth metals|alkaline earth</source>
        <translation>metal alcalinotérreo|metales alcalinotérreos|alcalinotérreo|alcalinotérreos</translation>
    </message>
    <message>
        <source>transition metal|transition metals</source>
        <translation>metal de transición|metales de transición</translation>
    </message>
    <message>
        <source>lanthanide|lanthanides|lanthanoid|lanthanoids</source>
        <translation>lantánido|lantánidos</translation>
    </message>
    <message>
        <source>actinide|actinides|actinoid|actinoids</source>
        <translation>actínido|actínidos</translation>
    </message>
    <message>
        <source>other metal|other metals|post-transition metal|post-transition metals</source>
        <translation>otro metal|otros metales|metal del bloque p|metales del bloque p</translation>
    </message>
    <message>
        <source>metalloid|metalloids</source>
        <translation>metaloide|metaloides|semimetal|semimetales</translation>
    </message>
    <message>
        <source>non-metal|non-metals|nonmetal|nonmetals</source>
        <translation>no metal|no metales</translation>
    </message>
    <message>
        <source>halogen|halogens</source>
        <translation>halógeno|halógenos</translation>
    </message>
    <message>
        <source>noble gas|noble gases</source>
        <translation>gas noble|gases nobles</translation>
    </message>
    <message>
        <source>metal|metals</source>
        <translation>metal|metales</translation>
    </message>
    <message>
        <source>s-block|s block|block s</source>
        <translation>bloque s</translation>
    </message>
    <message>
        <source>p-block|p block|block p</source>
        <translation>bloque p</translation>
    </message>
    <message>
        <source>d-block|d block|block d</source>
        <translation>bloque d</translation>
    </message>
    <message>
        <source>f-block|f block|block f</source>
        <translation>bloque f</translation>
    </message>
    <message>
        <source>solid|solids</source>
        <translation>sólido|sólidos</translation>
    </message>
    <message>
        <source>liquid|liquids</source>
        <translation>líquido|líquidos</translation>
    </message>
    <message>
        <source>gas|gases|gaseous</source>
        <translation>gas|gases|gaseoso|gaseosos</translation>
    </message>
    <message>
        <source>group</source>
        <translation>grupo</translation>
    </message>
    <message>
        <source>period</source>
        <translation>periodo|período</translation>
    </message>
    <message>
        <source>radioactive</source>
        <translation>radiactivo|radiactivos|radioactivo|radioactivos</translation>
    </message>
</context>
<context>
    <name>Consola</name>
    <message>
        <source>Try &apos;crisolan --help&apos; for more information.</source>
        <translation>Para más información, ejecute «crisolan --help».</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help, including Qt&apos;s options for the window.</source>
        <translation>Muestra la ayuda junto con las opciones de Qt para la ventana.</translation>
    </message>
    <message>
        <source>Read the element data from FILE instead of the installed crisolan.dat, for the window and for the commands.</source>
        <translation>Lee los datos de los elementos de ARCHIVO en lugar del crisolan.dat instalado, tanto para la ventana como para las órdenes.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Qt&apos;s options, taken by the window:</source>
        <translation>Opciones de Qt, que recoge la ventana:</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>Licence: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan is free software: you may change it and pass it on under those terms.
It comes with no warranty, as far as the law allows.
</source>
        <translation>Licencia: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan es software libre: puede modificarlo y redistribuirlo en esos términos.
No ofrece ninguna garantía, hasta donde lo permita la ley.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>give one command at a time (--%1 and --%2)</source>
        <translation>indique una sola orden cada vez (--%1 y --%2)</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>no hay nada que hacer</translation>
    </message>
    <message>
        <source>cannot load the window: %1</source>
        <translation>no se puede cargar la ventana: %1</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>Crisolan, a periodic table of the chemical elements.
Without a command it opens its window. The element data is read from
%1
unless --data names another file. Qt&apos;s own options (-platform, -style,
-reverse, ...) are accepted as well; --help-all lists them.
The command line speaks the system&apos;s language (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</source>
        <translation>Crisolan, una tabla periódica de los elementos químicos.
Sin una orden, abre su ventana. Los datos de los elementos se leen de
%1
salvo que --data indique otro archivo. También acepta las opciones propias
de Qt (-platform, -style, -reverse, ...); --help-all las enumera.
La línea de órdenes habla el idioma del sistema (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Give the values of --element and --rank in UNITS, a comma-separated list of any of K, °C, °F (temperatures); eV, kJ/mol (ionization energies, electron affinity); pm, Å, nm (radii); SI (µm/(m·K) for expansion, GPa for the modulus). Each other value keeps its unit.</source>
        <translation>Da los valores de --element y --rank en UNIDADES, una lista separada por comas de K, °C, °F (temperaturas); eV, kJ/mol (energías de ionización, afinidad electrónica); pm, Å, nm (radios); SI (µm/(m·K) para la dilatación, GPa para el módulo). Los demás valores conservan su unidad.</translation>
    </message>
    <message>
        <source>UNITS</source>
        <translation>UNIDADES</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of units for --units (for example K,kJ/mol,pm)</source>
        <translation>«%1» no es una lista de unidades para --units (por ejemplo K,kJ/mol,pm)</translation>
    </message>
</context>
<context>
    <name>Conversiones</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 no es un número entero válido</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 no es un número decimal válido</translation>
    </message>
</context>
<context>
    <name>ErroresConsola</name>
    <message>
        <source>line %1, field %2</source>
        <translation>línea %1, campo %2</translation>
    </message>
</context>
<context>
    <name>Ficha</name>
    <message>
        <source>Noble Gas</source>
        <translation>Gas noble</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Transition Metal</source>
        <translation>Metal de transición</translation>
    </message>
    <message>
        <source>Alkali Metal</source>
        <translation>Metal alcalino</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halógeno</translation>
    </message>
    <message>
        <source>Actinide Metal</source>
        <translation>Actínido</translation>
    </message>
    <message>
        <source>Non-Metal</source>
        <translation>No metal</translation>
    </message>
    <message>
        <source>Alkaline Earth Metal</source>
        <translation>Metal alcalinotérreo</translation>
    </message>
    <message>
        <source>Non-metal</source>
        <translation>No metal</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>Metaloide</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Cúbica</translation>
    </message>
    <message>
        <source>Cubic: Face centered</source>
        <translation>Cúbica centrada en las caras</translation>
    </message>
    <message>
        <source>Cubic: Body centered</source>
        <translation>Cúbica centrada en el cuerpo</translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation>Ortorrómbica</translation>
    </message>
    <message>
        <source>Rhombohedral</source>
        <translation>Romboédrica</translation>
    </message>
    <message>
        <source>Monoclinic</source>
        <translation>Monoclínica</translation>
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
        <translation>Ácido</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Amphoteric</source>
        <translation>Anfótero</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Número atómico</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Masa atómica</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuración electrónica</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Valence</source>
        <translation>Valencia</translation>
    </message>
    <message>
        <source>Acid/Base</source>
        <translation>Ácido/base</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Estructura cristalina</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegatividad</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto de ebullición</translation>
    </message>
    <message>
        <source>1st Ionization Potential</source>
        <translation>1.er potencial de ionización</translation>
    </message>
    <message>
        <source>2nd Ionization Potential</source>
        <translation>2.º potencial de ionización</translation>
    </message>
    <message>
        <source>3rd Ionization Potential</source>
        <translation>3.er potencial de ionización</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Radio atómico</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Radio covalente</translation>
    </message>
    <message>
        <source>Ionic radius</source>
        <translation>Radio iónico</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>Volumen atómico</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>Calor específico</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Calor de vaporización</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Calor de fusión</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Conductividad eléctrica</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Conductividad térmica</translation>
    </message>
    <message>
        <source>Coefficient of expansion</source>
        <translation>Coeficiente de dilatación</translation>
    </message>
    <message>
        <source>Modulus of elasticity</source>
        <translation>Módulo de elasticidad</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>Densidad relativa</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Año del descubrimiento</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Descubierto por</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Lantánido</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>formula too long: more than %1 characters</source>
        <translation>fórmula demasiado larga: más de %1 caracteres</translation>
    </message>
    <message>
        <source>space inside a symbol at %1</source>
        <translation>espacio dentro de un símbolo en la posición %1</translation>
    </message>
    <message>
        <source>space inside a number at %1</source>
        <translation>espacio dentro de un número en la posición %1</translation>
    </message>
    <message>
        <source>space before a count at %1</source>
        <translation>espacio antes de un subíndice en la posición %1</translation>
    </message>
    <message>
        <source>expected an element symbol at %1</source>
        <translation>se esperaba el símbolo de un elemento en la posición %1</translation>
    </message>
    <message>
        <source>count too large</source>
        <translation>subíndice demasiado grande</translation>
    </message>
    <message>
        <source>count of zero at %1</source>
        <translation>subíndice cero en la posición %1</translation>
    </message>
    <message>
        <source>unknown element &apos;%1&apos; at %2</source>
        <translation>elemento desconocido «%1» en la posición %2</translation>
    </message>
    <message>
        <source>expected &apos;]&apos; at %1</source>
        <translation>se esperaba «]» en la posición %1</translation>
    </message>
    <message>
        <source>unmatched &apos;%1&apos; at %2</source>
        <translation>«%1» sin pareja en la posición %2</translation>
    </message>
    <message>
        <source>empty formula</source>
        <translation>fórmula vacía</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1?</source>
        <translation>los símbolos empiezan por mayúscula: ¿quería decir %1?</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1 or %2?</source>
        <translation>los símbolos empiezan por mayúscula: ¿quería decir %1 o %2?</translation>
    </message>
    <message>
        <source>no nuclide data for &apos;%1&apos; at %2: %3</source>
        <translation>faltan los datos del nucleido «%1» en la posición %2: %3</translation>
    </message>
    <message>
        <source>unknown nuclide &apos;%1&apos; at %2</source>
        <translation>nucleido desconocido «%1» en la posición %2</translation>
    </message>
    <message>
        <source>no atomic weight for &apos;%1&apos; at %2</source>
        <translation>«%1» no tiene peso atómico (posición %2)</translation>
    </message>
    <message>
        <source>decimal count at %1</source>
        <translation>subíndice decimal en la posición %1</translation>
    </message>
    <message>
        <source>count with a leading zero at %1</source>
        <translation>subíndice con un cero a la izquierda en la posición %1</translation>
    </message>
</context>
<context>
    <name>Isotopos</name>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>%1 campos donde se esperan %2</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>número atómico</translation>
    </message>
    <message>
        <source>unknown element: atomic number %1</source>
        <translation>elemento desconocido: número atómico %1</translation>
    </message>
    <message>
        <source>mass number</source>
        <translation>número másico</translation>
    </message>
    <message>
        <source>mass number %1 is impossible for Z = %2</source>
        <translation>el número másico %1 es imposible con Z = %2</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>masa atómica</translation>
    </message>
    <message>
        <source>mass uncertainty</source>
        <translation>incertidumbre de la masa</translation>
    </message>
    <message>
        <source>atomic mass or its uncertainty out of range</source>
        <translation>masa atómica o incertidumbre fuera de rango</translation>
    </message>
    <message>
        <source>abundance</source>
        <translation>abundancia</translation>
    </message>
    <message>
        <source>abundance %1 out of range</source>
        <translation>abundancia %1 fuera de rango</translation>
    </message>
    <message>
        <source>bad spin or parity</source>
        <translation>espín o paridad incorrectos</translation>
    </message>
    <message>
        <source>bad number &apos;%1&apos; for the %2</source>
        <translation>número incorrecto «%1» en el campo «%2»</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>semivida</translation>
    </message>
    <message>
        <source>half-life %1 is not positive</source>
        <translation>la semivida %1 no es positiva</translation>
    </message>
    <message>
        <source>decay intensity</source>
        <translation>intensidad de desintegración</translation>
    </message>
    <message>
        <source>decay intensity %1 out of range</source>
        <translation>intensidad de desintegración %1 fuera de rango</translation>
    </message>
    <message>
        <source>bad decay mode &apos;%1&apos;</source>
        <translation>modo de desintegración incorrecto «%1»</translation>
    </message>
    <message>
        <source>%1 is there twice (also on line %2)</source>
        <translation>%1 aparece dos veces (también en la línea %2)</translation>
    </message>
    <message>
        <source>%1 comes after %2: the lines are not in order of Z and A</source>
        <translation>%1 va detrás de %2: las líneas no están ordenadas por Z y A</translation>
    </message>
    <message>
        <source>%1: the file holds no nuclides</source>
        <translation>%1: el archivo no contiene ningún nucleido</translation>
    </message>
    <message>
        <source>half-life %1 s is outside %2 s to %3 s</source>
        <translation>el periodo de semidesintegración de %1 s queda fuera del intervalo de %2 s a %3 s</translation>
    </message>
</context>
<context>
    <name>LectorArchivo</name>
    <message>
        <source>Is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>%1, line %2: longer than %3 bytes</source>
        <translation>%1, línea %2: ocupa más de %3 bytes</translation>
    </message>
    <message>
        <source>The data file is longer than %1 bytes</source>
        <translation>El archivo de datos ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds a NUL byte</source>
        <translation>La línea %1 del archivo de datos contiene un byte NUL</translation>
    </message>
    <message>
        <source>%1, line %2: a NUL byte</source>
        <translation>%1, línea %2: un byte NUL</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text (byte %3); the file must be saved as UTF-8, not in another encoding such as Windows-1252</source>
        <translation>%1, línea %2: el texto no es UTF-8 (byte %3); el archivo debe guardarse en UTF-8, no en otra codificación como Windows-1252</translation>
    </message>
    <message>
        <source>%1, line %2: a control character (byte %3)</source>
        <translation>%1, línea %2: un carácter de control (byte %3)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
</context>
<context>
    <name>Ordenes</name>
    <message>
        <source>no element is called &apos;%1&apos;: give an atomic number from 1 to %2, a symbol or a name.</source>
        <translation>ningún elemento se llama «%1»: indique un número atómico del 1 al %2, un símbolo o un nombre.</translation>
    </message>
    <message>
        <source>there is no property &apos;%1&apos;. The properties are:</source>
        <translation>no existe la propiedad «%1». Las propiedades son:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Print every property of one element, X being its atomic number, symbol or name.</source>
        <translation>Muestra todas las propiedades de un elemento; X es su número atómico, su símbolo o su nombre.</translation>
    </message>
    <message>
        <source>PROPERTY</source>
        <translation>PROPIEDAD</translation>
    </message>
    <message>
        <source>Print the finder&apos;s ranking by PROPERTY as CSV (see --list-properties).</source>
        <translation>Muestra en CSV la clasificación del buscador según PROPIEDAD (véase --list-properties).</translation>
    </message>
    <message>
        <source>Print the names of the properties --rank takes, the finder&apos;s first.</source>
        <translation>Muestra los nombres de las propiedades que admite --rank, primero las del buscador.</translation>
    </message>
    <message>
        <source>FORMULA</source>
        <translation>FÓRMULA</translation>
    </message>
    <message>
        <source>Print the molar mass of FORMULA (for example &quot;CuSO4*5H2O&quot;) and its composition.</source>
        <translation>Muestra la masa molar de FÓRMULA (por ejemplo, &quot;CuSO4*5H2O&quot;) y su composición.</translation>
    </message>
    <message>
        <source>Print the nuclides of element X (atomic number, symbol or name) as CSV, read from crisolan-isotopes.dat beside the data file.</source>
        <translation>Muestra en CSV los nucleidos del elemento X (número atómico, símbolo o nombre), que lee de crisolan-isotopes.dat, junto al archivo de datos.</translation>
    </message>
</context>
<context>
    <name>PropiedadesExtra</name>
    <message>
        <source>this is not the column line the program reads</source>
        <translation>esta no es la línea de columnas que lee el programa</translation>
    </message>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>%1 campos donde se esperan %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>«%1» no es un número atómico del 1 al %2</translation>
    </message>
    <message>
        <source>a second line for element %1 (also line %2)</source>
        <translation>una segunda línea para el elemento %1 (también la línea %2)</translation>
    </message>
    <message>
        <source>%1: the file has no column line</source>
        <translation>%1: el archivo no tiene línea de columnas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no oxidation state</source>
        <translation>«%1» no es un estado de oxidación</translation>
    </message>
    <message>
        <source>oxidation state %1 given twice</source>
        <translation>el estado de oxidación %1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>%1, line %2, field %3 (%4): %5</source>
        <translation>%1, línea %2, campo %3 (%4): %5</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Afinidad electrónica</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>Radio de van der Waals</translation>
    </message>
    <message>
        <source>Abundance in the crust</source>
        <translation>Abundancia en la corteza</translation>
    </message>
    <message>
        <source>Abundance in sea water</source>
        <translation>Abundancia en el agua de mar</translation>
    </message>
    <message>
        <source>Critical temperature</source>
        <translation>Temperatura crítica</translation>
    </message>
    <message>
        <source>Critical pressure</source>
        <translation>Presión crítica</translation>
    </message>
    <message>
        <source>Triple point temperature</source>
        <translation>Temperatura del punto triple</translation>
    </message>
    <message>
        <source>Triple point pressure</source>
        <translation>Presión del punto triple</translation>
    </message>
    <message>
        <source>Dipole polarizability</source>
        <translation>Polarizabilidad dipolar</translation>
    </message>
    <message>
        <source>Metallic radius</source>
        <translation>Radio metálico</translation>
    </message>
    <message>
        <source>Oxidation states ([common])</source>
        <translation>Estados de oxidación ([comunes])</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>cannot open the display; terminal commands are listed by crisolan --help</source>
        <translation>no se puede abrir la pantalla; crisolan --help enumera las órdenes de terminal</translation>
    </message>
</context>
<context>
    <name>TextoFormula</name>
    <message>
        <source>Formula: %1</source>
        <translation>Fórmula: %1</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Masa molar: %1 g/mol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Átomos</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Masa (g/mol)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>% en masa</translation>
    </message>
    <message>
        <source>Note: %1; mass numbers are used for %2.</source>
        <translation>Nota: %1; para %2 se usan números másicos.</translation>
    </message>
    <message>
        <source>contains elements without a standard atomic weight</source>
        <translation>contiene elementos sin peso atómico estándar</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>Atomic number / Atomic number</source>
        <translation>Número atómico / Número atómico</translation>
    </message>
    <message>
        <source>Atomic weight / Atomic number</source>
        <translation>Masa atómica / Número atómico</translation>
    </message>
    <message>
        <source>Melting point / Atomic number</source>
        <translation>Punto de fusión / Número atómico</translation>
    </message>
    <message>
        <source>Boiling point / Atomic number</source>
        <translation>Punto de ebullición / Número atómico</translation>
    </message>
    <message>
        <source>Electronegativity / Atomic number</source>
        <translation>Electronegatividad / Número atómico</translation>
    </message>
    <message>
        <source>Density / Atomic number</source>
        <translation>Densidad / Número atómico</translation>
    </message>
    <message>
        <source>First Ionization Potential / Atomic number</source>
        <translation>1.er potencial de ionización / Número atómico</translation>
    </message>
    <message>
        <source>Second Ionization Potential / Atomic number</source>
        <translation>2.º potencial de ionización / Número atómico</translation>
    </message>
    <message>
        <source>Third Ionization Potential / Atomic number</source>
        <translation>3.er potencial de ionización / Número atómico</translation>
    </message>
    <message>
        <source>Atomic radius / Atomic number</source>
        <translation>Radio atómico / Número atómico</translation>
    </message>
    <message>
        <source>Covalent radius / Atomic number</source>
        <translation>Radio covalente / Número atómico</translation>
    </message>
    <message>
        <source>Atomic volume / Atomic number</source>
        <translation>Volumen atómico / Número atómico</translation>
    </message>
    <message>
        <source>Specific heat capacity / Atomic number</source>
        <translation>Calor específico / Número atómico</translation>
    </message>
    <message>
        <source>Heat of vaporization / Atomic number</source>
        <translation>Calor de vaporización / Número atómico</translation>
    </message>
    <message>
        <source>Heat of fusion / Atomic number</source>
        <translation>Calor de fusión / Número atómico</translation>
    </message>
    <message>
        <source>Electrical conductivity / Atomic number</source>
        <translation>Conductividad eléctrica / Número atómico</translation>
    </message>
    <message>
        <source>Thermal conductivity / Atomic number</source>
        <translation>Conductividad térmica / Número atómico</translation>
    </message>
    <message>
        <source>Coefficient of expansion / Atomic number</source>
        <translation>Coeficiente de dilatación / Número atómico</translation>
    </message>
    <message>
        <source>Modulus of elasticity / Atomic number</source>
        <translation>Módulo de elasticidad / Número atómico</translation>
    </message>
</context>
<context>
    <name>TextosIdioma</name>
    <message>
        <source>fewer than %1 TAB-terminated fields</source>
        <translation>menos de %1 campos terminados en tabulador</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>«%1» no es un número atómico del 1 al %2</translation>
    </message>
    <message>
        <source>a second line for element %1</source>
        <translation>una segunda línea para el elemento %1</translation>
    </message>
</context>
<context>
    <name>UnitLista</name>
    <message>
        <source>File not found</source>
        <translation>No se encuentra el archivo</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de entrada/salida %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file is longer than %2 bytes</source>
        <translation>La línea %1 del archivo de datos ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>Line %1 of the data file</source>
        <translation>La línea %1 del archivo de datos</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>La línea</translation>
    </message>
    <message>
        <source>%1 has only %2 of its %3 tab-terminated fields</source>
        <translation>%1 solo tiene %2 de sus %3 campos terminados en tabulador</translation>
    </message>
    <message>
        <source>Line %1 of the data file is missing: the file ends after %2 of the %3 element lines</source>
        <translation>Falta la línea %1 del archivo de datos: el archivo termina tras %2 de las %3 líneas de elementos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite atomic weight</source>
        <translation>«%1» no es un peso atómico finito</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2: the first %3 lines hold elements 1 to %3</source>
        <translation>La línea %1 del archivo de datos tiene el número atómico %2: las primeras %3 líneas son de los elementos 1 a %3</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 where element %1 belongs</source>
        <translation>La línea %1 del archivo de datos tiene el número atómico %2 donde va el elemento %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 again (also line %3)</source>
        <translation>La línea %1 del archivo de datos repite el número atómico %2 (también en la línea %3)</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>First ionization potential (%1)</source>
        <translation>Primer potencial de ionización (%1)</translation>
    </message>
    <message>
        <source>Second ionization potential (%1)</source>
        <translation>Segundo potencial de ionización (%1)</translation>
    </message>
    <message>
        <source>Third ionization potential (%1)</source>
        <translation>Tercer potencial de ionización (%1)</translation>
    </message>
    <message>
        <source>Heat of vaporization (%1)</source>
        <translation>Calor de vaporización (%1)</translation>
    </message>
    <message>
        <source>Heat of fusion (%1)</source>
        <translation>Calor de fusión (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Masa atómica</translation>
    </message>
    <message>
        <source>Melting point (%1)</source>
        <translation>Punto de fusión (%1)</translation>
    </message>
    <message>
        <source>Boiling point (%1)</source>
        <translation>Punto de ebullición (%1)</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegatividad</translation>
    </message>
    <message>
        <source>Density %1</source>
        <translation>Densidad %1</translation>
    </message>
    <message>
        <source>Atomic radius (%1)</source>
        <translation>Radio atómico (%1)</translation>
    </message>
    <message>
        <source>Covalent radius (%1)</source>
        <translation>Radio covalente (%1)</translation>
    </message>
    <message>
        <source>Atomic volume
(%1)</source>
        <translation>Volumen atómico
(%1)</translation>
    </message>
    <message>
        <source>Specific heat capacity (%1)</source>
        <translation>Calor específico (%1)</translation>
    </message>
    <message>
        <source>Electrical conductivity
(%1)</source>
        <translation>Conductividad eléctrica
(%1)</translation>
    </message>
    <message>
        <source>Thermal conductivity (%1)</source>
        <translation>Conductividad térmica (%1)</translation>
    </message>
    <message>
        <source>Coefficient of expansion
(%1)</source>
        <translation>Coef. de dilatación
(%1)</translation>
    </message>
    <message>
        <source>Modulus of elasticity
(%1)</source>
        <translation>Módulo de elasticidad
(%1)</translation>
    </message>
</context>
</TS>
