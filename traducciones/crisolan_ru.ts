<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Ajustes</name>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>нельзя записать файл или его папку</translation>
    </message>
    <message>
        <source>no private file in %1</source>
        <translation>нет личного файла в %1</translation>
    </message>
    <message>
        <source>could not write in %1</source>
        <translation>не удалось записать в %1</translation>
    </message>
    <message>
        <source>it could not be read whole</source>
        <translation>не удалось прочитать его целиком</translation>
    </message>
    <message>
        <source>Could not save the settings &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить настройки «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Escritura</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>это папка, а не обычный файл</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file, and was left as it is</source>
        <translation>это символьное устройство, а не обычный файл; оно оставлено как было</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file, and was left as it is</source>
        <translation>это блочное устройство, а не обычный файл; оно оставлено как было</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file, and was left as it is</source>
        <translation>это FIFO, а не обычный файл; он оставлен как был</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file, and was left as it is</source>
        <translation>это сокет, а не обычный файл; он оставлен как был</translation>
    </message>
    <message>
        <source>it is not a regular file, and was left as it is</source>
        <translation>это не обычный файл; он оставлен как был</translation>
    </message>
</context>
<context>
    <name>Exportar</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Informe</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>PaginaInicio</name>
    <message>
        <source>No web browser could be started to open this address. You can copy it and open it in a browser yourself:

%1</source>
        <translation>Не удалось запустить веб-браузер, чтобы открыть этот адрес. Можно скопировать его и открыть в браузере самостоятельно:

%1</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>1° Ionization Potential</source>
        <translation>1-я энергия ионизации</translation>
    </message>
    <message>
        <source>2° Ionization Potential</source>
        <translation>2-я энергия ионизации</translation>
    </message>
    <message>
        <source>3° Ionization Potential</source>
        <translation>3-я энергия ионизации</translation>
    </message>
    <message>
        <source>Alkali metal</source>
        <translation>Щелочной металл</translation>
    </message>
    <message>
        <source>Alkali</source>
        <translation>Щелочной</translation>
    </message>
    <message>
        <source>Alkaline earth metal</source>
        <translation>Щёлочноземельный металл</translation>
    </message>
    <message>
        <source>Alk. earth</source>
        <translation>Щёл.-зем.</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>Переходный металл</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>Переходный</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>Лантаноид</translation>
    </message>
    <message>
        <source>Actinide</source>
        <translation>Актиноид</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>Другой металл</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>Благородный газ</translation>
    </message>
    <message>
        <source>Type unknown</source>
        <translation>Тип неизвестен</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>s block</source>
        <translation>s-блок</translation>
    </message>
    <message>
        <source>p block</source>
        <translation>p-блок</translation>
    </message>
    <message>
        <source>d block</source>
        <translation>d-блок</translation>
    </message>
    <message>
        <source>f block</source>
        <translation>f-блок</translation>
    </message>
    <message>
        <source>Block unknown</source>
        <translation>Блок неизвестен</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Твёрдое</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Жидкое</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Газ</translation>
    </message>
    <message>
        <source>State unknown</source>
        <translation>Состояние неизвестно</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>Нет значения</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>стабилен</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>спонтанное деление</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>испускание протона</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>испускание нейтрона</translation>
    </message>
    <message>
        <source>cluster emission</source>
        <translation>кластерный распад</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>При %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 при %2</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1: нет значения</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>Древность</translation>
    </message>
    <message>
        <source>sublimes</source>
        <translation>возгоняется</translation>
    </message>
    <message>
        <source>insulator</source>
        <translation>диэлектрик</translation>
    </message>
    <message>
        <source>intrinsic</source>
        <translation>собственная</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>при %1</translation>
    </message>
    <message>
        <source>per mol %1</source>
        <translation>на моль %1</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit of time: year</comment>
        <translation>лет</translation>
    </message>
    <message>
        <source>My</source>
        <comment>unit of time: million years</comment>
        <translation>млн лет</translation>
    </message>
    <message>
        <source>Gy</source>
        <comment>unit of time: thousand million years</comment>
        <translation>млрд лет</translation>
    </message>
    <message>
        <source>Ty</source>
        <comment>unit of time: 10^12 years</comment>
        <translation>трлн лет</translation>
    </message>
    <message>
        <source>Py</source>
        <comment>unit of time: 10^15 years</comment>
        <translation>×10¹⁵ лет</translation>
    </message>
    <message>
        <source>Ey</source>
        <comment>unit of time: 10^18 years</comment>
        <translation>×10¹⁸ лет</translation>
    </message>
    <message>
        <source>Zy</source>
        <comment>unit of time: 10^21 years</comment>
        <translation>×10²¹ лет</translation>
    </message>
    <message>
        <source>Yy</source>
        <comment>unit of time: 10^24 years</comment>
        <translation>×10²⁴ лет</translation>
    </message>
    <message>
        <source>Before 1700</source>
        <translation>До 1700</translation>
    </message>
    <message>
        <source>1700 to 1799</source>
        <translation>1700–1799</translation>
    </message>
    <message>
        <source>1800 to 1899</source>
        <translation>1800–1899</translation>
    </message>
    <message>
        <source>1900 to 1999</source>
        <translation>1900–1999</translation>
    </message>
    <message>
        <source>Since 2000</source>
        <translation>С 2000</translation>
    </message>
    <message>
        <source>Year unknown</source>
        <translation>Год неизвестен</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Год открытия</translation>
    </message>
    <message>
        <source>Known in antiquity: %1</source>
        <translation>Известны с древности: %1</translation>
    </message>
    <message>
        <source>Known today: %1</source>
        <translation>Известны сегодня: %1</translation>
    </message>
    <message>
        <source>Known in %1: %2</source>
        <translation>Известны в %1 г.: %2</translation>
    </message>
    <message>
        <source>Highest common oxidation state</source>
        <translation>Высшая обычная степень окисления</translation>
    </message>
    <message>
        <source>Common oxidation states</source>
        <translation>Обычные степени окисления</translation>
    </message>
    <message>
        <source>Zero or negative</source>
        <translation>Ноль или отрицательная</translation>
    </message>
    <message>
        <source>0 or less</source>
        <translation>≤ 0</translation>
    </message>
    <message>
        <source>No common state</source>
        <translation>Нет обычной степени</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>crisolan::Cartel</name>
    <message>
        <source>logarithmic scale</source>
        <translation>логарифмическая шкала</translation>
    </message>
    <message>
        <source>linear scale</source>
        <translation>линейная шкала</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;.</source>
        <translation>Не удалось напечатать на «%1».</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Печать не удалась.</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: %2</source>
        <translation>Не удалось напечатать в «%1»: %2</translation>
    </message>
</context>
<context>
    <name>crisolan::TAcercaDe</name>
    <message>
        <source>Periodic Table</source>
        <translation>Периодическая таблица</translation>
    </message>
    <message>
        <source>of the Elements</source>
        <translation>химических элементов</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Программирование</translation>
    </message>
    <message>
        <source>The Crisolan team</source>
        <translation>Команда Crisolan</translation>
    </message>
    <message>
        <source>Element data</source>
        <translation>Данные элементов</translation>
    </message>
    <message>
        <source>Open data sets:</source>
        <translation>Открытые данные:</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>Тексты об элементах</translation>
    </message>
    <message>
        <source>Written for Crisolan</source>
        <translation>Написаны для Crisolan</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Рисунки</translation>
    </message>
    <message>
        <source>Drawn for Crisolan</source>
        <translation>Нарисованы для Crisolan</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Создано с помощью</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>GNU General Public</source>
        <translation>GNU General Public</translation>
    </message>
    <message>
        <source>License, version 3</source>
        <translation>License, версия 3</translation>
    </message>
    <message>
        <source>or later</source>
        <translation>или более поздняя</translation>
    </message>
    <message>
        <source>Free for everyone</source>
        <translation>Свободно для всех,</translation>
    </message>
    <message>
        <source>who learns and</source>
        <translation>кто изучает</translation>
    </message>
    <message>
        <source>teaches chemistry</source>
        <translation>и преподаёт химию</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>О программе Crisolan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>For Free Chemistry Software visit:</source>
        <translation>Свободные программы по химии:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Авторы</translation>
    </message>
</context>
<context>
    <name>crisolan::TBusquedaTabla</name>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>Поиск (Ctrl+F)</translation>
    </message>
    <message>
        <source>Search the table</source>
        <translation>Поиск по таблице</translation>
    </message>
    <message>
        <source>A part of a name or symbol, a kind (&quot;halogen&quot;), block (&quot;p-block&quot;), group or period (&quot;group 2&quot;), a state (&quot;liquid&quot;), &quot;radioactive&quot;, or a condition (&quot;density &gt; 10&quot;, &quot;electronegativity 2..3&quot;); words joined must all hold.
Enter, Down and Up step through the matches, Esc clears.</source>
        <translation>Часть названия или символа, тип («галоген»), блок («p-блок»), группа или период («группа 2»), состояние («жидкий»), «радиоактивный» или условие («плотность &gt; 10», «электроотрицательность 2..3»); все условия вместе должны выполняться.
Enter, стрелки вниз и вверх переходят по найденным, Esc очищает.</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Результат поиска</translation>
    </message>
    <message>
        <source>1 element</source>
        <translation>Элементов: 1</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>Элементов: %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TCartaNuclidos</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Карта нуклидов</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>Не удалось прочитать данные о нуклидах: %1</translation>
    </message>
    <message>
        <source>%1 (Z %2, N %3)</source>
        <translation>%1 (Z %2, N %3)</translation>
    </message>
    <message>
        <source>: half-life unknown</source>
        <translation>: период полураспада неизвестен</translation>
    </message>
    <message>
        <source>: stable</source>
        <translation>: стабилен</translation>
    </message>
    <message>
        <source>: half-life %1</source>
        <translation>: период полураспада %1</translation>
    </message>
    <message>
        <source>; decays by %1</source>
        <translation>; распад: %1</translation>
    </message>
    <message>
        <source>N (neutrons) →</source>
        <translation>N (нейтроны) →</translation>
    </message>
    <message>
        <source>Z (protons) ↑</source>
        <translation>Z (протоны) ↑</translation>
    </message>
    <message>
        <source>; atomic mass %1 u</source>
        <translation>; атомная масса %1 а. е. м.</translation>
    </message>
    <message>
        <source>; spin %1</source>
        <translation>; спин %1</translation>
    </message>
    <message>
        <source> (# estimate from systematics)</source>
        <translation> (# оценка по систематике)</translation>
    </message>
    <message>
        <source>Neutrons across, protons up. Arrow keys pan, plus and minus zoom (with Ctrl or without), Ctrl+0 shows the whole chart.</source>
        <translation>Нейтроны по горизонтали, протоны по вертикали. Стрелки сдвигают карту, плюс и минус (с Ctrl или без) меняют масштаб, Ctrl+0 показывает карту целиком.</translation>
    </message>
</context>
<context>
    <name>crisolan::TColoresTabla</name>
    <message>
        <source>&amp;Silver</source>
        <translation>&amp;Серебристые</translation>
    </message>
    <message>
        <source>Element &amp;type</source>
        <translation>По &amp;типу элемента</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>По &amp;блоку</translation>
    </message>
    <message>
        <source>&amp;Finder property</source>
        <translation>По свойству &amp;поиска</translation>
    </message>
    <message>
        <source>State at t&amp;emperature</source>
        <translation>&amp;Агрегатное состояние</translation>
    </message>
    <message>
        <source>Tile &amp;colours</source>
        <translation>&amp;Цвета клеток</translation>
    </message>
    <message>
        <source>&amp;T</source>
        <translation>&amp;T</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>Температура в кельвинах</translation>
    </message>
    <message>
        <source>Temperature slider</source>
        <translation>Ползунок температуры</translation>
    </message>
    <message>
        <source>water freezes</source>
        <translation>вода замерзает</translation>
    </message>
    <message>
        <source>water boils</source>
        <translation>вода кипит</translation>
    </message>
    <message>
        <source>%1 boils</source>
        <translation>%1: кипение</translation>
    </message>
    <message>
        <source>%1 melts</source>
        <translation>%1: плавление</translation>
    </message>
    <message>
        <source>Temperature in kelvin, or typed in %1 or %2 (&quot;25 %1&quot;); arrow keys: 1 K, Page Up and Down: 10 K</source>
        <translation>Температура в кельвинах, или введите в %1 или %2 («25 %1»); стрелки: 1 K, PgUp и PgDn: 10 K</translation>
    </message>
    <message>
        <source>By &amp;discovery</source>
        <translation>По &amp;открытию</translation>
    </message>
    <message>
        <source>Common &amp;oxidation states</source>
        <translation>Обычные степени о&amp;кисления</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Температура в градусах Цельсия</translation>
    </message>
    <message>
        <source>Temperature in %1, or typed in %2 or %3 (&quot;300 %2&quot;); arrow keys: 1 %1, Page Up and Down: 10 %1</source>
        <translation>Температура в %1, или введите в %2 или %3 («300 %2»); стрелки: 1 %1, PgUp и PgDn: 10 %1</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit</source>
        <translation>Температура в градусах Фаренгейта</translation>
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
        <translation>Температура; отметки на шкале:</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoAtomo</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>&amp;Копировать рисунок</translation>
    </message>
    <message>
        <source>&amp;Save picture as...</source>
        <translation>&amp;Сохранить рисунок как...</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>Сохранить рисунок как</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Изображение PNG (*.png);;Изображение SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoCapas</name>
    <message>
        <source>Electron shells</source>
        <translation>Электронные оболочки</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1: нет электронной конфигурации</translation>
    </message>
    <message>
        <source>%1: 1 electron</source>
        <translation>%1: электронов: 1</translation>
    </message>
    <message>
        <source>%1: %2 electrons</source>
        <translation>%1: электронов: %2</translation>
    </message>
    <message>
        <source>%1 shells</source>
        <translation>Оболочки: %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoOrbitales</name>
    <message>
        <source>Orbital diagram</source>
        <translation>Орбитальная диаграмма</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1: нет электронной конфигурации</translation>
    </message>
    <message>
        <source>%1 core</source>
        <translation>остов %1</translation>
    </message>
    <message>
        <source>%1: 1 electron, %2 unpaired</source>
        <translation>%1: электронов: 1, неспаренных: %2</translation>
    </message>
    <message>
        <source>%1: %2 electrons, %3 unpaired</source>
        <translation>%1: электронов: %2, неспаренных: %3</translation>
    </message>
    <message>
        <source>%1 orbitals</source>
        <translation>Орбитали: %1</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaCarta</name>
    <message>
        <source>Legend</source>
        <translation>Легенда</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaColores</name>
    <message>
        <source>Colour scale</source>
        <translation>Цветовая шкала</translation>
    </message>
    <message>
        <source>Colour legend</source>
        <translation>Цветовая легенда</translation>
    </message>
    <message>
        <source>%1 to %2, logarithmic scale</source>
        <translation>От %1 до %2, логарифмическая шкала</translation>
    </message>
    <message>
        <source>%1 to %2, linear scale</source>
        <translation>От %1 до %2, линейная шкала</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>Home page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page in the web browser</source>
        <translation>Открыть страницу Crisolan в веб-браузере</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>О программе Crisolan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Close Crisolan</source>
        <translation>Закрыть Crisolan</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>Молярная масса</translation>
    </message>
    <message>
        <source>Work out the molar mass of a chemical formula</source>
        <translation>Рассчитать молярную массу химической формулы</translation>
    </message>
    <message>
        <source>Home page address</source>
        <translation>Адрес домашней страницы</translation>
    </message>
    <message>
        <source>Open this address in the web browser</source>
        <translation>Открыть этот адрес в веб-браузере</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Choose an element by its symbol</source>
        <translation>Выбрать элемент по символу</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Choose an element by its name</source>
        <translation>Выбрать элемент по названию</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Атомный номер</translation>
    </message>
    <message>
        <source>Choose an element by its atomic number</source>
        <translation>Выбрать элемент по атомному номеру</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>Атомная масса</translation>
    </message>
    <message>
        <source>Atomic weight of the element on show</source>
        <translation>Атомная масса показанного элемента</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Электронная конфигурация</translation>
    </message>
    <message>
        <source>Electron configuration of the element on show</source>
        <translation>Электронная конфигурация показанного элемента</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>Первый элемент</translation>
    </message>
    <message>
        <source>Show the first element of the table</source>
        <translation>Показать первый элемент таблицы</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Предыдущий элемент</translation>
    </message>
    <message>
        <source>Show the element before this one</source>
        <translation>Показать элемент перед этим</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Следующий элемент</translation>
    </message>
    <message>
        <source>Show the element after this one</source>
        <translation>Показать элемент после этого</translation>
    </message>
    <message>
        <source>Last element</source>
        <translation>Последний элемент</translation>
    </message>
    <message>
        <source>Show the last element of the table</source>
        <translation>Показать последний элемент таблицы</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Таблица электронной конфигурации</translation>
    </message>
    <message>
        <source>Show the electron configuration page</source>
        <translation>Показать страницу электронной конфигурации</translation>
    </message>
    <message>
        <source>Element on show</source>
        <translation>Показанный элемент</translation>
    </message>
    <message>
        <source>Number, name and symbol of the element on show</source>
        <translation>Номер, название и символ показанного элемента</translation>
    </message>
    <message>
        <source>Atomic number of the element on show</source>
        <translation>Атомный номер показанного элемента</translation>
    </message>
    <message>
        <source>Symbol of the element on show</source>
        <translation>Символ показанного элемента</translation>
    </message>
    <message>
        <source>Name of the element on show</source>
        <translation>Название показанного элемента</translation>
    </message>
    <message>
        <source>Atomic weight, rounded</source>
        <translation>Атомная масса, округлённая</translation>
    </message>
    <message>
        <source>Rounded atomic weight of the element on show</source>
        <translation>Округлённая атомная масса показанного элемента</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Год открытия</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Металлический характер</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Rank the elements by this property</source>
        <translation>Упорядочить элементы по этому свойству</translation>
    </message>
    <message>
        <source>Ranked by</source>
        <translation>Упорядочено по</translation>
    </message>
    <message>
        <source>The property the list is ranked by</source>
        <translation>Свойство, по которому упорядочен список</translation>
    </message>
    <message>
        <source>Ranked elements</source>
        <translation>Упорядоченные элементы</translation>
    </message>
    <message>
        <source>The elements in order of the chosen property</source>
        <translation>Элементы в порядке выбранного свойства</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>The chosen property plotted against atomic number</source>
        <translation>Выбранное свойство в зависимости от атомного номера</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Hide the %1 panel; the View menu shows it again</source>
        <translation>Скрыть панель «%1»; меню «Вид» покажет её снова</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Системный</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language you chose is used from the next time Crisolan starts.</source>
        <translation>Выбранный язык будет использоваться при следующем запуске Crisolan.</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page</source>
        <translation>Открыть домашнюю страницу Crisolan</translation>
    </message>
    <message>
        <source>Export ranking</source>
        <translation>Экспорт списка</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>Сохранить диаграмму как</translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation>Сохранить таблицу как</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Chart of nuclides</source>
        <translation>Карта нуклидов</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Главное</translation>
    </message>
    <message>
        <source>&amp;Web Application</source>
        <translation>&amp;Веб-приложение</translation>
    </message>
    <message>
        <source>&amp;Molar mass...</source>
        <translation>&amp;Молярная масса...</translation>
    </message>
    <message>
        <source>Chart of &amp;nuclides...</source>
        <translation>Карта &amp;нуклидов...</translation>
    </message>
    <message>
        <source>&amp;Export ranking...</source>
        <translation>&amp;Экспорт списка...</translation>
    </message>
    <message>
        <source>Save c&amp;hart as...</source>
        <translation>Сохранить &amp;диаграмму как...</translation>
    </message>
    <message>
        <source>Save &amp;table as...</source>
        <translation>Сохранить &amp;таблицу как...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Element properties</source>
        <translation>&amp;Свойства элемента</translation>
    </message>
    <message>
        <source>Properties &amp;finder</source>
        <translation>&amp;Поиск по свойствам</translation>
    </message>
    <message>
        <source>&amp;Periodic table</source>
        <translation>Периодическая &amp;таблица</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>&amp;Исходное расположение</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Crisolan &amp;Home Page</source>
        <translation>&amp;Домашняя страница Crisolan</translation>
    </message>
    <message>
        <source>&amp;About Crisolan...</source>
        <translation>&amp;О программе Crisolan...</translation>
    </message>
    <message>
        <source>More Free Chemistry Software, visit:</source>
        <translation>Свободные программы по химии:</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Файл CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Изображение PNG (*.png);;Изображение SVG (*.svg)</translation>
    </message>
    <message>
        <source>Periodic table.png</source>
        <translation>Периодическая таблица.png</translation>
    </message>
    <message>
        <source>Visit:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>&amp;Print table...</source>
        <translation>&amp;Печать таблицы...</translation>
    </message>
    <message>
        <source>Export table as P&amp;DF...</source>
        <translation>Экспорт таблицы в P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF, A4 landscape (*.pdf)</source>
        <translation>PDF, A4, альбомная (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, Letter landscape (*.pdf)</source>
        <translation>PDF, Letter, альбомная (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A3 landscape (*.pdf)</source>
        <translation>PDF, A3, альбомная (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Периодическая таблица химических элементов</translation>
    </message>
    <message>
        <source>Data: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js and the mendeleev database. Made with Crisolan on %1.</source>
        <translation>Данные: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js и база данных mendeleev. Сделано с помощью Crisolan; дата: %1.</translation>
    </message>
    <message>
        <source>Export table as PDF</source>
        <translation>Экспорт таблицы в PDF</translation>
    </message>
    <message>
        <source>Periodic table.pdf</source>
        <translation>Периодическая таблица.pdf</translation>
    </message>
    <message>
        <source>Could not draw the poster.</source>
        <translation>Не удалось нарисовать плакат.</translation>
    </message>
    <message>
        <source>States of matter at %1 (%2)</source>
        <translation>Агрегатные состояния при %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Search the table</source>
        <translation>&amp;Найти в таблице</translation>
    </message>
    <message>
        <source>&amp;Classic (18 columns)</source>
        <translation>&amp;Классическая (18 столбцов)</translation>
    </message>
    <message>
        <source>&amp;Long (32 columns)</source>
        <translation>&amp;Длинная (32 столбца)</translation>
    </message>
    <message>
        <source>Table la&amp;yout</source>
        <translation>&amp;Форма таблицы</translation>
    </message>
    <message>
        <source>Plot properties</source>
        <translation>Графики свойств</translation>
    </message>
    <message>
        <source>P&amp;lot properties...</source>
        <translation>&amp;Графики свойств...</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>&amp;Температура</translation>
    </message>
    <message>
        <source>&amp;Energy</source>
        <translation>&amp;Энергия</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Длина</translation>
    </message>
    <message>
        <source>E&amp;xpansion and modulus</source>
        <translation>&amp;Расширение и модуль</translation>
    </message>
    <message>
        <source>&amp;As stored (°C, K)</source>
        <translation>Как в &amp;данных (°C, K)</translation>
    </message>
    <message>
        <source>&amp;Kelvin (K)</source>
        <translation>&amp;Кельвины (K)</translation>
    </message>
    <message>
        <source>&amp;Celsius (°C)</source>
        <translation>&amp;Цельсий (°C)</translation>
    </message>
    <message>
        <source>&amp;Fahrenheit (°F)</source>
        <translation>&amp;Фаренгейт (°F)</translation>
    </message>
    <message>
        <source>&amp;As stored (V, eV)</source>
        <translation>Как в &amp;данных (V, eV)</translation>
    </message>
    <message>
        <source>&amp;Electronvolts (eV)</source>
        <translation>&amp;Электронвольты (eV)</translation>
    </message>
    <message>
        <source>&amp;Kilojoules per mole (kJ/mol)</source>
        <translation>&amp;Килоджоули на моль (kJ/mol)</translation>
    </message>
    <message>
        <source>&amp;As stored (Å, pm)</source>
        <translation>Как в &amp;данных (Å, pm)</translation>
    </message>
    <message>
        <source>&amp;Picometres (pm)</source>
        <translation>&amp;Пикометры (pm)</translation>
    </message>
    <message>
        <source>&amp;Nanometres (nm)</source>
        <translation>&amp;Нанометры (nm)</translation>
    </message>
    <message>
        <source>&amp;As stored (10E-6/K, 10³ MPa)</source>
        <translation>Как в &amp;данных (10E-6/K, 10³ MPa)</translation>
    </message>
    <message>
        <source>&amp;SI (µm/(m·K), GPa)</source>
        <translation>&amp;СИ (µm/(m·K), GPa)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Единицы</translation>
    </message>
    <message>
        <source>Ån&amp;gströms (Å)</source>
        <translation>&amp;Ангстремы (Å)</translation>
    </message>
</context>
<context>
    <name>crisolan::TMasaMolar</name>
    <message>
        <source>Molar mass</source>
        <translation>Молярная масса</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>&amp;Формула:</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>C&amp;omposition:</source>
        <translation>&amp;Состав:</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Состав</translation>
    </message>
    <message>
        <source>Click an element, or press Enter on it, to show it in the table</source>
        <translation>Щёлкните элемент или нажмите на нём Enter, чтобы показать его в таблице</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard, tab-separated</source>
        <translation>Копировать результат в буфер обмена, через табуляцию</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>Молярная масса: %1 г/моль</translation>
    </message>
    <message>
        <source>Note: contains elements without a standard atomic weight; mass numbers are used for the elements marked *.</source>
        <translation>Примечание: есть элементы без стандартной атомной массы; для отмеченных * взяты массовые числа.</translation>
    </message>
    <message>
        <source>Molar mass: -</source>
        <translation>Молярная масса: -</translation>
    </message>
    <message>
        <source>Type a formula.</source>
        <translation>Введите формулу.</translation>
    </message>
    <message>
        <source>A formula such as H2SO4, K4[Fe(CN)6] or CuSO4·5H2O</source>
        <translation>Формула, например H2SO4, K4[Fe(CN)6] или CuSO4·5H2O</translation>
    </message>
    <message>
        <source>e.g. CuSO4·5H2O</source>
        <translation>напр. CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Place of the mistake</source>
        <translation>Место ошибки</translation>
    </message>
    <message>
        <source>A number before a formula multiplies it: did you mean %1?</source>
        <translation>Число перед формулой умножает её: может быть, имелось в виду %1?</translation>
    </message>
</context>
<context>
    <name>crisolan::TModeloIsotopos</name>
    <message>
        <source>, natural</source>
        <translation>, природный</translation>
    </message>
    <message>
        <source>Occurs in nature</source>
        <translation>Встречается в природе</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>Нуклид</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>Атомная масса (а. е. м.)</translation>
    </message>
    <message>
        <source>Abundance (%)</source>
        <translation>Распространённость (%)</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Период полураспада</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>Типы распада</translation>
    </message>
    <message>
        <source>Spin/parity</source>
        <translation>Спин/чётность</translation>
    </message>
    <message>
        <source>Estimated from systematics (AME2020), not measured</source>
        <translation>Оценка по систематике (AME2020), не измерено</translation>
    </message>
    <message>
        <source>From systematics (NUBASE2020), not measured</source>
        <translation>По систематике (NUBASE2020), не измерено</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaAtomo</name>
    <message>
        <source>Show the core&apos;s orbitals</source>
        <translation>Показать орбитали остова</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaIsotopos</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Экспорт CSV...</translation>
    </message>
    <message>
        <source>Nuclides</source>
        <translation>Нуклиды</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>Не удалось прочитать данные о нуклидах: %1</translation>
    </message>
    <message>
        <source>%1: %2 known nuclides, %3 occurring in nature</source>
        <translation>%1: известных нуклидов %2, природных %3</translation>
    </message>
    <message>
        <source>Isotopes of %1.csv</source>
        <translation>Изотопы (%1).csv</translation>
    </message>
    <message>
        <source>Export isotopes</source>
        <translation>Экспорт изотопов</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Файл CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>● occurs in nature; # estimate. Ground states only: no isomers (Ta-180m). Abundances: NUBASE2020; where nature varies, mid-range.</source>
        <translation>● природный; # оценка. Только основные состояния, без изомеров (Ta-180m). Распространённость: NUBASE2020; где она меняется в природе, середина диапазона.</translation>
    </message>
    <message>
        <source># Estimated from systematics, not measured: AME2020&apos;s extrapolated masses, NUBASE2020&apos;s spins and parities.
Masses from AME2020, everything else from NUBASE2020. Isomers, such as Ta-180m, the one found in nature, are not listed. For an element whose isotopic make-up varies in nature (lithium, boron ...), the abundances are the middle of IUPAC&apos;s range, not a single best measurement.</source>
        <translation># Оценка по систематике, не измерено: экстраполированные массы AME2020, спины и чётности NUBASE2020.
Массы из AME2020, всё остальное из NUBASE2020. Изомеры, например Ta-180m, единственный встречающийся в природе, не показаны. Для элемента с изменчивым в природе изотопным составом (литий, бор...) распространённость взята из середины диапазона ИЮПАК, а не из одного лучшего измерения.</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaPropiedades</name>
    <message>
        <source>Oxidation states (common in bold)</source>
        <translation>Степени окисления (обычные жирным)</translation>
    </message>
    <message>
        <source>The further properties could not be read: %1</source>
        <translation>Не удалось прочитать дополнительные свойства: %1</translation>
    </message>
    <message>
        <source>common: %1</source>
        <translation>обычные: %1</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>Степени окисления</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelBuscador</name>
    <message>
        <source>Finder</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No graph</source>
        <translation>Без графика</translation>
    </message>
    <message>
        <source>%1 / Atomic number</source>
        <translation>%1 / Атомный номер</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>Атомная масса</translation>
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
        <translation>Кисл./осн.</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>Относит. плотность</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Электронная конфигурация</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>Свойства элемента</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>Атомный номер</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>Предыдущий элемент</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>Следующий элемент</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Физика</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Электр.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>Изотопы</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>IUPAC group</source>
        <translation>Группа ИЮПАК</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>Тип элемента</translation>
    </message>
    <message>
        <source>Heats of vaporization and fusion (%1)</source>
        <translation>Теплота испарения и плавления (%1)</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>Таблица электронной конфигурации</translation>
    </message>
    <message>
        <source>Ionization Potentials (%1)</source>
        <translation>Энергии ионизации (%1)</translation>
    </message>
    <message>
        <source>1 st</source>
        <translation>1-я</translation>
    </message>
    <message>
        <source>2 nd</source>
        <translation>2-я</translation>
    </message>
    <message>
        <source>3 rd</source>
        <translation>3-я</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Полная</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>Кем открыт</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Name origin</source>
        <translation>Происхождение названия</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>Применение</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Получение</translation>
    </message>
    <message>
        <source>%1 of the element on show</source>
        <translation>%1 показанного элемента</translation>
    </message>
    <message>
        <source>Shell %1, %2 electrons</source>
        <translation>Оболочка %1, электронов %2</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this subshell</source>
        <translation>Электроны показанного элемента на этом подуровне</translation>
    </message>
    <message>
        <source>Shell %1, total</source>
        <translation>Оболочка %1, всего</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this shell</source>
        <translation>Электроны показанного элемента на этой оболочке</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>Атом</translation>
    </message>
    <message>
        <source>More properties and every oxidation state</source>
        <translation>Другие свойства и все степени окисления</translation>
    </message>
    <message>
        <source>More properties</source>
        <translation>Другие свойства</translation>
    </message>
    <message>
        <source>Ionic radius (%1)</source>
        <translation>Ионный радиус (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTabla</name>
    <message>
        <source>Periodic Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Atomic weight   Electron configuration</source>
        <translation>Атомная масса   Эл. конфигурация</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>Периодическая таблица</translation>
    </message>
    <message>
        <source>Arrow keys move across the table, Home and End go to its ends</source>
        <translation>Стрелки перемещают по таблице, Home и End — к её краям</translation>
    </message>
    <message>
        <source>Element tiles</source>
        <translation>Клетки элементов</translation>
    </message>
    <message>
        <source>No element has this symbol</source>
        <translation>Нет элемента с таким символом</translation>
    </message>
    <message>
        <source>No element has this name</source>
        <translation>Нет элемента с таким названием</translation>
    </message>
    <message>
        <source>&amp;Group numbers</source>
        <translation>Номера &amp;групп</translation>
    </message>
    <message>
        <source>&amp;IUPAC (1-18)</source>
        <translation>&amp;ИЮПАК (1-18)</translation>
    </message>
    <message>
        <source>&amp;Classic (IA-VIIIA, IIIB-IIB)</source>
        <translation>&amp;Классическая (IA-VIIIA, IIIB-IIB)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTitulo</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>crisolan::TTendencias</name>
    <message>
        <source>Plot properties</source>
        <translation>Графики свойств</translation>
    </message>
    <message>
        <source>Property on the vertical axis</source>
        <translation>Свойство по вертикальной оси</translation>
    </message>
    <message>
        <source>Property on the horizontal axis</source>
        <translation>Свойство по горизонтальной оси</translation>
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
        <translation>&amp;Логарифмическая</translation>
    </message>
    <message>
        <source>Logarithmic vertical axis</source>
        <translation>Логарифмическая вертикальная ось</translation>
    </message>
    <message>
        <source>Logari&amp;thmic</source>
        <translation>Логари&amp;фмическая</translation>
    </message>
    <message>
        <source>Logarithmic horizontal axis</source>
        <translation>Логарифмическая горизонтальная ось</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Все элементы</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Elements plotted</source>
        <translation>Показанные элементы</translation>
    </message>
    <message>
        <source>&amp;Elements:</source>
        <translation>&amp;Элементы:</translation>
    </message>
    <message>
        <source>Which ones</source>
        <translation>Какие</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>&amp;Символы</translation>
    </message>
    <message>
        <source>Label each point with its element&apos;s symbol</source>
        <translation>Подписать каждую точку символом её элемента</translation>
    </message>
    <message>
        <source>Least-squares &amp;line</source>
        <translation>Прямая &amp;МНК</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Plotted values</source>
        <translation>Показанные значения</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the plotted values to the clipboard, tab-separated</source>
        <translation>Копировать показанные значения в буфер обмена, через табуляцию</translation>
    </message>
    <message>
        <source>Export CS&amp;V...</source>
        <translation>Экспорт CS&amp;V...</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Сохранить &amp;график как...</translation>
    </message>
    <message>
        <source>Save the plot as a PNG or SVG picture</source>
        <translation>Сохранить график как рисунок PNG или SVG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Период %1</translation>
    </message>
    <message>
        <source>Elements plotted: %1.</source>
        <translation>Показанные элементы: %1.</translation>
    </message>
    <message>
        <source>Left out: %1, whose values of zero or below a logarithmic axis cannot show.</source>
        <translation>Пропущены: %1; их нулевые или отрицательные значения нельзя показать на логарифмической оси.</translation>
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
        <translation>Символ</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>No line: it needs two points with different X values.</source>
        <translation>Без прямой: нужны две точки с разными значениями X.</translation>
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
        <translation>Экспорт показанных значений</translation>
    </message>
    <message>
        <source>Plotted values.csv</source>
        <translation>Показанные значения.csv</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>Файл CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>Сохранить график как</translation>
    </message>
    <message>
        <source>Plot.png</source>
        <translation>График.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Изображение PNG (*.png);;Изображение SVG (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TTiraDescubrimiento</name>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Год</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>Древность</translation>
    </message>
    <message>
        <source>Year of the table</source>
        <translation>Год таблицы</translation>
    </message>
    <message>
        <source>The table as it was known in this year; the first value is antiquity</source>
        <translation>Таблица такой, какой она была известна в этом году; первое значение — древность</translation>
    </message>
    <message>
        <source>Year slider</source>
        <translation>Ползунок года</translation>
    </message>
    <message>
        <source>From antiquity, at the left, to this year; a tick at each century</source>
        <translation>От древности слева до этого года; отметка на каждое столетие</translation>
    </message>
    <message>
        <source>%1 elements known in antiquity</source>
        <translation>Известны с древности: %1</translation>
    </message>
    <message>
        <source>%1 elements known in %2</source>
        <translation>Известны в %2 г.: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>%1 known</source>
        <translation>Известно: %1</translation>
    </message>
    <message>
        <source>stop at this year</source>
        <translation>остановиться на этом году</translation>
    </message>
    <message>
        <source>sweep the years from here to today</source>
        <translation>пройти годы отсюда до наших дней</translation>
    </message>
</context>
<context>
    <name>crisolan::TVentanaCarta</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>Карта нуклидов</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>Период полураспада</translation>
    </message>
    <message>
        <source>Main decay mode</source>
        <translation>Основной тип распада</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>&amp;Раскраска:</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>Увеличить (Ctrl++)</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Уменьшить (Ctrl+-)</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>Вся карта</translation>
    </message>
    <message>
        <source>Whole chart (Ctrl+0)</source>
        <translation>Вся карта (Ctrl+0)</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>&amp;Экспорт изображения...</translation>
    </message>
    <message>
        <source>Export chart of nuclides</source>
        <translation>Экспорт карты нуклидов</translation>
    </message>
    <message>
        <source>Chart of nuclides.png</source>
        <translation>Карта нуклидов.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Изображение PNG (*.png);;Изображение SVG (*.svg)</translation>
    </message>
    <message>
        <source>Decay modes as NUBASE2020 names them: β+ is β+ and electron capture together (EC and e+ are its parts when given apart); β−n, β−2n, β+p, β+2p: particles emitted after a β decay; n, 2n, p, 2p: emitted directly; 2β−: double β decay; 24Ne+26Ne: either cluster. ?: possible, not observed. # estimate from systematics.</source>
        <translation>Типы распада в обозначениях NUBASE2020: β+ — это β+ и электронный захват вместе (EC и e+ — их части, если указаны отдельно); β−n, β−2n, β+p, β+2p: частицы, испущенные после β-распада; n, 2n, p, 2p: испущенные напрямую; 2β−: двойной β-распад; 24Ne+26Ne: любой из кластеров. ?: возможен, не наблюдался. # оценка по систематике.</translation>
    </message>
</context>
<context>
    <name>crisolan::TZoomVentana</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Обычный размер</translation>
    </message>
    <message>
        <source>Present &amp;table</source>
        <translation>&amp;Демонстрация таблицы</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Масштаб: %1 %</translation>
    </message>
    <message>
        <source>Zoom in: the window would not fit on the screen at the next step</source>
        <translation>Увеличить: на следующем шаге окно не поместится на экране</translation>
    </message>
    <message>
        <source>Esc to leave</source>
        <translation>Esc — выход</translation>
    </message>
</context>
</TS>
