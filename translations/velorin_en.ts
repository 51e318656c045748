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
    <name>ApplyOrderDialog</name>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order From %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The reference &quot;%1&quot; is a program CSV with %n programs.</source>
        <translation>
            <numerusform>The reference &quot;%1&quot; is a program CSV with %n program.</numerusform>
            <numerusform>The reference &quot;%1&quot; is a program CSV with %n programs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reference &quot;%1&quot; is a channel list with %n programs.</source>
        <translation>
            <numerusform>The reference &quot;%1&quot; is a channel list with %n program.</numerusform>
            <numerusform>The reference &quot;%1&quot; is a channel list with %n programs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Programs of this list that match one take the reference&apos;s order; satellites and transponders stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched by service, TS and network id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched by name only:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not matched:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference programs not in this list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Programs that match nothing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs that match nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put them &amp;after the matched programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put them &amp;before the matched programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply &amp;Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2, service id %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program of this list is in the reference, so there is no order to take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The programs are already in this order; applying would change nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing changes until you apply; Undo takes the new order back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The reference &quot;%1&quot; is a reference list with %n programs.</source>
        <translation>
            <numerusform>The reference &quot;%1&quot; is a reference list with %n program.</numerusform>
            <numerusform>The reference &quot;%1&quot; is a reference list with %n programs.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reference entries that match no program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference entries that match no program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program %1: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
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
    <message>
        <source>The satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already at place %2, so moving it there would change nothing.
Enter another place, or choose Cancel to leave it where it is.</source>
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
        <translation>Other</translation>
    </message>
    <message>
        <source>PROGTYPE_TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>PROGTYPE_RADIO</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>PROGTYPE_ALL</source>
        <translation>All</translation>
    </message>
    <message>
        <source>STEREO_TYPE</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>LEFT_TYPE</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>RIGHT_TYPE</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>A program must be a TV or a radio program: choose PROGTYPE_TV or PROGTYPE_RADIO.</source>
        <extracomment>Name the two entries as the type list shows them</extracomment>
        <translation>A program must be a TV or a radio program: choose TV or Radio.</translation>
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
        <translation>C band</translation>
    </message>
    <message>
        <source>LNB_TYPE_KUBAND</source>
        <translation>Ku band</translation>
    </message>
    <message>
        <source>LNB_TYPE_USER</source>
        <translation>User defined</translation>
    </message>
    <message>
        <source>LNBPOWER_OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LNBPOWER_ON</source>
        <translation>On</translation>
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
        <translation>None</translation>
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
        <translation>Auto</translation>
    </message>
    <message>
        <source>TONE22K_ON</source>
        <translation>On</translation>
    </message>
    <message>
        <source>TONE22K_OFF</source>
        <translation>Off</translation>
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
        <translation>Customize the toolbars and buttons</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏列表检查发现的问题</source>
        <translation>Show or hide the problems the list check found</translation>
    </message>
    <message>
        <source>Status Bar(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>切换状态栏</source>
        <translation>Toggle the status bar</translation>
    </message>
    <message>
        <source>About QVT(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权信息</source>
        <translation>Show the program information, version number and copyright</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制所选内容，将其放入剪贴板</source>
        <translation>Copy the selection and put it on the clipboard</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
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
    <message>
        <source>Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the differences to the list compared with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by %1, ascending: moving programs is off until the list is back in channel order (click the column title).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by %1, descending: moving programs is off until the list is back in channel order (click the column title).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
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
    <message>
        <source>Shown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs the list shows: the tree&apos;s choice, the type and the find text together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find programs by name, service ID, TS ID, PID or frequency (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows only the programs whose name holds the text, or whose service ID, TS ID, PID or transponder frequency is the number typed. Escape clears it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the find field above the program list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQVTListView</name>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show every column in its first place and width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 programs</source>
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
    <name>CarryOverDialog</name>
    <message>
        <source>Carry Over My Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The open list takes the order, the names and the deletions of your list %1 where both have the same programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the scan your list started from, programs you deleted count as new.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Earlier Scan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New programs &amp;after yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New programs &amp;before yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Carry Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your deletions are taken from the earlier scan %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n programs in both lists take your order</source>
        <translation>
            <numerusform>%n program in both lists takes your order</numerusform>
            <numerusform>%n programs in both lists take your order</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by network, TS and service id</source>
        <translation>
            <numerusform>%n by network, TS and service id</numerusform>
            <numerusform>%n by network, TS and service id</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by transponder and service id</source>
        <translation>
            <numerusform>%n by transponder and service id</numerusform>
            <numerusform>%n by transponder and service id</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by name</source>
        <translation>
            <numerusform>%n by name</numerusform>
            <numerusform>%n by name</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n take your names back</source>
        <translation>
            <numerusform>%n takes your name back</numerusform>
            <numerusform>%n take your names back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n you had deleted stay deleted</source>
        <translation>
            <numerusform>%n you had deleted stays deleted</numerusform>
            <numerusform>%n you had deleted stay deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new in this scan go before yours</source>
        <translation>
            <numerusform>%n new in this scan goes before yours</numerusform>
            <numerusform>%n new in this scan go before yours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new in this scan go after yours</source>
        <translation>
            <numerusform>%n new in this scan goes after yours</numerusform>
            <numerusform>%n new in this scan go after yours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of yours are gone from this scan</source>
        <translation>
            <numerusform>%n of yours is gone from this scan</numerusform>
            <numerusform>%n of yours are gone from this scan</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (in this scan: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is carried over</source>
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
        <translation>Check the channel list for what the receiver cannot use</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Error Occurred!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <extracomment>%1 is why the edit was refused</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Nothing was moved.</source>
        <extracomment>%1 is why the move was refused</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n satellites added</source>
        <translation>
            <numerusform>%n satellite added</numerusform>
            <numerusform>%n satellites added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites removed</source>
        <translation>
            <numerusform>%n satellite removed</numerusform>
            <numerusform>%n satellites removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders added</source>
        <translation>
            <numerusform>%n transponder added</numerusform>
            <numerusform>%n transponders added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders removed</source>
        <translation>
            <numerusform>%n transponder removed</numerusform>
            <numerusform>%n transponders removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added</source>
        <translation>
            <numerusform>%n program added</numerusform>
            <numerusform>%n programs added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs removed</source>
        <translation>
            <numerusform>%n program removed</numerusform>
            <numerusform>%n programs removed</numerusform>
        </translation>
    </message>
    <message>
        <source>click “All Service” in the tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose TV/Radio above the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear the find field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list does not show the program; to see it, %1.</source>
        <extracomment>%1 is what to do, e.g. &quot;click “All Service” in the tree, clear the find field&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The list does not show %n of these programs; to see them, %1.</source>
        <extracomment>%1 is what to do, e.g. &quot;click “All Service” in the tree, clear the find field&quot;</extracomment>
        <translation>
            <numerusform>The list does not show %n of these programs; to see it, %1.</numerusform>
            <numerusform>The list does not show %n of these programs; to see them, %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Compare &amp;With...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the list with another channel list file and show what was added, removed, changed and moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Compare With... in the Tools menu to compare this list with another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From this list to %1: %2</source>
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
    <message>
        <source>Buttons on the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataCommands</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Transponders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export for &amp;Linux DVB...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export S&amp;hown Programs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add transponders from the public DVB-S tables to the selected satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a satellite in the tree to import transponders into it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the programs in the order of another channel list or a program CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has no programs to put in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the programs as a DVBv5 channel file for dvbv5-zap and other Linux DVB tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has no programs to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the programs the list shows now as a CSV file for a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The public transponder tables are missing: the folder &quot;%1&quot; %2.
Install the Debian package dtv-scan-tables (for example with &quot;sudo apt install dtv-scan-tables&quot;), then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds no table files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not exist or cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Import %n transponders into %1</source>
        <translation>
            <numerusform>Import %n transponder into %1</numerusform>
            <numerusform>Import %n transponders into %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponders from %1 into %2.</source>
        <translation>
            <numerusform>Imported %n transponder from %1 into %2.</numerusform>
            <numerusform>Imported %n transponders from %1 into %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check the file&apos;s name and that you may read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV needs a header row with the columns acName, u16ServiceId, u16TsId and u16OrigNetId, and a row for each program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reference needs at least one TV or radio program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not take the order of &quot;%1&quot;: %2.
%3
The channel list was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the order of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel list was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Took the order of %1: %n programs moved.</source>
        <translation>
            <numerusform>Took the order of %1: %n program moved.</numerusform>
            <numerusform>Took the order of %1: %n programs moved.</numerusform>
        </translation>
    </message>
    <message>
        <source>DVBv5 channel files (*.conf);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2.
An existing file of that name was left as it was. Choose another folder or name, or free some disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n programs to %1.</source>
        <translation>
            <numerusform>Wrote %n program to %1.</numerusform>
            <numerusform>Wrote %n programs to %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Please note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows no programs. Choose another satellite, transponder or type to show some, then export again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Reference List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Pla&amp;ylist...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the program order as a reference list to share: number, name and ids per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the programs as a SAT&gt;IP or VLC playlist in list order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel lists, reference lists and program CSV files (*.bin *.txt *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a saved channel list (.bin), a reference list written by Export Reference List, or a CSV written by &quot;qvt-cli dump --table prog --format csv&quot; or by Export Shown Programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each line of a reference list is &quot;number;name;ONID-TSID-SID&quot;; lines starting with # are comments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 programs are not in the reference; %2 of its entries match no program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference lists (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has no TV or radio programs to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XSPF playlists (*.xspf);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3U playlists (*.m3u *.m3u8);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program of the list has a transponder to tune, so there is nothing to put in a playlist. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n programs name no transponder and were left out.</source>
        <translation>
            <numerusform>%n program names no transponder and was left out.</numerusform>
            <numerusform>%n programs name no transponder and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs are on a transponder without a known polarization and were left out.</source>
        <translation>
            <numerusform>%n program is on a transponder without a known polarization and was left out.</numerusform>
            <numerusform>%n programs are on a transponder without a known polarization and were left out.</numerusform>
        </translation>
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
    <name>DifferencesView</name>
    <message>
        <source>Satellite %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder %1 MHz %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records only %1 has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records only this list has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records in both lists with fields that differ: this list&apos;s value, then %1&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records in both lists at another place in their table&apos;s order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 in %3) is only in the other list; this list has no such record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 field differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fields differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lists hold the same records in the same order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added, %2 removed, %3 changed, %4 moved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuplicateCommands</name>
    <message>
        <source>Remove &amp;Duplicates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the programs and transponders that are in the list twice, keeping one of each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has no duplicate programs or transponders: no two programs share a service on one transponder, and no two transponders of a satellite are within 2 MHz on one polarization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1 and %2 that were in the list twice.</source>
        <extracomment>After Remove Duplicates: %1 a number of programs, %2 of transponders</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate programs</source>
        <translation>
            <numerusform>%n duplicate program</numerusform>
            <numerusform>%n duplicate programs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate transponders</source>
        <translation>
            <numerusform>%n duplicate transponder</numerusform>
            <numerusform>%n duplicate transponders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>Remove Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These records are in the list more than once. In each group the checked row is kept and the others are removed; check another row to keep it instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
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
        <source>Orig. Network ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate &amp;transponders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate &amp;programs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep This One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the chosen row and remove the others of its group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz %2 on %3: %4 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kS/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service %1, TS %2, network %3: %4 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz %2 (row %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be removed; its programs move to the kept transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be removed; their programs move to the kept transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 will be removed; their programs move to the kept transponder</source>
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
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>恢复上次撤消的操作</source>
        <translation>Redo the last undone action</translation>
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
        <translation>Create a new document</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Open(&amp;O)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开现有文档</source>
        <translation>Open an existing document</translation>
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
        <translation>Save the active document</translation>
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
        <translation>Quit the application; prompts to save the document</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开此文档</source>
        <translation>Open this document</translation>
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
    <message>
        <source>Choose the channel list file itself; a receiver names it userdb.bin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a channel list file (userdb.bin) saved by a receiver or by this editor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GbkNameEdit</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must not be empty: type a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds characters the receiver cannot store: %2.
Names are stored in GBK (Chinese, plain Latin letters, digits and common signs). Replace those characters, for example “ö” with “oe”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Velorin Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Velorin &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the user guide: opening and saving, editing, importing, bulk changes, versions and the check before saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the keys of every command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The user guide&apos;s language, as its folder is named: &quot;zh_CN&quot; for the Chinese guide, &quot;en&quot; for the English one.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import &amp;Programs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry Over My Work...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the services of a channel file from a PC scan (dvbv5-scan, w_scan, VDR) as programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give this fresh scan the order, names and deletions of the list you edited before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has no programs to carry your work over to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel files of a scan (*.conf *.zap *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the channel file &quot;%1&quot;: %2.
Velorin reads DVBv5 files (dvbv5-scan), the channel and zap formats and VDR&apos;s channels.conf (w_scan, VDR). The channel list was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Import %n programs from %1</source>
        <translation>
            <numerusform>Import %n program from %1</numerusform>
            <numerusform>Import %n programs from %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %n programs from %1</source>
        <translation>
            <numerusform>Imported %n program from %1</numerusform>
            <numerusform>Imported %n programs from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n new transponders.</source>
        <translation>
            <numerusform>with %n new transponder.</numerusform>
            <numerusform>with %n new transponders.</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry over the work of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel list was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carried over the work of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n new programs</source>
        <translation>
            <numerusform>%n new program</numerusform>
            <numerusform>%n new programs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone.</source>
        <translation>
            <numerusform>%n gone.</numerusform>
            <numerusform>%n gone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Created %n satellites for the file&apos;s positions.</source>
        <translation>
            <numerusform>Created %n satellite for the file&apos;s position.</numerusform>
            <numerusform>Created %n satellites for the file&apos;s positions.</numerusform>
        </translation>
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
        <translation>Set the application appearance to “%1”</translation>
    </message>
    <message>
        <source>Office 2007(&amp;7)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistDialog</name>
    <message>
        <source>Export Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One entry per program in list order, each an rtsp:// address a SAT&gt;IP server tunes. The channel list does not store the server or the delivery system: name them here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT&gt;IP playlist (M3U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VLC playlist (XSPF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVB-S2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Playlist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT&gt;IP &amp;server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delivery system:</source>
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
        <extracomment>A problem&apos;s place: %1 the table (&quot;Satellite&quot;...), %2 its number, counted from 1 (for a program the list&apos;s Index column)</extracomment>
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
    <message>
        <source>%1 (not in the list)</source>
        <extracomment>A problem&apos;s place: %1 &quot;Program&quot;, for a program the list does not show</extracomment>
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
        <source>Sort Programs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is sorted by a column; programs move only in channel order. Click the column title until the list is back in channel order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The programs are in that order already. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sorted the programs: %n moved to another row.</source>
        <translation>
            <numerusform>Sorted the programs: %n moved to another row.</numerusform>
            <numerusform>Sorted the programs: %n moved to another row.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgImportDialog</name>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeated in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no satellite at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no satellite chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n services</source>
        <translation>
            <numerusform>%1: %n service</numerusform>
            <numerusform>%1: %n services</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries that are no service were left out</source>
        <translation>
            <numerusform>%n entry that is no service was left out</numerusform>
            <numerusform>%n entries that are no service were left out</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite for services without a position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Free to air only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a name or service id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA System ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the &amp;end of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Before the current row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored and becomes &quot;?&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n programs will be imported</source>
        <translation>
            <numerusform>%n program will be imported</numerusform>
            <numerusform>%n programs will be imported</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders will be created.</source>
        <translation>
            <numerusform>%n transponder will be created.</numerusform>
            <numerusform>%n transponders will be created.</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncheck some services: nothing is imported until the checked ones fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new, on the new satellite %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, %n services)</source>
        <translation>
            <numerusform>%1 (%2, %n service)</numerusform>
            <numerusform>%1 (%2, %n services)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Create the %n satellites the list lacks for the file&apos;s positions, with the import:</source>
        <translation>
            <numerusform>&amp;Create the satellite the list lacks for the file&apos;s position, with the import:</numerusform>
            <numerusform>&amp;Create the %n satellites the list lacks for the file&apos;s positions, with the import:</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one is named by its position and gets the LNB of its band; set its DiSEqC and LNB to your dish afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n satellites will be created too.</source>
        <translation>
            <numerusform>%n satellite will be created too.</numerusform>
            <numerusform>%n satellites will be created too.</numerusform>
        </translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services in the file</source>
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
    <name>ReorderCommands</name>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is sorted by a column: programs are moved only in channel order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected programs up one row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected programs down one row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the selected programs to move them with Paste (Escape cancels); nothing is put on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the programs marked with Cut before the current row; the system clipboard is not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the move of the programs marked with Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is sorted by a column: programs are moved only in channel order. Nothing was moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nothing was moved.</source>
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
        <source>Move satellite %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transponder moves only among the transponders of its own satellite. To put it under another satellite, use Edit Tp and choose the satellite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move transponder %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys of the commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys of the commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortProgramsDialog</name>
    <message>
        <source>Sort Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Puts the %n program(s) the list shows in a new channel order. Programs the list does not show keep their places. Edit &gt; Undo takes it back.</source>
        <translation>
            <numerusform>Puts the %n program the list shows in a new channel order. Programs the list does not show keep their places. Edit &gt; Undo takes it back.</numerusform>
            <numerusform>Puts the %n programs the list shows in a new channel order. Programs the list does not show keep their places. Edit &gt; Undo takes it back.</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder (satellite, frequency, polarization)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type (TV before radio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizer</name>
    <message>
        <source>自定义...</source>
        <extracomment>The command that opens the toolbar customisation dialog</extracomment>
        <translation>Customize...</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom %1</source>
        <extracomment>Default name of a toolbar the user makes; %1 is its number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TpImportDialog</name>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeated in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transponders into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public transponder tables, nearest to %1 (%2) first. Choose a table to see its transponders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite name or position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tables:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 from the satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name carries no position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ransponders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency (MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol rate (kS/s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;New Ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a table on the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; cannot be read: %2.
It offers nothing to import; choose another table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; has no entry a transponder can hold (entry %2: %3).
It offers nothing to import; choose another table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transponder of the list holds frequency, symbol rate and polarization only. Left out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the table cannot be transponders and are not shown (entry %1: %2).</source>
        <translation>
            <numerusform>%n entry of the table cannot be a transponder and is not shown (entry %1: %2).</numerusform>
            <numerusform>%n entries of the table cannot be transponders and are not shown (entry %1: %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders in the table: </source>
        <translation>
            <numerusform>%n transponder in the table: </numerusform>
            <numerusform>%n transponders in the table: </numerusform>
        </translation>
    </message>
    <message>
        <source>%1 new, %2 already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 repeated in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n checked for import.</source>
        <translation>
            <numerusform>%n checked for import.</numerusform>
            <numerusform>%n checked for import.</numerusform>
        </translation>
    </message>
    <message>
        <source>The transponder table holds at most %1 transponders and has %2, so %3 of the %4 checked ones fit.
Uncheck some, or delete transponders the list no longer needs. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TpPicker</name>
    <message>
        <source>(no satellite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: satellite, frequency, polarization, symbol rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders by satellite</source>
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
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BulkScopeChoice</name>
    <message numerus="yes">
        <source>All s&amp;hown programs (%n)</source>
        <translation>
            <numerusform>The s&amp;hown program (%n)</numerusform>
            <numerusform>All s&amp;hown programs (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>S&amp;elected programs (%n)</source>
        <translation>
            <numerusform>S&amp;elected program (%n)</numerusform>
            <numerusform>S&amp;elected programs (%n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameProgramsDialog</name>
    <message numerus="yes">
        <source>%n name(s) cannot be stored and stay as they are (marked in the table).</source>
        <translation>
            <numerusform>%n name cannot be stored and stays as it is (marked in the table).</numerusform>
            <numerusform>%n names cannot be stored and stay as they are (marked in the table).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the programs get a new name.</source>
        <translation>
            <numerusform>%n of the programs gets a new name.</numerusform>
            <numerusform>%n of the programs get a new name.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>The program&apos;s number in the list (the list&apos;s Index column)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetFieldDialog</name>
    <message numerus="yes">
        <source>%n more program(s) of this type fit in the file.</source>
        <translation>
            <numerusform>%n more program of this type fits in the file.</numerusform>
            <numerusform>%n more programs of this type fit in the file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 chosen program(s) change.</source>
        <translation>
            <numerusform>%n of the %1 chosen programs changes.</numerusform>
            <numerusform>%n of the %1 chosen programs change.</numerusform>
        </translation>
    </message>
    <message>
        <source>Programs that change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>The program&apos;s number in the list (the list&apos;s Index column)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShownDialog</name>
    <message numerus="yes">
        <source>Also remove what is left without programs: %n transponder(s), %1 satellite(s)</source>
        <translation>
            <numerusform>Also remove what is left without programs: %n transponder, %1 satellite(s)</numerusform>
            <numerusform>Also remove what is left without programs: %n transponders, %1 satellite(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The list shows %n program(s): they go, the others stay.</source>
        <translation>
            <numerusform>The list shows %n program: it goes, the others stay.</numerusform>
            <numerusform>The list shows %n programs: they go, the others stay.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The list shows %n program(s): they stay, the others go.</source>
        <translation>
            <numerusform>The list shows %n program: it stays, the others go.</numerusform>
            <numerusform>The list shows %n programs: they stay, the others go.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) are deleted</source>
        <translation>
            <numerusform>%n program is deleted</numerusform>
            <numerusform>%n programs are deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) stay</source>
        <translation>
            <numerusform>%n program stays</numerusform>
            <numerusform>%n programs stay</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BulkCommands</name>
    <message numerus="yes">
        <source>Rename %n program(s)</source>
        <translation>
            <numerusform>Rename %n program</numerusform>
            <numerusform>Rename %n programs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renamed %n programs.</source>
        <translation>
            <numerusform>Renamed %n program.</numerusform>
            <numerusform>Renamed %n programs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept the old name: the new one did not fit (see the preview&apos;s notes).</source>
        <translation>
            <numerusform>%n kept the old name: the new one did not fit (see the preview&apos;s notes).</numerusform>
            <numerusform>%n kept the old name: the new one did not fit (see the preview&apos;s notes).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %1 to %2 on %n programs.</source>
        <extracomment>After Set Field: %1 the column&apos;s title, %2 the value set</extracomment>
        <translation>
            <numerusform>Set %1 to %2 on %n program.</numerusform>
            <numerusform>Set %1 to %2 on %n programs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept the %1 shown programs and deleted the %n others.</source>
        <translation>
            <numerusform>Kept the %1 shown programs and deleted the %n other.</numerusform>
            <numerusform>Kept the %1 shown programs and deleted the %n others.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted the %n shown programs; %1 others stay.</source>
        <translation>
            <numerusform>Deleted the %n shown program; %1 others stay.</numerusform>
            <numerusform>Deleted the %n shown programs; %1 others stay.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed what they left empty: %1 and %2.</source>
        <extracomment>%1 a number of transponders, %2 of satellites (&quot;3 transponders&quot;, &quot;1 satellite&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satellites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (lookahead is not supported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (lookbehind is not supported; a named capture is written (?P&lt;name&gt;...))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (a pattern cannot refer back to a capture; the replace text can, as %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing ): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing ]: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected ): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid escape sequence: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trailing \: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid character class: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid character class range: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad repetition operator: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no argument for repetition operator: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid repetition size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid perl operator: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid named capture group: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid UTF-8: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist, so no channel list was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a folder, not a file, so no channel list was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no permission to read the file, so no channel list was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is %1, not a regular file, so nothing was read from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read (%1), so no channel list was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened or read, so no channel list was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty (0 bytes), so it holds no channel list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is only %1 bytes long, shorter than the %2-byte header and count block of a channel list, so it is not a channel list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a channel list: its first bytes are not the header of a receiver&apos;s channel list, so nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is shorter than its header announces: %1 satellites, %2 transponders and %3 programs need %4 bytes, but the file has only %5. It may have been cut off, so it was not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No name changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows no program: keeping only what it shows would delete every program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows no program to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transponder has index %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program has key %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No selected key names a program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the selected programs are not in this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder names satellite row %1, which does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program names transponder index %1, which does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite table is full: a channel list holds at most %1 satellites. Delete a satellite before adding another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder table is full: a channel list holds at most %1 transponders. Delete a transponder before adding another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite is already at row %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder is already at that place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The places under the transponder&apos;s satellite go from 0 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list already holds exactly these records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only TV and radio programs can be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program names a transponder that does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder at %1 MHz has no polarization the list knows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows fewer than two programs: there is nothing to sort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite row %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite already has the transponder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows all %1 programs: there is nothing to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows all 1 program: there is nothing to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 has no name, so the receiver shows an empty line for it; give it a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1&apos;s name has bytes that are not valid GBK, the receiver&apos;s character set, so it will likely show garbled characters; type the name again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1&apos;s valid bit is clear, so the receiver skips it when it reads the file%2; edit and store the %1 to set the bit, or delete it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1&apos;s valid bit is clear, so the receiver skips it when it reads the file; edit and store the %1 to set the bit, or delete it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and its transponders and their programs with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and its programs with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is %2, above 8191 (0x1FFF), the largest PID a transport stream has, so the receiver cannot find the stream; enter the PID the broadcaster announces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is %2, inside 0x0001-0x001F, which DVB keeps for its own tables (PAT, CAT, NIT, SDT, EIT), so it is almost surely a typing mistake; enter the PID the broadcaster announces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio 1 PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio 2 PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 record of the file %3; the list as loaded leaves it out, and saving writes it without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 records of the file %3; the list as loaded leaves them out, and saving writes it without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has its valid bit clear, so the receiver skips it with its transponders and programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>have their valid bit clear, so the receiver skips them with their transponders and programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has its valid bit clear, so the receiver skips it with its programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>have their valid bit clear, so the receiver skips them with their programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>belongs to no satellite the file keeps, so the receiver drops it with its programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>belong to no satellite the file keeps, so the receiver drops them with their programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has its valid bit clear, so the receiver skips it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>have their valid bit clear, so the receiver skips them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>belongs to no transponder the file keeps, so the receiver drops it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>belong to no transponder the file keeps, so the receiver drops them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is neither TV nor radio, so the file&apos;s counts leave it out and a program falls off the list when it is read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are neither TV nor radio, so the file&apos;s counts leave them out and programs fall off the list when it is read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has %1 %2 programs, but a file with more than %3 does not load again; delete %4 of them or make them the other type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite&apos;s %1 setting is %2, none of the three choices (0-2) the satellite dialog offers, so the receiver likely ignores or misreads it; edit the satellite and choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22 kHz tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>motor mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiSEqC mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite has no transponders; add its transponders, or delete it if you do not receive it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder belongs to satellite %1, which does not exist, so the receiver drops it and its programs when it reads the file; move it to an existing satellite or delete it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder has the same index %1 as transponder row %2; programs name their transponder by index, so saving gives all of them to one of the two; delete one and add its programs again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is %1 MHz, outside the C band (3400-4200 MHz) and the Ku band (10700-12750 MHz) that a DVB-S LNB receives, so the receiver cannot tune it; enter the downlink frequency in MHz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The symbol rate is %1 kS/s, outside the 1000-45000 kS/s a DVB-S tuner locks to, so the receiver cannot tune it; enter the rate in kS/s (for example 27500).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The polarization code is %1, none of vertical (0), horizontal (1), left (2) or right circular (3), so the receiver cannot choose the LNB voltage and will likely tune the wrong polarization or nothing; choose the transponder&apos;s polarization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program uses this transponder; scan it for its programs, or delete it if it is off air.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder (%1 MHz %2) is not in the public transponder table for its satellite&apos;s position (%3), so it has likely moved or gone off air, unless the table is out of date; scan the satellite again, or delete the transponder if nothing is received on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 MHz neither of the satellite&apos;s LNB frequencies (%2 and %3 MHz) gives an intermediate frequency within the 950-2150 MHz a DVB-S tuner takes, so the receiver likely cannot tune it; check the satellite&apos;s LNB settings and the frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s type is %1, neither TV (1) nor radio (2); the file counts programs by these two types only, so reading it again loses a program; make it TV or radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program belongs to transponder index %1, which no transponder has, so the saved file ties it to whichever transponder ends up in that place, or to none; give it an existing transponder or delete it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service id is 0, which names no service in DVB (program number 0 points to the network table), so the receiver likely finds the program by its PIDs only and the duplicate search passes it by; enter the service id if the broadcaster announces one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder (%1 MHz) duplicates transponder row %2 (%3 MHz) on the same satellite and polarization: frequencies at most 2 MHz apart are one transponder, so the receiver scans it twice; Remove Duplicates keeps one and moves the programs to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program has the same service id %1, TS id %2 and original network id %3 as program row %4 %5, so the receiver lists the channel twice; Remove Duplicates keeps one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on the same transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on a duplicate of its transponder (transponder row %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a channel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a transponder table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build of Velorin has no DVB library (libdvbv5, which Linux provides) to read it; VDR channels.conf files can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format cannot be told from its first line (name it: dvbv5, channel, zap or vdr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lists no service the receiver can tune (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lists no channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lists no services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lists no transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libdvbv5 cannot read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the DVB library&apos;s reading of it came back incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no service (a transponder only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency %1 kHz is more than 65535 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no symbol rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symbol rate %1 is more than 65535 kS/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symbol rate %1 does not fit 1 to 65535 kS/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a data service: no video or audio PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no polarization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delivery system %1 is not DVB-S or DVB-S2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has %1 fields, a channel has 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency &apos;%1&apos; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>source &apos;%1&apos; is not a satellite position (S19.2E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the parameters &apos;%1&apos; name no polarization (H, V, L, R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symbol rate &apos;%1&apos; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video PID &apos;%1&apos; is not a PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR PID &apos;%1&apos; is not a PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio PID &apos;%1&apos; is not a PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teletext PID &apos;%1&apos; is not a PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA id &apos;%1&apos; is not a hexadecimal id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number up to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>network id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder %1 (the dtv-scan-tables package installs it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds the control character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: it lists more than %2 PIDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: it lists no PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2 is not one of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COUNTRY = %1 is not a country code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key %1 (longer than %2 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value of %1 is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a channel line does not end with &apos;]&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel has no name between &apos;[&apos; and &apos;]&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel name is longer than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file lists more than %1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is neither a [channel] line nor KEY = VALUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a space before &apos;=&apos; (%1 = ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 comes before the first [channel] line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice for this channel (first on line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel gives more than %1 tuning properties (the channel begins on line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file lists more than %1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 (&apos;%2&apos;) is longer than %3 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pipe could be made to read it apart: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no process could be started to read it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading it took longer than %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the DVB library broke down on it (signal %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the DVB library broke down on it (signal %1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the DVB library broke down on it (exit status %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list has no programs to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list has no programs with a transponder to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make a memory file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libdvbv5 could not write the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing the file failed: cannot read back what libdvbv5 wrote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this build of Velorin has no DVB library (libdvbv5, which Linux provides) to write DVBv5 channel files with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 programs name no transponder and were left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries have no polarization the list knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>satellite %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no LNB of libdvbv5 has the oscillators %1; its entries name %2 after the LNB type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no LNB of libdvbv5 has the oscillators %1; its entries name no LNB (give dvbv5-zap one with -l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite table has room for %1 more satellite (at most 100); the batch needs %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite table has room for %1 more satellites (at most 100); the batch needs %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder table would hold %1 transponders (at most 2500): %2 new for %3 there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list would hold %1 TV programs (at most 6500): %2 new for %3 there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list would hold %1 radio programs (at most 1470): %2 new for %3 there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder table has room for %1 more transponder (at most 2500); the import has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder table has room for %1 more transponders (at most 2500); the import has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeated in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no satellite of its band at that position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other list has no program with key %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other list has no transponder with index %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other list has no satellite row %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program %1 of the other list names a transponder that list lacks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program %1 of the other list names a satellite that list lacks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program list changed since the order was worked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program list changed since the carry-over was worked out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: text follows a closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CSV is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CSV has no program columns (missing: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 has %2 fields, the header has %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2 &apos;%3&apos; is not a number from 0 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the CSV lists no programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not &quot;number;name;ONID-TSID-SID&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a program number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not ONID-TSID-SID (three numbers from 0 to 65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reference list names no programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large for a channel list or a CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is neither a channel list nor a program CSV nor a reference list (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel list has no TV or radio programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite row %1 does not exist (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are no satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is 1 satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are %1 satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite already has this transponder (%1 MHz, %2 kS/s, %3) as index %4. Change the frequency, symbol rate or polarization.</source>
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
        <source>LeftCircular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RightCircular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program must be a TV (1) or a radio (2) program, not type %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected program fits from row 1 to row %1 of this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 selected programs fit from row 1 to row %2 of this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no satellite to hold a transponder. Add a satellite first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index %1 already belongs to another transponder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program table is full: a channel list holds at most %1 programs, TV and radio together. Delete a program before adding another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no transponder to hold a program. Add a transponder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A channel list file holds at most %1 %2 programs, and this list has %3. %4, or delete a %5 program first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the new program a %1 program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave this program a %1 program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite move could not get its working memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of the new names can be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program %1 &quot;%2&quot; would get an empty name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program %1 &quot;%2&quot;: &quot;%3&quot; needs %4 bytes in GBK, and a program name holds %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program %1 &quot;%2&quot;: &quot;%3&quot; holds %4 (%5), which GBK has no code for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a value from 0 to %2, not %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every chosen program already has %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TvRadioType</source>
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
        <source>Audio2 PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA System ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more %1 programs fit: a channel list file holds at most %2 %3 programs, and this list has %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 of the %2 programs fit as %3 programs: a channel list file holds at most %4 %5 programs, and this list has %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has changed since its duplicates were found; search again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideCommands</name>
    <message numerus="yes">
        <source>Saved the channel guide of %n programs to %1 (%2 pages).</source>
        <translation>
            <numerusform>Saved the channel guide of %n program to %1 (%2 pages).</numerusform>
            <numerusform>Saved the channel guide of %n programs to %1 (%2 pages).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sent the channel guide of %n programs to %1 (%2 pages).</source>
        <translation>
            <numerusform>Sent the channel guide of %n program to %1 (%2 pages).</numerusform>
            <numerusform>Sent the channel guide of %n programs to %1 (%2 pages).</numerusform>
        </translation>
    </message>
</context>
</TS>
