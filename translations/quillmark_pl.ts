<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written</source>
        <comment>why a file could not be saved: &quot;Could not save labels.pdf: …&quot;</comment>
        <translation>nie udało się zapisać pliku</translation>
    </message>
</context>
<context>
    <name>BarcodeError</name>
    <message>
        <source>Wrong number of digits: this type takes %1 or %2.</source>
        <translation>Nieprawidłowa liczba cyfr: ten typ przyjmuje %1 lub %2.</translation>
    </message>
    <message>
        <source>The last digit (check digit) is wrong. It should be %1.</source>
        <translation>Ostatnia cyfra (cyfra kontrolna) jest błędna. Powinna wynosić %1.</translation>
    </message>
    <message>
        <source>The code contains %1, which cannot go in a %2 barcode.</source>
        <comment>%1 names an unseen character, %2 is the barcode type</comment>
        <translation>Kod zawiera %1, czego nie może być w kodzie kreskowym %2.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot go in a %2 barcode.</source>
        <translation>Znaku „%1” nie może być w kodzie kreskowym %2.</translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation>Kod jest pusty.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only, and the code contains %1.</source>
        <comment>%1 names an unseen character</comment>
        <translation>Ten typ kodu kreskowego przyjmuje tylko cyfry, a kod zawiera %1.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only.</source>
        <translation>Ten typ kodu kreskowego przyjmuje tylko cyfry.</translation>
    </message>
    <message>
        <source>The code is too long for this barcode type.</source>
        <translation>Kod jest za długi dla tego typu kodu kreskowego.</translation>
    </message>
    <message>
        <source>Excel shortened this number: format the column as Text and save again.</source>
        <translation>Excel skrócił tę liczbę: ustaw format kolumny na Tekst i zapisz ponownie.</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>There is no sheet &quot;%1&quot;. The closest are %2 (--list-sheets lists them all).</source>
        <translation>Nie ma arkusza „%1”. Najbliższe to %2 (--list-sheets wyświetla wszystkie).</translation>
    </message>
    <message>
        <source>Sheets:
</source>
        <translation>Arkusze:
</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 wymaga wartości.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of at least %2, not &quot;%3&quot;.</source>
        <translation>%1 wymaga liczby całkowitej nie mniejszej niż %2, a nie „%3”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a barcode type (--help lists them).</source>
        <translation>„%1” nie jest typem kodu kreskowego (--help wyświetla dostępne typy).</translation>
    </message>
    <message>
        <source>--dpi needs a resolution from %1 to %2 dots per inch, or 0, not &quot;%3&quot;.</source>
        <translation>--dpi wymaga rozdzielczości od %1 do %2 punktów na cal albo 0, a nie „%3”.</translation>
    </message>
    <message>
        <source>--ppmm needs a number above 0, not &quot;%1&quot;.</source>
        <translation>--ppmm wymaga liczby większej od 0, a nie „%1”.</translation>
    </message>
    <message>
        <source>Unknown argument: %1 (see --help).</source>
        <translation>Nieznany argument: %1 (zobacz --help).</translation>
    </message>
    <message>
        <source>--page and --ppmm belong to --png.</source>
        <translation>--page i --ppmm dotyczą tylko --png.</translation>
    </message>
    <message>
        <source>%1 is both an input and an output, and would be replaced; nothing was written.</source>
        <translation>%1 jest jednocześnie wejściem i wyjściem i zostałby zastąpiony; nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1 is named for two outputs, and one would replace the other; nothing was written.</source>
        <translation>%1 podano dla dwóch wyjść i jedno zastąpiłoby drugie; nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: it is in no text encoding we know.</source>
        <translation>Nie udało się odczytać %1: plik nie jest w żadnym znanym nam kodowaniu tekstu.</translation>
    </message>
    <message>
        <source>%1 is not a Quillmark document.</source>
        <translation>%1 nie jest dokumentem Quillmark.</translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Jeden z wymiarów arkusza jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Making the PDF</source>
        <translation>Tworzenie pliku PDF</translation>
    </message>
    <message>
        <source>No PDF can be made on this sheet: %1</source>
        <translation>Na tym arkuszu nie da się utworzyć pliku PDF: %1</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>Nie udało się utworzyć dokumentu PDF.</translation>
    </message>
    <message>
        <source>No picture can be made of this sheet: %1</source>
        <translation>Z tego arkusza nie da się utworzyć obrazu: %1</translation>
    </message>
    <message>
        <source>There is no sheet %1: the document has %2.</source>
        <translation>Nie ma arkusza %1: dokument ma ich %2.</translation>
    </message>
    <message>
        <source>The picture of sheet %1 could not be made.</source>
        <translation>Nie udało się utworzyć obrazu arkusza %1.</translation>
    </message>
    <message>
        <source>%1 was not written: the document would be larger than 256 MB, too large to be opened again. Split the list.</source>
        <translation>Nie zapisano %1: dokument przekroczyłby 256 MB i nie dałoby się go ponownie otworzyć. Podziel listę.</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Standardowe wejście</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>Standardowe wyjście</translation>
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
        <translation>Użycie: quillmark-batch [--doc PLIK] [--list PLIK] [ustawienia] [działania]
Wejście (brak: nowy dokument):
  --doc PLIK        zapisany dokument, czytany tak, jak aplikacja czyta własny plik
  --list PLIK       lista: tekst CSV lub rozdzielany tabulatorami albo skoroszyt .xlsx lub
                    .ods, czytana tak, jak importuje ją karta Etykiety; jej wiersze są
                    dopisywane na końcu (można podać więcej niż raz; --csv PLIK działa tak samo)
  Jak czytać listy, gdy nie wynika to z nich samych:
    --worksheet NAZWA arkusz skoroszytu (domyślnie pierwszy)
    --encoding NAZWA  listy tekstowej: UTF-8, UTF-16, Windows-1252, Mac-Roman, Windows-1250,
                      Windows-1251, Windows-1253, Windows-1254, Shift-JIS lub CP850
    --separator NAZWA listy tekstowej: tab, semicolon, comma lub none (jedna kolumna)
    --first-row N     wiersz nagłówka tabeli lub pierwszej etykiety; wiersze nad nim to tytuł
    --columns C,T,Q,Y kolumny kodu, tekstu, liczby sztuk i typu kodu kreskowego, literą lub
                      numerem, - gdy brak (domyślnie A,B,C,D)
  PLIK „-” to standardowe wejście; dokumenty i listy mają najwyżej 256 MB.
Ustawienia:
  --sheet NAZWA     wbudowany arkusz (lista poniżej), „custom” dla własnego arkusza dokumentu
                    albo arkusz producenta według marki i numeru katalogowego („Avery 5160”);
                    wielkość liter nie ma znaczenia
  --type NAZWA      domyślny typ kodu kreskowego: Code 128, EAN-13, UPC-A, QR, EAN-8, Code 39,
                    ITF-14 lub każda inna nazwa, którą przyjmuje aplikacja
  --start N         pozycja pierwszej etykiety na pierwszym arkuszu
  --text, --no-text          drukować lub nie tekst wiersza pod każdym kodem
  --borders, --no-borders    rysować lub nie ramkę wokół każdej etykiety
  --dpi N           rozdzielczość drukarki w punktach na cal (od 72 do 4800), tak aby każda
                    kreska składała się z całych punktów drukarki, a sprawdzanie liczyło
                    punkty; 0 dla dowolnej drukarki
Działania:
  --write-doc PLIK  zapisz dokument tak, jak zapisuje go aplikacja
  --pdf PLIK        zapisz dokument PDF, potem wypisz podsumowanie
  --png PLIK        zapisz obraz podglądu jednego arkusza
    --page N        arkusz, od 1 (domyślnie 1)
    --ppmm X        pikseli na milimetr (domyślnie 4; najwyżej 3000 pikseli na bok)
  --check           wypisz problemy każdego wiersza, po jednym w linii, potem podsumowanie
                    (row N: error: TEKST, row N: too small: TEKST, row N: note: TEKST)
  --list-sheets     wypisz każdy arkusz: nazwa, opis, etykiety, papier (rozdzielone
                    tabulatorem)
  PLIK wyjściowy „-” to standardowe wyjście (wiersze raportu trafiają wtedy na standardowe
  wyjście błędów); urządzenie lub FIFO jest zapisywane bezpośrednio, plik zastępowany w całości.
  --help            pokaż ten tekst
  --version         pokaż wersję
Kod wyjścia: 0 gotowe; 1 --check znalazł wiersze z błędami lub nieużywalny arkusz albo --pdf
dostał arkusz, na którym etykiety się nie mieszczą; 2 błędne argumenty lub nieczytelne wejście.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an encoding (--help lists them).</source>
        <translation>„%1” nie jest kodowaniem (--help wyświetla dostępne).</translation>
    </message>
    <message>
        <source>--separator needs tab, semicolon, comma or none, not &quot;%1&quot;.</source>
        <translation>--separator wymaga tab, semicolon, comma albo none, a nie „%1”.</translation>
    </message>
    <message>
        <source>--columns needs the columns of the code, text, quantity and type, as A,B,C,D (- for none), not &quot;%1&quot;.</source>
        <translation>--columns wymaga kolumn kodu, tekstu, liczby sztuk i typu, np. A,B,C,D (- gdy brak), a nie „%1”.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1: line %2: %3</source>
        <comment>a file, a line number in it, what is wrong there</comment>
        <translation>%1: wiersz %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 mm, %Ln label(s)</source>
        <comment>a label&apos;s width and height, then the labels on a sheet</comment>
        <translation>
            <numerusform>%1 x %2 mm, %Ln etykieta</numerusform>
            <numerusform>%1 x %2 mm, %Ln etykiety</numerusform>
            <numerusform>%1 x %2 mm, %Ln etykiet</numerusform>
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
        <translation>Szablon arkusza %1 zastępuje arkusz producenta o tej samej nazwie, ale nie da się go użyć: %2 Arkusz producenta i arkusze mu równoważne zostały pominięte.</translation>
    </message>
    <message>
        <source>Skipped a sheet template file that could not be read: %1</source>
        <translation>Pominięto plik szablonów arkuszy, którego nie udało się odczytać: %1</translation>
    </message>
</context>
<context>
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation>Sprawdzanie etykiet…</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message numerus="yes">
        <source>%n dot(s)</source>
        <comment>a size in a printer&apos;s dots, within a sentence</comment>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use bigger labels or shorter text.</source>
        <translation>Za mały do zeskanowania: kwadraty kodu QR miałyby %1 (%2 mm) na drukarce %3 dpi, a potrzeba co najmniej %4 (%5 mm). Wydruk i tak powstanie, ale użyj większych etykiet lub krótszego tekstu.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use labels at least %6 mm wide or a shorter code.</source>
        <translation>Za mały do zeskanowania: najcieńsze kreski miałyby szerokość %1 (%2 mm) na drukarce %3 dpi, a potrzeba co najmniej %4 (%5 mm). Wydruk i tak powstanie, ale użyj etykiet o szerokości co najmniej %6 mm lub krótszego kodu.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks.</source>
        <translation>Żadna czcionka na tym komputerze nie wyświetli %1, więc wydruk będzie w tym miejscu pusty.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the package %2.</source>
        <translation>Żadna czcionka na tym komputerze nie wyświetli %1, więc wydruk będzie w tym miejscu pusty: zainstaluj pakiet %2.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the packages %2 and %3.</source>
        <translation>Żadna czcionka na tym komputerze nie wyświetli %1, więc wydruk będzie w tym miejscu pusty: zainstaluj pakiety %2 i %3.</translation>
    </message>
    <message>
        <source>This code cannot be made.</source>
        <translation>Tego kodu nie da się utworzyć.</translation>
    </message>
    <message>
        <source>The numbers under the barcode will not print on labels this small.</source>
        <translation>Cyfry pod kodem kreskowym nie zostaną wydrukowane na tak małych etykietach.</translation>
    </message>
    <message>
        <source>The text line will not print on labels this small.</source>
        <translation>Wiersz tekstu nie zostanie wydrukowany na tak małych etykietach.</translation>
    </message>
    <message>
        <source>Some text does not fit on the label and will be cut off.</source>
        <translation>Część tekstu nie mieści się na etykiecie i zostanie obcięta.</translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 mm (at least %2 mm is needed). It will still print, but use bigger labels or shorter text.</source>
        <translation>Za mały do zeskanowania: kwadraty kodu QR miałyby %1 mm (potrzeba co najmniej %2 mm). Wydruk i tak powstanie, ale użyj większych etykiet lub krótszego tekstu.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 mm wide (at least %2 mm is needed). It will still print, but use bigger labels or a shorter code.</source>
        <translation>Za mały do zeskanowania: najcieńsze kreski miałyby %1 mm szerokości (potrzeba co najmniej %2 mm). Wydruk i tak powstanie, ale użyj większych etykiet lub krótszego kodu.</translation>
    </message>
</context>
<context>
    <name>ChoiceNames</name>
    <message>
        <source>None: one column</source>
        <translation>Brak: jedna kolumna</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Średnik (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Przecinek (,)</translation>
    </message>
</context>
<context>
    <name>CodeText</name>
    <message>
        <source>a space</source>
        <translation>spację</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>a non-breaking space</source>
        <translation>twardą spację</translation>
    </message>
    <message>
        <source>a narrow non-breaking space</source>
        <translation>wąską twardą spację</translation>
    </message>
    <message>
        <source>a soft hyphen (U+00AD)</source>
        <translation>miękki dywiz (U+00AD)</translation>
    </message>
    <message>
        <source>a zero-width space (U+200B)</source>
        <translation>spację o zerowej szerokości (U+200B)</translation>
    </message>
    <message>
        <source>a zero-width non-joiner (U+200C)</source>
        <translation>rozdzielacz o zerowej szerokości (U+200C)</translation>
    </message>
    <message>
        <source>a zero-width joiner (U+200D)</source>
        <translation>łącznik o zerowej szerokości (U+200D)</translation>
    </message>
    <message>
        <source>a left-to-right mark (U+200E)</source>
        <translation>znacznik od lewej do prawej (U+200E)</translation>
    </message>
    <message>
        <source>a right-to-left mark (U+200F)</source>
        <translation>znacznik od prawej do lewej (U+200F)</translation>
    </message>
    <message>
        <source>a word joiner (U+2060)</source>
        <translation>łącznik słów (U+2060)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (U+FEFF)</source>
        <translation>twardą spację o zerowej szerokości (U+FEFF)</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>podział wiersza</translation>
    </message>
    <message>
        <source>a space of another kind (%1)</source>
        <translation>spację innego rodzaju (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>niewidoczny znak (%1)</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>EAN</name>
    <message>
        <source>Excel may have dropped a leading 0 — check this code.</source>
        <translation>Excel mógł usunąć początkowe 0 — sprawdź ten kod.</translation>
    </message>
    <message>
        <source>These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a spreadsheet dropped a leading 0, use 0 followed by these digits.</source>
        <translation>Te 13 cyfr to pełny kod EAN-13, więc kod ITF-14 dostanie nową cyfrę kontrolną. Jeśli arkusz kalkulacyjny usunął początkowe 0, wpisz 0, a po nim te cyfry.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importuj listę</translation>
    </message>
    <message>
        <source>Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</source>
        <translation>Listy (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The page width is not a usable number. Type it again.</source>
        <translation>Szerokość strony nie jest poprawną liczbą. Wpisz wartość ponownie.</translation>
    </message>
    <message>
        <source>The page height is not a usable number. Type it again.</source>
        <translation>Wysokość strony nie jest poprawną liczbą. Wpisz wartość ponownie.</translation>
    </message>
    <message>
        <source>The label width is not a usable number. Type it again.</source>
        <translation>Szerokość etykiety nie jest poprawną liczbą. Wpisz wartość ponownie.</translation>
    </message>
    <message>
        <source>The label height is not a usable number. Type it again.</source>
        <translation>Wysokość etykiety nie jest poprawną liczbą. Wpisz wartość ponownie.</translation>
    </message>
    <message>
        <source>The top margin is not a usable number. Type it again.</source>
        <translation>Górny margines nie jest poprawną liczbą. Wpisz wartość ponownie.</translation>
    </message>
    <message>
        <source>The left margin is not a usable number. Type it again.</source>
        <translation>Lewy margines nie jest poprawną liczbą. Wpisz wartość ponownie.</translation>
    </message>
    <message>
        <source>The gap across is not a usable number. Type it again.</source>
        <translation>Odstęp poziomy nie jest poprawną liczbą. Wpisz wartość ponownie.</translation>
    </message>
    <message>
        <source>The gap down is not a usable number. Type it again.</source>
        <translation>Odstęp pionowy nie jest poprawną liczbą. Wpisz wartość ponownie.</translation>
    </message>
    <message>
        <source>The page width must be between 10 and 2000 mm.</source>
        <translation>Szerokość strony musi wynosić od 10 do 2000 mm.</translation>
    </message>
    <message>
        <source>The page height must be between 10 and 2000 mm.</source>
        <translation>Wysokość strony musi wynosić od 10 do 2000 mm.</translation>
    </message>
    <message>
        <source>The label width must be more than 0 and at most 2000 mm.</source>
        <translation>Szerokość etykiety musi być większa od 0 i wynosić najwyżej 2000 mm.</translation>
    </message>
    <message>
        <source>The label height must be more than 0 and at most 2000 mm.</source>
        <translation>Wysokość etykiety musi być większa od 0 i wynosić najwyżej 2000 mm.</translation>
    </message>
    <message>
        <source>The top margin must be between 0 and 2000 mm.</source>
        <translation>Górny margines musi wynosić od 0 do 2000 mm.</translation>
    </message>
    <message>
        <source>The left margin must be between 0 and 2000 mm.</source>
        <translation>Lewy margines musi wynosić od 0 do 2000 mm.</translation>
    </message>
    <message>
        <source>The gap across must be between 0 and 2000 mm.</source>
        <translation>Odstęp poziomy musi wynosić od 0 do 2000 mm.</translation>
    </message>
    <message>
        <source>The gap down must be between 0 and 2000 mm.</source>
        <translation>Odstęp pionowy musi wynosić od 0 do 2000 mm.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm wide: the label width is too big for %1 columns.</source>
        <translation>Przy liczbie kolumn %1 etykiety o szerokości %2 mm wymagają %3 mm, a strona ma %4 mm szerokości: szerokość etykiety jest za duża.</translation>
    </message>
    <message>
        <source>With a gap across of %1 mm the labels need %2 mm, but the page is %3 mm wide: make the gap across smaller.</source>
        <translation>Przy odstępie poziomym %1 mm etykiety wymagają %2 mm, a strona ma %3 mm szerokości: zmniejsz odstęp poziomy.</translation>
    </message>
    <message>
        <source>With a left margin of %1 mm the labels reach %2 mm, but the page is %3 mm wide: make the left margin smaller.</source>
        <translation>Przy lewym marginesie %1 mm etykiety sięgają %2 mm, a strona ma %3 mm szerokości: zmniejsz lewy margines.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm high: the label height is too big for %1 rows.</source>
        <translation>Przy liczbie rzędów %1 etykiety o wysokości %2 mm wymagają %3 mm, a strona ma %4 mm wysokości: wysokość etykiety jest za duża.</translation>
    </message>
    <message>
        <source>With a gap down of %1 mm the labels need %2 mm, but the page is %3 mm high: make the gap down smaller.</source>
        <translation>Przy odstępie pionowym %1 mm etykiety wymagają %2 mm, a strona ma %3 mm wysokości: zmniejsz odstęp pionowy.</translation>
    </message>
    <message>
        <source>With a top margin of %1 mm the labels reach %2 mm, but the page is %3 mm high: make the top margin smaller.</source>
        <translation>Przy górnym marginesie %1 mm etykiety sięgają %2 mm, a strona ma %3 mm wysokości: zmniejsz górny margines.</translation>
    </message>
    <message>
        <source>Columns must be between 1 and %1.</source>
        <translation>Liczba kolumn musi wynosić od 1 do %1.</translation>
    </message>
    <message>
        <source>Rows must be between 1 and %1.</source>
        <translation>Liczba rzędów musi wynosić od 1 do %1.</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quillmark guide</source>
        <translation>Przewodnik po Quillmark</translation>
    </message>
    <message>
        <source>Your list</source>
        <translation>Twoja lista</translation>
    </message>
    <message>
        <source>Each row is one label: its code, a line of text if you want one, how many to print, and a barcode type when it differs from the sheet&apos;s. Add rows one by one, import a list (CSV), paste rows copied from a spreadsheet, or add a numbered series.</source>
        <translation>Każdy wiersz to jedna etykieta: jej kod, opcjonalnie wiersz tekstu, liczba sztuk do wydruku oraz typ kodu kreskowego, jeśli różni się od typu arkusza. Dodawaj wiersze pojedynczo, importuj listę (CSV), wklejaj wiersze skopiowane z arkusza kalkulacyjnego albo dodaj serię numerowaną.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Every code is checked as you type. A note in red under a row means that code cannot be made in its barcode type: the row is left out until you correct it. &quot;Too small to scan&quot; means the bars would be too thin on these labels: choose bigger labels, a shorter code or another type. The summary under the preview counts them all.</source>
        <translation>Każdy kod jest sprawdzany podczas pisania. Czerwona uwaga pod wierszem oznacza, że tego kodu nie da się utworzyć w wybranym typie kodu kreskowego: wiersz jest pomijany, dopóki go nie poprawisz. „Za mały do zeskanowania” oznacza, że kreski na tych etykietach byłyby zbyt cienkie: wybierz większe etykiety, krótszy kod albo inny typ. Podsumowanie pod podglądem zlicza je wszystkie.</translation>
    </message>
    <message>
        <source>Printing at 100 %</source>
        <translation>Drukowanie w skali 100%</translation>
    </message>
    <message>
        <source>In the print dialog, print at 100 % (actual size), never &quot;fit to page&quot;: only then does each label land on a label of the sheet. Try one page on plain paper first and hold it against a sheet of labels.</source>
        <translation>W oknie drukowania drukuj w skali 100% (rzeczywisty rozmiar), nigdy z opcją „dopasuj do strony”: tylko wtedy każda etykieta trafi na etykietę arkusza. Najpierw wydrukuj jedną stronę na zwykłym papierze i przyłóż ją do arkusza etykiet.</translation>
    </message>
    <message>
        <source>Thermal label printers</source>
        <translation>Termiczne drukarki etykiet</translation>
    </message>
    <message>
        <source>A label printer prints whole dots. Choose its resolution on the Sheet tab under &quot;Printer resolution&quot; (203, 300 or 600 dpi, or type it): every bar is then a whole number of dots and the checks count dots, so a bar under 2 dots is too small to scan. Leave it at &quot;Any printer&quot; for office printers.</source>
        <translation>Drukarka etykiet drukuje całe punkty. Wybierz jej rozdzielczość na karcie Arkusz w polu „Rozdzielczość drukarki” (203, 300 lub 600 dpi albo wpisz ją): każda kreska ma wtedy całkowitą liczbę punktów, a sprawdzanie liczy punkty, więc kreska węższa niż 2 punkty jest za mała do zeskanowania. Dla drukarek biurowych zostaw „Dowolna drukarka”.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import %1</source>
        <translation>Importuj %1</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arkusz skoroszytu</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Pierwszy wiersz</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Liczba sztuk</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Typ kodu kreskowego</translation>
    </message>
    <message>
        <source>The first rows, as they will be read</source>
        <translation>Pierwsze wiersze w takiej postaci, w jakiej zostaną odczytane</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>No codes were found with these choices.</source>
        <translation>Przy tych ustawieniach nie znaleziono żadnych kodów.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatycznie: %1</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Row %1 is a title, left out: %2</source>
        <translation>Wiersz %1 to tytuł, pominięty: %2</translation>
    </message>
    <message>
        <source>Row %1 is the heading, left out: %2</source>
        <translation>Wiersz %1 to nagłówek, pominięty: %2</translation>
    </message>
    <message>
        <source>No title or heading: every row with a code is a label.</source>
        <translation>Bez tytułu i nagłówka: każdy wiersz z kodem jest etykietą.</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message>
        <source>The first line (%1) looked like a title, so it was skipped.</source>
        <translation>Pierwszy wiersz (%1) wyglądał na tytuł, więc został pominięty.</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln lines (%1) looked like a title, so they were skipped.</source>
        <translation>
            <numerusform>Pierwszy wiersz (%1) wyglądał na tytuł, więc został pominięty.</numerusform>
            <numerusform>Pierwsze %Ln wiersze (%1) wyglądały na tytuł, więc zostały pominięte.</numerusform>
            <numerusform>Pierwszych %Ln wierszy (%1) wyglądało na tytuł, więc zostały pominięte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like a title, so it was skipped.</source>
        <translation>Wiersz %1 (%2) wyglądał na tytuł, więc został pominięty.</translation>
    </message>
    <message>
        <source>Lines %1 (%2) looked like a title, so they were skipped.</source>
        <translation>Wiersze %1 (%2) wyglądały na tytuł, więc zostały pominięte.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln row(s).</source>
        <translation>
            <numerusform>Dodano %Ln wiersz.</numerusform>
            <numerusform>Dodano %Ln wiersze.</numerusform>
            <numerusform>Dodano %Ln wierszy.</numerusform>
        </translation>
    </message>
    <message>
        <source>No codes were found in that file.</source>
        <translation>W tym pliku nie znaleziono żadnych kodów.</translation>
    </message>
    <message>
        <source>No codes were found in the copied text.</source>
        <translation>W skopiowanym tekście nie znaleziono żadnych kodów.</translation>
    </message>
    <message>
        <source>The first line (sep=%1) named the separator, so it was skipped.</source>
        <translation>Pierwszy wiersz (sep=%1) wskazywał separator, więc został pominięty.</translation>
    </message>
    <message>
        <source>The first line (%1) looked like column headings, so it was skipped.</source>
        <translation>Pierwszy wiersz (%1) wyglądał na nagłówki kolumn, więc został pominięty.</translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like column headings, so it was skipped.</source>
        <translation>Wiersz %1 (%2) wyglądał na nagłówki kolumn, więc został pominięty.</translation>
    </message>
    <message>
        <source>Row %1 had a quantity that could not be read and was set to 1.</source>
        <translation>Wiersz %1 miał nieczytelną liczbę sztuk i ustawiono ją na 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity that could not be read and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln wiersz miał nieczytelną liczbę sztuk, ustawioną na 1 (wiersz %1).</numerusform>
            <numerusform>%Ln wiersze miały nieczytelną liczbę sztuk, ustawioną na 1 (wiersze %1).</numerusform>
            <numerusform>%Ln wierszy miało nieczytelną liczbę sztuk, ustawioną na 1 (wiersze %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 asked for more than %2 labels and was set to %2.</source>
        <translation>Wiersz %1 żądał ponad %2 etykiet i ustawiono go na %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows asked for more than %2 labels and were set to %2 (rows %1).</source>
        <translation>
            <numerusform>%Ln wiersz żądał ponad %2 etykiet i ustawiono go na %2 (wiersz %1).</numerusform>
            <numerusform>%Ln wiersze żądały ponad %2 etykiet i ustawiono je na %2 (wiersze %1).</numerusform>
            <numerusform>%Ln wierszy żądało ponad %2 etykiet i ustawiono je na %2 (wiersze %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity with a fraction and was rounded to a whole number.</source>
        <translation>Wiersz %1 miał liczbę sztuk z częścią ułamkową i zaokrąglono ją do liczby całkowitej.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1).</source>
        <translation>
            <numerusform>%Ln wiersz miał liczbę sztuk z częścią ułamkową, zaokrągloną do całości (wiersz %1).</numerusform>
            <numerusform>%Ln wiersze miały liczbę sztuk z częścią ułamkową, zaokrągloną do całości (wiersze %1).</numerusform>
            <numerusform>%Ln wierszy miało liczbę sztuk z częścią ułamkową, zaokrągloną do całości (wiersze %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity of 0 and was set to 1.</source>
        <translation>Wiersz %1 miał liczbę sztuk 0 i ustawiono ją na 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity of 0 and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln wiersz miał liczbę sztuk 0, ustawioną na 1 (wiersz %1).</numerusform>
            <numerusform>%Ln wiersze miały liczbę sztuk 0, ustawioną na 1 (wiersze %1).</numerusform>
            <numerusform>%Ln wierszy miało liczbę sztuk 0, ustawioną na 1 (wiersze %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-8 and were read as Windows-1252.</source>
        <translation>Niektóre znaki nie były poprawnym UTF-8 i odczytano je jako Windows-1252.</translation>
    </message>
    <message>
        <source>The text was read as Mac OS Roman, as older Mac programs save it.</source>
        <translation>Tekst odczytano jako Mac OS Roman, tak jak zapisują go starsze programy na Maca.</translation>
    </message>
    <message>
        <source>The text was read as %1.</source>
        <translation>Tekst odczytano jako %1.</translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-16 and were replaced by &quot;�&quot;.</source>
        <translation>Niektóre znaki nie były poprawnym UTF-16 i zastąpiono je znakiem „�”.</translation>
    </message>
    <message>
        <source>The file ended in the middle of a character, which was left out.</source>
        <translation>Plik kończył się w połowie znaku, który pominięto.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>This is a picture, not a CSV list.</source>
        <translation>To jest obraz, a nie lista CSV.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a CSV list.</source>
        <translation>To jest dokument PDF, a nie lista CSV.</translation>
    </message>
    <message>
        <source>This is a compressed archive, not a CSV list.</source>
        <translation>To jest skompresowane archiwum, a nie lista CSV.</translation>
    </message>
    <message>
        <source>This is not a text file, so it cannot be a CSV list.</source>
        <translation>To nie jest plik tekstowy, więc nie może być listą CSV.</translation>
    </message>
    <message>
        <source>This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.</source>
        <translation>To jest plik arkusza kalkulacyjnego, a nie lista CSV. W arkuszu kalkulacyjnym wybierz Zapisz jako i format CSV.</translation>
    </message>
</context>
<context>
    <name>ListNotes</name>
    <message>
        <source>That file could not be read.</source>
        <translation>Nie udało się odczytać tego pliku.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln numbered label(s).</source>
        <translation>
            <numerusform>Dodano %Ln numerowaną etykietę.</numerusform>
            <numerusform>Dodano %Ln numerowane etykiety.</numerusform>
            <numerusform>Dodano %Ln numerowanych etykiet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %Ln row(s) will be removed.</source>
        <translation>
            <numerusform>Twój wiersz zostanie usunięty.</numerusform>
            <numerusform>Twoje %Ln wiersze zostaną usunięte.</numerusform>
            <numerusform>Twoich %Ln wierszy zostanie usuniętych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln row(s)</source>
        <translation>
            <numerusform>Usuń wiersz</numerusform>
            <numerusform>Usuń wszystkie %Ln wiersze</numerusform>
            <numerusform>Usuń wszystkie %Ln wierszy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Zaproponuj funkcję</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>O programie Quillmark</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wkl&amp;ej</translation>
    </message>
    <message>
        <source>Paste &amp;rows</source>
        <translation>Wklej wie&amp;rsze</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importuj…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>Quillmark &amp;guide</source>
        <translation>&amp;Przewodnik po Quillmark</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>Opening the list</source>
        <translation>Otwieranie listy</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Your list is kept in:</source>
        <translation>Twoja lista jest przechowywana w:</translation>
    </message>
    <message>
        <source>nowhere: this list is not saved</source>
        <translation>nigdzie: ta lista nie jest zapisywana</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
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
        <translation>Użycie: %1 [opcje] [pliki...]
Etykiety z kodami kreskowymi na biurowych arkuszach etykiet i rolkach do drukarek etykiet.

Opcje:
  -h, --help     Wyświetla tę pomoc.
  -v, --version  Wyświetla wersję.
  -demo          Zastępuje listę listą przykładową.

Argumenty:
  pliki          Listy dodawane przy uruchomieniu: tekst CSV lub rozdzielany tabulatorami, skoroszyty .xlsx lub .ods.
</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous sheet</source>
        <translation>Poprzedni arkusz</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Arkusz %1 z %2</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Następny arkusz</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Przygotowywanie…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;open&quot;&gt;Open&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;open&quot;&gt;Otwórz&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>PreviewState</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Nie udało się zapisać %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %Ln page(s).</source>
        <translation>
            <numerusform>Zapisano %1 — %Ln strona.</numerusform>
            <numerusform>Zapisano %1 — %Ln strony.</numerusform>
            <numerusform>Zapisano %1 — %Ln stron.</numerusform>
        </translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Jeden z wymiarów arkusza jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>%1 Check the Sheet tab.</source>
        <comment>a sentence on what is wrong with the sheet</comment>
        <translation>%1 Sprawdź kartę Arkusz.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the name a saved PDF is first offered under, before .pdf</comment>
        <translation>Etykiety</translation>
    </message>
</context>
<context>
    <name>PrinterResolution</name>
    <message>
        <source>Any printer</source>
        <translation>Dowolna drukarka</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Rozdzielczość drukarki</translation>
    </message>
    <message>
        <source>Type the printer&apos;s resolution in dots per inch, from %1 to %2, or choose Any printer.</source>
        <translation>Wpisz rozdzielczość drukarki w punktach na cal, od %1 do %2, albo wybierz Dowolna drukarka.</translation>
    </message>
    <message>
        <source>Label printers print whole dots (203 or 300 dpi). With the resolution set, every bar is a whole number of dots, so codes scan, and the checks count dots.</source>
        <translation>Drukarki etykiet drukują całe punkty (203 lub 300 dpi). Gdy rozdzielczość jest ustawiona, każda kreska ma całkowitą liczbę punktów, więc kody dają się zeskanować, a sprawdzanie liczy punkty.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed to %1.</source>
        <translation>Wydrukowano do %1.</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>Nie udało się wydrukować do %1.</translation>
    </message>
    <message>
        <source>%1 has no paper size that holds %2 pages; nothing was printed.</source>
        <translation>%1 nie ma formatu papieru, który zmieściłby strony %2; nic nie wydrukowano.</translation>
    </message>
    <message>
        <source>It has no paper of %1, so the pages go on its %2 paper.</source>
        <translation>Drukarka nie ma papieru %1, więc strony trafią na jej papier %2.</translation>
    </message>
    <message>
        <source>Could not print: %1 did not take the job.</source>
        <translation>Nie udało się wydrukować: %1 nie przyjęła zadania.</translation>
    </message>
    <message>
        <source>Sent to %1, drawn for its %2 dpi.</source>
        <translation>Wysłano do %1, narysowano dla jej %2 dpi.</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>Wysłano do %1.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the print job&apos;s name in the printer&apos;s queue</comment>
        <translation>Etykiety</translation>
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
        <translation>Liczba sztuk</translation>
    </message>
    <message>
        <source>Step the quantity</source>
        <translation>Zmień liczbę sztuk</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is larger than 256 MB; split it.</source>
        <translation>%1 ma ponad 256 MB; podziel go.</translation>
    </message>
    <message>
        <source>%1 could not be read: it is not a regular file.</source>
        <translation>Nie udało się odczytać %1: to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Nie udało się odczytać %1: %2</translation>
    </message>
</context>
<context>
    <name>RowLine</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (arkusz)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5, error: %6</source>
        <translation>Wiersz %1: kod %2, tekst %3, liczba sztuk %4, %5, błąd: %6</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5</source>
        <translation>Wiersz %1: kod %2, tekst %3, liczba sztuk %4, %5</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Text on the label</source>
        <translation>Tekst na etykiecie</translation>
    </message>
    <message>
        <source>Delete this label</source>
        <translation>Usuń tę etykietę</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
</context>
<context>
    <name>RowsEditor</name>
    <message>
        <source>Add a label</source>
        <translation>Dodaj etykietę</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Add a numbered series…</source>
        <translation>Dodaj serię numerowaną…</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Sortuj według kodu</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Lista przykładowa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>No labels yet. Add a label, import a list (CSV) or open the sample list.</source>
        <translation>Nie ma jeszcze etykiet. Dodaj etykietę, zaimportuj listę (CSV) albo otwórz listę przykładową.</translation>
    </message>
    <message>
        <source>Replace your list with the sample list?</source>
        <translation>Zastąpić Twoją listę listą przykładową?</translation>
    </message>
    <message>
        <source>Replace with the sample list</source>
        <translation>Zastąp listą przykładową</translation>
    </message>
    <message>
        <source>Remove all rows?</source>
        <translation>Usunąć wszystkie wiersze?</translation>
    </message>
    <message>
        <source>Edit → Undo brings them back.</source>
        <translation>Edycja → Cofnij przywróci je.</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importuj listę</translation>
    </message>
    <message>
        <source>A list from a spreadsheet (an .xlsx or .ods workbook, or a CSV file) can have up to four columns: code, text, quantity, barcode type (for example EAN-13 or QR). A heading row is skipped.</source>
        <translation>Lista z arkusza kalkulacyjnego (skoroszyt .xlsx lub .ods albo plik CSV) może mieć do czterech kolumn: kod, tekst, liczba sztuk, typ kodu kreskowego (na przykład EAN-13 lub QR). Wiersz nagłówka jest pomijany.</translation>
    </message>
</context>
<context>
    <name>SeriesDialog</name>
    <message>
        <source>Numbered series</source>
        <translation>Seria numerowana</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Before the number</source>
        <translation>Przed numerem</translation>
    </message>
    <message>
        <source>First number:</source>
        <translation>Pierwszy numer:</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Ile:</translation>
    </message>
    <message>
        <source>Count up by:</source>
        <translation>Krok:</translation>
    </message>
    <message>
        <source>Digits (zeros in front):</source>
        <translation>Cyfry (zera na początku):</translation>
    </message>
    <message>
        <source>After the number</source>
        <translation>Po numerze</translation>
    </message>
    <message>
        <source>Each label</source>
        <translation>Każda etykieta</translation>
    </message>
    <message>
        <source>Text on the label (optional)</source>
        <translation>Tekst na etykiecie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Copies of each:</source>
        <translation>Kopii każdej:</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Typ kodu kreskowego</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Jak arkusz (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Dodaj %1</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Request a feature</source>
        <translation>Zaproponuj funkcję</translation>
    </message>
    <message>
        <source>If no email app opens, write to:</source>
        <translation>Jeśli nie otworzy się program pocztowy, napisz na adres:</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Adres wsparcia</translation>
    </message>
    <message>
        <source>Everything stays on this device.</source>
        <translation>Wszystko zostaje na tym urządzeniu.</translation>
    </message>
</context>
<context>
    <name>SheetChoices</name>
    <message>
        <source>Used last</source>
        <translation>Ostatnio używane</translation>
    </message>
    <message>
        <source>Built-in sheets</source>
        <translation>Wbudowane arkusze</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Własny arkusz</translation>
    </message>
</context>
<context>
    <name>SheetForm</name>
    <message>
        <source>Start at label %L1 of %L2</source>
        <translation>Zacznij od etykiety %L1 z %L2</translation>
    </message>
    <message>
        <source>%1 A row can choose its own type on the Labels tab.</source>
        <translation>%1 Każdy wiersz może wybrać własny typ na karcie Etykiety.</translation>
    </message>
</context>
<context>
    <name>SheetPicker</name>
    <message>
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
    <message>
        <source>Search: brand, part number, size, paper</source>
        <translation>Szukaj: marka, numer katalogowy, rozmiar, papier</translation>
    </message>
    <message>
        <source>Search sheets</source>
        <translation>Szukaj arkuszy</translation>
    </message>
    <message>
        <source>No sheet matches “%1”.</source>
        <translation>Żaden arkusz nie pasuje do „%1”.</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>Barcode type for the sheet</source>
        <translation>Typ kodu kreskowego dla arkusza</translation>
    </message>
    <message>
        <source>Print the text line under the code</source>
        <translation>Drukuj wiersz tekstu pod kodem</translation>
    </message>
    <message>
        <source>Print a border round each label (cut lines)</source>
        <translation>Drukuj ramkę wokół każdej etykiety (linie cięcia)</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Arkusz etykiet</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
    <message>
        <source>Page width (mm)</source>
        <translation>Szerokość strony (mm)</translation>
    </message>
    <message>
        <source>Page height (mm)</source>
        <translation>Wysokość strony (mm)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rzędy</translation>
    </message>
    <message>
        <source>Label width (mm)</source>
        <translation>Szerokość etykiety (mm)</translation>
    </message>
    <message>
        <source>Label height (mm)</source>
        <translation>Wysokość etykiety (mm)</translation>
    </message>
    <message>
        <source>Top margin (mm)</source>
        <translation>Górny margines (mm)</translation>
    </message>
    <message>
        <source>Left margin (mm)</source>
        <translation>Lewy margines (mm)</translation>
    </message>
    <message>
        <source>Gap across (mm)</source>
        <translation>Odstęp w poziomie (mm)</translation>
    </message>
    <message>
        <source>Gap down (mm)</source>
        <translation>Odstęp w pionie (mm)</translation>
    </message>
    <message>
        <source>Use this to finish a sheet that is partly used: label 1 is top left, counting across.</source>
        <translation>Pozwala dokończyć częściowo zużyty arkusz: etykieta 1 jest w lewym górnym rogu, liczymy wierszami.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message numerus="yes">
        <source>A4, %Ln labels, %1 x %2 mm</source>
        <extracomment>An A4 sheet: how many labels, then a label&apos;s width and height</extracomment>
        <translation>
            <numerusform>A4, %Ln etykieta, %1 x %2 mm</numerusform>
            <numerusform>A4, %Ln etykiety, %1 x %2 mm</numerusform>
            <numerusform>A4, %Ln etykiet, %1 x %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>A4, 1 full-page label</source>
        <translation>A4, 1 etykieta na całą stronę</translation>
    </message>
    <message numerus="yes">
        <source>US Letter, %Ln labels, %1 x %2 in</source>
        <extracomment>A US Letter sheet: how many labels, then a label&apos;s width and height in inches</extracomment>
        <translation>
            <numerusform>US Letter, %Ln etykieta, %1 x %2 cala</numerusform>
            <numerusform>US Letter, %Ln etykiety, %1 x %2 cala</numerusform>
            <numerusform>US Letter, %Ln etykiet, %1 x %2 cala</numerusform>
        </translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 mm</source>
        <translation>Rolka do drukarki etykiet, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 in (%3 x %4 mm)</source>
        <extracomment>A label&apos;s width and height in inches, then rounded to millimetres</extracomment>
        <translation>Rolka do drukarki etykiet, %1 x %2 cala (%3 x %4 mm)</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 mm</source>
        <translation>Etykieta wysyłkowa, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 in</source>
        <extracomment>A label&apos;s width and height in inches</extracomment>
        <translation>Etykieta wysyłkowa, %1 x %2 cala</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillmark is already open with this list but does not answer. Close it, or end it, and start Quillmark again; the list was not touched.</source>
        <translation>Quillmark jest już otwarty z tą listą, ale nie odpowiada. Zamknij go albo zakończ jego działanie i uruchom Quillmark ponownie; lista nie została zmieniona.</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>%1: less</source>
        <translation>%1: mniej</translation>
    </message>
    <message>
        <source>%1: more</source>
        <translation>%1: więcej</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved list could not be read, so it was kept as %1 and a new list was started.</source>
        <translation>Nie udało się odczytać zapisanej listy, więc zachowano ją jako %1 i rozpoczęto nową listę.</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Własny arkusz</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Lista przykładowa</translation>
    </message>
    <message>
        <source>Nothing was added: with these rows your list would be larger than 256 MB, too large to be saved and opened again. Split the list, or remove rows first.</source>
        <translation>Niczego nie dodano: z tymi wierszami lista przekroczyłaby 256 MB, czyli byłaby za duża, by ją zapisać i ponownie otworzyć. Podziel listę lub najpierw usuń wiersze.</translation>
    </message>
    <message numerus="yes">
        <source>Paste of %Ln row(s)</source>
        <translation>
            <numerusform>Wklejenie %Ln wiersza</numerusform>
            <numerusform>Wklejenie %Ln wierszy</numerusform>
            <numerusform>Wklejenie %Ln wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %Ln row(s)</source>
        <translation>
            <numerusform>Import %Ln wiersza</numerusform>
            <numerusform>Import %Ln wierszy</numerusform>
            <numerusform>Import %Ln wierszy</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Sortuj według kodu</translation>
    </message>
    <message>
        <source>Changes could not be saved: the saved list could not be opened, so it is kept as it was.</source>
        <translation>Nie udało się zapisać zmian: nie można było otworzyć zapisanej listy, więc pozostaje ona bez zmian.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Your list is still here, and saving is tried again on the next change.</source>
        <translation>Nie udało się zapisać zmian. Twoja lista nadal tu jest, a zapis zostanie ponowiony przy następnej zmianie.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The labels do not fit on the page. %1</source>
        <translation>Etykiety nie mieszczą się na stronie. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 sheet(s)</source>
        <comment>how many sheets: &apos;… labels on %1.&apos;</comment>
        <translation>
            <numerusform>%1 arkuszu</numerusform>
            <numerusform>%1 arkuszach</numerusform>
            <numerusform>%1 arkuszach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 label(s) on %2.</source>
        <translation>
            <numerusform>%1 etykieta na %2.</numerusform>
            <numerusform>%1 etykiety na %2.</numerusform>
            <numerusform>%1 etykiet na %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list asks for %1 labels, but one document can hold %2: only the first %2 are made. Split the list to print the rest.</source>
        <translation>Lista żąda %1 etykiet, ale jeden dokument mieści %2: powstanie tylko pierwszych %2. Podziel listę, aby wydrukować resztę.</translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) has a problem and will be left out.</source>
        <translation>
            <numerusform>%1 wiersz ma problem i zostanie pominięty.</numerusform>
            <numerusform>%1 wiersze mają problem i zostaną pominięte.</numerusform>
            <numerusform>%1 wierszy ma problem i zostanie pominiętych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) is too small to scan on these labels: see the red notes on the Labels tab.</source>
        <translation>
            <numerusform>%1 wiersz jest na tych etykietach za mały do zeskanowania: zobacz czerwone uwagi na karcie Etykiety.</numerusform>
            <numerusform>%1 wiersze są na tych etykietach za małe do zeskanowania: zobacz czerwone uwagi na karcie Etykiety.</numerusform>
            <numerusform>%1 wierszy jest na tych etykietach za małych do zeskanowania: zobacz czerwone uwagi na karcie Etykiety.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking labels…</source>
        <translation>Sprawdzanie etykiet…</translation>
    </message>
    <message numerus="yes">
        <source>Text is cut off on %1 row(s).</source>
        <translation>
            <numerusform>Tekst jest obcięty w %1 wierszu.</numerusform>
            <numerusform>Tekst jest obcięty w %1 wierszach.</numerusform>
            <numerusform>Tekst jest obcięty w %1 wierszach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The numbers under the barcode will not print on %1 row(s): the labels are too small.</source>
        <translation>
            <numerusform>Cyfry pod kodem kreskowym nie zostaną wydrukowane w %1 wierszu: etykiety są za małe.</numerusform>
            <numerusform>Cyfry pod kodem kreskowym nie zostaną wydrukowane w %1 wierszach: etykiety są za małe.</numerusform>
            <numerusform>Cyfry pod kodem kreskowym nie zostaną wydrukowane w %1 wierszach: etykiety są za małe.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print at 100% (actual size), not &apos;fit to page&apos;.</source>
        <translation>Drukuj w skali 100% (rozmiar rzeczywisty), a nie „Dopasuj do strony”.</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Copyright %1 The Quillmark developers. Quillmark is free software: you may pass it on and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Copyright %1 Twórcy Quillmark. Quillmark jest wolnym oprogramowaniem: możesz je rozpowszechniać i zmieniać na warunkach GNU General Public License w wersji 3 lub późniejszej. Jest dostarczane bez żadnej gwarancji.</translation>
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
        <translation>Litery, cyfry i symbole, do 80 znaków. Dobry do kodów towarów i kodów magazynowych.</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.</source>
        <translation>12 cyfr (cyfra kontrolna zostanie dodana) lub 13 cyfr (cyfra kontrolna zostanie sprawdzona). Towary w handlu detalicznym.</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.</source>
        <translation>11 cyfr (cyfra kontrolna zostanie dodana) lub 12 cyfr (cyfra kontrolna zostanie sprawdzona). Towary w handlu detalicznym w Ameryce Północnej.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>Any text or web link. Phones can scan it.</source>
        <translation>Dowolny tekst lub link. Telefony potrafią go zeskanować.</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.</source>
        <translation>7 cyfr (cyfra kontrolna zostanie dodana) lub 8 cyfr (cyfra kontrolna zostanie sprawdzona). Małe opakowania w handlu detalicznym.</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.</source>
        <translation>Wielkie litery, cyfry, spacja oraz - . $ / + %, do 40 znaków. Małe litery zmieniają się w wielkie. Używany w fabrykach i biurach.</translation>
    </message>
    <message>
        <source>ITF-14 (cartons)</source>
        <translation>ITF-14 (kartony)</translation>
    </message>
    <message>
        <source>13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.</source>
        <translation>13 cyfr (cyfra kontrolna zostanie dodana) lub 14 cyfr (cyfra kontrolna zostanie sprawdzona). Kartony zbiorcze i skrzynie.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Zachodnioeuropejskie (Windows-1252)</translation>
    </message>
    <message>
        <source>Mac OS Roman</source>
        <translation>Mac OS Roman</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Środkowoeuropejskie (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrylica (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Greckie (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Tureckie (Windows-1254)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japońskie (Shift-JIS)</translation>
    </message>
    <message>
        <source>Western European (DOS, code page 850)</source>
        <translation>Zachodnioeuropejskie (DOS, strona kodowa 850)</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>TypeMenu</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (arkusz)</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Typ kodu kreskowego</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Jak arkusz (%1)</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Add a label</source>
        <translation>Dodaj etykietę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Pisanie</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Liczba sztuk</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Typ kodu kreskowego</translation>
    </message>
    <message>
        <source>Numbered series</source>
        <translation>Seria numerowana</translation>
    </message>
    <message>
        <source>Text line</source>
        <translation>Wiersz tekstu</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Ramki</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Rozdzielczość drukarki</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Własny arkusz</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Pozycja początkowa</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>This workbook unpacks to more than 256 MB, far more than a list of labels, so nothing was added.</source>
        <translation>Ten skoroszyt po rozpakowaniu ma ponad 256 MB, znacznie więcej niż lista etykiet, więc niczego nie dodano.</translation>
    </message>
    <message>
        <source>This workbook holds XML declarations that spreadsheet programs never write, so it was not read and nothing was added.</source>
        <translation>Ten skoroszyt zawiera deklaracje XML, których arkusze kalkulacyjne nigdy nie zapisują, więc go nie odczytano i niczego nie dodano.</translation>
    </message>
    <message>
        <source>This workbook has no worksheets, so nothing was added.</source>
        <translation>Ten skoroszyt nie ma arkuszy, więc niczego nie dodano.</translation>
    </message>
    <message>
        <source>This workbook has no worksheet named &quot;%1&quot;; its worksheets are %2.</source>
        <translation>Ten skoroszyt nie ma arkusza o nazwie „%1”; jego arkusze to %2.</translation>
    </message>
    <message>
        <source>This workbook is damaged or incomplete, so nothing was added.</source>
        <translation>Ten skoroszyt jest uszkodzony lub niekompletny, więc niczego nie dodano.</translation>
    </message>
</context>
</TS>
