<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written</source>
        <comment>why a file could not be saved: &quot;Could not save labels.pdf: …&quot;</comment>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>BarcodeError</name>
    <message>
        <source>Wrong number of digits: this type takes %1 or %2.</source>
        <translation>Falsche Ziffernanzahl: Dieser Typ hat %1 oder %2 Stellen.</translation>
    </message>
    <message>
        <source>The last digit (check digit) is wrong. It should be %1.</source>
        <translation>Die letzte Ziffer (Prüfziffer) ist falsch. Sie müsste %1 sein.</translation>
    </message>
    <message>
        <source>The code contains %1, which cannot go in a %2 barcode.</source>
        <comment>%1 names an unseen character, %2 is the barcode type</comment>
        <translation>Der Code enthält %1, das in einem %2-Barcode nicht vorkommen darf.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot go in a %2 barcode.</source>
        <translation>Das Zeichen „%1“ darf in einem %2-Barcode nicht vorkommen.</translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation>Der Code ist leer.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only, and the code contains %1.</source>
        <comment>%1 names an unseen character</comment>
        <translation>Dieser Barcodetyp erlaubt nur Ziffern, und der Code enthält %1.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only.</source>
        <translation>Dieser Barcodetyp erlaubt nur Ziffern.</translation>
    </message>
    <message>
        <source>The code is too long for this barcode type.</source>
        <translation>Der Code ist für diesen Barcodetyp zu lang.</translation>
    </message>
    <message>
        <source>Excel shortened this number: format the column as Text and save again.</source>
        <translation>Excel hat diese Zahl gekürzt: Formatieren Sie die Spalte als Text und speichern Sie erneut.</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>There is no sheet &quot;%1&quot;. The closest are %2 (--list-sheets lists them all).</source>
        <translation>Es gibt keinen Bogen „%1“. Am nächsten kommen %2 (--list-sheets listet alle auf).</translation>
    </message>
    <message>
        <source>Sheets:
</source>
        <translation>Bögen:
</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of at least %2, not &quot;%3&quot;.</source>
        <translation>%1 braucht eine ganze Zahl ab %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a barcode type (--help lists them).</source>
        <translation>„%1“ ist kein Barcode-Typ (--help listet sie auf).</translation>
    </message>
    <message>
        <source>--dpi needs a resolution from %1 to %2 dots per inch, or 0, not &quot;%3&quot;.</source>
        <translation>--dpi braucht eine Auflösung von %1 bis %2 Punkten pro Zoll oder 0, nicht „%3“.</translation>
    </message>
    <message>
        <source>--ppmm needs a number above 0, not &quot;%1&quot;.</source>
        <translation>--ppmm braucht eine Zahl über 0, nicht „%1“.</translation>
    </message>
    <message>
        <source>Unknown argument: %1 (see --help).</source>
        <translation>Unbekanntes Argument: %1 (siehe --help).</translation>
    </message>
    <message>
        <source>--page and --ppmm belong to --png.</source>
        <translation>--page und --ppmm gehören zu --png.</translation>
    </message>
    <message>
        <source>%1 is both an input and an output, and would be replaced; nothing was written.</source>
        <translation>%1 ist zugleich Eingabe und Ausgabe und würde ersetzt; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 is named for two outputs, and one would replace the other; nothing was written.</source>
        <translation>%1 ist für zwei Ausgaben angegeben, und die eine würde die andere ersetzen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: it is in no text encoding we know.</source>
        <translation>%1 konnte nicht gelesen werden: Die Datei hat keine uns bekannte Textkodierung.</translation>
    </message>
    <message>
        <source>%1 is not a Quillmark document.</source>
        <translation>%1 ist kein Quillmark-Dokument.</translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Ein Maß des Bogens ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>Making the PDF</source>
        <translation>PDF wird erstellt</translation>
    </message>
    <message>
        <source>No PDF can be made on this sheet: %1</source>
        <translation>Auf diesem Bogen lässt sich kein PDF erstellen: %1</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>Das PDF-Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>No picture can be made of this sheet: %1</source>
        <translation>Von diesem Bogen lässt sich kein Bild erstellen: %1</translation>
    </message>
    <message>
        <source>There is no sheet %1: the document has %2.</source>
        <translation>Es gibt keinen Bogen %1: Das Dokument hat %2.</translation>
    </message>
    <message>
        <source>The picture of sheet %1 could not be made.</source>
        <translation>Das Bild von Bogen %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 was not written: the document would be larger than 256 MB, too large to be opened again. Split the list.</source>
        <translation>%1 wurde nicht geschrieben: Das Dokument wäre größer als 256 MB und ließe sich nicht wieder öffnen. Teilen Sie die Liste auf.</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Usage: quillmark-batch [--doc FILE] [--list FILE] [settings] [actions]
Inputs (neither: a new document):
  --doc FILE        a saved document, read as the application reads its own file
  --list FILE       a list: CSV or tab-separated text, or an .xlsx or .ods workbook, read
                    as the Labels tab imports it; its rows are appended (may be given more
                    than once; --csv FILE is the same)
  How the lists are read, where it is not worked out from them:
    --worksheet NAME  the worksheet of a workbook (default: the first)
    --encoding NAME   of a text list: UTF-8, UTF-16, Windows-1252, Mac-Roman, Windows-1250,
                      Windows-1251, Windows-1253, Windows-1254, Shift-JIS or CP850
    --separator NAME  of a text list: tab, semicolon, comma, or none (one column)
    --first-row N     the row of the table&apos;s heading or first label; the rows above are its title
    --columns C,T,Q,Y the columns of the code, text, quantity and barcode type, by letter or
                      number, - for none (default A,B,C,D)
  A FILE of - is standard input; documents and lists are at most 256 MB.
Settings:
  --sheet NAME      a built-in sheet (listed below), &quot;custom&quot; for the document&apos;s own, or a
                    maker&apos;s sheet by brand and part number (&quot;Avery 5160&quot;); case does not matter
  --type NAME       the default barcode type: Code 128, EAN-13, UPC-A, QR, EAN-8, Code 39,
                    ITF-14, or any other name the application accepts
  --start N         the label position of the first label on the first sheet
  --text, --no-text          print the row&apos;s text under each code, or not
  --borders, --no-borders    draw a border round each label, or not
  --dpi N           the printer&apos;s resolution in dots per inch (72 to 4800), so that every
                    bar is whole printer dots and the checks count dots; 0 for any printer
Actions:
  --write-doc FILE  write the document as the application saves it
  --pdf FILE        write the PDF document, then print the summary
  --png FILE        write the preview picture of one sheet
    --page N        the sheet, from 1 (default 1)
    --ppmm X        pixels per millimetre (default 4; at most 3000 pixels a side)
  --check           print each row&apos;s problems, one per line, then the summary
                    (row N: error: TEXT, row N: too small: TEXT, row N: note: TEXT)
  --list-sheets     print every sheet: name, description, labels, paper (tab between)
  An output FILE of - is standard output (the report lines then go to standard
  error); a device or FIFO is written straight through, a file replaced whole.
  --help            show this text
  --version         show the version
Exit status: 0 done; 1 --check found rows with errors or an unusable sheet, or
--pdf was given a sheet whose labels do not fit; 2 bad arguments or unreadable input.
</source>
        <translation>Aufruf: quillmark-batch [--doc DATEI] [--list DATEI] [Einstellungen] [Aktionen]
Eingaben (keine: ein neues Dokument):
  --doc DATEI       ein gespeichertes Dokument, gelesen wie die Anwendung ihre eigene Datei liest
  --list DATEI      eine Liste: CSV- oder tabulatorgetrennter Text oder eine .xlsx- oder
                    .ods-Arbeitsmappe, gelesen wie die Registerkarte „Etiketten“ sie importiert;
                    ihre Zeilen werden angehängt (auch mehrmals möglich; --csv DATEI ist dasselbe)
  Wie die Listen gelesen werden, wo es sich nicht aus ihnen ergibt:
    --worksheet NAME  das Tabellenblatt einer Arbeitsmappe (Vorgabe: das erste)
    --encoding NAME   bei einer Textliste: UTF-8, UTF-16, Windows-1252, Mac-Roman, Windows-1250,
                      Windows-1251, Windows-1253, Windows-1254, Shift-JIS oder CP850
    --separator NAME  bei einer Textliste: tab, semicolon, comma oder none (eine Spalte)
    --first-row N     die Zeile mit der Überschrift oder dem ersten Etikett; die Zeilen darüber
                      sind ihr Titel
    --columns C,T,Q,Y die Spalten von Code, Text, Anzahl und Barcode-Typ, als Buchstabe oder
                      Zahl, - für keine (Vorgabe A,B,C,D)
  Eine DATEI „-“ ist die Standardeingabe; Dokumente und Listen haben höchstens 256 MB.
Einstellungen:
  --sheet NAME      ein eingebauter Bogen (siehe unten), „custom“ für den eigenen Bogen des
                    Dokuments oder ein Herstellerbogen nach Marke und Artikelnummer
                    („Avery 5160“); Groß- und Kleinschreibung spielt keine Rolle
  --type NAME       der Standard-Barcode-Typ: Code 128, EAN-13, UPC-A, QR, EAN-8, Code 39,
                    ITF-14 oder jeder andere Name, den die Anwendung annimmt
  --start N         die Position des ersten Etiketts auf dem ersten Bogen
  --text, --no-text          den Text der Zeile unter jeden Code drucken oder nicht
  --borders, --no-borders    einen Rahmen um jedes Etikett zeichnen oder nicht
  --dpi N           die Auflösung des Druckers in Punkten pro Zoll (72 bis 4800), damit jeder
                    Strich aus ganzen Druckerpunkten besteht und die Prüfungen Punkte zählen;
                    0 für einen beliebigen Drucker
Aktionen:
  --write-doc DATEI das Dokument schreiben, wie die Anwendung es speichert
  --pdf DATEI       das PDF-Dokument schreiben, dann die Zusammenfassung ausgeben
  --png DATEI       das Vorschaubild eines Bogens schreiben
    --page N        der Bogen, ab 1 (Vorgabe 1)
    --ppmm X        Pixel pro Millimeter (Vorgabe 4; höchstens 3000 Pixel je Seite)
  --check           die Probleme jeder Zeile ausgeben, eines pro Zeile, dann die Zusammenfassung
                    (row N: error: TEXT, row N: too small: TEXT, row N: note: TEXT)
  --list-sheets     jeden Bogen ausgeben: Name, Beschreibung, Etiketten, Papier (durch Tabulator
                    getrennt)
  Eine Ausgabe-DATEI „-“ ist die Standardausgabe (die Meldungen gehen dann in die
  Standardfehlerausgabe); ein Gerät oder FIFO wird direkt beschrieben, eine Datei als Ganzes
  ersetzt.
  --help            diesen Text anzeigen
  --version         die Version anzeigen
Exit-Status: 0 erledigt; 1 --check hat Zeilen mit Fehlern oder einen unbrauchbaren Bogen gefunden,
oder --pdf wurde ein Bogen gegeben, dessen Etiketten nicht passen; 2 falsche Argumente oder
unlesbare Eingabe.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an encoding (--help lists them).</source>
        <translation>„%1“ ist keine Kodierung (--help listet sie auf).</translation>
    </message>
    <message>
        <source>--separator needs tab, semicolon, comma or none, not &quot;%1&quot;.</source>
        <translation>--separator braucht tab, semicolon, comma oder none, nicht „%1“.</translation>
    </message>
    <message>
        <source>--columns needs the columns of the code, text, quantity and type, as A,B,C,D (- for none), not &quot;%1&quot;.</source>
        <translation>--columns braucht die Spalten von Code, Text, Anzahl und Typ, etwa A,B,C,D (- für keine), nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1: line %2: %3</source>
        <comment>a file, a line number in it, what is wrong there</comment>
        <translation>%1: Zeile %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 mm, %Ln label(s)</source>
        <comment>a label&apos;s width and height, then the labels on a sheet</comment>
        <translation>
            <numerusform>%1 x %2 mm, %Ln Etikett</numerusform>
            <numerusform>%1 x %2 mm, %Ln Etiketten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <comment>a paper&apos;s width and height</comment>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>%1, %2 x %3 mm</source>
        <comment>a paper&apos;s name (A4), then its width and height</comment>
        <translation>%1, %2 x %3 mm</translation>
    </message>
    <message>
        <source>The sheet template %1 replaces the maker&apos;s sheet of that name, but it cannot be used: %2 The maker&apos;s sheet and the sheets made like it are left out.</source>
        <translation>Die Bogenvorlage %1 ersetzt den gleichnamigen Bogen des Herstellers, lässt sich aber nicht verwenden: %2 Der Bogen des Herstellers und die ihm entsprechenden Bögen werden ausgelassen.</translation>
    </message>
    <message>
        <source>Skipped a sheet template file that could not be read: %1</source>
        <translation>Eine Datei mit Bogenvorlagen ließ sich nicht lesen und wurde übersprungen: %1</translation>
    </message>
</context>
<context>
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation>Etiketten werden geprüft…</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message numerus="yes">
        <source>%n dot(s)</source>
        <comment>a size in a printer&apos;s dots, within a sentence</comment>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use bigger labels or shorter text.</source>
        <translation>Zu klein zum Scannen: Die Quadrate des QR-Codes wären auf einem Drucker mit %3 dpi %1 (%2 mm) groß, nötig sind mindestens %4 (%5 mm). Gedruckt wird trotzdem, aber nehmen Sie größere Etiketten oder kürzeren Text.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use labels at least %6 mm wide or a shorter code.</source>
        <translation>Zu klein zum Scannen: Die dünnsten Striche wären auf einem Drucker mit %3 dpi %1 breit (%2 mm), nötig sind mindestens %4 (%5 mm). Gedruckt wird trotzdem, aber nehmen Sie Etiketten von mindestens %6 mm Breite oder einen kürzeren Code.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks.</source>
        <translation>Keine Schrift auf diesem Computer kann %1 darstellen; das wird leer gedruckt.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the package %2.</source>
        <translation>Keine Schrift auf diesem Computer kann %1 darstellen; das wird leer gedruckt. Installieren Sie das Paket %2.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the packages %2 and %3.</source>
        <translation>Keine Schrift auf diesem Computer kann %1 darstellen; das wird leer gedruckt. Installieren Sie die Pakete %2 und %3.</translation>
    </message>
    <message>
        <source>This code cannot be made.</source>
        <translation>Dieser Code lässt sich nicht erzeugen.</translation>
    </message>
    <message>
        <source>The numbers under the barcode will not print on labels this small.</source>
        <translation>Die Ziffern unter dem Barcode werden auf so kleinen Etiketten nicht gedruckt.</translation>
    </message>
    <message>
        <source>The text line will not print on labels this small.</source>
        <translation>Die Textzeile wird auf so kleinen Etiketten nicht gedruckt.</translation>
    </message>
    <message>
        <source>Some text does not fit on the label and will be cut off.</source>
        <translation>Ein Teil des Textes passt nicht auf das Etikett und wird abgeschnitten.</translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 mm (at least %2 mm is needed). It will still print, but use bigger labels or shorter text.</source>
        <translation>Zu klein zum Scannen: Die Quadrate des QR-Codes wären %1 mm groß (nötig sind mindestens %2 mm). Gedruckt wird trotzdem, aber nehmen Sie größere Etiketten oder kürzeren Text.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 mm wide (at least %2 mm is needed). It will still print, but use bigger labels or a shorter code.</source>
        <translation>Zu klein zum Scannen: Die dünnsten Striche wären %1 mm breit (nötig sind mindestens %2 mm). Gedruckt wird trotzdem, aber nehmen Sie größere Etiketten oder einen kürzeren Code.</translation>
    </message>
</context>
<context>
    <name>ChoiceNames</name>
    <message>
        <source>None: one column</source>
        <translation>Keines: eine Spalte</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
</context>
<context>
    <name>CodeText</name>
    <message>
        <source>a space</source>
        <translation>ein Leerzeichen</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>einen Tabulator</translation>
    </message>
    <message>
        <source>a non-breaking space</source>
        <translation>ein geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>a narrow non-breaking space</source>
        <translation>ein schmales geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>a soft hyphen (U+00AD)</source>
        <translation>einen weichen Trennstrich (U+00AD)</translation>
    </message>
    <message>
        <source>a zero-width space (U+200B)</source>
        <translation>ein Leerzeichen ohne Breite (U+200B)</translation>
    </message>
    <message>
        <source>a zero-width non-joiner (U+200C)</source>
        <translation>einen Bindungsverhinderer ohne Breite (U+200C)</translation>
    </message>
    <message>
        <source>a zero-width joiner (U+200D)</source>
        <translation>einen Verbinder ohne Breite (U+200D)</translation>
    </message>
    <message>
        <source>a left-to-right mark (U+200E)</source>
        <translation>eine Links-nach-rechts-Marke (U+200E)</translation>
    </message>
    <message>
        <source>a right-to-left mark (U+200F)</source>
        <translation>eine Rechts-nach-links-Marke (U+200F)</translation>
    </message>
    <message>
        <source>a word joiner (U+2060)</source>
        <translation>einen Wortverbinder (U+2060)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (U+FEFF)</source>
        <translation>ein geschütztes Leerzeichen ohne Breite (U+FEFF)</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>a space of another kind (%1)</source>
        <translation>ein Leerzeichen anderer Art (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>ein unsichtbares Zeichen (%1)</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EAN</name>
    <message>
        <source>Excel may have dropped a leading 0 — check this code.</source>
        <translation>Excel hat eventuell eine führende 0 entfernt – prüfen Sie diesen Code.</translation>
    </message>
    <message>
        <source>These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a spreadsheet dropped a leading 0, use 0 followed by these digits.</source>
        <translation>Diese 13 Ziffern sind ein vollständiger EAN-13-Code, daher bekommt der ITF-14-Code eine neue Prüfziffer. Falls eine Tabellenkalkulation eine führende 0 entfernt hat, geben Sie 0 gefolgt von diesen Ziffern ein.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Liste importieren</translation>
    </message>
    <message>
        <source>Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</source>
        <translation>Listen (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The page width is not a usable number. Type it again.</source>
        <translation>Die Seitenbreite ist keine gültige Zahl. Geben Sie den Wert erneut ein.</translation>
    </message>
    <message>
        <source>The page height is not a usable number. Type it again.</source>
        <translation>Die Seitenhöhe ist keine gültige Zahl. Geben Sie den Wert erneut ein.</translation>
    </message>
    <message>
        <source>The label width is not a usable number. Type it again.</source>
        <translation>Die Etikettenbreite ist keine gültige Zahl. Geben Sie den Wert erneut ein.</translation>
    </message>
    <message>
        <source>The label height is not a usable number. Type it again.</source>
        <translation>Die Etikettenhöhe ist keine gültige Zahl. Geben Sie den Wert erneut ein.</translation>
    </message>
    <message>
        <source>The top margin is not a usable number. Type it again.</source>
        <translation>Der obere Rand ist keine gültige Zahl. Geben Sie den Wert erneut ein.</translation>
    </message>
    <message>
        <source>The left margin is not a usable number. Type it again.</source>
        <translation>Der linke Rand ist keine gültige Zahl. Geben Sie den Wert erneut ein.</translation>
    </message>
    <message>
        <source>The gap across is not a usable number. Type it again.</source>
        <translation>Der waagerechte Abstand ist keine gültige Zahl. Geben Sie den Wert erneut ein.</translation>
    </message>
    <message>
        <source>The gap down is not a usable number. Type it again.</source>
        <translation>Der senkrechte Abstand ist keine gültige Zahl. Geben Sie den Wert erneut ein.</translation>
    </message>
    <message>
        <source>The page width must be between 10 and 2000 mm.</source>
        <translation>Die Seitenbreite muss zwischen 10 und 2000 mm liegen.</translation>
    </message>
    <message>
        <source>The page height must be between 10 and 2000 mm.</source>
        <translation>Die Seitenhöhe muss zwischen 10 und 2000 mm liegen.</translation>
    </message>
    <message>
        <source>The label width must be more than 0 and at most 2000 mm.</source>
        <translation>Die Etikettenbreite muss größer als 0 und höchstens 2000 mm sein.</translation>
    </message>
    <message>
        <source>The label height must be more than 0 and at most 2000 mm.</source>
        <translation>Die Etikettenhöhe muss größer als 0 und höchstens 2000 mm sein.</translation>
    </message>
    <message>
        <source>The top margin must be between 0 and 2000 mm.</source>
        <translation>Der obere Rand muss zwischen 0 und 2000 mm liegen.</translation>
    </message>
    <message>
        <source>The left margin must be between 0 and 2000 mm.</source>
        <translation>Der linke Rand muss zwischen 0 und 2000 mm liegen.</translation>
    </message>
    <message>
        <source>The gap across must be between 0 and 2000 mm.</source>
        <translation>Der waagerechte Abstand muss zwischen 0 und 2000 mm liegen.</translation>
    </message>
    <message>
        <source>The gap down must be between 0 and 2000 mm.</source>
        <translation>Der senkrechte Abstand muss zwischen 0 und 2000 mm liegen.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm wide: the label width is too big for %1 columns.</source>
        <translation>%1 Etiketten zu %2 mm brauchen %3 mm, aber die Seite ist %4 mm breit: Die Etikettenbreite ist für %1 Spalten zu groß.</translation>
    </message>
    <message>
        <source>With a gap across of %1 mm the labels need %2 mm, but the page is %3 mm wide: make the gap across smaller.</source>
        <translation>Mit einem waagerechten Abstand von %1 mm brauchen die Etiketten %2 mm, aber die Seite ist %3 mm breit: Verkleinern Sie den waagerechten Abstand.</translation>
    </message>
    <message>
        <source>With a left margin of %1 mm the labels reach %2 mm, but the page is %3 mm wide: make the left margin smaller.</source>
        <translation>Mit einem linken Rand von %1 mm reichen die Etiketten bis %2 mm, aber die Seite ist %3 mm breit: Verkleinern Sie den linken Rand.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm high: the label height is too big for %1 rows.</source>
        <translation>%1 Etiketten zu %2 mm brauchen %3 mm, aber die Seite ist %4 mm hoch: Die Etikettenhöhe ist für %1 Reihen zu groß.</translation>
    </message>
    <message>
        <source>With a gap down of %1 mm the labels need %2 mm, but the page is %3 mm high: make the gap down smaller.</source>
        <translation>Mit einem senkrechten Abstand von %1 mm brauchen die Etiketten %2 mm, aber die Seite ist %3 mm hoch: Verkleinern Sie den senkrechten Abstand.</translation>
    </message>
    <message>
        <source>With a top margin of %1 mm the labels reach %2 mm, but the page is %3 mm high: make the top margin smaller.</source>
        <translation>Mit einem oberen Rand von %1 mm reichen die Etiketten bis %2 mm, aber die Seite ist %3 mm hoch: Verkleinern Sie den oberen Rand.</translation>
    </message>
    <message>
        <source>Columns must be between 1 and %1.</source>
        <translation>Die Spaltenzahl muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>Rows must be between 1 and %1.</source>
        <translation>Die Zeilenzahl muss zwischen 1 und %1 liegen.</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quillmark guide</source>
        <translation>Quillmark-Anleitung</translation>
    </message>
    <message>
        <source>Your list</source>
        <translation>Ihre Liste</translation>
    </message>
    <message>
        <source>Each row is one label: its code, a line of text if you want one, how many to print, and a barcode type when it differs from the sheet&apos;s. Add rows one by one, import a list (CSV), paste rows copied from a spreadsheet, or add a numbered series.</source>
        <translation>Jede Zeile ist ein Etikett: sein Code, auf Wunsch eine Textzeile, die Anzahl der Drucke und ein Barcode-Typ, wenn er von dem des Bogens abweicht. Fügen Sie Zeilen einzeln hinzu, importieren Sie eine Liste (CSV), fügen Sie aus einer Tabelle kopierte Zeilen ein oder legen Sie eine nummerierte Reihe an.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Die Prüfungen</translation>
    </message>
    <message>
        <source>Every code is checked as you type. A note in red under a row means that code cannot be made in its barcode type: the row is left out until you correct it. &quot;Too small to scan&quot; means the bars would be too thin on these labels: choose bigger labels, a shorter code or another type. The summary under the preview counts them all.</source>
        <translation>Jeder Code wird schon beim Tippen geprüft. Ein roter Hinweis unter einer Zeile bedeutet, dass sich dieser Code in seinem Barcode-Typ nicht erzeugen lässt: Die Zeile wird ausgelassen, bis Sie sie korrigieren. „Zu klein zum Scannen“ bedeutet, dass die Striche auf diesen Etiketten zu dünn würden: Wählen Sie größere Etiketten, einen kürzeren Code oder einen anderen Typ. Die Zusammenfassung unter der Vorschau zählt alle auf.</translation>
    </message>
    <message>
        <source>Printing at 100 %</source>
        <translation>Drucken mit 100 %</translation>
    </message>
    <message>
        <source>In the print dialog, print at 100 % (actual size), never &quot;fit to page&quot;: only then does each label land on a label of the sheet. Try one page on plain paper first and hold it against a sheet of labels.</source>
        <translation>Drucken Sie im Druckdialog mit 100 % (tatsächliche Größe), nie mit „An Seite anpassen“: Nur dann landet jedes Etikett auf einem Etikett des Bogens. Drucken Sie zuerst eine Seite auf Normalpapier und halten Sie sie gegen einen Etikettenbogen.</translation>
    </message>
    <message>
        <source>Thermal label printers</source>
        <translation>Thermo-Etikettendrucker</translation>
    </message>
    <message>
        <source>A label printer prints whole dots. Choose its resolution on the Sheet tab under &quot;Printer resolution&quot; (203, 300 or 600 dpi, or type it): every bar is then a whole number of dots and the checks count dots, so a bar under 2 dots is too small to scan. Leave it at &quot;Any printer&quot; for office printers.</source>
        <translation>Ein Etikettendrucker druckt ganze Punkte. Wählen Sie seine Auflösung auf der Registerkarte „Bogen“ unter „Druckerauflösung“ (203, 300 oder 600 dpi, oder tippen Sie sie ein): Jeder Strich ist dann eine ganze Zahl von Punkten, und die Prüfungen zählen Punkte, sodass ein Strich unter 2 Punkten zu klein zum Scannen ist. Lassen Sie für Bürodrucker „Beliebiger Drucker“ eingestellt.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Tabellenblatt</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Barcode-Typ</translation>
    </message>
    <message>
        <source>The first rows, as they will be read</source>
        <translation>Die ersten Zeilen, wie sie gelesen werden</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>No codes were found with these choices.</source>
        <translation>Mit diesen Einstellungen wurden keine Codes gefunden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatisch: %1</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Row %1 is a title, left out: %2</source>
        <translation>Zeile %1 ist ein Titel und wird ausgelassen: %2</translation>
    </message>
    <message>
        <source>Row %1 is the heading, left out: %2</source>
        <translation>Zeile %1 ist die Überschrift und wird ausgelassen: %2</translation>
    </message>
    <message>
        <source>No title or heading: every row with a code is a label.</source>
        <translation>Kein Titel und keine Überschrift: Jede Zeile mit einem Code ist ein Etikett.</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message>
        <source>The first line (%1) looked like a title, so it was skipped.</source>
        <translation>Die erste Zeile (%1) sah wie ein Titel aus und wurde übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln lines (%1) looked like a title, so they were skipped.</source>
        <translation>
            <numerusform>Die erste Zeile (%1) sah wie ein Titel aus und wurde übersprungen.</numerusform>
            <numerusform>Die ersten %Ln Zeilen (%1) sahen wie ein Titel aus und wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like a title, so it was skipped.</source>
        <translation>Zeile %1 (%2) sah wie ein Titel aus und wurde übersprungen.</translation>
    </message>
    <message>
        <source>Lines %1 (%2) looked like a title, so they were skipped.</source>
        <translation>Die Zeilen %1 (%2) sahen wie ein Titel aus und wurden übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln row(s).</source>
        <translation>
            <numerusform>%Ln Zeile hinzugefügt.</numerusform>
            <numerusform>%Ln Zeilen hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No codes were found in that file.</source>
        <translation>In dieser Datei wurden keine Codes gefunden.</translation>
    </message>
    <message>
        <source>No codes were found in the copied text.</source>
        <translation>Im kopierten Text wurden keine Codes gefunden.</translation>
    </message>
    <message>
        <source>The first line (sep=%1) named the separator, so it was skipped.</source>
        <translation>Die erste Zeile (sep=%1) nannte das Trennzeichen und wurde übersprungen.</translation>
    </message>
    <message>
        <source>The first line (%1) looked like column headings, so it was skipped.</source>
        <translation>Die erste Zeile (%1) sah wie Spaltenüberschriften aus und wurde übersprungen.</translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like column headings, so it was skipped.</source>
        <translation>Zeile %1 (%2) sah wie Spaltenüberschriften aus und wurde übersprungen.</translation>
    </message>
    <message>
        <source>Row %1 had a quantity that could not be read and was set to 1.</source>
        <translation>Zeile %1 hatte eine unlesbare Anzahl; sie wurde auf 1 gesetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity that could not be read and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln Zeile hatte eine unlesbare Anzahl und wurde auf 1 gesetzt (Zeile %1).</numerusform>
            <numerusform>%Ln Zeilen hatten eine unlesbare Anzahl und wurden auf 1 gesetzt (Zeilen %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 asked for more than %2 labels and was set to %2.</source>
        <translation>Zeile %1 verlangte mehr als %2 Etiketten und wurde auf %2 gesetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows asked for more than %2 labels and were set to %2 (rows %1).</source>
        <translation>
            <numerusform>%Ln Zeile verlangte mehr als %2 Etiketten und wurde auf %2 gesetzt (Zeile %1).</numerusform>
            <numerusform>%Ln Zeilen verlangten mehr als %2 Etiketten und wurden auf %2 gesetzt (Zeilen %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity with a fraction and was rounded to a whole number.</source>
        <translation>Zeile %1 hatte eine Anzahl mit Nachkommastellen und wurde auf eine ganze Zahl gerundet.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1).</source>
        <translation>
            <numerusform>%Ln Zeile hatte eine Anzahl mit Nachkommastellen und wurde gerundet (Zeile %1).</numerusform>
            <numerusform>%Ln Zeilen hatten eine Anzahl mit Nachkommastellen und wurden auf ganze Zahlen gerundet (Zeilen %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity of 0 and was set to 1.</source>
        <translation>Zeile %1 hatte die Anzahl 0 und wurde auf 1 gesetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity of 0 and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln Zeile hatte die Anzahl 0 und wurde auf 1 gesetzt (Zeile %1).</numerusform>
            <numerusform>%Ln Zeilen hatten die Anzahl 0 und wurden auf 1 gesetzt (Zeilen %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-8 and were read as Windows-1252.</source>
        <translation>Einige Zeichen waren kein gültiges UTF-8 und wurden als Windows-1252 gelesen.</translation>
    </message>
    <message>
        <source>The text was read as Mac OS Roman, as older Mac programs save it.</source>
        <translation>Der Text wurde als Mac OS Roman gelesen, wie ältere Mac-Programme ihn speichern.</translation>
    </message>
    <message>
        <source>The text was read as %1.</source>
        <translation>Der Text wurde als %1 gelesen.</translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-16 and were replaced by &quot;�&quot;.</source>
        <translation>Einige Zeichen waren kein gültiges UTF-16 und wurden durch „�“ ersetzt.</translation>
    </message>
    <message>
        <source>The file ended in the middle of a character, which was left out.</source>
        <translation>Die Datei endete mitten in einem Zeichen; es wurde weggelassen.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>This is a picture, not a CSV list.</source>
        <translation>Das ist ein Bild, keine CSV-Liste.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a CSV list.</source>
        <translation>Das ist ein PDF-Dokument, keine CSV-Liste.</translation>
    </message>
    <message>
        <source>This is a compressed archive, not a CSV list.</source>
        <translation>Das ist ein komprimiertes Archiv, keine CSV-Liste.</translation>
    </message>
    <message>
        <source>This is not a text file, so it cannot be a CSV list.</source>
        <translation>Das ist keine Textdatei und kann daher keine CSV-Liste sein.</translation>
    </message>
    <message>
        <source>This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.</source>
        <translation>Das ist eine Tabellendatei, keine CSV-Liste. Wählen Sie in Ihrer Tabellenkalkulation „Speichern unter“ und das CSV-Format.</translation>
    </message>
</context>
<context>
    <name>ListNotes</name>
    <message>
        <source>That file could not be read.</source>
        <translation>Diese Datei konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln numbered label(s).</source>
        <translation>
            <numerusform>%Ln nummeriertes Etikett hinzugefügt.</numerusform>
            <numerusform>%Ln nummerierte Etiketten hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %Ln row(s) will be removed.</source>
        <translation>
            <numerusform>Ihre %Ln Zeile wird entfernt.</numerusform>
            <numerusform>Ihre %Ln Zeilen werden entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln row(s)</source>
        <translation>
            <numerusform>%Ln Zeile entfernen</numerusform>
            <numerusform>Alle %Ln Zeilen entfernen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Funktion vorschlagen</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Über Quillmark</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste &amp;rows</source>
        <translation>&amp;Zeilen einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Quillmark &amp;guide</source>
        <translation>Quillmark-&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Opening the list</source>
        <translation>Liste wird geöffnet</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Your list is kept in:</source>
        <translation>Ihre Liste wird gespeichert in:</translation>
    </message>
    <message>
        <source>nowhere: this list is not saved</source>
        <translation>nirgends: Diese Liste wird nicht gespeichert</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Usage: %1 [options] [files...]
Barcode labels on office label sheets and label-printer rolls.

Options:
  -h, --help     Shows this help.
  -v, --version  Shows the version.
  -demo          Replaces the list by the sample list.

Arguments:
  files          Lists to add at start: CSV or tab-separated text, .xlsx or .ods workbooks.
</source>
        <translation>Aufruf: %1 [Optionen] [Dateien...]
Barcode-Etiketten auf Büro-Etikettenbögen und Etikettendrucker-Rollen.

Optionen:
  -h, --help     Zeigt diese Hilfe.
  -v, --version  Zeigt die Version.
  -demo          Ersetzt die Liste durch die Beispielliste.

Argumente:
  Dateien        Listen, die beim Start hinzugefügt werden: CSV- oder tabulatorgetrennter Text, .xlsx- oder .ods-Arbeitsmappen.
</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous sheet</source>
        <translation>Vorheriger Bogen</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Bogen %1 von %2</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Nächster Bogen</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Wird vorbereitet…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;open&quot;&gt;Open&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;open&quot;&gt;Öffnen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>PreviewState</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %Ln page(s).</source>
        <translation>
            <numerusform>%1 gespeichert – %Ln Seite.</numerusform>
            <numerusform>%1 gespeichert – %Ln Seiten.</numerusform>
        </translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Ein Maß des Bogens ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>%1 Check the Sheet tab.</source>
        <comment>a sentence on what is wrong with the sheet</comment>
        <translation>%1 Prüfen Sie die Registerkarte „Bogen“.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the name a saved PDF is first offered under, before .pdf</comment>
        <translation>Etiketten</translation>
    </message>
</context>
<context>
    <name>PrinterResolution</name>
    <message>
        <source>Any printer</source>
        <translation>Beliebiger Drucker</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Druckerauflösung</translation>
    </message>
    <message>
        <source>Type the printer&apos;s resolution in dots per inch, from %1 to %2, or choose Any printer.</source>
        <translation>Geben Sie die Auflösung des Druckers in Punkten pro Zoll ein, von %1 bis %2, oder wählen Sie „Beliebiger Drucker“.</translation>
    </message>
    <message>
        <source>Label printers print whole dots (203 or 300 dpi). With the resolution set, every bar is a whole number of dots, so codes scan, and the checks count dots.</source>
        <translation>Etikettendrucker drucken ganze Punkte (203 oder 300 dpi). Mit eingestellter Auflösung ist jeder Strich eine ganze Zahl von Punkten, sodass sich die Codes scannen lassen, und die Prüfungen zählen Punkte.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed to %1.</source>
        <translation>In %1 gedruckt.</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>Konnte nicht in %1 drucken.</translation>
    </message>
    <message>
        <source>%1 has no paper size that holds %2 pages; nothing was printed.</source>
        <translation>%1 hat kein Papierformat, auf das Seiten von %2 passen; es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>It has no paper of %1, so the pages go on its %2 paper.</source>
        <translation>Er hat kein Papier im Format %1, daher kommen die Seiten auf sein Papier %2.</translation>
    </message>
    <message>
        <source>Could not print: %1 did not take the job.</source>
        <translation>Drucken nicht möglich: %1 hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>Sent to %1, drawn for its %2 dpi.</source>
        <translation>An %1 gesendet, für seine %2 dpi gezeichnet.</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>An %1 gesendet.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the print job&apos;s name in the printer&apos;s queue</comment>
        <translation>Etiketten</translation>
    </message>
</context>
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
    <name>RegularFile</name>
    <message>
        <source>%1 is larger than 256 MB; split it.</source>
        <translation>%1 ist größer als 256 MB; teilen Sie die Datei auf.</translation>
    </message>
    <message>
        <source>%1 could not be read: it is not a regular file.</source>
        <translation>%1 konnte nicht gelesen werden: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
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
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>RowsEditor</name>
    <message>
        <source>Add a label</source>
        <translation>Etikett hinzufügen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Add a numbered series…</source>
        <translation>Nummerierte Reihe hinzufügen…</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Nach Code sortieren</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Beispielliste</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>No labels yet. Add a label, import a list (CSV) or open the sample list.</source>
        <translation>Noch keine Etiketten. Fügen Sie ein Etikett hinzu, importieren Sie eine Liste (CSV) oder öffnen Sie die Beispielliste.</translation>
    </message>
    <message>
        <source>Replace your list with the sample list?</source>
        <translation>Ihre Liste durch die Beispielliste ersetzen?</translation>
    </message>
    <message>
        <source>Replace with the sample list</source>
        <translation>Durch die Beispielliste ersetzen</translation>
    </message>
    <message>
        <source>Remove all rows?</source>
        <translation>Alle Zeilen entfernen?</translation>
    </message>
    <message>
        <source>Edit → Undo brings them back.</source>
        <translation>Bearbeiten → Rückgängig holt sie zurück.</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Liste importieren</translation>
    </message>
    <message>
        <source>A list from a spreadsheet (an .xlsx or .ods workbook, or a CSV file) can have up to four columns: code, text, quantity, barcode type (for example EAN-13 or QR). A heading row is skipped.</source>
        <translation>Eine Liste aus einer Tabellenkalkulation (eine .xlsx- oder .ods-Arbeitsmappe oder eine CSV-Datei) kann bis zu vier Spalten haben: Code, Text, Anzahl, Barcode-Typ (zum Beispiel EAN-13 oder QR). Eine Überschriftenzeile wird übersprungen.</translation>
    </message>
</context>
<context>
    <name>SeriesDialog</name>
    <message>
        <source>Numbered series</source>
        <translation>Nummerierte Reihe</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Before the number</source>
        <translation>Vor der Nummer</translation>
    </message>
    <message>
        <source>First number:</source>
        <translation>Erste Nummer:</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Wie viele:</translation>
    </message>
    <message>
        <source>Count up by:</source>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <source>Digits (zeros in front):</source>
        <translation>Stellen (mit führenden Nullen):</translation>
    </message>
    <message>
        <source>After the number</source>
        <translation>Nach der Nummer</translation>
    </message>
    <message>
        <source>Each label</source>
        <translation>Jedes Etikett</translation>
    </message>
    <message>
        <source>Text on the label (optional)</source>
        <translation>Text auf dem Etikett (optional)</translation>
    </message>
    <message>
        <source>Copies of each:</source>
        <translation>Exemplare von jedem:</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Barcode-Typ</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Wie der Bogen (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Request a feature</source>
        <translation>Funktion vorschlagen</translation>
    </message>
    <message>
        <source>If no email app opens, write to:</source>
        <translation>Wenn sich kein E-Mail-Programm öffnet, schreiben Sie an:</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Support-Adresse</translation>
    </message>
    <message>
        <source>Everything stays on this device.</source>
        <translation>Alles bleibt auf diesem Gerät.</translation>
    </message>
</context>
<context>
    <name>SheetChoices</name>
    <message>
        <source>Used last</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Built-in sheets</source>
        <translation>Eingebaute Bögen</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Eigener Bogen</translation>
    </message>
</context>
<context>
    <name>SheetForm</name>
    <message>
        <source>Start at label %L1 of %L2</source>
        <translation>Bei Etikett %L1 von %L2 beginnen</translation>
    </message>
    <message>
        <source>%1 A row can choose its own type on the Labels tab.</source>
        <translation>%1 Eine Zeile kann auf der Registerkarte „Etiketten“ ihren eigenen Typ wählen.</translation>
    </message>
</context>
<context>
    <name>SheetPicker</name>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Search: brand, part number, size, paper</source>
        <translation>Suche: Marke, Artikelnummer, Größe, Papier</translation>
    </message>
    <message>
        <source>Search sheets</source>
        <translation>Bögen durchsuchen</translation>
    </message>
    <message>
        <source>No sheet matches “%1”.</source>
        <translation>Kein Bogen passt zu „%1“.</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Barcode type for the sheet</source>
        <translation>Barcode-Typ für den Bogen</translation>
    </message>
    <message>
        <source>Print the text line under the code</source>
        <translation>Textzeile unter dem Code drucken</translation>
    </message>
    <message>
        <source>Print a border round each label (cut lines)</source>
        <translation>Rahmen um jedes Etikett drucken (Schnittlinien)</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Etikettenbogen</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Page width (mm)</source>
        <translation>Seitenbreite (mm)</translation>
    </message>
    <message>
        <source>Page height (mm)</source>
        <translation>Seitenhöhe (mm)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Label width (mm)</source>
        <translation>Etikettenbreite (mm)</translation>
    </message>
    <message>
        <source>Label height (mm)</source>
        <translation>Etikettenhöhe (mm)</translation>
    </message>
    <message>
        <source>Top margin (mm)</source>
        <translation>Oberer Rand (mm)</translation>
    </message>
    <message>
        <source>Left margin (mm)</source>
        <translation>Linker Rand (mm)</translation>
    </message>
    <message>
        <source>Gap across (mm)</source>
        <translation>Abstand waagerecht (mm)</translation>
    </message>
    <message>
        <source>Gap down (mm)</source>
        <translation>Abstand senkrecht (mm)</translation>
    </message>
    <message>
        <source>Use this to finish a sheet that is partly used: label 1 is top left, counting across.</source>
        <translation>Damit brauchen Sie einen angebrochenen Bogen auf: Etikett 1 ist oben links, gezählt wird zeilenweise.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message numerus="yes">
        <source>A4, %Ln labels, %1 x %2 mm</source>
        <extracomment>An A4 sheet: how many labels, then a label&apos;s width and height</extracomment>
        <translation>
            <numerusform>A4, %Ln Etikett, %1 x %2 mm</numerusform>
            <numerusform>A4, %Ln Etiketten, %1 x %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>A4, 1 full-page label</source>
        <translation>A4, 1 ganzseitiges Etikett</translation>
    </message>
    <message numerus="yes">
        <source>US Letter, %Ln labels, %1 x %2 in</source>
        <extracomment>A US Letter sheet: how many labels, then a label&apos;s width and height in inches</extracomment>
        <translation>
            <numerusform>US Letter, %Ln Etikett, %1 x %2 Zoll</numerusform>
            <numerusform>US Letter, %Ln Etiketten, %1 x %2 Zoll</numerusform>
        </translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 mm</source>
        <translation>Etikettendrucker-Rolle, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 in (%3 x %4 mm)</source>
        <extracomment>A label&apos;s width and height in inches, then rounded to millimetres</extracomment>
        <translation>Etikettendrucker-Rolle, %1 x %2 Zoll (%3 x %4 mm)</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 mm</source>
        <translation>Versandetikett, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 in</source>
        <extracomment>A label&apos;s width and height in inches</extracomment>
        <translation>Versandetikett, %1 x %2 Zoll</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillmark is already open with this list but does not answer. Close it, or end it, and start Quillmark again; the list was not touched.</source>
        <translation>Quillmark ist mit dieser Liste bereits geöffnet, antwortet aber nicht. Schließen oder beenden Sie es und starten Sie Quillmark erneut; die Liste wurde nicht verändert.</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>%1: less</source>
        <translation>%1: weniger</translation>
    </message>
    <message>
        <source>%1: more</source>
        <translation>%1: mehr</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved list could not be read, so it was kept as %1 and a new list was started.</source>
        <translation>Ihre gespeicherte Liste konnte nicht gelesen werden; sie wurde als %1 aufbewahrt und eine neue Liste begonnen.</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Eigener Bogen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Beispielliste</translation>
    </message>
    <message>
        <source>Nothing was added: with these rows your list would be larger than 256 MB, too large to be saved and opened again. Split the list, or remove rows first.</source>
        <translation>Nichts wurde hinzugefügt: Mit diesen Zeilen wäre Ihre Liste größer als 256 MB, zu groß, um gespeichert und wieder geöffnet zu werden. Teilen Sie die Liste auf oder entfernen Sie zuerst Zeilen.</translation>
    </message>
    <message numerus="yes">
        <source>Paste of %Ln row(s)</source>
        <translation>
            <numerusform>Einfügen von %Ln Zeile</numerusform>
            <numerusform>Einfügen von %Ln Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %Ln row(s)</source>
        <translation>
            <numerusform>Import von %Ln Zeile</numerusform>
            <numerusform>Import von %Ln Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Nach Code sortieren</translation>
    </message>
    <message>
        <source>Changes could not be saved: the saved list could not be opened, so it is kept as it was.</source>
        <translation>Änderungen konnten nicht gespeichert werden: Die gespeicherte Liste ließ sich nicht öffnen und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Your list is still here, and saving is tried again on the next change.</source>
        <translation>Änderungen konnten nicht gespeichert werden. Ihre Liste ist noch da, und bei der nächsten Änderung wird erneut gespeichert.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The labels do not fit on the page. %1</source>
        <translation>Die Etiketten passen nicht auf die Seite. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 sheet(s)</source>
        <comment>how many sheets: &apos;… labels on %1.&apos;</comment>
        <translation>
            <numerusform>%1 Bogen</numerusform>
            <numerusform>%1 Bögen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 label(s) on %2.</source>
        <translation>
            <numerusform>%1 Etikett auf %2.</numerusform>
            <numerusform>%1 Etiketten auf %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list asks for %1 labels, but one document can hold %2: only the first %2 are made. Split the list to print the rest.</source>
        <translation>Die Liste verlangt %1 Etiketten, aber ein Dokument fasst %2: Nur die ersten %2 werden erstellt. Teilen Sie die Liste auf, um den Rest zu drucken.</translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) has a problem and will be left out.</source>
        <translation>
            <numerusform>%1 Zeile hat ein Problem und wird ausgelassen.</numerusform>
            <numerusform>%1 Zeilen haben ein Problem und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) is too small to scan on these labels: see the red notes on the Labels tab.</source>
        <translation>
            <numerusform>%1 Zeile ist auf diesen Etiketten zu klein zum Scannen: Siehe die roten Hinweise auf der Registerkarte „Etiketten“.</numerusform>
            <numerusform>%1 Zeilen sind auf diesen Etiketten zu klein zum Scannen: Siehe die roten Hinweise auf der Registerkarte „Etiketten“.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking labels…</source>
        <translation>Etiketten werden geprüft…</translation>
    </message>
    <message numerus="yes">
        <source>Text is cut off on %1 row(s).</source>
        <translation>
            <numerusform>In %1 Zeile wird Text abgeschnitten.</numerusform>
            <numerusform>In %1 Zeilen wird Text abgeschnitten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The numbers under the barcode will not print on %1 row(s): the labels are too small.</source>
        <translation>
            <numerusform>Die Ziffern unter dem Barcode werden in %1 Zeile nicht gedruckt: Die Etiketten sind zu klein.</numerusform>
            <numerusform>Die Ziffern unter dem Barcode werden in %1 Zeilen nicht gedruckt: Die Etiketten sind zu klein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print at 100% (actual size), not &apos;fit to page&apos;.</source>
        <translation>Drucken Sie mit 100 % (tatsächliche Größe), nicht mit „An Seite anpassen“.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Copyright %1 The Quillmark developers. Quillmark is free software: you may pass it on and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Copyright %1 Die Quillmark-Entwickler. Quillmark ist freie Software: Sie dürfen es unter der GNU General Public License, Version 3 oder später, weitergeben und verändern. Es wird ohne jede Gewährleistung geliefert.</translation>
    </message>
</context>
<context>
    <name>Symbologies</name>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>Letters, numbers and symbols, up to 80 characters. Good for SKUs and stock codes.</source>
        <translation>Buchstaben, Ziffern und Zeichen, bis zu 80 Zeichen. Gut für Artikelnummern und Lagercodes.</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.</source>
        <translation>12 Ziffern (die Prüfziffer wird ergänzt) oder 13 Ziffern (die Prüfziffer wird geprüft). Waren im Einzelhandel.</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.</source>
        <translation>11 Ziffern (die Prüfziffer wird ergänzt) oder 12 Ziffern (die Prüfziffer wird geprüft). Waren im Einzelhandel Nordamerikas.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Any text or web link. Phones can scan it.</source>
        <translation>Beliebiger Text oder Weblink. Mit dem Handy scannbar.</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.</source>
        <translation>7 Ziffern (die Prüfziffer wird ergänzt) oder 8 Ziffern (die Prüfziffer wird geprüft). Kleine Verpackungen im Einzelhandel.</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.</source>
        <translation>Großbuchstaben, Ziffern, Leerzeichen und - . $ / + %, bis zu 40 Zeichen. Kleinbuchstaben werden zu Großbuchstaben. In Fabriken und Büros verbreitet.</translation>
    </message>
    <message>
        <source>ITF-14 (cartons)</source>
        <translation>ITF-14 (Kartons)</translation>
    </message>
    <message>
        <source>13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.</source>
        <translation>13 Ziffern (die Prüfziffer wird ergänzt) oder 14 Ziffern (die Prüfziffer wird geprüft). Umkartons und Versandkisten.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Westeuropäisch (Windows-1252)</translation>
    </message>
    <message>
        <source>Mac OS Roman</source>
        <translation>Mac OS Roman</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griechisch (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Türkisch (Windows-1254)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japanisch (Shift-JIS)</translation>
    </message>
    <message>
        <source>Western European (DOS, code page 850)</source>
        <translation>Westeuropäisch (DOS, Codepage 850)</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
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
<context>
    <name>Undo</name>
    <message>
        <source>Add a label</source>
        <translation>Etikett hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Barcode-Typ</translation>
    </message>
    <message>
        <source>Numbered series</source>
        <translation>Nummerierte Reihe</translation>
    </message>
    <message>
        <source>Text line</source>
        <translation>Textzeile</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Druckerauflösung</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Eigener Bogen</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Startposition</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>This workbook unpacks to more than 256 MB, far more than a list of labels, so nothing was added.</source>
        <translation>Diese Arbeitsmappe ist entpackt größer als 256 MB, weit mehr als eine Etikettenliste; daher wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>This workbook holds XML declarations that spreadsheet programs never write, so it was not read and nothing was added.</source>
        <translation>Diese Arbeitsmappe enthält XML-Deklarationen, die Tabellenkalkulationen nie schreiben; sie wurde daher nicht gelesen und nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>This workbook has no worksheets, so nothing was added.</source>
        <translation>Diese Arbeitsmappe hat keine Tabellenblätter; daher wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>This workbook has no worksheet named &quot;%1&quot;; its worksheets are %2.</source>
        <translation>Diese Arbeitsmappe hat kein Tabellenblatt namens „%1“; ihre Tabellenblätter sind %2.</translation>
    </message>
    <message>
        <source>This workbook is damaged or incomplete, so nothing was added.</source>
        <translation>Diese Arbeitsmappe ist beschädigt oder unvollständig; daher wurde nichts hinzugefügt.</translation>
    </message>
</context>
</TS>
