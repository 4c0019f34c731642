<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../cards/rxline-12a/template.ui" line="+9"/>
        <source>Setup</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Input Range</source>
        <extracomment>A setting&apos;s name: the caption of its popup and its entry in the menu bar&apos;s setting menus.</extracomment>
        <translation>&amp;Eingangsbereich</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Channel Calibration</source>
        <extracomment>A setting&apos;s name: the caption of its popup and its entry in the menu bar&apos;s setting menus.</extracomment>
        <translation>&amp;Kanalkalibrierung</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>&amp;Analog Inputs</source>
        <extracomment>A setting&apos;s name: the caption of its popup and its entry in the menu bar&apos;s setting menus.</extracomment>
        <translation>&amp;Analogeingänge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C&amp;ounter/Timer</source>
        <extracomment>A setting&apos;s name: the caption of its popup and its entry in the menu bar&apos;s setting menus.</extracomment>
        <translation>&amp;Zähler/Timer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With the jumper in the BIP position every input reads -5 V to +5 V; in the UNI position it reads 0 V to 10 V. Calibrate the channels again after a change.</source>
        <translation>Mit dem Jumper in der Position BIP misst jeder Eingang -5 V bis +5 V, in der Position UNI 0 V bis 10 V. Kalibrieren Sie die Kanäle nach einer Änderung erneut.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>BIP</source>
        <extracomment>Label printed on the card beside the jumper&apos;s pins; keep it as printed.</extracomment>
        <translation>BIP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UNI</source>
        <extracomment>Label printed on the card beside the jumper&apos;s pins; keep it as printed.</extracomment>
        <translation>UNI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>-5 V to +5 V</source>
        <extracomment>Choice in the popup&apos;s list: the bipolar input range.</extracomment>
        <translation>-5 V bis +5 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 V to 10 V</source>
        <extracomment>Choice in the popup&apos;s list: the unipolar input range.</extracomment>
        <translation>0 V bis 10 V</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Apply 0 V and the full-scale reference to every input. Start reads the channels one after another on the card&apos;s converter; Stop ends the run.</source>
        <translation>Legen Sie an jeden Eingang 0 V und die Referenz für den Endwert an. „Start“ liest die Kanäle nacheinander über den Wandler der Karte; „Stopp“ beendet den Lauf.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Press Start to read the channels.</source>
        <translation>Mit „Start“ lesen Sie die Kanäle.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Start</source>
        <extracomment>Button: starts reading the channels.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Simulate dead card</source>
        <extracomment>Check box: the simulated converter reads nothing, as a card that does not answer.</extracomment>
        <translation>Kartenausfall simulieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;File</source>
        <extracomment>Menu of the main window: the settings sheet, the installed cards and Exit.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Help</source>
        <extracomment>Menu of the main window: help, technical support and About.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H&amp;ow to use this program</source>
        <extracomment>Help menu entry: opens the help window with the guided tour.</extracomment>
        <translation>So &amp;bedienen Sie das Programm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <location filename="../cards/rxline-12a/MainForm.cpp" line="+77"/>
        <source>No card is read: the channels come from a simulated converter.</source>
        <extracomment>Status bar: this program never reads a real card; its calibration readings are made up by a stand-in for the card&apos;s A/D converter.</extracomment>
        <translation>Es wird keine Karte gelesen: Die Kanäle kommen von einem simulierten Wandler.</translation>
    </message>
</context>
<context>
    <name>TProgramInfo</name>
    <message>
        <location filename="../cards/rxline-12a/main.cpp" line="+12"/>
        <source>RX-LINE-12A Setup</source>
        <extracomment>The program&apos;s name as people read it, in the About box and its Help menu entry.</extracomment>
        <translation>RX-LINE-12A Setup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guide for setting the jumpers and calibrating the RX-LINE-12A(Q) PCI analog input card.</source>
        <translation>Anleitung zum Setzen der Jumper und zum Kalibrieren der analogen PCI-Eingangskarte RX-LINE-12A(Q).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copyright 2026 RX-LINE setup developers</source>
        <extracomment>The About box&apos;s copyright line; the makers&apos; name stays as it is.</extracomment>
        <translation>Copyright 2026 RX-LINE setup developers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proprietary: all rights reserved.</source>
        <translation>Proprietär: alle Rechte vorbehalten.</translation>
    </message>
</context>
</TS>
