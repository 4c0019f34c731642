<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CardDescription</name>
    <message>
        <location filename="../app/CardDescription.cpp" line="+28"/>
        <source>Digital I/O Card</source>
        <extracomment>The kind of card, after its model name in the list of installed cards.</extracomment>
        <translation>Digitale E/A-Karte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Base Address: %1</source>
        <extracomment>%1 is the card&apos;s first I/O port, as four hexadecimal digits.</extracomment>
        <translation>Basisadresse: %1</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../app/template.ui" line="+9"/>
        <source>Setup</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+6"/>
        <source>&amp;Interrupt Enable</source>
        <extracomment>A setting&apos;s name: the caption of its popup and its entry in the menu bar&apos;s setting menus.</extracomment>
        <translation>&amp;IRQ-Freigabe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Buffer Enabling</source>
        <extracomment>A setting&apos;s name: the caption of its popup and its entry in the menu bar&apos;s setting menus.</extracomment>
        <translation>&amp;Puffermodus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>If the TST/BEN jumper is installed in the BEN position, the buffers are permanently enabled. With the jumper in the TST position, the buffer is enabled/disabled through program control.</source>
        <translation>Steckt der Jumper TST/BEN in der Position BEN, sind die Puffer ständig aktiv. Steckt er in der Position TST, schaltet das Programm den Puffer ein und aus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TST</source>
        <extracomment>Label printed on the card beside the jumper&apos;s pins; keep it as printed.</extracomment>
        <translation>TST</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>BEN</source>
        <extracomment>Label printed on the card beside the jumper&apos;s pins; keep it as printed.</extracomment>
        <translation>BEN</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Software Tristated</source>
        <extracomment>Choice in the popup&apos;s list: the program switches the output buffers on and off (high impedance when off).</extracomment>
        <translation>Softwaregesteuert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Always Enabled</source>
        <extracomment>Choice in the popup&apos;s list: the output buffers are always on.</extracomment>
        <translation>Immer aktiv</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>To enable user interrupts on port C, install this jumper.</source>
        <translation>Stecken Sie diesen Jumper, um Benutzer-Interrupts an Port C freizugeben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IEN</source>
        <extracomment>Label printed on the card beside the jumper&apos;s pins; keep it as printed.</extracomment>
        <translation>IEN</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Disabled</source>
        <extracomment>Choice in the popup&apos;s list: the interrupts of port C are off.</extracomment>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <extracomment>Choice in the popup&apos;s list: the interrupts of port C are on.</extracomment>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <location line="+7"/>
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
        <location line="+8"/>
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
        <location filename="../app/MainForm.cpp" line="+21"/>
        <source>Photograph of the %1 card</source>
        <extracomment>A screen reader&apos;s name for the photograph. %1 is the name of the card family.</extracomment>
        <translation>Foto der Karte %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>between 8 am and 5 pm Pacific Time at 1-800-555-0177</source>
        <extracomment>Goes into the technical-support text, after &quot;You can call us&quot;: when and where to call.</extracomment>
        <translation>zwischen 8 und 17 Uhr pazifischer Zeit unter 1-800-555-0177</translation>
    </message>
</context>
<context>
    <name>TProgramInfo</name>
    <message>
        <location filename="../app/main.cpp" line="+11"/>
        <source>RX-LINE Setup</source>
        <extracomment>The program&apos;s name as people read it, in the About box and its Help menu entry.</extracomment>
        <translation>RX-LINE Setup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guide for setting the option jumpers of the RX-LINE-77(Q)/55Q PCI digital I/O cards.</source>
        <translation>Anleitung zum Setzen der Jumper der digitalen PCI-E/A-Karten RX-LINE-77(Q)/55Q.</translation>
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
