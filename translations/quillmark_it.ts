<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation>Controllo delle etichette…</translation>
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
        <source>Barcode labels on office label sheets and label-printer rolls.</source>
        <translation>Etichette con codici a barre su fogli di etichette da ufficio e rotoli per stampanti di etichette.</translation>
    </message>
    <message>
        <source>CSV lists to add to the list at start.</source>
        <translation>Elenchi CSV da aggiungere all’elenco all’avvio.</translation>
    </message>
    <message>
        <source>Replaces the list by the sample list.</source>
        <translation>Sostituisce l’elenco con l’elenco di esempio.</translation>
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
</TS>
