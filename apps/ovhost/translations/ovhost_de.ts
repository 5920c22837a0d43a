<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <location filename="../host_dialogs.cpp" line="15"/>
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
    <message>
        <location filename="../command_line.cpp" line="35"/>
        <source>File &gt; Save page: NAME.html beside the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="36"/>
        <source>File &gt; Save as PDF: NAME.pdf beside the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="38"/>
        <source>File &gt; Export for spreadsheet: NAME.csv beside the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="39"/>
        <source>File &gt; Open reports folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../command_line.cpp" line="40"/>
        <source>File &gt; Insights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../page_printer.cpp" line="36"/>
        <source>The page %1 could not be printed</source>
        <translation>Die Seite %1 konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <location filename="../page_printer.cpp" line="51"/>
        <source>The page %1 could not be loaded for printing</source>
        <translation>Die Seite %1 konnte zum Drucken nicht geladen werden</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="17"/>
        <source>Save page</source>
        <translation>Seite speichern</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="17"/>
        <source>Web pages (*.html)</source>
        <translation>Webseiten (*.html)</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="18"/>
        <source>Page written: %1</source>
        <translation>Seite geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="19"/>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="19"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="20"/>
        <source>PDF written: %1</source>
        <translation>PDF geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="21"/>
        <source>Export for spreadsheet</source>
        <translation>Für Tabellenkalkulation exportieren</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="22"/>
        <source>Spreadsheet files (*.csv)</source>
        <translation>Tabellendateien (*.csv)</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="23"/>
        <source>Spreadsheet file written: %1</source>
        <translation>Tabellendatei geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="46"/>
        <source>Report written: %1</source>
        <translation>Bericht geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../report_files.cpp" line="52"/>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>ovhost::MainWindow</name>
    <message>
        <location filename="../main_window.cpp" line="126"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="127"/>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="130"/>
        <source>&amp;Insights</source>
        <translation>A&amp;nalyse</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="134"/>
        <source>&amp;Save page...</source>
        <translation>&amp;Seite speichern...</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="135"/>
        <source>Save as PD&amp;F...</source>
        <translation>Als PD&amp;F speichern...</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="136"/>
        <source>&amp;Export for spreadsheet...</source>
        <translation>Für &amp;Tabellenkalkulation exportieren...</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="142"/>
        <source>&amp;Print...</source>
        <translation>D&amp;rucken...</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="146"/>
        <source>&amp;Dictation tree...</source>
        <translation>&amp;Diktatbaum...</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="148"/>
        <source>Open &amp;reports folder</source>
        <translation>Berichts&amp;ordner öffnen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="151"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="157"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="160"/>
        <source>&amp;German</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="161"/>
        <source>&amp;English</source>
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="172"/>
        <source>&amp;Regional settings</source>
        <translation>&amp;Regionaleinstellungen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="175"/>
        <source>As the &amp;system says (the language&apos;s where it says nothing)</source>
        <translation>Wie das &amp;System sagt (die der Sprache, wo es nichts sagt)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="177"/>
        <source>German (&amp;Germany)</source>
        <translation>Deutsch (&amp;Deutschland)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="178"/>
        <source>English (&amp;United States)</source>
        <translation>Englisch (&amp;Vereinigte Staaten)</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="194"/>
        <location filename="../main_window.cpp" line="204"/>
        <source>Regional settings</source>
        <translation>Regionaleinstellungen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="205"/>
        <source>Dates and numbers follow the new regional settings once the plug-in&apos;s control is loaded again. Reload it now?</source>
        <translation>Datum und Zahlen folgen den neuen Regionaleinstellungen, sobald das Steuerelement des Plug-ins neu geladen wird. Jetzt neu laden?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="249"/>
        <source>The plug-in %1 could not place its control; the trace %2 tells why</source>
        <translation>Das Plug-in %1 konnte sein Steuerelement nicht einfügen; warum, steht im Protokoll %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="256"/>
        <source>Waiting for the plug-in to finish: %1</source>
        <translation>Warten, bis das Plug-in fertig ist: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="283"/>
        <source>No plug-in found in %1</source>
        <translation>Kein Plug-in in %1 gefunden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="295"/>
        <source>%1 is not a connector</source>
        <translation>%1 ist kein Connector</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="304"/>
        <source>%1 failed to start: %2</source>
        <translation>%1 ließ sich nicht starten: %2</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="320"/>
        <location filename="../main_window.cpp" line="345"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="324"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="328"/>
        <source>Insights</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="332"/>
        <location filename="../main_window.cpp" line="372"/>
        <source>Dictation tree</source>
        <translation>Diktatbaum</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="346"/>
        <source>Captions already shown keep their language until the plug-in&apos;s control is loaded again. Reload it now?</source>
        <translation>Bereits angezeigte Beschriftungen behalten ihre Sprache, bis das Steuerelement des Plug-ins neu geladen wird. Jetzt neu laden?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="358"/>
        <source>The dictation tree stays %1</source>
        <translation>Der Diktatbaum bleibt %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="376"/>
        <source>%1 is no dictation tree: it holds no folder %2.

The dictation tree is probably %3. Take that one?</source>
        <translation>%1 ist kein Diktatbaum: er enthält keinen Ordner %2.

Der Diktatbaum ist wohl %3. Diesen nehmen?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="383"/>
        <source>%1 holds no folder %2, so an evaluation finds no logs there. Take it as the dictation tree all the same?</source>
        <translation>%1 enthält keinen Ordner %2, eine Auswertung findet dort also keine Protokolle. Trotzdem als Diktatbaum nehmen?</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="399"/>
        <source>The page is shown in its own window: %1</source>
        <translation>Die Seite wird in einem eigenen Fenster gezeigt: %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="408"/>
        <source>The reports folder %1 cannot be created</source>
        <translation>Der Berichtsordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="413"/>
        <source>The reports folder %1 could not be opened: no file manager started</source>
        <translation>Der Berichtsordner %1 ließ sich nicht öffnen: kein Dateimanager startete</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="431"/>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="441"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="470"/>
        <source>The window event %1</source>
        <translation>Das Fensterereignis %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="476"/>
        <source>The command %1</source>
        <translation>Der Befehl %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="499"/>
        <source>point here to see them all</source>
        <translation>hier zeigen, um alle zu sehen</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="500"/>
        <source>see the trace %1</source>
        <translation>siehe Protokoll %1</translation>
    </message>
    <message>
        <location filename="../main_window.cpp" line="507"/>
        <source>%1 failed: %2</source>
        <translation>%1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location filename="../main_window_report_files.cpp" line="28"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../main_window_report_files.cpp" line="61"/>
        <source>Page printed: %1</source>
        <translation>Seite gedruckt: %1</translation>
    </message>
</context>
<context>
    <name>ovhost::PageWindow</name>
    <message>
        <location filename="../page_window.cpp" line="27"/>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location filename="../page_window.cpp" line="30"/>
        <source>&amp;Print...</source>
        <translation>D&amp;rucken...</translation>
    </message>
    <message>
        <location filename="../page_window.cpp" line="31"/>
        <source>Save as PD&amp;F...</source>
        <translation>Als PD&amp;F speichern...</translation>
    </message>
    <message>
        <location filename="../page_window.cpp" line="33"/>
        <source>Open in &amp;browser</source>
        <translation>Im &amp;Browser öffnen</translation>
    </message>
    <message>
        <location filename="../page_window.cpp" line="38"/>
        <source>PDF written: %1</source>
        <translation>PDF geschrieben: %1</translation>
    </message>
    <message>
        <location filename="../page_window.cpp" line="38"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../page_window.cpp" line="49"/>
        <source>The page is %1</source>
        <translation>Die Seite ist %1</translation>
    </message>
    <message>
        <location filename="../page_window.cpp" line="54"/>
        <source>Page printed: %1</source>
        <translation>Seite gedruckt: %1</translation>
    </message>
    <message>
        <location filename="../page_window.cpp" line="62"/>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location filename="../page_window.cpp" line="62"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location filename="../page_window.cpp" line="71"/>
        <source>No browser could be started; the page is %1</source>
        <translation>Kein Browser ließ sich starten; die Seite ist %1</translation>
    </message>
</context>
</TS>
