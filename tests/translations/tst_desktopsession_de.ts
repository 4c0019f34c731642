<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TMenuCaption</name>
    <message><source>&amp;File</source><translation>&amp;Datei</translation></message>
    <message><source>&amp;Help</source><translation>&amp;Hilfe</translation></message>
    <message><source>&amp;Settings</source><translation>&amp;Einstellungen</translation></message>
</context>
<context>
    <name>TMainForm</name>
    <message><source>Setup</source><translation>Einrichtung</translation></message>
    <message><source>&amp;File</source><translation>&amp;Datei</translation></message>
    <message><source>&amp;Help</source><translation>&amp;Hilfe</translation></message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message><source>Display %1 Cards Installed</source><translation>Installierte %1-Karten anzeigen</translation></message>
</context>
</TS>
