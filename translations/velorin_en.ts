<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppLooks</name>
    <message>
        <source>Windows 2000(&amp;2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office XP(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows XP(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office 2003(&amp;3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Studio 200&amp;5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Studio 200&amp;8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Style(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Style(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silvery Style(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua Green(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About QVT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velorin icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The about box&apos;s only button</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogMove</name>
    <message>
        <source>Move to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move to :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no place to move to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogProgEdit</name>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tv&amp;RadioType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tp Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service &amp;ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;S ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oriinal Net ID</source>
        <translation>&amp;Original Net ID</translation>
    </message>
    <message>
        <source>Service T&amp;ype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Video PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Audio1 PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio1 PID Trac&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;udio2 PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;CR PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;MT PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA System I&amp;D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGTYPE_OTHER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGTYPE_TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGTYPE_RADIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGTYPE_ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEREO_TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT_TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIGHT_TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program must be a TV or a radio program: choose PROGTYPE_TV or PROGTYPE_RADIO.</source>
        <extracomment>Name the two entries as the type list shows them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no transponder for the program. Add a transponder first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDialogSatEdit</name>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Longtitude</source>
        <translation>&amp;Longitude</translation>
    </message>
    <message>
        <source>Position &amp;East/West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Motor mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB &amp;TYPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;22K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB Po&amp;wer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB L&amp;ow Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB &amp;High Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DiSEqC Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiSEqC1.&amp;0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiSEqC1.&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12&amp;V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB_TYPE_CBAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB_TYPE_KUBAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB_TYPE_USER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNBPOWER_OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNBPOWER_ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONEVolt12_OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONEVolt12_ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USALS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiSEqC 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISEQC_NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISEQC_10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISEQC_10_11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisEqc_A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisEqc_B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisEqc_C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisEqc_D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DisEqc_%1</source>
        <extracomment>A DiSEqC 1.1 port; %1 is its number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONE22K_AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONE22K_ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TONE22K_OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Edit History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the list of edits that Undo takes back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义工具栏和按钮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示或隐藏列表检查发现的问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Bar(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换状态栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About QVT(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切所选内容，将其放入剪贴板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制所选内容，将其放入剪贴板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入剪贴板内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplication Appearance(&amp;A)</source>
        <translation>Application Appearance(&amp;A)</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准</source>
        <extracomment>The standard toolbar&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>就绪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <extracomment>Status bar indicator: Caps Lock</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <extracomment>Status bar indicator: Num Lock</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <extracomment>Status bar indicator: Scroll Lock</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQVTDoc</name>
    <message>
        <source>%1 (no longer undoable)</source>
        <extracomment>An edit in the history that can no longer be undone; %1 is the edit</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQVTFormView</name>
    <message>
        <source>Program type filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <extracomment>The type filter&apos;s buttons and counters: TV and radio programs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV programs only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio programs only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV and radio programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A counter&apos;s name for screen readers: what it counts and its value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT:</source>
        <extracomment>Counter caption: the number of satellites</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV/Radio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP:</source>
        <extracomment>Counter caption: the number of transponders</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQVTListView</name>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQVTTreeView</name>
    <message>
        <source>Satellites and transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Service</source>
        <extracomment>The tree&apos;s root: every satellite, and the list of all programs</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckCommands</name>
    <message>
        <source>Check List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查频道列表中接收机无法使用的内容</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>—— Separator ——</source>
        <extracomment>How a separator between toolbar buttons is listed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFields</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <extracomment>%1 is the field&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTpEdit</name>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP &amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sat index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ymbol rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Polarization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;EC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;MMPID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;tID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left_circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right_circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no satellite for the transponder. Add a satellite first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;opened&gt;</source>
        <extracomment>The edit history&apos;s first entry: the list as it was opened, before any edit</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the edit, e.g. &quot;Delete program CCTV-1&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤消上一个操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复上次撤消的操作</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>bin Files (*.bin)</source>
        <extracomment>File dialog filter; keep &quot;(*.bin)&quot; as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <extracomment>Caption of the file commands&apos; message boxes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the file&apos;s name and its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a channel list file inside the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the file&apos;s owner for permission to read it, or open a copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A channel list is always a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk or the connection to it may have failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a complete channel list; it may have been cut short while it was copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its counts lie outside what a receiver holds, so it is damaged or not a channel list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建新文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open(&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开现有文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开此文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;.
%2
%3
The channel list shown was not changed.</source>
        <extracomment>%1 the file, %2 why the loader refused it, %3 what that means for the user</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was opened, but it cannot be saved as it is.
%2</source>
        <extracomment>%2 the limit the list exceeds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel list has %1 that a receiver cannot use, or that keep the file from loading again.
Save it anyway, or look at the problems first?</source>
        <extracomment>%1 is &quot;1 error&quot; or &quot;%1 errors&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to generate userdb！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully to generate userdb！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageCommands</name>
    <message>
        <source>System Language(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the language of the system; takes effect at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this language; takes effect at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language is used from the next start of Velorin.
Close Velorin and start it again to use it now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookCommands</name>
    <message>
        <source>将应用程序外观设为“%1”</source>
        <extracomment>%1 is the look&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office 2007(&amp;7)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProblemsView</name>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>A problem&apos;s severity</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <extracomment>A problem&apos;s severity</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <extracomment>A problem&apos;s severity</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A problem&apos;s place: %1 the table (&quot;Satellite&quot;...), %2 the row</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A problem&apos;s place: %1 the table and row, %2 the record&apos;s field</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The check&apos;s summary: the numbers of errors, warnings and notes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgCommands</name>
    <message>
        <source>Add program %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete program %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 programs</source>
        <extracomment>Only for two or more programs</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit program %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move program %1 to row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 programs to row %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Nothing was moved.</source>
        <extracomment>%1 is why the move was refused</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <extracomment>%1 is why the edit was refused</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgListModel</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TvRadioType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tp Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Net ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio1 PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio1 PID Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio2 PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA System ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <extracomment>A program&apos;s type in the list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <extracomment>A program&apos;s type in the list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow</source>
        <extracomment>A program&apos;s type in the list: neither TV nor radio</extracomment>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Stereo</source>
        <extracomment>The audio track in the list</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizer</name>
    <message>
        <source>自定义...</source>
        <extracomment>The command that opens the toolbar customisation dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolbarSet</name>
    <message>
        <source>标准</source>
        <extracomment>The standard toolbar&apos;s title</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom %1</source>
        <extracomment>Default name of a toolbar the user makes; %1 is its number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeCommands</name>
    <message>
        <source>Add satellite %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit satellite %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete satellite %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move satellite %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add transponder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit transponder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete transponder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move transponder %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Satallite</source>
        <translation>Add New Satellite</translation>
    </message>
    <message>
        <source>Delete Satallite</source>
        <translation>Delete Satellite</translation>
    </message>
    <message>
        <source>Edit Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Tp to the satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Tp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Tp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Tp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Tp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Occurred!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>Save changes?
The channel list has changes that are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Problems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
