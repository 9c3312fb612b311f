<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Ajustes</name>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>无法写入该文件或其所在文件夹</translation>
    </message>
    <message>
        <source>no private file in %1</source>
        <translation>%1 中没有私有文件</translation>
    </message>
    <message>
        <source>could not write in %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>it could not be read whole</source>
        <translation>无法完整读取</translation>
    </message>
    <message>
        <source>Could not save the settings &quot;%1&quot;: %2</source>
        <translation>无法保存设置“%1”：%2</translation>
    </message>
</context>
<context>
    <name>Escritura</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>这是文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>it is a character device, not a regular file, and was left as it is</source>
        <translation>这是字符设备，不是普通文件，已保持原样</translation>
    </message>
    <message>
        <source>it is a block device, not a regular file, and was left as it is</source>
        <translation>这是块设备，不是普通文件，已保持原样</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file, and was left as it is</source>
        <translation>这是 FIFO，不是普通文件，已保持原样</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file, and was left as it is</source>
        <translation>这是套接字，不是普通文件，已保持原样</translation>
    </message>
    <message>
        <source>it is not a regular file, and was left as it is</source>
        <translation>这不是普通文件，已保持原样</translation>
    </message>
</context>
<context>
    <name>Exportar</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
</context>
<context>
    <name>Informe</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>PaginaInicio</name>
    <message>
        <source>No web browser could be started to open this address. You can copy it and open it in a browser yourself:

%1</source>
        <translation>无法启动网页浏览器打开此地址。您可以复制该地址，自行在浏览器中打开：

%1</translation>
    </message>
</context>
<context>
    <name>TextosDatos</name>
    <message>
        <source>1° Ionization Potential</source>
        <translation>第一电离能</translation>
    </message>
    <message>
        <source>2° Ionization Potential</source>
        <translation>第二电离能</translation>
    </message>
    <message>
        <source>3° Ionization Potential</source>
        <translation>第三电离能</translation>
    </message>
    <message>
        <source>Alkali metal</source>
        <translation>碱金属</translation>
    </message>
    <message>
        <source>Alkali</source>
        <translation>碱金属</translation>
    </message>
    <message>
        <source>Alkaline earth metal</source>
        <translation>碱土金属</translation>
    </message>
    <message>
        <source>Alk. earth</source>
        <translation>碱土金属</translation>
    </message>
    <message>
        <source>Transition metal</source>
        <translation>过渡金属</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>过渡金属</translation>
    </message>
    <message>
        <source>Lanthanide</source>
        <translation>镧系元素</translation>
    </message>
    <message>
        <source>Actinide</source>
        <translation>锕系元素</translation>
    </message>
    <message>
        <source>Other metal</source>
        <translation>其他金属</translation>
    </message>
    <message>
        <source>Noble gas</source>
        <translation>稀有气体</translation>
    </message>
    <message>
        <source>Type unknown</source>
        <translation>类别未知</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>s block</source>
        <translation>s 区</translation>
    </message>
    <message>
        <source>p block</source>
        <translation>p 区</translation>
    </message>
    <message>
        <source>d block</source>
        <translation>d 区</translation>
    </message>
    <message>
        <source>f block</source>
        <translation>f 区</translation>
    </message>
    <message>
        <source>Block unknown</source>
        <translation>区未知</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>固态</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>液态</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>气态</translation>
    </message>
    <message>
        <source>State unknown</source>
        <translation>状态未知</translation>
    </message>
    <message>
        <source>No value</source>
        <translation>无数值</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>零</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>区</translation>
    </message>
    <message>
        <source>stable</source>
        <translation>稳定</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>spontaneous fission</source>
        <translation>自发裂变</translation>
    </message>
    <message>
        <source>proton emission</source>
        <translation>质子发射</translation>
    </message>
    <message>
        <source>neutron emission</source>
        <translation>中子发射</translation>
    </message>
    <message>
        <source>cluster emission</source>
        <translation>簇发射</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>%1 时</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1（%2 时）</translation>
    </message>
    <message>
        <source>%1: no value</source>
        <translation>%1：无数值</translation>
    </message>
    <message>
        <source>Ancient</source>
        <translation>古代</translation>
    </message>
    <message>
        <source>sublimes</source>
        <translation>升华</translation>
    </message>
    <message>
        <source>insulator</source>
        <translation>绝缘体</translation>
    </message>
    <message>
        <source>intrinsic</source>
        <translation>本征</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>%1 时</translation>
    </message>
    <message>
        <source>per mol %1</source>
        <translation>每摩尔 %1</translation>
    </message>
    <message>
        <source>y</source>
        <comment>unit of time: year</comment>
        <translation>年</translation>
    </message>
    <message>
        <source>My</source>
        <comment>unit of time: million years</comment>
        <translation>百万年</translation>
    </message>
    <message>
        <source>Gy</source>
        <comment>unit of time: thousand million years</comment>
        <translation>十亿年</translation>
    </message>
    <message>
        <source>Ty</source>
        <comment>unit of time: 10^12 years</comment>
        <translation>万亿年</translation>
    </message>
    <message>
        <source>Py</source>
        <comment>unit of time: 10^15 years</comment>
        <translation>千万亿年</translation>
    </message>
    <message>
        <source>Ey</source>
        <comment>unit of time: 10^18 years</comment>
        <translation>百亿亿年</translation>
    </message>
    <message>
        <source>Zy</source>
        <comment>unit of time: 10^21 years</comment>
        <translation>十万亿亿年</translation>
    </message>
    <message>
        <source>Yy</source>
        <comment>unit of time: 10^24 years</comment>
        <translation>亿亿亿年</translation>
    </message>
    <message>
        <source>Before 1700</source>
        <translation>1700 年以前</translation>
    </message>
    <message>
        <source>1700 to 1799</source>
        <translation>1700—1799 年</translation>
    </message>
    <message>
        <source>1800 to 1899</source>
        <translation>1800—1899 年</translation>
    </message>
    <message>
        <source>1900 to 1999</source>
        <translation>1900—1999 年</translation>
    </message>
    <message>
        <source>Since 2000</source>
        <translation>2000 年以来</translation>
    </message>
    <message>
        <source>Year unknown</source>
        <translation>年份未知</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>发现年份</translation>
    </message>
    <message>
        <source>Known in antiquity: %1</source>
        <translation>古代已知：%1</translation>
    </message>
    <message>
        <source>Known today: %1</source>
        <translation>今日已知：%1</translation>
    </message>
    <message>
        <source>Known in %1: %2</source>
        <translation>%1 年已知：%2</translation>
    </message>
    <message>
        <source>Highest common oxidation state</source>
        <translation>最高常见氧化态</translation>
    </message>
    <message>
        <source>Common oxidation states</source>
        <translation>常见氧化态</translation>
    </message>
    <message>
        <source>Zero or negative</source>
        <translation>零或负</translation>
    </message>
    <message>
        <source>0 or less</source>
        <translation>≤ 0</translation>
    </message>
    <message>
        <source>No common state</source>
        <translation>无常见氧化态</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>crisolan::Cartel</name>
    <message>
        <source>logarithmic scale</source>
        <translation>对数刻度</translation>
    </message>
    <message>
        <source>linear scale</source>
        <translation>线性刻度</translation>
    </message>
    <message>
        <source>Could not print on &quot;%1&quot;.</source>
        <translation>无法在“%1”上打印。</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>打印失败。</translation>
    </message>
    <message>
        <source>Could not print to &quot;%1&quot;: %2</source>
        <translation>无法打印到“%1”：%2</translation>
    </message>
</context>
<context>
    <name>crisolan::TAcercaDe</name>
    <message>
        <source>Periodic Table</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>of the Elements</source>
        <translation>周期表</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>编程</translation>
    </message>
    <message>
        <source>The Crisolan team</source>
        <translation>Crisolan 团队</translation>
    </message>
    <message>
        <source>Element data</source>
        <translation>元素数据</translation>
    </message>
    <message>
        <source>Open data sets:</source>
        <translation>开放数据集：</translation>
    </message>
    <message>
        <source>Element texts</source>
        <translation>元素介绍</translation>
    </message>
    <message>
        <source>Written for Crisolan</source>
        <translation>为 Crisolan 撰写</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Drawn for Crisolan</source>
        <translation>为 Crisolan 绘制</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>基于</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>GNU General Public</source>
        <translation>GNU 通用公共</translation>
    </message>
    <message>
        <source>License, version 3</source>
        <translation>许可证第 3 版</translation>
    </message>
    <message>
        <source>or later</source>
        <translation>或更高版本</translation>
    </message>
    <message>
        <source>Free for everyone</source>
        <translation>免费供所有</translation>
    </message>
    <message>
        <source>who learns and</source>
        <translation>学习和讲授化学</translation>
    </message>
    <message>
        <source>teaches chemistry</source>
        <translation>的人使用</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>关于 Crisolan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>For Free Chemistry Software visit:</source>
        <translation>更多自由化学软件，请访问：</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>作者</translation>
    </message>
</context>
<context>
    <name>crisolan::TBusquedaTabla</name>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>搜索（Ctrl+F）</translation>
    </message>
    <message>
        <source>Search the table</source>
        <translation>在周期表中搜索</translation>
    </message>
    <message>
        <source>A part of a name or symbol, a kind (&quot;halogen&quot;), block (&quot;p-block&quot;), group or period (&quot;group 2&quot;), a state (&quot;liquid&quot;), &quot;radioactive&quot;, or a condition (&quot;density &gt; 10&quot;, &quot;electronegativity 2..3&quot;); words joined must all hold.
Enter, Down and Up step through the matches, Esc clears.</source>
        <translation>名称或符号的一部分、类别（“卤素”）、区（“p 区”）、族或周期（“族 2”）、状态（“液态”）、“放射性”，或条件（“密度 &gt; 10”、“电负性 2..3”）；多个词须同时满足。
Enter、下箭头和上箭头逐个查看匹配项，Esc 清除。</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>1 element</source>
        <translation>1 种元素</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>%1 种元素</translation>
    </message>
</context>
<context>
    <name>crisolan::TCartaNuclidos</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>核素图</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>无法读取核素数据：%1</translation>
    </message>
    <message>
        <source>%1 (Z %2, N %3)</source>
        <translation>%1（Z %2，N %3）</translation>
    </message>
    <message>
        <source>: half-life unknown</source>
        <translation>：半衰期未知</translation>
    </message>
    <message>
        <source>: stable</source>
        <translation>：稳定</translation>
    </message>
    <message>
        <source>: half-life %1</source>
        <translation>：半衰期 %1</translation>
    </message>
    <message>
        <source>; decays by %1</source>
        <translation>；衰变方式 %1</translation>
    </message>
    <message>
        <source>N (neutrons) →</source>
        <translation>N（中子数）→</translation>
    </message>
    <message>
        <source>Z (protons) ↑</source>
        <translation>Z（质子数）↑</translation>
    </message>
    <message>
        <source>; atomic mass %1 u</source>
        <translation>；原子质量 %1 u</translation>
    </message>
    <message>
        <source>; spin %1</source>
        <translation>；自旋 %1</translation>
    </message>
    <message>
        <source> (# estimate from systematics)</source>
        <translation>（# 根据系统学估计）</translation>
    </message>
    <message>
        <source>Neutrons across, protons up. Arrow keys pan, plus and minus zoom (with Ctrl or without), Ctrl+0 shows the whole chart.</source>
        <translation>横向为中子数，纵向为质子数。方向键平移，加号和减号缩放（按住 Ctrl 或不按均可），Ctrl+0 显示整张图。</translation>
    </message>
</context>
<context>
    <name>crisolan::TColoresTabla</name>
    <message>
        <source>&amp;Silver</source>
        <translation>银色(&amp;S)</translation>
    </message>
    <message>
        <source>Element &amp;type</source>
        <translation>元素类别(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>区(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Finder property</source>
        <translation>查找器性质(&amp;F)</translation>
    </message>
    <message>
        <source>State at t&amp;emperature</source>
        <translation>指定温度下的状态(&amp;E)</translation>
    </message>
    <message>
        <source>Tile &amp;colours</source>
        <translation>方块颜色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;T</source>
        <translation>&amp;T</translation>
    </message>
    <message>
        <source>Temperature in kelvin</source>
        <translation>温度（开尔文）</translation>
    </message>
    <message>
        <source>Temperature slider</source>
        <translation>温度滑块</translation>
    </message>
    <message>
        <source>water freezes</source>
        <translation>水结冰</translation>
    </message>
    <message>
        <source>water boils</source>
        <translation>水沸腾</translation>
    </message>
    <message>
        <source>%1 boils</source>
        <translation>%1 沸腾</translation>
    </message>
    <message>
        <source>%1 melts</source>
        <translation>%1 熔化</translation>
    </message>
    <message>
        <source>Temperature in kelvin, or typed in %1 or %2 (&quot;25 %1&quot;); arrow keys: 1 K, Page Up and Down: 10 K</source>
        <translation>温度（开尔文），也可用 %1 或 %2 输入（“25 %1”）；方向键：1 K，PgUp 和 PgDn：10 K</translation>
    </message>
    <message>
        <source>By &amp;discovery</source>
        <translation>按发现年代(&amp;D)</translation>
    </message>
    <message>
        <source>Common &amp;oxidation states</source>
        <translation>常见氧化态(&amp;O)</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>温度（摄氏度）</translation>
    </message>
    <message>
        <source>Temperature in %1, or typed in %2 or %3 (&quot;300 %2&quot;); arrow keys: 1 %1, Page Up and Down: 10 %1</source>
        <translation>温度（%1），也可用 %2 或 %3 输入（“300 %2”）；方向键：1 %1，PgUp 和 PgDn：10 %1</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit</source>
        <translation>温度（华氏度）</translation>
    </message>
</context>
<context>
    <name>crisolan::TDeslizadorTemperatura</name>
    <message>
        <source>%1 K: %2</source>
        <translation>%1 K：%2</translation>
    </message>
    <message>
        <source>Temperature; the ticks mark:</source>
        <translation>温度；刻度标记：</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoAtomo</name>
    <message>
        <source>&amp;Copy picture</source>
        <translation>复制图片(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save picture as...</source>
        <translation>图片另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <translation>图片另存为</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG 图像 (*.png);;SVG 图像 (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoCapas</name>
    <message>
        <source>Electron shells</source>
        <translation>电子层</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1：无电子排布</translation>
    </message>
    <message>
        <source>%1: 1 electron</source>
        <translation>%1：1 个电子</translation>
    </message>
    <message>
        <source>%1: %2 electrons</source>
        <translation>%1：%2 个电子</translation>
    </message>
    <message>
        <source>%1 shells</source>
        <translation>%1 的电子层</translation>
    </message>
</context>
<context>
    <name>crisolan::TDibujoOrbitales</name>
    <message>
        <source>Orbital diagram</source>
        <translation>轨道排布图</translation>
    </message>
    <message>
        <source>%1: no electron configuration</source>
        <translation>%1：无电子排布</translation>
    </message>
    <message>
        <source>%1 core</source>
        <translation>%1 原子实</translation>
    </message>
    <message>
        <source>%1: 1 electron, %2 unpaired</source>
        <translation>%1：1 个电子，%2 个未成对</translation>
    </message>
    <message>
        <source>%1: %2 electrons, %3 unpaired</source>
        <translation>%1：%2 个电子，%3 个未成对</translation>
    </message>
    <message>
        <source>%1 orbitals</source>
        <translation>%1 的轨道</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaCarta</name>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
</context>
<context>
    <name>crisolan::TLeyendaColores</name>
    <message>
        <source>Colour scale</source>
        <translation>颜色标尺</translation>
    </message>
    <message>
        <source>Colour legend</source>
        <translation>颜色图例</translation>
    </message>
    <message>
        <source>%1 to %2, logarithmic scale</source>
        <translation>%1 至 %2，对数刻度</translation>
    </message>
    <message>
        <source>%1 to %2, linear scale</source>
        <translation>%1 至 %2，线性刻度</translation>
    </message>
</context>
<context>
    <name>crisolan::TMadre</name>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page in the web browser</source>
        <translation>在网页浏览器中访问 Crisolan 主页</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Crisolan</source>
        <translation>关于 Crisolan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Close Crisolan</source>
        <translation>关闭 Crisolan</translation>
    </message>
    <message>
        <source>Molar mass</source>
        <translation>摩尔质量</translation>
    </message>
    <message>
        <source>Work out the molar mass of a chemical formula</source>
        <translation>计算化学式的摩尔质量</translation>
    </message>
    <message>
        <source>Home page address</source>
        <translation>主页地址</translation>
    </message>
    <message>
        <source>Open this address in the web browser</source>
        <translation>在网页浏览器中打开此地址</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Choose an element by its symbol</source>
        <translation>按符号选择元素</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Choose an element by its name</source>
        <translation>按名称选择元素</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>原子序数</translation>
    </message>
    <message>
        <source>Choose an element by its atomic number</source>
        <translation>按原子序数选择元素</translation>
    </message>
    <message>
        <source>Atomic weight</source>
        <translation>原子量</translation>
    </message>
    <message>
        <source>Atomic weight of the element on show</source>
        <translation>当前元素的原子量</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>电子排布</translation>
    </message>
    <message>
        <source>Electron configuration of the element on show</source>
        <translation>当前元素的电子排布</translation>
    </message>
    <message>
        <source>First element</source>
        <translation>第一个元素</translation>
    </message>
    <message>
        <source>Show the first element of the table</source>
        <translation>显示周期表的第一个元素</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>上一个元素</translation>
    </message>
    <message>
        <source>Show the element before this one</source>
        <translation>显示此元素的前一个元素</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>下一个元素</translation>
    </message>
    <message>
        <source>Show the element after this one</source>
        <translation>显示此元素的后一个元素</translation>
    </message>
    <message>
        <source>Last element</source>
        <translation>最后一个元素</translation>
    </message>
    <message>
        <source>Show the last element of the table</source>
        <translation>显示周期表的最后一个元素</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>电子排布表</translation>
    </message>
    <message>
        <source>Show the electron configuration page</source>
        <translation>显示电子排布页</translation>
    </message>
    <message>
        <source>Element on show</source>
        <translation>当前元素</translation>
    </message>
    <message>
        <source>Number, name and symbol of the element on show</source>
        <translation>当前元素的序数、名称和符号</translation>
    </message>
    <message>
        <source>Atomic number of the element on show</source>
        <translation>当前元素的原子序数</translation>
    </message>
    <message>
        <source>Symbol of the element on show</source>
        <translation>当前元素的符号</translation>
    </message>
    <message>
        <source>Name of the element on show</source>
        <translation>当前元素的名称</translation>
    </message>
    <message>
        <source>Atomic weight, rounded</source>
        <translation>原子量（约值）</translation>
    </message>
    <message>
        <source>Rounded atomic weight of the element on show</source>
        <translation>当前元素的原子量约值</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>发现年份</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>性质</translation>
    </message>
    <message>
        <source>Rank the elements by this property</source>
        <translation>按此性质给元素排序</translation>
    </message>
    <message>
        <source>Ranked by</source>
        <translation>排序依据</translation>
    </message>
    <message>
        <source>The property the list is ranked by</source>
        <translation>列表排序所依据的性质</translation>
    </message>
    <message>
        <source>Ranked elements</source>
        <translation>元素排序</translation>
    </message>
    <message>
        <source>The elements in order of the chosen property</source>
        <translation>按所选性质排列的元素</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>The chosen property plotted against atomic number</source>
        <translation>所选性质随原子序数的变化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hide the %1 panel; the View menu shows it again</source>
        <translation>隐藏“%1”面板；可从“视图”菜单再次显示</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language you chose is used from the next time Crisolan starts.</source>
        <translation>所选语言将在下次启动 Crisolan 时生效。</translation>
    </message>
    <message>
        <source>Visit the Crisolan home page</source>
        <translation>访问 Crisolan 主页</translation>
    </message>
    <message>
        <source>Export ranking</source>
        <translation>导出排序</translation>
    </message>
    <message>
        <source>Save chart as</source>
        <translation>图表另存为</translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation>周期表另存为</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Chart of nuclides</source>
        <translation>核素图</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>主菜单(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Web Application</source>
        <translation>网页应用(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Molar mass...</source>
        <translation>摩尔质量(&amp;M)...</translation>
    </message>
    <message>
        <source>Chart of &amp;nuclides...</source>
        <translation>核素图(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Export ranking...</source>
        <translation>导出排序(&amp;E)...</translation>
    </message>
    <message>
        <source>Save c&amp;hart as...</source>
        <translation>图表另存为(&amp;H)...</translation>
    </message>
    <message>
        <source>Save &amp;table as...</source>
        <translation>周期表另存为(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Element properties</source>
        <translation>元素性质(&amp;E)</translation>
    </message>
    <message>
        <source>Properties &amp;finder</source>
        <translation>性质查找器(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Periodic table</source>
        <translation>周期表(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>恢复布局(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Crisolan &amp;Home Page</source>
        <translation>Crisolan 主页(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Crisolan...</source>
        <translation>关于 Crisolan(&amp;A)...</translation>
    </message>
    <message>
        <source>More Free Chemistry Software, visit:</source>
        <translation>更多自由化学软件，请访问：</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG 图像 (*.png);;SVG 图像 (*.svg)</translation>
    </message>
    <message>
        <source>Periodic table.png</source>
        <translation>元素周期表.png</translation>
    </message>
    <message>
        <source>Visit:</source>
        <translation>访问：</translation>
    </message>
    <message>
        <source>&amp;Print table...</source>
        <translation>打印周期表(&amp;P)...</translation>
    </message>
    <message>
        <source>Export table as P&amp;DF...</source>
        <translation>将周期表导出为 PDF(&amp;D)...</translation>
    </message>
    <message>
        <source>PDF, A4 landscape (*.pdf)</source>
        <translation>PDF，A4 横向 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, Letter landscape (*.pdf)</source>
        <translation>PDF，Letter 横向 (*.pdf)</translation>
    </message>
    <message>
        <source>PDF, A3 landscape (*.pdf)</source>
        <translation>PDF，A3 横向 (*.pdf)</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>元素周期表</translation>
    </message>
    <message>
        <source>Data: Blue Obelisk Data Repository, pymatgen, periodictable, periodic-table.js and the mendeleev database. Made with Crisolan on %1.</source>
        <translation>数据：Blue Obelisk Data Repository、pymatgen、periodictable、periodic-table.js 和 mendeleev 数据库。由 Crisolan 于 %1 制作。</translation>
    </message>
    <message>
        <source>Export table as PDF</source>
        <translation>将周期表导出为 PDF</translation>
    </message>
    <message>
        <source>Periodic table.pdf</source>
        <translation>元素周期表.pdf</translation>
    </message>
    <message>
        <source>Could not draw the poster.</source>
        <translation>无法绘制挂图。</translation>
    </message>
    <message>
        <source>States of matter at %1 (%2)</source>
        <translation>%1（%2）时的物质状态</translation>
    </message>
    <message>
        <source>&amp;Search the table</source>
        <translation>在周期表中搜索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Classic (18 columns)</source>
        <translation>经典（18 列）(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Long (32 columns)</source>
        <translation>长式（32 列）(&amp;L)</translation>
    </message>
    <message>
        <source>Table la&amp;yout</source>
        <translation>周期表布局(&amp;Y)</translation>
    </message>
    <message>
        <source>Plot properties</source>
        <translation>绘制性质图</translation>
    </message>
    <message>
        <source>P&amp;lot properties...</source>
        <translation>绘制性质图(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>温度(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Energy</source>
        <translation>能量(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>长度(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;As stored (°C, K)</source>
        <translation>原始单位（°C、K）(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Kelvin (K)</source>
        <translation>开尔文（K）(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Celsius (°C)</source>
        <translation>摄氏度（°C）(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Fahrenheit (°F)</source>
        <translation>华氏度（°F）(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;As stored (V, eV)</source>
        <translation>原始单位（V、eV）(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Electronvolts (eV)</source>
        <translation>电子伏特（eV）(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Kilojoules per mole (kJ/mol)</source>
        <translation>千焦每摩尔（kJ/mol）(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;As stored (Å, pm)</source>
        <translation>原始单位（Å、pm）(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Picometres (pm)</source>
        <translation>皮米（pm）(&amp;P)</translation>
    </message>
    <message>
        <source>Ån&amp;gströms (Å)</source>
        <translation>埃（Å）(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Nanometres (nm)</source>
        <translation>纳米（nm）(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;As stored (10E-6/K, 10³ MPa)</source>
        <translation>原始单位（10E-6/K、10³ MPa）(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;SI (µm/(m·K), GPa)</source>
        <translation>国际单位制（µm/(m·K)、GPa）(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>单位(&amp;U)</translation>
    </message>
    <message>
        <source>E&amp;xpansion and modulus</source>
        <translation>膨胀系数和弹性模量(&amp;X)</translation>
    </message>
</context>
<context>
    <name>crisolan::TMasaMolar</name>
    <message>
        <source>Molar mass</source>
        <translation>摩尔质量</translation>
    </message>
    <message>
        <source>&amp;Formula:</source>
        <translation>化学式(&amp;F)：</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>化学式</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>C&amp;omposition:</source>
        <translation>组成(&amp;O)：</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>组成</translation>
    </message>
    <message>
        <source>Click an element, or press Enter on it, to show it in the table</source>
        <translation>单击某元素，或在其上按 Enter，即可在周期表中显示它</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard, tab-separated</source>
        <translation>将结果以制表符分隔复制到剪贴板</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Molar mass: %1 g/mol</source>
        <translation>摩尔质量：%1 g/mol</translation>
    </message>
    <message>
        <source>Note: contains elements without a standard atomic weight; mass numbers are used for the elements marked *.</source>
        <translation>注意：含有无标准原子量的元素；标有 * 的元素使用质量数。</translation>
    </message>
    <message>
        <source>Molar mass: -</source>
        <translation>摩尔质量：-</translation>
    </message>
    <message>
        <source>Type a formula.</source>
        <translation>请输入化学式。</translation>
    </message>
    <message>
        <source>A formula such as H2SO4, K4[Fe(CN)6] or CuSO4·5H2O</source>
        <translation>化学式，例如 H2SO4、K4[Fe(CN)6] 或 CuSO4·5H2O</translation>
    </message>
    <message>
        <source>e.g. CuSO4·5H2O</source>
        <translation>例如 CuSO4·5H2O</translation>
    </message>
    <message>
        <source>Place of the mistake</source>
        <translation>错误位置</translation>
    </message>
    <message>
        <source>A number before a formula multiplies it: did you mean %1?</source>
        <translation>化学式前的数字是它的倍数：您是想输入 %1 吗？</translation>
    </message>
</context>
<context>
    <name>crisolan::TModeloIsotopos</name>
    <message>
        <source>, natural</source>
        <translation>，天然</translation>
    </message>
    <message>
        <source>Occurs in nature</source>
        <translation>存在于自然界</translation>
    </message>
    <message>
        <source>Nuclide</source>
        <translation>核素</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Atomic mass (u)</source>
        <translation>原子质量 (u)</translation>
    </message>
    <message>
        <source>Abundance (%)</source>
        <translation>丰度 (%)</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>半衰期</translation>
    </message>
    <message>
        <source>Decay modes</source>
        <translation>衰变方式</translation>
    </message>
    <message>
        <source>Spin/parity</source>
        <translation>自旋/宇称</translation>
    </message>
    <message>
        <source>Estimated from systematics (AME2020), not measured</source>
        <translation>根据系统学估计（AME2020），并非实测</translation>
    </message>
    <message>
        <source>From systematics (NUBASE2020), not measured</source>
        <translation>来自系统学（NUBASE2020），并非实测</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaAtomo</name>
    <message>
        <source>Show the core&apos;s orbitals</source>
        <translation>显示原子实的轨道</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaIsotopos</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>Nuclides</source>
        <translation>核素</translation>
    </message>
    <message>
        <source>The nuclide data could not be read: %1</source>
        <translation>无法读取核素数据：%1</translation>
    </message>
    <message>
        <source>%1: %2 known nuclides, %3 occurring in nature</source>
        <translation>%1：已知核素 %2 种，其中天然存在 %3 种</translation>
    </message>
    <message>
        <source>Isotopes of %1.csv</source>
        <translation>%1的同位素.csv</translation>
    </message>
    <message>
        <source>Export isotopes</source>
        <translation>导出同位素</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>● occurs in nature; # estimate. Ground states only: no isomers (Ta-180m). Abundances: NUBASE2020; where nature varies, mid-range.</source>
        <translation>● 天然存在；# 估计值。仅列基态：不含同核异能素（Ta-180m）。丰度：NUBASE2020；自然界中有变化者取范围中值。</translation>
    </message>
    <message>
        <source># Estimated from systematics, not measured: AME2020&apos;s extrapolated masses, NUBASE2020&apos;s spins and parities.
Masses from AME2020, everything else from NUBASE2020. Isomers, such as Ta-180m, the one found in nature, are not listed. For an element whose isotopic make-up varies in nature (lithium, boron ...), the abundances are the middle of IUPAC&apos;s range, not a single best measurement.</source>
        <translation># 根据系统学估计，并非实测：AME2020 的外推质量，NUBASE2020 的自旋和宇称。
质量取自 AME2020，其余均取自 NUBASE2020。不列出同核异能素，例如自然界中存在的唯一一种 Ta-180m。对于同位素组成在自然界中有变化的元素（锂、硼……），丰度取 IUPAC 范围的中值，而非单一最佳测量值。</translation>
    </message>
</context>
<context>
    <name>crisolan::TPaginaPropiedades</name>
    <message>
        <source>Oxidation states (common in bold)</source>
        <translation>氧化态（常见的为粗体）</translation>
    </message>
    <message>
        <source>The further properties could not be read: %1</source>
        <translation>无法读取其他性质：%1</translation>
    </message>
    <message>
        <source>common: %1</source>
        <translation>常见：%1</translation>
    </message>
    <message>
        <source>Oxidation states</source>
        <translation>氧化态</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelBuscador</name>
    <message>
        <source>Finder</source>
        <translation>查找器</translation>
    </message>
    <message>
        <source>No graph</source>
        <translation>无图</translation>
    </message>
    <message>
        <source>%1 / Atomic number</source>
        <translation>%1 / 原子序数</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelPropiedades</name>
    <message>
        <source>Atomic weight</source>
        <translation>原子量</translation>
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
        <source>Specific gravity</source>
        <translation>比重</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>电子排布</translation>
    </message>
    <message>
        <source>Element properties</source>
        <translation>元素性质</translation>
    </message>
    <message>
        <source>Atomic number</source>
        <translation>原子序数</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Prior element</source>
        <translation>上一个元素</translation>
    </message>
    <message>
        <source>Next element</source>
        <translation>下一个元素</translation>
    </message>
    <message>
        <source>General</source>
        <translation>概况</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>物理</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>电子</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Isotopes</source>
        <translation>同位素</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>IUPAC group</source>
        <translation>IUPAC 族</translation>
    </message>
    <message>
        <source>Element type</source>
        <translation>元素类别</translation>
    </message>
    <message>
        <source>Heats of vaporization and fusion (%1)</source>
        <translation>汽化热和熔化热 (%1)</translation>
    </message>
    <message>
        <source>Electron configuration table</source>
        <translation>电子排布表</translation>
    </message>
    <message>
        <source>Ionization Potentials (%1)</source>
        <translation>电离能 (%1)</translation>
    </message>
    <message>
        <source>1 st</source>
        <translation>第一</translation>
    </message>
    <message>
        <source>2 nd</source>
        <translation>第二</translation>
    </message>
    <message>
        <source>3 rd</source>
        <translation>第三</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Discovered by</source>
        <translation>发现者</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>Name origin</source>
        <translation>名称由来</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>%1 of the element on show</source>
        <translation>当前元素的%1</translation>
    </message>
    <message>
        <source>Shell %1, %2 electrons</source>
        <translation>第 %1 层，%2 个电子</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this subshell</source>
        <translation>当前元素在此亚层中的电子</translation>
    </message>
    <message>
        <source>Shell %1, total</source>
        <translation>第 %1 层，合计</translation>
    </message>
    <message>
        <source>Electrons of the element on show in this shell</source>
        <translation>当前元素在此层中的电子</translation>
    </message>
    <message>
        <source>Atom</source>
        <translation>原子</translation>
    </message>
    <message>
        <source>More properties and every oxidation state</source>
        <translation>更多性质及所有氧化态</translation>
    </message>
    <message>
        <source>More properties</source>
        <translation>更多性质</translation>
    </message>
    <message>
        <source>Ionic radius (%1)</source>
        <translation>离子半径 (%1)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTabla</name>
    <message>
        <source>Periodic Table</source>
        <translation>元素周期表</translation>
    </message>
    <message>
        <source>Atomic weight   Electron configuration</source>
        <translation>原子量           电子排布</translation>
    </message>
    <message>
        <source>Periodic table</source>
        <translation>元素周期表</translation>
    </message>
    <message>
        <source>Arrow keys move across the table, Home and End go to its ends</source>
        <translation>方向键在周期表中移动，Home 和 End 跳到两端</translation>
    </message>
    <message>
        <source>Element tiles</source>
        <translation>元素方块</translation>
    </message>
    <message>
        <source>No element has this symbol</source>
        <translation>没有元素使用此符号</translation>
    </message>
    <message>
        <source>No element has this name</source>
        <translation>没有元素叫这个名称</translation>
    </message>
    <message>
        <source>&amp;Group numbers</source>
        <translation>族序号(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;IUPAC (1-18)</source>
        <translation>IUPAC（1-18）(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Classic (IA-VIIIA, IIIB-IIB)</source>
        <translation>经典（IA-VIIIA，IIIB-IIB）(&amp;C)</translation>
    </message>
</context>
<context>
    <name>crisolan::TPanelTitulo</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>crisolan::TTendencias</name>
    <message>
        <source>Plot properties</source>
        <translation>绘制性质图</translation>
    </message>
    <message>
        <source>Property on the vertical axis</source>
        <translation>纵轴上的性质</translation>
    </message>
    <message>
        <source>Property on the horizontal axis</source>
        <translation>横轴上的性质</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y：</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X：</translation>
    </message>
    <message>
        <source>Lo&amp;garithmic</source>
        <translation>对数(&amp;G)</translation>
    </message>
    <message>
        <source>Logarithmic vertical axis</source>
        <translation>纵轴取对数</translation>
    </message>
    <message>
        <source>Logari&amp;thmic</source>
        <translation>对数(&amp;T)</translation>
    </message>
    <message>
        <source>Logarithmic horizontal axis</source>
        <translation>横轴取对数</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>所有元素</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>族</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>周期</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>区</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Elements plotted</source>
        <translation>绘制的元素</translation>
    </message>
    <message>
        <source>&amp;Elements:</source>
        <translation>元素(&amp;E)：</translation>
    </message>
    <message>
        <source>Which ones</source>
        <translation>哪些元素</translation>
    </message>
    <message>
        <source>&amp;Symbols</source>
        <translation>符号(&amp;S)</translation>
    </message>
    <message>
        <source>Label each point with its element&apos;s symbol</source>
        <translation>在每个点旁标出其元素符号</translation>
    </message>
    <message>
        <source>Least-squares &amp;line</source>
        <translation>最小二乘直线(&amp;L)</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>图</translation>
    </message>
    <message>
        <source>Plotted values</source>
        <translation>绘制的数值</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the plotted values to the clipboard, tab-separated</source>
        <translation>将绘制的数值以制表符分隔复制到剪贴板</translation>
    </message>
    <message>
        <source>Export CS&amp;V...</source>
        <translation>导出 CSV(&amp;V)...</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>图另存为(&amp;P)...</translation>
    </message>
    <message>
        <source>Save the plot as a PNG or SVG picture</source>
        <translation>将图保存为 PNG 或 SVG 图片</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>第 %1 族</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>第 %1 周期</translation>
    </message>
    <message>
        <source>Elements plotted: %1.</source>
        <translation>绘制的元素：%1。</translation>
    </message>
    <message>
        <source>Left out: %1, whose values of zero or below a logarithmic axis cannot show.</source>
        <translation>未绘制：%1，其值为零或负，无法在对数轴上显示。</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 随 %2 的变化</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>No line: it needs two points with different X values.</source>
        <translation>无直线：需要两个 X 值不同的点。</translation>
    </message>
    <message>
        <source>log y</source>
        <translation>对数 y</translation>
    </message>
    <message>
        <source>log x</source>
        <translation>对数 x</translation>
    </message>
    <message>
        <source>Export plotted values</source>
        <translation>导出绘制的数值</translation>
    </message>
    <message>
        <source>Plotted values.csv</source>
        <translation>绘制的数值.csv</translation>
    </message>
    <message>
        <source>CSV file (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save plot as</source>
        <translation>图另存为</translation>
    </message>
    <message>
        <source>Plot.png</source>
        <translation>图.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG 图像 (*.png);;SVG 图像 (*.svg)</translation>
    </message>
</context>
<context>
    <name>crisolan::TTiraDescubrimiento</name>
    <message>
        <source>&amp;Year</source>
        <translation>年份(&amp;Y)</translation>
    </message>
    <message>
        <source>Antiquity</source>
        <translation>古代</translation>
    </message>
    <message>
        <source>Year of the table</source>
        <translation>周期表的年份</translation>
    </message>
    <message>
        <source>The table as it was known in this year; the first value is antiquity</source>
        <translation>该年份时已知的周期表；第一个值为古代</translation>
    </message>
    <message>
        <source>Year slider</source>
        <translation>年份滑块</translation>
    </message>
    <message>
        <source>From antiquity, at the left, to this year; a tick at each century</source>
        <translation>从左端的古代到今年；每个世纪一个刻度</translation>
    </message>
    <message>
        <source>%1 elements known in antiquity</source>
        <translation>古代已知 %1 种元素</translation>
    </message>
    <message>
        <source>%1 elements known in %2</source>
        <translation>%2 年已知 %1 种元素</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>%1 known</source>
        <translation>已知 %1 种</translation>
    </message>
    <message>
        <source>stop at this year</source>
        <translation>停在这一年</translation>
    </message>
    <message>
        <source>sweep the years from here to today</source>
        <translation>从这里逐年扫到今天</translation>
    </message>
</context>
<context>
    <name>crisolan::TVentanaCarta</name>
    <message>
        <source>Chart of nuclides</source>
        <translation>核素图</translation>
    </message>
    <message>
        <source>Half-life</source>
        <translation>半衰期</translation>
    </message>
    <message>
        <source>Main decay mode</source>
        <translation>主要衰变方式</translation>
    </message>
    <message>
        <source>&amp;Colour by:</source>
        <translation>着色依据(&amp;C)：</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl++)</source>
        <translation>放大（Ctrl++）</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl+-)</source>
        <translation>缩小（Ctrl+-）</translation>
    </message>
    <message>
        <source>Whole chart</source>
        <translation>整张图</translation>
    </message>
    <message>
        <source>Whole chart (Ctrl+0)</source>
        <translation>整张图（Ctrl+0）</translation>
    </message>
    <message>
        <source>&amp;Export picture...</source>
        <translation>导出图片(&amp;E)...</translation>
    </message>
    <message>
        <source>Export chart of nuclides</source>
        <translation>导出核素图</translation>
    </message>
    <message>
        <source>Chart of nuclides.png</source>
        <translation>核素图.png</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>PNG 图像 (*.png);;SVG 图像 (*.svg)</translation>
    </message>
    <message>
        <source>Decay modes as NUBASE2020 names them: β+ is β+ and electron capture together (EC and e+ are its parts when given apart); β−n, β−2n, β+p, β+2p: particles emitted after a β decay; n, 2n, p, 2p: emitted directly; 2β−: double β decay; 24Ne+26Ne: either cluster. ?: possible, not observed. # estimate from systematics.</source>
        <translation>衰变方式按 NUBASE2020 的命名：β+ 指 β+ 与电子俘获的合计（分开给出时，EC 和 e+ 为其组成部分）；β−n、β−2n、β+p、β+2p：β 衰变后发射的粒子；n、2n、p、2p：直接发射；2β−：双 β 衰变；24Ne+26Ne：两种簇之一。?：可能，未观测到。# 根据系统学估计。</translation>
    </message>
</context>
<context>
    <name>crisolan::TZoomVentana</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>实际大小(&amp;A)</translation>
    </message>
    <message>
        <source>Present &amp;table</source>
        <translation>演示周期表(&amp;T)</translation>
    </message>
    <message>
        <source>Zoom: %1 %</source>
        <translation>缩放：%1 %</translation>
    </message>
    <message>
        <source>Zoom in: the window would not fit on the screen at the next step</source>
        <translation>放大：再放大一级窗口将超出屏幕</translation>
    </message>
    <message>
        <source>Esc to leave</source>
        <translation>按 Esc 退出</translation>
    </message>
</context>
</TS>
