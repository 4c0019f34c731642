<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../SetupCtrls/shell/AboutBox.cpp" line="+11"/>
        <source>About %1</source>
        <extracomment>Title of the About box; %1 is the program&apos;s name, such as &quot;RX-LINE Setup&quot;.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version, such as &quot;1.0.0&quot;.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TAccessibleNotice</name>
    <message>
        <location filename="../SetupCtrls/AccessibleNotice.cpp" line="+96"/>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of a changed control: its name, then its value, as in &quot;TST/BEN jumper, on BEN&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <location filename="../SetupCtrls/access/BoardHighlightAccessible.cpp" line="+54"/>
        <source>opens a window</source>
        <extracomment>Said by a screen reader of a ring whose popup holds no setting.</extracomment>
        <translation>öffnet ein Fenster</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Setting</source>
        <extracomment>A screen reader&apos;s name for a ring over the photograph whose setting has no name.</extracomment>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2</source>
        <extracomment>How a screen reader joins what it says of a ring: its title, then the jumper&apos;s name, then the chosen setting.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TBoardImage</name>
    <message>
        <location filename="../SetupCtrls/access/BoardImageAccessible.cpp" line="+13"/>
        <source>Photograph of the card</source>
        <translation>Foto der Karte</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <location filename="../SetupCtrls/shell/CommandLine.cpp" line="+6"/>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the program&apos;s name and version and ends.</source>
        <translation>Zeigt Namen und Version des Programms und endet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens the windows on the named Qt platform (xcb, wayland, offscreen) instead of choosing one.</source>
        <translation>Öffnet die Fenster auf der genannten Qt-Plattform (xcb, wayland, offscreen), statt selbst eine zu wählen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>name</source>
        <extracomment>In --help, the value an option takes: the name of a Qt platform or style.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Opens the windows on the named X display instead of DISPLAY&apos;s.</source>
        <translation>Öffnet die Fenster auf dem genannten X-Display statt auf dem aus DISPLAY.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>display</source>
        <extracomment>In --help, the value -display takes: an X display, such as &quot;:0&quot;.</extracomment>
        <translation>Display</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draws the controls in the named Qt style (Fusion, Windows).</source>
        <translation>Zeichnet die Bedienelemente im genannten Qt-Stil (Fusion, Windows).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lays the windows out from right to left.</source>
        <translation>Ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>The program takes no file names or other arguments, only options.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2 See &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name; %2 says what is wrong with its command line.</extracomment>
        <translation>%1: %2 Siehe „%1 --help“.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
</context>
<context>
    <name>TDesktopSession</name>
    <message>
        <location filename="../SetupCtrls/shell/DesktopSession.cpp" line="+23"/>
        <source>%1: running on Wayland without an X display; the compositor may place the windows itself, so a popup may not stand beside its ring.
</source>
        <extracomment>Printed on standard error at start under a Wayland session without X. %1 is the program&apos;s command name; keep it first.</extracomment>
        <translation>%1: läuft unter Wayland ohne X-Display; der Compositor kann die Fenster selbst platzieren, sodass ein Popup-Fenster womöglich nicht neben seinem Kreis steht.
</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <location filename="../SetupCtrls/support/HelpForm.cpp" line="+81"/>
        <source>Instructions for Settings utility</source>
        <extracomment>Title of the help window.</extracomment>
        <translation>Anleitung zum Einstellprogramm</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>How to use this program</source>
        <extracomment>Heading of the help window, above the help text.</extracomment>
        <translation>So bedienen Sie das Programm</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Help text</source>
        <extracomment>What a screen reader calls the help window&apos;s text area.</extracomment>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Start</source>
        <extracomment>Help window button, 173 pixels wide: starts the guided tour of the settings.</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The help text&apos;s heading. %1 is the maker&apos;s name, %2 the name of the card family.</extracomment>
        <translation>Einstellprogramm für die Serie %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 Settings Program</source>
        <extracomment>The help text&apos;s heading. %1 is the maker&apos;s name, %2 the name of the card.</extracomment>
        <translation>Einstellprogramm für %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Dieses Programm hilft Ihnen, die Jumper und Einstellungen dieses Produkts zu konfigurieren. Halten Sie das Produkt bereit, wenn Sie das Programm zum ersten Mal verwenden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1Yellow circles%2 provide information on configuring jumpers and switches.</source>
        <extracomment>Help text. %1 and %2 enclose the words shown bold in yellow; keep them around the words that name the circles.</extracomment>
        <translation>%1Gelbe Kreise%2 erklären, wie Sie Jumper und Schalter einstellen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1Blue circles%2 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>Help text. %1 and %2 enclose the words shown bold in blue.</extracomment>
        <translation>%1Blaue Kreise%2 dienen nur der Information. Sie beschreiben Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1Red circles%2 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %3setup circles%4 (using the same settings) to configure this program, then perform the %5calibration circles%6.</source>
        <extracomment>Help text. %1 and %2 enclose the words shown bold in red, %3 and %4 the words shown in yellow, %5 and %6 the words shown in red. &quot;Setup circles&quot; are the yellow ones.</extracomment>
        <translation>%1Rote Kreise%2 betreffen die Kalibrierung und Einstellungen, für die das Gerät selbst angesteuert werden muss. Starten Sie dieses Einstellprogramm erneut, sobald die Karte eingebaut ist. Wiederholen Sie die %3Einstellungskreise%4 (mit denselben Einstellungen), um dieses Programm einzurichten, und führen Sie dann die %5Kalibrierungskreise%6 aus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mouse over the highlight circles to see configuration or information popups for %1setup%2, %3features%4, and %5calibration%6. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>Help text. %1 and %2 enclose the word shown in yellow, %3 and %4 the word in blue, %5 and %6 the word in red; they name the three kinds of circle.</extracomment>
        <translation>Bewegen Sie die Maus über die Kreise, um Popup-Fenster zu %1Einstellungen%2, %3Funktionen%4 und %5Kalibrierung%6 zu sehen. Klicken Sie auf einen Kreis, damit sein Popup-Fenster geöffnet bleibt. Sie können beliebig viele dieser Popup-Fenster gleichzeitig geöffnet haben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1Note:%2 Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>Help text for cards with several ports. %1 and %2 enclose the word shown large and bold.</extracomment>
        <translation>%1Hinweis:%2 Setzen Sie die Jumper für jede Optionsgruppe — die Einstellungen sind für jeden Port gleich; dieses Programm zeigt sie nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihrer Karte vornehmen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.</source>
        <extracomment>Help text. %1 is the name of the card family; the quoted text is the File menu&apos;s entry that lists the installed cards, and must match its translation.</extracomment>
        <translation>Eine Liste der installierten %1-Karten öffnet der Eintrag „Installierte %1-Karten anzeigen“ im Menü „Datei“.</translation>
    </message>
</context>
<context>
    <name>TJumperControl</name>
    <message>
        <location filename="../SetupCtrls/access/JumperAccessible.cpp" line="+33"/>
        <source>%1 jumper</source>
        <extracomment>A screen reader&apos;s name for a jumper drawing. %1 is the labels of its positions joined by slashes, such as &quot;TST/BEN&quot;.</extracomment>
        <translation>Jumper %1</translation>
    </message>
    <message>
        <location filename="../SetupCtrls/settings/JumperControl.cpp" line="+33"/>
        <source>Jumper</source>
        <extracomment>Stands for the jumper&apos;s name on the card where it has none, as in &quot;Jumper: no cap&quot;.</extracomment>
        <translation>Jumper</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 and %2</source>
        <extracomment>Joins the last two names of jumpers on the card, as in &quot;JP1 and JP2&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2</source>
        <extracomment>Joins the names of jumpers on the card before the last two, as in &quot;JP1, JP2 and JP3&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>%1: no cap</source>
        <extracomment>Where the cap goes on the card: nowhere. %1 names the jumpers, as in &quot;JP1 and JP2: no cap&quot;.</extracomment>
        <translation>%1: kein Jumper gesteckt</translation>
    </message>
</context>
<context>
    <name>TMenuCaption</name>
    <message>
        <location filename="../SetupCtrls/MenuCaption.cpp" line="+26"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <location filename="../SetupCtrls/support/PCIForm.cpp" line="+11"/>
        <source>%1 Cards installed</source>
        <extracomment>Title of the window that lists the installed cards. %1 is the name of the card family.</extracomment>
        <translation>Installierte %1-Karten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installed cards</source>
        <extracomment>What a screen reader calls the list of installed cards.</extracomment>
        <translation>Installierte Karten</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No Card Found</source>
        <extracomment>The list of installed cards when the driver library reports none.</extracomment>
        <translation>Keine Karte gefunden</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <location filename="../SetupCtrls/board/PopupForm.cpp" line="+156"/>
        <source>Previous</source>
        <extracomment>Popup button, 58 pixels wide: opens the popup of the setting before this one.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <extracomment>Popup button, 58 pixels wide: opens the popup of the next setting.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <extracomment>Popup button, 58 pixels wide: closes the popup.</extracomment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TRadioPanel</name>
    <message>
        <location filename="../SetupCtrls/access/ChoiceListAccessible.cpp" line="+36"/>
        <source>%1, %2</source>
        <extracomment>What a screen reader says of a list: the setting, then its chosen entry, as in &quot;Buffer Enabling, Always Enabled&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TSettingsSheet</name>
    <message>
        <location filename="../SetupCtrls/sheet/SettingsSheet.cpp" line="+84"/>
        <source>%1 jumper settings</source>
        <extracomment>The settings sheet&apos;s heading. %1 is the name of the card family, such as &quot;RX-LINE-77(Q)/55Q&quot;.</extracomment>
        <translation>Jumper-Einstellungen für %1</translation>
    </message>
</context>
<context>
    <name>TSetupMainForm</name>
    <message>
        <location filename="../SetupCtrls/shell/SetupMainForm.cpp" line="+117"/>
        <source>&amp;About %1</source>
        <extracomment>Help menu entry; %1 is the program&apos;s name, such as &quot;RX-LINE Setup&quot;.</extracomment>
        <translation>&amp;Über %1</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <location filename="../SetupCtrls/support/SetupSupporter.cpp" line="+135"/>
        <source>%1 Series Settings Program</source>
        <extracomment>The main window&apos;s heading. %1 is the name of the card family.</extracomment>
        <translation>Einstellprogramm für die Serie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Settings Program</source>
        <extracomment>The main window&apos;s heading. %1 is the name of the card.</extracomment>
        <translation>Einstellprogramm für %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No %1 Series Card Found</source>
        <extracomment>The main window&apos;s heading when the driver library lists no card. %1 is the name of the card family.</extracomment>
        <translation>Keine Karte der Serie %1 gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No %1 Found</source>
        <extracomment>The main window&apos;s heading when the driver library lists no card. %1 is the name of the card.</extracomment>
        <translation>Keine Karte %1 gefunden</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry that opens the list of installed cards. %1 is the name of the card family.</extracomment>
        <translation>Installierte %1-Karten anzeigen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Not enough timers available</source>
        <extracomment>Error when the system gives the program no timer.</extracomment>
        <translation>Nicht genügend Timer verfügbar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Stop</source>
        <extracomment>Calibration popup&apos;s run button while the channels are being read: stops reading them.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Start</source>
        <extracomment>Calibration popup&apos;s run button: starts reading the channels.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Channel %1</source>
        <extracomment>An entry of the calibration popup&apos;s list of channels. %1 is the channel&apos;s number, from 0; its reading follows after a tab.</extracomment>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Reading the channels, pass %1</source>
        <extracomment>Stands where a calibration run hides its hint, while the run goes on; %1 counts the passes over all channels.</extracomment>
        <translation>Kanäle werden gelesen, Durchgang %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <extracomment>Said to the developer of a card&apos;s program that lacks a handler. OnGetCalibString is the handler&apos;s name in the code; keep it as it is.</extracomment>
        <translation>Fehler: Die Kalibrierung hat begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OnGetCalibString Not Assigned</source>
        <extracomment>Title of the message above. OnGetCalibString is the handler&apos;s name in the code; keep it.</extracomment>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <extracomment>No channel of the analogue-to-digital (A/D) converter could be read during calibration.</extracomment>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist vielleicht nicht eingebaut oder unter einer anderen Basisadresse installiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total A/D failure</source>
        <extracomment>Title of the message above.</extracomment>
        <translation>Totalausfall des A/D-Wandlers</translation>
    </message>
</context>
<context>
    <name>TSheetCommands</name>
    <message>
        <location filename="../SetupCtrls/sheet/SheetCommands.cpp" line="+50"/>
        <source>&amp;Print Settings Sheet…</source>
        <extracomment>File menu entry. The settings sheet is one page listing every setting with its chosen entry and the drawing of its jumper.</extracomment>
        <translation>Einstellungsblatt &amp;drucken…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Save Settings Sheet…</source>
        <extracomment>File menu entry: writes the settings sheet to a PDF or PNG file.</extracomment>
        <translation>Einstellungsblatt &amp;speichern…</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+8"/>
        <source>Print Settings Sheet</source>
        <extracomment>Title of the print dialog, and of the message when printing fails.</extracomment>
        <translation>Einstellungsblatt drucken</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>The settings sheet could not be printed on “%1”.</source>
        <extracomment>%1 is the printer&apos;s name, or the file the printer writes.</extracomment>
        <translation>Das Einstellungsblatt konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>settings-sheet.pdf</source>
        <extracomment>The file name a settings sheet is first offered under.</extracomment>
        <translation>einstellungsblatt.pdf</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>Save Settings Sheet</source>
        <extracomment>Title of the save dialog, and of the message when saving fails.</extracomment>
        <translation>Einstellungsblatt speichern</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>PDF document (*.pdf);;PNG image (*.png)</source>
        <extracomment>The save dialog&apos;s file types; keep &quot;;;&quot; and the patterns in parentheses as they are.</extracomment>
        <translation>PDF-Dokument (*.pdf);;PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The settings sheet could not be saved as “%1”.</source>
        <extracomment>%1 is the file&apos;s full name.</extracomment>
        <translation>Das Einstellungsblatt konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TSheetFile</name>
    <message>
        <location filename="../SetupCtrls/sheet/SheetFile.cpp" line="+59"/>
        <source>The name must end in .pdf for a PDF document or .png for a PNG image.</source>
        <extracomment>Why a settings sheet was not saved; shown below the line naming the file.</extracomment>
        <translation>Der Name muss für ein PDF-Dokument auf .pdf enden, für ein PNG-Bild auf .png.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Only part of the sheet could be written; the disc may be full.</source>
        <translation>Das Blatt wurde nur zum Teil geschrieben; vielleicht ist der Datenträger voll.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The page could not be drawn.</source>
        <translation>Die Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>There is not enough memory for the page.</source>
        <translation>Für die Seite reicht der Speicher nicht.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>TSheetPainter</name>
    <message>
        <location filename="../SetupCtrls/sheet/SheetPainter.cpp" line="+303"/>
        <source>No.</source>
        <extracomment>Column heading of the settings sheet: the number of each setting, as on the photograph.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setting</source>
        <extracomment>Column heading of the settings sheet: the setting&apos;s name, as in the Settings menu.</extracomment>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choice</source>
        <extracomment>Column heading of the settings sheet: the entry chosen in the setting&apos;s list.</extracomment>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jumper</source>
        <extracomment>Column heading of the settings sheet: the drawing of the jumper as it is to be set.</extracomment>
        <translation>Jumper</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Installed cards</source>
        <extracomment>Heading of the list of installed cards on the settings sheet.</extracomment>
        <translation>Installierte Karten</translation>
    </message>
</context>
<context>
    <name>TSupportForm</name>
    <message>
        <location filename="../SetupCtrls/support/SupportForm.cpp" line="+75"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <location filename="../SetupCtrls/support/TechForm.cpp" line="+9"/>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Technical support text</source>
        <extracomment>What a screen reader calls the technical-support window&apos;s text area.</extracomment>
        <translation>Text zum technischen Support</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <extracomment>%1 is the maker&apos;s name; %2 says when and where to call, as the program&apos;s &quot;how to call&quot; text gives it (for example &quot;between 8 am and 5 pm Pacific Time at 1-800-555-0177&quot;).</extracomment>
        <translation>Technische Unterstützung erhalten Sie auf mehreren Wegen. Der erste und schnellste ist, die passenden Abschnitte des Handbuchs durchzusehen. Manche Fragen erfordern jedoch persönliche Hilfe, und %1 steht bereit, sie zu leisten. Rufen Sie uns bei allen Fragen zu Ihrem Produkt %2 an.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Gramble CD at hand.</source>
        <extracomment>%1 is the maker&apos;s name. The CD is the one that comes with the card.</extracomment>
        <translation>Damit wir Ihnen so gut und schnell wie möglich helfen können, bitten wir Sie, beim Anruf an Ihrem Computer zu sitzen und das Produkthandbuch von %1 und die Gramble-CD bereitzuhalten.</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <location filename="../SetupCtrls/access/ThreeJumperAccessible.cpp" line="+18"/>
        <source>Three-pin jumper</source>
        <translation>Dreipoliger Jumper</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>open</source>
        <extracomment>A screen reader&apos;s state of a three-pin jumper that bridges no pins.</extracomment>
        <translation>offen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>on %1</source>
        <extracomment>A screen reader&apos;s state of a three-pin jumper. %1 is the label of the position it is in, such as &quot;BEN&quot;.</extracomment>
        <translation>auf %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on pins 1 and 2</source>
        <extracomment>A screen reader&apos;s state of a three-pin jumper whose positions have no labels.</extracomment>
        <translation>auf Pins 1 und 2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on pins 2 and 3</source>
        <translation>auf Pins 2 und 3</translation>
    </message>
    <message>
        <location filename="../SetupCtrls/settings/ThreeJumper.cpp" line="+80"/>
        <source>%1: cap on the two pins toward %2</source>
        <extracomment>Where the cap goes on the card. %1 names the jumpers, %2 is the label printed at the end the cap covers, as in &quot;JP3: cap on the two pins toward BEN&quot;.</extracomment>
        <translation>%1: Jumper auf die beiden Pins bei %2 gesteckt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: cap on pins 1 and 2</source>
        <extracomment>Where the cap goes on a card that prints no labels beside the jumper&apos;s pins.</extracomment>
        <translation>%1: Jumper auf Pins 1 und 2 gesteckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: cap on pins 2 and 3</source>
        <extracomment>Where the cap goes on a card that prints no labels beside the jumper&apos;s pins.</extracomment>
        <translation>%1: Jumper auf Pins 2 und 3 gesteckt</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <location filename="../SetupCtrls/access/TwoJumperAccessible.cpp" line="+24"/>
        <source>installed</source>
        <extracomment>A two-pin jumper with its cap on, as in &quot;IEN jumper installed&quot;.</extracomment>
        <translation>gesteckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not installed</source>
        <extracomment>A two-pin jumper without its cap, as in &quot;IEN jumper not installed&quot;.</extracomment>
        <translation>nicht gesteckt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Two-pin jumper</source>
        <translation>Zweipoliger Jumper</translation>
    </message>
    <message>
        <location filename="../SetupCtrls/settings/TwoJumper.cpp" line="+42"/>
        <source>%1: cap on both pins</source>
        <extracomment>Where the cap goes on the card. %1 names the jumpers, as in &quot;JP1: cap on both pins&quot;.</extracomment>
        <translation>%1: Jumper auf beide Pins gesteckt</translation>
    </message>
</context>
</TS>
