<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Ajustes</name>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>não é possível gravar o arquivo ou a pasta dele</translation>
    </message>
    <message>
        <source>no private file in %1</source>
        <translation>nenhum arquivo privado em %1</translation>
    </message>
    <message>
        <source>could not write in %1</source>
        <translation>não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>it could not be read whole</source>
        <translation>não foi possível lê-lo por inteiro</translation>
    </message>
    <message>
        <source>Could not save the settings &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar as configurações &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Escritura</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>é uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file, and was left as it is</source>
        <translation>é um dispositivo de caracteres, não um arquivo comum, e foi deixado como estava</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file, and was left as it is</source>
        <translation>é um dispositivo de blocos, não um arquivo comum, e foi deixado como estava</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file, and was left as it is</source>
        <translation>é uma FIFO, não um arquivo comum, e foi deixada como estava</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file, and was left as it is</source>
        <translation>é um socket, não um arquivo comum, e foi deixado como estava</translation>
    </message>
    <message>
        <source>it is not a regular file, and was left as it is</source>
        <translation>não é um arquivo comum, e foi deixado como estava</translation>
    </message>
</context>
<context>
    <name>Exportar</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Informe</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>PaginaInicio</name>
    <message>
        <source>No web browser could be started to open this address. You can copy it and open it in a browser yourself:

%1</source>
        <translation>Não foi possível abrir um navegador para este endereço. Você pode copiá-lo e abri-lo num navegador por conta própria:

%1</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>1° Ionization Potential</source>
        <translation>1º potencial de ionização</translation>
    </message>
    <message>
        <source>2° Ionization Potential</source>
        <translation>2º potencial de ionização</translation>
    </message>
    <message>
        <source>3° Ionization Potential</source>
        <translation>3º potencial de ionização</translation>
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
        <translation>Metal alcalinoterroso</translation>
    </message>
    <message>
        <source>Alk. earth</source>
        <translation>Alcalinot.</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Metal de transição</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Transição</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Lantanídeo</translation>
    </message>
    <message>
        <source>Actinide</source>
        <translation>Actinídeo</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>Outro metal</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Gás nobre</translation>
    </message>
    <message>
        <source>Type unknown</source>
        <translation>Tipo desconhecido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>s block</source>
        <translation>Bloco s</translation>
    </message>
    <message>
        <source>p block</source>
        <translation>Bloco p</translation>
    </message>
    <message>
        <source>d block</source>
        <translation>Bloco d</translation>
    </message>
    <message>
        <source>f block</source>
        <translation>Bloco f</translation>
    </message>
    <message>
        <source>Block unknown</source>
        <translation>Bloco desconhecido</translation>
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
        <translation>Gás</translation>
    </message>
    <message>
        <source>State unknown</source>
        <translation>Estado desconhecido</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Sem valor</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloco</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>estável</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>fissão espontânea</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>emissão de prótons</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>emissão de nêutrons</translation>
    </message>
    <message>
        <source>cluster emission</source>
        <translation>emissão de aglomerados</translation>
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
        <translation>%1: sem valor</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Antiguidade</translation>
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
        <translation>Ano desconhecido</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Ano da descoberta</translation>
    </message>
    <message>
        <source>Known in antiquity: %1</source>
        <translation>Conhecidos na Antiguidade: %1</translation>
    </message>
    <message>
        <source>Known today: %1</source>
        <translation>Conhecidos hoje: %1</translation>
    </message>
    <message>
        <source>Known in %1: %2</source>
        <translation>Conhecidos em %1: %2</translation>
    </message>
    <message>
        <source>Highest common oxidation state</source>
        <translation>Maior estado de oxidação comum</translation>
    </message>
    <message>
        <source>Common oxidation states</source>
        <translation>Estados de oxidação comuns</translation>
    </message>
    <message>
        <source>Zero or negative</source>
        <translation>Zero ou negativo</translation>
    </message>
    <message>
        <source>0 or less</source>
        <translation>0 ou menos</translation>
    </message>
    <message>
        <source>No common state</source>
        <translation>Nenhum estado comum</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>escala linear</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;.</source>
        <translation>Não foi possível imprimir em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>A impressão falhou.</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: %2</source>
        <translation>Não foi possível imprimir em &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>crisolan::TAcercaDe</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tabela Periódica</translation>
    </message>
    <message>
        <source>of the Elements</source>
        <translation>dos Elementos</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>The Crisolan team</source>
        <translation>A equipe do Crisolan</translation>
    </message>
    <message>
        <source>Element data</source>
        <translation>Dados dos elementos</translation>
    </message>
    <message>
        <source>Open data sets:</source>
        <translation>Conjuntos de dados abertos:</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Textos dos elementos</translation>
    </message>
    <message>
        <source>Written for Crisolan</source>
        <translation>Escritos para o Crisolan</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Drawn for Crisolan</source>
        <translation>Desenhadas para o Crisolan</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Feito com</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>GNU General Public</source>
        <translation>GNU General Public</translation>
    </message>
    <message>
        <source>License, version 3</source>
        <translation>License, versão 3</translation>
    </message>
    <message>
        <source>or later</source>
        <translation>ou posterior</translation>
    </message>
    <message>
        <source>Free for everyone</source>
        <translation>Livre para todos</translation>
    </message>
    <message>
        <source>who learns and</source>
        <translation>que aprendem e</translation>
    </message>
    <message>
        <source>teaches chemistry</source>
        <translation>ensinam química</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>Sobre o Crisolan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>For Free Chemistry Software visit:</source>
        <translation>Para software livre de química, visite:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Pesquisar (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search the table</source>
        <translation>Pesquisar na tabela</translation>
    </message>
    <message>
        <source>A part of a name or symbol, a kind (&quot;halogen&quot;), block (&quot;p-block&quot;), group or period (&quot;group 2&quot;), a state (&quot;liquid&quot;), &quot;radioactive&quot;, or a condition (&quot;density &gt; 10&quot;, &quot;electronegativity 2..3&quot;); words joined must all hold.
Enter, Down and Up step through the matches, Esc clears.</source>
        <translation>Parte de um nome ou símbolo, um tipo (&quot;halogênio&quot;), um bloco (&quot;bloco p&quot;), um grupo ou período (&quot;grupo 2&quot;), um estado (&quot;líquido&quot;), &quot;radioativo&quot; ou uma condição (&quot;densidade &gt; 10&quot;, &quot;eletronegatividade 2..3&quot;); as palavras juntas precisam valer todas.
Enter, Baixo e Cima percorrem os resultados, Esc limpa.</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado da pesquisa</translation>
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
        <translation>Carta de nuclídeos</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>Não foi possível ler os dados dos nuclídeos: %1</translation>
    </message>
    <message>
        <source>%1 (Z %2, N %3)</source>
        <translation>%1 (Z %2, N %3)</translation>
    </message>
    <message>
        <source>: half-life unknown</source>
        <translation>: meia-vida desconhecida</translation>
    </message>
    <message>
        <source>: stable</source>
        <translation>: estável</translation>
    </message>
    <message>
        <source>: half-life %1</source>
        <translation>: meia-vida %1</translation>
    </message>
    <message>
        <source>; decays by %1</source>
        <translation>; decai por %1</translation>
    </message>
    <message>
        <source>N (neutrons) →</source>
        <translation>N (nêutrons) →</translation>
    </message>
    <message>
        <source>Z (protons) ↑</source>
        <translation>Z (prótons) ↑</translation>
    </message>
    <message>
        <source>; atomic mass %1 u</source>
        <translation>; massa atômica %1 u</translation>
    </message>
    <message>
        <source>; spin %1</source>
        <translation>; spin %1</translation>
    </message>
    <message>
        <source> (# estimate from systematics)</source>
        <translation> (# estimativa pela sistemática)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up. Arrow keys pan, plus and minus zoom (with Ctrl or without), Ctrl+0 shows the whole chart.</source>
        <translation>Nêutrons na horizontal, prótons na vertical. As setas deslocam a carta, mais e menos ampliam e reduzem (com ou sem Ctrl), Ctrl+0 mostra a carta inteira.</translation>
    </message>
</context>
<context>
    <name>crisolan::TColoresTabla</name>
    <message>
        <source>&amp;Silver</source>
        <translation>&amp;Prata</translation>
    </message>
    <message>
        <source>Element &amp;type</source>
        <translation>&amp;Tipo de elemento</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Bloco</translation>
    </message>
    <message>
        <source>&amp;Finder property</source>
        <translation>Propriedade da b&amp;usca</translation>
    </message>
    <message>
        <source>State at t&amp;emperature</source>
        <translation>&amp;Estado à temperatura</translation>
    </message>
    <message>
        <source>Tile &amp;colours</source>
        <translation>&amp;Cores das células</translation>
    </message>
    <message>
        <source>&amp;T</source>
        <translation>&amp;T</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Temperatura em kelvin</translation>
    </message>
    <message>
        <source>Temperature slider</source>
        <translation>Controle deslizante da temperatura</translation>
    </message>
    <message>
        <source>water freezes</source>
        <translation>a água congela</translation>
    </message>
    <message>
        <source>water boils</source>
        <translation>a água ferve</translation>
    </message>
    <message>
        <source>%1 boils</source>
        <translation>%1 ferve</translation>
    </message>
    <message>
        <source>%1 melts</source>
        <translation>%1 funde</translation>
    </message>
    <message>
        <source>Temperature in kelvin, or typed in %1 or %2 (&quot;25 %1&quot;); arrow keys: 1 K, Page Up and Down: 10 K</source>
        <translation>Temperatura em kelvin, ou digitada em %1 ou %2 (&quot;25 %1&quot;); setas: 1 K, PgUp e PgDn: 10 K</translation>
    </message>
    <message>
        <source>By &amp;discovery</source>
        <translation>Por &amp;descoberta</translation>
    </message>
    <message>
        <source>Common &amp;oxidation states</source>
        <translation>Estados de &amp;oxidação comuns</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Temperatura em graus Celsius</translation>
    </message>
    <message>
        <source>Temperature in %1, or typed in %2 or %3 (&quot;300 %2&quot;); arrow keys: 1 %1, Page Up and Down: 10 %1</source>
        <translation>Temperatura em %1, ou digitada em %2 ou %3 (&quot;300 %2&quot;); setas: 1 %1, PgUp e PgDn: 10 %1</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit</source>
        <translation>Temperatura em graus Fahrenheit</translation>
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
        <translation>Temperatura; as marcas indicam:</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoAtomo</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>&amp;Save picture as...</source>
        <translation>&amp;Salvar imagem como...</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Salvar imagem como</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagem PNG (*.png);;Imagem SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoCapas</name>
    <message>
        <source>Electron shells</source>
        <translation>Camadas eletrônicas</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1: sem configuração eletrônica</translation>
    </message>
    <message>
        <source>%1: 1 electron</source>
        <translation>%1: 1 elétron</translation>
    </message>
    <message>
        <source>%1: %2 electrons</source>
        <translation>%1: %2 elétrons</translation>
    </message>
    <message>
        <source>%1 shells</source>
        <translation>Camadas de %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoOrbitales</name>
    <message>
        <source>Orbital diagram</source>
        <translation>Diagrama de orbitais</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1: sem configuração eletrônica</translation>
    </message>
    <message>
        <source>%1 core</source>
        <translation>cerne de gás nobre %1</translation>
    </message>
    <message>
        <source>%1: 1 electron, %2 unpaired</source>
        <translation>%1: 1 elétron, %2 desemparelhados</translation>
    </message>
    <message>
        <source>%1: %2 electrons, %3 unpaired</source>
        <translation>%1: %2 elétrons, %3 desemparelhados</translation>
    </message>
    <message>
        <source>%1 orbitals</source>
        <translation>Orbitais de %1</translation>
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
        <translation>Escala de cores</translation>
    </message>
    <message>
        <source>Colour legend</source>
        <translation>Legenda de cores</translation>
    </message>
    <message>
        <source>%1 to %2, logarithmic scale</source>
        <translation>De %1 a %2, escala logarítmica</translation>
    </message>
    <message>
        <source>%1 to %2, linear scale</source>
        <translation>De %1 a %2, escala linear</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>Home page</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page in the web browser</source>
        <translation>Visitar o site do Crisolan no navegador</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>Sobre o Crisolan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Close Crisolan</source>
        <translation>Fechar o Crisolan</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Massa molar</translation>
    </message>
    <message>
        <source>Work out the molar mass of a chemical formula</source>
        <translation>Calcular a massa molar de uma fórmula química</translation>
    </message>
    <message>
        <source>Home page address</source>
        <translation>Endereço do site</translation>
    </message>
    <message>
        <source>Open this address in the web browser</source>
        <translation>Abrir este endereço no navegador</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Choose an element by its symbol</source>
        <translation>Escolher um elemento pelo símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Choose an element by its name</source>
        <translation>Escolher um elemento pelo nome</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Número atômico</translation>
    </message>
    <message>
        <source>Choose an element by its atomic number</source>
        <translation>Escolher um elemento pelo número atômico</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atômica</translation>
    </message>
    <message>
        <source>Atomic weight of the element on show</source>
        <translation>Massa atômica do elemento exibido</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuração eletrônica</translation>
    </message>
    <message>
        <source>Electron configuration of the element on show</source>
        <translation>Configuração eletrônica do elemento exibido</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Primeiro elemento</translation>
    </message>
    <message>
        <source>Show the first element of the table</source>
        <translation>Mostrar o primeiro elemento da tabela</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Elemento anterior</translation>
    </message>
    <message>
        <source>Show the element before this one</source>
        <translation>Mostrar o elemento antes deste</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Próximo elemento</translation>
    </message>
    <message>
        <source>Show the element after this one</source>
        <translation>Mostrar o elemento depois deste</translation>
    </message>
    <message>
        <source>Last element</source>
        <translation>Último elemento</translation>
    </message>
    <message>
        <source>Show the last element of the table</source>
        <translation>Mostrar o último elemento da tabela</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Tabela de configuração eletrônica</translation>
    </message>
    <message>
        <source>Show the electron configuration page</source>
        <translation>Mostrar a página da configuração eletrônica</translation>
    </message>
    <message>
        <source>Element on show</source>
        <translation>Elemento exibido</translation>
    </message>
    <message>
        <source>Number, name and symbol of the element on show</source>
        <translation>Número, nome e símbolo do elemento exibido</translation>
    </message>
    <message>
        <source>Atomic number of the element on show</source>
        <translation>Número atômico do elemento exibido</translation>
    </message>
    <message>
        <source>Symbol of the element on show</source>
        <translation>Símbolo do elemento exibido</translation>
    </message>
    <message>
        <source>Name of the element on show</source>
        <translation>Nome do elemento exibido</translation>
    </message>
    <message>
        <source>Atomic weight, rounded</source>
        <translation>Massa atômica, arredondada</translation>
    </message>
    <message>
        <source>Rounded atomic weight of the element on show</source>
        <translation>Massa atômica arredondada do elemento exibido</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Ano da descoberta</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Rank the elements by this property</source>
        <translation>Ordenar os elementos por esta propriedade</translation>
    </message>
    <message>
        <source>Ranked by</source>
        <translation>Ordenados por</translation>
    </message>
    <message>
        <source>The property the list is ranked by</source>
        <translation>A propriedade pela qual a lista está ordenada</translation>
    </message>
    <message>
        <source>Ranked elements</source>
        <translation>Elementos ordenados</translation>
    </message>
    <message>
        <source>The elements in order of the chosen property</source>
        <translation>Os elementos na ordem da propriedade escolhida</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>The chosen property plotted against atomic number</source>
        <translation>A propriedade escolhida em função do número atômico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Hide the %1 panel; the View menu shows it again</source>
        <translation>Ocultar o painel %1; o menu Exibir o mostra de novo</translation>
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
        <translation>O idioma escolhido será usado a partir da próxima vez que o Crisolan for iniciado.</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page</source>
        <translation>Visitar o site do Crisolan</translation>
    </message>
    <message>
        <source>Export ranking</source>
        <translation>Exportar classificação</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Salvar gráfico como</translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation>Salvar tabela como</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carta de nuclídeos</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>&amp;Web Application</source>
        <translation>Aplicativo &amp;web</translation>
    </message>
    <message>
        <source>&amp;Molar mass...</source>
        <translation>&amp;Massa molar...</translation>
    </message>
    <message>
        <source>Chart of &amp;nuclides...</source>
        <translation>Carta de &amp;nuclídeos...</translation>
    </message>
    <message>
        <source>&amp;Export ranking...</source>
        <translation>&amp;Exportar classificação...</translation>
    </message>
    <message>
        <source>Save c&amp;hart as...</source>
        <translation>Salvar gráfic&amp;o como...</translation>
    </message>
    <message>
        <source>Save &amp;table as...</source>
        <translation>Salvar &amp;tabela como...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Element properties</source>
        <translation>&amp;Propriedades do elemento</translation>
    </message>
    <message>
        <source>Properties &amp;finder</source>
        <translation>&amp;Busca por propriedades</translation>
    </message>
    <message>
        <source>&amp;Periodic table</source>
        <translation>&amp;Tabela periódica</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>&amp;Restaurar disposição</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Crisolan &amp;Home Page</source>
        <translation>&amp;Site do Crisolan</translation>
    </message>
    <message>
        <source>&amp;About Crisolan...</source>
        <translation>S&amp;obre o Crisolan...</translation>
    </message>
    <message>
        <source>More Free Chemistry Software, visit:</source>
        <translation>Mais software livre de química, visite:</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Arquivo CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagem PNG (*.png);;Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>Periodic table.png</source>
        <translation>Tabela periódica.png</translation>
    </message>
    <message>
        <source>Visit:</source>
        <translation>Visite:</translation>
    </message>
    <message>
        <source>&amp;Print table...</source>
        <translation>&amp;Imprimir tabela...</translation>
    </message>
    <message>
        <source>Export table as P&amp;DF...</source>
        <translation>Exportar tabela em P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF, A4 landscape (*.pdf)</source>
        <translation>PDF, A4 paisagem (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, Letter landscape (*.pdf)</source>
        <translation>PDF, Carta paisagem (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A3 landscape (*.pdf)</source>
        <translation>PDF, A3 paisagem (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Tabela periódica dos elementos</translation>
    </message>
    <message>
        <source>Data: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js and the mendeleev database. Made with Crisolan on %1.</source>
        <translation>Dados: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js e o banco de dados mendeleev. Feito com o Crisolan em %1.</translation>
    </message>
    <message>
        <source>Export table as PDF</source>
        <translation>Exportar tabela em PDF</translation>
    </message>
    <message>
        <source>Periodic table.pdf</source>
        <translation>Tabela periódica.pdf</translation>
    </message>
    <message>
        <source>Could not draw the poster.</source>
        <translation>Não foi possível desenhar o pôster.</translation>
    </message>
    <message>
        <source>States of matter at %1 (%2)</source>
        <translation>Estados físicos a %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Search the table</source>
        <translation>Pes&amp;quisar na tabela</translation>
    </message>
    <message>
        <source>&amp;Classic (18 columns)</source>
        <translation>&amp;Clássica (18 colunas)</translation>
    </message>
    <message>
        <source>&amp;Long (32 columns)</source>
        <translation>&amp;Longa (32 colunas)</translation>
    </message>
    <message>
        <source>Table la&amp;yout</source>
        <translation>&amp;Formato da tabela</translation>
    </message>
    <message>
        <source>Plot properties</source>
        <translation>Gráfico de propriedades</translation>
    </message>
    <message>
        <source>P&amp;lot properties...</source>
        <translation>&amp;Gráfico de propriedades...</translation>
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
        <translation>&amp;Comprimento</translation>
    </message>
    <message>
        <source>&amp;Expansion and modulus</source>
        <translation>&amp;Dilatação e módulo</translation>
    </message>
    <message>
        <source>&amp;As stored (°C, K)</source>
        <translation>Como &amp;armazenadas (°C, K)</translation>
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
        <translation>Como &amp;armazenadas (V, eV)</translation>
    </message>
    <message>
        <source>&amp;Electronvolts (eV)</source>
        <translation>&amp;Elétron-volts (eV)</translation>
    </message>
    <message>
        <source>&amp;Kilojoules per mole (kJ/mol)</source>
        <translation>&amp;Quilojoules por mol (kJ/mol)</translation>
    </message>
    <message>
        <source>&amp;As stored (Å, pm)</source>
        <translation>Como &amp;armazenadas (Å, pm)</translation>
    </message>
    <message>
        <source>&amp;Picometres (pm)</source>
        <translation>&amp;Picômetros (pm)</translation>
    </message>
    <message>
        <source>&amp;Nanometres (nm)</source>
        <translation>&amp;Nanômetros (nm)</translation>
    </message>
    <message>
        <source>&amp;As stored (10E-6/K, 10³ MPa)</source>
        <translation>Como &amp;armazenadas (10E-6/K, 10³ MPa)</translation>
    </message>
    <message>
        <source>&amp;SI (µm/(m·K), GPa)</source>
        <translation>&amp;SI (µm/(m·K), GPa)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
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
        <translation>Massa molar</translation>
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
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>C&amp;omposition:</source>
        <translation>C&amp;omposição:</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composição</translation>
    </message>
    <message>
        <source>Click an element, or press Enter on it, to show it in the table</source>
        <translation>Clique em um elemento, ou pressione Enter sobre ele, para mostrá-lo na tabela</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard, tab-separated</source>
        <translation>Copiar o resultado para a área de transferência, separado por tabulações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Massa molar: %1 g/mol</translation>
    </message>
    <message>
        <source>Note: contains elements without a standard atomic weight; mass numbers are used for the elements marked *.</source>
        <translation>Nota: contém elementos sem massa atômica padrão; para os marcados com * usa-se o número de massa.</translation>
    </message>
    <message>
        <source>Molar mass: -</source>
        <translation>Massa molar: -</translation>
    </message>
    <message>
        <source>Type a formula.</source>
        <translation>Digite uma fórmula.</translation>
    </message>
    <message>
        <source>A formula such as H2SO4, K4[Fe(CN)6] or CuSO4·5H2O</source>
        <translation>Uma fórmula como H2SO4, K4[Fe(CN)6] ou CuSO4·5H2O</translation>
    </message>
    <message>
        <source>e.g. CuSO4·5H2O</source>
        <translation>ex.: CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Place of the mistake</source>
        <translation>Local do erro</translation>
    </message>
    <message>
        <source>A number before a formula multiplies it: did you mean %1?</source>
        <translation>Um número antes de uma fórmula a multiplica: você quis dizer %1?</translation>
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
        <translation>Ocorre na natureza</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Nuclídeo</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Massa atômica (u)</translation>
    </message>
    <message>
        <source>Abundance (%)</source>
        <translation>Abundância (%)</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Meia-vida</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Modos de decaimento</translation>
    </message>
    <message>
        <source>Spin/parity</source>
        <translation>Spin/paridade</translation>
    </message>
    <message>
        <source>Estimated from systematics (AME2020), not measured</source>
        <translation>Estimada pela sistemática (AME2020), não medida</translation>
    </message>
    <message>
        <source>From systematics (NUBASE2020), not measured</source>
        <translation>Pela sistemática (NUBASE2020), não medido</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaAtomo</name>
    <message>
        <source>Show the core&apos;s orbitals</source>
        <translation>Mostrar os orbitais do cerne</translation>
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
        <translation>Nuclídeos</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>Não foi possível ler os dados dos nuclídeos: %1</translation>
    </message>
    <message>
        <source>%1: %2 known nuclides, %3 occurring in nature</source>
        <translation>%1: %2 nuclídeos conhecidos, %3 ocorrem na natureza</translation>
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
        <translation>Arquivo CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>● occurs in nature; # estimate. Ground states only: no isomers (Ta-180m). Abundances: NUBASE2020; where nature varies, mid-range.</source>
        <translation>● ocorre na natureza; # estimativa. Só estados fundamentais: sem isômeros (Ta-180m). Abundâncias: NUBASE2020; onde a natureza varia, o meio do intervalo.</translation>
    </message>
    <message>
        <source># Estimated from systematics, not measured: AME2020&apos;s extrapolated masses, NUBASE2020&apos;s spins and parities.
Masses from AME2020, everything else from NUBASE2020. Isomers, such as Ta-180m, the one found in nature, are not listed. For an element whose isotopic make-up varies in nature (lithium, boron ...), the abundances are the middle of IUPAC&apos;s range, not a single best measurement.</source>
        <translation># Estimados pela sistemática, não medidos: as massas extrapoladas da AME2020, os spins e paridades da NUBASE2020.
Massas da AME2020, todo o resto da NUBASE2020. Os isômeros, como o Ta-180m, o que existe na natureza, não estão listados. Para um elemento cuja composição isotópica varia na natureza (lítio, boro ...), as abundâncias são o meio do intervalo da IUPAC, não uma única melhor medida.</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaPropiedades</name>
    <message>
        <source>Oxidation states (common in bold)</source>
        <translation>Estados de oxidação (os comuns em negrito)</translation>
    </message>
    <message>
        <source>The further properties could not be read: %1</source>
        <translation>Não foi possível ler as demais propriedades: %1</translation>
    </message>
    <message>
        <source>common: %1</source>
        <translation>comuns: %1</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Estados de oxidação</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelBuscador</name>
    <message>
        <source>Finder</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source>No graph</source>
        <translation>Sem gráfico</translation>
    </message>
    <message>
        <source>%1 / Atomic number</source>
        <translation>%1 / Número atômico</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atômica</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Valence</source>
        <translation>Valência</translation>
    </message>
    <message>
        <source>Acid/Base</source>
        <translation>Ácido/Base</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>Densidade relativa</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuração eletrônica</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Propriedades do elemento</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Número atômico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Elemento anterior</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Próximo elemento</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Gerais</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Físicas</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Elétrons</translation>
    </message>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outras</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Isótopos</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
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
        <translation>Calores de vaporização e de fusão (%1)</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Tabela de configuração eletrônica</translation>
    </message>
    <message>
        <source>Ionization Potentials (%1)</source>
        <translation>Potenciais de ionização (%1)</translation>
    </message>
    <message>
        <source>1 st</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>2 nd</source>
        <translation>2º</translation>
    </message>
    <message>
        <source>3 rd</source>
        <translation>3º</translation>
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
        <translation>Descoberto por</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Name origin</source>
        <translation>Origem do nome</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Usos</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>%1 of the element on show</source>
        <translation>%1 do elemento exibido</translation>
    </message>
    <message>
        <source>Shell %1, %2 electrons</source>
        <translation>Camada %1, %2 elétrons</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this subshell</source>
        <translation>Elétrons do elemento exibido nesta subcamada</translation>
    </message>
    <message>
        <source>Shell %1, total</source>
        <translation>Camada %1, total</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this shell</source>
        <translation>Elétrons do elemento exibido nesta camada</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Átomo</translation>
    </message>
    <message>
        <source>More properties and every oxidation state</source>
        <translation>Mais propriedades e todos os estados de oxidação</translation>
    </message>
    <message>
        <source>More properties</source>
        <translation>Mais propriedades</translation>
    </message>
    <message>
        <source>Ionic radius (%1)</source>
        <translation>Raio iônico (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTabla</name>
    <message>
        <source>Periodic Table</source>
        <translation>Tabela Periódica</translation>
    </message>
    <message>
        <source>Atomic weight   Electron configuration</source>
        <translation>Massa atômica   Config. eletrônica</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Tabela periódica</translation>
    </message>
    <message>
        <source>Arrow keys move across the table, Home and End go to its ends</source>
        <translation>As setas percorrem a tabela, Home e End vão aos seus extremos</translation>
    </message>
    <message>
        <source>Element tiles</source>
        <translation>Células dos elementos</translation>
    </message>
    <message>
        <source>No element has this symbol</source>
        <translation>Nenhum elemento tem este símbolo</translation>
    </message>
    <message>
        <source>No element has this name</source>
        <translation>Nenhum elemento tem este nome</translation>
    </message>
    <message>
        <source>&amp;Group numbers</source>
        <translation>&amp;Numeração dos grupos</translation>
    </message>
    <message>
        <source>&amp;IUPAC (1-18)</source>
        <translation>&amp;IUPAC (1-18)</translation>
    </message>
    <message>
        <source>&amp;Classic (IA-VIIIA, IIIB-IIB)</source>
        <translation>&amp;Clássica (IA-VIIIA, IIIB-IIB)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTitulo</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>crisolan::TTendencias</name>
    <message>
        <source>Plot properties</source>
        <translation>Gráfico de propriedades</translation>
    </message>
    <message>
        <source>Property on the vertical axis</source>
        <translation>Propriedade no eixo vertical</translation>
    </message>
    <message>
        <source>Property on the horizontal axis</source>
        <translation>Propriedade no eixo horizontal</translation>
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
        <translation>Eixo vertical logarítmico</translation>
    </message>
    <message>
        <source>Logari&amp;thmic</source>
        <translation>Logarí&amp;tmico</translation>
    </message>
    <message>
        <source>Logarithmic horizontal axis</source>
        <translation>Eixo horizontal logarítmico</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Todos os elementos</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloco</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Elements plotted</source>
        <translation>Elementos no gráfico</translation>
    </message>
    <message>
        <source>&amp;Elements:</source>
        <translation>&amp;Elementos:</translation>
    </message>
    <message>
        <source>Which ones</source>
        <translation>Quais</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Símbolos</translation>
    </message>
    <message>
        <source>Label each point with its element&apos;s symbol</source>
        <translation>Rotular cada ponto com o símbolo do seu elemento</translation>
    </message>
    <message>
        <source>Least-squares &amp;line</source>
        <translation>&amp;Reta de mínimos quadrados</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Plotted values</source>
        <translation>Valores do gráfico</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the plotted values to the clipboard, tab-separated</source>
        <translation>Copiar os valores do gráfico para a área de transferência, separados por tabulações</translation>
    </message>
    <message>
        <source>Export CS&amp;V...</source>
        <translation>Exportar CS&amp;V...</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Salvar gráfico co&amp;mo...</translation>
    </message>
    <message>
        <source>Save the plot as a PNG or SVG picture</source>
        <translation>Salvar o gráfico como imagem PNG ou SVG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Período %1</translation>
    </message>
    <message>
        <source>Elements plotted: %1.</source>
        <translation>Elementos no gráfico: %1.</translation>
    </message>
    <message>
        <source>Left out: %1, whose values of zero or below a logarithmic axis cannot show.</source>
        <translation>Deixados de fora: %1, cujos valores nulos ou negativos um eixo logarítmico não pode mostrar.</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 em função de %2</translation>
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
        <translation>Sem reta: são precisos dois pontos com valores de X diferentes.</translation>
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
        <translation>Exportar valores do gráfico</translation>
    </message>
    <message>
        <source>Plotted values.csv</source>
        <translation>Valores do gráfico.csv</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Arquivo CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>Salvar gráfico como</translation>
    </message>
    <message>
        <source>Plot.png</source>
        <translation>Gráfico.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagem PNG (*.png);;Imagem SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TTiraDescubrimiento</name>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Antiguidade</translation>
    </message>
    <message>
        <source>Year of the table</source>
        <translation>Ano da tabela</translation>
    </message>
    <message>
        <source>The table as it was known in this year; the first value is antiquity</source>
        <translation>A tabela como era conhecida neste ano; o primeiro valor é a Antiguidade</translation>
    </message>
    <message>
        <source>Year slider</source>
        <translation>Controle deslizante do ano</translation>
    </message>
    <message>
        <source>From antiquity, at the left, to this year; a tick at each century</source>
        <translation>Da Antiguidade, à esquerda, até este ano; uma marca a cada século</translation>
    </message>
    <message>
        <source>%1 elements known in antiquity</source>
        <translation>%1 elementos conhecidos na Antiguidade</translation>
    </message>
    <message>
        <source>%1 elements known in %2</source>
        <translation>%1 elementos conhecidos em %2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>%1 known</source>
        <translation>%1 conhecidos</translation>
    </message>
    <message>
        <source>stop at this year</source>
        <translation>parar neste ano</translation>
    </message>
    <message>
        <source>sweep the years from here to today</source>
        <translation>percorrer os anos daqui até hoje</translation>
    </message>
</context>
<context>
    <name>crisolan::TVentanaCarta</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Carta de nuclídeos</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Meia-vida</translation>
    </message>
    <message>
        <source>Main decay mode</source>
        <translation>Modo de decaimento principal</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Colorir por:</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Ampliar (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Reduzir (Ctrl+-)</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Carta inteira</translation>
    </message>
    <message>
        <source>Whole chart (Ctrl+0)</source>
        <translation>Carta inteira (Ctrl+0)</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>&amp;Exportar imagem...</translation>
    </message>
    <message>
        <source>Export chart of nuclides</source>
        <translation>Exportar carta de nuclídeos</translation>
    </message>
    <message>
        <source>Chart of nuclides.png</source>
        <translation>Carta de nuclídeos.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Imagem PNG (*.png);;Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>Decay modes as NUBASE2020 names them: β+ is β+ and electron capture together (EC and e+ are its parts when given apart); β−n, β−2n, β+p, β+2p: particles emitted after a β decay; n, 2n, p, 2p: emitted directly; 2β−: double β decay; 24Ne+26Ne: either cluster. ?: possible, not observed. # estimate from systematics.</source>
        <translation>Modos de decaimento com os nomes da NUBASE2020: β+ é β+ e captura eletrônica juntos (EC e e+ são suas partes quando dados em separado); β−n, β−2n, β+p, β+2p: partículas emitidas após um decaimento β; n, 2n, p, 2p: emitidas diretamente; 2β−: decaimento β duplo; 24Ne+26Ne: qualquer dos dois aglomerados. ?: possível, não observado. # estimativa pela sistemática.</translation>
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
        <translation>Re&amp;duzir</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Tamanho r&amp;eal</translation>
    </message>
    <message>
        <source>Present &amp;table</source>
        <translation>Apre&amp;sentar tabela</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Zoom: %1 %</translation>
    </message>
    <message>
        <source>Zoom in: the window would not fit on the screen at the next step</source>
        <translation>Ampliar: na próxima etapa a janela não caberia na tela</translation>
    </message>
    <message>
        <source>Esc to leave</source>
        <translation>Esc para sair</translation>
    </message>
</context>
</TS>
