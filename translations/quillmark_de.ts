<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QuantityField</name>
    <message>
        <source>x</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Step the quantity</source>
        <translation>Anzahl ändern</translation>
    </message>
</context>
<context>
    <name>RowLine</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (Bogen)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5, error: %6</source>
        <translation>Zeile %1: Code %2, Text %3, Anzahl %4, %5, Fehler: %6</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5</source>
        <translation>Zeile %1: Code %2, Text %3, Anzahl %4, %5</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Text on the label</source>
        <translation>Text auf dem Etikett</translation>
    </message>
    <message>
        <source>Delete this label</source>
        <translation>Dieses Etikett löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TypeMenu</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (Bogen)</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Barcode-Typ</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Wie der Bogen (%1)</translation>
    </message>
</context>
</TS>
