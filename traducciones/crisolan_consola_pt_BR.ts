<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Busqueda</name>
    <message>
        <source>&apos;%1&apos; at %2 compares nothing: a property&apos;s name goes before it</source>
        <translation>&apos;%1&apos; em %2 não compara nada: antes dele vai o nome de uma propriedade</translation>
    </message>
    <message>
        <source>unknown word &apos;%1&apos; at %2</source>
        <translation>palavra desconhecida &apos;%1&apos; em %2</translation>
    </message>
    <message>
        <source>a number from 1 to %3 is expected after &apos;%1&apos; at %2</source>
        <translation>espera-se um número de 1 a %3 depois de &apos;%1&apos; em %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: no nuclides</source>
        <translation>não é possível responder a &apos;%1&apos; em %2: sem nuclídeos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: %3</source>
        <translation>não é possível responder a &apos;%1&apos; em %2: %3</translation>
    </message>
    <message>
        <source>a number is expected after &apos;%1&apos; at %2</source>
        <translation>espera-se um número depois de &apos;%1&apos; em %2</translation>
    </message>
    <message>
        <source>unit &apos;%1&apos; at %2 does not fit %3</source>
        <translation>a unidade &apos;%1&apos; em %2 não serve para %3</translation>
    </message>
    <message>
        <source>a comparison is expected after &apos;%1&apos; at %2: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; or a range such as 2..3</source>
        <translation>espera-se uma comparação depois de &apos;%1&apos; em %2: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; ou um intervalo como 2..3</translation>
    </message>
    <message>
        <source>&apos;..&apos; and a second number are expected after &apos;%1&apos; at %2</source>
        <translation>esperam-se &apos;..&apos; e um segundo número depois de &apos;%1&apos; em %2</translation>
    </message>
    <message>
        <source>alkali metal|alkali metals|alkali</source>
        <translation>metal alcalino|metais alcalinos|alcalino|alcalinos</translation>
    </message>
    <message>
        <source>alkaline earth metal|alkaline earth metals|alkaline earth</source>
        <translation>metal alcalinoterroso|metais alcalinoterrosos|alcalinoterroso|alcalinoterrosos|metal alcalino-terroso|metais alcalino-terrosos</translation>
    </message>
    <message>
        <source>transition metal|transition metals</source>
        <translation>metal de transição|metais de transição</translation>
    </message>
    <message>
        <source>lanthanide|lanthanides|lanthanoid|lanthanoids</source>
        <translation>lantanídeo|lantanídeos|lantanoide|lantanoides</translation>
    </message>
    <message>
        <source>actinide|actinides|actinoid|actinoids</source>
        <translation>actinídeo|actinídeos|actinoide|actinoides</translation>
    </message>
    <message>
        <source>other metal|other metals|post-transition metal|post-transition metals</source>
        <translation>outro metal|outros metais|metal pós-transição|metais pós-transição</translation>
    </message>
    <message>
        <source>metalloid|metalloids</source>
        <translation>semimetal|semimetais|metaloide|metaloides</translation>
    </message>
    <message>
        <source>non-metal|non-metals|nonmetal|nonmetals</source>
        <translation>não metal|não metais|ametal|ametais</translation>
    </message>
    <message>
        <source>halogen|halogens</source>
        <translation>halogênio|halogênios</translation>
    </message>
    <message>
        <source>noble gas|noble gases</source>
        <translation>gás nobre|gases nobres</translation>
    </message>
    <message>
        <source>metal|metals</source>
        <translation>metal|metais</translation>
    </message>
    <message>
        <source>s-block|s block|block s</source>
        <translation>bloco s</translation>
    </message>
    <message>
        <source>p-block|p block|block p</source>
        <translation>bloco p</translation>
    </message>
    <message>
        <source>d-block|d block|block d</source>
        <translation>bloco d</translation>
    </message>
    <message>
        <source>f-block|f block|block f</source>
        <translation>bloco f</translation>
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
        <translation>gás|gases|gasoso|gasosos</translation>
    </message>
    <message>
        <source>group</source>
        <translation>grupo</translation>
    </message>
    <message>
        <source>period</source>
        <translation>período</translation>
    </message>
    <message>
        <source>radioactive</source>
        <translation>radioativo|radioativos</translation>
    </message>
</context>
<context>
    <name>Consola</name>
    <message>
        <source>Try &apos;crisolan --help&apos; for more information.</source>
        <translation>Tente &apos;crisolan --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help, including Qt&apos;s options for the window.</source>
        <translation>Mostra a ajuda, incluindo as opções do Qt para a janela.</translation>
    </message>
    <message>
        <source>Read the element data from FILE instead of the installed crisolan.dat, for the window and for the commands.</source>
        <translation>Lê os dados dos elementos de ARQUIVO em vez do crisolan.dat instalado, para a janela e para os comandos.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Qt&apos;s options, taken by the window:</source>
        <translation>Opções do Qt, aceitas pela janela:</translation>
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
        <translation>Licença: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
O Crisolan é software livre: você pode modificá-lo e redistribuí-lo nesses termos.
Não há nenhuma garantia, até onde a lei permitir.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>give one command at a time (--%1 and --%2)</source>
        <translation>dê um comando por vez (--%1 e --%2)</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>nada a fazer</translation>
    </message>
    <message>
        <source>cannot load the window: %1</source>
        <translation>não é possível carregar a janela: %1</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção &apos;%1&apos; precisa de um valor</translation>
    </message>
    <message>
        <source>Crisolan, a periodic table of the chemical elements.
Without a command it opens its window. The element data is read from
%1
unless --data names another file. Qt&apos;s own options (-platform, -style,
-reverse, ...) are accepted as well; --help-all lists them.
The command line speaks the system&apos;s language (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</source>
        <translation>Crisolan, uma tabela periódica dos elementos químicos.
Sem um comando, abre a sua janela. Os dados dos elementos são lidos de
%1
a menos que --data indique outro arquivo. As opções próprias do Qt
(-platform, -style, -reverse, ...) também são aceitas; --help-all as lista.
A linha de comando fala o idioma do sistema (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Give the values of --element and --rank in UNITS, a comma-separated list of any of K, °C, °F (temperatures); eV, kJ/mol (ionization energies, electron affinity); pm, Å, nm (radii); SI (µm/(m·K) for expansion, GPa for the modulus). Each other value keeps its unit.</source>
        <translation>Dar os valores de --element e --rank em UNIDADES, uma lista separada por vírgulas de K, °C, °F (temperaturas); eV, kJ/mol (energias de ionização, afinidade eletrônica); pm, Å, nm (raios); SI (µm/(m·K) para a dilatação, GPa para o módulo). Os demais valores mantêm sua unidade.</translation>
    </message>
    <message>
        <source>UNITS</source>
        <translation>UNIDADES</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of units for --units (for example K,kJ/mol,pm)</source>
        <translation>&apos;%1&apos; não é uma lista de unidades para --units (por exemplo K,kJ/mol,pm)</translation>
    </message>
</context>
<context>
    <name>Conversiones</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 não é um valor de ponto flutuante válido</translation>
    </message>
</context>
<context>
    <name>ErroresConsola</name>
    <message>
        <source>line %1, field %2</source>
        <translation>linha %1, campo %2</translation>
    </message>
</context>
<context>
    <name>Ficha</name>
    <message>
        <source>Noble Gas</source>
        <translation>Gás nobre</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Transition Metal</source>
        <translation>Metal de transição</translation>
    </message>
    <message>
        <source>Alkali Metal</source>
        <translation>Metal alcalino</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Halogênio</translation>
    </message>
    <message>
        <source>Actinide Metal</source>
        <translation>Actinídeo</translation>
    </message>
    <message>
        <source>Non-Metal</source>
        <translation>Não metal</translation>
    </message>
    <message>
        <source>Alkaline Earth Metal</source>
        <translation>Alcalinoterroso</translation>
    </message>
    <message>
        <source>Non-metal</source>
        <translation>Não metal</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>Semimetal</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Cúbica</translation>
    </message>
    <message>
        <source>Cubic: Face centered</source>
        <translation>Cúbica de faces centradas</translation>
    </message>
    <message>
        <source>Cubic: Body centered</source>
        <translation>Cúbica de corpo centrado</translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation>Ortorrômbica</translation>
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
        <translation>Número atômico</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atômica</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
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
        <translation>Configuração eletrônica</translation>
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
        <translation>Ácido/base</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Estrutura cristalina</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Eletronegatividade</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Ponto de ebulição</translation>
    </message>
    <message>
        <source>1st Ionization Potential</source>
        <translation>1º potencial de ionização</translation>
    </message>
    <message>
        <source>2nd Ionization Potential</source>
        <translation>2º potencial de ionização</translation>
    </message>
    <message>
        <source>3rd Ionization Potential</source>
        <translation>3º potencial de ionização</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Raio atômico</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Raio covalente</translation>
    </message>
    <message>
        <source>Ionic radius</source>
        <translation>Raio iônico</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>Volume atômico</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>Capacidade térmica específica</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Calor de vaporização</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Calor de fusão</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Condutividade elétrica</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Condutividade térmica</translation>
    </message>
    <message>
        <source>Coefficient of expansion</source>
        <translation>Coeficiente de dilatação</translation>
    </message>
    <message>
        <source>Modulus of elasticity</source>
        <translation>Módulo de elasticidade</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>Densidade relativa</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Ano da descoberta</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Descoberto por</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Lantanídeo</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Antiguidade</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>formula too long: more than %1 characters</source>
        <translation>fórmula longa demais: mais de %1 caracteres</translation>
    </message>
    <message>
        <source>space inside a symbol at %1</source>
        <translation>espaço dentro de um símbolo em %1</translation>
    </message>
    <message>
        <source>space inside a number at %1</source>
        <translation>espaço dentro de um número em %1</translation>
    </message>
    <message>
        <source>space before a count at %1</source>
        <translation>espaço antes de um índice em %1</translation>
    </message>
    <message>
        <source>expected an element symbol at %1</source>
        <translation>esperava-se o símbolo de um elemento em %1</translation>
    </message>
    <message>
        <source>count too large</source>
        <translation>índice grande demais</translation>
    </message>
    <message>
        <source>count of zero at %1</source>
        <translation>índice zero em %1</translation>
    </message>
    <message>
        <source>unknown element &apos;%1&apos; at %2</source>
        <translation>elemento desconhecido &apos;%1&apos; em %2</translation>
    </message>
    <message>
        <source>expected &apos;]&apos; at %1</source>
        <translation>esperava-se &apos;]&apos; em %1</translation>
    </message>
    <message>
        <source>unmatched &apos;%1&apos; at %2</source>
        <translation>&apos;%1&apos; sem par em %2</translation>
    </message>
    <message>
        <source>empty formula</source>
        <translation>fórmula vazia</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1?</source>
        <translation>os símbolos começam com letra maiúscula: você quis dizer %1?</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1 or %2?</source>
        <translation>os símbolos começam com letra maiúscula: você quis dizer %1 ou %2?</translation>
    </message>
    <message>
        <source>no nuclide data for &apos;%1&apos; at %2: %3</source>
        <translation>sem dados de nuclídeos para &apos;%1&apos; em %2: %3</translation>
    </message>
    <message>
        <source>unknown nuclide &apos;%1&apos; at %2</source>
        <translation>nuclídeo desconhecido &apos;%1&apos; em %2</translation>
    </message>
    <message>
        <source>no atomic weight for &apos;%1&apos; at %2</source>
        <translation>sem massa atômica para &apos;%1&apos; em %2</translation>
    </message>
    <message>
        <source>decimal count at %1</source>
        <translation>índice decimal em %1</translation>
    </message>
    <message>
        <source>count with a leading zero at %1</source>
        <translation>índice com zero à esquerda em %1</translation>
    </message>
</context>
<context>
    <name>Isotopos</name>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>%1 campos onde se esperam %2</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>número atômico</translation>
    </message>
    <message>
        <source>unknown element: atomic number %1</source>
        <translation>elemento desconhecido: número atômico %1</translation>
    </message>
    <message>
        <source>mass number</source>
        <translation>número de massa</translation>
    </message>
    <message>
        <source>mass number %1 is impossible for Z = %2</source>
        <translation>o número de massa %1 é impossível para Z = %2</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>massa atômica</translation>
    </message>
    <message>
        <source>mass uncertainty</source>
        <translation>incerteza da massa</translation>
    </message>
    <message>
        <source>atomic mass or its uncertainty out of range</source>
        <translation>massa atômica ou sua incerteza fora do intervalo</translation>
    </message>
    <message>
        <source>abundance</source>
        <translation>abundância</translation>
    </message>
    <message>
        <source>abundance %1 out of range</source>
        <translation>abundância %1 fora do intervalo</translation>
    </message>
    <message>
        <source>bad spin or parity</source>
        <translation>spin ou paridade inválidos</translation>
    </message>
    <message>
        <source>bad number &apos;%1&apos; for the %2</source>
        <translation>número inválido &apos;%1&apos; no campo %2</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>meia-vida</translation>
    </message>
    <message>
        <source>half-life %1 is not positive</source>
        <translation>a meia-vida %1 não é positiva</translation>
    </message>
    <message>
        <source>decay intensity</source>
        <translation>intensidade de decaimento</translation>
    </message>
    <message>
        <source>decay intensity %1 out of range</source>
        <translation>intensidade de decaimento %1 fora do intervalo</translation>
    </message>
    <message>
        <source>bad decay mode &apos;%1&apos;</source>
        <translation>modo de decaimento inválido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is there twice (also on line %2)</source>
        <translation>%1 aparece duas vezes (também na linha %2)</translation>
    </message>
    <message>
        <source>%1 comes after %2: the lines are not in order of Z and A</source>
        <translation>%1 vem depois de %2: as linhas não estão em ordem de Z e A</translation>
    </message>
    <message>
        <source>%1: the file holds no nuclides</source>
        <translation>%1: o arquivo não contém nuclídeos</translation>
    </message>
    <message>
        <source>half-life %1 s is outside %2 s to %3 s</source>
        <translation>a meia-vida %1 s está fora de %2 s a %3 s</translation>
    </message>
</context>
<context>
    <name>LectorArchivo</name>
    <message>
        <source>Is a folder, not a file</source>
        <translation>É uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1, line %2: longer than %3 bytes</source>
        <translation>%1, linha %2: mais de %3 bytes</translation>
    </message>
    <message>
        <source>The data file is longer than %1 bytes</source>
        <translation>O arquivo de dados tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: mais de %2 bytes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds a NUL byte</source>
        <translation>A linha %1 do arquivo de dados contém um byte NUL</translation>
    </message>
    <message>
        <source>%1, line %2: a NUL byte</source>
        <translation>%1, linha %2: um byte NUL</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text (byte %3); the file must be saved as UTF-8, not in another encoding such as Windows-1252</source>
        <translation>%1, linha %2: não é texto UTF-8 (byte %3); o arquivo deve ser salvo em UTF-8, não em outra codificação como Windows-1252</translation>
    </message>
    <message>
        <source>%1, line %2: a control character (byte %3)</source>
        <translation>%1, linha %2: um caractere de controle (byte %3)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, linha %2: %3</translation>
    </message>
</context>
<context>
    <name>Ordenes</name>
    <message>
        <source>no element is called &apos;%1&apos;: give an atomic number from 1 to %2, a symbol or a name.</source>
        <translation>nenhum elemento se chama &apos;%1&apos;: informe um número atômico de 1 a %2, um símbolo ou um nome.</translation>
    </message>
    <message>
        <source>there is no property &apos;%1&apos;. The properties are:</source>
        <translation>não existe a propriedade &apos;%1&apos;. As propriedades são:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Print every property of one element, X being its atomic number, symbol or name.</source>
        <translation>Mostra todas as propriedades de um elemento, sendo X o seu número atômico, símbolo ou nome.</translation>
    </message>
    <message>
        <source>PROPERTY</source>
        <translation>PROPRIEDADE</translation>
    </message>
    <message>
        <source>Print the finder&apos;s ranking by PROPERTY as CSV (see --list-properties).</source>
        <translation>Mostra em CSV a classificação da busca por PROPRIEDADE (veja --list-properties).</translation>
    </message>
    <message>
        <source>Print the names of the properties --rank takes, the finder&apos;s first.</source>
        <translation>Mostra os nomes das propriedades que --rank aceita, primeiro as da busca.</translation>
    </message>
    <message>
        <source>FORMULA</source>
        <translation>FÓRMULA</translation>
    </message>
    <message>
        <source>Print the molar mass of FORMULA (for example &quot;CuSO4*5H2O&quot;) and its composition.</source>
        <translation>Mostra a massa molar de FÓRMULA (por exemplo &quot;CuSO4*5H2O&quot;) e a sua composição.</translation>
    </message>
    <message>
        <source>Print the nuclides of element X (atomic number, symbol or name) as CSV, read from crisolan-isotopes.dat beside the data file.</source>
        <translation>Mostra em CSV os nuclídeos do elemento X (número atômico, símbolo ou nome), lidos de crisolan-isotopes.dat ao lado do arquivo de dados.</translation>
    </message>
</context>
<context>
    <name>PropiedadesExtra</name>
    <message>
        <source>this is not the column line the program reads</source>
        <translation>esta não é a linha de colunas que o programa lê</translation>
    </message>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>%1 campos onde se esperam %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>&apos;%1&apos; não é um número atômico de 1 a %2</translation>
    </message>
    <message>
        <source>a second line for element %1 (also line %2)</source>
        <translation>uma segunda linha para o elemento %1 (também na linha %2)</translation>
    </message>
    <message>
        <source>%1: the file has no column line</source>
        <translation>%1: o arquivo não tem linha de colunas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number</source>
        <translation>&apos;%1&apos; não é um número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no oxidation state</source>
        <translation>&apos;%1&apos; não é um estado de oxidação</translation>
    </message>
    <message>
        <source>oxidation state %1 given twice</source>
        <translation>estado de oxidação %1 dado duas vezes</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, linha %2: %3</translation>
    </message>
    <message>
        <source>%1, line %2, field %3 (%4): %5</source>
        <translation>%1, linha %2, campo %3 (%4): %5</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Afinidade eletrônica</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>Raio de van der Waals</translation>
    </message>
    <message>
        <source>Abundance in the crust</source>
        <translation>Abundância na crosta</translation>
    </message>
    <message>
        <source>Abundance in sea water</source>
        <translation>Abundância na água do mar</translation>
    </message>
    <message>
        <source>Critical temperature</source>
        <translation>Temperatura crítica</translation>
    </message>
    <message>
        <source>Critical pressure</source>
        <translation>Pressão crítica</translation>
    </message>
    <message>
        <source>Triple point temperature</source>
        <translation>Temperatura do ponto triplo</translation>
    </message>
    <message>
        <source>Triple point pressure</source>
        <translation>Pressão do ponto triplo</translation>
    </message>
    <message>
        <source>Dipole polarizability</source>
        <translation>Polarizabilidade de dipolo</translation>
    </message>
    <message>
        <source>Metallic radius</source>
        <translation>Raio metálico</translation>
    </message>
    <message>
        <source>Oxidation states ([common])</source>
        <translation>Estados de oxidação ([comuns])</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>write error: %1</source>
        <translation>erro de escrita: %1</translation>
    </message>
    <message>
        <source>cannot open the display; terminal commands are listed by crisolan --help</source>
        <translation>não é possível abrir a tela; crisolan --help lista os comandos de terminal</translation>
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
        <translation>Massa molar: %1 g/mol</translation>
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
        <translation>Massa (g/mol)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>% massa</translation>
    </message>
    <message>
        <source>Note: %1; mass numbers are used for %2.</source>
        <translation>Nota: %1; para %2 usam-se números de massa.</translation>
    </message>
    <message>
        <source>contains elements without a standard atomic weight</source>
        <translation>contém elementos sem massa atômica padrão</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>Atomic number / Atomic number</source>
        <translation>Número atômico / Número atômico</translation>
    </message>
    <message>
        <source>Atomic weight / Atomic number</source>
        <translation>Massa atômica / Número atômico</translation>
    </message>
    <message>
        <source>Melting point / Atomic number</source>
        <translation>Ponto de fusão / Número atômico</translation>
    </message>
    <message>
        <source>Boiling point / Atomic number</source>
        <translation>Ponto de ebulição / Número atômico</translation>
    </message>
    <message>
        <source>Electronegativity / Atomic number</source>
        <translation>Eletronegatividade / Número atômico</translation>
    </message>
    <message>
        <source>Density / Atomic number</source>
        <translation>Densidade / Número atômico</translation>
    </message>
    <message>
        <source>First Ionization Potential / Atomic number</source>
        <translation>Primeiro potencial de ionização / Número atômico</translation>
    </message>
    <message>
        <source>Second Ionization Potential / Atomic number</source>
        <translation>Segundo potencial de ionização / Número atômico</translation>
    </message>
    <message>
        <source>Third Ionization Potential / Atomic number</source>
        <translation>Terceiro potencial de ionização / Número atômico</translation>
    </message>
    <message>
        <source>Atomic radius / Atomic number</source>
        <translation>Raio atômico / Número atômico</translation>
    </message>
    <message>
        <source>Covalent radius / Atomic number</source>
        <translation>Raio covalente / Número atômico</translation>
    </message>
    <message>
        <source>Atomic volume / Atomic number</source>
        <translation>Volume atômico / Número atômico</translation>
    </message>
    <message>
        <source>Specific heat capacity / Atomic number</source>
        <translation>Capacidade térmica específica / Número atômico</translation>
    </message>
    <message>
        <source>Heat of vaporization / Atomic number</source>
        <translation>Calor de vaporização / Número atômico</translation>
    </message>
    <message>
        <source>Heat of fusion / Atomic number</source>
        <translation>Calor de fusão / Número atômico</translation>
    </message>
    <message>
        <source>Electrical conductivity / Atomic number</source>
        <translation>Condutividade elétrica / Número atômico</translation>
    </message>
    <message>
        <source>Thermal conductivity / Atomic number</source>
        <translation>Condutividade térmica / Número atômico</translation>
    </message>
    <message>
        <source>Coefficient of expansion / Atomic number</source>
        <translation>Coeficiente de dilatação / Número atômico</translation>
    </message>
    <message>
        <source>Modulus of elasticity / Atomic number</source>
        <translation>Módulo de elasticidade / Número atômico</translation>
    </message>
</context>
<context>
    <name>TextosIdioma</name>
    <message>
        <source>fewer than %1 TAB-terminated fields</source>
        <translation>menos de %1 campos terminados em TAB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>&apos;%1&apos; não é um número atômico de 1 a %2</translation>
    </message>
    <message>
        <source>a second line for element %1</source>
        <translation>uma segunda linha para o elemento %1</translation>
    </message>
</context>
<context>
    <name>UnitLista</name>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file is longer than %2 bytes</source>
        <translation>A linha %1 do arquivo de dados tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>Line %1 of the data file</source>
        <translation>Linha %1 do arquivo de dados</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>A linha</translation>
    </message>
    <message>
        <source>%1 has only %2 of its %3 tab-terminated fields</source>
        <translation>%1 tem só %2 dos seus %3 campos terminados em tabulação</translation>
    </message>
    <message>
        <source>Line %1 of the data file is missing: the file ends after %2 of the %3 element lines</source>
        <translation>Falta a linha %1 do arquivo de dados: o arquivo termina depois de %2 das %3 linhas de elementos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite atomic weight</source>
        <translation>&apos;%1&apos; não é uma massa atômica finita</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2: the first %3 lines hold elements 1 to %3</source>
        <translation>A linha %1 do arquivo de dados contém o número atômico %2: as primeiras %3 linhas contêm os elementos de 1 a %3</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 where element %1 belongs</source>
        <translation>A linha %1 do arquivo de dados contém o número atômico %2 onde fica o elemento %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 again (also line %3)</source>
        <translation>A linha %1 do arquivo de dados contém de novo o número atômico %2 (também na linha %3)</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>First ionization potential (%1)</source>
        <translation>Primeiro potencial de ionização (%1)</translation>
    </message>
    <message>
        <source>Second ionization potential (%1)</source>
        <translation>Segundo potencial de ionização (%1)</translation>
    </message>
    <message>
        <source>Third ionization potential (%1)</source>
        <translation>Terceiro potencial de ionização (%1)</translation>
    </message>
    <message>
        <source>Heat of vaporization (%1)</source>
        <translation>Calor de vaporização (%1)</translation>
    </message>
    <message>
        <source>Heat of fusion (%1)</source>
        <translation>Calor de fusão (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Massa atômica</translation>
    </message>
    <message>
        <source>Melting point (%1)</source>
        <translation>Ponto de fusão (%1)</translation>
    </message>
    <message>
        <source>Boiling point (%1)</source>
        <translation>Ponto de ebulição (%1)</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Eletronegatividade</translation>
    </message>
    <message>
        <source>Density %1</source>
        <translation>Densidade %1</translation>
    </message>
    <message>
        <source>Atomic radius (%1)</source>
        <translation>Raio atômico (%1)</translation>
    </message>
    <message>
        <source>Covalent radius (%1)</source>
        <translation>Raio covalente (%1)</translation>
    </message>
    <message>
        <source>Atomic volume
(%1)</source>
        <translation>Volume atômico
(%1)</translation>
    </message>
    <message>
        <source>Specific heat capacity (%1)</source>
        <translation>Capacidade térmica específica (%1)</translation>
    </message>
    <message>
        <source>Electrical conductivity
(%1)</source>
        <translation>Condutividade elétrica
(%1)</translation>
    </message>
    <message>
        <source>Thermal conductivity (%1)</source>
        <translation>Condutividade térmica (%1)</translation>
    </message>
    <message>
        <source>Coefficient of expansion
(%1)</source>
        <translation>Coeficiente de dilatação
(%1)</translation>
    </message>
    <message>
        <source>Modulus of elasticity
(%1)</source>
        <translation>Módulo de elasticidade
(%1)</translation>
    </message>
</context>
</TS>
