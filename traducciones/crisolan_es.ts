<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Ajustes</name>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>no se puede escribir el archivo o su carpeta</translation>
    </message>
    <message>
        <source>no private file in %1</source>
        <translation>no hay archivo privado en %1</translation>
    </message>
    <message>
        <source>could not write in %1</source>
        <translation>no se pudo escribir en %1</translation>
    </message>
    <message>
        <source>it could not be read whole</source>
        <translation>no se pudo leer entero</translation>
    </message>
    <message>
        <source>Could not save the settings &quot;%1&quot;: %2</source>
        <translation>No se pudieron guardar los ajustes «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Escritura</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file, and was left as it is</source>
        <translation>es un dispositivo de caracteres, no un archivo normal, y se ha dejado como estaba</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file, and was left as it is</source>
        <translation>es un dispositivo de bloques, no un archivo normal, y se ha dejado como estaba</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file, and was left as it is</source>
        <translation>es una FIFO, no un archivo normal, y se ha dejado como estaba</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file, and was left as it is</source>
        <translation>es un socket, no un archivo normal, y se ha dejado como estaba</translation>
    </message>
    <message>
        <source>it is not a regular file, and was left as it is</source>
        <translation>no es un archivo normal, y se ha dejado como estaba</translation>
    </message>
</context>
<context>
    <name>Exportar</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Informe</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>PaginaInicio</name>
    <message>
        <source>No web browser could be started to open this address. You can copy it and open it in a browser yourself:

%1</source>
        <translation>No se pudo abrir ningún navegador web con esta dirección. Puede copiarla y abrirla usted mismo en un navegador:

%1</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>1° Ionization Potential</source>
        <translation>1.er potencial de ionización</translation>
    </message>
    <message>
        <source>2° Ionization Potential</source>
        <translation>2.º potencial de ionización</translation>
    </message>
    <message>
        <source>3° Ionization Potential</source>
        <translation>3.er potencial de ionización</translation>
    </message>
    <message>
        <source>Alkali metal</source>
        <translation>Metal alcalino</translation>
    </message>
    <message>
        <source>Alkali</source>
        <translation>Alcalino</translation>
    </message>
    <message>
        <source>Alkaline earth metal</source>
        <translation>Metal alcalinotérreo</translation>
    </message>
    <message>
        <source>Alk. earth</source>
        <translation>Alcalinot.</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Metal de transición</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Lantánido</translation>
    </message>
    <message>
        <source>Actinide</source>
        <translation>Actínido</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>Otro metal</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Gas noble</translation>
    </message>
    <message>
        <source>Type unknown</source>
        <translation>Tipo desconocido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sin dato</translation>
    </message>
    <message>
        <source>s block</source>
        <translation>bloque s</translation>
    </message>
    <message>
        <source>p block</source>
        <translation>bloque p</translation>
    </message>
    <message>
        <source>d block</source>
        <translation>bloque d</translation>
    </message>
    <message>
        <source>f block</source>
        <translation>bloque f</translation>
    </message>
    <message>
        <source>Block unknown</source>
        <translation>Bloque desconocido</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>State unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Sin valor</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fisión espontánea</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emisión de protones</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emisión de neutrones</translation>
    </message>
    <message>
        <source>cluster emission</source>
        <translation>emisión de cúmulos</translation>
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
        <translation>%1: sin valor</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>sublimes</source>
        <translation>sublima</translation>
    </message>
    <message>
        <source>insulator</source>
        <translation>aislante</translation>
    </message>
    <message>
        <source>intrinsic</source>
        <translation>intrínseco</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>per mol %1</source>
        <translation>por mol %1</translation>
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
        <translation>Antes de 1700</translation>
    </message>
    <message>
        <source>1700 to 1799</source>
        <translation>De 1700 a 1799</translation>
    </message>
    <message>
        <source>1800 to 1899</source>
        <translation>De 1800 a 1899</translation>
    </message>
    <message>
        <source>1900 to 1999</source>
        <translation>De 1900 a 1999</translation>
    </message>
    <message>
        <source>Since 2000</source>
        <translation>Desde 2000</translation>
    </message>
    <message>
        <source>Year unknown</source>
        <translation>Año desconocido</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Año del descubrimiento</translation>
    </message>
    <message>
        <source>Known in antiquity: %1</source>
        <translation>Conocidos en la Antigüedad: %1</translation>
    </message>
    <message>
        <source>Known today: %1</source>
        <translation>Conocidos hoy: %1</translation>
    </message>
    <message>
        <source>Known in %1: %2</source>
        <translation>Conocidos en %1: %2</translation>
    </message>
    <message>
        <source>Highest common oxidation state</source>
        <translation>Mayor estado de oxidación común</translation>
    </message>
    <message>
        <source>Common oxidation states</source>
        <translation>Estados de oxidación comunes</translation>
    </message>
    <message>
        <source>Zero or negative</source>
        <translation>Cero o negativo</translation>
    </message>
    <message>
        <source>0 or less</source>
        <translation>0 o menos</translation>
    </message>
    <message>
        <source>No common state</source>
        <translation>Ningún estado común</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>crisolan::Cartel</name>
    <message>
        <source>logarithmic scale</source>
        <translation>escala logarítmica</translation>
    </message>
    <message>
        <source>linear scale</source>
        <translation>escala lineal</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;.</source>
        <translation>No se pudo imprimir en «%1».</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>La impresión falló.</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: %2</source>
        <translation>No se pudo imprimir en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>crisolan::TAcercaDe</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tabla periódica</translation>
    </message>
    <message>
        <source>of the Elements</source>
        <translation>de los elementos</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>The Crisolan team</source>
        <translation>El equipo de Crisolan</translation>
    </message>
    <message>
        <source>Element data</source>
        <translation>Datos de los elementos</translation>
    </message>
    <message>
        <source>Open data sets:</source>
        <translation>Datos abiertos:</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Textos de los elementos</translation>
    </message>
    <message>
        <source>Written for Crisolan</source>
        <translation>Escritos para Crisolan</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Drawn for Crisolan</source>
        <translation>Dibujadas para Crisolan</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Hecho con</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>GNU General Public</source>
        <translation>Licencia Pública</translation>
    </message>
    <message>
        <source>License, version 3</source>
        <translation>General de GNU,</translation>
    </message>
    <message>
        <source>or later</source>
        <translation>versión 3 o posterior</translation>
    </message>
    <message>
        <source>Free for everyone</source>
        <translation>Libre para quien</translation>
    </message>
    <message>
        <source>who learns and</source>
        <translation>aprende y enseña</translation>
    </message>
    <message>
        <source>teaches chemistry</source>
        <translation>química</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>Acerca de Crisolan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>For Free Chemistry Software visit:</source>
        <translation>Más software libre de química en:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Autores</translation>
    </message>
</context>
<context>
    <name>crisolan::TBusquedaTabla</name>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Buscar (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search the table</source>
        <translation>Buscar en la tabla</translation>
    </message>
    <message>
        <source>A part of a name or symbol, a kind (&quot;halogen&quot;), block (&quot;p-block&quot;), group or period (&quot;group 2&quot;), a state (&quot;liquid&quot;), &quot;radioactive&quot;, or a condition (&quot;density &gt; 10&quot;, &quot;electronegativity 2..3&quot;); words joined must all hold.
Enter, Down and Up step through the matches, Esc clears.</source>
        <translation>Una parte de un nombre o símbolo, un tipo (&quot;halógeno&quot;), bloque (&quot;bloque p&quot;), grupo o periodo (&quot;grupo 2&quot;), un estado (&quot;líquido&quot;), &quot;radiactivo&quot; o una condición (&quot;densidad &gt; 10&quot;, &quot;electronegatividad 2..3&quot;); las palabras juntas deben cumplirse todas.
Intro, Abajo y Arriba recorren los resultados; Esc borra.</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>1 element</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>%1 elementos</translation>
    </message>
</context>
<context>
    <name>crisolan::TCartaNuclidos</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carta de nucleidos</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>No se pudieron leer los datos de los nucleidos: %1</translation>
    </message>
    <message>
        <source>%1 (Z %2, N %3)</source>
        <translation>%1 (Z %2, N %3)</translation>
    </message>
    <message>
        <source>: half-life unknown</source>
        <translation>: semivida desconocida</translation>
    </message>
    <message>
        <source>: stable</source>
        <translation>: estable</translation>
    </message>
    <message>
        <source>: half-life %1</source>
        <translation>: semivida %1</translation>
    </message>
    <message>
        <source>; decays by %1</source>
        <translation>; se desintegra por %1</translation>
    </message>
    <message>
        <source>N (neutrons) →</source>
        <translation>N (neutrones) →</translation>
    </message>
    <message>
        <source>Z (protons) ↑</source>
        <translation>Z (protones) ↑</translation>
    </message>
    <message>
        <source>; atomic mass %1 u</source>
        <translation>; masa atómica %1 u</translation>
    </message>
    <message>
        <source>; spin %1</source>
        <translation>; espín %1</translation>
    </message>
    <message>
        <source> (# estimate from systematics)</source>
        <translation> (# estimación por sistemática)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up. Arrow keys pan, plus and minus zoom (with Ctrl or without), Ctrl+0 shows the whole chart.</source>
        <translation>Neutrones en horizontal, protones en vertical. Las flechas desplazan la carta, más y menos (con Ctrl o sin él) la amplían y la reducen, Ctrl+0 la muestra entera.</translation>
    </message>
</context>
<context>
    <name>crisolan::TColoresTabla</name>
    <message>
        <source>&amp;Silver</source>
        <translation>&amp;Plata</translation>
    </message>
    <message>
        <source>Element &amp;type</source>
        <translation>&amp;Tipo de elemento</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Bloque</translation>
    </message>
    <message>
        <source>&amp;Finder property</source>
        <translation>Propiedad del b&amp;uscador</translation>
    </message>
    <message>
        <source>State at t&amp;emperature</source>
        <translation>Estado a la t&amp;emperatura</translation>
    </message>
    <message>
        <source>Tile &amp;colours</source>
        <translation>&amp;Colores de las casillas</translation>
    </message>
    <message>
        <source>&amp;T</source>
        <translation>&amp;T</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatura en kelvin</translation>
    </message>
    <message>
        <source>Temperature slider</source>
        <translation>Control deslizante de la temperatura</translation>
    </message>
    <message>
        <source>water freezes</source>
        <translation>el agua se congela</translation>
    </message>
    <message>
        <source>water boils</source>
        <translation>el agua hierve</translation>
    </message>
    <message>
        <source>%1 boils</source>
        <translation>%1: ebullición</translation>
    </message>
    <message>
        <source>%1 melts</source>
        <translation>%1: fusión</translation>
    </message>
    <message>
        <source>Temperature in kelvin, or typed in %1 or %2 (&quot;25 %1&quot;); arrow keys: 1 K, Page Up and Down: 10 K</source>
        <translation>Temperatura en kelvin, o escrita en %1 o %2 («25 %1»); flechas: 1 K; Re Pág y Av Pág: 10 K</translation>
    </message>
    <message>
        <source>By &amp;discovery</source>
        <translation>Por &amp;descubrimiento</translation>
    </message>
    <message>
        <source>Common &amp;oxidation states</source>
        <translation>Estados de &amp;oxidación comunes</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Temperatura en grados Celsius</translation>
    </message>
    <message>
        <source>Temperature in %1, or typed in %2 or %3 (&quot;300 %2&quot;); arrow keys: 1 %1, Page Up and Down: 10 %1</source>
        <translation>Temperatura en %1, o escrita en %2 o %3 («300 %2»); flechas: 1 %1; Re Pág y Av Pág: 10 %1</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit</source>
        <translation>Temperatura en grados Fahrenheit</translation>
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
        <translation>Temperatura; las marcas señalan:</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoAtomo</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Save picture as...</source>
        <translation>&amp;Guardar imagen como...</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Guardar imagen como</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoCapas</name>
    <message>
        <source>Electron shells</source>
        <translation>Capas electrónicas</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1: sin configuración electrónica</translation>
    </message>
    <message>
        <source>%1: 1 electron</source>
        <translation>%1: 1 electrón</translation>
    </message>
    <message>
        <source>%1: %2 electrons</source>
        <translation>%1: %2 electrones</translation>
    </message>
    <message>
        <source>%1 shells</source>
        <translation>Capas de %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoOrbitales</name>
    <message>
        <source>Orbital diagram</source>
        <translation>Diagrama de orbitales</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1: sin configuración electrónica</translation>
    </message>
    <message>
        <source>%1 core</source>
        <translation>núcleo de gas noble %1</translation>
    </message>
    <message>
        <source>%1: 1 electron, %2 unpaired</source>
        <translation>%1: 1 electrón, %2 sin aparear</translation>
    </message>
    <message>
        <source>%1: %2 electrons, %3 unpaired</source>
        <translation>%1: %2 electrones, %3 sin aparear</translation>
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
        <translation>Leyenda</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaColores</name>
    <message>
        <source>Colour scale</source>
        <translation>Escala de colores</translation>
    </message>
    <message>
        <source>Colour legend</source>
        <translation>Leyenda de colores</translation>
    </message>
    <message>
        <source>%1 to %2, logarithmic scale</source>
        <translation>De %1 a %2, escala logarítmica</translation>
    </message>
    <message>
        <source>%1 to %2, linear scale</source>
        <translation>De %1 a %2, escala lineal</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>Home page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page in the web browser</source>
        <translation>Abre la página de Crisolan en el navegador</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>Acerca de Crisolan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close Crisolan</source>
        <translation>Cierra Crisolan</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Masa molar</translation>
    </message>
    <message>
        <source>Work out the molar mass of a chemical formula</source>
        <translation>Calcula la masa molar de una fórmula química</translation>
    </message>
    <message>
        <source>Home page address</source>
        <translation>Dirección de la página de inicio</translation>
    </message>
    <message>
        <source>Open this address in the web browser</source>
        <translation>Abre esta dirección en el navegador</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Choose an element by its symbol</source>
        <translation>Elige un elemento por su símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Choose an element by its name</source>
        <translation>Elige un elemento por su nombre</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Número atómico</translation>
    </message>
    <message>
        <source>Choose an element by its atomic number</source>
        <translation>Elige un elemento por su número atómico</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Masa atómica</translation>
    </message>
    <message>
        <source>Atomic weight of the element on show</source>
        <translation>Masa atómica del elemento mostrado</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuración electrónica</translation>
    </message>
    <message>
        <source>Electron configuration of the element on show</source>
        <translation>Configuración electrónica del elemento mostrado</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Primer elemento</translation>
    </message>
    <message>
        <source>Show the first element of the table</source>
        <translation>Muestra el primer elemento de la tabla</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Elemento anterior</translation>
    </message>
    <message>
        <source>Show the element before this one</source>
        <translation>Muestra el elemento anterior a este</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Elemento siguiente</translation>
    </message>
    <message>
        <source>Show the element after this one</source>
        <translation>Muestra el elemento siguiente a este</translation>
    </message>
    <message>
        <source>Last element</source>
        <translation>Último elemento</translation>
    </message>
    <message>
        <source>Show the last element of the table</source>
        <translation>Muestra el último elemento de la tabla</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Tabla de configuración electrónica</translation>
    </message>
    <message>
        <source>Show the electron configuration page</source>
        <translation>Muestra la página de la configuración electrónica</translation>
    </message>
    <message>
        <source>Element on show</source>
        <translation>Elemento mostrado</translation>
    </message>
    <message>
        <source>Number, name and symbol of the element on show</source>
        <translation>Número, nombre y símbolo del elemento mostrado</translation>
    </message>
    <message>
        <source>Atomic number of the element on show</source>
        <translation>Número atómico del elemento mostrado</translation>
    </message>
    <message>
        <source>Symbol of the element on show</source>
        <translation>Símbolo del elemento mostrado</translation>
    </message>
    <message>
        <source>Name of the element on show</source>
        <translation>Nombre del elemento mostrado</translation>
    </message>
    <message>
        <source>Atomic weight, rounded</source>
        <translation>Masa atómica redondeada</translation>
    </message>
    <message>
        <source>Rounded atomic weight of the element on show</source>
        <translation>Masa atómica redondeada del elemento mostrado</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Año del descubrimiento</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Carácter metálico</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Rank the elements by this property</source>
        <translation>Ordena los elementos por esta propiedad</translation>
    </message>
    <message>
        <source>Ranked by</source>
        <translation>Ordenados por</translation>
    </message>
    <message>
        <source>The property the list is ranked by</source>
        <translation>La propiedad por la que se ordena la lista</translation>
    </message>
    <message>
        <source>Ranked elements</source>
        <translation>Elementos ordenados</translation>
    </message>
    <message>
        <source>The elements in order of the chosen property</source>
        <translation>Los elementos en el orden de la propiedad elegida</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>The chosen property plotted against atomic number</source>
        <translation>La propiedad elegida frente al número atómico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hide the %1 panel; the View menu shows it again</source>
        <translation>Oculta el panel %1; el menú Ver lo vuelve a mostrar</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language you chose is used from the next time Crisolan starts.</source>
        <translation>El idioma elegido se usará a partir del próximo inicio de Crisolan.</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page</source>
        <translation>Visita la página de Crisolan</translation>
    </message>
    <message>
        <source>Export ranking</source>
        <translation>Exportar clasificación</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation>Guardar tabla como</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carta de nucleidos</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>&amp;Web Application</source>
        <translation>&amp;Aplicación web</translation>
    </message>
    <message>
        <source>&amp;Molar mass...</source>
        <translation>&amp;Masa molar...</translation>
    </message>
    <message>
        <source>Chart of &amp;nuclides...</source>
        <translation>Carta de &amp;nucleidos...</translation>
    </message>
    <message>
        <source>&amp;Export ranking...</source>
        <translation>&amp;Exportar clasificación...</translation>
    </message>
    <message>
        <source>Save c&amp;hart as...</source>
        <translation>Guardar &amp;gráfico como...</translation>
    </message>
    <message>
        <source>Save &amp;table as...</source>
        <translation>Guardar &amp;tabla como...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Element properties</source>
        <translation>&amp;Propiedades del elemento</translation>
    </message>
    <message>
        <source>Properties &amp;finder</source>
        <translation>&amp;Buscador de propiedades</translation>
    </message>
    <message>
        <source>&amp;Periodic table</source>
        <translation>&amp;Tabla periódica</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>&amp;Restablecer disposición</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>Crisolan &amp;Home Page</source>
        <translation>&amp;Página de Crisolan</translation>
    </message>
    <message>
        <source>&amp;About Crisolan...</source>
        <translation>&amp;Acerca de Crisolan...</translation>
    </message>
    <message>
        <source>More Free Chemistry Software, visit:</source>
        <translation>Más software libre de química en:</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Archivo CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>Periodic table.png</source>
        <translation>Tabla periódica.png</translation>
    </message>
    <message>
        <source>Visit:</source>
        <translation>Visite:</translation>
    </message>
    <message>
        <source>&amp;Print table...</source>
        <translation>&amp;Imprimir tabla...</translation>
    </message>
    <message>
        <source>Export table as P&amp;DF...</source>
        <translation>Exportar tabla como P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF, A4 landscape (*.pdf)</source>
        <translation>PDF, A4 apaisado (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, Letter landscape (*.pdf)</source>
        <translation>PDF, carta apaisado (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A3 landscape (*.pdf)</source>
        <translation>PDF, A3 apaisado (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Tabla periódica de los elementos</translation>
    </message>
    <message>
        <source>Data: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js and the mendeleev database. Made with Crisolan on %1.</source>
        <translation>Datos: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js y la base de datos mendeleev. Hecho con Crisolan el %1.</translation>
    </message>
    <message>
        <source>Export table as PDF</source>
        <translation>Exportar tabla como PDF</translation>
    </message>
    <message>
        <source>Periodic table.pdf</source>
        <translation>Tabla periódica.pdf</translation>
    </message>
    <message>
        <source>Could not draw the poster.</source>
        <translation>No se pudo dibujar el cartel.</translation>
    </message>
    <message>
        <source>States of matter at %1 (%2)</source>
        <translation>Estados de la materia a %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Search the table</source>
        <translation>&amp;Buscar en la tabla</translation>
    </message>
    <message>
        <source>&amp;Classic (18 columns)</source>
        <translation>&amp;Clásica (18 columnas)</translation>
    </message>
    <message>
        <source>&amp;Long (32 columns)</source>
        <translation>&amp;Larga (32 columnas)</translation>
    </message>
    <message>
        <source>Table la&amp;yout</source>
        <translation>&amp;Forma de la tabla</translation>
    </message>
    <message>
        <source>Plot properties</source>
        <translation>Representar propiedades</translation>
    </message>
    <message>
        <source>P&amp;lot properties...</source>
        <translation>&amp;Representar propiedades...</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>&amp;Temperatura</translation>
    </message>
    <message>
        <source>&amp;Energy</source>
        <translation>&amp;Energía</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Longitud</translation>
    </message>
    <message>
        <source>&amp;Expansion and modulus</source>
        <translation>&amp;Dilatación y módulo</translation>
    </message>
    <message>
        <source>&amp;As stored (°C, K)</source>
        <translation>&amp;Como se guardan (°C, K)</translation>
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
        <translation>&amp;Como se guardan (V, eV)</translation>
    </message>
    <message>
        <source>&amp;Electronvolts (eV)</source>
        <translation>&amp;Electronvoltios (eV)</translation>
    </message>
    <message>
        <source>&amp;Kilojoules per mole (kJ/mol)</source>
        <translation>&amp;Kilojulios por mol (kJ/mol)</translation>
    </message>
    <message>
        <source>&amp;As stored (Å, pm)</source>
        <translation>&amp;Como se guardan (Å, pm)</translation>
    </message>
    <message>
        <source>&amp;Picometres (pm)</source>
        <translation>&amp;Picómetros (pm)</translation>
    </message>
    <message>
        <source>Ån&amp;gströms (Å)</source>
        <translation>Ån&amp;gströms (Å)</translation>
    </message>
    <message>
        <source>&amp;Nanometres (nm)</source>
        <translation>&amp;Nanómetros (nm)</translation>
    </message>
    <message>
        <source>&amp;As stored (10E-6/K, 10³ MPa)</source>
        <translation>&amp;Como se guardan (10E-6/K, 10³ MPa)</translation>
    </message>
    <message>
        <source>&amp;SI (µm/(m·K), GPa)</source>
        <translation>&amp;SI (µm/(m·K), GPa)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
</context>
<context>
    <name>crisolan::TMasaMolar</name>
    <message>
        <source>Molar mass</source>
        <translation>Masa molar</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Fórmula:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>C&amp;omposition:</source>
        <translation>C&amp;omposición:</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>Click an element, or press Enter on it, to show it in the table</source>
        <translation>Pulse en un elemento, o pulse Intro sobre él, para mostrarlo en la tabla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard, tab-separated</source>
        <translation>Copia el resultado al portapapeles, separado por tabuladores</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Masa molar: %1 g/mol</translation>
    </message>
    <message>
        <source>Note: contains elements without a standard atomic weight; mass numbers are used for the elements marked *.</source>
        <translation>Nota: contiene elementos sin masa atómica estándar; para los marcados con * se usa el número másico.</translation>
    </message>
    <message>
        <source>Molar mass: -</source>
        <translation>Masa molar: -</translation>
    </message>
    <message>
        <source>Type a formula.</source>
        <translation>Escriba una fórmula.</translation>
    </message>
    <message>
        <source>A formula such as H2SO4, K4[Fe(CN)6] or CuSO4·5H2O</source>
        <translation>Una fórmula como H2SO4, K4[Fe(CN)6] o CuSO4·5H2O</translation>
    </message>
    <message>
        <source>e.g. CuSO4·5H2O</source>
        <translation>p. ej. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Place of the mistake</source>
        <translation>Lugar del error</translation>
    </message>
    <message>
        <source>A number before a formula multiplies it: did you mean %1?</source>
        <translation>Un número delante de una fórmula la multiplica: ¿quería decir %1?</translation>
    </message>
</context>
<context>
    <name>crisolan::TModeloIsotopos</name>
    <message>
        <source>, natural</source>
        <translation>, natural</translation>
    </message>
    <message>
        <source>Occurs in nature</source>
        <translation>Se encuentra en la naturaleza</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nucleido</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Masa atómica (u)</translation>
    </message>
    <message>
        <source>Abundance (%)</source>
        <translation>Abundancia (%)</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Semivida</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Modos de desintegración</translation>
    </message>
    <message>
        <source>Spin/parity</source>
        <translation>Espín/paridad</translation>
    </message>
    <message>
        <source>Estimated from systematics (AME2020), not measured</source>
        <translation>Estimada por sistemática (AME2020), no medida</translation>
    </message>
    <message>
        <source>From systematics (NUBASE2020), not measured</source>
        <translation>Por sistemática (NUBASE2020), no medido</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaAtomo</name>
    <message>
        <source>Show the core&apos;s orbitals</source>
        <translation>Mostrar los orbitales internos</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaIsotopos</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Nuclides</source>
        <translation>Nucleidos</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>No se pudieron leer los datos de los nucleidos: %1</translation>
    </message>
    <message>
        <source>%1: %2 known nuclides, %3 occurring in nature</source>
        <translation>%1: %2 nucleidos conocidos, %3 en la naturaleza</translation>
    </message>
    <message>
        <source>Isotopes of %1.csv</source>
        <translation>Isótopos de %1.csv</translation>
    </message>
    <message>
        <source>Export isotopes</source>
        <translation>Exportar isótopos</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Archivo CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>● occurs in nature; # estimate. Ground states only: no isomers (Ta-180m). Abundances: NUBASE2020; where nature varies, mid-range.</source>
        <translation>● natural; # estimación. Solo estados fundamentales: sin isómeros (Ta-180m). Abundancias: NUBASE2020; si varían en la naturaleza, el centro del intervalo.</translation>
    </message>
    <message>
        <source># Estimated from systematics, not measured: AME2020&apos;s extrapolated masses, NUBASE2020&apos;s spins and parities.
Masses from AME2020, everything else from NUBASE2020. Isomers, such as Ta-180m, the one found in nature, are not listed. For an element whose isotopic make-up varies in nature (lithium, boron ...), the abundances are the middle of IUPAC&apos;s range, not a single best measurement.</source>
        <translation># Estimado por sistemática, no medido: masas extrapoladas de AME2020, espines y paridades de NUBASE2020.
Masas de AME2020; todo lo demás, de NUBASE2020. No se listan los isómeros, como el Ta-180m, el único que se halla en la naturaleza. Para un elemento cuya composición isotópica varía en la naturaleza (litio, boro...), las abundancias son el centro del intervalo de la IUPAC, no una única mejor medida.</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaPropiedades</name>
    <message>
        <source>Oxidation states (common in bold)</source>
        <translation>Estados de oxidación (comunes en negrita)</translation>
    </message>
    <message>
        <source>The further properties could not be read: %1</source>
        <translation>No se pudieron leer las demás propiedades: %1</translation>
    </message>
    <message>
        <source>common: %1</source>
        <translation>comunes: %1</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Estados de oxidación</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelBuscador</name>
    <message>
        <source>Finder</source>
        <translation>Buscador</translation>
    </message>
    <message>
        <source>No graph</source>
        <translation>Sin gráfico</translation>
    </message>
    <message>
        <source>%1 / Atomic number</source>
        <translation>%1 / Número atómico</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Masa atómica</translation>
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
        <source>Specific gravity</source>
        <translation>Densidad relativa</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuración electrónica</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Propiedades del elemento</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Número atómico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Elemento anterior</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Elemento siguiente</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Electrones</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>IUPAC group</source>
        <translation>Grupo IUPAC</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Tipo de elemento</translation>
    </message>
    <message>
        <source>Heats of vaporization and fusion (%1)</source>
        <translation>Calores de vaporización y fusión (%1)</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Tabla de configuración electrónica</translation>
    </message>
    <message>
        <source>Ionization Potentials (%1)</source>
        <translation>Pot. de ionización (%1)</translation>
    </message>
    <message>
        <source>1 st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2 nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3 rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Descubierto por</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Name origin</source>
        <translation>Origen del nombre</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Usos</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Obtención</translation>
    </message>
    <message>
        <source>%1 of the element on show</source>
        <translation>%1 del elemento mostrado</translation>
    </message>
    <message>
        <source>Shell %1, %2 electrons</source>
        <translation>Capa %1, electrones %2</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this subshell</source>
        <translation>Electrones del elemento mostrado en esta subcapa</translation>
    </message>
    <message>
        <source>Shell %1, total</source>
        <translation>Capa %1, total</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this shell</source>
        <translation>Electrones del elemento mostrado en esta capa</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Átomo</translation>
    </message>
    <message>
        <source>More properties and every oxidation state</source>
        <translation>Más propiedades y todos los estados de oxidación</translation>
    </message>
    <message>
        <source>More properties</source>
        <translation>Más propiedades</translation>
    </message>
    <message>
        <source>Ionic radius (%1)</source>
        <translation>Radio iónico (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTabla</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tabla periódica</translation>
    </message>
    <message>
        <source>Atomic weight   Electron configuration</source>
        <translation>Masa atómica   Config. electrónica</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tabla periódica</translation>
    </message>
    <message>
        <source>Arrow keys move across the table, Home and End go to its ends</source>
        <translation>Las flechas recorren la tabla; Inicio y Fin van a sus extremos</translation>
    </message>
    <message>
        <source>Element tiles</source>
        <translation>Casillas de los elementos</translation>
    </message>
    <message>
        <source>No element has this symbol</source>
        <translation>Ningún elemento tiene este símbolo</translation>
    </message>
    <message>
        <source>No element has this name</source>
        <translation>Ningún elemento tiene este nombre</translation>
    </message>
    <message>
        <source>&amp;Group numbers</source>
        <translation>&amp;Numeración de grupos</translation>
    </message>
    <message>
        <source>&amp;IUPAC (1-18)</source>
        <translation>&amp;IUPAC (1-18)</translation>
    </message>
    <message>
        <source>&amp;Classic (IA-VIIIA, IIIB-IIB)</source>
        <translation>&amp;Clásica (IA-VIIIA, IIIB-IIB)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTitulo</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>crisolan::TTendencias</name>
    <message>
        <source>Plot properties</source>
        <translation>Representar propiedades</translation>
    </message>
    <message>
        <source>Property on the vertical axis</source>
        <translation>Propiedad del eje vertical</translation>
    </message>
    <message>
        <source>Property on the horizontal axis</source>
        <translation>Propiedad del eje horizontal</translation>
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
        <translation>Lo&amp;garítmico</translation>
    </message>
    <message>
        <source>Logarithmic vertical axis</source>
        <translation>Eje vertical logarítmico</translation>
    </message>
    <message>
        <source>Logari&amp;thmic</source>
        <translation>Logarí&amp;tmico</translation>
    </message>
    <message>
        <source>Logarithmic horizontal axis</source>
        <translation>Eje horizontal logarítmico</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Todos los elementos</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Elements plotted</source>
        <translation>Elementos representados</translation>
    </message>
    <message>
        <source>&amp;Elements:</source>
        <translation>&amp;Elementos:</translation>
    </message>
    <message>
        <source>Which ones</source>
        <translation>Cuáles</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Símbolos</translation>
    </message>
    <message>
        <source>Label each point with its element&apos;s symbol</source>
        <translation>Rotular cada punto con el símbolo de su elemento</translation>
    </message>
    <message>
        <source>Least-squares &amp;line</source>
        <translation>&amp;Recta de mínimos cuadrados</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Plotted values</source>
        <translation>Valores representados</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the plotted values to the clipboard, tab-separated</source>
        <translation>Copiar los valores representados al portapapeles, separados por tabuladores</translation>
    </message>
    <message>
        <source>Export CS&amp;V...</source>
        <translation>Exportar CS&amp;V...</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Guar&amp;dar gráfico como...</translation>
    </message>
    <message>
        <source>Save the plot as a PNG or SVG picture</source>
        <translation>Guardar el gráfico como imagen PNG o SVG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
    <message>
        <source>Elements plotted: %1.</source>
        <translation>Elementos representados: %1.</translation>
    </message>
    <message>
        <source>Left out: %1, whose values of zero or below a logarithmic axis cannot show.</source>
        <translation>Omitidos: %1, cuyos valores de cero o menos no caben en un eje logarítmico.</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 frente a %2</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>No line: it needs two points with different X values.</source>
        <translation>Sin recta: hacen falta dos puntos con valores de X distintos.</translation>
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
        <translation>Exportar valores representados</translation>
    </message>
    <message>
        <source>Plotted values.csv</source>
        <translation>Valores representados.csv</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Archivo CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <source>Plot.png</source>
        <translation>Gráfico.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TTiraDescubrimiento</name>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Año</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>Year of the table</source>
        <translation>Año de la tabla</translation>
    </message>
    <message>
        <source>The table as it was known in this year; the first value is antiquity</source>
        <translation>La tabla tal como se conocía ese año; el primer valor es la Antigüedad</translation>
    </message>
    <message>
        <source>Year slider</source>
        <translation>Deslizador del año</translation>
    </message>
    <message>
        <source>From antiquity, at the left, to this year; a tick at each century</source>
        <translation>Desde la Antigüedad, a la izquierda, hasta este año; una marca en cada siglo</translation>
    </message>
    <message>
        <source>%1 elements known in antiquity</source>
        <translation>%1 elementos conocidos en la Antigüedad</translation>
    </message>
    <message>
        <source>%1 elements known in %2</source>
        <translation>%1 elementos conocidos en %2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>%1 known</source>
        <translation>%1 conocidos</translation>
    </message>
    <message>
        <source>stop at this year</source>
        <translation>detenerse en este año</translation>
    </message>
    <message>
        <source>sweep the years from here to today</source>
        <translation>recorrer los años desde aquí hasta hoy</translation>
    </message>
</context>
<context>
    <name>crisolan::TVentanaCarta</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carta de nucleidos</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Semivida</translation>
    </message>
    <message>
        <source>Main decay mode</source>
        <translation>Modo de desintegración principal</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Colorear por:</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Ampliar (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Reducir (Ctrl+-)</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Carta entera</translation>
    </message>
    <message>
        <source>Whole chart (Ctrl+0)</source>
        <translation>Carta entera (Ctrl+0)</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>&amp;Exportar imagen...</translation>
    </message>
    <message>
        <source>Export chart of nuclides</source>
        <translation>Exportar la carta de nucleidos</translation>
    </message>
    <message>
        <source>Chart of nuclides.png</source>
        <translation>Carta de nucleidos.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>Decay modes as NUBASE2020 names them: β+ is β+ and electron capture together (EC and e+ are its parts when given apart); β−n, β−2n, β+p, β+2p: particles emitted after a β decay; n, 2n, p, 2p: emitted directly; 2β−: double β decay; 24Ne+26Ne: either cluster. ?: possible, not observed. # estimate from systematics.</source>
        <translation>Modos de desintegración con los nombres de NUBASE2020: β+ es β+ y captura electrónica juntas (EC y e+ son sus partes cuando se dan por separado); β−n, β−2n, β+p, β+2p: partículas emitidas tras una desintegración β; n, 2n, p, 2p: emitidas directamente; 2β−: desintegración β doble; 24Ne+26Ne: uno u otro cúmulo. ?: posible, no observado. # estimación por sistemática.</translation>
    </message>
</context>
<context>
    <name>crisolan::TZoomVentana</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Re&amp;ducir</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Tamaño r&amp;eal</translation>
    </message>
    <message>
        <source>Present &amp;table</source>
        <translation>Prese&amp;ntar tabla</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Escala: %1 %</translation>
    </message>
    <message>
        <source>Zoom in: the window would not fit on the screen at the next step</source>
        <translation>Ampliar: en el paso siguiente la ventana no cabría en la pantalla</translation>
    </message>
    <message>
        <source>Esc to leave</source>
        <translation>Esc para salir</translation>
    </message>
</context>
</TS>
