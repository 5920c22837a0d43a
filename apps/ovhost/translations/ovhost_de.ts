<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../main_window.cpp" line="96"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="97"/>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="100"/>
        <source>&amp;Insights</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="102"/>
        <source>&amp;Dictation tree...</source>
        <translation>&amp;Diktatbaum...</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="104"/>
        <source>Open &amp;reports folder</source>
        <translation>&amp;Berichtsordner öffnen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="107"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="111"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="114"/>
        <source>&amp;German</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="115"/>
        <source>&amp;English</source>
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="158"/>
        <source>Report written: %1</source>
        <translation>Bericht geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="161"/>
        <source>The plug-in %1 could not place its control; the trace %2 tells why</source>
        <translation>Das Plug-in %1 konnte sein Steuerelement nicht einfügen; warum, steht im Protokoll %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="168"/>
        <source>Waiting for the plug-in to finish: %1</source>
        <translation>Warten, bis das Plug-in fertig ist: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="195"/>
        <source>No plug-in found in %1</source>
        <translation>Kein Plug-in in %1 gefunden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="207"/>
        <source>%1 is not a connector</source>
        <translation>%1 ist kein Connector</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="216"/>
        <source>%1 failed to start: %2</source>
        <translation>%1 ließ sich nicht starten: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="232"/>
        <location filename="../main_window.cpp" line="256"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="236"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="240"/>
        <source>Insights</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="244"/>
        <location filename="../main_window.cpp" line="283"/>
        <source>Dictation tree</source>
        <translation>Diktatbaum</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="257"/>
        <source>Captions already shown keep their language until the plug-in&apos;s control is loaded again. Reload it now?</source>
        <translation>Bereits angezeigte Beschriftungen behalten ihre Sprache, bis das Steuerelement des Plug-ins neu geladen wird. Jetzt neu laden?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="269"/>
        <source>The dictation tree stays %1</source>
        <translation>Der Diktatbaum bleibt %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="287"/>
        <source>%1 is no dictation tree: it holds no folder %2.

The dictation tree is probably %3. Take that one?</source>
        <translation>%1 ist kein Diktatbaum: er enthält keinen Ordner %2.

Der Diktatbaum ist wohl %3. Diesen nehmen?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="294"/>
        <source>%1 holds no folder %2, so an evaluation finds no logs there. Take it as the dictation tree all the same?</source>
        <translation>%1 enthält keinen Ordner %2, eine Auswertung findet dort also keine Protokolle. Trotzdem als Diktatbaum nehmen?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="307"/>
        <source>The reports folder %1 cannot be created</source>
        <translation>Der Berichtsordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="312"/>
        <source>The reports folder %1 could not be opened: no file manager started</source>
        <translation>Der Berichtsordner %1 ließ sich nicht öffnen: kein Dateimanager startete</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="331"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="341"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="370"/>
        <source>The window event %1</source>
        <translation>Das Fensterereignis %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="376"/>
        <source>The command %1</source>
        <translation>Der Befehl %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="399"/>
        <source>point here to see them all</source>
        <translation>hier zeigen, um alle zu sehen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="400"/>
        <source>see the trace %1</source>
        <translation>siehe Protokoll %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="407"/>
        <source>%1 failed: %2</source>
        <translation>%1 ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>ProblemList</name>
    <message>
        <location filename="../problem_list.cpp" line="17"/>
        <source>and 1 more problem</source>
        <translation>und 1 weiteres Problem</translation>
    </message>
    <message>
        <location filename="../problem_list.cpp" line="18"/>
        <source>and %1 more problems</source>
        <translation>und %1 weitere Probleme</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../host_dialogs.cpp" line="13"/>
        <source>Dictation tree</source>
        <translation>Diktatbaum</translation>
    </message>
</context>
<context>
    <name>ovhost</name>
    <message>
        <location filename="../command_line.cpp" line="14"/>
        <source>the first month (&quot;November&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="15"/>
        <source>the first year (&quot;2026&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="16"/>
        <source>the last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="17"/>
        <source>the last year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="21"/>
        <source>period: from a date to a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="22"/>
        <source>period: months (the month and year lists)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="23"/>
        <source>period: years (the year lists)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="24"/>
        <source>period: today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="25"/>
        <source>period: yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="26"/>
        <source>period: last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="27"/>
        <source>per typist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="28"/>
        <source>per author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="29"/>
        <source>Evaluate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="30"/>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
