<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppLooks</name>
    <message>
        <source>Windows 2000(&amp;2)</source>
        <translation>Windows 2000(&amp;2)</translation>
    </message>
    <message>
        <source>Office XP(&amp;X)</source>
        <translation>Office XP(&amp;X)</translation>
    </message>
    <message>
        <source>Windows XP(&amp;W)</source>
        <translation>Windows XP(&amp;W)</translation>
    </message>
    <message>
        <source>Office 2003(&amp;3)</source>
        <translation>Office 2003(&amp;3)</translation>
    </message>
    <message>
        <source>Visual Studio 200&amp;5</source>
        <translation>Visual Studio 200&amp;5</translation>
    </message>
    <message>
        <source>Visual Studio 200&amp;8</source>
        <translation>Visual Studio 200&amp;8</translation>
    </message>
    <message>
        <source>Blue Style(&amp;B)</source>
        <translation>蓝色样式(&amp;B)</translation>
    </message>
    <message>
        <source>Black Style(&amp;L)</source>
        <translation>黑色样式(&amp;L)</translation>
    </message>
    <message>
        <source>Silvery Style(&amp;S)</source>
        <translation>银色样式(&amp;S)</translation>
    </message>
    <message>
        <source>Aqua Green(&amp;A)</source>
        <translation>水绿色样式(&amp;A)</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About QVT</source>
        <translation>关于 QVT</translation>
    </message>
    <message>
        <source>Velorin icon</source>
        <translation>Velorin 图标</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The about box&apos;s only button</extracomment>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CDialogMove</name>
    <message>
        <source>Move to</source>
        <translation>移动到</translation>
    </message>
    <message>
        <source>&amp;Move to :</source>
        <translation>移动到(&amp;M)：</translation>
    </message>
    <message>
        <source>There is no place to move to.</source>
        <translation>没有可以移动到的位置。</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2.</source>
        <translation>请输入 %1 到 %2 之间的数字。</translation>
    </message>
</context>
<context>
    <name>CDialogProgEdit</name>
    <message>
        <source>Program</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Service &amp;Name</source>
        <translation>节目名称(&amp;N)</translation>
    </message>
    <message>
        <source>Tv&amp;RadioType</source>
        <translation>电视/广播类型(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tp Index</source>
        <translation>转发器(&amp;T)</translation>
    </message>
    <message>
        <source>Service &amp;ID</source>
        <translation>服务ID(&amp;I)</translation>
    </message>
    <message>
        <source>T&amp;S ID</source>
        <translation>传输流ID(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Oriinal Net ID</source>
        <translation>原始网络ID(&amp;O)</translation>
    </message>
    <message>
        <source>Service T&amp;ype</source>
        <translation>服务类型(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Video PID</source>
        <translation>视频PID(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Audio1 PID</source>
        <translation>音频1 PID(&amp;A)</translation>
    </message>
    <message>
        <source>Audio1 PID Trac&amp;k</source>
        <translation>音频1声道(&amp;K)</translation>
    </message>
    <message>
        <source>A&amp;udio2 PID</source>
        <translation>音频2 PID(&amp;U)</translation>
    </message>
    <message>
        <source>P&amp;CR PID</source>
        <translation>PCR PID(&amp;C)</translation>
    </message>
    <message>
        <source>P&amp;MT PID</source>
        <translation>PMT PID(&amp;M)</translation>
    </message>
    <message>
        <source>CA System I&amp;D</source>
        <translation>CA系统ID(&amp;D)</translation>
    </message>
    <message>
        <source>PROGTYPE_OTHER</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>PROGTYPE_TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>PROGTYPE_RADIO</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>PROGTYPE_ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>STEREO_TYPE</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>LEFT_TYPE</source>
        <translation>左声道</translation>
    </message>
    <message>
        <source>RIGHT_TYPE</source>
        <translation>右声道</translation>
    </message>
    <message>
        <source>A program must be a TV or a radio program: choose PROGTYPE_TV or PROGTYPE_RADIO.</source>
        <extracomment>Name the two entries as the type list shows them</extracomment>
        <translation>节目必须是电视节目或广播节目：请选择“电视”或“广播”。</translation>
    </message>
    <message>
        <source>There is no transponder for the program. Add a transponder first.</source>
        <translation>没有可供该节目使用的转发器。请先添加转发器。</translation>
    </message>
</context>
<context>
    <name>CDialogSatEdit</name>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Satellite setting</source>
        <translation>卫星设置</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名称(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Longtitude</source>
        <translation>经度(&amp;L)</translation>
    </message>
    <message>
        <source>Position &amp;East/West</source>
        <translation>东经/西经(&amp;E)</translation>
    </message>
    <message>
        <source>Motor Setting</source>
        <translation>马达设置</translation>
    </message>
    <message>
        <source>&amp;Motor mode</source>
        <translation>马达模式(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation>位置(&amp;P)</translation>
    </message>
    <message>
        <source>Antenna Setting</source>
        <translation>天线设置</translation>
    </message>
    <message>
        <source>LNB &amp;TYPE</source>
        <translation>LNB类型(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;22K</source>
        <translation>22K(&amp;2)</translation>
    </message>
    <message>
        <source>LNB Po&amp;wer</source>
        <translation>LNB供电(&amp;W)</translation>
    </message>
    <message>
        <source>LNB L&amp;ow Freq</source>
        <translation>LNB低本振(&amp;O)</translation>
    </message>
    <message>
        <source>LNB &amp;High Freq</source>
        <translation>LNB高本振(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;DiSEqC Mode</source>
        <translation>DiSEqC模式(&amp;D)</translation>
    </message>
    <message>
        <source>DiSEqC1.&amp;0</source>
        <translation>DiSEqC1.0(&amp;0)</translation>
    </message>
    <message>
        <source>DiSEqC1.&amp;1</source>
        <translation>DiSEqC1.1(&amp;1)</translation>
    </message>
    <message>
        <source>12&amp;V</source>
        <translation>12V(&amp;V)</translation>
    </message>
    <message>
        <source>LNB_TYPE_CBAND</source>
        <translation>C波段</translation>
    </message>
    <message>
        <source>LNB_TYPE_KUBAND</source>
        <translation>Ku波段</translation>
    </message>
    <message>
        <source>LNB_TYPE_USER</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>LNBPOWER_OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>LNBPOWER_ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>TONEVolt12_OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>TONEVolt12_ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>East</source>
        <translation>东经</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西经</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>USALS</source>
        <translation>USALS</translation>
    </message>
    <message>
        <source>DiSEqC 1.2</source>
        <translation>DiSEqC 1.2</translation>
    </message>
    <message>
        <source>DISEQC_NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>DISEQC_10</source>
        <translation>DiSEqC 1.0</translation>
    </message>
    <message>
        <source>DISEQC_10_11</source>
        <translation>DiSEqC 1.0 + 1.1</translation>
    </message>
    <message>
        <source>DisEqc_A</source>
        <translation>端口 A</translation>
    </message>
    <message>
        <source>DisEqc_B</source>
        <translation>端口 B</translation>
    </message>
    <message>
        <source>DisEqc_C</source>
        <translation>端口 C</translation>
    </message>
    <message>
        <source>DisEqc_D</source>
        <translation>端口 D</translation>
    </message>
    <message>
        <source>DisEqc_%1</source>
        <extracomment>A DiSEqC 1.1 port; %1 is its number</extracomment>
        <translation>端口 %1</translation>
    </message>
    <message>
        <source>TONE22K_AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>TONE22K_ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>TONE22K_OFF</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Edit History</source>
        <translation>编辑历史</translation>
    </message>
    <message>
        <source>Show or hide the list of edits that Undo takes back</source>
        <translation>显示或隐藏可撤消的编辑列表</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>自定义工具栏和按钮</source>
        <translation>自定义工具栏和按钮</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>显示或隐藏工具栏</translation>
    </message>
    <message>
        <source>显示或隐藏列表检查发现的问题</source>
        <translation>显示或隐藏列表检查发现的问题</translation>
    </message>
    <message>
        <source>Status Bar(&amp;S)</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>显示或隐藏状态栏</translation>
    </message>
    <message>
        <source>切换状态栏</source>
        <translation>切换状态栏</translation>
    </message>
    <message>
        <source>About QVT(&amp;A)...</source>
        <translation>关于 QVT(&amp;A)...</translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权信息</source>
        <translation>显示程序信息、版本号和版权信息</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>剪切所选内容，将其放入剪贴板</source>
        <translation>剪切所选内容，将其放入剪贴板</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>复制所选内容，将其放入剪贴板</source>
        <translation>复制所选内容，将其放入剪贴板</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>插入剪贴板内容</source>
        <translation>插入剪贴板内容</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>下一个窗格</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>上一个窗格</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>Aplication Appearance(&amp;A)</source>
        <translation>应用程序外观(&amp;A)</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>标准</source>
        <extracomment>The standard toolbar&apos;s title</extracomment>
        <translation>标准</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>当前文件</translation>
    </message>
    <message>
        <source>CAP</source>
        <extracomment>Status bar indicator: Caps Lock</extracomment>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <extracomment>Status bar indicator: Num Lock</extracomment>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <extracomment>Status bar indicator: Scroll Lock</extracomment>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Current file: %1</source>
        <translation>当前文件：%1</translation>
    </message>
</context>
<context>
    <name>CQVTDoc</name>
    <message>
        <source>%1 (no longer undoable)</source>
        <extracomment>An edit in the history that can no longer be undone; %1 is the edit</extracomment>
        <translation>%1（已无法撤消）</translation>
    </message>
</context>
<context>
    <name>CQVTFormView</name>
    <message>
        <source>Program type filter</source>
        <translation>节目类型筛选</translation>
    </message>
    <message>
        <source>TV</source>
        <extracomment>The type filter&apos;s buttons and counters: TV and radio programs</extracomment>
        <translation>电视</translation>
    </message>
    <message>
        <source>TV programs only</source>
        <translation>仅电视节目</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Radio programs only</source>
        <translation>仅广播节目</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>电视/广播</translation>
    </message>
    <message>
        <source>TV and radio programs</source>
        <translation>电视和广播节目</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name for screen readers: what it counts and its value</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>SAT:</source>
        <extracomment>Counter caption: the number of satellites</extracomment>
        <translation>卫星：</translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>TV:</source>
        <translation>电视：</translation>
    </message>
    <message>
        <source>TV programs</source>
        <translation>电视节目</translation>
    </message>
    <message>
        <source>Radio:</source>
        <translation>广播：</translation>
    </message>
    <message>
        <source>Radio programs</source>
        <translation>广播节目</translation>
    </message>
    <message>
        <source>TV/Radio:</source>
        <translation>电视/广播：</translation>
    </message>
    <message>
        <source>TP:</source>
        <extracomment>Counter caption: the number of transponders</extracomment>
        <translation>转发器：</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>转发器</translation>
    </message>
</context>
<context>
    <name>CQVTListView</name>
    <message>
        <source>Programs</source>
        <translation>节目</translation>
    </message>
</context>
<context>
    <name>CQVTTreeView</name>
    <message>
        <source>Satellites and transponders</source>
        <translation>卫星和转发器</translation>
    </message>
    <message>
        <source>All Service</source>
        <extracomment>The tree&apos;s root: every satellite, and the list of all programs</extracomment>
        <translation>全部节目</translation>
    </message>
</context>
<context>
    <name>CheckCommands</name>
    <message>
        <source>Check List</source>
        <translation>检查列表</translation>
    </message>
    <message>
        <source>检查频道列表中接收机无法使用的内容</source>
        <translation>检查频道列表中接收机无法使用的内容</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>—— Separator ——</source>
        <extracomment>How a separator between toolbar buttons is listed</extracomment>
        <translation>—— 分隔符 ——</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Add &gt;</source>
        <translation>添加 &gt;</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>添加分隔符</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation>重置工具栏</translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation>设置图像</translation>
    </message>
    <message>
        <source>Default Image</source>
        <translation>默认图像</translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation>类别：</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>工具栏：</translation>
    </message>
    <message>
        <source>Button image:</source>
        <translation>按钮图像：</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>重命名...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Toolbars:</source>
        <translation>工具栏：</translation>
    </message>
</context>
<context>
    <name>DialogFields</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <extracomment>%1 is the field&apos;s name</extracomment>
        <translation>%1必须是 %2 到 %3 之间的整数。</translation>
    </message>
</context>
<context>
    <name>DialogTpEdit</name>
    <message>
        <source>Transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>TP &amp;Index</source>
        <translation>转发器序号(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名称(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Sat index</source>
        <translation>卫星(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>频率(&amp;F)</translation>
    </message>
    <message>
        <source>S&amp;ymbol rate</source>
        <translation>符号率(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Polarization</source>
        <translation>极化(&amp;P)</translation>
    </message>
    <message>
        <source>F&amp;EC</source>
        <translation>FEC(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;MMPID</source>
        <translation>EMM PID(&amp;M)</translation>
    </message>
    <message>
        <source>Ne&amp;tID</source>
        <translation>网络ID(&amp;T)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Left_circular</source>
        <translation>左旋圆极化</translation>
    </message>
    <message>
        <source>Right_circular</source>
        <translation>右旋圆极化</translation>
    </message>
    <message>
        <source>There is no satellite for the transponder. Add a satellite first.</source>
        <translation>没有可供该转发器使用的卫星。请先添加卫星。</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Undo</source>
        <translation>撤消</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>&lt;opened&gt;</source>
        <extracomment>The edit history&apos;s first entry: the list as it was opened, before any edit</extracomment>
        <translation>&lt;打开时&gt;</translation>
    </message>
    <message>
        <source>Edit history</source>
        <translation>编辑历史</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the edit, e.g. &quot;Delete program CCTV-1&quot;</extracomment>
        <translation>撤消%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做%1</translation>
    </message>
    <message>
        <source>撤消上一个操作</source>
        <translation>撤消上一个操作</translation>
    </message>
    <message>
        <source>恢复上次撤消的操作</source>
        <translation>恢复上次撤消的操作</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>bin Files (*.bin)</source>
        <extracomment>File dialog filter; keep &quot;(*.bin)&quot; as it is</extracomment>
        <translation>bin 文件 (*.bin)</translation>
    </message>
    <message>
        <source>Notice</source>
        <extracomment>Caption of the file commands&apos; message boxes</extracomment>
        <translation>提示</translation>
    </message>
    <message>
        <source>Check the file&apos;s name and its folder.</source>
        <translation>请检查文件名和文件所在的文件夹。</translation>
    </message>
    <message>
        <source>Choose a channel list file inside the folder.</source>
        <translation>请选择该文件夹中的频道列表文件。</translation>
    </message>
    <message>
        <source>Ask the file&apos;s owner for permission to read it, or open a copy.</source>
        <translation>请向文件的所有者申请读取权限，或打开该文件的副本。</translation>
    </message>
    <message>
        <source>A channel list is always a regular file.</source>
        <translation>频道列表总是普通文件。</translation>
    </message>
    <message>
        <source>The disk or the connection to it may have failed.</source>
        <translation>磁盘或与磁盘的连接可能出现了故障。</translation>
    </message>
    <message>
        <source>The file is not a complete channel list; it may have been cut short while it was copied.</source>
        <translation>该文件不是完整的频道列表，可能在复制时被截断了。</translation>
    </message>
    <message>
        <source>Its counts lie outside what a receiver holds, so it is damaged or not a channel list.</source>
        <translation>文件中的数量超出了接收机所能容纳的范围，因此文件已损坏，或者不是频道列表。</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>创建新文档</source>
        <translation>创建新文档</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open(&amp;O)...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>打开现有文档</source>
        <translation>打开现有文档</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As(&amp;A)...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation>保存活动文档</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档</source>
        <translation>退出应用程序；提示保存文档</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>打开此文档</source>
        <translation>打开此文档</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;.
%2
%3
The channel list shown was not changed.</source>
        <extracomment>%1 the file, %2 why the loader refused it, %3 what that means for the user</extracomment>
        <translation>无法打开“%1”。
%2
%3
当前显示的频道列表没有改变。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was opened, but it cannot be saved as it is.
%2</source>
        <extracomment>%2 the limit the list exceeds</extracomment>
        <translation>已打开“%1”，但它不能按原样保存。
%2</translation>
    </message>
    <message>
        <source>The channel list has %1 that a receiver cannot use, or that keep the file from loading again.
Save it anyway, or look at the problems first?</source>
        <extracomment>%1 is &quot;1 error&quot; or &quot;%1 errors&quot;</extracomment>
        <translation>频道列表中有 %1：接收机无法使用这些内容，或者它们会使文件无法再次打开。
仍然保存，还是先查看问题？</translation>
    </message>
    <message>
        <source>1 error</source>
        <translation>1 个错误</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 个错误</translation>
    </message>
    <message>
        <source>Failed to generate userdb！</source>
        <translation>生成 userdb 失败！</translation>
    </message>
    <message>
        <source>Successfully to generate userdb！</source>
        <translation>成功生成 userdb！</translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>System Language(&amp;S)</source>
        <translation>跟随系统(&amp;S)</translation>
    </message>
    <message>
        <source>Use the language of the system; takes effect at the next start</source>
        <translation>使用系统的语言；下次启动时生效</translation>
    </message>
    <message>
        <source>Use this language; takes effect at the next start</source>
        <translation>使用此语言；下次启动时生效</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The new language is used from the next start of Velorin.
Close Velorin and start it again to use it now.</source>
        <translation>新的语言将在 Velorin 下次启动时使用。
关闭 Velorin 后重新启动即可立即使用。</translation>
    </message>
</context>
<context>
    <name>LookCommands</name>
    <message>
        <source>将应用程序外观设为“%1”</source>
        <extracomment>%1 is the look&apos;s name</extracomment>
        <translation>将应用程序外观设为“%1”</translation>
    </message>
    <message>
        <source>Office 2007(&amp;7)</source>
        <translation>Office 2007(&amp;7)</translation>
    </message>
</context>
<context>
    <name>ProblemsView</name>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>A problem&apos;s severity</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A problem&apos;s severity</extracomment>
        <translation>警告</translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>A problem&apos;s severity</extracomment>
        <translation>提示</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>严重程度</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A problem&apos;s place: %1 the table (&quot;Satellite&quot;...), %2 the row</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A problem&apos;s place: %1 the table and row, %2 the record&apos;s field</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>未发现问题</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The check&apos;s summary: the numbers of errors, warnings and notes</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation>%1 个错误</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 个错误</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation>%1 个提示</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 个提示</translation>
    </message>
</context>
<context>
    <name>ProgCommands</name>
    <message>
        <source>Add program %1</source>
        <translation>添加节目 %1</translation>
    </message>
    <message>
        <source>Delete program %1</source>
        <translation>删除节目 %1</translation>
    </message>
    <message>
        <source>Delete %1 programs</source>
        <extracomment>Only for two or more programs</extracomment>
        <translation>删除 %1 个节目</translation>
    </message>
    <message>
        <source>Edit program %1</source>
        <translation>编辑节目 %1</translation>
    </message>
    <message>
        <source>Move program %1 to row %2</source>
        <translation>将节目 %1 移到第 %2 行</translation>
    </message>
    <message>
        <source>Move %1 programs to row %2</source>
        <translation>将 %1 个节目移到第 %2 行</translation>
    </message>
    <message>
        <source>%1
Nothing was moved.</source>
        <extracomment>%1 is why the move was refused</extracomment>
        <translation>%1
没有移动任何内容。</translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <extracomment>%1 is why the edit was refused</extracomment>
        <translation>%1
没有做任何更改。</translation>
    </message>
    <message>
        <source>Add New Program</source>
        <translation>添加新节目</translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation>删除节目</translation>
    </message>
    <message>
        <source>Edit Program</source>
        <translation>编辑节目</translation>
    </message>
    <message>
        <source>Move Program</source>
        <translation>移动节目</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>ProgListModel</name>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>节目名称</translation>
    </message>
    <message>
        <source>TvRadioType</source>
        <translation>电视/广播</translation>
    </message>
    <message>
        <source>Tp Index</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>服务ID</translation>
    </message>
    <message>
        <source>TS ID</source>
        <translation>传输流ID</translation>
    </message>
    <message>
        <source>Original Net ID</source>
        <translation>原始网络ID</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>服务类型</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>视频PID</translation>
    </message>
    <message>
        <source>Audio1 PID</source>
        <translation>音频1 PID</translation>
    </message>
    <message>
        <source>Audio1 PID Track</source>
        <translation>音频1声道</translation>
    </message>
    <message>
        <source>Audio2 PID</source>
        <translation>音频2 PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT PID</translation>
    </message>
    <message>
        <source>CA System ID</source>
        <translation>CA系统ID</translation>
    </message>
    <message>
        <source>Program Num</source>
        <translation>节目号</translation>
    </message>
    <message>
        <source>Service Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>TV</source>
        <extracomment>A program&apos;s type in the list</extracomment>
        <translation>电视</translation>
    </message>
    <message>
        <source>Radio</source>
        <extracomment>A program&apos;s type in the list</extracomment>
        <translation>广播</translation>
    </message>
    <message>
        <source>Unknow</source>
        <extracomment>A program&apos;s type in the list: neither TV nor radio</extracomment>
        <translation>未知</translation>
    </message>
    <message>
        <source>Stereo</source>
        <extracomment>The audio track in the list</extracomment>
        <translation>立体声</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizer</name>
    <message>
        <source>自定义...</source>
        <extracomment>The command that opens the toolbar customisation dialog</extracomment>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>状态栏</translation>
    </message>
</context>
<context>
    <name>ToolbarSet</name>
    <message>
        <source>标准</source>
        <extracomment>The standard toolbar&apos;s title</extracomment>
        <translation>标准</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <extracomment>Default name of a toolbar the user makes; %1 is its number</extracomment>
        <translation>自定义 %1</translation>
    </message>
</context>
<context>
    <name>TreeCommands</name>
    <message>
        <source>Add satellite %1</source>
        <translation>添加卫星 %1</translation>
    </message>
    <message>
        <source>Edit satellite %1</source>
        <translation>编辑卫星 %1</translation>
    </message>
    <message>
        <source>Delete satellite %1</source>
        <translation>删除卫星 %1</translation>
    </message>
    <message>
        <source>Move satellite %1 to %2</source>
        <translation>将卫星 %1 移到 %2</translation>
    </message>
    <message>
        <source>Add transponder %1</source>
        <translation>添加转发器 %1</translation>
    </message>
    <message>
        <source>Edit transponder %1</source>
        <translation>编辑转发器 %1</translation>
    </message>
    <message>
        <source>Delete transponder %1</source>
        <translation>删除转发器 %1</translation>
    </message>
    <message>
        <source>Move transponder %1 to %2</source>
        <translation>将转发器 %1 移到 %2</translation>
    </message>
    <message>
        <source>Add New Satallite</source>
        <translation>添加新卫星</translation>
    </message>
    <message>
        <source>Delete Satallite</source>
        <translation>删除卫星</translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation>编辑卫星</translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation>移动卫星</translation>
    </message>
    <message>
        <source>Add New Tp to the satellite</source>
        <translation>为此卫星添加新转发器</translation>
    </message>
    <message>
        <source>Add New Tp</source>
        <translation>添加新转发器</translation>
    </message>
    <message>
        <source>Delete Tp</source>
        <translation>删除转发器</translation>
    </message>
    <message>
        <source>Edit Tp</source>
        <translation>编辑转发器</translation>
    </message>
    <message>
        <source>Move Tp</source>
        <translation>移动转发器</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error Occurred!</source>
        <translation>发生错误！</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>Save changes?
The channel list has changes that are not saved.</source>
        <translation>保存更改吗？
频道列表有尚未保存的更改。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>仍然保存(&amp;S)</translation>
    </message>
    <message>
        <source>Show &amp;Problems</source>
        <translation>查看问题(&amp;P)</translation>
    </message>
</context>
</TS>
