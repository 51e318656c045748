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
    <name>ApplyOrderDialog</name>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>类型 %1</translation>
    </message>
    <message>
        <source>Apply Order From %1</source>
        <translation>从 %1 应用顺序</translation>
    </message>
    <message numerus="yes">
        <source>The reference &quot;%1&quot; is a program CSV with %n programs.</source>
        <translation>
            <numerusform>参考文件“%1”是包含 %n 个节目的节目 CSV 文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reference &quot;%1&quot; is a channel list with %n programs.</source>
        <translation>
            <numerusform>参考文件“%1”是包含 %n 个节目的频道列表。</numerusform>
        </translation>
    </message>
    <message>
        <source>Programs of this list that match one take the reference&apos;s order; satellites and transponders stay as they are.</source>
        <translation>本列表中能与参考文件匹配的节目将采用参考文件的顺序；卫星和转发器保持不变。</translation>
    </message>
    <message>
        <source>Matched by service, TS and network id:</source>
        <translation>按服务ID、传输流ID和网络ID匹配：</translation>
    </message>
    <message>
        <source>Matched by name only:</source>
        <translation>仅按名称匹配：</translation>
    </message>
    <message>
        <source>Not matched:</source>
        <translation>未匹配：</translation>
    </message>
    <message>
        <source>Reference programs not in this list:</source>
        <translation>参考文件中不在本列表里的节目：</translation>
    </message>
    <message>
        <source>&amp;Programs that match nothing:</source>
        <translation>未匹配的节目(&amp;P)：</translation>
    </message>
    <message>
        <source>Programs that match nothing</source>
        <translation>未匹配的节目</translation>
    </message>
    <message>
        <source>Put them &amp;after the matched programs</source>
        <translation>放在已匹配节目之后(&amp;A)</translation>
    </message>
    <message>
        <source>Put them &amp;before the matched programs</source>
        <translation>放在已匹配节目之前(&amp;B)</translation>
    </message>
    <message>
        <source>Apply &amp;Order</source>
        <translation>应用顺序(&amp;O)</translation>
    </message>
    <message>
        <source>%1 (%2, service id %3)</source>
        <translation>%1（%2，服务ID %3）</translation>
    </message>
    <message>
        <source>No program of this list is in the reference, so there is no order to take.</source>
        <translation>本列表中没有任何节目出现在参考文件中，因此没有可采用的顺序。</translation>
    </message>
    <message>
        <source>The programs are already in this order; applying would change nothing.</source>
        <translation>节目已经是这个顺序；应用后不会有任何改变。</translation>
    </message>
    <message>
        <source>Nothing changes until you apply; Undo takes the new order back.</source>
        <translation>在应用之前不会有任何改变；应用后可用“撤消”取消新的顺序。</translation>
    </message>
    <message numerus="yes">
        <source>The reference &quot;%1&quot; is a reference list with %n programs.</source>
        <translation>
            <numerusform>参考文件“%1”是包含 %n 个节目的参考列表。</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reference entries that match no program:</source>
        <translation>没有匹配任何节目的参考条目(&amp;R)：</translation>
    </message>
    <message>
        <source>Reference entries that match no program</source>
        <translation>没有匹配任何节目的参考条目</translation>
    </message>
    <message>
        <source>program %1: %2 (%3)</source>
        <translation>第 %1 个节目：%2 (%3)</translation>
    </message>
    <message>
        <source>line %1: %2 (%3)</source>
        <translation>第 %1 行：%2 (%3)</translation>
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
    <message>
        <source>The satellite</source>
        <translation>该卫星</translation>
    </message>
    <message>
        <source>The transponder</source>
        <translation>该转发器</translation>
    </message>
    <message>
        <source>It</source>
        <translation>该项</translation>
    </message>
    <message>
        <source>%1 is already at place %2, so moving it there would change nothing.
Enter another place, or choose Cancel to leave it where it is.</source>
        <translation>%1已在位置 %2，移动到那里不会有任何改变。
请输入其他位置，或选择“取消”保持原位。</translation>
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
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>复制所选内容，将其放入剪贴板</source>
        <translation>复制所选内容，将其放入剪贴板</translation>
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
    <message>
        <source>Differences</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>Show or hide the differences to the list compared with</source>
        <translation>显示或隐藏与所比较列表之间的差异</translation>
    </message>
    <message>
        <source>Toolbars(&amp;T)</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending: moving programs is off until the list is back in channel order (click the column title).</source>
        <translation>已按“%1”升序排序：列表恢复频道顺序之前无法移动节目（点击列标题）。</translation>
    </message>
    <message>
        <source>Sorted by %1, descending: moving programs is off until the list is back in channel order (click the column title).</source>
        <translation>已按“%1”降序排序：列表恢复频道顺序之前无法移动节目（点击列标题）。</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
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
        <source>Show only the programs without a conditional access system (CA System ID 0)</source>
        <translation>只显示没有条件接收系统的节目（CA System ID 为 0）</translation>
    </message>
    <message>
        <source>Free to air only</source>
        <translation>仅免费节目</translation>
    </message>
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
    <message>
        <source>Shown:</source>
        <translation>显示：</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>显示的节目</translation>
    </message>
    <message>
        <source>Programs the list shows: the tree&apos;s choice, the type and the find text together</source>
        <translation>列表显示的节目：由树中的选择、类型和查找文本共同决定</translation>
    </message>
    <message>
        <source>Find programs by name, service ID, TS ID, PID or frequency (Ctrl+F)</source>
        <translation>按名称、服务ID、传输流ID、PID或频率查找节目 (Ctrl+F)</translation>
    </message>
    <message>
        <source>Find programs</source>
        <translation>查找节目</translation>
    </message>
    <message>
        <source>Shows only the programs whose name holds the text, or whose service ID, TS ID, PID or transponder frequency is the number typed. Escape clears it.</source>
        <translation>只显示名称包含该文本的节目，或服务ID、传输流ID、PID、转发器频率等于所输入数字的节目。按 Esc 清除。</translation>
    </message>
    <message>
        <source>&amp;Find Programs</source>
        <translation>查找节目(&amp;F)</translation>
    </message>
    <message>
        <source>Go to the find field above the program list</source>
        <translation>转到节目列表上方的查找框</translation>
    </message>
</context>
<context>
    <name>CQVTListView</name>
    <message>
        <source>Programs</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>重置列</translation>
    </message>
    <message>
        <source>Show every column in its first place and width</source>
        <translation>按最初的位置和宽度显示所有列</translation>
    </message>
    <message>
        <source>1 program</source>
        <translation>1 个节目</translation>
    </message>
    <message>
        <source>%1 programs</source>
        <translation>%1 个节目</translation>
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
    <name>CarryOverDialog</name>
    <message>
        <source>Carry Over My Work</source>
        <translation>延续我的编辑</translation>
    </message>
    <message>
        <source>The open list takes the order, the names and the deletions of your list %1 where both have the same programs.</source>
        <translation>打开的列表在两者都有的节目上采用您的列表 %1 的顺序、名称和删除。</translation>
    </message>
    <message>
        <source>Without the scan your list started from, programs you deleted count as new.</source>
        <translation>没有您的列表所依据的那次扫描时，您删除过的节目算作新节目。</translation>
    </message>
    <message>
        <source>&amp;Earlier Scan...</source>
        <translation>早先的扫描(&amp;E)...</translation>
    </message>
    <message>
        <source>New programs &amp;after yours</source>
        <translation>新节目在您的节目之后(&amp;A)</translation>
    </message>
    <message>
        <source>New programs &amp;before yours</source>
        <translation>新节目在您的节目之前(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Carry Over</source>
        <translation>延续(&amp;C)</translation>
    </message>
    <message>
        <source>Your deletions are taken from the earlier scan %1.</source>
        <translation>您的删除取自早先的扫描 %1。</translation>
    </message>
    <message numerus="yes">
        <source>%n programs in both lists take your order</source>
        <translation>
            <numerusform>两个列表都有的 %n 个节目采用您的顺序</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by network, TS and service id</source>
        <translation>
            <numerusform>%n 个按网络、TS 和业务 ID</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by transponder and service id</source>
        <translation>
            <numerusform>%n 个按转发器和业务 ID</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by name</source>
        <translation>
            <numerusform>%n 个按名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n take your names back</source>
        <translation>
            <numerusform>%n 个恢复您的名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n you had deleted stay deleted</source>
        <translation>
            <numerusform>您删除过的 %n 个仍然删除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new in this scan go before yours</source>
        <translation>
            <numerusform>本次扫描的 %n 个新节目放在您的节目之前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new in this scan go after yours</source>
        <translation>
            <numerusform>本次扫描的 %n 个新节目放在您的节目之后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of yours are gone from this scan</source>
        <translation>
            <numerusform>您的 %n 个节目在本次扫描中已不存在</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (in this scan: %2)</source>
        <translation>%1（本次扫描中为：%2）</translation>
    </message>
    <message>
        <source>What is carried over</source>
        <translation>将沿用的内容</translation>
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
    <name>CommandRunner</name>
    <message>
        <source>Error Occurred!</source>
        <translation>发生错误！</translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <extracomment>%1 is why the edit was refused</extracomment>
        <translation>%1
没有做任何更改。</translation>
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
Nothing was imported.</source>
        <extracomment>%1 is why the import was refused</extracomment>
        <translation>%1
没有导入任何内容。</translation>
    </message>
    <message>
        <source>%1
The channel list was not changed.</source>
        <extracomment>%1 is why the edit was refused</extracomment>
        <translation>%1
频道列表没有改变。</translation>
    </message>
    <message>
        <source>%1
Nothing was copied.</source>
        <extracomment>%1 is why the copy was refused</extracomment>
        <translation>%1
没有复制任何内容。</translation>
    </message>
    <message>
        <source>The channel list changed while this dialog was open. Nothing was changed.</source>
        <translation>此对话框打开期间频道列表已被更改。没有做任何更改。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>已完成：%1。</translation>
    </message>
    <message>
        <source>Done: %1 (%2).</source>
        <translation>已完成：%1（%2）。</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites added</source>
        <translation>
            <numerusform>添加了 %n 个卫星</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites removed</source>
        <translation>
            <numerusform>删除了 %n 个卫星</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders added</source>
        <translation>
            <numerusform>添加了 %n 个转发器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders removed</source>
        <translation>
            <numerusform>删除了 %n 个转发器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs added</source>
        <translation>
            <numerusform>添加了 %n 个节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs removed</source>
        <translation>
            <numerusform>删除了 %n 个节目</numerusform>
        </translation>
    </message>
    <message>
        <source>click “All Service” in the tree</source>
        <translation>在树中单击“全部节目”</translation>
    </message>
    <message>
        <source>choose TV/Radio above the list</source>
        <translation>在列表上方选择“电视/广播”</translation>
    </message>
    <message>
        <source>clear the find field</source>
        <translation>清空查找框</translation>
    </message>
    <message>
        <source>The list does not show the program; to see it, %1.</source>
        <extracomment>%1 is what to do, e.g. &quot;click “All Service” in the tree, clear the find field&quot;</extracomment>
        <translation>列表中没有显示这个节目；要看到它，请%1。</translation>
    </message>
    <message numerus="yes">
        <source>The list does not show %n of these programs; to see them, %1.</source>
        <extracomment>%1 is what to do, e.g. &quot;click “All Service” in the tree, clear the find field&quot;</extracomment>
        <translation>
            <numerusform>列表中没有显示其中 %n 个节目；要看到它们，请%1。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Compare &amp;With...</source>
        <translation>比较列表(&amp;W)...</translation>
    </message>
    <message>
        <source>Compare the list with another channel list file and show what was added, removed, changed and moved</source>
        <translation>将此列表与另一个频道列表文件比较，显示新增、删除、更改和移动的内容</translation>
    </message>
    <message>
        <source>Choose Compare With... in the Tools menu to compare this list with another file.</source>
        <translation>请在“工具”菜单中选择“比较列表...”，将此列表与另一个文件进行比较。</translation>
    </message>
    <message>
        <source>This list compared with %1: %2</source>
        <translation>本列表与 %1 相比：%2</translation>
    </message>
    <message>
        <source>%1 cannot be read again to compare with: %2</source>
        <translation>无法再次读取 %1 以进行比较：%2</translation>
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
    <message>
        <source>Buttons on the toolbar</source>
        <translation>工具栏上的按钮</translation>
    </message>
</context>
<context>
    <name>DataCommands</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>&amp;Import Transponders...</source>
        <translation>导入转发器(&amp;I)...</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>应用其他列表的顺序(&amp;F)...</translation>
    </message>
    <message>
        <source>Export for &amp;Linux DVB...</source>
        <translation>导出为 Linux DVB 格式(&amp;L)...</translation>
    </message>
    <message>
        <source>Export S&amp;hown Programs...</source>
        <translation>导出显示的节目(&amp;H)...</translation>
    </message>
    <message>
        <source>Add transponders from the public DVB-S tables to the selected satellite</source>
        <translation>从公共 DVB-S 表向所选卫星添加转发器</translation>
    </message>
    <message>
        <source>Select a satellite in the tree to import transponders into it</source>
        <translation>请在树中选择一颗卫星，以便向其导入转发器</translation>
    </message>
    <message>
        <source>Put the programs in the order of another channel list or a program CSV</source>
        <translation>按另一个频道列表或节目 CSV 的顺序排列节目</translation>
    </message>
    <message>
        <source>The list has no programs to put in order</source>
        <translation>列表中没有可排序的节目</translation>
    </message>
    <message>
        <source>Write the programs as a DVBv5 channel file for dvbv5-zap and other Linux DVB tools</source>
        <translation>将节目写入 DVBv5 频道文件，供 dvbv5-zap 和其他 Linux DVB 工具使用</translation>
    </message>
    <message>
        <source>The list has no programs to export</source>
        <translation>列表中没有可导出的节目</translation>
    </message>
    <message>
        <source>Write the programs the list shows now as a CSV file for a spreadsheet</source>
        <translation>将列表当前显示的节目写入 CSV 文件，供电子表格使用</translation>
    </message>
    <message>
        <source>The public transponder tables are missing: the folder &quot;%1&quot; %2.
Install the Debian package dtv-scan-tables (for example with &quot;sudo apt install dtv-scan-tables&quot;), then try again.</source>
        <translation>缺少公共转发器表：文件夹“%1”%2。
请安装 Debian 软件包 dtv-scan-tables（例如使用“sudo apt install dtv-scan-tables”），然后重试。</translation>
    </message>
    <message>
        <source>holds no table files</source>
        <translation>中没有表文件</translation>
    </message>
    <message>
        <source>does not exist or cannot be read</source>
        <translation>不存在或无法读取</translation>
    </message>
    <message numerus="yes">
        <source>Import %n transponders into %1</source>
        <translation>
            <numerusform>向 %1 导入 %n 个转发器</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>没有导入任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponders from %1 into %2.</source>
        <translation>
            <numerusform>已从 %1 向 %2 导入 %n 个转发器。</numerusform>
        </translation>
    </message>
    <message>
        <source>Check the file&apos;s name and that you may read it.</source>
        <translation>请检查文件名，以及您是否有权读取该文件。</translation>
    </message>
    <message>
        <source>The CSV needs a header row with the columns acName, u16ServiceId, u16TsId and u16OrigNetId, and a row for each program.</source>
        <translation>CSV 文件需要一个标题行，包含 acName、u16ServiceId、u16TsId 和 u16OrigNetId 列，并且每个节目占一行。</translation>
    </message>
    <message>
        <source>A reference needs at least one TV or radio program.</source>
        <translation>参考文件至少需要包含一个电视或广播节目。</translation>
    </message>
    <message>
        <source>Could not take the order of &quot;%1&quot;: %2.
%3
The channel list was not changed.</source>
        <translation>无法采用“%1”的顺序：%2。
%3
频道列表没有改变。</translation>
    </message>
    <message>
        <source>Apply the order of %1</source>
        <translation>应用 %1 的顺序</translation>
    </message>
    <message>
        <source>The channel list was not changed.</source>
        <translation>频道列表没有改变。</translation>
    </message>
    <message numerus="yes">
        <source>Took the order of %1: %n programs moved.</source>
        <translation>
            <numerusform>已采用 %1 的顺序：移动了 %n 个节目。</numerusform>
        </translation>
    </message>
    <message>
        <source>DVBv5 channel files (*.conf);;All files (*)</source>
        <translation>DVBv5 频道文件 (*.conf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2.
An existing file of that name was left as it was. Choose another folder or name, or free some disk space.</source>
        <translation>无法写入“%1”：%2。
同名的现有文件保持原样。请选择其他文件夹或文件名，或释放一些磁盘空间。</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n programs to %1.</source>
        <translation>
            <numerusform>已将 %n 个节目写入 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Please note:</source>
        <translation>请注意：</translation>
    </message>
    <message>
        <source>The list shows no programs. Choose another satellite, transponder or type to show some, then export again.</source>
        <translation>列表中没有显示任何节目。请选择其他卫星、转发器或类型以显示节目，然后再次导出。</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export &amp;Reference List...</source>
        <translation>导出参考列表(&amp;R)...</translation>
    </message>
    <message>
        <source>Export Pla&amp;ylist...</source>
        <translation>导出播放列表(&amp;Y)...</translation>
    </message>
    <message>
        <source>Write the program order as a reference list to share: number, name and ids per line</source>
        <translation>将节目顺序写成可分享的参考列表：每行为编号、名称和标识</translation>
    </message>
    <message>
        <source>Write the programs as a SAT&gt;IP or VLC playlist in list order</source>
        <translation>按列表顺序将节目写成 SAT&gt;IP 或 VLC 播放列表</translation>
    </message>
    <message>
        <source>Channel lists, reference lists and program CSV files (*.bin *.txt *.csv);;All files (*)</source>
        <translation>频道列表、参考列表和节目 CSV 文件 (*.bin *.txt *.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Choose a saved channel list (.bin), a reference list written by Export Reference List, or a CSV written by &quot;qvt-cli dump --table prog --format csv&quot; or by Export Shown Programs.</source>
        <translation>请选择已保存的频道列表（.bin）、由“导出参考列表”生成的参考列表，或由“qvt-cli dump --table prog --format csv”或“导出显示的节目”生成的 CSV 文件。</translation>
    </message>
    <message>
        <source>Each line of a reference list is &quot;number;name;ONID-TSID-SID&quot;; lines starting with # are comments.</source>
        <translation>参考列表的每一行为“编号;名称;ONID-TSID-SID”；以 # 开头的行是注释。</translation>
    </message>
    <message>
        <source>%1 programs are not in the reference; %2 of its entries match no program.</source>
        <translation>%1 个节目不在参考中；参考中有 %2 个条目没有匹配任何节目。</translation>
    </message>
    <message>
        <source>Reference lists (*.txt);;All files (*)</source>
        <translation>参考列表 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>The list has no TV or radio programs to export.</source>
        <translation>列表中没有可导出的电视或广播节目。</translation>
    </message>
    <message>
        <source>XSPF playlists (*.xspf);;All files (*)</source>
        <translation>XSPF 播放列表 (*.xspf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>M3U playlists (*.m3u *.m3u8);;All files (*)</source>
        <translation>M3U 播放列表 (*.m3u *.m3u8);;所有文件 (*)</translation>
    </message>
    <message>
        <source>No program of the list has a transponder to tune, so there is nothing to put in a playlist. Nothing was written.</source>
        <translation>列表中没有任何节目带有可调谐的转发器，因此没有内容可放入播放列表。没有写入任何文件。</translation>
    </message>
    <message numerus="yes">
        <source>%n programs name no transponder and were left out.</source>
        <translation>
            <numerusform>%n 个节目没有转发器，已略过。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n programs are on a transponder without a known polarization and were left out.</source>
        <translation>
            <numerusform>%n 个节目所在的转发器没有已知的极化方式，已略过。</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;fresh Transponders...</source>
        <translation>刷新转发器(&amp;F)...</translation>
    </message>
    <message>
        <source>Compare the selected satellite&apos;s transponders with a public table or a satellites.xml file and apply what changed</source>
        <translation>将所选卫星的转发器与公共表或 satellites.xml 文件比较，并应用有变化的内容</translation>
    </message>
    <message>
        <source>Select a satellite in the tree to refresh its transponders</source>
        <translation>请在树中选择一颗卫星，以便刷新其转发器</translation>
    </message>
    <message>
        <source>Refresh transponders of %1</source>
        <translation>刷新 %1 的转发器</translation>
    </message>
    <message>
        <source>Refreshed %1 from %2: %3 updated, %4 added, %5 deleted with %6 programs.</source>
        <translation>已根据 %2 刷新 %1：更新 %3 个，添加 %4 个，删除 %5 个（连同 %6 个节目）。</translation>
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
    <name>DifferencesView</name>
    <message>
        <source>Satellite %1</source>
        <translation>卫星 %1</translation>
    </message>
    <message>
        <source>Transponder %1 MHz %2 %3</source>
        <translation>转发器 %1 MHz %2 %3</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>节目 %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>This List</source>
        <translation>本列表</translation>
    </message>
    <message>
        <source>Other List</source>
        <translation>另一列表</translation>
    </message>
    <message>
        <source>Added (%1)</source>
        <translation>新增（%1）</translation>
    </message>
    <message>
        <source>Records this list has and %1 has not</source>
        <translation>本列表中有而 %1 中没有的记录</translation>
    </message>
    <message>
        <source>Removed (%1)</source>
        <translation>删除（%1）</translation>
    </message>
    <message>
        <source>Records %1 has and this list has not</source>
        <translation>%1 中有而本列表中没有的记录</translation>
    </message>
    <message>
        <source>Changed (%1)</source>
        <translation>更改（%1）</translation>
    </message>
    <message>
        <source>Records in both lists with fields that differ: this list&apos;s value, then %1&apos;s</source>
        <translation>两个列表中都有但字段不同的记录：先是本列表的值，然后是 %1 的值</translation>
    </message>
    <message>
        <source>Moved (%1)</source>
        <translation>移动（%1）</translation>
    </message>
    <message>
        <source>Records in both lists at another place in their table&apos;s order</source>
        <translation>两个列表中都有、但在表中顺序位置不同的记录</translation>
    </message>
    <message>
        <source>%1 (%2 in %3) is only in the other list; this list has no such record.</source>
        <translation>%1（%3 中的%2）仅在另一列表中；本列表没有此记录。</translation>
    </message>
    <message>
        <source>1 field differs</source>
        <translation>1 个字段不同</translation>
    </message>
    <message>
        <source>%1 fields differ</source>
        <translation>%1 个字段不同</translation>
    </message>
    <message>
        <source>The lists hold the same records in the same order.</source>
        <translation>两个列表包含相同的记录，顺序也相同。</translation>
    </message>
    <message>
        <source>%1 added, %2 removed, %3 changed, %4 moved.</source>
        <translation>新增 %1 项，删除 %2 项，更改 %3 项，移动 %4 项。</translation>
    </message>
    <message>
        <source>%1 added, %2 removed, %3 changed, %4 moved</source>
        <translation>新增 %1，删除 %2，更改 %3，移动 %4</translation>
    </message>
</context>
<context>
    <name>DuplicateCommands</name>
    <message>
        <source>Remove &amp;Duplicates...</source>
        <translation>删除重复项(&amp;D)...</translation>
    </message>
    <message>
        <source>Remove the programs and transponders that are in the list twice, keeping one of each</source>
        <translation>删除列表中重复出现的节目和转发器，每种只保留一个</translation>
    </message>
    <message>
        <source>Remove Duplicates</source>
        <translation>删除重复项</translation>
    </message>
    <message>
        <source>The list has no duplicate programs or transponders: no two programs share a service on one transponder, and no two transponders of a satellite are within 2 MHz on one polarization.</source>
        <translation>列表中没有重复的节目或转发器：没有两个节目在同一转发器上共用同一服务，也没有同一卫星的两个转发器在同一极化上频率相差 2 MHz 以内。</translation>
    </message>
    <message>
        <source>
Nothing was changed.</source>
        <translation>
没有做任何更改。</translation>
    </message>
    <message>
        <source>Removed %1 and %2 that were in the list twice.</source>
        <extracomment>After Remove Duplicates: %1 a number of programs, %2 of transponders</extracomment>
        <translation>删除了列表中重复的 %1和 %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate programs</source>
        <translation>
            <numerusform>%n 个重复节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate transponders</source>
        <translation>
            <numerusform>%n 个重复转发器</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>Remove Duplicates</source>
        <translation>删除重复项</translation>
    </message>
    <message>
        <source>These records are in the list more than once. In each group the checked row is kept and the others are removed; check another row to keep it instead.</source>
        <translation>这些记录在列表中出现了不止一次。每组中勾选的行将被保留，其余的将被删除；勾选另一行可改为保留该行。</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>极化</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>符号率</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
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
        <source>Orig. Network ID</source>
        <translation>原始网络ID</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Duplicate &amp;transponders:</source>
        <translation>重复的转发器(&amp;T)：</translation>
    </message>
    <message>
        <source>Duplicate transponders</source>
        <translation>重复的转发器</translation>
    </message>
    <message>
        <source>Duplicate &amp;programs:</source>
        <translation>重复的节目(&amp;P)：</translation>
    </message>
    <message>
        <source>Duplicate programs</source>
        <translation>重复的节目</translation>
    </message>
    <message>
        <source>&amp;Keep This One</source>
        <translation>保留此项(&amp;K)</translation>
    </message>
    <message>
        <source>Keep the chosen row and remove the others of its group</source>
        <translation>保留所选行，删除同组中的其他行</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>%1 MHz %2 on %3: %4 rows</source>
        <translation>%3 上的 %1 MHz %2：%4 行</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>%1 kS/s</source>
        <translation>%1 kS/s</translation>
    </message>
    <message>
        <source>Service %1, TS %2, network %3: %4 rows</source>
        <translation>服务 %1，传输流 %2，网络 %3：%4 行</translation>
    </message>
    <message>
        <source>%1 MHz %2 (row %3)</source>
        <translation>%1 MHz %2（第 %3 行）</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>1 program</source>
        <translation>1 个节目</translation>
    </message>
    <message>
        <source>%1 programs</source>
        <translation>%1 个节目</translation>
    </message>
    <message>
        <source>1 transponder</source>
        <translation>1 个转发器</translation>
    </message>
    <message>
        <source>%1 transponders</source>
        <translation>%1 个转发器</translation>
    </message>
    <message>
        <source>%1 will be removed.</source>
        <translation>将删除 %1。</translation>
    </message>
    <message>
        <source>%1 will be removed; its programs move to the kept transponder</source>
        <translation>将删除 %1；其节目将移到保留的转发器</translation>
    </message>
    <message>
        <source>%1 will be removed; their programs move to the kept transponder</source>
        <translation>将删除 %1；它们的节目将移到保留的转发器</translation>
    </message>
    <message>
        <source>%1 and %2 will be removed; their programs move to the kept transponder</source>
        <translation>将删除 %1 和 %2；它们的节目将移到保留的转发器</translation>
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
    <message>
        <source>Choose the channel list file itself; a receiver names it userdb.bin.</source>
        <translation>请选择频道列表文件本身；接收机将其命名为 userdb.bin。</translation>
    </message>
    <message>
        <source>Choose a channel list file (userdb.bin) saved by a receiver or by this editor.</source>
        <translation>请选择由接收机或本编辑器保存的频道列表文件（userdb.bin）。</translation>
    </message>
</context>
<context>
    <name>GbkNameEdit</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>%1 must not be empty: type a name.</source>
        <translation>%1不能为空：请输入名称。</translation>
    </message>
    <message>
        <source>%1 holds characters the receiver cannot store: %2.
Names are stored in GBK (Chinese, plain Latin letters, digits and common signs). Replace those characters, for example “ö” with “oe”.</source>
        <translation>%1包含接收机无法存储的字符：%2。
名称以 GBK 编码存储（中文、基本拉丁字母、数字和常用符号）。请替换这些字符，例如将“ö”替换为“oe”。</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Velorin Help</source>
        <translation>Velorin 帮助</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Velorin &amp;Help</source>
        <translation>Velorin 帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Open the user guide: opening and saving, editing, importing, bulk changes, versions and the check before saving</source>
        <translation>打开用户指南：打开和保存、编辑、导入、批量修改、历史版本和保存前的检查</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>键盘快捷键(&amp;K)</translation>
    </message>
    <message>
        <source>List the keys of every command</source>
        <translation>列出每个命令的快捷键</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The user guide&apos;s language, as its folder is named: &quot;zh_CN&quot; for the Chinese guide, &quot;en&quot; for the English one.</extracomment>
        <translation>zh_CN</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>Import &amp;Programs...</source>
        <translation>导入节目(&amp;P)...</translation>
    </message>
    <message>
        <source>Carry Over My Work...</source>
        <translation>延续我的编辑...</translation>
    </message>
    <message>
        <source>Add the services of a channel file from a PC scan (dvbv5-scan, w_scan, VDR) as programs</source>
        <translation>将电脑扫描的频道文件（dvbv5-scan、w_scan、VDR）中的业务添加为节目</translation>
    </message>
    <message>
        <source>Give this fresh scan the order, names and deletions of the list you edited before</source>
        <translation>让这次新扫描采用您以前编辑的列表的顺序、名称和删除</translation>
    </message>
    <message>
        <source>The list has no programs to carry your work over to</source>
        <translation>列表中没有可延续编辑的节目</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Channel files of a scan (*.conf *.zap *.txt);;All files (*)</source>
        <translation>扫描的频道文件 (*.conf *.zap *.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not read the channel file &quot;%1&quot;: %2.
Velorin reads DVBv5 files (dvbv5-scan), the channel and zap formats and VDR&apos;s channels.conf (w_scan, VDR). The channel list was not changed.</source>
        <translation>无法读取频道文件“%1”：%2。
Velorin 可读取 DVBv5 文件（dvbv5-scan）、channel 和 zap 格式以及 VDR 的 channels.conf（w_scan、VDR）。频道列表没有改变。</translation>
    </message>
    <message numerus="yes">
        <source>Import %n programs from %1</source>
        <translation>
            <numerusform>从 %1 导入 %n 个节目</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>没有导入任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n programs from %1</source>
        <translation>
            <numerusform>已从 %1 导入 %n 个节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>with %n new transponders.</source>
        <translation>
            <numerusform>新建 %n 个转发器。</numerusform>
        </translation>
    </message>
    <message>
        <source>Carry over the work of %1</source>
        <translation>延续 %1 的编辑</translation>
    </message>
    <message>
        <source>The channel list was not changed.</source>
        <translation>频道列表没有改变。</translation>
    </message>
    <message>
        <source>Carried over the work of %1</source>
        <translation>已延续 %1 的编辑</translation>
    </message>
    <message numerus="yes">
        <source>%n new programs</source>
        <translation>
            <numerusform>%n 个新节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gone.</source>
        <translation>
            <numerusform>%n 个已不存在。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Created %n satellites for the file&apos;s positions.</source>
        <translation>
            <numerusform>已为文件中的位置新建 %n 个卫星。</numerusform>
        </translation>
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
    <name>PlaylistDialog</name>
    <message>
        <source>Export Playlist</source>
        <translation>导出播放列表</translation>
    </message>
    <message>
        <source>One entry per program in list order, each an rtsp:// address a SAT&gt;IP server tunes. The channel list does not store the server or the delivery system: name them here.</source>
        <translation>按列表顺序每个节目一项，每项是 SAT&gt;IP 服务器可调谐的 rtsp:// 地址。频道列表不保存服务器和传输系统：请在此指定。</translation>
    </message>
    <message>
        <source>SAT&gt;IP playlist (M3U)</source>
        <translation>SAT&gt;IP 播放列表 (M3U)</translation>
    </message>
    <message>
        <source>VLC playlist (XSPF)</source>
        <translation>VLC 播放列表 (XSPF)</translation>
    </message>
    <message>
        <source>DVB-S2</source>
        <translation>DVB-S2</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>&amp;Playlist:</source>
        <translation>播放列表(&amp;P)：</translation>
    </message>
    <message>
        <source>SAT&gt;IP &amp;server:</source>
        <translation>SAT&gt;IP 服务器(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Delivery system:</source>
        <translation>传输系统(&amp;D)：</translation>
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
        <extracomment>A problem&apos;s place: %1 the table (&quot;Satellite&quot;...), %2 its number, counted from 1 (for a program the list&apos;s Index column)</extracomment>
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
    <message>
        <source>%1 (not in the list)</source>
        <extracomment>A problem&apos;s place: %1 &quot;Program&quot;, for a program the list does not show</extracomment>
        <translation>%1（不在列表中）</translation>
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
        <source>Sort Programs...</source>
        <translation>节目排序...</translation>
    </message>
    <message>
        <source>The list is sorted by a column; programs move only in channel order. Click the column title until the list is back in channel order.</source>
        <translation>列表已按某一列排序；节目只能按频道顺序移动。请点击列标题，直到列表恢复频道顺序。</translation>
    </message>
    <message>
        <source>Sort programs</source>
        <translation>节目排序</translation>
    </message>
    <message>
        <source>Sort Programs</source>
        <translation>节目排序</translation>
    </message>
    <message>
        <source>The programs are in that order already. Nothing was changed.</source>
        <translation>节目已经是这个顺序。没有做任何更改。</translation>
    </message>
    <message numerus="yes">
        <source>Sorted the programs: %n moved to another row.</source>
        <translation>
            <numerusform>节目已排序：%n 个节目换了行。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgImportDialog</name>
    <message>
        <source>new</source>
        <translation>新</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>已在列表中</translation>
    </message>
    <message>
        <source>repeated in the file</source>
        <translation>在文件中重复</translation>
    </message>
    <message>
        <source>no satellite at %1</source>
        <translation>%1 处没有卫星</translation>
    </message>
    <message>
        <source>no satellite chosen</source>
        <translation>未选择卫星</translation>
    </message>
    <message>
        <source>C-band</source>
        <translation>C 波段</translation>
    </message>
    <message>
        <source>Ku-band</source>
        <translation>Ku 波段</translation>
    </message>
    <message>
        <source>no %1 satellite at %2 (the one there is %3)</source>
        <translation>%2 处没有%1卫星（那里的卫星是%3）</translation>
    </message>
    <message>
        <source>Choose a satellite</source>
        <translation>选择卫星</translation>
    </message>
    <message>
        <source>The services without a position are as many C-band as Ku-band: choose the satellite for them.</source>
        <translation>没有位置的业务中 C 波段与 Ku 波段一样多：请为它们选择卫星。</translation>
    </message>
    <message>
        <source>%1 is a %2 satellite, but the services without a position are %3: they will not tune there. Choose a %3 satellite for them.</source>
        <translation>%1 是%2卫星，但没有位置的业务是%3：在那里无法收到。请为它们选择%3卫星。</translation>
    </message>
    <message>
        <source>The services without a position are %1, and the list has no %1 satellite: add one, or choose the satellite for them.</source>
        <translation>没有位置的业务是%1，而列表中没有%1卫星：请添加一颗，或为它们选择卫星。</translation>
    </message>
    <message>
        <source>The services without a position are %1, and the satellite chosen in the tree is not: choose the satellite for them.</source>
        <translation>没有位置的业务是%1，而树中所选的卫星不是：请为它们选择卫星。</translation>
    </message>
    <message>
        <source>Import Programs</source>
        <translation>导入节目</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n services</source>
        <translation>
            <numerusform>%1：%n 个业务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries that are no service were left out</source>
        <translation>
            <numerusform>略过了 %n 个不是业务的条目</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Satellite for services without a position:</source>
        <translation>没有位置的业务所用的卫星(&amp;S)：</translation>
    </message>
    <message>
        <source>TV and radio</source>
        <translation>电视和广播</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>&amp;Free to air only</source>
        <translation>仅免费节目(&amp;F)</translation>
    </message>
    <message>
        <source>Find a name or service id</source>
        <translation>查找名称或业务 ID</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>节目名称</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>服务ID</translation>
    </message>
    <message>
        <source>CA System ID</source>
        <translation>CA系统ID</translation>
    </message>
    <message>
        <source>At the &amp;end of the list</source>
        <translation>在列表末尾(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Before the current row</source>
        <translation>在当前行之前(&amp;B)</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored and becomes &quot;?&quot;</source>
        <translation>“%1”无法保存，将变为“?”</translation>
    </message>
    <message numerus="yes">
        <source>%n programs will be imported</source>
        <translation>
            <numerusform>将导入 %n 个节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders will be created.</source>
        <translation>
            <numerusform>将新建 %n 个转发器。</numerusform>
        </translation>
    </message>
    <message>
        <source>Uncheck some services: nothing is imported until the checked ones fit.</source>
        <translation>请取消勾选一些业务：在勾选的业务放得下之前不会导入任何内容。</translation>
    </message>
    <message>
        <source>new, on the new satellite %1</source>
        <translation>新节目，位于新卫星 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2, %n services)</source>
        <translation>
            <numerusform>%1（%2，%n 个节目）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Create the %n satellites the list lacks for the file&apos;s positions, with the import:</source>
        <translation>
            <numerusform>随导入新建列表中缺少的 %n 个卫星（文件中的位置）(&amp;C)：</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one is named by its position and gets the LNB of its band; set its DiSEqC and LNB to your dish afterwards.</source>
        <translation>每个卫星以其位置命名，并使用其波段的 LNB；之后请按您的天线设置其 DiSEqC 和 LNB。</translation>
    </message>
    <message numerus="yes">
        <source>%n satellites will be created too.</source>
        <translation>
            <numerusform>还将新建 %n 个卫星。</numerusform>
        </translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>节目类型</translation>
    </message>
    <message>
        <source>Services in the file</source>
        <translation>文件中的服务</translation>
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
    <name>ReorderCommands</name>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>取消移动</translation>
    </message>
    <message>
        <source>The list is sorted by a column: programs are moved only in channel order.</source>
        <translation>列表已按某一列排序：节目只能按频道顺序移动。</translation>
    </message>
    <message>
        <source>Move the selected programs up one row</source>
        <translation>将所选节目上移一行</translation>
    </message>
    <message>
        <source>Move the selected programs down one row</source>
        <translation>将所选节目下移一行</translation>
    </message>
    <message>
        <source>Mark the selected programs to move them with Paste (Escape cancels); nothing is put on the clipboard</source>
        <translation>标记所选节目，以便用“粘贴”移动它们（按 Esc 取消）；不会放入剪贴板</translation>
    </message>
    <message>
        <source>Move the programs marked with Cut before the current row; the system clipboard is not used</source>
        <translation>将用“剪切”标记的节目移到当前行之前；不使用系统剪贴板</translation>
    </message>
    <message>
        <source>Cancel the move of the programs marked with Cut</source>
        <translation>取消移动用“剪切”标记的节目</translation>
    </message>
    <message>
        <source>The list is sorted by a column: programs are moved only in channel order. Nothing was moved.</source>
        <translation>列表已按某一列排序：节目只能按频道顺序移动。没有移动任何内容。</translation>
    </message>
    <message>
        <source> Nothing was moved.</source>
        <translation> 没有移动任何内容。</translation>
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
        <source>Move satellite %1 to %2</source>
        <translation>将卫星 %1 移到 %2</translation>
    </message>
    <message>
        <source>A transponder moves only among the transponders of its own satellite. To put it under another satellite, use Edit Tp and choose the satellite.</source>
        <translation>转发器只能在所属卫星的转发器之间移动。要将其放到另一颗卫星下，请使用“编辑转发器”并选择该卫星。</translation>
    </message>
    <message>
        <source>Move transponder %1 to %2</source>
        <translation>将转发器 %1 移到 %2</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>&amp;Keys of the commands:</source>
        <translation>命令的快捷键(&amp;K)：</translation>
    </message>
    <message>
        <source>Keys of the commands</source>
        <translation>命令的快捷键</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>快捷键</translation>
    </message>
</context>
<context>
    <name>SortProgramsDialog</name>
    <message>
        <source>Sort Programs</source>
        <translation>节目排序</translation>
    </message>
    <message numerus="yes">
        <source>Puts the %n program(s) the list shows in a new channel order. Programs the list does not show keep their places. Edit &gt; Undo takes it back.</source>
        <translation>
            <numerusform>将列表显示的 %n 个节目按新的频道顺序排列。列表未显示的节目保持原位。可用“编辑 &gt; 撤消”恢复。</numerusform>
        </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>服务ID</translation>
    </message>
    <message>
        <source>Transponder (satellite, frequency, polarization)</source>
        <translation>转发器（卫星、频率、极化）</translation>
    </message>
    <message>
        <source>Type (TV before radio)</source>
        <translation>类型（电视在前，广播在后）</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>升序(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>降序(&amp;D)</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>排序依据(&amp;B)：</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>顺序：</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>排序(&amp;S)</translation>
    </message>
</context>
<context>
    <name>SourceCommands</name>
    <message>
        <source>Open &amp;Source List...</source>
        <translation>打开源列表(&amp;S)...</translation>
    </message>
    <message>
        <source>Show another channel list read-only beside this one, to copy programs, transponders and satellites from it</source>
        <translation>在此列表旁以只读方式显示另一个频道列表，以便从中复制节目、转发器和卫星</translation>
    </message>
    <message>
        <source>Open a channel list to copy from</source>
        <translation>打开要从中复制的频道列表</translation>
    </message>
    <message>
        <source>Close Source List</source>
        <translation>关闭源列表</translation>
    </message>
    <message>
        <source>Stop showing the source list; the list you edit stays as it is</source>
        <translation>不再显示源列表；您编辑的列表保持不变</translation>
    </message>
    <message>
        <source>Copy to My List</source>
        <translation>复制到我的列表</translation>
    </message>
    <message>
        <source>Choose programs, a transponder or a satellite of the source list to copy</source>
        <translation>请选择源列表中要复制的节目、转发器或卫星</translation>
    </message>
    <message>
        <source>Copy the chosen records of the source list, with their transponders and satellites, to the end of your list</source>
        <translation>将源列表中所选的记录连同其转发器和卫星复制到您的列表末尾</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Source list %1: drag programs, transponders or satellites onto your list, or use Copy to My List (Ctrl+Shift+C).</source>
        <translation>源列表 %1：将节目、转发器或卫星拖到您的列表上，或使用“复制到我的列表”(Ctrl+Shift+C)。</translation>
    </message>
    <message>
        <source>Nothing was copied.</source>
        <translation>没有复制任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>Nothing to copy from %1: %n programs are already in your list.</source>
        <translation>
            <numerusform>%1 中没有可复制的内容：%n 个节目已在您的列表中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n programs from %1</source>
        <translation>
            <numerusform>从 %1 复制 %n 个节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n programs from %1 (%2 already in your list); transponders: %3 new, %4 found; satellites: %5 new, %6 found.</source>
        <extracomment>After a copy from the source list: %1 its file name, %2 programs already in the list, %3..%6 transponders and satellites created and found in the list</extracomment>
        <translation>
            <numerusform>已从 %1 复制 %n 个节目（%2 个已在您的列表中）；转发器：新建 %3 个，找到 %4 个；卫星：新建 %5 个，找到 %6 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>View &gt; Differences shows the change.</source>
        <translation>“查看 &gt; 差异”可显示此更改。</translation>
    </message>
    <message>
        <source>the list before copying from %1</source>
        <translation>从 %1 复制之前的列表</translation>
    </message>
</context>
<context>
    <name>SourceListPanel</name>
    <message>
        <source>Source list</source>
        <translation>源列表</translation>
    </message>
    <message>
        <source>Close Source List</source>
        <translation>关闭源列表</translation>
    </message>
    <message>
        <source>Stop showing the source list; the list you edit stays as it is</source>
        <translation>不再显示源列表；您编辑的列表保持不变</translation>
    </message>
    <message>
        <source>Source satellites and transponders</source>
        <translation>源列表的卫星和转发器</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>TV/Radio</source>
        <translation>电视/广播</translation>
    </message>
    <message>
        <source>Source: TV programs</source>
        <translation>源列表：电视节目</translation>
    </message>
    <message>
        <source>Source: radio programs</source>
        <translation>源列表：广播节目</translation>
    </message>
    <message>
        <source>Source: TV and radio programs</source>
        <translation>源列表：电视和广播节目</translation>
    </message>
    <message>
        <source>Find in the source list</source>
        <translation>在源列表中查找</translation>
    </message>
    <message>
        <source>Find programs in the source list</source>
        <translation>在源列表中查找节目</translation>
    </message>
    <message>
        <source>Source programs</source>
        <translation>源列表的节目</translation>
    </message>
    <message>
        <source>Source List</source>
        <translation>源列表</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <extracomment>The source list&apos;s panel title; %1 its file name</extracomment>
        <translation>源列表：%1</translation>
    </message>
    <message>
        <source>1 program</source>
        <extracomment>The label beside the pointer while programs are dragged</extracomment>
        <translation>1 个节目</translation>
    </message>
    <message>
        <source>%1 programs</source>
        <translation>%1 个节目</translation>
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
    <name>TpImportDialog</name>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左旋</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右旋</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>已在列表中</translation>
    </message>
    <message>
        <source>repeated in the table</source>
        <translation>在表中重复</translation>
    </message>
    <message>
        <source>Import Transponders into %1</source>
        <translation>向 %1 导入转发器</translation>
    </message>
    <message>
        <source>Public transponder tables, nearest to %1 (%2) first. Choose a table to see its transponders.</source>
        <translation>公共转发器表，离 %1（%2）最近的排在前面。选择一个表以查看其中的转发器。</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>筛选(&amp;F)：</translation>
    </message>
    <message>
        <source>Satellite name or position</source>
        <translation>卫星名称或位置</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>&amp;Tables:</source>
        <translation>转发器表(&amp;T)：</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>转发器表</translation>
    </message>
    <message>
        <source>%1, %2 from the satellite</source>
        <translation>%1，距该卫星 %2</translation>
    </message>
    <message>
        <source>The file name carries no position</source>
        <translation>文件名中没有位置信息</translation>
    </message>
    <message>
        <source>T&amp;ransponders:</source>
        <translation>转发器(&amp;R)：</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>Frequency (MHz)</source>
        <translation>频率(MHz)</translation>
    </message>
    <message>
        <source>Polarization</source>
        <translation>极化</translation>
    </message>
    <message>
        <source>Symbol rate (kS/s)</source>
        <translation>符号率(kS/s)</translation>
    </message>
    <message>
        <source>Name in the table</source>
        <translation>表中的名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Check &amp;New Ones</source>
        <translation>勾选新转发器(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>全部取消勾选(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>Choose a table on the left.</source>
        <translation>请在左侧选择一个表。</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; cannot be read: %2.
It offers nothing to import; choose another table.</source>
        <translation>无法读取表“%1”：%2。
该表没有可导入的内容；请选择其他表。</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; has no entry a transponder can hold (entry %2: %3).
It offers nothing to import; choose another table.</source>
        <translation>表“%1”中没有可作为转发器的条目（条目 %2：%3）。
该表没有可导入的内容；请选择其他表。</translation>
    </message>
    <message>
        <source>A transponder of the list holds frequency, symbol rate and polarization only. Left out: %1.</source>
        <translation>列表中的转发器只保存频率、符号率和极化。未包含：%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the table cannot be transponders and are not shown (entry %1: %2).</source>
        <translation>
            <numerusform>表中有 %n 个条目不能作为转发器，未显示（条目 %1：%2）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponders in the table: </source>
        <translation>
            <numerusform>表中有 %n 个转发器：</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 new, %2 already in the list</source>
        <translation>%1 个新的，%2 个已在列表中</translation>
    </message>
    <message>
        <source>, %1 repeated in the table</source>
        <translation>，%1 个在表中重复</translation>
    </message>
    <message numerus="yes">
        <source>%n checked for import.</source>
        <translation>
            <numerusform>已勾选 %n 个待导入。</numerusform>
        </translation>
    </message>
    <message>
        <source>The transponder table holds at most %1 transponders and has %2, so %3 of the %4 checked ones fit.
Uncheck some, or delete transponders the list no longer needs. Nothing was imported.</source>
        <translation>转发器表最多容纳 %1 个转发器，现有 %2 个，因此勾选的 %4 个中只能导入 %3 个。
请取消勾选一些，或删除列表中不再需要的转发器。没有导入任何内容。</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>没有导入任何内容。</translation>
    </message>
</context>
<context>
    <name>TpPicker</name>
    <message>
        <source>(no satellite)</source>
        <translation>（无卫星）</translation>
    </message>
    <message>
        <source>Filter: satellite, frequency, polarization, symbol rate</source>
        <translation>筛选：卫星、频率、极化、符号率</translation>
    </message>
    <message>
        <source>Filter transponders</source>
        <translation>筛选转发器</translation>
    </message>
    <message>
        <source>Transponders by satellite</source>
        <translation>按卫星列出的转发器</translation>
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
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>不保存(&amp;D)</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新载入</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>保留我的</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>FileWatch</name>
    <message>
        <source>"%1" was changed by another program since it was opened or last saved.
Saving replaces that version with yours (it is kept among the versions).
Save anyway?</source>
        <translation>“%1”在打开或上次保存后已被其他程序更改。
保存将用您的列表替换该版本（该版本会保留在历史版本中）。
仍要保存吗？</translation>
    </message>
    <message>
        <source>"%1" was deleted or renamed by another program.
The list stays open; saving it writes the file anew.</source>
        <translation>“%1”已被其他程序删除或重命名。
列表仍保持打开；保存时将重新写入该文件。</translation>
    </message>
    <message>
        <source>"%1" was changed by another program, and this list has unsaved edits.
Compare the two, reload the file (your list is kept among the versions), or keep yours?</source>
        <translation>“%1”已被其他程序更改，而此列表有未保存的编辑。
要比较两者、重新载入文件（您的列表会保留在历史版本中），还是保留您的列表？</translation>
    </message>
    <message>
        <source>"%1" was changed by another program.
Reload it, or keep the list shown?</source>
        <translation>“%1”已被其他程序更改。
重新载入它，还是保留当前显示的列表？</translation>
    </message>
    <message>
        <source>Kept your list; a save will ask before replacing the file.</source>
        <translation>已保留您的列表；保存前将先询问是否替换该文件。</translation>
    </message>
    <message>
        <source>The file on disk cannot be compared: %1</source>
        <translation>无法比较磁盘上的文件：%1</translation>
    </message>
    <message>
        <source>%1 on disk</source>
        <translation>磁盘上的 %1</translation>
    </message>
</context>
<context>
    <name>VersionCommands</name>
    <message>
        <source>Versions...</source>
        <translation>历史版本...</translation>
    </message>
    <message>
        <source>Show the earlier versions of this file that saves kept; compare or restore one</source>
        <translation>显示保存时保留的此文件的早期版本；可比较或恢复其中之一</translation>
    </message>
    <message>
        <source>the same as the open list</source>
        <translation>与打开的列表相同</translation>
    </message>
    <message>
        <source>not a channel list that opens</source>
        <translation>不是可打开的频道列表</translation>
    </message>
    <message>
        <source>This version is no longer kept: a later save dropped it as one of the oldest, or it was removed. Nothing was changed. Open Versions again to see the versions kept now.</source>
        <translation>此版本已不再保留：之后的保存已将它作为最旧的版本之一删除，或它已被移除。没有做任何更改。请重新打开“历史版本”查看现在保留的版本。</translation>
    </message>
    <message>
        <source>This version cannot be opened: %1</source>
        <translation>无法打开此版本：%1</translation>
    </message>
    <message>
        <source>Restore Version</source>
        <translation>恢复版本</translation>
    </message>
    <message>
        <source>Restored %1; save to write it to the file.</source>
        <translation>已恢复%1；保存后才会写入文件。</translation>
    </message>
    <message>
        <source>This list has no file yet. Versions are kept of a file each time a save replaces it.</source>
        <translation>此列表尚无文件。每次保存替换文件时才会保留其版本。</translation>
    </message>
    <message>
        <source>Versions of %1</source>
        <translation>%1 的历史版本</translation>
    </message>
    <message>
        <source>No earlier versions of this file were kept yet.</source>
        <translation>尚未保留此文件的早期版本。</translation>
    </message>
    <message>
        <source>Earlier versions, newest first, and what the open list changed since each:</source>
        <translation>早期版本（最新的在前），以及打开的列表自各版本以来的更改：</translation>
    </message>
    <message>
        <source>Difference from the open list</source>
        <translation>与打开的列表的差异</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>the version saved %1</source>
        <translation>%1 保存的版本</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存时间</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>早期版本</translation>
    </message>
</context>
<context>
    <name>BulkScopeChoice</name>
    <message numerus="yes">
        <source>All s&amp;hown programs (%n)</source>
        <translation>
            <numerusform>显示的全部节目 (%n)(&amp;H)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>S&amp;elected programs (%n)</source>
        <translation>
            <numerusform>选中的节目 (%n)(&amp;E)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameProgramsDialog</name>
    <message numerus="yes">
        <source>%n name(s) cannot be stored and stay as they are (marked in the table).</source>
        <translation>
            <numerusform>%n 个名称无法保存，保持不变（已在表中标出）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the programs get a new name.</source>
        <translation>
            <numerusform>%n 个节目将改名。</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>改名(&amp;N)</translation>
    </message>
    <message>
        <source>Programs:</source>
        <translation>节目：</translation>
    </message>
    <message>
        <source>&amp;Suffix:</source>
        <translation>后缀(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Prefix:</source>
        <translation>前缀(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Letters A-Z:</source>
        <translation>字母 A-Z(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Replace with:</source>
        <translation>替换为(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>查找(&amp;F)：</translation>
    </message>
    <message>
        <source>lower case</source>
        <translation>小写</translation>
    </message>
    <message>
        <source>UPPER CASE</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>&amp;Collapse double spaces</source>
        <translation>合并连续空格(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Trim spaces</source>
        <translation>去掉首尾空格(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Ignore case</source>
        <translation>忽略大小写(&amp;I)</translation>
    </message>
    <message>
        <source>RE2 syntax: . * + ? {m,n} [] () (?:) | ^ $ \d \s \w \b. No backreferences (\1) and no lookaround ((?=...)) in the pattern: every pattern runs in time linear in the name. In the replace text \1 to \9 or $1 to $9 stand for the captures, \0 or $0 for the whole match.</source>
        <translation>RE2 语法：. * + ? {m,n} [] () (?:) | ^ $ \d \s \w \b。表达式中不能使用反向引用（\1）和环视（(?=...)），因此任何表达式的耗时都只与名称长度成正比。替换文本中 \1 至 \9 或 $1 至 $9 表示捕获组，\0 或 $0 表示整个匹配。</translation>
    </message>
    <message>
        <source>RE2 syntax: no backreferences (\1) or lookaround (?=) in the pattern; \1 or $1 in the replace text for a capture.</source>
        <translation>RE2 语法：表达式中不能使用反向引用（\1）和环视（?=）；替换文本中用 \1 或 $1 表示捕获组。</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>正则表达式(&amp;X)</translation>
    </message>
    <message>
        <source>Rename Programs</source>
        <translation>节目改名</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>Old Name</source>
        <translation>原名称</translation>
    </message>
    <message>
        <source>refused: GBK has no %1</source>
        <translation>拒绝：GBK 没有字符 %1</translation>
    </message>
    <message>
        <source>refused: %1 bytes in GBK, at most %2</source>
        <translation>拒绝：GBK 编码需 %1 字节，最多 %2 字节</translation>
    </message>
    <message>
        <source>refused: empty name</source>
        <translation>拒绝：名称为空</translation>
    </message>
    <message>
        <source>renamed</source>
        <translation>已改名</translation>
    </message>
    <message>
        <source>Preview of the new names</source>
        <translation>新名称预览</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>The program&apos;s number in the list (the list&apos;s Index column)</extracomment>
        <translation>序号</translation>
    </message>
</context>
<context>
    <name>SetFieldDialog</name>
    <message numerus="yes">
        <source>%n more program(s) of this type fit in the file.</source>
        <translation>
            <numerusform>文件还可容纳 %n 个此类型的节目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 chosen program(s) change.</source>
        <translation>
            <numerusform>所选 %1 个节目中有 %n 个将改变。</numerusform>
        </translation>
    </message>
    <message>
        <source>Type a number from 0 to %1.</source>
        <translation>请输入 0 到 %1 之间的数。</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Programs:</source>
        <translation>节目：</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>类型(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>值(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Field:</source>
        <translation>字段(&amp;F)：</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前值</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>节目名称</translation>
    </message>
    <message>
        <source>Set Field</source>
        <translation>设置字段</translation>
    </message>
    <message>
        <source>Programs that change</source>
        <translation>将更改的节目</translation>
    </message>
    <message>
        <source>Index</source>
        <extracomment>The program&apos;s number in the list (the list&apos;s Index column)</extracomment>
        <translation>序号</translation>
    </message>
</context>
<context>
    <name>ShownDialog</name>
    <message>
        <source>&amp;Delete Shown</source>
        <translation>删除显示的节目(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Keep Only Shown</source>
        <translation>只保留显示的节目(&amp;K)</translation>
    </message>
    <message numerus="yes">
        <source>Also remove what is left without programs: %n transponder(s), %1 satellite(s)</source>
        <translation>
            <numerusform>同时删除不再有节目的转发器和卫星：%n 个转发器，%1 个卫星</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The list shows %n program(s): they go, the others stay.</source>
        <translation>
            <numerusform>列表显示 %n 个节目：删除它们，保留其余节目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The list shows %n program(s): they stay, the others go.</source>
        <translation>
            <numerusform>列表显示 %n 个节目：保留它们，删除其余节目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) are deleted</source>
        <translation>
            <numerusform>删除 %n 个节目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) stay</source>
        <translation>
            <numerusform>保留 %n 个节目</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Shown</source>
        <translation>删除显示的节目</translation>
    </message>
    <message>
        <source>Keep Only Shown</source>
        <translation>只保留显示的节目</translation>
    </message>
</context>
<context>
    <name>BulkCommands</name>
    <message>
        <source>Delete Shown</source>
        <translation>删除显示的节目</translation>
    </message>
    <message>
        <source>Keep Only Shown</source>
        <translation>只保留显示的节目</translation>
    </message>
    <message>
        <source>Set Field</source>
        <translation>设置字段</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>设置 %1</translation>
    </message>
    <message>
        <source>Rename Programs</source>
        <translation>节目改名</translation>
    </message>
    <message numerus="yes">
        <source>Rename %n program(s)</source>
        <translation>
            <numerusform>%n 个节目改名</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
Nothing was changed.</source>
        <translation>%1
没有任何更改。</translation>
    </message>
    <message>
        <source>The list holds no program.</source>
        <translation>列表中没有节目。</translation>
    </message>
    <message>
        <source>Delete S&amp;hown</source>
        <translation>删除显示的节目(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keep Only Shown</source>
        <translation>只保留显示的节目(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Set Field...</source>
        <translation>设置字段(&amp;S)...</translation>
    </message>
    <message>
        <source>Rena&amp;me Programs...</source>
        <translation>节目改名(&amp;M)...</translation>
    </message>
    <message numerus="yes">
        <source>Renamed %n programs.</source>
        <translation>
            <numerusform>已为 %n 个节目改名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kept the old name: the new one did not fit (see the preview&apos;s notes).</source>
        <translation>
            <numerusform>%n 个节目保留原名：新名称放不进文件（见预览中的说明）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set %1 to %2 on %n programs.</source>
        <extracomment>After Set Field: %1 the column&apos;s title, %2 the value set</extracomment>
        <translation>
            <numerusform>已将 %n 个节目的%1设为 %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept the %1 shown programs and deleted the %n others.</source>
        <translation>
            <numerusform>保留了显示的 %1 个节目，删除了其余 %n 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted the %n shown programs; %1 others stay.</source>
        <translation>
            <numerusform>删除了显示的 %n 个节目；其余 %1 个保留。</numerusform>
        </translation>
    </message>
    <message>
        <source>Removed what they left empty: %1 and %2.</source>
        <extracomment>%1 a number of transponders, %2 of satellites (&quot;3 transponders&quot;, &quot;1 satellite&quot;)</extracomment>
        <translation>同时删除了因此变空的 %1和 %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders</source>
        <translation>
            <numerusform>%n 个转发器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellites</source>
        <translation>
            <numerusform>%n 个卫星</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2.</source>
        <translation>正则表达式“%1”无效：%2。</translation>
    </message>
    <message>
        <source>%1 (lookahead is not supported)</source>
        <translation>%1（不支持向前查找）</translation>
    </message>
    <message>
        <source>%1 (lookbehind is not supported; a named capture is written (?P&lt;name&gt;...))</source>
        <translation>%1（不支持向后查找；命名捕获组写作 (?P&lt;name&gt;...)）</translation>
    </message>
    <message>
        <source>%1 (a pattern cannot refer back to a capture; the replace text can, as %2)</source>
        <translation>%1（查找模式不能引用捕获组；替换文本可以，写作 %2）</translation>
    </message>
    <message>
        <source>missing ): %1</source>
        <translation>缺少 )：%1</translation>
    </message>
    <message>
        <source>missing ]: %1</source>
        <translation>缺少 ]：%1</translation>
    </message>
    <message>
        <source>unexpected ): %1</source>
        <translation>多余的 )：%1</translation>
    </message>
    <message>
        <source>invalid escape sequence: %1</source>
        <translation>无效的转义序列：%1</translation>
    </message>
    <message>
        <source>trailing \: %1</source>
        <translation>末尾多了 \：%1</translation>
    </message>
    <message>
        <source>invalid character class: %1</source>
        <translation>无效的字符类：%1</translation>
    </message>
    <message>
        <source>invalid character class range: %1</source>
        <translation>无效的字符类范围：%1</translation>
    </message>
    <message>
        <source>bad repetition operator: %1</source>
        <translation>错误的重复运算符：%1</translation>
    </message>
    <message>
        <source>no argument for repetition operator: %1</source>
        <translation>重复运算符缺少对象：%1</translation>
    </message>
    <message>
        <source>invalid repetition size: %1</source>
        <translation>无效的重复次数：%1</translation>
    </message>
    <message>
        <source>invalid perl operator: %1</source>
        <translation>无效的 Perl 运算符：%1</translation>
    </message>
    <message>
        <source>invalid named capture group: %1</source>
        <translation>无效的命名捕获组：%1</translation>
    </message>
    <message>
        <source>invalid UTF-8: %1</source>
        <translation>无效的 UTF-8：%1</translation>
    </message>
    <message>
        <source>The file does not exist, so no channel list was loaded.</source>
        <translation>文件不存在，未载入频道列表。</translation>
    </message>
    <message>
        <source>This is a folder, not a file, so no channel list was loaded.</source>
        <translation>这是文件夹而不是文件，未载入频道列表。</translation>
    </message>
    <message>
        <source>You have no permission to read the file, so no channel list was loaded.</source>
        <translation>您没有读取该文件的权限，未载入频道列表。</translation>
    </message>
    <message>
        <source>This is %1, not a regular file, so nothing was read from it.</source>
        <translation>这是%1，不是普通文件，未从中读取任何内容。</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>字符设备</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>块设备</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>FIFO（命名管道）</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>The file could not be read (%1), so no channel list was loaded.</source>
        <translation>无法读取文件（%1），未载入频道列表。</translation>
    </message>
    <message>
        <source>The file could not be opened or read, so no channel list was loaded.</source>
        <translation>无法打开或读取文件，未载入频道列表。</translation>
    </message>
    <message>
        <source>The file is empty (0 bytes), so it holds no channel list.</source>
        <translation>文件为空（0 字节），其中没有频道列表。</translation>
    </message>
    <message>
        <source>The file is only %1 bytes long, shorter than the %2-byte header and count block of a channel list, so it is not a channel list.</source>
        <translation>文件只有 %1 字节，比频道列表 %2 字节的文件头和计数块还短，因此不是频道列表。</translation>
    </message>
    <message>
        <source>The file is not a channel list: its first bytes are not the header of a receiver&apos;s channel list, so nothing was loaded.</source>
        <translation>该文件不是频道列表：开头的字节不是接收机频道列表的文件头，未载入任何内容。</translation>
    </message>
    <message>
        <source>The file is shorter than its header announces: %1 satellites, %2 transponders and %3 programs need %4 bytes, but the file has only %5. It may have been cut off, so it was not loaded.</source>
        <translation>文件比其文件头声明的短：%1 个卫星、%2 个转发器和 %3 个节目需要 %4 字节，但文件只有 %5 字节。文件可能被截断，因此未载入。</translation>
    </message>
    <message>
        <source>The file could not be loaded.</source>
        <translation>无法载入文件。</translation>
    </message>
    <message>
        <source>No name changes.</source>
        <translation>没有名称需要更改。</translation>
    </message>
    <message>
        <source>No program is chosen.</source>
        <translation>没有选择节目。</translation>
    </message>
    <message>
        <source>The list shows no program: keeping only what it shows would delete every program.</source>
        <translation>列表中没有显示任何节目：只保留显示的节目将删除全部节目。</translation>
    </message>
    <message>
        <source>The list shows no program to delete.</source>
        <translation>列表中没有显示可删除的节目。</translation>
    </message>
    <message>
        <source>No transponder has index %1.</source>
        <translation>没有索引为 %1 的转发器。</translation>
    </message>
    <message>
        <source>No program has key %1.</source>
        <translation>没有键为 %1 的节目。</translation>
    </message>
    <message>
        <source>No selected key names a program.</source>
        <translation>所选的键都不对应任何节目。</translation>
    </message>
    <message>
        <source>Some of the selected programs are not in this list.</source>
        <translation>部分所选节目不在此列表中。</translation>
    </message>
    <message>
        <source>The transponder names satellite row %1, which does not exist.</source>
        <translation>转发器指向第 %1 行卫星，但该卫星不存在。</translation>
    </message>
    <message>
        <source>The program names transponder index %1, which does not exist.</source>
        <translation>节目指向索引为 %1 的转发器，但该转发器不存在。</translation>
    </message>
    <message>
        <source>The satellite table is full: a channel list holds at most %1 satellites. Delete a satellite before adding another.</source>
        <translation>卫星表已满：频道列表最多容纳 %1 个卫星。请先删除一个卫星再添加。</translation>
    </message>
    <message>
        <source>The transponder table is full: a channel list holds at most %1 transponders. Delete a transponder before adding another.</source>
        <translation>转发器表已满：频道列表最多容纳 %1 个转发器。请先删除一个转发器再添加。</translation>
    </message>
    <message>
        <source>The satellite is already at row %1.</source>
        <translation>该卫星已经在第 %1 行。</translation>
    </message>
    <message>
        <source>The transponder is already at that place.</source>
        <translation>该转发器已经在此位置。</translation>
    </message>
    <message>
        <source>The places under the transponder&apos;s satellite go from 0 to %1.</source>
        <translation>该转发器所属卫星下的位置为 0 到 %1。</translation>
    </message>
    <message>
        <source>The list already holds exactly these records.</source>
        <translation>列表中的记录已与此完全相同。</translation>
    </message>
    <message>
        <source>Only TV and radio programs can be stored.</source>
        <translation>只能保存电视节目和广播节目。</translation>
    </message>
    <message>
        <source>A program names a transponder that does not exist.</source>
        <translation>有节目指向不存在的转发器。</translation>
    </message>
    <message>
        <source>The transponder at %1 MHz has no polarization the list knows.</source>
        <translation>%1 MHz 的转发器的极化方式不是列表所知的。</translation>
    </message>
    <message>
        <source>The list shows fewer than two programs: there is nothing to sort.</source>
        <translation>列表中显示的节目少于两个：没有可排序的内容。</translation>
    </message>
    <message>
        <source>Satellite row %1 does not exist.</source>
        <translation>第 %1 行卫星不存在。</translation>
    </message>
    <message>
        <source>The satellite already has the transponder %1.</source>
        <translation>该卫星已有转发器 %1。</translation>
    </message>
    <message>
        <source>The list shows all %1 programs: there is nothing to delete.</source>
        <translation>列表显示了全部 %1 个节目：没有可删除的节目。</translation>
    </message>
    <message>
        <source>The list shows all 1 program: there is nothing to delete.</source>
        <translation>列表显示了全部 1 个节目：没有可删除的节目。</translation>
    </message>
    <message>
        <source>The %1 has no name, so the receiver shows an empty line for it; give it a name.</source>
        <translation>该%1没有名称，接收机会为它显示一个空行；请给它起个名称。</translation>
    </message>
    <message>
        <source>The %1&apos;s name has bytes that are not valid GBK, the receiver&apos;s character set, so it will likely show garbled characters; type the name again.</source>
        <translation>该%1的名称含有不属于 GBK（接收机的字符集）的字节，可能显示为乱码；请重新输入名称。</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>program</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>The %1&apos;s valid bit is clear, so the receiver skips it when it reads the file%2; edit and store the %1 to set the bit, or delete it.</source>
        <translation>该%1的有效位未置位，接收机读取文件时会跳过它%2；请编辑并保存该%1以置位，或将其删除。</translation>
    </message>
    <message>
        <source>The %1&apos;s valid bit is clear, so the receiver skips it when it reads the file; edit and store the %1 to set the bit, or delete it.</source>
        <translation>该%1的有效位未置位，接收机读取文件时会跳过它；请编辑并保存该%1以置位，或将其删除。</translation>
    </message>
    <message>
        <source>, and its transponders and their programs with it</source>
        <translation>，连同它的转发器及其节目</translation>
    </message>
    <message>
        <source>, and its programs with it</source>
        <translation>，连同它的节目</translation>
    </message>
    <message>
        <source>The %1 is %2, above 8191 (0x1FFF), the largest PID a transport stream has, so the receiver cannot find the stream; enter the PID the broadcaster announces.</source>
        <translation>%1 的值为 %2，超过了传输流最大的 PID 8191 (0x1FFF)，接收机找不到该流；请输入广播商公布的 PID。</translation>
    </message>
    <message>
        <source>The %1 is %2, inside 0x0001-0x001F, which DVB keeps for its own tables (PAT, CAT, NIT, SDT, EIT), so it is almost surely a typing mistake; enter the PID the broadcaster announces.</source>
        <translation>%1 的值为 %2，位于 DVB 为自身的表（PAT、CAT、NIT、SDT、EIT）保留的 0x0001-0x001F 之内，几乎可以肯定是输入错误；请输入广播商公布的 PID。</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>视频 PID</translation>
    </message>
    <message>
        <source>audio 1 PID</source>
        <translation>音频 1 PID</translation>
    </message>
    <message>
        <source>audio 2 PID</source>
        <translation>音频 2 PID</translation>
    </message>
    <message>
        <source>%1 %2 record of the file %3; the list as loaded leaves it out, and saving writes it without it.</source>
        <translation>文件中有 %1 条%2记录%3；载入的列表不含它，保存时也不会写入它。</translation>
    </message>
    <message>
        <source>%1 %2 records of the file %3; the list as loaded leaves them out, and saving writes it without them.</source>
        <translation>文件中有 %1 条%2记录%3；载入的列表不含它们，保存时也不会写入它们。</translation>
    </message>
    <message>
        <source>has its valid bit clear, so the receiver skips it with its transponders and programs</source>
        <translation>的有效位未置位，接收机会连同其转发器和节目一起跳过它</translation>
    </message>
    <message>
        <source>have their valid bit clear, so the receiver skips them with their transponders and programs</source>
        <translation>的有效位未置位，接收机会连同其转发器和节目一起跳过它们</translation>
    </message>
    <message>
        <source>has its valid bit clear, so the receiver skips it with its programs</source>
        <translation>的有效位未置位，接收机会连同其节目一起跳过它</translation>
    </message>
    <message>
        <source>have their valid bit clear, so the receiver skips them with their programs</source>
        <translation>的有效位未置位，接收机会连同其节目一起跳过它们</translation>
    </message>
    <message>
        <source>belongs to no satellite the file keeps, so the receiver drops it with its programs</source>
        <translation>不属于文件保留的任何卫星，接收机会连同其节目一起丢弃它</translation>
    </message>
    <message>
        <source>belong to no satellite the file keeps, so the receiver drops them with their programs</source>
        <translation>不属于文件保留的任何卫星，接收机会连同其节目一起丢弃它们</translation>
    </message>
    <message>
        <source>has its valid bit clear, so the receiver skips it</source>
        <translation>的有效位未置位，接收机会跳过它</translation>
    </message>
    <message>
        <source>have their valid bit clear, so the receiver skips them</source>
        <translation>的有效位未置位，接收机会跳过它们</translation>
    </message>
    <message>
        <source>belongs to no transponder the file keeps, so the receiver drops it</source>
        <translation>不属于文件保留的任何转发器，接收机会丢弃它</translation>
    </message>
    <message>
        <source>belong to no transponder the file keeps, so the receiver drops them</source>
        <translation>不属于文件保留的任何转发器，接收机会丢弃它们</translation>
    </message>
    <message>
        <source>is neither TV nor radio, so the file&apos;s counts leave it out and a program falls off the list when it is read</source>
        <translation>既不是电视也不是广播，文件的计数不包括它，读取文件时会有一个节目从列表中丢失</translation>
    </message>
    <message>
        <source>are neither TV nor radio, so the file&apos;s counts leave them out and programs fall off the list when it is read</source>
        <translation>既不是电视也不是广播，文件的计数不包括它们，读取文件时会有节目从列表中丢失</translation>
    </message>
    <message>
        <source>The list has %1 %2 programs, but a file with more than %3 does not load again; delete %4 of them or make them the other type.</source>
        <translation>列表有 %1 个%2节目，但超过 %3 个的文件无法再次载入；请删除其中 %4 个，或将它们改为另一种类型。</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>The satellite&apos;s %1 setting is %2, none of the three choices (0-2) the satellite dialog offers, so the receiver likely ignores or misreads it; edit the satellite and choose one.</source>
        <translation>该卫星的“%1”设置为 %2，不是卫星对话框提供的三个选项（0-2）之一，接收机可能会忽略或误读它；请编辑该卫星并选择其中一项。</translation>
    </message>
    <message>
        <source>22 kHz tone</source>
        <translation>22K 音调</translation>
    </message>
    <message>
        <source>motor mode</source>
        <translation>马达模式</translation>
    </message>
    <message>
        <source>DiSEqC mode</source>
        <translation>DiSEqC 模式</translation>
    </message>
    <message>
        <source>LNB type</source>
        <translation>LNB 类型</translation>
    </message>
    <message>
        <source>The satellite has no transponders; add its transponders, or delete it if you do not receive it.</source>
        <translation>该卫星没有转发器；请添加它的转发器，如果收不到该卫星，就将其删除。</translation>
    </message>
    <message>
        <source>The transponder belongs to satellite %1, which does not exist, so the receiver drops it and its programs when it reads the file; move it to an existing satellite or delete it.</source>
        <translation>该转发器属于卫星 %1，但该卫星不存在，接收机读取文件时会丢弃它及其节目；请把它移到现有的卫星下，或将其删除。</translation>
    </message>
    <message>
        <source>The transponder has the same index %1 as transponder row %2; programs name their transponder by index, so saving gives all of them to one of the two; delete one and add its programs again.</source>
        <translation>该转发器的索引 %1 与转发器 %2 相同；节目按索引指定转发器，保存后这些节目会全部归到两者之一；请删除其中一个，再重新添加它的节目。</translation>
    </message>
    <message>
        <source>The frequency is %1 MHz, outside the C band (3400-4200 MHz) and the Ku band (10700-12750 MHz) that a DVB-S LNB receives, so the receiver cannot tune it; enter the downlink frequency in MHz.</source>
        <translation>频率为 %1 MHz，不在 DVB-S LNB 接收的 C 波段（3400-4200 MHz）和 Ku 波段（10700-12750 MHz）之内，接收机无法调谐；请输入以 MHz 为单位的下行频率。</translation>
    </message>
    <message>
        <source>The symbol rate is %1 kS/s, outside the 1000-45000 kS/s a DVB-S tuner locks to, so the receiver cannot tune it; enter the rate in kS/s (for example 27500).</source>
        <translation>符号率为 %1 kS/s，超出 DVB-S 调谐器能锁定的 1000-45000 kS/s，接收机无法调谐；请输入以 kS/s 为单位的符号率（例如 27500）。</translation>
    </message>
    <message>
        <source>The polarization code is %1, none of vertical (0), horizontal (1), left (2) or right circular (3), so the receiver cannot choose the LNB voltage and will likely tune the wrong polarization or nothing; choose the transponder&apos;s polarization.</source>
        <translation>极化代码为 %1，不是垂直（0）、水平（1）、左旋圆极化（2）或右旋圆极化（3）之一，接收机无法选择 LNB 电压，很可能调谐到错误的极化或什么也收不到；请选择该转发器的极化方式。</translation>
    </message>
    <message>
        <source>No program uses this transponder; scan it for its programs, or delete it if it is off air.</source>
        <translation>没有节目使用该转发器；请扫描它的节目，如果它已停播，就将其删除。</translation>
    </message>
    <message>
        <source>The transponder (%1 MHz %2) is not in the public transponder table for its satellite&apos;s position (%3), so it has likely moved or gone off air, unless the table is out of date; scan the satellite again, or delete the transponder if nothing is received on it.</source>
        <translation>该转发器（%1 MHz %2）不在其卫星位置（%3）的公开转发器表中，除非该表已过时，否则它很可能已迁移或停播；请重新扫描该卫星，如果在它上面收不到任何节目，就删除该转发器。</translation>
    </message>
    <message>
        <source>At %1 MHz neither of the satellite&apos;s LNB frequencies (%2 and %3 MHz) gives an intermediate frequency within the 950-2150 MHz a DVB-S tuner takes, so the receiver likely cannot tune it; check the satellite&apos;s LNB settings and the frequency.</source>
        <translation>在 %1 MHz 时，卫星的两个 LNB 本振频率（%2 和 %3 MHz）都得不出 DVB-S 调谐器接受的 950-2150 MHz 范围内的中频，接收机很可能无法调谐；请检查该卫星的 LNB 设置和该频率。</translation>
    </message>
    <message>
        <source>The program&apos;s type is %1, neither TV (1) nor radio (2); the file counts programs by these two types only, so reading it again loses a program; make it TV or radio.</source>
        <translation>该节目的类型为 %1，既不是电视（1）也不是广播（2）；文件只按这两种类型计数节目，再次读取时会丢失一个节目；请把它改为电视或广播。</translation>
    </message>
    <message>
        <source>The program belongs to transponder index %1, which no transponder has, so the saved file ties it to whichever transponder ends up in that place, or to none; give it an existing transponder or delete it.</source>
        <translation>该节目属于转发器索引 %1，但没有转发器使用该索引，保存的文件会把它归到恰好处于该位置的转发器，或不归任何转发器；请给它指定一个现有的转发器，或将其删除。</translation>
    </message>
    <message>
        <source>The service id is 0, which names no service in DVB (program number 0 points to the network table), so the receiver likely finds the program by its PIDs only and the duplicate search passes it by; enter the service id if the broadcaster announces one.</source>
        <translation>服务 ID 为 0，在 DVB 中不代表任何服务（节目号 0 指向网络信息表），接收机很可能只按 PID 找到该节目，查找重复项时也会略过它；如果广播商公布了服务 ID，请输入它。</translation>
    </message>
    <message>
        <source>The transponder (%1 MHz) duplicates transponder row %2 (%3 MHz) on the same satellite and polarization: frequencies at most 2 MHz apart are one transponder, so the receiver scans it twice; Remove Duplicates keeps one and moves the programs to it.</source>
        <translation>该转发器（%1 MHz）与同一卫星、同一极化上的转发器 %2（%3 MHz）重复：相差不超过 2 MHz 的频率是同一个转发器，接收机会扫描它两次；“删除重复项”会保留一个，并把节目移到它上面。</translation>
    </message>
    <message>
        <source>The program has the same service id %1, TS id %2 and original network id %3 as program row %4 %5, so the receiver lists the channel twice; Remove Duplicates keeps one.</source>
        <translation>该节目与节目 %4 的服务 ID %1、TS ID %2 和原始网络 ID %3 都相同，%5，接收机会把该频道列出两次；“删除重复项”会保留一个。</translation>
    </message>
    <message>
        <source>on the same transponder</source>
        <translation>两者在同一转发器上</translation>
    </message>
    <message>
        <source>on a duplicate of its transponder (transponder row %1)</source>
        <translation>它在其转发器的重复项（转发器 %1）上</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is too large for %1</source>
        <translation>它太大，不可能是%1</translation>
    </message>
    <message>
        <source>a channel file</source>
        <translation>频道文件</translation>
    </message>
    <message>
        <source>a transponder table</source>
        <translation>转发器表</translation>
    </message>
    <message>
        <source>this build of Velorin has no DVB library (libdvbv5, which Linux provides) to read it; VDR channels.conf files can be read</source>
        <translation>此版本的 Velorin 没有用于读取它的 DVB 库（Linux 提供的 libdvbv5）；可以读取 VDR 的 channels.conf 文件</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>它是空的</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>无法读取它</translation>
    </message>
    <message>
        <source>its format cannot be told from its first line (name it: dvbv5, channel, zap or vdr)</source>
        <translation>无法从第一行判断它的格式（请指明：dvbv5、channel、zap 或 vdr）</translation>
    </message>
    <message>
        <source>it lists no service the receiver can tune (%1)</source>
        <translation>其中没有接收机可以调谐的服务（%1）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>没有</translation>
    </message>
    <message>
        <source>it lists no channels</source>
        <translation>其中没有频道</translation>
    </message>
    <message>
        <source>it lists no services</source>
        <translation>其中没有服务</translation>
    </message>
    <message>
        <source>it lists no transponders</source>
        <translation>其中没有转发器</translation>
    </message>
    <message>
        <source>libdvbv5 cannot read it</source>
        <translation>libdvbv5 无法读取它</translation>
    </message>
    <message>
        <source>the DVB library&apos;s reading of it came back incomplete</source>
        <translation>DVB 库对它的读取结果不完整</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>it names no service (a transponder only)</source>
        <translation>它没有指明服务（只是一个转发器）</translation>
    </message>
    <message>
        <source>it has no frequency</source>
        <translation>它没有频率</translation>
    </message>
    <message>
        <source>frequency %1 kHz is more than 65535 MHz</source>
        <translation>频率 %1 kHz 超过 65535 MHz</translation>
    </message>
    <message>
        <source>it has no symbol rate</source>
        <translation>它没有符号率</translation>
    </message>
    <message>
        <source>symbol rate %1 is more than 65535 kS/s</source>
        <translation>符号率 %1 超过 65535 kS/s</translation>
    </message>
    <message>
        <source>symbol rate %1 does not fit 1 to 65535 kS/s</source>
        <translation>符号率 %1 不在 1 到 65535 kS/s 之间</translation>
    </message>
    <message>
        <source>a data service: no video or audio PID</source>
        <translation>数据服务：没有视频或音频 PID</translation>
    </message>
    <message>
        <source>it has no polarization</source>
        <translation>它没有极化方式</translation>
    </message>
    <message>
        <source>delivery system %1 is not DVB-S or DVB-S2</source>
        <translation>传输系统 %1 不是 DVB-S 或 DVB-S2</translation>
    </message>
    <message>
        <source>it has %1 fields, a channel has 13</source>
        <translation>它有 %1 个字段，而一个频道有 13 个</translation>
    </message>
    <message>
        <source>frequency &apos;%1&apos; is not a number</source>
        <translation>频率“%1”不是数字</translation>
    </message>
    <message>
        <source>source &apos;%1&apos; is not a satellite position (S19.2E)</source>
        <translation>信号源“%1”不是卫星位置（如 S19.2E）</translation>
    </message>
    <message>
        <source>the parameters &apos;%1&apos; name no polarization (H, V, L, R)</source>
        <translation>参数“%1”没有指明极化方式（H、V、L、R）</translation>
    </message>
    <message>
        <source>symbol rate &apos;%1&apos; is not a number</source>
        <translation>符号率“%1”不是数字</translation>
    </message>
    <message>
        <source>video PID &apos;%1&apos; is not a PID</source>
        <translation>视频 PID“%1”不是有效的 PID</translation>
    </message>
    <message>
        <source>PCR PID &apos;%1&apos; is not a PID</source>
        <translation>PCR PID“%1”不是有效的 PID</translation>
    </message>
    <message>
        <source>audio PID &apos;%1&apos; is not a PID</source>
        <translation>音频 PID“%1”不是有效的 PID</translation>
    </message>
    <message>
        <source>teletext PID &apos;%1&apos; is not a PID</source>
        <translation>图文电视 PID“%1”不是有效的 PID</translation>
    </message>
    <message>
        <source>CA id &apos;%1&apos; is not a hexadecimal id</source>
        <translation>CA ID“%1”不是十六进制 ID</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number up to 65535</source>
        <translation>%1“%2”不是不超过 65535 的数字</translation>
    </message>
    <message>
        <source>service id</source>
        <translation>服务 ID</translation>
    </message>
    <message>
        <source>network id</source>
        <translation>网络 ID</translation>
    </message>
    <message>
        <source>TS id</source>
        <translation>TS ID</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>没有文件夹 %1</translation>
    </message>
    <message>
        <source>there is no folder %1 (the dtv-scan-tables package installs it)</source>
        <translation>没有文件夹 %1（安装 dtv-scan-tables 软件包即可得到它）</translation>
    </message>
    <message>
        <source>it holds the control character %1</source>
        <translation>其中含有控制字符 %1</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a PID</source>
        <translation>%1：“%2”不是有效的 PID</translation>
    </message>
    <message>
        <source>%1: it lists more than %2 PIDs</source>
        <translation>%1：列出的 PID 超过 %2 个</translation>
    </message>
    <message>
        <source>%1: it lists no PID</source>
        <translation>%1：没有列出 PID</translation>
    </message>
    <message>
        <source>%1 takes a number</source>
        <translation>%1 只能取数字</translation>
    </message>
    <message>
        <source>%1 = %2 is not one of %3</source>
        <translation>%1 = %2 不是 %3 之一</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 超过 %2 个字符</translation>
    </message>
    <message>
        <source>COUNTRY = %1 is not a country code</source>
        <translation>COUNTRY = %1 不是国家代码</translation>
    </message>
    <message>
        <source>unknown key %1 (longer than %2 characters)</source>
        <translation>未知的键 %1（超过 %2 个字符）</translation>
    </message>
    <message>
        <source>the value of %1 is longer than %2 characters</source>
        <translation>%1 的值超过 %2 个字符</translation>
    </message>
    <message>
        <source>a channel line does not end with &apos;]&apos;</source>
        <translation>频道行没有以“]”结尾</translation>
    </message>
    <message>
        <source>the channel has no name between &apos;[&apos; and &apos;]&apos;</source>
        <translation>频道在“[”和“]”之间没有名称</translation>
    </message>
    <message>
        <source>the channel name is longer than %1 bytes</source>
        <translation>频道名称超过 %1 字节</translation>
    </message>
    <message>
        <source>the file lists more than %1 channels</source>
        <translation>文件列出的频道超过 %1 个</translation>
    </message>
    <message>
        <source>it is neither a [channel] line nor KEY = VALUE</source>
        <translation>它既不是 [channel] 行，也不是“KEY = VALUE”行</translation>
    </message>
    <message>
        <source>write a space before &apos;=&apos; (%1 = ...)</source>
        <translation>请在“=”前加一个空格（%1 = ...）</translation>
    </message>
    <message>
        <source>%1 comes before the first [channel] line</source>
        <translation>%1 出现在第一个 [channel] 行之前</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 没有值</translation>
    </message>
    <message>
        <source>%1 is given twice for this channel (first on line %2)</source>
        <translation>该频道的 %1 出现了两次（第一次在第 %2 行）</translation>
    </message>
    <message>
        <source>the channel gives more than %1 tuning properties (the channel begins on line %2)</source>
        <translation>该频道给出的调谐属性超过 %1 个（该频道从第 %2 行开始）</translation>
    </message>
    <message>
        <source>the file lists more than %1 entries</source>
        <translation>文件列出的条目超过 %1 个</translation>
    </message>
    <message>
        <source>field %1 (&apos;%2&apos;) is longer than %3 characters</source>
        <translation>第 %1 个字段（“%2”）超过 %3 个字符</translation>
    </message>
    <message>
        <source>no pipe could be made to read it apart: %1</source>
        <translation>无法创建管道来单独读取它：%1</translation>
    </message>
    <message>
        <source>no process could be started to read it: %1</source>
        <translation>无法启动进程来读取它：%1</translation>
    </message>
    <message>
        <source>reading it took longer than %1 seconds</source>
        <translation>读取它用了超过 %1 秒</translation>
    </message>
    <message>
        <source>the DVB library broke down on it (signal %1)</source>
        <translation>DVB 库读取它时崩溃了（信号 %1）</translation>
    </message>
    <message>
        <source>the DVB library broke down on it (signal %1, %2)</source>
        <translation>DVB 库读取它时崩溃了（信号 %1，%2）</translation>
    </message>
    <message>
        <source>the DVB library broke down on it (exit status %1)</source>
        <translation>DVB 库读取它时出错退出了（退出状态 %1）</translation>
    </message>
    <message>
        <source>the list has no programs to export</source>
        <translation>列表中没有可导出的节目</translation>
    </message>
    <message>
        <source>the list has no programs with a transponder to export</source>
        <translation>列表中没有带转发器的节目可导出</translation>
    </message>
    <message>
        <source>cannot make a memory file: %1</source>
        <translation>无法创建内存文件：%1</translation>
    </message>
    <message>
        <source>libdvbv5 could not write the file</source>
        <translation>libdvbv5 无法写入该文件</translation>
    </message>
    <message>
        <source>writing the file failed: cannot read back what libdvbv5 wrote</source>
        <translation>写入文件失败：无法读回 libdvbv5 写入的内容</translation>
    </message>
    <message>
        <source>this build of Velorin has no DVB library (libdvbv5, which Linux provides) to write DVBv5 channel files with</source>
        <translation>此版本的 Velorin 没有用于写入 DVBv5 频道文件的 DVB 库（Linux 提供的 libdvbv5）</translation>
    </message>
    <message>
        <source>%1 programs name no transponder and were left out</source>
        <translation>%1 个节目没有指定转发器，已略去</translation>
    </message>
    <message>
        <source>%1 entries have no polarization the list knows</source>
        <translation>%1 个条目的极化方式不是列表认识的</translation>
    </message>
    <message>
        <source>satellite %1 (%2): %3</source>
        <translation>卫星 %1（%2）：%3</translation>
    </message>
    <message>
        <source>no LNB of libdvbv5 has the oscillators %1; its entries name %2 after the LNB type</source>
        <translation>libdvbv5 中没有本振频率为 %1 的 LNB；其条目按 LNB 类型指定为 %2</translation>
    </message>
    <message>
        <source>no LNB of libdvbv5 has the oscillators %1; its entries name no LNB (give dvbv5-zap one with -l)</source>
        <translation>libdvbv5 中没有本振频率为 %1 的 LNB；其条目不指定 LNB（请用 -l 为 dvbv5-zap 指定一个）</translation>
    </message>
    <message>
        <source>The satellite table has room for %1 more satellite (at most 100); the batch needs %2.</source>
        <translation>卫星表只能再容纳 %1 颗卫星（最多 100 颗）；这批导入需要 %2 颗。</translation>
    </message>
    <message>
        <source>The satellite table has room for %1 more satellites (at most 100); the batch needs %2.</source>
        <translation>卫星表只能再容纳 %1 颗卫星（最多 100 颗）；这批导入需要 %2 颗。</translation>
    </message>
    <message>
        <source>The transponder table would hold %1 transponders (at most 2500): %2 new for %3 there.</source>
        <translation>转发器表将有 %1 个转发器（最多 2500 个）：现有 %3 个，新增 %2 个。</translation>
    </message>
    <message>
        <source>The list would hold %1 TV programs (at most 6500): %2 new for %3 there.</source>
        <translation>列表将有 %1 个电视节目（最多 6500 个）：现有 %3 个，新增 %2 个。</translation>
    </message>
    <message>
        <source>The list would hold %1 radio programs (at most 1470): %2 new for %3 there.</source>
        <translation>列表将有 %1 个广播节目（最多 1470 个）：现有 %3 个，新增 %2 个。</translation>
    </message>
    <message>
        <source>The transponder table has room for %1 more transponder (at most 2500); the import has %2.</source>
        <translation>转发器表只能再容纳 %1 个转发器（最多 2500 个）；这次导入有 %2 个。</translation>
    </message>
    <message>
        <source>The transponder table has room for %1 more transponders (at most 2500); the import has %2.</source>
        <translation>转发器表只能再容纳 %1 个转发器（最多 2500 个）；这次导入有 %2 个。</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>已在列表中</translation>
    </message>
    <message>
        <source>repeated in the file</source>
        <translation>在文件中重复</translation>
    </message>
    <message>
        <source>no satellite of its band at that position</source>
        <translation>该位置没有同一波段的卫星</translation>
    </message>
    <message>
        <source>The other list has no program with key %1.</source>
        <translation>另一个列表中没有键为 %1 的节目。</translation>
    </message>
    <message>
        <source>The other list has no transponder with index %1.</source>
        <translation>另一个列表中没有索引为 %1 的转发器。</translation>
    </message>
    <message>
        <source>The other list has no satellite row %1.</source>
        <translation>另一个列表中没有第 %1 行卫星。</translation>
    </message>
    <message>
        <source>Program %1 of the other list names a transponder that list lacks.</source>
        <translation>另一个列表的节目 %1 指定了该列表中没有的转发器。</translation>
    </message>
    <message>
        <source>Program %1 of the other list names a satellite that list lacks.</source>
        <translation>另一个列表的节目 %1 指定了该列表中没有的卫星。</translation>
    </message>
    <message>
        <source>The program list changed since the order was worked out.</source>
        <translation>计算顺序之后节目列表已改变。</translation>
    </message>
    <message>
        <source>The program list changed since the carry-over was worked out.</source>
        <translation>计算迁移之后节目列表已改变。</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>第 %1 行：带引号的字段没有结束</translation>
    </message>
    <message>
        <source>line %1: text follows a closing quote</source>
        <translation>第 %1 行：结束引号后还有文字</translation>
    </message>
    <message>
        <source>the CSV is empty</source>
        <translation>CSV 是空的</translation>
    </message>
    <message>
        <source>the CSV has no program columns (missing: %1)</source>
        <translation>CSV 没有节目列（缺少：%1）</translation>
    </message>
    <message>
        <source>line %1 has %2 fields, the header has %3</source>
        <translation>第 %1 行有 %2 个字段，而表头有 %3 个</translation>
    </message>
    <message>
        <source>line %1: %2 &apos;%3&apos; is not a number from 0 to 65535</source>
        <translation>第 %1 行：%2“%3”不是 0 到 65535 之间的数字</translation>
    </message>
    <message>
        <source>the CSV lists no programs</source>
        <translation>CSV 中没有节目</translation>
    </message>
    <message>
        <source>it is not &quot;number;name;ONID-TSID-SID&quot;</source>
        <translation>它不是“编号;名称;ONID-TSID-SID”格式</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a program number</source>
        <translation>“%1”不是节目编号</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not ONID-TSID-SID (three numbers from 0 to 65535)</source>
        <translation>“%1”不是 ONID-TSID-SID（三个 0 到 65535 之间的数字）</translation>
    </message>
    <message>
        <source>the reference list names no programs</source>
        <translation>参考列表中没有节目</translation>
    </message>
    <message>
        <source>it is too large for a channel list or a CSV</source>
        <translation>它太大，不可能是频道列表或 CSV</translation>
    </message>
    <message>
        <source>it is neither a channel list nor a program CSV nor a reference list (%1)</source>
        <translation>它既不是频道列表，也不是节目 CSV 或参考列表（%1）</translation>
    </message>
    <message>
        <source>the channel list has no TV or radio programs</source>
        <translation>该频道列表中没有电视或广播节目</translation>
    </message>
    <message>
        <source>Satellite row %1 does not exist (%2).</source>
        <translation>第 %1 行卫星不存在（%2）。</translation>
    </message>
    <message>
        <source>there are no satellites</source>
        <translation>没有卫星</translation>
    </message>
    <message>
        <source>there is 1 satellite</source>
        <translation>只有 1 颗卫星</translation>
    </message>
    <message>
        <source>there are %1 satellites</source>
        <translation>共有 %1 颗卫星</translation>
    </message>
    <message>
        <source>The satellite already has this transponder (%1 MHz, %2 kS/s, %3) as index %4. Change the frequency, symbol rate or polarization.</source>
        <translation>该卫星已有这个转发器（%1 MHz，%2 kS/s，%3），索引为 %4。请修改频率、符号率或极化方式。</translation>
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
        <source>LeftCircular</source>
        <translation>左旋圆极化</translation>
    </message>
    <message>
        <source>RightCircular</source>
        <translation>右旋圆极化</translation>
    </message>
    <message>
        <source>A program must be a TV (1) or a radio (2) program, not type %1.</source>
        <translation>节目必须是电视（1）或广播（2）节目，而不是类型 %1。</translation>
    </message>
    <message>
        <source>The selected program fits from row 1 to row %1 of this list.</source>
        <translation>所选节目只能放在此列表的第 1 行到第 %1 行之间。</translation>
    </message>
    <message>
        <source>The %1 selected programs fit from row 1 to row %2 of this list.</source>
        <translation>所选的 %1 个节目只能放在此列表的第 1 行到第 %2 行之间。</translation>
    </message>
    <message>
        <source>There is no satellite to hold a transponder. Add a satellite first.</source>
        <translation>没有可容纳转发器的卫星。请先添加卫星。</translation>
    </message>
    <message>
        <source>Index %1 already belongs to another transponder.</source>
        <translation>索引 %1 已属于另一个转发器。</translation>
    </message>
    <message>
        <source>The program table is full: a channel list holds at most %1 programs, TV and radio together. Delete a program before adding another.</source>
        <translation>节目表已满：频道列表最多容纳 %1 个节目（电视和广播合计）。请先删除一个节目再添加。</translation>
    </message>
    <message>
        <source>There is no transponder to hold a program. Add a transponder first.</source>
        <translation>没有可容纳节目的转发器。请先添加转发器。</translation>
    </message>
    <message>
        <source>A channel list file holds at most %1 %2 programs, and this list has %3. %4, or delete a %5 program first.</source>
        <translation>频道列表文件最多容纳 %1 个%2节目，而此列表已有 %3 个。%4，或先删除一个%5节目。</translation>
    </message>
    <message>
        <source>Make the new program a %1 program</source>
        <translation>请把新节目设为%1节目</translation>
    </message>
    <message>
        <source>Leave this program a %1 program</source>
        <translation>请让该节目保持为%1节目</translation>
    </message>
    <message>
        <source>The satellite move could not get its working memory.</source>
        <translation>移动卫星时无法获得所需的内存。</translation>
    </message>
    <message>
        <source>None of the new names can be stored: %1</source>
        <translation>新名称都无法保存：%1</translation>
    </message>
    <message>
        <source>Program %1 &quot;%2&quot; would get an empty name.</source>
        <translation>节目 %1“%2”的新名称会是空的。</translation>
    </message>
    <message>
        <source>Program %1 &quot;%2&quot;: &quot;%3&quot; needs %4 bytes in GBK, and a program name holds %5.</source>
        <translation>节目 %1“%2”：“%3”在 GBK 中需要 %4 字节，而节目名称最多 %5 字节。</translation>
    </message>
    <message>
        <source>Program %1 &quot;%2&quot;: &quot;%3&quot; holds %4 (%5), which GBK has no code for.</source>
        <translation>节目 %1“%2”：“%3”含有 %4（%5），GBK 中没有它的编码。</translation>
    </message>
    <message>
        <source>%1 takes a value from 0 to %2, not %3.</source>
        <translation>%1 的取值范围是 0 到 %2，而不是 %3。</translation>
    </message>
    <message>
        <source>Every chosen program already has %1 %2.</source>
        <translation>所选节目的“%1”都已是 %2。</translation>
    </message>
    <message>
        <source>TvRadioType</source>
        <translation>电视/广播类型</translation>
    </message>
    <message>
        <source>Service Type</source>
        <translation>服务类型</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>视频 PID</translation>
    </message>
    <message>
        <source>Audio1 PID</source>
        <translation>音频 1 PID</translation>
    </message>
    <message>
        <source>Audio2 PID</source>
        <translation>音频 2 PID</translation>
    </message>
    <message>
        <source>CA System ID</source>
        <translation>CA 系统 ID</translation>
    </message>
    <message>
        <source>No more %1 programs fit: a channel list file holds at most %2 %3 programs, and this list has %4.</source>
        <translation>再也放不下%1节目：频道列表文件最多容纳 %2 个%3节目，而此列表已有 %4 个。</translation>
    </message>
    <message>
        <source>Only %1 of the %2 programs fit as %3 programs: a channel list file holds at most %4 %5 programs, and this list has %6.</source>
        <translation>%2 个节目中只有 %1 个能作为%3节目：频道列表文件最多容纳 %4 个%5节目，而此列表已有 %6 个。</translation>
    </message>
    <message>
        <source>The list has changed since its duplicates were found; search again.</source>
        <translation>查找重复项之后列表已改变；请重新查找。</translation>
    </message>
</context>
<context>
    <name>GuideCommands</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Channel guide: %1</source>
        <translation>频道指南：%1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>打印日期：%1</translation>
    </message>
    <message>
        <source>%1 program</source>
        <translation>%1 个节目</translation>
    </message>
    <message>
        <source>%1 programs</source>
        <translation>%1 个节目</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Free-to-air</source>
        <translation>免费收看</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>免费</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>No satellite</source>
        <translation>无卫星</translation>
    </message>
    <message>
        <source>Print Channel &amp;Guide...</source>
        <translation>打印频道指南(&amp;G)...</translation>
    </message>
    <message>
        <source>Print the programs with their numbers, or save them as PDF, to keep by the receiver</source>
        <translation>打印带编号的节目表，或保存为 PDF，放在接收机旁备查</translation>
    </message>
    <message>
        <source>The list has no programs to print</source>
        <translation>列表中没有可打印的节目</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The list has no TV or radio programs to print.</source>
        <translation>列表中没有可打印的电视或广播节目。</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF 文件 (*.pdf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not lay the channel guide out as PDF. Nothing was written.</source>
        <translation>无法将频道指南排版为 PDF。没有写入任何文件。</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2.
An existing file of that name was left as it was. Choose another folder or name, or free some disk space.</source>
        <translation>无法写入“%1”：%2。
同名的现有文件保持原样。请选择其他文件夹或文件名，或释放一些磁盘空间。</translation>
    </message>
    <message numerus="yes">
        <source>Saved the channel guide of %n programs to %1 (%2 pages).</source>
        <translation>
            <numerusform>已将 %n 个节目的频道指南保存到 %1（%2 页）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Channel Guide</source>
        <translation>打印频道指南</translation>
    </message>
    <message numerus="yes">
        <source>Sent the channel guide of %n programs to %1 (%2 pages).</source>
        <translation>
            <numerusform>已将 %n 个节目的频道指南发送到 %1（%2 页）。</numerusform>
        </translation>
    </message>
    <message>
        <source>the printer</source>
        <translation>打印机</translation>
    </message>
</context>
<context>
    <name>PrintGuideDialog</name>
    <message>
        <source>Print Channel Guide</source>
        <translation>打印频道指南</translation>
    </message>
    <message>
        <source>A list to keep by the receiver: each TV and radio program with the number the receiver shows it under, its name, its satellite or type, and whether it is free-to-air.</source>
        <translation>放在接收机旁的节目表：每个电视和广播节目在接收机上的编号、名称、所在卫星或类型，以及是否免费收看。</translation>
    </message>
    <message>
        <source>By satellite</source>
        <translation>按卫星</translation>
    </message>
    <message>
        <source>TV, then radio</source>
        <translation>先电视，后广播</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>按编号</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>按名称</translation>
    </message>
    <message>
        <source>&amp;Larger print</source>
        <translation>大号字体(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>分组(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;Order in each group:</source>
        <translation>组内顺序(&amp;O)：</translation>
    </message>
    <message>
        <source>Pre&amp;view and Print...</source>
        <translation>预览并打印(&amp;V)...</translation>
    </message>
    <message>
        <source>Save as &amp;PDF...</source>
        <translation>保存为 PDF(&amp;P)...</translation>
    </message>
</context>
<context>
    <name>TpRefreshDialog</name>
    <message>
        <source>auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Refresh Transponders of %1</source>
        <translation>刷新 %1 的转发器</translation>
    </message>
    <message>
        <source>Compare the transponders of %1 (%2) with a public source at its position. Only transponders of the satellite&apos;s band are compared; its LNB and DiSEqC settings are never changed.</source>
        <translation>将 %1（%2）的转发器与该位置的公共数据源比较。只比较与卫星同一频段的转发器；卫星的 LNB 和 DiSEqC 设置不会改变。</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>数据源(&amp;S)：</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>数据源</translation>
    </message>
    <message>
        <source>satellites.xml file...</source>
        <translation>satellites.xml 文件...</translation>
    </message>
    <message>
        <source>&amp;Transponders:</source>
        <translation>转发器(&amp;T)：</translation>
    </message>
    <message>
        <source>Transponders to refresh</source>
        <translation>要刷新的转发器</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>In the list</source>
        <translation>列表中</translation>
    </message>
    <message>
        <source>In the source</source>
        <translation>数据源中</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>No public table stands at this position. Choose &quot;satellites.xml file...&quot; to compare with a file.</source>
        <translation>此位置没有公共表。请选择“satellites.xml 文件...”与文件比较。</translation>
    </message>
    <message>
        <source>satellites.xml files (*.xml);;All files (*)</source>
        <translation>satellites.xml 文件 (*.xml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>satellites.xml: %1</source>
        <translation>satellites.xml：%1</translation>
    </message>
    <message>
        <source>This source cannot be used: %1.
Choose another one.</source>
        <translation>无法使用此数据源：%1。
请选择其他数据源。</translation>
    </message>
    <message>
        <source>%1 lists no %2 transponders, and this is a %2 satellite: there is nothing to compare. Choose another source.</source>
        <translation>%1 中没有 %2 转发器，而这是一颗 %2 卫星：没有可比较的内容。请选择其他数据源。</translation>
    </message>
    <message>
        <source>Changed (%1)</source>
        <translation>已变化（%1）</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>新增（%1）</translation>
    </message>
    <message>
        <source>Gone (%1)</source>
        <translation>已消失（%1）</translation>
    </message>
    <message>
        <source>Compared with %1: %2 changed, %3 new, %4 gone, %5 unchanged.</source>
        <translation>与 %1 比较：%2 个已变化，%3 个新增，%4 个已消失，%5 个未变。</translation>
    </message>
    <message>
        <source>Left aside as of the other band: %1 of the list, %2 of the source.</source>
        <translation>属于另一频段而未比较：列表中 %1 个，数据源中 %2 个。</translation>
    </message>
    <message>
        <source>Checked: %1 to update, %2 to add, %3 to delete.</source>
        <translation>已勾选：更新 %1 个，添加 %2 个，删除 %3 个。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>没有任何更改。</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n gone transponders</source>
        <translation>
            <numerusform>删除 %n 个已消失的转发器</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and the %n programs on them?</source>
        <translation>
            <numerusform>以及其中的 %n 个节目吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo brings them back.</source>
        <translation>撤销可以恢复它们。</translation>
    </message>
</context>
</TS>
