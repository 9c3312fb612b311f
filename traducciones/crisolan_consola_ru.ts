<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Busqueda</name>
    <message>
        <source>&apos;%1&apos; at %2 compares nothing: a property&apos;s name goes before it</source>
        <translation>&apos;%1&apos; на позиции %2 ни с чем не сравнивает: перед ним нужно название свойства</translation>
    </message>
    <message>
        <source>unknown word &apos;%1&apos; at %2</source>
        <translation>неизвестное слово &apos;%1&apos; на позиции %2</translation>
    </message>
    <message>
        <source>a number from 1 to %3 is expected after &apos;%1&apos; at %2</source>
        <translation>после &apos;%1&apos; на позиции %2 ожидается число от 1 до %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: no nuclides</source>
        <translation>на &apos;%1&apos; на позиции %2 нет ответа: нет данных о нуклидах</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: %3</source>
        <translation>на &apos;%1&apos; на позиции %2 нет ответа: %3</translation>
    </message>
    <message>
        <source>a number is expected after &apos;%1&apos; at %2</source>
        <translation>после &apos;%1&apos; на позиции %2 ожидается число</translation>
    </message>
    <message>
        <source>unit &apos;%1&apos; at %2 does not fit %3</source>
        <translation>единица &apos;%1&apos; на позиции %2 не подходит для %3</translation>
    </message>
    <message>
        <source>a comparison is expected after &apos;%1&apos; at %2: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; or a range such as 2..3</source>
        <translation>после &apos;%1&apos; на позиции %2 ожидается сравнение: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; или диапазон, например 2..3</translation>
    </message>
    <message>
        <source>&apos;..&apos; and a second number are expected after &apos;%1&apos; at %2</source>
        <translation>после &apos;%1&apos; на позиции %2 ожидаются &apos;..&apos; и второе число</translation>
    </message>
    <message>
        <source>alkali metal|alkali metals|alkali</source>
        <translation>щелочной металл|щелочные металлы|щелочной|щелочные</translation>
    </message>
    <message>
        <source>alkaline earth metal|alkaline earth metals|alkaline earth</source>
        <translation>щёлочноземельный металл|щёлочноземельные металлы|щёлочноземельный|щёлочноземельные</translation>
    </message>
    <message>
        <source>transition metal|transition metals</source>
        <translation>переходный металл|переходные металлы</translation>
    </message>
    <message>
        <source>lanthanide|lanthanides|lanthanoid|lanthanoids</source>
        <translation>лантаноид|лантаноиды|лантанид|лантаниды</translation>
    </message>
    <message>
        <source>actinide|actinides|actinoid|actinoids</source>
        <translation>актиноид|актиноиды|актинид|актиниды</translation>
    </message>
    <message>
        <source>other metal|other metals|post-transition metal|post-transition metals</source>
        <translation>постпереходный металл|постпереходные металлы|другой металл|другие металлы</translation>
    </message>
    <message>
        <source>metalloid|metalloids</source>
        <translation>металлоид|металлоиды|полуметалл|полуметаллы</translation>
    </message>
    <message>
        <source>non-metal|non-metals|nonmetal|nonmetals</source>
        <translation>неметалл|неметаллы</translation>
    </message>
    <message>
        <source>halogen|halogens</source>
        <translation>галоген|галогены</translation>
    </message>
    <message>
        <source>noble gas|noble gases</source>
        <translation>благородный газ|благородные газы|инертный газ|инертные газы</translation>
    </message>
    <message>
        <source>metal|metals</source>
        <translation>металл|металлы</translation>
    </message>
    <message>
        <source>s-block|s block|block s</source>
        <translation>s-блок|s блок|блок s|с-блок|блок с</translation>
    </message>
    <message>
        <source>p-block|p block|block p</source>
        <translation>p-блок|p блок|блок p|р-блок|блок р</translation>
    </message>
    <message>
        <source>d-block|d block|block d</source>
        <translation>d-блок|d блок|блок d</translation>
    </message>
    <message>
        <source>f-block|f block|block f</source>
        <translation>f-блок|f блок|блок f</translation>
    </message>
    <message>
        <source>solid|solids</source>
        <translation>твёрдый|твёрдые|твёрдое</translation>
    </message>
    <message>
        <source>liquid|liquids</source>
        <translation>жидкий|жидкие|жидкое|жидкость</translation>
    </message>
    <message>
        <source>gas|gases|gaseous</source>
        <translation>газ|газы|газообразный|газообразные|газообразное</translation>
    </message>
    <message>
        <source>group</source>
        <translation>группа</translation>
    </message>
    <message>
        <source>period</source>
        <translation>период</translation>
    </message>
    <message>
        <source>radioactive</source>
        <translation>радиоактивный|радиоактивные|радиоактивное</translation>
    </message>
</context>
<context>
    <name>Consola</name>
    <message>
        <source>Try &apos;crisolan --help&apos; for more information.</source>
        <translation>Подробнее: «crisolan --help».</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показать справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help, including Qt&apos;s options for the window.</source>
        <translation>Показать справку вместе с параметрами Qt для окна.</translation>
    </message>
    <message>
        <source>Read the element data from FILE instead of the installed crisolan.dat, for the window and for the commands.</source>
        <translation>Читать данные элементов из ФАЙЛА вместо установленного crisolan.dat, и для окна, и для команд.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>Qt&apos;s options, taken by the window:</source>
        <translation>Параметры Qt, которые принимает окно:</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>Licence: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan is free software: you may change it and pass it on under those terms.
It comes with no warranty, as far as the law allows.
</source>
        <translation>Лицензия: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan — свободная программа: её можно изменять и распространять на этих условиях.
Она поставляется без каких-либо гарантий в той мере, в какой это допускает закон.
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>непредвиденный аргумент «%1»</translation>
    </message>
    <message>
        <source>give one command at a time (--%1 and --%2)</source>
        <translation>указывайте одну команду за раз (--%1 и --%2)</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>делать нечего</translation>
    </message>
    <message>
        <source>cannot load the window: %1</source>
        <translation>не удалось загрузить окно: %1</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>Crisolan, a periodic table of the chemical elements.
Without a command it opens its window. The element data is read from
%1
unless --data names another file. Qt&apos;s own options (-platform, -style,
-reverse, ...) are accepted as well; --help-all lists them.
The command line speaks the system&apos;s language (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</source>
        <translation>Crisolan — периодическая таблица химических элементов.
Без команды открывает своё окно. Данные элементов читаются из
%1,
если --data не указывает другой файл. Принимаются и параметры самой Qt
(-platform, -style, -reverse, ...); их перечисляет --help-all.
Командная строка говорит на языке системы (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Give the values of --element and --rank in UNITS, a comma-separated list of any of K, °C, °F (temperatures); eV, kJ/mol (ionization energies, electron affinity); pm, Å, nm (radii); SI (µm/(m·K) for expansion, GPa for the modulus). Each other value keeps its unit.</source>
        <translation>Выводить значения --element и --rank в ЕДИНИЦАХ: список через запятую из K, °C, °F (температуры); eV, kJ/mol (энергии ионизации, сродство к электрону); pm, Å, nm (радиусы); SI (µm/(m·K) для расширения, GPa для модуля). Остальные значения сохраняют свою единицу.</translation>
    </message>
    <message>
        <source>UNITS</source>
        <translation>ЕДИНИЦЫ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of units for --units (for example K,kJ/mol,pm)</source>
        <translation>«%1» — не список единиц для --units (например, K,kJ/mol,pm)</translation>
    </message>
</context>
<context>
    <name>Conversiones</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 — недопустимое целое число</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 — недопустимое число с плавающей точкой</translation>
    </message>
</context>
<context>
    <name>ErroresConsola</name>
    <message>
        <source>line %1, field %2</source>
        <translation>строка %1, поле %2</translation>
    </message>
</context>
<context>
    <name>Ficha</name>
    <message>
        <source>Noble Gas</source>
        <translation>Благородный газ</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Металл</translation>
    </message>
    <message>
        <source>Transition Metal</source>
        <translation>Переходный металл</translation>
    </message>
    <message>
        <source>Alkali Metal</source>
        <translation>Щелочной металл</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>Галоген</translation>
    </message>
    <message>
        <source>Actinide Metal</source>
        <translation>Актиноид</translation>
    </message>
    <message>
        <source>Non-Metal</source>
        <translation>Неметалл</translation>
    </message>
    <message>
        <source>Alkaline Earth Metal</source>
        <translation>Щёлочноземельный металл</translation>
    </message>
    <message>
        <source>Non-metal</source>
        <translation>Неметалл</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>Полуметалл</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Кубическая</translation>
    </message>
    <message>
        <source>Cubic: Face centered</source>
        <translation>Кубическая гранецентрированная</translation>
    </message>
    <message>
        <source>Cubic: Body centered</source>
        <translation>Кубическая объёмноцентрированная</translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation>Ромбическая</translation>
    </message>
    <message>
        <source>Rhombohedral</source>
        <translation>Ромбоэдрическая</translation>
    </message>
    <message>
        <source>Monoclinic</source>
        <translation>Моноклинная</translation>
    </message>
    <message>
        <source>Tetragonal</source>
        <translation>Тетрагональная</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>Гексагональная</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>Кислотный</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основный</translation>
    </message>
    <message>
        <source>Amphoteric</source>
        <translation>Амфотерный</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Атомный номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Атомная масса</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Тип элемента</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Электронная конфигурация</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Оболочки</translation>
    </message>
    <message>
        <source>Valence</source>
        <translation>Валентность</translation>
    </message>
    <message>
        <source>Acid/Base</source>
        <translation>Кисл./осн. свойства</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>Кристаллическая структура</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Электроотрицательность</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Температура плавления</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Температура кипения</translation>
    </message>
    <message>
        <source>1st Ionization Potential</source>
        <translation>1-я энергия ионизации</translation>
    </message>
    <message>
        <source>2nd Ionization Potential</source>
        <translation>2-я энергия ионизации</translation>
    </message>
    <message>
        <source>3rd Ionization Potential</source>
        <translation>3-я энергия ионизации</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>Атомный радиус</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>Ковалентный радиус</translation>
    </message>
    <message>
        <source>Ionic radius</source>
        <translation>Ионный радиус</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>Атомный объём</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>Удельная теплоёмкость</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>Теплота испарения</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>Теплота плавления</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>Электропроводность</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Теплопроводность</translation>
    </message>
    <message>
        <source>Coefficient of expansion</source>
        <translation>Коэффициент расширения</translation>
    </message>
    <message>
        <source>Modulus of elasticity</source>
        <translation>Модуль упругости</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>Относительная плотность</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Год открытия</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Кем открыт</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Лантаноид</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Древность</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>formula too long: more than %1 characters</source>
        <translation>формула слишком длинная: больше %1 символов</translation>
    </message>
    <message>
        <source>space inside a symbol at %1</source>
        <translation>пробел внутри символа на позиции %1</translation>
    </message>
    <message>
        <source>space inside a number at %1</source>
        <translation>пробел внутри числа на позиции %1</translation>
    </message>
    <message>
        <source>space before a count at %1</source>
        <translation>пробел перед индексом на позиции %1</translation>
    </message>
    <message>
        <source>expected an element symbol at %1</source>
        <translation>ожидался символ элемента на позиции %1</translation>
    </message>
    <message>
        <source>count too large</source>
        <translation>слишком большой индекс</translation>
    </message>
    <message>
        <source>count of zero at %1</source>
        <translation>нулевой индекс на позиции %1</translation>
    </message>
    <message>
        <source>unknown element &apos;%1&apos; at %2</source>
        <translation>неизвестный элемент «%1» на позиции %2</translation>
    </message>
    <message>
        <source>expected &apos;]&apos; at %1</source>
        <translation>ожидалась «]» на позиции %1</translation>
    </message>
    <message>
        <source>unmatched &apos;%1&apos; at %2</source>
        <translation>«%1» без пары на позиции %2</translation>
    </message>
    <message>
        <source>empty formula</source>
        <translation>пустая формула</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1?</source>
        <translation>символы начинаются с заглавной буквы: может быть, %1?</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1 or %2?</source>
        <translation>символы начинаются с заглавной буквы: может быть, %1 или %2?</translation>
    </message>
    <message>
        <source>no nuclide data for &apos;%1&apos; at %2: %3</source>
        <translation>нет данных о нуклиде «%1» на позиции %2: %3</translation>
    </message>
    <message>
        <source>unknown nuclide &apos;%1&apos; at %2</source>
        <translation>неизвестный нуклид «%1» на позиции %2</translation>
    </message>
    <message>
        <source>no atomic weight for &apos;%1&apos; at %2</source>
        <translation>у «%1» нет атомной массы (позиция %2)</translation>
    </message>
    <message>
        <source>decimal count at %1</source>
        <translation>дробный индекс на позиции %1</translation>
    </message>
    <message>
        <source>count with a leading zero at %1</source>
        <translation>индекс с ведущим нулём на позиции %1</translation>
    </message>
</context>
<context>
    <name>Isotopos</name>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>полей: %1, а ожидается %2</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>атомный номер</translation>
    </message>
    <message>
        <source>unknown element: atomic number %1</source>
        <translation>неизвестный элемент: атомный номер %1</translation>
    </message>
    <message>
        <source>mass number</source>
        <translation>массовое число</translation>
    </message>
    <message>
        <source>mass number %1 is impossible for Z = %2</source>
        <translation>массовое число %1 невозможно при Z = %2</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>атомная масса</translation>
    </message>
    <message>
        <source>mass uncertainty</source>
        <translation>погрешность массы</translation>
    </message>
    <message>
        <source>atomic mass or its uncertainty out of range</source>
        <translation>атомная масса или её погрешность вне допустимого диапазона</translation>
    </message>
    <message>
        <source>abundance</source>
        <translation>распространённость</translation>
    </message>
    <message>
        <source>abundance %1 out of range</source>
        <translation>распространённость %1 вне допустимого диапазона</translation>
    </message>
    <message>
        <source>bad spin or parity</source>
        <translation>неверный спин или чётность</translation>
    </message>
    <message>
        <source>bad number &apos;%1&apos; for the %2</source>
        <translation>неверное число «%1» в поле «%2»</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>период полураспада</translation>
    </message>
    <message>
        <source>half-life %1 is not positive</source>
        <translation>период полураспада %1 не положителен</translation>
    </message>
    <message>
        <source>decay intensity</source>
        <translation>интенсивность распада</translation>
    </message>
    <message>
        <source>decay intensity %1 out of range</source>
        <translation>интенсивность распада %1 вне допустимого диапазона</translation>
    </message>
    <message>
        <source>bad decay mode &apos;%1&apos;</source>
        <translation>неверный тип распада «%1»</translation>
    </message>
    <message>
        <source>%1 is there twice (also on line %2)</source>
        <translation>%1 встречается дважды (также в строке %2)</translation>
    </message>
    <message>
        <source>%1 comes after %2: the lines are not in order of Z and A</source>
        <translation>%1 идёт после %2: строки не упорядочены по Z и A</translation>
    </message>
    <message>
        <source>%1: the file holds no nuclides</source>
        <translation>%1: в файле нет ни одного нуклида</translation>
    </message>
    <message>
        <source>half-life %1 s is outside %2 s to %3 s</source>
        <translation>период полураспада %1 с вне диапазона от %2 с до %3 с</translation>
    </message>
</context>
<context>
    <name>LectorArchivo</name>
    <message>
        <source>Is a folder, not a file</source>
        <translation>Это папка, а не файл</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>%1, line %2: longer than %3 bytes</source>
        <translation>%1, строка %2: длиннее %3 байт</translation>
    </message>
    <message>
        <source>The data file is longer than %1 bytes</source>
        <translation>Файл данных длиннее %1 байт</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1: длиннее %2 байт</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds a NUL byte</source>
        <translation>Строка %1 файла данных содержит байт NUL</translation>
    </message>
    <message>
        <source>%1, line %2: a NUL byte</source>
        <translation>%1, строка %2: байт NUL</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text (byte %3); the file must be saved as UTF-8, not in another encoding such as Windows-1252</source>
        <translation>%1, строка %2: не текст UTF-8 (байт %3); файл нужно сохранить в UTF-8, а не в другой кодировке, например Windows-1252</translation>
    </message>
    <message>
        <source>%1, line %2: a control character (byte %3)</source>
        <translation>%1, строка %2: управляющий символ (байт %3)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
</context>
<context>
    <name>Ordenes</name>
    <message>
        <source>no element is called &apos;%1&apos;: give an atomic number from 1 to %2, a symbol or a name.</source>
        <translation>нет элемента с названием «%1»: укажите атомный номер от 1 до %2, символ или название.</translation>
    </message>
    <message>
        <source>there is no property &apos;%1&apos;. The properties are:</source>
        <translation>нет свойства «%1». Свойства:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Print every property of one element, X being its atomic number, symbol or name.</source>
        <translation>Вывести все свойства одного элемента; X — его атомный номер, символ или название.</translation>
    </message>
    <message>
        <source>PROPERTY</source>
        <translation>СВОЙСТВО</translation>
    </message>
    <message>
        <source>Print the finder&apos;s ranking by PROPERTY as CSV (see --list-properties).</source>
        <translation>Вывести в CSV список поиска, упорядоченный по СВОЙСТВУ (см. --list-properties).</translation>
    </message>
    <message>
        <source>Print the names of the properties --rank takes, the finder&apos;s first.</source>
        <translation>Вывести названия свойств, которые принимает --rank, сначала свойства поиска.</translation>
    </message>
    <message>
        <source>FORMULA</source>
        <translation>ФОРМУЛА</translation>
    </message>
    <message>
        <source>Print the molar mass of FORMULA (for example &quot;CuSO4*5H2O&quot;) and its composition.</source>
        <translation>Вывести молярную массу ФОРМУЛЫ (например, &quot;CuSO4*5H2O&quot;) и её состав.</translation>
    </message>
    <message>
        <source>Print the nuclides of element X (atomic number, symbol or name) as CSV, read from crisolan-isotopes.dat beside the data file.</source>
        <translation>Вывести в CSV нуклиды элемента X (атомный номер, символ или название), прочитанные из crisolan-isotopes.dat рядом с файлом данных.</translation>
    </message>
</context>
<context>
    <name>PropiedadesExtra</name>
    <message>
        <source>this is not the column line the program reads</source>
        <translation>это не та строка столбцов, которую читает программа</translation>
    </message>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>полей: %1, а ожидается %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>«%1» — не атомный номер от 1 до %2</translation>
    </message>
    <message>
        <source>a second line for element %1 (also line %2)</source>
        <translation>вторая строка для элемента %1 (также строка %2)</translation>
    </message>
    <message>
        <source>%1: the file has no column line</source>
        <translation>%1: в файле нет строки столбцов</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no oxidation state</source>
        <translation>«%1» — не степень окисления</translation>
    </message>
    <message>
        <source>oxidation state %1 given twice</source>
        <translation>степень окисления %1 указана дважды</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>%1, line %2, field %3 (%4): %5</source>
        <translation>%1, строка %2, поле %3 (%4): %5</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>Сродство к электрону</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>Ван-дер-ваальсов радиус</translation>
    </message>
    <message>
        <source>Abundance in the crust</source>
        <translation>Распространённость в земной коре</translation>
    </message>
    <message>
        <source>Abundance in sea water</source>
        <translation>Содержание в морской воде</translation>
    </message>
    <message>
        <source>Critical temperature</source>
        <translation>Критическая температура</translation>
    </message>
    <message>
        <source>Critical pressure</source>
        <translation>Критическое давление</translation>
    </message>
    <message>
        <source>Triple point temperature</source>
        <translation>Температура тройной точки</translation>
    </message>
    <message>
        <source>Triple point pressure</source>
        <translation>Давление тройной точки</translation>
    </message>
    <message>
        <source>Dipole polarizability</source>
        <translation>Дипольная поляризуемость</translation>
    </message>
    <message>
        <source>Metallic radius</source>
        <translation>Металлический радиус</translation>
    </message>
    <message>
        <source>Oxidation states ([common])</source>
        <translation>Степени окисления ([обычные])</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>write error: %1</source>
        <translation>ошибка записи: %1</translation>
    </message>
    <message>
        <source>cannot open the display; terminal commands are listed by crisolan --help</source>
        <translation>не удалось открыть дисплей; команды для терминала перечисляет crisolan --help</translation>
    </message>
</context>
<context>
    <name>TextoFormula</name>
    <message>
        <source>Formula: %1</source>
        <translation>Формула: %1</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Молярная масса: %1 г/моль</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Атомов</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>Масса, г/моль</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Доля, %</translation>
    </message>
    <message>
        <source>Note: %1; mass numbers are used for %2.</source>
        <translation>Примечание: %1; для %2 взяты массовые числа.</translation>
    </message>
    <message>
        <source>contains elements without a standard atomic weight</source>
        <translation>есть элементы без стандартной атомной массы</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>Atomic number / Atomic number</source>
        <translation>Атомный номер / Атомный номер</translation>
    </message>
    <message>
        <source>Atomic weight / Atomic number</source>
        <translation>Атомная масса / Атомный номер</translation>
    </message>
    <message>
        <source>Melting point / Atomic number</source>
        <translation>Температура плавления / Атомный номер</translation>
    </message>
    <message>
        <source>Boiling point / Atomic number</source>
        <translation>Температура кипения / Атомный номер</translation>
    </message>
    <message>
        <source>Electronegativity / Atomic number</source>
        <translation>Электроотрицательность / Атомный номер</translation>
    </message>
    <message>
        <source>Density / Atomic number</source>
        <translation>Плотность / Атомный номер</translation>
    </message>
    <message>
        <source>First Ionization Potential / Atomic number</source>
        <translation>1-я энергия ионизации / Атомный номер</translation>
    </message>
    <message>
        <source>Second Ionization Potential / Atomic number</source>
        <translation>2-я энергия ионизации / Атомный номер</translation>
    </message>
    <message>
        <source>Third Ionization Potential / Atomic number</source>
        <translation>3-я энергия ионизации / Атомный номер</translation>
    </message>
    <message>
        <source>Atomic radius / Atomic number</source>
        <translation>Атомный радиус / Атомный номер</translation>
    </message>
    <message>
        <source>Covalent radius / Atomic number</source>
        <translation>Ковалентный радиус / Атомный номер</translation>
    </message>
    <message>
        <source>Atomic volume / Atomic number</source>
        <translation>Атомный объём / Атомный номер</translation>
    </message>
    <message>
        <source>Specific heat capacity / Atomic number</source>
        <translation>Удельная теплоёмкость / Атомный номер</translation>
    </message>
    <message>
        <source>Heat of vaporization / Atomic number</source>
        <translation>Теплота испарения / Атомный номер</translation>
    </message>
    <message>
        <source>Heat of fusion / Atomic number</source>
        <translation>Теплота плавления / Атомный номер</translation>
    </message>
    <message>
        <source>Electrical conductivity / Atomic number</source>
        <translation>Электропроводность / Атомный номер</translation>
    </message>
    <message>
        <source>Thermal conductivity / Atomic number</source>
        <translation>Теплопроводность / Атомный номер</translation>
    </message>
    <message>
        <source>Coefficient of expansion / Atomic number</source>
        <translation>Коэффициент расширения / Атомный номер</translation>
    </message>
    <message>
        <source>Modulus of elasticity / Atomic number</source>
        <translation>Модуль упругости / Атомный номер</translation>
    </message>
</context>
<context>
    <name>TextosIdioma</name>
    <message>
        <source>fewer than %1 TAB-terminated fields</source>
        <translation>меньше %1 полей, оканчивающихся табуляцией</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>«%1» — не атомный номер от 1 до %2</translation>
    </message>
    <message>
        <source>a second line for element %1</source>
        <translation>вторая строка для элемента %1</translation>
    </message>
</context>
<context>
    <name>UnitLista</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file is longer than %2 bytes</source>
        <translation>Строка %1 файла данных длиннее %2 байт</translation>
    </message>
    <message>
        <source>Line %1 of the data file</source>
        <translation>Строка %1 файла данных</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>%1 has only %2 of its %3 tab-terminated fields</source>
        <translation>В %1 только %2 из %3 полей, оканчивающихся табуляцией</translation>
    </message>
    <message>
        <source>Line %1 of the data file is missing: the file ends after %2 of the %3 element lines</source>
        <translation>Нет строки %1 файла данных: файл кончается после %2 из %3 строк элементов</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite atomic weight</source>
        <translation>«%1» — не конечная атомная масса</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2: the first %3 lines hold elements 1 to %3</source>
        <translation>В строке %1 файла данных атомный номер %2: первые %3 строк — это элементы с 1 по %3</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 where element %1 belongs</source>
        <translation>В строке %1 файла данных атомный номер %2, а должен быть элемент %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 again (also line %3)</source>
        <translation>В строке %1 файла данных снова атомный номер %2 (также строка %3)</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>First ionization potential (%1)</source>
        <translation>Первая энергия ионизации (%1)</translation>
    </message>
    <message>
        <source>Second ionization potential (%1)</source>
        <translation>Вторая энергия ионизации (%1)</translation>
    </message>
    <message>
        <source>Third ionization potential (%1)</source>
        <translation>Третья энергия ионизации (%1)</translation>
    </message>
    <message>
        <source>Heat of vaporization (%1)</source>
        <translation>Теплота испарения (%1)</translation>
    </message>
    <message>
        <source>Heat of fusion (%1)</source>
        <translation>Теплота плавления (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Атомная масса</translation>
    </message>
    <message>
        <source>Melting point (%1)</source>
        <translation>Температура плавления (%1)</translation>
    </message>
    <message>
        <source>Boiling point (%1)</source>
        <translation>Температура кипения (%1)</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Электро-
отрицательность</translation>
    </message>
    <message>
        <source>Density %1</source>
        <translation>Плотность %1</translation>
    </message>
    <message>
        <source>Atomic radius (%1)</source>
        <translation>Атомный радиус (%1)</translation>
    </message>
    <message>
        <source>Covalent radius (%1)</source>
        <translation>Ковалентный радиус (%1)</translation>
    </message>
    <message>
        <source>Atomic volume
(%1)</source>
        <translation>Атомный объём
(%1)</translation>
    </message>
    <message>
        <source>Specific heat capacity (%1)</source>
        <translation>Удельная теплоёмкость (%1)</translation>
    </message>
    <message>
        <source>Electrical conductivity
(%1)</source>
        <translation>Электропроводность
(%1)</translation>
    </message>
    <message>
        <source>Thermal conductivity (%1)</source>
        <translation>Теплопроводность (%1)</translation>
    </message>
    <message>
        <source>Coefficient of expansion
(%1)</source>
        <translation>Коэф. расширения
(%1)</translation>
    </message>
    <message>
        <source>Modulus of elasticity
(%1)</source>
        <translation>Модуль упругости
(%1)</translation>
    </message>
</context>
</TS>
