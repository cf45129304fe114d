<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written</source>
        <comment>why a file could not be saved: &quot;Could not save labels.pdf: …&quot;</comment>
        <translation>filen kunde inte skrivas</translation>
    </message>
</context>
<context>
    <name>BarcodeError</name>
    <message>
        <source>Wrong number of digits: this type takes %1 or %2.</source>
        <translation>Fel antal siffror: den här typen har %1 eller %2 siffror.</translation>
    </message>
    <message>
        <source>The last digit (check digit) is wrong. It should be %1.</source>
        <translation>Den sista siffran (kontrollsiffran) är fel. Den ska vara %1.</translation>
    </message>
    <message>
        <source>The code contains %1, which cannot go in a %2 barcode.</source>
        <comment>%1 names an unseen character, %2 is the barcode type</comment>
        <translation>Koden innehåller %1, som inte kan ingå i en %2-streckkod.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot go in a %2 barcode.</source>
        <translation>Tecknet ”%1” kan inte ingå i en %2-streckkod.</translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation>Koden är tom.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only, and the code contains %1.</source>
        <comment>%1 names an unseen character</comment>
        <translation>Den här streckkodstypen tillåter bara siffror, och koden innehåller %1.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only.</source>
        <translation>Den här streckkodstypen tillåter bara siffror.</translation>
    </message>
    <message>
        <source>The code is too long for this barcode type.</source>
        <translation>Koden är för lång för den här streckkodstypen.</translation>
    </message>
    <message>
        <source>Excel shortened this number: format the column as Text and save again.</source>
        <translation>Excel har kortat det här talet: formatera kolumnen som Text och spara igen.</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>There is no sheet &quot;%1&quot;. The closest are %2 (--list-sheets lists them all).</source>
        <translation>Det finns inget ark ”%1”. Närmast kommer %2 (--list-sheets visar alla).</translation>
    </message>
    <message>
        <source>Sheets:
</source>
        <translation>Ark:
</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 behöver ett värde.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of at least %2, not &quot;%3&quot;.</source>
        <translation>%1 behöver ett heltal som är minst %2, inte ”%3”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a barcode type (--help lists them).</source>
        <translation>”%1” är ingen streckkodstyp (--help visar dem).</translation>
    </message>
    <message>
        <source>--dpi needs a resolution from %1 to %2 dots per inch, or 0, not &quot;%3&quot;.</source>
        <translation>--dpi behöver en upplösning från %1 till %2 punkter per tum, eller 0, inte ”%3”.</translation>
    </message>
    <message>
        <source>--ppmm needs a number above 0, not &quot;%1&quot;.</source>
        <translation>--ppmm behöver ett tal större än 0, inte ”%1”.</translation>
    </message>
    <message>
        <source>Unknown argument: %1 (see --help).</source>
        <translation>Okänt argument: %1 (se --help).</translation>
    </message>
    <message>
        <source>--page and --ppmm belong to --png.</source>
        <translation>--page och --ppmm hör till --png.</translation>
    </message>
    <message>
        <source>%1 is both an input and an output, and would be replaced; nothing was written.</source>
        <translation>%1 är både indata och utdata och skulle ersättas; ingenting skrevs.</translation>
    </message>
    <message>
        <source>%1 is named for two outputs, and one would replace the other; nothing was written.</source>
        <translation>%1 anges för två utdata, och den ena skulle ersätta den andra; ingenting skrevs.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: it is in no text encoding we know.</source>
        <translation>%1 kunde inte läsas: filen har ingen textkodning som vi känner till.</translation>
    </message>
    <message>
        <source>%1 is not a Quillmark document.</source>
        <translation>%1 är inget Quillmark-dokument.</translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Ett av arkets mått går inte att använda.</translation>
    </message>
    <message>
        <source>Making the PDF</source>
        <translation>Skapar PDF</translation>
    </message>
    <message>
        <source>No PDF can be made on this sheet: %1</source>
        <translation>Det går inte att skapa någon PDF på det här arket: %1</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>PDF-dokumentet kunde inte skapas.</translation>
    </message>
    <message>
        <source>No picture can be made of this sheet: %1</source>
        <translation>Det går inte att skapa någon bild av det här arket: %1</translation>
    </message>
    <message>
        <source>There is no sheet %1: the document has %2.</source>
        <translation>Det finns inget ark %1: dokumentet har %2.</translation>
    </message>
    <message>
        <source>The picture of sheet %1 could not be made.</source>
        <translation>Bilden av ark %1 kunde inte skapas.</translation>
    </message>
    <message>
        <source>%1 was not written: the document would be larger than 256 MB, too large to be opened again. Split the list.</source>
        <translation>%1 skrevs inte: dokumentet skulle bli större än 256 MB, för stort för att öppnas igen. Dela upp listan.</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Standard in</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kunde inte skrivas: %2</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>Standard ut</translation>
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
        <translation>Användning: quillmark-batch [--doc FIL] [--list FIL] [inställningar] [åtgärder]
Indata (ingen: ett nytt dokument):
  --doc FIL         ett sparat dokument, läst så som programmet läser sin egen fil
  --list FIL        en lista: CSV- eller tabbavgränsad text, eller en .xlsx- eller
                    .ods-arbetsbok, läst så som fliken Etiketter importerar den; dess rader läggs
                    till sist (kan anges mer än en gång; --csv FIL är detsamma)
  Hur listorna läses, där det inte framgår av dem själva:
    --worksheet NAMN  kalkylbladet i en arbetsbok (standard: det första)
    --encoding NAMN   för en textlista: UTF-8, UTF-16, Windows-1252, Mac-Roman, Windows-1250,
                      Windows-1251, Windows-1253, Windows-1254, Shift-JIS eller CP850
    --separator NAMN  för en textlista: tab, semicolon, comma eller none (en kolumn)
    --first-row N     raden med tabellens kolumnrubrik eller första etikett; raderna ovanför är
                      dess rubrik
    --columns C,T,Q,Y kolumnerna för kod, text, antal och streckkodstyp, som bokstav eller
                      nummer, - för ingen (standard A,B,C,D)
  En FIL ”-” är standard in; dokument och listor är högst 256 MB.
Inställningar:
  --sheet NAMN      ett inbyggt ark (se nedan), ”custom” för dokumentets eget ark eller en
                    tillverkares ark efter märke och artikelnummer (”Avery 5160”); versaler och
                    gemener spelar ingen roll
  --type NAMN       standardtypen för streckkod: Code 128, EAN-13, UPC-A, QR, EAN-8, Code 39,
                    ITF-14 eller något annat namn som programmet godtar
  --start N         positionen för den första etiketten på det första arket
  --text, --no-text          skriv ut radens text under varje kod, eller inte
  --borders, --no-borders    rita en ram runt varje etikett, eller inte
  --dpi N           skrivarens upplösning i punkter per tum (72 till 4800), så att varje streck
                    består av hela skrivarpunkter och kontrollerna räknar punkter; 0 för valfri
                    skrivare
Åtgärder:
  --write-doc FIL   skriv dokumentet så som programmet sparar det
  --pdf FIL         skriv PDF-dokumentet och visa sedan sammanfattningen
  --png FIL         skriv förhandsvisningsbilden av ett ark
    --page N        arket, från 1 (standard 1)
    --ppmm X        pixlar per millimeter (standard 4; högst 3000 pixlar per sida)
  --check           visa varje rads problem, ett per rad, och sedan sammanfattningen
                    (row N: error: TEXT, row N: too small: TEXT, row N: note: TEXT)
  --list-sheets     visa varje ark: namn, beskrivning, etiketter, papper (tabbavgränsat)
  En utdata-FIL ”-” är standard ut (rapportraderna går då till standard fel); en enhet eller
  FIFO skrivs direkt, en fil ersätts i sin helhet.
  --help            visa den här texten
  --version         visa versionen
Slutstatus: 0 klart; 1 --check hittade rader med fel eller ett oanvändbart ark, eller --pdf fick
ett ark där etiketterna inte får plats; 2 felaktiga argument eller oläsbar indata.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an encoding (--help lists them).</source>
        <translation>”%1” är ingen teckenkodning (--help visar dem).</translation>
    </message>
    <message>
        <source>--separator needs tab, semicolon, comma or none, not &quot;%1&quot;.</source>
        <translation>--separator behöver tab, semicolon, comma eller none, inte ”%1”.</translation>
    </message>
    <message>
        <source>--columns needs the columns of the code, text, quantity and type, as A,B,C,D (- for none), not &quot;%1&quot;.</source>
        <translation>--columns behöver kolumnerna för kod, text, antal och typ, som A,B,C,D (- för ingen), inte ”%1”.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1: line %2: %3</source>
        <comment>a file, a line number in it, what is wrong there</comment>
        <translation>%1: rad %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 mm, %Ln label(s)</source>
        <comment>a label&apos;s width and height, then the labels on a sheet</comment>
        <translation>
            <numerusform>%1 x %2 mm, %Ln etikett</numerusform>
            <numerusform>%1 x %2 mm, %Ln etiketter</numerusform>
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
        <translation>Arkmallen %1 ersätter tillverkarens ark med samma namn men kan inte användas: %2 Tillverkarens ark och motsvarande ark utelämnas.</translation>
    </message>
    <message>
        <source>Skipped a sheet template file that could not be read: %1</source>
        <translation>Hoppade över en fil med arkmallar som inte gick att läsa: %1</translation>
    </message>
</context>
<context>
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation>Kontrollerar etiketter…</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message numerus="yes">
        <source>%n dot(s)</source>
        <comment>a size in a printer&apos;s dots, within a sentence</comment>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkter</numerusform>
        </translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use bigger labels or shorter text.</source>
        <translation>För litet för att skannas: QR-kodens rutor skulle bli %1 (%2 mm) på en skrivare med %3 dpi, och det behövs minst %4 (%5 mm). Det skrivs ut ändå, men använd större etiketter eller kortare text.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use labels at least %6 mm wide or a shorter code.</source>
        <translation>För litet för att skannas: de smalaste strecken skulle bli %1 breda (%2 mm) på en skrivare med %3 dpi, och det behövs minst %4 (%5 mm). Det skrivs ut ändå, men använd etiketter som är minst %6 mm breda eller en kortare kod.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks.</source>
        <translation>Inget typsnitt på den här datorn kan visa %1, som skrivs ut som tomrum.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the package %2.</source>
        <translation>Inget typsnitt på den här datorn kan visa %1, som skrivs ut som tomrum: installera paketet %2.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the packages %2 and %3.</source>
        <translation>Inget typsnitt på den här datorn kan visa %1, som skrivs ut som tomrum: installera paketen %2 och %3.</translation>
    </message>
    <message>
        <source>This code cannot be made.</source>
        <translation>Den här koden går inte att skapa.</translation>
    </message>
    <message>
        <source>The numbers under the barcode will not print on labels this small.</source>
        <translation>Siffrorna under streckkoden skrivs inte ut på så små etiketter.</translation>
    </message>
    <message>
        <source>The text line will not print on labels this small.</source>
        <translation>Textraden skrivs inte ut på så små etiketter.</translation>
    </message>
    <message>
        <source>Some text does not fit on the label and will be cut off.</source>
        <translation>En del av texten får inte plats på etiketten och klipps av.</translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 mm (at least %2 mm is needed). It will still print, but use bigger labels or shorter text.</source>
        <translation>För litet för att skannas: QR-kodens rutor skulle bli %1 mm (minst %2 mm behövs). Det skrivs ut ändå, men använd större etiketter eller kortare text.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 mm wide (at least %2 mm is needed). It will still print, but use bigger labels or a shorter code.</source>
        <translation>För litet för att skannas: de smalaste strecken skulle bli %1 mm breda (minst %2 mm behövs). Det skrivs ut ändå, men använd större etiketter eller en kortare kod.</translation>
    </message>
</context>
<context>
    <name>ChoiceNames</name>
    <message>
        <source>None: one column</source>
        <translation>Inget: en kolumn</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabb</translation>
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
        <translation>ett mellanslag</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>en tabb</translation>
    </message>
    <message>
        <source>a non-breaking space</source>
        <translation>ett hårt mellanslag</translation>
    </message>
    <message>
        <source>a narrow non-breaking space</source>
        <translation>ett smalt hårt mellanslag</translation>
    </message>
    <message>
        <source>a soft hyphen (U+00AD)</source>
        <translation>ett mjukt bindestreck (U+00AD)</translation>
    </message>
    <message>
        <source>a zero-width space (U+200B)</source>
        <translation>ett mellanslag utan bredd (U+200B)</translation>
    </message>
    <message>
        <source>a zero-width non-joiner (U+200C)</source>
        <translation>en icke-sammanfogare utan bredd (U+200C)</translation>
    </message>
    <message>
        <source>a zero-width joiner (U+200D)</source>
        <translation>en sammanfogare utan bredd (U+200D)</translation>
    </message>
    <message>
        <source>a left-to-right mark (U+200E)</source>
        <translation>ett vänster-till-höger-tecken (U+200E)</translation>
    </message>
    <message>
        <source>a right-to-left mark (U+200F)</source>
        <translation>ett höger-till-vänster-tecken (U+200F)</translation>
    </message>
    <message>
        <source>a word joiner (U+2060)</source>
        <translation>en ordsammanfogare (U+2060)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (U+FEFF)</source>
        <translation>ett hårt mellanslag utan bredd (U+FEFF)</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>en radbrytning</translation>
    </message>
    <message>
        <source>a space of another kind (%1)</source>
        <translation>ett mellanslag av annat slag (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>ett osynligt tecken (%1)</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>EAN</name>
    <message>
        <source>Excel may have dropped a leading 0 — check this code.</source>
        <translation>Excel kan ha tagit bort en inledande nolla – kontrollera koden.</translation>
    </message>
    <message>
        <source>These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a spreadsheet dropped a leading 0, use 0 followed by these digits.</source>
        <translation>De här 13 siffrorna är en komplett EAN-13-kod, så ITF-14-koden får en ny kontrollsiffra. Om ett kalkylprogram har tagit bort en inledande nolla, skriv 0 följt av de här siffrorna.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importera en lista</translation>
    </message>
    <message>
        <source>Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</source>
        <translation>Listor (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-dokument (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The page width is not a usable number. Type it again.</source>
        <translation>Sidans bredd är inget användbart tal. Skriv in värdet igen.</translation>
    </message>
    <message>
        <source>The page height is not a usable number. Type it again.</source>
        <translation>Sidans höjd är inget användbart tal. Skriv in värdet igen.</translation>
    </message>
    <message>
        <source>The label width is not a usable number. Type it again.</source>
        <translation>Etikettens bredd är inget användbart tal. Skriv in värdet igen.</translation>
    </message>
    <message>
        <source>The label height is not a usable number. Type it again.</source>
        <translation>Etikettens höjd är inget användbart tal. Skriv in värdet igen.</translation>
    </message>
    <message>
        <source>The top margin is not a usable number. Type it again.</source>
        <translation>Övre marginalen är inget användbart tal. Skriv in värdet igen.</translation>
    </message>
    <message>
        <source>The left margin is not a usable number. Type it again.</source>
        <translation>Vänstra marginalen är inget användbart tal. Skriv in värdet igen.</translation>
    </message>
    <message>
        <source>The gap across is not a usable number. Type it again.</source>
        <translation>Det vågräta mellanrummet är inget användbart tal. Skriv in värdet igen.</translation>
    </message>
    <message>
        <source>The gap down is not a usable number. Type it again.</source>
        <translation>Det lodräta mellanrummet är inget användbart tal. Skriv in värdet igen.</translation>
    </message>
    <message>
        <source>The page width must be between 10 and 2000 mm.</source>
        <translation>Sidans bredd måste vara mellan 10 och 2000 mm.</translation>
    </message>
    <message>
        <source>The page height must be between 10 and 2000 mm.</source>
        <translation>Sidans höjd måste vara mellan 10 och 2000 mm.</translation>
    </message>
    <message>
        <source>The label width must be more than 0 and at most 2000 mm.</source>
        <translation>Etikettens bredd måste vara större än 0 och högst 2000 mm.</translation>
    </message>
    <message>
        <source>The label height must be more than 0 and at most 2000 mm.</source>
        <translation>Etikettens höjd måste vara större än 0 och högst 2000 mm.</translation>
    </message>
    <message>
        <source>The top margin must be between 0 and 2000 mm.</source>
        <translation>Övre marginalen måste vara mellan 0 och 2000 mm.</translation>
    </message>
    <message>
        <source>The left margin must be between 0 and 2000 mm.</source>
        <translation>Vänstra marginalen måste vara mellan 0 och 2000 mm.</translation>
    </message>
    <message>
        <source>The gap across must be between 0 and 2000 mm.</source>
        <translation>Det vågräta mellanrummet måste vara mellan 0 och 2000 mm.</translation>
    </message>
    <message>
        <source>The gap down must be between 0 and 2000 mm.</source>
        <translation>Det lodräta mellanrummet måste vara mellan 0 och 2000 mm.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm wide: the label width is too big for %1 columns.</source>
        <translation>%1 etiketter på %2 mm behöver %3 mm, men sidan är %4 mm bred: etikettbredden är för stor för %1 kolumner.</translation>
    </message>
    <message>
        <source>With a gap across of %1 mm the labels need %2 mm, but the page is %3 mm wide: make the gap across smaller.</source>
        <translation>Med ett vågrätt mellanrum på %1 mm behöver etiketterna %2 mm, men sidan är %3 mm bred: minska det vågräta mellanrummet.</translation>
    </message>
    <message>
        <source>With a left margin of %1 mm the labels reach %2 mm, but the page is %3 mm wide: make the left margin smaller.</source>
        <translation>Med en vänstermarginal på %1 mm når etiketterna %2 mm, men sidan är %3 mm bred: minska vänstermarginalen.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm high: the label height is too big for %1 rows.</source>
        <translation>%1 etiketter på %2 mm behöver %3 mm, men sidan är %4 mm hög: etiketthöjden är för stor för %1 rader.</translation>
    </message>
    <message>
        <source>With a gap down of %1 mm the labels need %2 mm, but the page is %3 mm high: make the gap down smaller.</source>
        <translation>Med ett lodrätt mellanrum på %1 mm behöver etiketterna %2 mm, men sidan är %3 mm hög: minska det lodräta mellanrummet.</translation>
    </message>
    <message>
        <source>With a top margin of %1 mm the labels reach %2 mm, but the page is %3 mm high: make the top margin smaller.</source>
        <translation>Med en övre marginal på %1 mm når etiketterna %2 mm, men sidan är %3 mm hög: minska den övre marginalen.</translation>
    </message>
    <message>
        <source>Columns must be between 1 and %1.</source>
        <translation>Antalet kolumner måste vara mellan 1 och %1.</translation>
    </message>
    <message>
        <source>Rows must be between 1 and %1.</source>
        <translation>Antalet rader måste vara mellan 1 och %1.</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quillmark guide</source>
        <translation>Quillmark-guide</translation>
    </message>
    <message>
        <source>Your list</source>
        <translation>Din lista</translation>
    </message>
    <message>
        <source>Each row is one label: its code, a line of text if you want one, how many to print, and a barcode type when it differs from the sheet&apos;s. Add rows one by one, import a list (CSV), paste rows copied from a spreadsheet, or add a numbered series.</source>
        <translation>Varje rad är en etikett: dess kod, en textrad om du vill, hur många som ska skrivas ut och en streckkodstyp när den skiljer sig från arkets. Lägg till rader en i taget, importera en lista (CSV), klistra in rader som du kopierat från ett kalkylblad eller lägg till en numrerad serie.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Kontrollerna</translation>
    </message>
    <message>
        <source>Every code is checked as you type. A note in red under a row means that code cannot be made in its barcode type: the row is left out until you correct it. &quot;Too small to scan&quot; means the bars would be too thin on these labels: choose bigger labels, a shorter code or another type. The summary under the preview counts them all.</source>
        <translation>Varje kod kontrolleras medan du skriver. En röd anmärkning under en rad betyder att koden inte kan skapas i sin streckkodstyp: raden hoppas över tills du rättar den. ”För liten för att skannas” betyder att strecken skulle bli för tunna på de här etiketterna: välj större etiketter, en kortare kod eller en annan typ. Sammanfattningen under förhandsvisningen räknar dem alla.</translation>
    </message>
    <message>
        <source>Printing at 100 %</source>
        <translation>Utskrift i 100 %</translation>
    </message>
    <message>
        <source>In the print dialog, print at 100 % (actual size), never &quot;fit to page&quot;: only then does each label land on a label of the sheet. Try one page on plain paper first and hold it against a sheet of labels.</source>
        <translation>Skriv ut i 100 % (verklig storlek) i utskriftsdialogen, aldrig med ”anpassa till sidan”: bara då hamnar varje etikett på en etikett på arket. Skriv först ut en sida på vanligt papper och håll den mot ett etikettark.</translation>
    </message>
    <message>
        <source>Thermal label printers</source>
        <translation>Termiska etikettskrivare</translation>
    </message>
    <message>
        <source>A label printer prints whole dots. Choose its resolution on the Sheet tab under &quot;Printer resolution&quot; (203, 300 or 600 dpi, or type it): every bar is then a whole number of dots and the checks count dots, so a bar under 2 dots is too small to scan. Leave it at &quot;Any printer&quot; for office printers.</source>
        <translation>En etikettskrivare skriver ut hela punkter. Välj dess upplösning på fliken Ark under ”Skrivarupplösning” (203, 300 eller 600 dpi, eller skriv in den): varje streck blir då ett helt antal punkter och kontrollerna räknar punkter, så ett streck under 2 punkter är för litet för att skannas. Låt det stå på ”Valfri skrivare” för kontorsskrivare.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import %1</source>
        <translation>Importera %1</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Inläsning</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Kalkylblad</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Teckenkodning</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Avgränsare</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Första rad</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Streckkodstyp</translation>
    </message>
    <message>
        <source>The first rows, as they will be read</source>
        <translation>De första raderna, så som de kommer att läsas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>No codes were found with these choices.</source>
        <translation>Inga koder hittades med de här valen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatiskt: %1</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Row %1 is a title, left out: %2</source>
        <translation>Rad %1 är en rubrik och hoppas över: %2</translation>
    </message>
    <message>
        <source>Row %1 is the heading, left out: %2</source>
        <translation>Rad %1 är kolumnrubriken och hoppas över: %2</translation>
    </message>
    <message>
        <source>No title or heading: every row with a code is a label.</source>
        <translation>Ingen rubrik: varje rad med en kod är en etikett.</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message>
        <source>The first line (%1) looked like a title, so it was skipped.</source>
        <translation>Första raden (%1) såg ut som en rubrik och hoppades över.</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln lines (%1) looked like a title, so they were skipped.</source>
        <translation>
            <numerusform>Första raden (%1) såg ut som en rubrik och hoppades över.</numerusform>
            <numerusform>De första %Ln raderna (%1) såg ut som en rubrik och hoppades över.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like a title, so it was skipped.</source>
        <translation>Rad %1 (%2) såg ut som en rubrik och hoppades över.</translation>
    </message>
    <message>
        <source>Lines %1 (%2) looked like a title, so they were skipped.</source>
        <translation>Raderna %1 (%2) såg ut som en rubrik och hoppades över.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln row(s).</source>
        <translation>
            <numerusform>%Ln rad har lagts till.</numerusform>
            <numerusform>%Ln rader har lagts till.</numerusform>
        </translation>
    </message>
    <message>
        <source>No codes were found in that file.</source>
        <translation>Inga koder hittades i den filen.</translation>
    </message>
    <message>
        <source>No codes were found in the copied text.</source>
        <translation>Inga koder hittades i den kopierade texten.</translation>
    </message>
    <message>
        <source>The first line (sep=%1) named the separator, so it was skipped.</source>
        <translation>Första raden (sep=%1) angav avgränsaren och hoppades över.</translation>
    </message>
    <message>
        <source>The first line (%1) looked like column headings, so it was skipped.</source>
        <translation>Första raden (%1) såg ut som kolumnrubriker och hoppades över.</translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like column headings, so it was skipped.</source>
        <translation>Rad %1 (%2) såg ut som kolumnrubriker och hoppades över.</translation>
    </message>
    <message>
        <source>Row %1 had a quantity that could not be read and was set to 1.</source>
        <translation>Rad %1 hade ett antal som inte gick att läsa och fick 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity that could not be read and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln rad hade ett antal som inte gick att läsa och fick 1 (rad %1).</numerusform>
            <numerusform>%Ln rader hade ett antal som inte gick att läsa och fick 1 (raderna %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 asked for more than %2 labels and was set to %2.</source>
        <translation>Rad %1 bad om fler än %2 etiketter och fick %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows asked for more than %2 labels and were set to %2 (rows %1).</source>
        <translation>
            <numerusform>%Ln rad bad om fler än %2 etiketter och fick %2 (rad %1).</numerusform>
            <numerusform>%Ln rader bad om fler än %2 etiketter och fick %2 (raderna %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity with a fraction and was rounded to a whole number.</source>
        <translation>Rad %1 hade ett antal med decimaler och avrundades till ett heltal.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1).</source>
        <translation>
            <numerusform>%Ln rad hade ett antal med decimaler och avrundades (rad %1).</numerusform>
            <numerusform>%Ln rader hade ett antal med decimaler och avrundades till heltal (raderna %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity of 0 and was set to 1.</source>
        <translation>Rad %1 hade antalet 0 och fick 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity of 0 and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln rad hade antalet 0 och fick 1 (rad %1).</numerusform>
            <numerusform>%Ln rader hade antalet 0 och fick 1 (raderna %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-8 and were read as Windows-1252.</source>
        <translation>Några tecken var inte giltig UTF-8 och lästes som Windows-1252.</translation>
    </message>
    <message>
        <source>The text was read as Mac OS Roman, as older Mac programs save it.</source>
        <translation>Texten lästes som Mac OS Roman, så som äldre Mac-program sparar den.</translation>
    </message>
    <message>
        <source>The text was read as %1.</source>
        <translation>Texten lästes som %1.</translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-16 and were replaced by &quot;�&quot;.</source>
        <translation>Några tecken var inte giltig UTF-16 och ersattes med ”�”.</translation>
    </message>
    <message>
        <source>The file ended in the middle of a character, which was left out.</source>
        <translation>Filen slutade mitt i ett tecken, som utelämnades.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>This is a picture, not a CSV list.</source>
        <translation>Det här är en bild, inte en CSV-lista.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a CSV list.</source>
        <translation>Det här är ett PDF-dokument, inte en CSV-lista.</translation>
    </message>
    <message>
        <source>This is a compressed archive, not a CSV list.</source>
        <translation>Det här är ett komprimerat arkiv, inte en CSV-lista.</translation>
    </message>
    <message>
        <source>This is not a text file, so it cannot be a CSV list.</source>
        <translation>Det här är ingen textfil och kan därför inte vara en CSV-lista.</translation>
    </message>
    <message>
        <source>This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.</source>
        <translation>Det här är en kalkylbladsfil, inte en CSV-lista. Välj Spara som och CSV-formatet i ditt kalkylprogram.</translation>
    </message>
</context>
<context>
    <name>ListNotes</name>
    <message>
        <source>That file could not be read.</source>
        <translation>Den filen kunde inte läsas.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln numbered label(s).</source>
        <translation>
            <numerusform>%Ln numrerad etikett har lagts till.</numerusform>
            <numerusform>%Ln numrerade etiketter har lagts till.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %Ln row(s) will be removed.</source>
        <translation>
            <numerusform>Din rad kommer att tas bort.</numerusform>
            <numerusform>Dina %Ln rader kommer att tas bort.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln row(s)</source>
        <translation>
            <numerusform>Ta bort raden</numerusform>
            <numerusform>Ta bort alla %Ln rader</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Föreslå en funktion</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Om Quillmark</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp u&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>Paste &amp;rows</source>
        <translation>Klistra in &amp;rader</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Markera &amp;alla</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importera…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Skriv &amp;ut…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Spara som PDF…</translation>
    </message>
    <message>
        <source>Quillmark &amp;guide</source>
        <translation>Quillmark-&amp;guide</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Opening the list</source>
        <translation>Öppnar listan</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Your list is kept in:</source>
        <translation>Din lista sparas i:</translation>
    </message>
    <message>
        <source>nowhere: this list is not saved</source>
        <translation>ingenstans: den här listan sparas inte</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Å&amp;ngra %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Å&amp;ngra</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Gör om %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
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
        <translation>Användning: %1 [flaggor] [filer...]
Streckkodsetiketter på etikettark för kontoret och rullar för etikettskrivare.

Flaggor:
  -h, --help     Visar den här hjälpen.
  -v, --version  Visar versionen.
  -demo          Ersätter listan med exempellistan.

Argument:
  filer          Listor att lägga till vid start: CSV- eller tabbseparerad text, .xlsx- eller .ods-arbetsböcker.
</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous sheet</source>
        <translation>Föregående ark</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Ark %1 av %2</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Nästa ark</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Förbereder…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;open&quot;&gt;Open&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;open&quot;&gt;Öppna&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
</context>
<context>
    <name>PreviewState</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Det gick inte att spara %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %Ln page(s).</source>
        <translation>
            <numerusform>%1 sparad — %Ln sida.</numerusform>
            <numerusform>%1 sparad — %Ln sidor.</numerusform>
        </translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Ett av arkets mått går inte att använda.</translation>
    </message>
    <message>
        <source>%1 Check the Sheet tab.</source>
        <comment>a sentence on what is wrong with the sheet</comment>
        <translation>%1 Kontrollera fliken Ark.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the name a saved PDF is first offered under, before .pdf</comment>
        <translation>Etiketter</translation>
    </message>
</context>
<context>
    <name>PrinterResolution</name>
    <message>
        <source>Any printer</source>
        <translation>Valfri skrivare</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Skrivarupplösning</translation>
    </message>
    <message>
        <source>Type the printer&apos;s resolution in dots per inch, from %1 to %2, or choose Any printer.</source>
        <translation>Skriv in skrivarens upplösning i punkter per tum, från %1 till %2, eller välj Valfri skrivare.</translation>
    </message>
    <message>
        <source>Label printers print whole dots (203 or 300 dpi). With the resolution set, every bar is a whole number of dots, so codes scan, and the checks count dots.</source>
        <translation>Etikettskrivare skriver ut hela punkter (203 eller 300 dpi). Med upplösningen inställd blir varje streck ett helt antal punkter, så att koderna går att skanna, och kontrollerna räknar punkter.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed to %1.</source>
        <translation>Utskrivet till %1.</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>Det gick inte att skriva ut till %1.</translation>
    </message>
    <message>
        <source>%1 has no paper size that holds %2 pages; nothing was printed.</source>
        <translation>%1 har inget pappersformat som rymmer sidor på %2; ingenting skrevs ut.</translation>
    </message>
    <message>
        <source>It has no paper of %1, so the pages go on its %2 paper.</source>
        <translation>Den har inget papper på %1, så sidorna hamnar på dess papper %2.</translation>
    </message>
    <message>
        <source>Could not print: %1 did not take the job.</source>
        <translation>Det gick inte att skriva ut: %1 tog inte emot jobbet.</translation>
    </message>
    <message>
        <source>Sent to %1, drawn for its %2 dpi.</source>
        <translation>Skickat till %1, ritat för dess %2 dpi.</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>Skickat till %1.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the print job&apos;s name in the printer&apos;s queue</comment>
        <translation>Etiketter</translation>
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
        <translation>Antal</translation>
    </message>
    <message>
        <source>Step the quantity</source>
        <translation>Ändra antalet</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is larger than 256 MB; split it.</source>
        <translation>%1 är större än 256 MB; dela upp den.</translation>
    </message>
    <message>
        <source>%1 could not be read: it is not a regular file.</source>
        <translation>%1 kunde inte läsas: det är ingen vanlig fil.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 kunde inte läsas: %2</translation>
    </message>
</context>
<context>
    <name>RowLine</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (ark)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5, error: %6</source>
        <translation>Rad %1: kod %2, text %3, antal %4, %5, fel: %6</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5</source>
        <translation>Rad %1: kod %2, text %3, antal %4, %5</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Text on the label</source>
        <translation>Text på etiketten</translation>
    </message>
    <message>
        <source>Delete this label</source>
        <translation>Ta bort den här etiketten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
</context>
<context>
    <name>RowsEditor</name>
    <message>
        <source>Add a label</source>
        <translation>Lägg till en etikett</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Add a numbered series…</source>
        <translation>Lägg till en numrerad serie…</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Sortera efter kod</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Exempellista</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Töm</translation>
    </message>
    <message>
        <source>No labels yet. Add a label, import a list (CSV) or open the sample list.</source>
        <translation>Inga etiketter ännu. Lägg till en etikett, importera en lista (CSV) eller öppna exempellistan.</translation>
    </message>
    <message>
        <source>Replace your list with the sample list?</source>
        <translation>Ersätta din lista med exempellistan?</translation>
    </message>
    <message>
        <source>Replace with the sample list</source>
        <translation>Ersätt med exempellistan</translation>
    </message>
    <message>
        <source>Remove all rows?</source>
        <translation>Ta bort alla rader?</translation>
    </message>
    <message>
        <source>Edit → Undo brings them back.</source>
        <translation>Redigera → Ångra tar tillbaka dem.</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importera en lista</translation>
    </message>
    <message>
        <source>A list from a spreadsheet (an .xlsx or .ods workbook, or a CSV file) can have up to four columns: code, text, quantity, barcode type (for example EAN-13 or QR). A heading row is skipped.</source>
        <translation>En lista från ett kalkylblad (en .xlsx- eller .ods-arbetsbok eller en CSV-fil) kan ha upp till fyra kolumner: kod, text, antal, streckkodstyp (till exempel EAN-13 eller QR). En rubrikrad hoppas över.</translation>
    </message>
</context>
<context>
    <name>SeriesDialog</name>
    <message>
        <source>Numbered series</source>
        <translation>Numrerad serie</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Before the number</source>
        <translation>Före numret</translation>
    </message>
    <message>
        <source>First number:</source>
        <translation>Första nummer:</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Hur många:</translation>
    </message>
    <message>
        <source>Count up by:</source>
        <translation>Öka med:</translation>
    </message>
    <message>
        <source>Digits (zeros in front):</source>
        <translation>Siffror (nollor framför):</translation>
    </message>
    <message>
        <source>After the number</source>
        <translation>Efter numret</translation>
    </message>
    <message>
        <source>Each label</source>
        <translation>Varje etikett</translation>
    </message>
    <message>
        <source>Text on the label (optional)</source>
        <translation>Text på etiketten (valfritt)</translation>
    </message>
    <message>
        <source>Copies of each:</source>
        <translation>Exemplar av varje:</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Streckkodstyp</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Samma som arket (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Lägg till %1</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Request a feature</source>
        <translation>Föreslå en funktion</translation>
    </message>
    <message>
        <source>If no email app opens, write to:</source>
        <translation>Om inget e-postprogram öppnas, skriv till:</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Supportadress</translation>
    </message>
    <message>
        <source>Everything stays on this device.</source>
        <translation>Allt stannar på den här enheten.</translation>
    </message>
</context>
<context>
    <name>SheetChoices</name>
    <message>
        <source>Used last</source>
        <translation>Senast använda</translation>
    </message>
    <message>
        <source>Built-in sheets</source>
        <translation>Inbyggda ark</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Eget ark</translation>
    </message>
</context>
<context>
    <name>SheetForm</name>
    <message>
        <source>Start at label %L1 of %L2</source>
        <translation>Börja på etikett %L1 av %L2</translation>
    </message>
    <message>
        <source>%1 A row can choose its own type on the Labels tab.</source>
        <translation>%1 En rad kan välja sin egen typ på fliken Etiketter.</translation>
    </message>
</context>
<context>
    <name>SheetPicker</name>
    <message>
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>Search: brand, part number, size, paper</source>
        <translation>Sök: märke, artikelnummer, storlek, papper</translation>
    </message>
    <message>
        <source>Search sheets</source>
        <translation>Sök ark</translation>
    </message>
    <message>
        <source>No sheet matches “%1”.</source>
        <translation>Inget ark matchar ”%1”.</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Barcode</source>
        <translation>Streckkod</translation>
    </message>
    <message>
        <source>Barcode type for the sheet</source>
        <translation>Streckkodstyp för arket</translation>
    </message>
    <message>
        <source>Print the text line under the code</source>
        <translation>Skriv ut textraden under koden</translation>
    </message>
    <message>
        <source>Print a border round each label (cut lines)</source>
        <translation>Skriv ut en ram runt varje etikett (skärlinjer)</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Etikettark</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>Page width (mm)</source>
        <translation>Sidbredd (mm)</translation>
    </message>
    <message>
        <source>Page height (mm)</source>
        <translation>Sidhöjd (mm)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rader</translation>
    </message>
    <message>
        <source>Label width (mm)</source>
        <translation>Etikettbredd (mm)</translation>
    </message>
    <message>
        <source>Label height (mm)</source>
        <translation>Etiketthöjd (mm)</translation>
    </message>
    <message>
        <source>Top margin (mm)</source>
        <translation>Övre marginal (mm)</translation>
    </message>
    <message>
        <source>Left margin (mm)</source>
        <translation>Vänster marginal (mm)</translation>
    </message>
    <message>
        <source>Gap across (mm)</source>
        <translation>Avstånd i sidled (mm)</translation>
    </message>
    <message>
        <source>Gap down (mm)</source>
        <translation>Avstånd i höjdled (mm)</translation>
    </message>
    <message>
        <source>Use this to finish a sheet that is partly used: label 1 is top left, counting across.</source>
        <translation>Använd detta för att göra slut på ett påbörjat ark: etikett 1 sitter uppe till vänster, och man räknar radvis.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Skrivare</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message numerus="yes">
        <source>A4, %Ln labels, %1 x %2 mm</source>
        <extracomment>An A4 sheet: how many labels, then a label&apos;s width and height</extracomment>
        <translation>
            <numerusform>A4, %Ln etikett, %1 x %2 mm</numerusform>
            <numerusform>A4, %Ln etiketter, %1 x %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>A4, 1 full-page label</source>
        <translation>A4, 1 helsidesetikett</translation>
    </message>
    <message numerus="yes">
        <source>US Letter, %Ln labels, %1 x %2 in</source>
        <extracomment>A US Letter sheet: how many labels, then a label&apos;s width and height in inches</extracomment>
        <translation>
            <numerusform>US Letter, %Ln etikett, %1 x %2 tum</numerusform>
            <numerusform>US Letter, %Ln etiketter, %1 x %2 tum</numerusform>
        </translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 mm</source>
        <translation>Rulle för etikettskrivare, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 in (%3 x %4 mm)</source>
        <extracomment>A label&apos;s width and height in inches, then rounded to millimetres</extracomment>
        <translation>Rulle för etikettskrivare, %1 x %2 tum (%3 x %4 mm)</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 mm</source>
        <translation>Fraktetikett, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 in</source>
        <extracomment>A label&apos;s width and height in inches</extracomment>
        <translation>Fraktetikett, %1 x %2 tum</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillmark is already open with this list but does not answer. Close it, or end it, and start Quillmark again; the list was not touched.</source>
        <translation>Quillmark är redan öppet med den här listan men svarar inte. Stäng det, eller avsluta det, och starta Quillmark igen; listan har inte rörts.</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>%1: less</source>
        <translation>%1: mindre</translation>
    </message>
    <message>
        <source>%1: more</source>
        <translation>%1: mer</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved list could not be read, so it was kept as %1 and a new list was started.</source>
        <translation>Din sparade lista kunde inte läsas, så den sparades som %1 och en ny lista påbörjades.</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Eget ark</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändring</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Exempellista</translation>
    </message>
    <message>
        <source>Nothing was added: with these rows your list would be larger than 256 MB, too large to be saved and opened again. Split the list, or remove rows first.</source>
        <translation>Inget lades till: med de här raderna skulle listan bli större än 256 MB, för stor för att sparas och öppnas igen. Dela upp listan eller ta bort rader först.</translation>
    </message>
    <message numerus="yes">
        <source>Paste of %Ln row(s)</source>
        <translation>
            <numerusform>Inklistring av %Ln rad</numerusform>
            <numerusform>Inklistring av %Ln rader</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %Ln row(s)</source>
        <translation>
            <numerusform>Import av %Ln rad</numerusform>
            <numerusform>Import av %Ln rader</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Sortera efter kod</translation>
    </message>
    <message>
        <source>Changes could not be saved: the saved list could not be opened, so it is kept as it was.</source>
        <translation>Ändringarna kunde inte sparas: den sparade listan gick inte att öppna och behålls därför som den var.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Your list is still here, and saving is tried again on the next change.</source>
        <translation>Ändringarna kunde inte sparas. Din lista finns kvar, och ett nytt försök att spara görs vid nästa ändring.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The labels do not fit on the page. %1</source>
        <translation>Etiketterna får inte plats på sidan. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 sheet(s)</source>
        <comment>how many sheets: &apos;… labels on %1.&apos;</comment>
        <translation>
            <numerusform>%1 ark</numerusform>
            <numerusform>%1 ark</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 label(s) on %2.</source>
        <translation>
            <numerusform>%1 etikett på %2.</numerusform>
            <numerusform>%1 etiketter på %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list asks for %1 labels, but one document can hold %2: only the first %2 are made. Split the list to print the rest.</source>
        <translation>Listan ber om %1 etiketter, men ett dokument rymmer %2: bara de första %2 skapas. Dela upp listan för att skriva ut resten.</translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) has a problem and will be left out.</source>
        <translation>
            <numerusform>%1 rad har ett problem och utelämnas.</numerusform>
            <numerusform>%1 rader har ett problem och utelämnas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) is too small to scan on these labels: see the red notes on the Labels tab.</source>
        <translation>
            <numerusform>%1 rad är för liten för att skannas på de här etiketterna: se de röda anteckningarna på fliken Etiketter.</numerusform>
            <numerusform>%1 rader är för små för att skannas på de här etiketterna: se de röda anteckningarna på fliken Etiketter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking labels…</source>
        <translation>Kontrollerar etiketter…</translation>
    </message>
    <message numerus="yes">
        <source>Text is cut off on %1 row(s).</source>
        <translation>
            <numerusform>Text klipps av på %1 rad.</numerusform>
            <numerusform>Text klipps av på %1 rader.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The numbers under the barcode will not print on %1 row(s): the labels are too small.</source>
        <translation>
            <numerusform>Siffrorna under streckkoden skrivs inte ut på %1 rad: etiketterna är för små.</numerusform>
            <numerusform>Siffrorna under streckkoden skrivs inte ut på %1 rader: etiketterna är för små.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print at 100% (actual size), not &apos;fit to page&apos;.</source>
        <translation>Skriv ut i 100 % (verklig storlek), inte ”Anpassa till sidan”.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Copyright %1 The Quillmark developers. Quillmark is free software: you may pass it on and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Copyright %1 Quillmarks utvecklare. Quillmark är fri programvara: du får sprida och ändra den enligt GNU General Public License, version 3 eller senare. Den levereras utan några garantier.</translation>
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
        <translation>Bokstäver, siffror och symboler, upp till 80 tecken. Bra för artikelnummer och lagerkoder.</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.</source>
        <translation>12 siffror (kontrollsiffran läggs till) eller 13 siffror (kontrollsiffran kontrolleras). Varor i detaljhandeln.</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.</source>
        <translation>11 siffror (kontrollsiffran läggs till) eller 12 siffror (kontrollsiffran kontrolleras). Varor i detaljhandeln i Nordamerika.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-kod</translation>
    </message>
    <message>
        <source>Any text or web link. Phones can scan it.</source>
        <translation>Vilken text eller webblänk som helst. Mobiler kan skanna den.</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.</source>
        <translation>7 siffror (kontrollsiffran läggs till) eller 8 siffror (kontrollsiffran kontrolleras). Små förpackningar i detaljhandeln.</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.</source>
        <translation>Versaler, siffror, mellanslag och - . $ / + %, upp till 40 tecken. Gemener blir versaler. Används i fabriker och på kontor.</translation>
    </message>
    <message>
        <source>ITF-14 (cartons)</source>
        <translation>ITF-14 (kartonger)</translation>
    </message>
    <message>
        <source>13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.</source>
        <translation>13 siffror (kontrollsiffran läggs till) eller 14 siffror (kontrollsiffran kontrolleras). Ytterkartonger och lådor.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Västeuropeisk (Windows-1252)</translation>
    </message>
    <message>
        <source>Mac OS Roman</source>
        <translation>Mac OS Roman</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Centraleuropeisk (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisk (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grekisk (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turkisk (Windows-1254)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japansk (Shift-JIS)</translation>
    </message>
    <message>
        <source>Western European (DOS, code page 850)</source>
        <translation>Västeuropeisk (DOS, teckentabell 850)</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
</context>
<context>
    <name>TypeMenu</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (ark)</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Streckkodstyp</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Samma som arket (%1)</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Add a label</source>
        <translation>Lägg till en etikett</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Töm</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Skrivning</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Streckkodstyp</translation>
    </message>
    <message>
        <source>Numbered series</source>
        <translation>Numrerad serie</translation>
    </message>
    <message>
        <source>Text line</source>
        <translation>Textrad</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Ramar</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Skrivarupplösning</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Eget ark</translation>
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
        <translation>Den här arbetsboken blir större än 256 MB uppackad, långt mer än en lista med etiketter, så inget lades till.</translation>
    </message>
    <message>
        <source>This workbook holds XML declarations that spreadsheet programs never write, so it was not read and nothing was added.</source>
        <translation>Den här arbetsboken innehåller XML-deklarationer som kalkylprogram aldrig skriver, så den lästes inte och inget lades till.</translation>
    </message>
    <message>
        <source>This workbook has no worksheets, so nothing was added.</source>
        <translation>Den här arbetsboken har inga kalkylblad, så inget lades till.</translation>
    </message>
    <message>
        <source>This workbook has no worksheet named &quot;%1&quot;; its worksheets are %2.</source>
        <translation>Den här arbetsboken har inget kalkylblad som heter ”%1”; dess kalkylblad är %2.</translation>
    </message>
    <message>
        <source>This workbook is damaged or incomplete, so nothing was added.</source>
        <translation>Den här arbetsboken är skadad eller ofullständig, så inget lades till.</translation>
    </message>
</context>
</TS>
