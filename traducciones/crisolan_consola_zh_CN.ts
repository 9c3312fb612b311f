<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Busqueda</name>
    <message>
        <source>&apos;%1&apos; at %2 compares nothing: a property&apos;s name goes before it</source>
        <translation>位置 %2 处的“%1”没有比较对象：前面应为性质名称</translation>
    </message>
    <message>
        <source>unknown word &apos;%1&apos; at %2</source>
        <translation>位置 %2 处的未知词语“%1”</translation>
    </message>
    <message>
        <source>a number from 1 to %3 is expected after &apos;%1&apos; at %2</source>
        <translation>位置 %2 处的“%1”后面应为 1 到 %3 之间的数字</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: no nuclides</source>
        <translation>无法回答位置 %2 处的“%1”：没有核素数据</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at %2 cannot be answered: %3</source>
        <translation>无法回答位置 %2 处的“%1”：%3</translation>
    </message>
    <message>
        <source>a number is expected after &apos;%1&apos; at %2</source>
        <translation>位置 %2 处的“%1”后面应为数字</translation>
    </message>
    <message>
        <source>unit &apos;%1&apos; at %2 does not fit %3</source>
        <translation>位置 %2 处的单位“%1”不适用于%3</translation>
    </message>
    <message>
        <source>a comparison is expected after &apos;%1&apos; at %2: &apos;&lt;&apos;, &apos;&gt;&apos;, &apos;=&apos; or a range such as 2..3</source>
        <translation>位置 %2 处的“%1”后面应为比较：“&lt;”、“&gt;”、“=”或范围，例如 2..3</translation>
    </message>
    <message>
        <source>&apos;..&apos; and a second number are expected after &apos;%1&apos; at %2</source>
        <translation>位置 %2 处的“%1”后面应为“..”和第二个数字</translation>
    </message>
    <message>
        <source>alkali metal|alkali metals|alkali</source>
        <translation>碱金属</translation>
    </message>
    <message>
        <source>alkaline earth metal|alkaline earth metals|alkaline earth</source>
        <translation>碱土金属</translation>
    </message>
    <message>
        <source>transition metal|transition metals</source>
        <translation>过渡金属</translation>
    </message>
    <message>
        <source>lanthanide|lanthanides|lanthanoid|lanthanoids</source>
        <translation>镧系元素|镧系</translation>
    </message>
    <message>
        <source>actinide|actinides|actinoid|actinoids</source>
        <translation>锕系元素|锕系</translation>
    </message>
    <message>
        <source>other metal|other metals|post-transition metal|post-transition metals</source>
        <translation>其他金属|后过渡金属</translation>
    </message>
    <message>
        <source>metalloid|metalloids</source>
        <translation>准金属|类金属</translation>
    </message>
    <message>
        <source>non-metal|non-metals|nonmetal|nonmetals</source>
        <translation>非金属</translation>
    </message>
    <message>
        <source>halogen|halogens</source>
        <translation>卤素</translation>
    </message>
    <message>
        <source>noble gas|noble gases</source>
        <translation>稀有气体|惰性气体</translation>
    </message>
    <message>
        <source>metal|metals</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>s-block|s block|block s</source>
        <translation>s 区|s区</translation>
    </message>
    <message>
        <source>p-block|p block|block p</source>
        <translation>p 区|p区</translation>
    </message>
    <message>
        <source>d-block|d block|block d</source>
        <translation>d 区|d区</translation>
    </message>
    <message>
        <source>f-block|f block|block f</source>
        <translation>f 区|f区</translation>
    </message>
    <message>
        <source>solid|solids</source>
        <translation>固体|固态</translation>
    </message>
    <message>
        <source>liquid|liquids</source>
        <translation>液体|液态</translation>
    </message>
    <message>
        <source>gas|gases|gaseous</source>
        <translation>气体|气态</translation>
    </message>
    <message>
        <source>group</source>
        <translation>族</translation>
    </message>
    <message>
        <source>period</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>radioactive</source>
        <translation>放射性</translation>
    </message>
</context>
<context>
    <name>Consola</name>
    <message>
        <source>Try &apos;crisolan --help&apos; for more information.</source>
        <translation>更多信息请运行“crisolan --help”。</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help, including Qt&apos;s options for the window.</source>
        <translation>显示帮助，包括窗口所用的 Qt 选项。</translation>
    </message>
    <message>
        <source>Read the element data from FILE instead of the installed crisolan.dat, for the window and for the commands.</source>
        <translation>从“文件”读取元素数据，而不使用已安装的 crisolan.dat，窗口和命令均适用。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Qt&apos;s options, taken by the window:</source>
        <translation>Qt 的选项，由窗口使用：</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Licence: %1, &lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;.
Crisolan is free software: you may change it and pass it on under those terms.
It comes with no warranty, as far as the law allows.
</source>
        <translation>许可证：%1，&lt;https://www.gnu.org/licenses/gpl-3.0.html&gt;。
Crisolan 是自由软件：您可以按上述条款修改和再发布它。
在法律允许的范围内，它不提供任何担保。
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>give one command at a time (--%1 and --%2)</source>
        <translation>一次只能给出一个命令（--%1 和 --%2）</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>没有要做的事</translation>
    </message>
    <message>
        <source>cannot load the window: %1</source>
        <translation>无法加载窗口：%1</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>Crisolan, a periodic table of the chemical elements.
Without a command it opens its window. The element data is read from
%1
unless --data names another file. Qt&apos;s own options (-platform, -style,
-reverse, ...) are accepted as well; --help-all lists them.
The command line speaks the system&apos;s language (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG).</source>
        <translation>Crisolan，化学元素周期表。
不带命令时打开其窗口。元素数据读自
%1
除非 --data 指定其他文件。也接受 Qt 自身的选项（-platform、-style、
-reverse 等）；--help-all 列出这些选项。
命令行使用系统的语言（LANGUAGE、LC_ALL、
LC_MESSAGES、LANG）。</translation>
    </message>
    <message>
        <source>Give the values of --element and --rank in UNITS, a comma-separated list of any of K, °C, °F (temperatures); eV, kJ/mol (ionization energies, electron affinity); pm, Å, nm (radii); SI (µm/(m·K) for expansion, GPa for the modulus). Each other value keeps its unit.</source>
        <translation>以“单位”给出 --element 和 --rank 的数值；“单位”是以逗号分隔的列表，可含 K、°C、°F（温度），eV、kJ/mol（电离能、电子亲和能），pm、Å、nm（半径），SI（膨胀系数用 µm/(m·K)，弹性模量用 GPa）。其余数值保持各自的单位。</translation>
    </message>
    <message>
        <source>UNITS</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a list of units for --units (for example K,kJ/mol,pm)</source>
        <translation>“%1”不是 --units 可用的单位列表（例如 K,kJ/mol,pm）</translation>
    </message>
</context>
<context>
    <name>Conversiones</name>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 不是有效的整数值</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 不是有效的浮点数值</translation>
    </message>
</context>
<context>
    <name>ErroresConsola</name>
    <message>
        <source>line %1, field %2</source>
        <translation>第 %1 行，第 %2 字段</translation>
    </message>
</context>
<context>
    <name>Ficha</name>
    <message>
        <source>Noble Gas</source>
        <translation>稀有气体</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金属</translation>
    </message>
    <message>
        <source>Transition Metal</source>
        <translation>过渡金属</translation>
    </message>
    <message>
        <source>Alkali Metal</source>
        <translation>碱金属</translation>
    </message>
    <message>
        <source>Halogen</source>
        <translation>卤素</translation>
    </message>
    <message>
        <source>Actinide Metal</source>
        <translation>锕系金属</translation>
    </message>
    <message>
        <source>Non-Metal</source>
        <translation>非金属</translation>
    </message>
    <message>
        <source>Alkaline Earth Metal</source>
        <translation>碱土金属</translation>
    </message>
    <message>
        <source>Non-metal</source>
        <translation>非金属</translation>
    </message>
    <message>
        <source>Metalloid</source>
        <translation>准金属</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>立方</translation>
    </message>
    <message>
        <source>Cubic: Face centered</source>
        <translation>立方：面心</translation>
    </message>
    <message>
        <source>Cubic: Body centered</source>
        <translation>立方：体心</translation>
    </message>
    <message>
        <source>Orthorhombic</source>
        <translation>正交</translation>
    </message>
    <message>
        <source>Rhombohedral</source>
        <translation>菱方</translation>
    </message>
    <message>
        <source>Monoclinic</source>
        <translation>单斜</translation>
    </message>
    <message>
        <source>Tetragonal</source>
        <translation>四方</translation>
    </message>
    <message>
        <source>Hexagonal</source>
        <translation>六方</translation>
    </message>
    <message>
        <source>Acidic</source>
        <translation>酸性</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>碱性</translation>
    </message>
    <message>
        <source>Amphoteric</source>
        <translation>两性</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>原子序数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>原子量</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>族</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>元素类别</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>电子排布</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>电子层</translation>
    </message>
    <message>
        <source>Valence</source>
        <translation>化合价</translation>
    </message>
    <message>
        <source>Acid/Base</source>
        <translation>酸碱性</translation>
    </message>
    <message>
        <source>Crystal structure</source>
        <translation>晶体结构</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>电负性</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>熔点</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>沸点</translation>
    </message>
    <message>
        <source>1st Ionization Potential</source>
        <translation>第一电离能</translation>
    </message>
    <message>
        <source>2nd Ionization Potential</source>
        <translation>第二电离能</translation>
    </message>
    <message>
        <source>3rd Ionization Potential</source>
        <translation>第三电离能</translation>
    </message>
    <message>
        <source>Atomic radius</source>
        <translation>原子半径</translation>
    </message>
    <message>
        <source>Covalent radius</source>
        <translation>共价半径</translation>
    </message>
    <message>
        <source>Ionic radius</source>
        <translation>离子半径</translation>
    </message>
    <message>
        <source>Atomic volume</source>
        <translation>原子体积</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>比热容</translation>
    </message>
    <message>
        <source>Heat of vaporization</source>
        <translation>汽化热</translation>
    </message>
    <message>
        <source>Heat of fusion</source>
        <translation>熔化热</translation>
    </message>
    <message>
        <source>Electrical conductivity</source>
        <translation>电导率</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>热导率</translation>
    </message>
    <message>
        <source>Coefficient of expansion</source>
        <translation>膨胀系数</translation>
    </message>
    <message>
        <source>Modulus of elasticity</source>
        <translation>弹性模量</translation>
    </message>
    <message>
        <source>Specific gravity</source>
        <translation>比重</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>发现年份</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>发现者</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>镧系元素</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>古代</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>formula too long: more than %1 characters</source>
        <translation>化学式太长：超过 %1 个字符</translation>
    </message>
    <message>
        <source>space inside a symbol at %1</source>
        <translation>位置 %1 处的符号中有空格</translation>
    </message>
    <message>
        <source>space inside a number at %1</source>
        <translation>位置 %1 处的数字中有空格</translation>
    </message>
    <message>
        <source>space before a count at %1</source>
        <translation>位置 %1 处的个数前有空格</translation>
    </message>
    <message>
        <source>expected an element symbol at %1</source>
        <translation>位置 %1 处应为元素符号</translation>
    </message>
    <message>
        <source>count too large</source>
        <translation>个数太大</translation>
    </message>
    <message>
        <source>count of zero at %1</source>
        <translation>位置 %1 处的个数为零</translation>
    </message>
    <message>
        <source>unknown element &apos;%1&apos; at %2</source>
        <translation>位置 %2 处的未知元素“%1”</translation>
    </message>
    <message>
        <source>expected &apos;]&apos; at %1</source>
        <translation>位置 %1 处应为“]”</translation>
    </message>
    <message>
        <source>unmatched &apos;%1&apos; at %2</source>
        <translation>位置 %2 处的“%1”不成对</translation>
    </message>
    <message>
        <source>empty formula</source>
        <translation>化学式为空</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1?</source>
        <translation>元素符号以大写字母开头：您是想输入 %1 吗？</translation>
    </message>
    <message>
        <source>symbols begin with a capital letter: did you mean %1 or %2?</source>
        <translation>元素符号以大写字母开头：您是想输入 %1 还是 %2？</translation>
    </message>
    <message>
        <source>no nuclide data for &apos;%1&apos; at %2: %3</source>
        <translation>位置 %2 处的“%1”没有核素数据：%3</translation>
    </message>
    <message>
        <source>unknown nuclide &apos;%1&apos; at %2</source>
        <translation>位置 %2 处的未知核素“%1”</translation>
    </message>
    <message>
        <source>no atomic weight for &apos;%1&apos; at %2</source>
        <translation>位置 %2 处的“%1”没有原子量</translation>
    </message>
    <message>
        <source>decimal count at %1</source>
        <translation>位置 %1 处的个数为小数</translation>
    </message>
    <message>
        <source>count with a leading zero at %1</source>
        <translation>位置 %1 处的个数以零开头</translation>
    </message>
</context>
<context>
    <name>Isotopos</name>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>有 %1 个字段，应为 %2 个</translation>
    </message>
    <message>
        <source>atomic number</source>
        <translation>原子序数</translation>
    </message>
    <message>
        <source>unknown element: atomic number %1</source>
        <translation>未知元素：原子序数 %1</translation>
    </message>
    <message>
        <source>mass number</source>
        <translation>质量数</translation>
    </message>
    <message>
        <source>mass number %1 is impossible for Z = %2</source>
        <translation>对于 Z = %2，质量数 %1 不可能</translation>
    </message>
    <message>
        <source>atomic mass</source>
        <translation>原子质量</translation>
    </message>
    <message>
        <source>mass uncertainty</source>
        <translation>质量不确定度</translation>
    </message>
    <message>
        <source>atomic mass or its uncertainty out of range</source>
        <translation>原子质量或其不确定度超出范围</translation>
    </message>
    <message>
        <source>abundance</source>
        <translation>丰度</translation>
    </message>
    <message>
        <source>abundance %1 out of range</source>
        <translation>丰度 %1 超出范围</translation>
    </message>
    <message>
        <source>bad spin or parity</source>
        <translation>自旋或宇称有误</translation>
    </message>
    <message>
        <source>bad number &apos;%1&apos; for the %2</source>
        <translation>%2的数字“%1”有误</translation>
    </message>
    <message>
        <source>half-life</source>
        <translation>半衰期</translation>
    </message>
    <message>
        <source>half-life %1 is not positive</source>
        <translation>半衰期 %1 不是正数</translation>
    </message>
    <message>
        <source>decay intensity</source>
        <translation>衰变强度</translation>
    </message>
    <message>
        <source>decay intensity %1 out of range</source>
        <translation>衰变强度 %1 超出范围</translation>
    </message>
    <message>
        <source>bad decay mode &apos;%1&apos;</source>
        <translation>衰变方式“%1”有误</translation>
    </message>
    <message>
        <source>%1 is there twice (also on line %2)</source>
        <translation>%1 出现两次（另见第 %2 行）</translation>
    </message>
    <message>
        <source>%1 comes after %2: the lines are not in order of Z and A</source>
        <translation>%1 位于 %2 之后：各行未按 Z 和 A 排序</translation>
    </message>
    <message>
        <source>%1: the file holds no nuclides</source>
        <translation>%1：文件中没有核素</translation>
    </message>
    <message>
        <source>half-life %1 s is outside %2 s to %3 s</source>
        <translation>半衰期 %1 s 不在 %2 s 到 %3 s 之间</translation>
    </message>
</context>
<context>
    <name>LectorArchivo</name>
    <message>
        <source>Is a folder, not a file</source>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>%1, line %2: longer than %3 bytes</source>
        <translation>%1，第 %2 行：超过 %3 字节</translation>
    </message>
    <message>
        <source>The data file is longer than %1 bytes</source>
        <translation>数据文件超过 %1 字节</translation>
    </message>
    <message>
        <source>%1: longer than %2 bytes</source>
        <translation>%1：超过 %2 字节</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds a NUL byte</source>
        <translation>数据文件第 %1 行含有 NUL 字节</translation>
    </message>
    <message>
        <source>%1, line %2: a NUL byte</source>
        <translation>%1，第 %2 行：含有 NUL 字节</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text (byte %3); the file must be saved as UTF-8, not in another encoding such as Windows-1252</source>
        <translation>%1，第 %2 行：不是 UTF-8 文本（字节 %3）；文件必须保存为 UTF-8，而不是 Windows-1252 等其他编码</translation>
    </message>
    <message>
        <source>%1, line %2: a control character (byte %3)</source>
        <translation>%1，第 %2 行：含有控制字符（字节 %3）</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
</context>
<context>
    <name>Ordenes</name>
    <message>
        <source>no element is called &apos;%1&apos;: give an atomic number from 1 to %2, a symbol or a name.</source>
        <translation>没有名为“%1”的元素：请给出 1 到 %2 之间的原子序数、元素符号或名称。</translation>
    </message>
    <message>
        <source>there is no property &apos;%1&apos;. The properties are:</source>
        <translation>没有性质“%1”。可用的性质有：</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Print every property of one element, X being its atomic number, symbol or name.</source>
        <translation>打印某一元素的全部性质，X 为其原子序数、符号或名称。</translation>
    </message>
    <message>
        <source>PROPERTY</source>
        <translation>性质</translation>
    </message>
    <message>
        <source>Print the finder&apos;s ranking by PROPERTY as CSV (see --list-properties).</source>
        <translation>以 CSV 格式打印查找器按该“性质”的排序（见 --list-properties）。</translation>
    </message>
    <message>
        <source>Print the names of the properties --rank takes, the finder&apos;s first.</source>
        <translation>打印 --rank 可用的性质名称，查找器的性质在前。</translation>
    </message>
    <message>
        <source>FORMULA</source>
        <translation>化学式</translation>
    </message>
    <message>
        <source>Print the molar mass of FORMULA (for example &quot;CuSO4*5H2O&quot;) and its composition.</source>
        <translation>打印“化学式”（例如“CuSO4*5H2O”）的摩尔质量及其组成。</translation>
    </message>
    <message>
        <source>Print the nuclides of element X (atomic number, symbol or name) as CSV, read from crisolan-isotopes.dat beside the data file.</source>
        <translation>以 CSV 格式打印元素 X（原子序数、符号或名称）的核素，数据读自数据文件旁的 crisolan-isotopes.dat。</translation>
    </message>
</context>
<context>
    <name>PropiedadesExtra</name>
    <message>
        <source>this is not the column line the program reads</source>
        <translation>这不是程序读取的列名行</translation>
    </message>
    <message>
        <source>%1 fields where %2 are expected</source>
        <translation>有 %1 个字段，应为 %2 个</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>“%1”不是 1 到 %2 之间的原子序数</translation>
    </message>
    <message>
        <source>a second line for element %1 (also line %2)</source>
        <translation>元素 %1 的第二行（另见第 %2 行）</translation>
    </message>
    <message>
        <source>%1: the file has no column line</source>
        <translation>%1：文件没有列名行</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no number</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no oxidation state</source>
        <translation>“%1”不是氧化态</translation>
    </message>
    <message>
        <source>oxidation state %1 given twice</source>
        <translation>氧化态 %1 给出了两次</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
    <message>
        <source>%1, line %2, field %3 (%4): %5</source>
        <translation>%1，第 %2 行，第 %3 字段（%4）：%5</translation>
    </message>
    <message>
        <source>Electron affinity</source>
        <translation>电子亲和能</translation>
    </message>
    <message>
        <source>Van der Waals radius</source>
        <translation>范德华半径</translation>
    </message>
    <message>
        <source>Abundance in the crust</source>
        <translation>地壳丰度</translation>
    </message>
    <message>
        <source>Abundance in sea water</source>
        <translation>海水丰度</translation>
    </message>
    <message>
        <source>Critical temperature</source>
        <translation>临界温度</translation>
    </message>
    <message>
        <source>Critical pressure</source>
        <translation>临界压力</translation>
    </message>
    <message>
        <source>Triple point temperature</source>
        <translation>三相点温度</translation>
    </message>
    <message>
        <source>Triple point pressure</source>
        <translation>三相点压力</translation>
    </message>
    <message>
        <source>Dipole polarizability</source>
        <translation>偶极极化率</translation>
    </message>
    <message>
        <source>Metallic radius</source>
        <translation>金属半径</translation>
    </message>
    <message>
        <source>Oxidation states ([common])</source>
        <translation>氧化态（[常见]）</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>write error: %1</source>
        <translation>写入错误：%1</translation>
    </message>
    <message>
        <source>cannot open the display; terminal commands are listed by crisolan --help</source>
        <translation>无法打开显示器；终端命令见 crisolan --help</translation>
    </message>
</context>
<context>
    <name>TextoFormula</name>
    <message>
        <source>Formula: %1</source>
        <translation>化学式：%1</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>摩尔质量：%1 g/mol</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>个数</translation>
    </message>
    <message>
        <source>Mass (g/mol)</source>
        <translation>质量 (g/mol)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Note: %1; mass numbers are used for %2.</source>
        <translation>注意：%1；%2 使用质量数。</translation>
    </message>
    <message>
        <source>contains elements without a standard atomic weight</source>
        <translation>含有无标准原子量的元素</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>Atomic number / Atomic number</source>
        <translation>原子序数 / 原子序数</translation>
    </message>
    <message>
        <source>Atomic weight / Atomic number</source>
        <translation>原子量 / 原子序数</translation>
    </message>
    <message>
        <source>Melting point / Atomic number</source>
        <translation>熔点 / 原子序数</translation>
    </message>
    <message>
        <source>Boiling point / Atomic number</source>
        <translation>沸点 / 原子序数</translation>
    </message>
    <message>
        <source>Electronegativity / Atomic number</source>
        <translation>电负性 / 原子序数</translation>
    </message>
    <message>
        <source>Density / Atomic number</source>
        <translation>密度 / 原子序数</translation>
    </message>
    <message>
        <source>First Ionization Potential / Atomic number</source>
        <translation>第一电离能 / 原子序数</translation>
    </message>
    <message>
        <source>Second Ionization Potential / Atomic number</source>
        <translation>第二电离能 / 原子序数</translation>
    </message>
    <message>
        <source>Third Ionization Potential / Atomic number</source>
        <translation>第三电离能 / 原子序数</translation>
    </message>
    <message>
        <source>Atomic radius / Atomic number</source>
        <translation>原子半径 / 原子序数</translation>
    </message>
    <message>
        <source>Covalent radius / Atomic number</source>
        <translation>共价半径 / 原子序数</translation>
    </message>
    <message>
        <source>Atomic volume / Atomic number</source>
        <translation>原子体积 / 原子序数</translation>
    </message>
    <message>
        <source>Specific heat capacity / Atomic number</source>
        <translation>比热容 / 原子序数</translation>
    </message>
    <message>
        <source>Heat of vaporization / Atomic number</source>
        <translation>汽化热 / 原子序数</translation>
    </message>
    <message>
        <source>Heat of fusion / Atomic number</source>
        <translation>熔化热 / 原子序数</translation>
    </message>
    <message>
        <source>Electrical conductivity / Atomic number</source>
        <translation>电导率 / 原子序数</translation>
    </message>
    <message>
        <source>Thermal conductivity / Atomic number</source>
        <translation>热导率 / 原子序数</translation>
    </message>
    <message>
        <source>Coefficient of expansion / Atomic number</source>
        <translation>膨胀系数 / 原子序数</translation>
    </message>
    <message>
        <source>Modulus of elasticity / Atomic number</source>
        <translation>弹性模量 / 原子序数</translation>
    </message>
</context>
<context>
    <name>TextosIdioma</name>
    <message>
        <source>fewer than %1 TAB-terminated fields</source>
        <translation>以 TAB 结尾的字段少于 %1 个</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no atomic number from 1 to %2</source>
        <translation>“%1”不是 1 到 %2 之间的原子序数</translation>
    </message>
    <message>
        <source>a second line for element %1</source>
        <translation>元素 %1 的第二行</translation>
    </message>
</context>
<context>
    <name>UnitLista</name>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件太多</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>拒绝访问文件</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>输入输出错误 %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file is longer than %2 bytes</source>
        <translation>数据文件第 %1 行超过 %2 字节</translation>
    </message>
    <message>
        <source>Line %1 of the data file</source>
        <translation>数据文件第 %1 行</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>该行</translation>
    </message>
    <message>
        <source>%1 has only %2 of its %3 tab-terminated fields</source>
        <translation>%1 只有 %3 个以 TAB 结尾的字段中的 %2 个</translation>
    </message>
    <message>
        <source>Line %1 of the data file is missing: the file ends after %2 of the %3 element lines</source>
        <translation>缺少数据文件第 %1 行：文件在 %3 行元素中的第 %2 行之后就结束了</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite atomic weight</source>
        <translation>“%1”不是有限的原子量</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2: the first %3 lines hold elements 1 to %3</source>
        <translation>数据文件第 %1 行为原子序数 %2：前 %3 行应为元素 1 到 %3</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 where element %1 belongs</source>
        <translation>数据文件第 %1 行为原子序数 %2，此处应为元素 %1</translation>
    </message>
    <message>
        <source>Line %1 of the data file holds atomic number %2 again (also line %3)</source>
        <translation>数据文件第 %1 行再次出现原子序数 %2（另见第 %3 行）</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>First ionization potential (%1)</source>
        <translation>第一电离能 (%1)</translation>
    </message>
    <message>
        <source>Second ionization potential (%1)</source>
        <translation>第二电离能 (%1)</translation>
    </message>
    <message>
        <source>Third ionization potential (%1)</source>
        <translation>第三电离能 (%1)</translation>
    </message>
    <message>
        <source>Heat of vaporization (%1)</source>
        <translation>汽化热 (%1)</translation>
    </message>
    <message>
        <source>Heat of fusion (%1)</source>
        <translation>熔化热 (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>原子量</translation>
    </message>
    <message>
        <source>Melting point (%1)</source>
        <translation>熔点 (%1)</translation>
    </message>
    <message>
        <source>Boiling point (%1)</source>
        <translation>沸点 (%1)</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>电负性</translation>
    </message>
    <message>
        <source>Density %1</source>
        <translation>密度 %1</translation>
    </message>
    <message>
        <source>Atomic radius (%1)</source>
        <translation>原子半径 (%1)</translation>
    </message>
    <message>
        <source>Covalent radius (%1)</source>
        <translation>共价半径 (%1)</translation>
    </message>
    <message>
        <source>Atomic volume
(%1)</source>
        <translation>原子体积
(%1)</translation>
    </message>
    <message>
        <source>Specific heat capacity (%1)</source>
        <translation>比热容 (%1)</translation>
    </message>
    <message>
        <source>Electrical conductivity
(%1)</source>
        <translation>电导率
(%1)</translation>
    </message>
    <message>
        <source>Thermal conductivity (%1)</source>
        <translation>热导率 (%1)</translation>
    </message>
    <message>
        <source>Coefficient of expansion
(%1)</source>
        <translation>膨胀系数
(%1)</translation>
    </message>
    <message>
        <source>Modulus of elasticity
(%1)</source>
        <translation>弹性模量
(%1)</translation>
    </message>
</context>
</TS>
