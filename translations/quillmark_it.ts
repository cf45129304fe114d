<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written</source>
        <comment>why a file could not be saved: &quot;Could not save labels.pdf: …&quot;</comment>
        <translation>non è stato possibile scrivere il file</translation>
    </message>
</context>
<context>
    <name>BarcodeError</name>
    <message>
        <source>Wrong number of digits: this type takes %1 or %2.</source>
        <translation>Numero di cifre errato: questo tipo ne accetta %1 o %2.</translation>
    </message>
    <message>
        <source>The last digit (check digit) is wrong. It should be %1.</source>
        <translation>L’ultima cifra (cifra di controllo) è errata. Dovrebbe essere %1.</translation>
    </message>
    <message>
        <source>The code contains %1, which cannot go in a %2 barcode.</source>
        <comment>%1 names an unseen character, %2 is the barcode type</comment>
        <translation>Il codice contiene %1, che non può stare in un codice a barre %2.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot go in a %2 barcode.</source>
        <translation>Il carattere «%1» non può stare in un codice a barre %2.</translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation>Il codice è vuoto.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only, and the code contains %1.</source>
        <comment>%1 names an unseen character</comment>
        <translation>Questo tipo di codice a barre accetta solo cifre, e il codice contiene %1.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only.</source>
        <translation>Questo tipo di codice a barre accetta solo cifre.</translation>
    </message>
    <message>
        <source>The code is too long for this barcode type.</source>
        <translation>Il codice è troppo lungo per questo tipo di codice a barre.</translation>
    </message>
    <message>
        <source>Excel shortened this number: format the column as Text and save again.</source>
        <translation>Excel ha accorciato questo numero: formatta la colonna come Testo e salva di nuovo.</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>There is no sheet &quot;%1&quot;. The closest are %2 (--list-sheets lists them all).</source>
        <translation>Non esiste il foglio «%1». I più simili sono %2 (--list-sheets li elenca tutti).</translation>
    </message>
    <message>
        <source>Sheets:
</source>
        <translation>Fogli:
</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 richiede un valore.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of at least %2, not &quot;%3&quot;.</source>
        <translation>%1 richiede un numero intero di almeno %2, non «%3».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a barcode type (--help lists them).</source>
        <translation>«%1» non è un tipo di codice a barre (--help li elenca).</translation>
    </message>
    <message>
        <source>--dpi needs a resolution from %1 to %2 dots per inch, or 0, not &quot;%3&quot;.</source>
        <translation>--dpi richiede una risoluzione da %1 a %2 punti per pollice, oppure 0, non «%3».</translation>
    </message>
    <message>
        <source>--ppmm needs a number above 0, not &quot;%1&quot;.</source>
        <translation>--ppmm richiede un numero maggiore di 0, non «%1».</translation>
    </message>
    <message>
        <source>Unknown argument: %1 (see --help).</source>
        <translation>Argomento sconosciuto: %1 (vedi --help).</translation>
    </message>
    <message>
        <source>--page and --ppmm belong to --png.</source>
        <translation>--page e --ppmm vanno con --png.</translation>
    </message>
    <message>
        <source>%1 is both an input and an output, and would be replaced; nothing was written.</source>
        <translation>%1 è sia un ingresso sia un’uscita e verrebbe sostituito; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1 is named for two outputs, and one would replace the other; nothing was written.</source>
        <translation>%1 è indicato per due uscite e una sostituirebbe l’altra; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: it is in no text encoding we know.</source>
        <translation>Impossibile leggere %1: non è in nessuna codifica di testo a noi nota.</translation>
    </message>
    <message>
        <source>%1 is not a Quillmark document.</source>
        <translation>%1 non è un documento di Quillmark.</translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Una misura del foglio non è utilizzabile.</translation>
    </message>
    <message>
        <source>Making the PDF</source>
        <translation>Creazione del PDF</translation>
    </message>
    <message>
        <source>No PDF can be made on this sheet: %1</source>
        <translation>Non si può creare un PDF su questo foglio: %1</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>Non è stato possibile creare il documento PDF.</translation>
    </message>
    <message>
        <source>No picture can be made of this sheet: %1</source>
        <translation>Non si può creare un’immagine di questo foglio: %1</translation>
    </message>
    <message>
        <source>There is no sheet %1: the document has %2.</source>
        <translation>Non esiste il foglio %1: il documento ne ha %2.</translation>
    </message>
    <message>
        <source>The picture of sheet %1 could not be made.</source>
        <translation>Non è stato possibile creare l’immagine del foglio %1.</translation>
    </message>
    <message>
        <source>%1 was not written: the document would be larger than 256 MB, too large to be opened again. Split the list.</source>
        <translation>%1 non è stato scritto: il documento supererebbe i 256 MB e non si potrebbe più aprire. Dividi l’elenco.</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Standard input</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>Standard output</translation>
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
        <translation>Uso: quillmark-batch [--doc FILE] [--list FILE] [impostazioni] [azioni]
Ingressi (nessuno: un documento nuovo):
  --doc FILE        un documento salvato, letto come l’applicazione legge il proprio file
  --list FILE       un elenco: testo CSV o separato da tabulazioni, o una cartella .xlsx o
                    .ods, letto come lo importa la scheda Etichette; le sue righe vengono
                    aggiunte in fondo (si può indicare più volte; --csv FILE è lo stesso)
  Come vengono letti gli elenchi, dove non si ricava da essi:
    --worksheet NOME  il foglio di lavoro di una cartella (predefinito: il primo)
    --encoding NOME   di un elenco di testo: UTF-8, UTF-16, Windows-1252, Mac-Roman, Windows-1250,
                      Windows-1251, Windows-1253, Windows-1254, Shift-JIS o CP850
    --separator NOME  di un elenco di testo: tab, semicolon, comma o none (una colonna)
    --first-row N     la riga dell’intestazione della tabella o della prima etichetta; le righe
                      sopra ne sono il titolo
    --columns C,T,Q,Y le colonne di codice, testo, quantità e tipo di codice a barre, per
                      lettera o numero, - per nessuna (predefinito A,B,C,D)
  Un FILE «-» è lo standard input; documenti ed elenchi sono al massimo di 256 MB.
Impostazioni:
  --sheet NOME      un foglio predefinito (elencati sotto), «custom» per quello del documento,
                    o un foglio del produttore per marca e codice articolo («Avery 5160»);
                    maiuscole e minuscole sono indifferenti
  --type NOME       il tipo di codice a barre predefinito: Code 128, EAN-13, UPC-A, QR, EAN-8,
                    Code 39, ITF-14 o qualsiasi altro nome accettato dall’applicazione
  --start N         la posizione della prima etichetta sul primo foglio
  --text, --no-text          stampare o no il testo della riga sotto ogni codice
  --borders, --no-borders    disegnare o no un bordo attorno a ogni etichetta
  --dpi N           la risoluzione della stampante in punti per pollice (da 72 a 4800), perché
                    ogni barra sia di punti interi e i controlli contino i punti; 0 per
                    qualsiasi stampante
Azioni:
  --write-doc FILE  scrivere il documento come lo salva l’applicazione
  --pdf FILE        scrivere il documento PDF, poi stampare il riepilogo
  --png FILE        scrivere l’immagine di anteprima di un foglio
    --page N        il foglio, da 1 (predefinito 1)
    --ppmm X        pixel per millimetro (predefinito 4; al massimo 3000 pixel per lato)
  --check           stampare i problemi di ogni riga, uno per riga, poi il riepilogo
                    (row N: error: TESTO, row N: too small: TESTO, row N: note: TESTO)
  --list-sheets     stampare ogni foglio: nome, descrizione, etichette, carta (separati da
                    tabulazione)
  Un FILE di uscita «-» è lo standard output (le righe del resoconto vanno allora sullo
  standard error); un dispositivo o una FIFO viene scritto direttamente, un file sostituito
  per intero.
  --help            mostrare questo testo
  --version         mostrare la versione
Stato di uscita: 0 fatto; 1 --check ha trovato righe con errori o un foglio inutilizzabile, o
--pdf ha ricevuto un foglio le cui etichette non ci stanno; 2 argomenti errati o ingresso
illeggibile.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an encoding (--help lists them).</source>
        <translation>«%1» non è una codifica (--help le elenca).</translation>
    </message>
    <message>
        <source>--separator needs tab, semicolon, comma or none, not &quot;%1&quot;.</source>
        <translation>--separator richiede tab, semicolon, comma o none, non «%1».</translation>
    </message>
    <message>
        <source>--columns needs the columns of the code, text, quantity and type, as A,B,C,D (- for none), not &quot;%1&quot;.</source>
        <translation>--columns richiede le colonne di codice, testo, quantità e tipo, come A,B,C,D (- per nessuna), non «%1».</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1: line %2: %3</source>
        <comment>a file, a line number in it, what is wrong there</comment>
        <translation>%1: riga %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 mm, %Ln label(s)</source>
        <comment>a label&apos;s width and height, then the labels on a sheet</comment>
        <translation>
            <numerusform>%1 x %2 mm, %Ln etichetta</numerusform>
            <numerusform>%1 x %2 mm, %Ln etichette</numerusform>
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
        <translation>Il modello di foglio %1 sostituisce il foglio del produttore con lo stesso nome, ma non si può usare: %2 Il foglio del produttore e i fogli equivalenti vengono tralasciati.</translation>
    </message>
    <message>
        <source>Skipped a sheet template file that could not be read: %1</source>
        <translation>È stato saltato un file di modelli di fogli che non si è potuto leggere: %1</translation>
    </message>
</context>
<context>
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation>Controllo delle etichette…</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message numerus="yes">
        <source>%n dot(s)</source>
        <comment>a size in a printer&apos;s dots, within a sentence</comment>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use bigger labels or shorter text.</source>
        <translation>Troppo piccolo per la scansione: i quadrati del codice QR sarebbero di %1 (%2 mm) su una stampante a %3 dpi, e ne servono almeno %4 (%5 mm). Verrà stampato comunque, ma usa etichette più grandi o un testo più corto.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use labels at least %6 mm wide or a shorter code.</source>
        <translation>Troppo piccolo per la scansione: le barre più sottili sarebbero larghe %1 (%2 mm) su una stampante a %3 dpi, e ne servono almeno %4 (%5 mm). Verrà stampato comunque, ma usa etichette larghe almeno %6 mm o un codice più corto.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks.</source>
        <translation>Nessun carattere di questo computer può mostrare %1, che verrà stampato vuoto.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the package %2.</source>
        <translation>Nessun carattere di questo computer può mostrare %1, che verrà stampato vuoto: installa il pacchetto %2.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the packages %2 and %3.</source>
        <translation>Nessun carattere di questo computer può mostrare %1, che verrà stampato vuoto: installa i pacchetti %2 e %3.</translation>
    </message>
    <message>
        <source>This code cannot be made.</source>
        <translation>Questo codice non si può generare.</translation>
    </message>
    <message>
        <source>The numbers under the barcode will not print on labels this small.</source>
        <translation>I numeri sotto il codice a barre non verranno stampati su etichette così piccole.</translation>
    </message>
    <message>
        <source>The text line will not print on labels this small.</source>
        <translation>La riga di testo non verrà stampata su etichette così piccole.</translation>
    </message>
    <message>
        <source>Some text does not fit on the label and will be cut off.</source>
        <translation>Parte del testo non entra nell’etichetta e verrà tagliata.</translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 mm (at least %2 mm is needed). It will still print, but use bigger labels or shorter text.</source>
        <translation>Troppo piccolo per la scansione: i quadrati del codice QR sarebbero di %1 mm (ne servono almeno %2). Verrà stampato comunque, ma usa etichette più grandi o un testo più corto.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 mm wide (at least %2 mm is needed). It will still print, but use bigger labels or a shorter code.</source>
        <translation>Troppo piccolo per la scansione: le barre più sottili sarebbero larghe %1 mm (ne servono almeno %2). Verrà stampato comunque, ma usa etichette più grandi o un codice più corto.</translation>
    </message>
</context>
<context>
    <name>ChoiceNames</name>
    <message>
        <source>None: one column</source>
        <translation>Nessuno: una sola colonna</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Punto e virgola (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Virgola (,)</translation>
    </message>
</context>
<context>
    <name>CodeText</name>
    <message>
        <source>a space</source>
        <translation>uno spazio</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>una tabulazione</translation>
    </message>
    <message>
        <source>a non-breaking space</source>
        <translation>uno spazio unificatore</translation>
    </message>
    <message>
        <source>a narrow non-breaking space</source>
        <translation>uno spazio unificatore stretto</translation>
    </message>
    <message>
        <source>a soft hyphen (U+00AD)</source>
        <translation>un trattino morbido (U+00AD)</translation>
    </message>
    <message>
        <source>a zero-width space (U+200B)</source>
        <translation>uno spazio a larghezza zero (U+200B)</translation>
    </message>
    <message>
        <source>a zero-width non-joiner (U+200C)</source>
        <translation>un non-unitore a larghezza zero (U+200C)</translation>
    </message>
    <message>
        <source>a zero-width joiner (U+200D)</source>
        <translation>un unitore a larghezza zero (U+200D)</translation>
    </message>
    <message>
        <source>a left-to-right mark (U+200E)</source>
        <translation>un segno da sinistra a destra (U+200E)</translation>
    </message>
    <message>
        <source>a right-to-left mark (U+200F)</source>
        <translation>un segno da destra a sinistra (U+200F)</translation>
    </message>
    <message>
        <source>a word joiner (U+2060)</source>
        <translation>un unitore di parole (U+2060)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (U+FEFF)</source>
        <translation>uno spazio unificatore a larghezza zero (U+FEFF)</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un a capo</translation>
    </message>
    <message>
        <source>a space of another kind (%1)</source>
        <translation>uno spazio di altro tipo (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>un carattere invisibile (%1)</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EAN</name>
    <message>
        <source>Excel may have dropped a leading 0 — check this code.</source>
        <translation>Excel potrebbe aver tolto uno 0 iniziale: controlla questo codice.</translation>
    </message>
    <message>
        <source>These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a spreadsheet dropped a leading 0, use 0 followed by these digits.</source>
        <translation>Queste 13 cifre sono un codice EAN-13 completo, quindi il codice ITF-14 avrà una nuova cifra di controllo. Se un foglio di calcolo ha tolto uno 0 iniziale, scrivi 0 seguito da queste cifre.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importa un elenco</translation>
    </message>
    <message>
        <source>Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</source>
        <translation>Elenchi (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The page width is not a usable number. Type it again.</source>
        <translation>La larghezza della pagina non è un numero valido. Scrivi di nuovo il valore.</translation>
    </message>
    <message>
        <source>The page height is not a usable number. Type it again.</source>
        <translation>L’altezza della pagina non è un numero valido. Scrivi di nuovo il valore.</translation>
    </message>
    <message>
        <source>The label width is not a usable number. Type it again.</source>
        <translation>La larghezza dell’etichetta non è un numero valido. Scrivi di nuovo il valore.</translation>
    </message>
    <message>
        <source>The label height is not a usable number. Type it again.</source>
        <translation>L’altezza dell’etichetta non è un numero valido. Scrivi di nuovo il valore.</translation>
    </message>
    <message>
        <source>The top margin is not a usable number. Type it again.</source>
        <translation>Il margine superiore non è un numero valido. Scrivi di nuovo il valore.</translation>
    </message>
    <message>
        <source>The left margin is not a usable number. Type it again.</source>
        <translation>Il margine sinistro non è un numero valido. Scrivi di nuovo il valore.</translation>
    </message>
    <message>
        <source>The gap across is not a usable number. Type it again.</source>
        <translation>La spaziatura orizzontale non è un numero valido. Scrivi di nuovo il valore.</translation>
    </message>
    <message>
        <source>The gap down is not a usable number. Type it again.</source>
        <translation>La spaziatura verticale non è un numero valido. Scrivi di nuovo il valore.</translation>
    </message>
    <message>
        <source>The page width must be between 10 and 2000 mm.</source>
        <translation>La larghezza della pagina deve essere tra 10 e 2000 mm.</translation>
    </message>
    <message>
        <source>The page height must be between 10 and 2000 mm.</source>
        <translation>L’altezza della pagina deve essere tra 10 e 2000 mm.</translation>
    </message>
    <message>
        <source>The label width must be more than 0 and at most 2000 mm.</source>
        <translation>La larghezza dell’etichetta deve essere maggiore di 0 e al massimo 2000 mm.</translation>
    </message>
    <message>
        <source>The label height must be more than 0 and at most 2000 mm.</source>
        <translation>L’altezza dell’etichetta deve essere maggiore di 0 e al massimo 2000 mm.</translation>
    </message>
    <message>
        <source>The top margin must be between 0 and 2000 mm.</source>
        <translation>Il margine superiore deve essere tra 0 e 2000 mm.</translation>
    </message>
    <message>
        <source>The left margin must be between 0 and 2000 mm.</source>
        <translation>Il margine sinistro deve essere tra 0 e 2000 mm.</translation>
    </message>
    <message>
        <source>The gap across must be between 0 and 2000 mm.</source>
        <translation>La spaziatura orizzontale deve essere tra 0 e 2000 mm.</translation>
    </message>
    <message>
        <source>The gap down must be between 0 and 2000 mm.</source>
        <translation>La spaziatura verticale deve essere tra 0 e 2000 mm.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm wide: the label width is too big for %1 columns.</source>
        <translation>%1 etichette da %2 mm richiedono %3 mm, ma la pagina è larga %4 mm: la larghezza dell’etichetta è troppo grande per %1 colonne.</translation>
    </message>
    <message>
        <source>With a gap across of %1 mm the labels need %2 mm, but the page is %3 mm wide: make the gap across smaller.</source>
        <translation>Con una spaziatura orizzontale di %1 mm le etichette richiedono %2 mm, ma la pagina è larga %3 mm: riduci la spaziatura orizzontale.</translation>
    </message>
    <message>
        <source>With a left margin of %1 mm the labels reach %2 mm, but the page is %3 mm wide: make the left margin smaller.</source>
        <translation>Con un margine sinistro di %1 mm le etichette arrivano a %2 mm, ma la pagina è larga %3 mm: riduci il margine sinistro.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm high: the label height is too big for %1 rows.</source>
        <translation>%1 etichette da %2 mm richiedono %3 mm, ma la pagina è alta %4 mm: l’altezza dell’etichetta è troppo grande per %1 righe.</translation>
    </message>
    <message>
        <source>With a gap down of %1 mm the labels need %2 mm, but the page is %3 mm high: make the gap down smaller.</source>
        <translation>Con una spaziatura verticale di %1 mm le etichette richiedono %2 mm, ma la pagina è alta %3 mm: riduci la spaziatura verticale.</translation>
    </message>
    <message>
        <source>With a top margin of %1 mm the labels reach %2 mm, but the page is %3 mm high: make the top margin smaller.</source>
        <translation>Con un margine superiore di %1 mm le etichette arrivano a %2 mm, ma la pagina è alta %3 mm: riduci il margine superiore.</translation>
    </message>
    <message>
        <source>Columns must be between 1 and %1.</source>
        <translation>Le colonne devono essere tra 1 e %1.</translation>
    </message>
    <message>
        <source>Rows must be between 1 and %1.</source>
        <translation>Le righe devono essere tra 1 e %1.</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quillmark guide</source>
        <translation>Guida di Quillmark</translation>
    </message>
    <message>
        <source>Your list</source>
        <translation>Il tuo elenco</translation>
    </message>
    <message>
        <source>Each row is one label: its code, a line of text if you want one, how many to print, and a barcode type when it differs from the sheet&apos;s. Add rows one by one, import a list (CSV), paste rows copied from a spreadsheet, or add a numbered series.</source>
        <translation>Ogni riga è un’etichetta: il suo codice, una riga di testo se vuoi, quante copie stampare e un tipo di codice a barre se è diverso da quello del foglio. Aggiungi le righe una alla volta, importa un elenco (CSV), incolla righe copiate da un foglio di calcolo o aggiungi una serie numerata.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>I controlli</translation>
    </message>
    <message>
        <source>Every code is checked as you type. A note in red under a row means that code cannot be made in its barcode type: the row is left out until you correct it. &quot;Too small to scan&quot; means the bars would be too thin on these labels: choose bigger labels, a shorter code or another type. The summary under the preview counts them all.</source>
        <translation>Ogni codice viene controllato mentre scrivi. Una nota in rosso sotto una riga significa che quel codice non può essere creato nel suo tipo di codice a barre: la riga viene esclusa finché non la correggi. «Troppo piccolo per la scansione» significa che le barre sarebbero troppo sottili su queste etichette: scegli etichette più grandi, un codice più corto o un altro tipo. Il riepilogo sotto l’anteprima le conta tutte.</translation>
    </message>
    <message>
        <source>Printing at 100 %</source>
        <translation>Stampa al 100 %</translation>
    </message>
    <message>
        <source>In the print dialog, print at 100 % (actual size), never &quot;fit to page&quot;: only then does each label land on a label of the sheet. Try one page on plain paper first and hold it against a sheet of labels.</source>
        <translation>Nella finestra di stampa, stampa al 100 % (dimensioni reali), mai con «adatta alla pagina»: solo così ogni etichetta cade su un’etichetta del foglio. Prova prima una pagina su carta comune e sovrapponila a un foglio di etichette.</translation>
    </message>
    <message>
        <source>Thermal label printers</source>
        <translation>Stampanti termiche per etichette</translation>
    </message>
    <message>
        <source>A label printer prints whole dots. Choose its resolution on the Sheet tab under &quot;Printer resolution&quot; (203, 300 or 600 dpi, or type it): every bar is then a whole number of dots and the checks count dots, so a bar under 2 dots is too small to scan. Leave it at &quot;Any printer&quot; for office printers.</source>
        <translation>Una stampante per etichette stampa punti interi. Scegli la sua risoluzione nella scheda Foglio, alla voce «Risoluzione della stampante» (203, 300 o 600 dpi, oppure scrivila): ogni barra è allora un numero intero di punti e i controlli contano i punti, per cui una barra sotto i 2 punti è troppo piccola per la scansione. Lascia «Qualsiasi stampante» per le stampanti da ufficio.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import %1</source>
        <translation>Importa %1</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Foglio di lavoro</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Prima riga</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo di codice a barre</translation>
    </message>
    <message>
        <source>The first rows, as they will be read</source>
        <translation>Le prime righe, come verranno lette</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>No codes were found with these choices.</source>
        <translation>Con queste scelte non è stato trovato nessun codice.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatico: %1</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Row %1 is a title, left out: %2</source>
        <translation>La riga %1 è un titolo, esclusa: %2</translation>
    </message>
    <message>
        <source>Row %1 is the heading, left out: %2</source>
        <translation>La riga %1 è l’intestazione, esclusa: %2</translation>
    </message>
    <message>
        <source>No title or heading: every row with a code is a label.</source>
        <translation>Nessun titolo né intestazione: ogni riga con un codice è un’etichetta.</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message>
        <source>The first line (%1) looked like a title, so it was skipped.</source>
        <translation>La prima riga (%1) sembrava un titolo, quindi è stata saltata.</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln lines (%1) looked like a title, so they were skipped.</source>
        <translation>
            <numerusform>La prima riga (%1) sembrava un titolo, quindi è stata saltata.</numerusform>
            <numerusform>Le prime %Ln righe (%1) sembravano un titolo, quindi sono state saltate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like a title, so it was skipped.</source>
        <translation>La riga %1 (%2) sembrava un titolo, quindi è stata saltata.</translation>
    </message>
    <message>
        <source>Lines %1 (%2) looked like a title, so they were skipped.</source>
        <translation>Le righe %1 (%2) sembravano un titolo, quindi sono state saltate.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln row(s).</source>
        <translation>
            <numerusform>Aggiunta %Ln riga.</numerusform>
            <numerusform>Aggiunte %Ln righe.</numerusform>
        </translation>
    </message>
    <message>
        <source>No codes were found in that file.</source>
        <translation>In quel file non è stato trovato nessun codice.</translation>
    </message>
    <message>
        <source>No codes were found in the copied text.</source>
        <translation>Nel testo copiato non è stato trovato nessun codice.</translation>
    </message>
    <message>
        <source>The first line (sep=%1) named the separator, so it was skipped.</source>
        <translation>La prima riga (sep=%1) indicava il separatore, quindi è stata saltata.</translation>
    </message>
    <message>
        <source>The first line (%1) looked like column headings, so it was skipped.</source>
        <translation>La prima riga (%1) sembrava contenere intestazioni di colonna, quindi è stata saltata.</translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like column headings, so it was skipped.</source>
        <translation>La riga %1 (%2) sembrava contenere intestazioni di colonna, quindi è stata saltata.</translation>
    </message>
    <message>
        <source>Row %1 had a quantity that could not be read and was set to 1.</source>
        <translation>La riga %1 aveva una quantità illeggibile ed è stata impostata a 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity that could not be read and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln riga aveva una quantità illeggibile ed è stata impostata a 1 (riga %1).</numerusform>
            <numerusform>%Ln righe avevano una quantità illeggibile e sono state impostate a 1 (righe %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 asked for more than %2 labels and was set to %2.</source>
        <translation>La riga %1 chiedeva più di %2 etichette ed è stata impostata a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows asked for more than %2 labels and were set to %2 (rows %1).</source>
        <translation>
            <numerusform>%Ln riga chiedeva più di %2 etichette ed è stata impostata a %2 (riga %1).</numerusform>
            <numerusform>%Ln righe chiedevano più di %2 etichette e sono state impostate a %2 (righe %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity with a fraction and was rounded to a whole number.</source>
        <translation>La riga %1 aveva una quantità con decimali ed è stata arrotondata a un numero intero.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1).</source>
        <translation>
            <numerusform>%Ln riga aveva una quantità con decimali ed è stata arrotondata (riga %1).</numerusform>
            <numerusform>%Ln righe avevano una quantità con decimali e sono state arrotondate a numeri interi (righe %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity of 0 and was set to 1.</source>
        <translation>La riga %1 aveva quantità 0 ed è stata impostata a 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity of 0 and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln riga aveva quantità 0 ed è stata impostata a 1 (riga %1).</numerusform>
            <numerusform>%Ln righe avevano quantità 0 e sono state impostate a 1 (righe %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-8 and were read as Windows-1252.</source>
        <translation>Alcuni caratteri non erano UTF-8 valido e sono stati letti come Windows-1252.</translation>
    </message>
    <message>
        <source>The text was read as Mac OS Roman, as older Mac programs save it.</source>
        <translation>Il testo è stato letto come Mac OS Roman, come lo salvano i vecchi programmi Mac.</translation>
    </message>
    <message>
        <source>The text was read as %1.</source>
        <translation>Il testo è stato letto come %1.</translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-16 and were replaced by &quot;�&quot;.</source>
        <translation>Alcuni caratteri non erano UTF-16 valido e sono stati sostituiti da «�».</translation>
    </message>
    <message>
        <source>The file ended in the middle of a character, which was left out.</source>
        <translation>Il file finiva a metà di un carattere, che è stato tralasciato.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>This is a picture, not a CSV list.</source>
        <translation>Questa è un’immagine, non un elenco CSV.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a CSV list.</source>
        <translation>Questo è un documento PDF, non un elenco CSV.</translation>
    </message>
    <message>
        <source>This is a compressed archive, not a CSV list.</source>
        <translation>Questo è un archivio compresso, non un elenco CSV.</translation>
    </message>
    <message>
        <source>This is not a text file, so it cannot be a CSV list.</source>
        <translation>Questo non è un file di testo, quindi non può essere un elenco CSV.</translation>
    </message>
    <message>
        <source>This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.</source>
        <translation>Questo è un file di foglio di calcolo, non un elenco CSV. Nel tuo programma di fogli di calcolo scegli Salva con nome e il formato CSV.</translation>
    </message>
</context>
<context>
    <name>ListNotes</name>
    <message>
        <source>That file could not be read.</source>
        <translation>Non è stato possibile leggere quel file.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln numbered label(s).</source>
        <translation>
            <numerusform>Aggiunta %Ln etichetta numerata.</numerusform>
            <numerusform>Aggiunte %Ln etichette numerate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %Ln row(s) will be removed.</source>
        <translation>
            <numerusform>La tua riga verrà rimossa.</numerusform>
            <numerusform>Le tue %Ln righe verranno rimosse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln row(s)</source>
        <translation>
            <numerusform>Rimuovi la riga</numerusform>
            <numerusform>Rimuovi tutte le %Ln righe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Richiedi una funzione</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Informazioni su Quillmark</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Paste &amp;rows</source>
        <translation>Incolla ri&amp;ghe</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importa…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Salva come &amp;PDF…</translation>
    </message>
    <message>
        <source>Quillmark &amp;guide</source>
        <translation>&amp;Guida di Quillmark</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Opening the list</source>
        <translation>Apertura dell’elenco</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Your list is kept in:</source>
        <translation>Il tuo elenco è conservato in:</translation>
    </message>
    <message>
        <source>nowhere: this list is not saved</source>
        <translation>da nessuna parte: questo elenco non viene salvato</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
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
        <translation>Uso: %1 [opzioni] [file...]
Etichette con codici a barre su fogli di etichette da ufficio e rotoli per stampanti di etichette.

Opzioni:
  -h, --help     Mostra questo aiuto.
  -v, --version  Mostra la versione.
  -demo          Sostituisce l’elenco con l’elenco di esempio.

Argomenti:
  file           Elenchi da aggiungere all’avvio: testo CSV o separato da tabulazioni, cartelle di lavoro .xlsx o .ods.
</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous sheet</source>
        <translation>Foglio precedente</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Foglio %1 di %2</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Foglio successivo</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparazione…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;open&quot;&gt;Open&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;open&quot;&gt;Apri&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>PreviewState</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossibile salvare %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %Ln page(s).</source>
        <translation>
            <numerusform>%1 salvato — %Ln pagina.</numerusform>
            <numerusform>%1 salvato — %Ln pagine.</numerusform>
        </translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Una misura del foglio non è utilizzabile.</translation>
    </message>
    <message>
        <source>%1 Check the Sheet tab.</source>
        <comment>a sentence on what is wrong with the sheet</comment>
        <translation>%1 Controlla la scheda Foglio.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the name a saved PDF is first offered under, before .pdf</comment>
        <translation>Etichette</translation>
    </message>
</context>
<context>
    <name>PrinterResolution</name>
    <message>
        <source>Any printer</source>
        <translation>Qualsiasi stampante</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Risoluzione della stampante</translation>
    </message>
    <message>
        <source>Type the printer&apos;s resolution in dots per inch, from %1 to %2, or choose Any printer.</source>
        <translation>Scrivi la risoluzione della stampante in punti per pollice, da %1 a %2, oppure scegli Qualsiasi stampante.</translation>
    </message>
    <message>
        <source>Label printers print whole dots (203 or 300 dpi). With the resolution set, every bar is a whole number of dots, so codes scan, and the checks count dots.</source>
        <translation>Le stampanti per etichette stampano punti interi (203 o 300 dpi). Con la risoluzione impostata, ogni barra è un numero intero di punti, così i codici si leggono, e i controlli contano i punti.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed to %1.</source>
        <translation>Stampato su %1.</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>Impossibile stampare su %1.</translation>
    </message>
    <message>
        <source>%1 has no paper size that holds %2 pages; nothing was printed.</source>
        <translation>%1 non ha un formato di carta che contenga pagine di %2; non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>It has no paper of %1, so the pages go on its %2 paper.</source>
        <translation>Non ha carta di %1, quindi le pagine vanno sulla sua carta %2.</translation>
    </message>
    <message>
        <source>Could not print: %1 did not take the job.</source>
        <translation>Impossibile stampare: %1 non ha accettato il lavoro.</translation>
    </message>
    <message>
        <source>Sent to %1, drawn for its %2 dpi.</source>
        <translation>Inviato a %1, disegnato per i suoi %2 dpi.</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>Inviato a %1.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the print job&apos;s name in the printer&apos;s queue</comment>
        <translation>Etichette</translation>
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
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Step the quantity</source>
        <translation>Cambia la quantità</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is larger than 256 MB; split it.</source>
        <translation>%1 supera i 256 MB; dividilo.</translation>
    </message>
    <message>
        <source>%1 could not be read: it is not a regular file.</source>
        <translation>Impossibile leggere %1: non è un file normale.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
</context>
<context>
    <name>RowLine</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (foglio)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5, error: %6</source>
        <translation>Riga %1: codice %2, testo %3, quantità %4, %5, errore: %6</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5</source>
        <translation>Riga %1: codice %2, testo %3, quantità %4, %5</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Text on the label</source>
        <translation>Testo sull’etichetta</translation>
    </message>
    <message>
        <source>Delete this label</source>
        <translation>Elimina questa etichetta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
</context>
<context>
    <name>RowsEditor</name>
    <message>
        <source>Add a label</source>
        <translation>Aggiungi un’etichetta</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Add a numbered series…</source>
        <translation>Aggiungi una serie numerata…</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Ordina per codice</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Elenco di esempio</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>No labels yet. Add a label, import a list (CSV) or open the sample list.</source>
        <translation>Ancora nessuna etichetta. Aggiungi un’etichetta, importa un elenco (CSV) o apri l’elenco di esempio.</translation>
    </message>
    <message>
        <source>Replace your list with the sample list?</source>
        <translation>Sostituire il tuo elenco con l’elenco di esempio?</translation>
    </message>
    <message>
        <source>Replace with the sample list</source>
        <translation>Sostituisci con l’elenco di esempio</translation>
    </message>
    <message>
        <source>Remove all rows?</source>
        <translation>Rimuovere tutte le righe?</translation>
    </message>
    <message>
        <source>Edit → Undo brings them back.</source>
        <translation>Modifica → Annulla le riporta indietro.</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importa un elenco</translation>
    </message>
    <message>
        <source>A list from a spreadsheet (an .xlsx or .ods workbook, or a CSV file) can have up to four columns: code, text, quantity, barcode type (for example EAN-13 or QR). A heading row is skipped.</source>
        <translation>Un elenco da un foglio di calcolo (una cartella .xlsx o .ods, o un file CSV) può avere fino a quattro colonne: codice, testo, quantità, tipo di codice a barre (per esempio EAN-13 o QR). Una riga di intestazione viene saltata.</translation>
    </message>
</context>
<context>
    <name>SeriesDialog</name>
    <message>
        <source>Numbered series</source>
        <translation>Serie numerata</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Before the number</source>
        <translation>Prima del numero</translation>
    </message>
    <message>
        <source>First number:</source>
        <translation>Primo numero:</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Quante:</translation>
    </message>
    <message>
        <source>Count up by:</source>
        <translation>Incremento:</translation>
    </message>
    <message>
        <source>Digits (zeros in front):</source>
        <translation>Cifre (zeri iniziali):</translation>
    </message>
    <message>
        <source>After the number</source>
        <translation>Dopo il numero</translation>
    </message>
    <message>
        <source>Each label</source>
        <translation>Ogni etichetta</translation>
    </message>
    <message>
        <source>Text on the label (optional)</source>
        <translation>Testo sull’etichetta (facoltativo)</translation>
    </message>
    <message>
        <source>Copies of each:</source>
        <translation>Copie di ciascuna:</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo di codice a barre</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Come il foglio (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Request a feature</source>
        <translation>Richiedi una funzione</translation>
    </message>
    <message>
        <source>If no email app opens, write to:</source>
        <translation>Se non si apre nessuna app di posta, scrivi a:</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Indirizzo dell’assistenza</translation>
    </message>
    <message>
        <source>Everything stays on this device.</source>
        <translation>Tutto resta su questo dispositivo.</translation>
    </message>
</context>
<context>
    <name>SheetChoices</name>
    <message>
        <source>Used last</source>
        <translation>Usati di recente</translation>
    </message>
    <message>
        <source>Built-in sheets</source>
        <translation>Fogli predefiniti</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Foglio personalizzato</translation>
    </message>
</context>
<context>
    <name>SheetForm</name>
    <message>
        <source>Start at label %L1 of %L2</source>
        <translation>Inizia dall’etichetta %L1 di %L2</translation>
    </message>
    <message>
        <source>%1 A row can choose its own type on the Labels tab.</source>
        <translation>%1 Ogni riga può scegliere il proprio tipo nella scheda Etichette.</translation>
    </message>
</context>
<context>
    <name>SheetPicker</name>
    <message>
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
    <message>
        <source>Search: brand, part number, size, paper</source>
        <translation>Cerca: marca, codice articolo, formato, carta</translation>
    </message>
    <message>
        <source>Search sheets</source>
        <translation>Cerca fogli</translation>
    </message>
    <message>
        <source>No sheet matches “%1”.</source>
        <translation>Nessun foglio corrisponde a «%1».</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Barcode type for the sheet</source>
        <translation>Tipo di codice a barre del foglio</translation>
    </message>
    <message>
        <source>Print the text line under the code</source>
        <translation>Stampa la riga di testo sotto il codice</translation>
    </message>
    <message>
        <source>Print a border round each label (cut lines)</source>
        <translation>Stampa un bordo attorno a ogni etichetta (linee di taglio)</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Foglio di etichette</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
    <message>
        <source>Page width (mm)</source>
        <translation>Larghezza pagina (mm)</translation>
    </message>
    <message>
        <source>Page height (mm)</source>
        <translation>Altezza pagina (mm)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Label width (mm)</source>
        <translation>Larghezza etichetta (mm)</translation>
    </message>
    <message>
        <source>Label height (mm)</source>
        <translation>Altezza etichetta (mm)</translation>
    </message>
    <message>
        <source>Top margin (mm)</source>
        <translation>Margine superiore (mm)</translation>
    </message>
    <message>
        <source>Left margin (mm)</source>
        <translation>Margine sinistro (mm)</translation>
    </message>
    <message>
        <source>Gap across (mm)</source>
        <translation>Spazio orizzontale (mm)</translation>
    </message>
    <message>
        <source>Gap down (mm)</source>
        <translation>Spazio verticale (mm)</translation>
    </message>
    <message>
        <source>Use this to finish a sheet that is partly used: label 1 is top left, counting across.</source>
        <translation>Serve per finire un foglio già usato in parte: l’etichetta 1 è in alto a sinistra e si conta per righe.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message numerus="yes">
        <source>A4, %Ln labels, %1 x %2 mm</source>
        <extracomment>An A4 sheet: how many labels, then a label&apos;s width and height</extracomment>
        <translation>
            <numerusform>A4, %Ln etichetta, %1 x %2 mm</numerusform>
            <numerusform>A4, %Ln etichette, %1 x %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>A4, 1 full-page label</source>
        <translation>A4, 1 etichetta a pagina intera</translation>
    </message>
    <message numerus="yes">
        <source>US Letter, %Ln labels, %1 x %2 in</source>
        <extracomment>A US Letter sheet: how many labels, then a label&apos;s width and height in inches</extracomment>
        <translation>
            <numerusform>Lettera USA, %Ln etichetta, %1 x %2 pollici</numerusform>
            <numerusform>Lettera USA, %Ln etichette, %1 x %2 pollici</numerusform>
        </translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 mm</source>
        <translation>Rotolo per stampante di etichette, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 in (%3 x %4 mm)</source>
        <extracomment>A label&apos;s width and height in inches, then rounded to millimetres</extracomment>
        <translation>Rotolo per stampante di etichette, %1 x %2 pollici (%3 x %4 mm)</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 mm</source>
        <translation>Etichetta di spedizione, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 in</source>
        <extracomment>A label&apos;s width and height in inches</extracomment>
        <translation>Etichetta di spedizione, %1 x %2 pollici</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillmark is already open with this list but does not answer. Close it, or end it, and start Quillmark again; the list was not touched.</source>
        <translation>Quillmark è già aperto con questo elenco ma non risponde. Chiudilo, o terminalo, e avvia di nuovo Quillmark; l’elenco non è stato toccato.</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>%1: less</source>
        <translation>%1: meno</translation>
    </message>
    <message>
        <source>%1: more</source>
        <translation>%1: più</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved list could not be read, so it was kept as %1 and a new list was started.</source>
        <translation>Non è stato possibile leggere l’elenco salvato, quindi è stato conservato come %1 ed è stato iniziato un nuovo elenco.</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Foglio personalizzato</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Elenco di esempio</translation>
    </message>
    <message>
        <source>Nothing was added: with these rows your list would be larger than 256 MB, too large to be saved and opened again. Split the list, or remove rows first.</source>
        <translation>Non è stato aggiunto nulla: con queste righe l’elenco supererebbe i 256 MB, troppo per essere salvato e riaperto. Dividi l’elenco o elimina prima alcune righe.</translation>
    </message>
    <message numerus="yes">
        <source>Paste of %Ln row(s)</source>
        <translation>
            <numerusform>Incolla di %Ln riga</numerusform>
            <numerusform>Incolla di %Ln righe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %Ln row(s)</source>
        <translation>
            <numerusform>Importazione di %Ln riga</numerusform>
            <numerusform>Importazione di %Ln righe</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Ordina per codice</translation>
    </message>
    <message>
        <source>Changes could not be saved: the saved list could not be opened, so it is kept as it was.</source>
        <translation>Non è stato possibile salvare le modifiche: l’elenco salvato non si è potuto aprire, quindi resta com’era.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Your list is still here, and saving is tried again on the next change.</source>
        <translation>Non è stato possibile salvare le modifiche. Il tuo elenco è ancora qui e il salvataggio verrà ritentato alla prossima modifica.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The labels do not fit on the page. %1</source>
        <translation>Le etichette non entrano nella pagina. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 sheet(s)</source>
        <comment>how many sheets: &apos;… labels on %1.&apos;</comment>
        <translation>
            <numerusform>%1 foglio</numerusform>
            <numerusform>%1 fogli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 label(s) on %2.</source>
        <translation>
            <numerusform>%1 etichetta su %2.</numerusform>
            <numerusform>%1 etichette su %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list asks for %1 labels, but one document can hold %2: only the first %2 are made. Split the list to print the rest.</source>
        <translation>L’elenco chiede %1 etichette, ma un documento ne contiene al massimo %2: vengono create solo le prime %2. Dividi l’elenco per stampare il resto.</translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) has a problem and will be left out.</source>
        <translation>
            <numerusform>%1 riga ha un problema e verrà esclusa.</numerusform>
            <numerusform>%1 righe hanno un problema e verranno escluse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) is too small to scan on these labels: see the red notes on the Labels tab.</source>
        <translation>
            <numerusform>%1 riga è troppo piccola per la scansione su queste etichette: vedi le note in rosso nella scheda Etichette.</numerusform>
            <numerusform>%1 righe sono troppo piccole per la scansione su queste etichette: vedi le note in rosso nella scheda Etichette.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking labels…</source>
        <translation>Controllo delle etichette…</translation>
    </message>
    <message numerus="yes">
        <source>Text is cut off on %1 row(s).</source>
        <translation>
            <numerusform>Il testo viene tagliato in %1 riga.</numerusform>
            <numerusform>Il testo viene tagliato in %1 righe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The numbers under the barcode will not print on %1 row(s): the labels are too small.</source>
        <translation>
            <numerusform>I numeri sotto il codice a barre non verranno stampati in %1 riga: le etichette sono troppo piccole.</numerusform>
            <numerusform>I numeri sotto il codice a barre non verranno stampati in %1 righe: le etichette sono troppo piccole.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print at 100% (actual size), not &apos;fit to page&apos;.</source>
        <translation>Stampa al 100% (dimensioni reali), non «Adatta alla pagina».</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Copyright %1 The Quillmark developers. Quillmark is free software: you may pass it on and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Copyright %1 Gli sviluppatori di Quillmark. Quillmark è software libero: puoi ridistribuirlo e modificarlo secondo la GNU General Public License, versione 3 o successiva. Viene fornito senza alcuna garanzia.</translation>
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
        <translation>Lettere, numeri e simboli, fino a 80 caratteri. Adatto a codici articolo e di magazzino.</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.</source>
        <translation>12 cifre (la cifra di controllo viene aggiunta) o 13 cifre (la cifra di controllo viene verificata). Prodotti al dettaglio.</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.</source>
        <translation>11 cifre (la cifra di controllo viene aggiunta) o 12 cifre (la cifra di controllo viene verificata). Prodotti al dettaglio in Nord America.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Any text or web link. Phones can scan it.</source>
        <translation>Qualsiasi testo o link web. Si scansiona con il telefono.</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.</source>
        <translation>7 cifre (la cifra di controllo viene aggiunta) o 8 cifre (la cifra di controllo viene verificata). Confezioni piccole al dettaglio.</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.</source>
        <translation>Lettere maiuscole, numeri, spazio e - . $ / + %, fino a 40 caratteri. Le minuscole diventano maiuscole. Usato in fabbriche e uffici.</translation>
    </message>
    <message>
        <source>ITF-14 (cartons)</source>
        <translation>ITF-14 (cartoni)</translation>
    </message>
    <message>
        <source>13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.</source>
        <translation>13 cifre (la cifra di controllo viene aggiunta) o 14 cifre (la cifra di controllo viene verificata). Cartoni e imballi esterni.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europeo occidentale (Windows-1252)</translation>
    </message>
    <message>
        <source>Mac OS Roman</source>
        <translation>Mac OS Roman</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europeo centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirillico (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Greco (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turco (Windows-1254)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Giapponese (Shift-JIS)</translation>
    </message>
    <message>
        <source>Western European (DOS, code page 850)</source>
        <translation>Europeo occidentale (DOS, tabella codici 850)</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>TypeMenu</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (foglio)</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo di codice a barre</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Come il foglio (%1)</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Add a label</source>
        <translation>Aggiungi un’etichetta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo di codice a barre</translation>
    </message>
    <message>
        <source>Numbered series</source>
        <translation>Serie numerata</translation>
    </message>
    <message>
        <source>Text line</source>
        <translation>Riga di testo</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordi</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Risoluzione della stampante</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Foglio personalizzato</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posizione iniziale</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>This workbook unpacks to more than 256 MB, far more than a list of labels, so nothing was added.</source>
        <translation>Questa cartella di lavoro, decompressa, supera i 256 MB, molto più di un elenco di etichette, quindi non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>This workbook holds XML declarations that spreadsheet programs never write, so it was not read and nothing was added.</source>
        <translation>Questa cartella di lavoro contiene dichiarazioni XML che i fogli di calcolo non scrivono mai, quindi non è stata letta e non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>This workbook has no worksheets, so nothing was added.</source>
        <translation>Questa cartella di lavoro non ha fogli, quindi non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>This workbook has no worksheet named &quot;%1&quot;; its worksheets are %2.</source>
        <translation>Questa cartella di lavoro non ha un foglio chiamato «%1»; i suoi fogli sono %2.</translation>
    </message>
    <message>
        <source>This workbook is damaged or incomplete, so nothing was added.</source>
        <translation>Questa cartella di lavoro è danneggiata o incompleta, quindi non è stato aggiunto nulla.</translation>
    </message>
</context>
</TS>
