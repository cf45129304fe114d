<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written</source>
        <comment>why a file could not be saved: &quot;Could not save labels.pdf: …&quot;</comment>
        <translation>het bestand kon niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>BarcodeError</name>
    <message>
        <source>Wrong number of digits: this type takes %1 or %2.</source>
        <translation>Verkeerd aantal cijfers: dit type heeft %1 of %2 cijfers.</translation>
    </message>
    <message>
        <source>The last digit (check digit) is wrong. It should be %1.</source>
        <translation>Het laatste cijfer (controlecijfer) klopt niet. Het moet %1 zijn.</translation>
    </message>
    <message>
        <source>The code contains %1, which cannot go in a %2 barcode.</source>
        <comment>%1 names an unseen character, %2 is the barcode type</comment>
        <translation>De code bevat %1, dat niet in een %2-streepjescode kan.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot go in a %2 barcode.</source>
        <translation>Het teken &quot;%1&quot; kan niet in een %2-streepjescode.</translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation>De code is leeg.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only, and the code contains %1.</source>
        <comment>%1 names an unseen character</comment>
        <translation>Dit type streepjescode accepteert alleen cijfers, en de code bevat %1.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only.</source>
        <translation>Dit type streepjescode accepteert alleen cijfers.</translation>
    </message>
    <message>
        <source>The code is too long for this barcode type.</source>
        <translation>De code is te lang voor dit type streepjescode.</translation>
    </message>
    <message>
        <source>Excel shortened this number: format the column as Text and save again.</source>
        <translation>Excel heeft dit getal ingekort: maak de kolom op als Tekst en sla opnieuw op.</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>There is no sheet &quot;%1&quot;. The closest are %2 (--list-sheets lists them all).</source>
        <translation>Er is geen vel ‘%1’. Het meest in de buurt komen %2 (--list-sheets toont ze allemaal).</translation>
    </message>
    <message>
        <source>Sheets:
</source>
        <translation>Vellen:
</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 heeft een waarde nodig.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of at least %2, not &quot;%3&quot;.</source>
        <translation>%1 heeft een geheel getal van minstens %2 nodig, niet ‘%3’.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a barcode type (--help lists them).</source>
        <translation>‘%1’ is geen barcodetype (--help toont ze).</translation>
    </message>
    <message>
        <source>--dpi needs a resolution from %1 to %2 dots per inch, or 0, not &quot;%3&quot;.</source>
        <translation>--dpi heeft een resolutie van %1 tot %2 punten per inch nodig, of 0, niet ‘%3’.</translation>
    </message>
    <message>
        <source>--ppmm needs a number above 0, not &quot;%1&quot;.</source>
        <translation>--ppmm heeft een getal groter dan 0 nodig, niet ‘%1’.</translation>
    </message>
    <message>
        <source>Unknown argument: %1 (see --help).</source>
        <translation>Onbekend argument: %1 (zie --help).</translation>
    </message>
    <message>
        <source>--page and --ppmm belong to --png.</source>
        <translation>--page en --ppmm horen bij --png.</translation>
    </message>
    <message>
        <source>%1 is both an input and an output, and would be replaced; nothing was written.</source>
        <translation>%1 is zowel invoer als uitvoer en zou worden vervangen; er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 is named for two outputs, and one would replace the other; nothing was written.</source>
        <translation>%1 is voor twee uitvoerbestanden opgegeven, en het ene zou het andere vervangen; er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: it is in no text encoding we know.</source>
        <translation>%1 kon niet worden gelezen: het staat in geen tekstcodering die wij kennen.</translation>
    </message>
    <message>
        <source>%1 is not a Quillmark document.</source>
        <translation>%1 is geen Quillmark-document.</translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Een maat van het vel is niet bruikbaar.</translation>
    </message>
    <message>
        <source>Making the PDF</source>
        <translation>PDF wordt gemaakt</translation>
    </message>
    <message>
        <source>No PDF can be made on this sheet: %1</source>
        <translation>Op dit vel kan geen PDF worden gemaakt: %1</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>Het PDF-document kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>No picture can be made of this sheet: %1</source>
        <translation>Van dit vel kan geen afbeelding worden gemaakt: %1</translation>
    </message>
    <message>
        <source>There is no sheet %1: the document has %2.</source>
        <translation>Er is geen vel %1: het document heeft er %2.</translation>
    </message>
    <message>
        <source>The picture of sheet %1 could not be made.</source>
        <translation>De afbeelding van vel %1 kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>%1 was not written: the document would be larger than 256 MB, too large to be opened again. Split the list.</source>
        <translation>%1 is niet geschreven: het document zou groter worden dan 256 MB, te groot om weer te openen. Splits de lijst.</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Standaardinvoer</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>Standaarduitvoer</translation>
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
        <translation>Gebruik: quillmark-batch [--doc BESTAND] [--list BESTAND] [instellingen] [acties]
Invoer (geen: een nieuw document):
  --doc BESTAND     een opgeslagen document, gelezen zoals de toepassing haar eigen bestand leest
  --list BESTAND    een lijst: CSV- of tabgescheiden tekst, of een .xlsx- of .ods-werkmap,
                    gelezen zoals het tabblad Etiketten hem importeert; de rijen worden achteraan
                    toegevoegd (mag meer dan eens; --csv BESTAND is hetzelfde)
  Hoe de lijsten worden gelezen, waar dat niet uit henzelf blijkt:
    --worksheet NAAM  het werkblad van een werkmap (standaard: het eerste)
    --encoding NAAM   van een tekstlijst: UTF-8, UTF-16, Windows-1252, Mac-Roman, Windows-1250,
                      Windows-1251, Windows-1253, Windows-1254, Shift-JIS of CP850
    --separator NAAM  van een tekstlijst: tab, semicolon, comma of none (één kolom)
    --first-row N     de rij met de kopregel van de tabel of het eerste etiket; de rijen erboven
                      zijn de titel
    --columns C,T,Q,Y de kolommen van code, tekst, aantal en barcodetype, als letter of
                      nummer, - voor geen (standaard A,B,C,D)
  Een BESTAND ‘-’ is de standaardinvoer; documenten en lijsten zijn hoogstens 256 MB.
Instellingen:
  --sheet NAAM      een ingebouwd vel (zie hieronder), ‘custom’ voor het eigen vel van het
                    document, of een vel van een fabrikant op merk en artikelnummer
                    (‘Avery 5160’); hoofdletters maken niet uit
  --type NAAM       het standaard barcodetype: Code 128, EAN-13, UPC-A, QR, EAN-8, Code 39,
                    ITF-14 of elke andere naam die de toepassing aanneemt
  --start N         de positie van het eerste etiket op het eerste vel
  --text, --no-text          de tekst van de rij onder elke code afdrukken of niet
  --borders, --no-borders    een rand om elk etiket tekenen of niet
  --dpi N           de resolutie van de printer in punten per inch (72 tot 4800), zodat elk
                    streepje uit hele printerpunten bestaat en de controles punten tellen;
                    0 voor elke printer
Acties:
  --write-doc BESTAND  het document schrijven zoals de toepassing het opslaat
  --pdf BESTAND     het PDF-document schrijven en daarna de samenvatting tonen
  --png BESTAND     de voorbeeldafbeelding van één vel schrijven
    --page N        het vel, vanaf 1 (standaard 1)
    --ppmm X        pixels per millimeter (standaard 4; hoogstens 3000 pixels per zijde)
  --check           de problemen van elke rij tonen, één per regel, en daarna de samenvatting
                    (row N: error: TEKST, row N: too small: TEKST, row N: note: TEKST)
  --list-sheets     elk vel tonen: naam, beschrijving, etiketten, papier (gescheiden door tabs)
  Een uitvoer-BESTAND ‘-’ is de standaarduitvoer (de meldingen gaan dan naar de
  standaardfoutuitvoer); een apparaat of FIFO wordt rechtstreeks beschreven, een bestand in
  zijn geheel vervangen.
  --help            deze tekst tonen
  --version         de versie tonen
Afsluitstatus: 0 klaar; 1 --check vond rijen met fouten of een onbruikbaar vel, of --pdf kreeg
een vel waarop de etiketten niet passen; 2 onjuiste argumenten of onleesbare invoer.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an encoding (--help lists them).</source>
        <translation>‘%1’ is geen tekstcodering (--help toont ze).</translation>
    </message>
    <message>
        <source>--separator needs tab, semicolon, comma or none, not &quot;%1&quot;.</source>
        <translation>--separator heeft tab, semicolon, comma of none nodig, niet ‘%1’.</translation>
    </message>
    <message>
        <source>--columns needs the columns of the code, text, quantity and type, as A,B,C,D (- for none), not &quot;%1&quot;.</source>
        <translation>--columns heeft de kolommen van code, tekst, aantal en type nodig, zoals A,B,C,D (- voor geen), niet ‘%1’.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1: line %2: %3</source>
        <comment>a file, a line number in it, what is wrong there</comment>
        <translation>%1: regel %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 mm, %Ln label(s)</source>
        <comment>a label&apos;s width and height, then the labels on a sheet</comment>
        <translation>
            <numerusform>%1 x %2 mm, %Ln etiket</numerusform>
            <numerusform>%1 x %2 mm, %Ln etiketten</numerusform>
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
        <translation>Het velsjabloon %1 vervangt het vel van de fabrikant met die naam, maar is niet bruikbaar: %2 Het vel van de fabrikant en de gelijkwaardige vellen zijn weggelaten.</translation>
    </message>
    <message>
        <source>Skipped a sheet template file that could not be read: %1</source>
        <translation>Een bestand met velsjablonen kon niet worden gelezen en is overgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation>Etiketten worden gecontroleerd…</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message numerus="yes">
        <source>%n dot(s)</source>
        <comment>a size in a printer&apos;s dots, within a sentence</comment>
        <translation>
            <numerusform>%n punt</numerusform>
            <numerusform>%n punten</numerusform>
        </translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use bigger labels or shorter text.</source>
        <translation>Te klein om te scannen: de vierkantjes van de QR-code zouden op een printer van %3 dpi %1 (%2 mm) zijn, en er zijn minstens %4 (%5 mm) nodig. Er wordt toch afgedrukt, maar neem grotere etiketten of kortere tekst.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use labels at least %6 mm wide or a shorter code.</source>
        <translation>Te klein om te scannen: de dunste streepjes zouden op een printer van %3 dpi %1 breed zijn (%2 mm), en er zijn minstens %4 (%5 mm) nodig. Er wordt toch afgedrukt, maar neem etiketten van minstens %6 mm breed of een kortere code.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks.</source>
        <translation>Geen enkel lettertype op deze computer kan %1 weergeven; dat wordt blanco afgedrukt.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the package %2.</source>
        <translation>Geen enkel lettertype op deze computer kan %1 weergeven; dat wordt blanco afgedrukt. Installeer het pakket %2.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the packages %2 and %3.</source>
        <translation>Geen enkel lettertype op deze computer kan %1 weergeven; dat wordt blanco afgedrukt. Installeer de pakketten %2 en %3.</translation>
    </message>
    <message>
        <source>This code cannot be made.</source>
        <translation>Deze code kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The numbers under the barcode will not print on labels this small.</source>
        <translation>De cijfers onder de streepjescode worden op zulke kleine etiketten niet afgedrukt.</translation>
    </message>
    <message>
        <source>The text line will not print on labels this small.</source>
        <translation>De tekstregel wordt op zulke kleine etiketten niet afgedrukt.</translation>
    </message>
    <message>
        <source>Some text does not fit on the label and will be cut off.</source>
        <translation>Een deel van de tekst past niet op het etiket en wordt afgekapt.</translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 mm (at least %2 mm is needed). It will still print, but use bigger labels or shorter text.</source>
        <translation>Te klein om te scannen: de vierkantjes van de QR-code zouden %1 mm zijn (er is minstens %2 mm nodig). Er wordt toch afgedrukt, maar neem grotere etiketten of kortere tekst.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 mm wide (at least %2 mm is needed). It will still print, but use bigger labels or a shorter code.</source>
        <translation>Te klein om te scannen: de dunste streepjes zouden %1 mm breed zijn (er is minstens %2 mm nodig). Er wordt toch afgedrukt, maar neem grotere etiketten of een kortere code.</translation>
    </message>
</context>
<context>
    <name>ChoiceNames</name>
    <message>
        <source>None: one column</source>
        <translation>Geen: één kolom</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Puntkomma (;)</translation>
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
        <translation>een spatie</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>een tab</translation>
    </message>
    <message>
        <source>a non-breaking space</source>
        <translation>een vaste spatie</translation>
    </message>
    <message>
        <source>a narrow non-breaking space</source>
        <translation>een smalle vaste spatie</translation>
    </message>
    <message>
        <source>a soft hyphen (U+00AD)</source>
        <translation>een zacht afbreekstreepje (U+00AD)</translation>
    </message>
    <message>
        <source>a zero-width space (U+200B)</source>
        <translation>een spatie zonder breedte (U+200B)</translation>
    </message>
    <message>
        <source>a zero-width non-joiner (U+200C)</source>
        <translation>een niet-verbinder zonder breedte (U+200C)</translation>
    </message>
    <message>
        <source>a zero-width joiner (U+200D)</source>
        <translation>een verbinder zonder breedte (U+200D)</translation>
    </message>
    <message>
        <source>a left-to-right mark (U+200E)</source>
        <translation>een links-naar-rechtsmarkering (U+200E)</translation>
    </message>
    <message>
        <source>a right-to-left mark (U+200F)</source>
        <translation>een rechts-naar-linksmarkering (U+200F)</translation>
    </message>
    <message>
        <source>a word joiner (U+2060)</source>
        <translation>een woordverbinder (U+2060)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (U+FEFF)</source>
        <translation>een vaste spatie zonder breedte (U+FEFF)</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>een regeleinde</translation>
    </message>
    <message>
        <source>a space of another kind (%1)</source>
        <translation>een ander soort spatie (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>een onzichtbaar teken (%1)</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>EAN</name>
    <message>
        <source>Excel may have dropped a leading 0 — check this code.</source>
        <translation>Excel heeft misschien een voorloopnul weggelaten – controleer deze code.</translation>
    </message>
    <message>
        <source>These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a spreadsheet dropped a leading 0, use 0 followed by these digits.</source>
        <translation>Deze 13 cijfers vormen een volledige EAN-13-code, dus krijgt de ITF-14-code een nieuw controlecijfer. Heeft een spreadsheet een voorloopnul weggelaten, gebruik dan 0 gevolgd door deze cijfers.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Een lijst importeren</translation>
    </message>
    <message>
        <source>Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</source>
        <translation>Lijsten (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Pdf-document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The page width is not a usable number. Type it again.</source>
        <translation>De paginabreedte is geen bruikbaar getal. Typ de waarde opnieuw.</translation>
    </message>
    <message>
        <source>The page height is not a usable number. Type it again.</source>
        <translation>De paginahoogte is geen bruikbaar getal. Typ de waarde opnieuw.</translation>
    </message>
    <message>
        <source>The label width is not a usable number. Type it again.</source>
        <translation>De etiketbreedte is geen bruikbaar getal. Typ de waarde opnieuw.</translation>
    </message>
    <message>
        <source>The label height is not a usable number. Type it again.</source>
        <translation>De etikethoogte is geen bruikbaar getal. Typ de waarde opnieuw.</translation>
    </message>
    <message>
        <source>The top margin is not a usable number. Type it again.</source>
        <translation>De bovenmarge is geen bruikbaar getal. Typ de waarde opnieuw.</translation>
    </message>
    <message>
        <source>The left margin is not a usable number. Type it again.</source>
        <translation>De linkermarge is geen bruikbaar getal. Typ de waarde opnieuw.</translation>
    </message>
    <message>
        <source>The gap across is not a usable number. Type it again.</source>
        <translation>De tussenruimte horizontaal is geen bruikbaar getal. Typ de waarde opnieuw.</translation>
    </message>
    <message>
        <source>The gap down is not a usable number. Type it again.</source>
        <translation>De tussenruimte verticaal is geen bruikbaar getal. Typ de waarde opnieuw.</translation>
    </message>
    <message>
        <source>The page width must be between 10 and 2000 mm.</source>
        <translation>De paginabreedte moet tussen 10 en 2000 mm liggen.</translation>
    </message>
    <message>
        <source>The page height must be between 10 and 2000 mm.</source>
        <translation>De paginahoogte moet tussen 10 en 2000 mm liggen.</translation>
    </message>
    <message>
        <source>The label width must be more than 0 and at most 2000 mm.</source>
        <translation>De etiketbreedte moet groter zijn dan 0 en hoogstens 2000 mm.</translation>
    </message>
    <message>
        <source>The label height must be more than 0 and at most 2000 mm.</source>
        <translation>De etikethoogte moet groter zijn dan 0 en hoogstens 2000 mm.</translation>
    </message>
    <message>
        <source>The top margin must be between 0 and 2000 mm.</source>
        <translation>De bovenmarge moet tussen 0 en 2000 mm liggen.</translation>
    </message>
    <message>
        <source>The left margin must be between 0 and 2000 mm.</source>
        <translation>De linkermarge moet tussen 0 en 2000 mm liggen.</translation>
    </message>
    <message>
        <source>The gap across must be between 0 and 2000 mm.</source>
        <translation>De tussenruimte horizontaal moet tussen 0 en 2000 mm liggen.</translation>
    </message>
    <message>
        <source>The gap down must be between 0 and 2000 mm.</source>
        <translation>De tussenruimte verticaal moet tussen 0 en 2000 mm liggen.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm wide: the label width is too big for %1 columns.</source>
        <translation>%1 etiketten van %2 mm hebben %3 mm nodig, maar de pagina is %4 mm breed: de etiketbreedte is te groot voor %1 kolommen.</translation>
    </message>
    <message>
        <source>With a gap across of %1 mm the labels need %2 mm, but the page is %3 mm wide: make the gap across smaller.</source>
        <translation>Met een horizontale tussenruimte van %1 mm hebben de etiketten %2 mm nodig, maar de pagina is %3 mm breed: maak de horizontale tussenruimte kleiner.</translation>
    </message>
    <message>
        <source>With a left margin of %1 mm the labels reach %2 mm, but the page is %3 mm wide: make the left margin smaller.</source>
        <translation>Met een linkermarge van %1 mm lopen de etiketten tot %2 mm, maar de pagina is %3 mm breed: maak de linkermarge kleiner.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm high: the label height is too big for %1 rows.</source>
        <translation>%1 etiketten van %2 mm hebben %3 mm nodig, maar de pagina is %4 mm hoog: de etikethoogte is te groot voor %1 rijen.</translation>
    </message>
    <message>
        <source>With a gap down of %1 mm the labels need %2 mm, but the page is %3 mm high: make the gap down smaller.</source>
        <translation>Met een verticale tussenruimte van %1 mm hebben de etiketten %2 mm nodig, maar de pagina is %3 mm hoog: maak de verticale tussenruimte kleiner.</translation>
    </message>
    <message>
        <source>With a top margin of %1 mm the labels reach %2 mm, but the page is %3 mm high: make the top margin smaller.</source>
        <translation>Met een bovenmarge van %1 mm lopen de etiketten tot %2 mm, maar de pagina is %3 mm hoog: maak de bovenmarge kleiner.</translation>
    </message>
    <message>
        <source>Columns must be between 1 and %1.</source>
        <translation>Het aantal kolommen moet tussen 1 en %1 liggen.</translation>
    </message>
    <message>
        <source>Rows must be between 1 and %1.</source>
        <translation>Het aantal rijen moet tussen 1 en %1 liggen.</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quillmark guide</source>
        <translation>Quillmark-handleiding</translation>
    </message>
    <message>
        <source>Your list</source>
        <translation>Uw lijst</translation>
    </message>
    <message>
        <source>Each row is one label: its code, a line of text if you want one, how many to print, and a barcode type when it differs from the sheet&apos;s. Add rows one by one, import a list (CSV), paste rows copied from a spreadsheet, or add a numbered series.</source>
        <translation>Elke rij is één etiket: de code, desgewenst een regel tekst, hoeveel er moeten worden afgedrukt en een barcodetype als dat afwijkt van dat van het vel. Voeg rijen één voor één toe, importeer een lijst (CSV), plak rijen die u uit een spreadsheet hebt gekopieerd of voeg een genummerde reeks toe.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>De controles</translation>
    </message>
    <message>
        <source>Every code is checked as you type. A note in red under a row means that code cannot be made in its barcode type: the row is left out until you correct it. &quot;Too small to scan&quot; means the bars would be too thin on these labels: choose bigger labels, a shorter code or another type. The summary under the preview counts them all.</source>
        <translation>Elke code wordt gecontroleerd terwijl u typt. Een rode melding onder een rij betekent dat die code niet in zijn barcodetype kan worden gemaakt: de rij wordt overgeslagen tot u hem verbetert. ‘Te klein om te scannen’ betekent dat de streepjes op deze etiketten te dun zouden worden: kies grotere etiketten, een kortere code of een ander type. De samenvatting onder het voorbeeld telt ze allemaal.</translation>
    </message>
    <message>
        <source>Printing at 100 %</source>
        <translation>Afdrukken op 100 %</translation>
    </message>
    <message>
        <source>In the print dialog, print at 100 % (actual size), never &quot;fit to page&quot;: only then does each label land on a label of the sheet. Try one page on plain paper first and hold it against a sheet of labels.</source>
        <translation>Druk in het afdrukvenster af op 100 % (werkelijke grootte), nooit met ‘passend op pagina’: alleen dan komt elk etiket op een etiket van het vel terecht. Druk eerst één pagina af op gewoon papier en houd die tegen een vel etiketten.</translation>
    </message>
    <message>
        <source>Thermal label printers</source>
        <translation>Thermische etikettenprinters</translation>
    </message>
    <message>
        <source>A label printer prints whole dots. Choose its resolution on the Sheet tab under &quot;Printer resolution&quot; (203, 300 or 600 dpi, or type it): every bar is then a whole number of dots and the checks count dots, so a bar under 2 dots is too small to scan. Leave it at &quot;Any printer&quot; for office printers.</source>
        <translation>Een etikettenprinter drukt hele punten af. Kies de resolutie op het tabblad Vel onder ‘Printerresolutie’ (203, 300 of 600 dpi, of typ hem in): elk streepje is dan een geheel aantal punten en de controles tellen punten, zodat een streepje van minder dan 2 punten te klein is om te scannen. Laat het voor kantoorprinters op ‘Elke printer’ staan.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import %1</source>
        <translation>%1 importeren</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Inlezen</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Werkblad</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Tekstcodering</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Eerste rij</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Barcodetype</translation>
    </message>
    <message>
        <source>The first rows, as they will be read</source>
        <translation>De eerste rijen, zoals ze worden gelezen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>No codes were found with these choices.</source>
        <translation>Met deze keuzes zijn geen codes gevonden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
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
        <translation>Geen</translation>
    </message>
    <message>
        <source>Row %1 is a title, left out: %2</source>
        <translation>Rij %1 is een titel en wordt overgeslagen: %2</translation>
    </message>
    <message>
        <source>Row %1 is the heading, left out: %2</source>
        <translation>Rij %1 is de kopregel en wordt overgeslagen: %2</translation>
    </message>
    <message>
        <source>No title or heading: every row with a code is a label.</source>
        <translation>Geen titel of kopregel: elke rij met een code is een etiket.</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message>
        <source>The first line (%1) looked like a title, so it was skipped.</source>
        <translation>De eerste regel (%1) leek een titel en is overgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln lines (%1) looked like a title, so they were skipped.</source>
        <translation>
            <numerusform>De eerste regel (%1) leek een titel en is overgeslagen.</numerusform>
            <numerusform>De eerste %Ln regels (%1) leken een titel en zijn overgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like a title, so it was skipped.</source>
        <translation>Regel %1 (%2) leek een titel en is overgeslagen.</translation>
    </message>
    <message>
        <source>Lines %1 (%2) looked like a title, so they were skipped.</source>
        <translation>De regels %1 (%2) leken een titel en zijn overgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln row(s).</source>
        <translation>
            <numerusform>%Ln rij toegevoegd.</numerusform>
            <numerusform>%Ln rijen toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>No codes were found in that file.</source>
        <translation>Er zijn geen codes gevonden in dat bestand.</translation>
    </message>
    <message>
        <source>No codes were found in the copied text.</source>
        <translation>Er zijn geen codes gevonden in de gekopieerde tekst.</translation>
    </message>
    <message>
        <source>The first line (sep=%1) named the separator, so it was skipped.</source>
        <translation>De eerste regel (sep=%1) noemde het scheidingsteken en is overgeslagen.</translation>
    </message>
    <message>
        <source>The first line (%1) looked like column headings, so it was skipped.</source>
        <translation>De eerste regel (%1) leek op kolomkoppen en is overgeslagen.</translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like column headings, so it was skipped.</source>
        <translation>Regel %1 (%2) leek op kolomkoppen en is overgeslagen.</translation>
    </message>
    <message>
        <source>Row %1 had a quantity that could not be read and was set to 1.</source>
        <translation>Rij %1 had een onleesbaar aantal en is op 1 gezet.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity that could not be read and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln rij had een onleesbaar aantal en is op 1 gezet (rij %1).</numerusform>
            <numerusform>%Ln rijen hadden een onleesbaar aantal en zijn op 1 gezet (rijen %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 asked for more than %2 labels and was set to %2.</source>
        <translation>Rij %1 vroeg om meer dan %2 etiketten en is op %2 gezet.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows asked for more than %2 labels and were set to %2 (rows %1).</source>
        <translation>
            <numerusform>%Ln rij vroeg om meer dan %2 etiketten en is op %2 gezet (rij %1).</numerusform>
            <numerusform>%Ln rijen vroegen om meer dan %2 etiketten en zijn op %2 gezet (rijen %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity with a fraction and was rounded to a whole number.</source>
        <translation>Rij %1 had een aantal met decimalen en is afgerond op een heel getal.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1).</source>
        <translation>
            <numerusform>%Ln rij had een aantal met decimalen en is afgerond (rij %1).</numerusform>
            <numerusform>%Ln rijen hadden een aantal met decimalen en zijn afgerond op hele getallen (rijen %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity of 0 and was set to 1.</source>
        <translation>Rij %1 had aantal 0 en is op 1 gezet.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity of 0 and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln rij had aantal 0 en is op 1 gezet (rij %1).</numerusform>
            <numerusform>%Ln rijen hadden aantal 0 en zijn op 1 gezet (rijen %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-8 and were read as Windows-1252.</source>
        <translation>Sommige tekens waren geen geldige UTF-8 en zijn gelezen als Windows-1252.</translation>
    </message>
    <message>
        <source>The text was read as Mac OS Roman, as older Mac programs save it.</source>
        <translation>De tekst is gelezen als Mac OS Roman, zoals oudere Mac-programma&apos;s hem opslaan.</translation>
    </message>
    <message>
        <source>The text was read as %1.</source>
        <translation>De tekst is gelezen als %1.</translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-16 and were replaced by &quot;�&quot;.</source>
        <translation>Sommige tekens waren geen geldige UTF-16 en zijn vervangen door &quot;�&quot;.</translation>
    </message>
    <message>
        <source>The file ended in the middle of a character, which was left out.</source>
        <translation>Het bestand eindigde midden in een teken, dat is weggelaten.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>This is a picture, not a CSV list.</source>
        <translation>Dit is een afbeelding, geen CSV-lijst.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a CSV list.</source>
        <translation>Dit is een PDF-document, geen CSV-lijst.</translation>
    </message>
    <message>
        <source>This is a compressed archive, not a CSV list.</source>
        <translation>Dit is een gecomprimeerd archief, geen CSV-lijst.</translation>
    </message>
    <message>
        <source>This is not a text file, so it cannot be a CSV list.</source>
        <translation>Dit is geen tekstbestand en kan dus geen CSV-lijst zijn.</translation>
    </message>
    <message>
        <source>This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.</source>
        <translation>Dit is een spreadsheetbestand, geen CSV-lijst. Kies in uw spreadsheetprogramma Opslaan als en de CSV-indeling.</translation>
    </message>
</context>
<context>
    <name>ListNotes</name>
    <message>
        <source>That file could not be read.</source>
        <translation>Dat bestand kon niet worden gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln numbered label(s).</source>
        <translation>
            <numerusform>%Ln genummerd etiket toegevoegd.</numerusform>
            <numerusform>%Ln genummerde etiketten toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %Ln row(s) will be removed.</source>
        <translation>
            <numerusform>Uw rij wordt verwijderd.</numerusform>
            <numerusform>Uw %Ln rijen worden verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln row(s)</source>
        <translation>
            <numerusform>De rij verwijderen</numerusform>
            <numerusform>Alle %Ln rijen verwijderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Een functie voorstellen</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Over Quillmark</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Knippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Ko&amp;piëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>Paste &amp;rows</source>
        <translation>&amp;Rijen plakken</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importeren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Opslaan als &amp;PDF…</translation>
    </message>
    <message>
        <source>Quillmark &amp;guide</source>
        <translation>Quillmark-&amp;handleiding</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Vel</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Opening the list</source>
        <translation>De lijst wordt geopend</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Your list is kept in:</source>
        <translation>Uw lijst wordt bewaard in:</translation>
    </message>
    <message>
        <source>nowhere: this list is not saved</source>
        <translation>nergens: deze lijst wordt niet opgeslagen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Op&amp;nieuw: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Op&amp;nieuw</translation>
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
        <translation>Gebruik: %1 [opties] [bestanden...]
Barcode-etiketten op kantooretiketvellen en rollen voor etikettenprinters.

Opties:
  -h, --help     Toont deze hulp.
  -v, --version  Toont de versie.
  -demo          Vervangt de lijst door de voorbeeldlijst.

Argumenten:
  bestanden      Lijsten om bij het starten toe te voegen: CSV- of door tabs gescheiden tekst, .xlsx- of .ods-werkmappen.
</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous sheet</source>
        <translation>Vorig vel</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Vel %1 van %2</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Volgend vel</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Voorbereiden…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;open&quot;&gt;Open&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;open&quot;&gt;Openen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>PreviewState</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>%1 kon niet worden opgeslagen: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %Ln page(s).</source>
        <translation>
            <numerusform>%1 opgeslagen — %Ln pagina.</numerusform>
            <numerusform>%1 opgeslagen — %Ln pagina’s.</numerusform>
        </translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Een maat van het vel is niet bruikbaar.</translation>
    </message>
    <message>
        <source>%1 Check the Sheet tab.</source>
        <comment>a sentence on what is wrong with the sheet</comment>
        <translation>%1 Controleer het tabblad Vel.</translation>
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
        <translation>Elke printer</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Printerresolutie</translation>
    </message>
    <message>
        <source>Type the printer&apos;s resolution in dots per inch, from %1 to %2, or choose Any printer.</source>
        <translation>Typ de resolutie van de printer in punten per inch, van %1 tot %2, of kies Elke printer.</translation>
    </message>
    <message>
        <source>Label printers print whole dots (203 or 300 dpi). With the resolution set, every bar is a whole number of dots, so codes scan, and the checks count dots.</source>
        <translation>Etikettenprinters drukken hele punten af (203 of 300 dpi). Met de resolutie ingesteld is elk streepje een geheel aantal punten, zodat codes scanbaar zijn, en tellen de controles punten.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed to %1.</source>
        <translation>Afgedrukt naar %1.</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>Kon niet afdrukken naar %1.</translation>
    </message>
    <message>
        <source>%1 has no paper size that holds %2 pages; nothing was printed.</source>
        <translation>%1 heeft geen papierformaat waar pagina’s van %2 op passen; er is niets afgedrukt.</translation>
    </message>
    <message>
        <source>It has no paper of %1, so the pages go on its %2 paper.</source>
        <translation>Er is geen papier van %1, dus komen de pagina’s op het papier %2.</translation>
    </message>
    <message>
        <source>Could not print: %1 did not take the job.</source>
        <translation>Kon niet afdrukken: %1 heeft de taak niet aangenomen.</translation>
    </message>
    <message>
        <source>Sent to %1, drawn for its %2 dpi.</source>
        <translation>Verzonden naar %1, getekend voor zijn %2 dpi.</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>Verzonden naar %1.</translation>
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
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Step the quantity</source>
        <translation>Aantal aanpassen</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is larger than 256 MB; split it.</source>
        <translation>%1 is groter dan 256 MB; splits het bestand.</translation>
    </message>
    <message>
        <source>%1 could not be read: it is not a regular file.</source>
        <translation>%1 kon niet worden gelezen: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 kon niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>RowLine</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (vel)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5, error: %6</source>
        <translation>Rij %1: code %2, tekst %3, aantal %4, %5, fout: %6</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5</source>
        <translation>Rij %1: code %2, tekst %3, aantal %4, %5</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Text on the label</source>
        <translation>Tekst op het etiket</translation>
    </message>
    <message>
        <source>Delete this label</source>
        <translation>Dit etiket verwijderen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rij %1: %2</translation>
    </message>
</context>
<context>
    <name>RowsEditor</name>
    <message>
        <source>Add a label</source>
        <translation>Een etiket toevoegen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Add a numbered series…</source>
        <translation>Een genummerde reeks toevoegen…</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Sorteren op code</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Voorbeeldlijst</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>No labels yet. Add a label, import a list (CSV) or open the sample list.</source>
        <translation>Nog geen etiketten. Voeg een etiket toe, importeer een lijst (CSV) of open de voorbeeldlijst.</translation>
    </message>
    <message>
        <source>Replace your list with the sample list?</source>
        <translation>Uw lijst vervangen door de voorbeeldlijst?</translation>
    </message>
    <message>
        <source>Replace with the sample list</source>
        <translation>Vervangen door de voorbeeldlijst</translation>
    </message>
    <message>
        <source>Remove all rows?</source>
        <translation>Alle rijen verwijderen?</translation>
    </message>
    <message>
        <source>Edit → Undo brings them back.</source>
        <translation>Bewerken → Ongedaan maken haalt ze terug.</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Een lijst importeren</translation>
    </message>
    <message>
        <source>A list from a spreadsheet (an .xlsx or .ods workbook, or a CSV file) can have up to four columns: code, text, quantity, barcode type (for example EAN-13 or QR). A heading row is skipped.</source>
        <translation>Een lijst uit een spreadsheet (een .xlsx- of .ods-werkmap, of een CSV-bestand) kan tot vier kolommen hebben: code, tekst, aantal, barcodetype (bijvoorbeeld EAN-13 of QR). Een kopregel wordt overgeslagen.</translation>
    </message>
</context>
<context>
    <name>SeriesDialog</name>
    <message>
        <source>Numbered series</source>
        <translation>Genummerde reeks</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Before the number</source>
        <translation>Vóór het nummer</translation>
    </message>
    <message>
        <source>First number:</source>
        <translation>Eerste nummer:</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Hoeveel:</translation>
    </message>
    <message>
        <source>Count up by:</source>
        <translation>Ophogen met:</translation>
    </message>
    <message>
        <source>Digits (zeros in front):</source>
        <translation>Cijfers (nullen vooraan):</translation>
    </message>
    <message>
        <source>After the number</source>
        <translation>Na het nummer</translation>
    </message>
    <message>
        <source>Each label</source>
        <translation>Elk etiket</translation>
    </message>
    <message>
        <source>Text on the label (optional)</source>
        <translation>Tekst op het etiket (optioneel)</translation>
    </message>
    <message>
        <source>Copies of each:</source>
        <translation>Exemplaren van elk:</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Barcodetype</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Zoals het vel (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 toevoegen</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Request a feature</source>
        <translation>Een functie voorstellen</translation>
    </message>
    <message>
        <source>If no email app opens, write to:</source>
        <translation>Als er geen e-mailprogramma opent, schrijf dan naar:</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Ondersteuningsadres</translation>
    </message>
    <message>
        <source>Everything stays on this device.</source>
        <translation>Alles blijft op dit apparaat.</translation>
    </message>
</context>
<context>
    <name>SheetChoices</name>
    <message>
        <source>Used last</source>
        <translation>Laatst gebruikt</translation>
    </message>
    <message>
        <source>Built-in sheets</source>
        <translation>Ingebouwde vellen</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Eigen vel</translation>
    </message>
</context>
<context>
    <name>SheetForm</name>
    <message>
        <source>Start at label %L1 of %L2</source>
        <translation>Beginnen bij etiket %L1 van %L2</translation>
    </message>
    <message>
        <source>%1 A row can choose its own type on the Labels tab.</source>
        <translation>%1 Een rij kan op het tabblad Etiketten een eigen type kiezen.</translation>
    </message>
</context>
<context>
    <name>SheetPicker</name>
    <message>
        <source>Sheet</source>
        <translation>Vel</translation>
    </message>
    <message>
        <source>Search: brand, part number, size, paper</source>
        <translation>Zoeken: merk, artikelnummer, formaat, papier</translation>
    </message>
    <message>
        <source>Search sheets</source>
        <translation>Vellen zoeken</translation>
    </message>
    <message>
        <source>No sheet matches “%1”.</source>
        <translation>Geen vel past bij ‘%1’.</translation>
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
        <translation>Barcodetype voor het vel</translation>
    </message>
    <message>
        <source>Print the text line under the code</source>
        <translation>De tekstregel onder de code afdrukken</translation>
    </message>
    <message>
        <source>Print a border round each label (cut lines)</source>
        <translation>Een rand om elk etiket afdrukken (snijlijnen)</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Etiketvel</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Vel</translation>
    </message>
    <message>
        <source>Page width (mm)</source>
        <translation>Paginabreedte (mm)</translation>
    </message>
    <message>
        <source>Page height (mm)</source>
        <translation>Paginahoogte (mm)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Label width (mm)</source>
        <translation>Etiketbreedte (mm)</translation>
    </message>
    <message>
        <source>Label height (mm)</source>
        <translation>Etikethoogte (mm)</translation>
    </message>
    <message>
        <source>Top margin (mm)</source>
        <translation>Bovenmarge (mm)</translation>
    </message>
    <message>
        <source>Left margin (mm)</source>
        <translation>Linkermarge (mm)</translation>
    </message>
    <message>
        <source>Gap across (mm)</source>
        <translation>Tussenruimte horizontaal (mm)</translation>
    </message>
    <message>
        <source>Gap down (mm)</source>
        <translation>Tussenruimte verticaal (mm)</translation>
    </message>
    <message>
        <source>Use this to finish a sheet that is partly used: label 1 is top left, counting across.</source>
        <translation>Hiermee maakt u een al gedeeltelijk gebruikt vel af: etiket 1 zit linksboven, er wordt per rij geteld.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message numerus="yes">
        <source>A4, %Ln labels, %1 x %2 mm</source>
        <extracomment>An A4 sheet: how many labels, then a label&apos;s width and height</extracomment>
        <translation>
            <numerusform>A4, %Ln etiket, %1 x %2 mm</numerusform>
            <numerusform>A4, %Ln etiketten, %1 x %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>A4, 1 full-page label</source>
        <translation>A4, 1 paginagroot etiket</translation>
    </message>
    <message numerus="yes">
        <source>US Letter, %Ln labels, %1 x %2 in</source>
        <extracomment>A US Letter sheet: how many labels, then a label&apos;s width and height in inches</extracomment>
        <translation>
            <numerusform>US Letter, %Ln etiket, %1 x %2 inch</numerusform>
            <numerusform>US Letter, %Ln etiketten, %1 x %2 inch</numerusform>
        </translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 mm</source>
        <translation>Rol voor etiketprinter, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 in (%3 x %4 mm)</source>
        <extracomment>A label&apos;s width and height in inches, then rounded to millimetres</extracomment>
        <translation>Rol voor etiketprinter, %1 x %2 inch (%3 x %4 mm)</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 mm</source>
        <translation>Verzendetiket, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 in</source>
        <extracomment>A label&apos;s width and height in inches</extracomment>
        <translation>Verzendetiket, %1 x %2 inch</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillmark is already open with this list but does not answer. Close it, or end it, and start Quillmark again; the list was not touched.</source>
        <translation>Quillmark is al geopend met deze lijst, maar reageert niet. Sluit het of beëindig het en start Quillmark opnieuw; de lijst is niet aangeraakt.</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>%1: less</source>
        <translation>%1: minder</translation>
    </message>
    <message>
        <source>%1: more</source>
        <translation>%1: meer</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved list could not be read, so it was kept as %1 and a new list was started.</source>
        <translation>Uw opgeslagen lijst kon niet worden gelezen; hij is bewaard als %1 en er is een nieuwe lijst begonnen.</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Eigen vel</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijziging</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Voorbeeldlijst</translation>
    </message>
    <message>
        <source>Nothing was added: with these rows your list would be larger than 256 MB, too large to be saved and opened again. Split the list, or remove rows first.</source>
        <translation>Er is niets toegevoegd: met deze rijen zou uw lijst groter worden dan 256 MB, te groot om op te slaan en weer te openen. Splits de lijst of verwijder eerst rijen.</translation>
    </message>
    <message numerus="yes">
        <source>Paste of %Ln row(s)</source>
        <translation>
            <numerusform>Plakken van %Ln rij</numerusform>
            <numerusform>Plakken van %Ln rijen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %Ln row(s)</source>
        <translation>
            <numerusform>Import van %Ln rij</numerusform>
            <numerusform>Import van %Ln rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Sorteren op code</translation>
    </message>
    <message>
        <source>Changes could not be saved: the saved list could not be opened, so it is kept as it was.</source>
        <translation>De wijzigingen konden niet worden opgeslagen: de opgeslagen lijst kon niet worden geopend en blijft daarom zoals hij was.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Your list is still here, and saving is tried again on the next change.</source>
        <translation>De wijzigingen konden niet worden opgeslagen. Uw lijst is er nog, en bij de volgende wijziging wordt opnieuw geprobeerd op te slaan.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The labels do not fit on the page. %1</source>
        <translation>De etiketten passen niet op de pagina. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 sheet(s)</source>
        <comment>how many sheets: &apos;… labels on %1.&apos;</comment>
        <translation>
            <numerusform>%1 vel</numerusform>
            <numerusform>%1 vellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 label(s) on %2.</source>
        <translation>
            <numerusform>%1 etiket op %2.</numerusform>
            <numerusform>%1 etiketten op %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list asks for %1 labels, but one document can hold %2: only the first %2 are made. Split the list to print the rest.</source>
        <translation>De lijst vraagt om %1 etiketten, maar één document bevat er hoogstens %2: alleen de eerste %2 worden gemaakt. Splits de lijst om de rest af te drukken.</translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) has a problem and will be left out.</source>
        <translation>
            <numerusform>%1 rij heeft een probleem en wordt overgeslagen.</numerusform>
            <numerusform>%1 rijen hebben een probleem en worden overgeslagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) is too small to scan on these labels: see the red notes on the Labels tab.</source>
        <translation>
            <numerusform>%1 rij is op deze etiketten te klein om te scannen: zie de rode opmerkingen op het tabblad Etiketten.</numerusform>
            <numerusform>%1 rijen zijn op deze etiketten te klein om te scannen: zie de rode opmerkingen op het tabblad Etiketten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking labels…</source>
        <translation>Etiketten worden gecontroleerd…</translation>
    </message>
    <message numerus="yes">
        <source>Text is cut off on %1 row(s).</source>
        <translation>
            <numerusform>Op %1 rij wordt tekst afgekapt.</numerusform>
            <numerusform>Op %1 rijen wordt tekst afgekapt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The numbers under the barcode will not print on %1 row(s): the labels are too small.</source>
        <translation>
            <numerusform>De cijfers onder de streepjescode worden op %1 rij niet afgedrukt: de etiketten zijn te klein.</numerusform>
            <numerusform>De cijfers onder de streepjescode worden op %1 rijen niet afgedrukt: de etiketten zijn te klein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print at 100% (actual size), not &apos;fit to page&apos;.</source>
        <translation>Druk af op 100% (werkelijke grootte), niet &apos;Aanpassen aan pagina&apos;.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Copyright %1 The Quillmark developers. Quillmark is free software: you may pass it on and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Copyright %1 De ontwikkelaars van Quillmark. Quillmark is vrije software: u mag het verder verspreiden en aanpassen onder de GNU General Public License, versie 3 of later. Het wordt geleverd zonder enige garantie.</translation>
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
        <translation>Letters, cijfers en tekens, tot 80 tekens. Geschikt voor artikelnummers en voorraadcodes.</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.</source>
        <translation>12 cijfers (het controlecijfer wordt toegevoegd) of 13 cijfers (het controlecijfer wordt gecontroleerd). Producten in de detailhandel.</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.</source>
        <translation>11 cijfers (het controlecijfer wordt toegevoegd) of 12 cijfers (het controlecijfer wordt gecontroleerd). Producten in de detailhandel in Noord-Amerika.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-code</translation>
    </message>
    <message>
        <source>Any text or web link. Phones can scan it.</source>
        <translation>Elke tekst of weblink. Telefoons kunnen hem scannen.</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.</source>
        <translation>7 cijfers (het controlecijfer wordt toegevoegd) of 8 cijfers (het controlecijfer wordt gecontroleerd). Kleine verpakkingen in de detailhandel.</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.</source>
        <translation>Hoofdletters, cijfers, spatie en - . $ / + %, tot 40 tekens. Kleine letters worden hoofdletters. Gebruikt in fabrieken en kantoren.</translation>
    </message>
    <message>
        <source>ITF-14 (cartons)</source>
        <translation>ITF-14 (dozen)</translation>
    </message>
    <message>
        <source>13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.</source>
        <translation>13 cijfers (het controlecijfer wordt toegevoegd) of 14 cijfers (het controlecijfer wordt gecontroleerd). Omdozen en kratten.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>West-Europees (Windows-1252)</translation>
    </message>
    <message>
        <source>Mac OS Roman</source>
        <translation>Mac OS Roman</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Centraal-Europees (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grieks (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turks (Windows-1254)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japans (Shift-JIS)</translation>
    </message>
    <message>
        <source>Western European (DOS, code page 850)</source>
        <translation>West-Europees (DOS, codetabel 850)</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>TypeMenu</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (vel)</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Barcodetype</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Zoals het vel (%1)</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Add a label</source>
        <translation>Een etiket toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leegmaken</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Barcodetype</translation>
    </message>
    <message>
        <source>Numbered series</source>
        <translation>Genummerde reeks</translation>
    </message>
    <message>
        <source>Text line</source>
        <translation>Tekstregel</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Randen</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Printerresolutie</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Vel</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Eigen vel</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Beginpositie</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>This workbook unpacks to more than 256 MB, far more than a list of labels, so nothing was added.</source>
        <translation>Deze werkmap is uitgepakt groter dan 256 MB, veel meer dan een lijst etiketten, dus er is niets toegevoegd.</translation>
    </message>
    <message>
        <source>This workbook holds XML declarations that spreadsheet programs never write, so it was not read and nothing was added.</source>
        <translation>Deze werkmap bevat XML-declaraties die spreadsheetprogramma&apos;s nooit schrijven, dus is hij niet gelezen en is er niets toegevoegd.</translation>
    </message>
    <message>
        <source>This workbook has no worksheets, so nothing was added.</source>
        <translation>Deze werkmap heeft geen werkbladen, dus er is niets toegevoegd.</translation>
    </message>
    <message>
        <source>This workbook has no worksheet named &quot;%1&quot;; its worksheets are %2.</source>
        <translation>Deze werkmap heeft geen werkblad met de naam &quot;%1&quot;; de werkbladen zijn %2.</translation>
    </message>
    <message>
        <source>This workbook is damaged or incomplete, so nothing was added.</source>
        <translation>Deze werkmap is beschadigd of onvolledig, dus er is niets toegevoegd.</translation>
    </message>
</context>
</TS>
