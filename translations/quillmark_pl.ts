<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation>Sprawdzanie etykiet…</translation>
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
        <source>Barcode labels on office label sheets and label-printer rolls.</source>
        <translation>Etykiety z kodami kreskowymi na biurowych arkuszach etykiet i rolkach do drukarek etykiet.</translation>
    </message>
    <message>
        <source>CSV lists to add to the list at start.</source>
        <translation>Listy CSV dodawane do listy przy uruchomieniu.</translation>
    </message>
    <message>
        <source>Replaces the list by the sample list.</source>
        <translation>Zastępuje listę listą przykładową.</translation>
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
</TS>
