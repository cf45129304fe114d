<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written</source>
        <comment>why a file could not be saved: &quot;Could not save labels.pdf: …&quot;</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarcodeError</name>
    <message>
        <source>Wrong number of digits: this type takes %1 or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last digit (check digit) is wrong. It should be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code contains %1, which cannot go in a %2 barcode.</source>
        <comment>%1 names an unseen character, %2 is the barcode type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot go in a %2 barcode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This barcode type takes digits only, and the code contains %1.</source>
        <comment>%1 names an unseen character</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This barcode type takes digits only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code is too long for this barcode type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel shortened this number: format the column as Text and save again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>There is no sheet &quot;%1&quot;. The closest are %2 (--list-sheets lists them all).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a whole number of at least %2, not &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a barcode type (--help lists them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dpi needs a resolution from %1 to %2 dots per inch, or 0, not &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ppmm needs a number above 0, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown argument: %1 (see --help).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--page and --ppmm belong to --png.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is both an input and an output, and would be replaced; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is named for two outputs, and one would replace the other; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: it is in no text encoding we know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a Quillmark document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No PDF can be made on this sheet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture can be made of this sheet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no sheet %1: the document has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture of sheet %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: the document would be larger than 256 MB, too large to be opened again. Split the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an encoding (--help lists them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--separator needs tab, semicolon, comma or none, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--columns needs the columns of the code, text, quantity and type, as A,B,C,D (- for none), not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1: line %2: %3</source>
        <comment>a file, a line number in it, what is wrong there</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 mm, %Ln label(s)</source>
        <comment>a label&apos;s width and height, then the labels on a sheet</comment>
        <translation>
            <numerusform>%1 x %2 mm, %Ln label</numerusform>
            <numerusform>%1 x %2 mm, %Ln labels</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <comment>a paper&apos;s width and height</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 x %3 mm</source>
        <comment>a paper&apos;s name (A4), then its width and height</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet template %1 replaces the maker&apos;s sheet of that name, but it cannot be used: %2 The maker&apos;s sheet and the sheets made like it are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped a sheet template file that could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message numerus="yes">
        <source>%n dot(s)</source>
        <comment>a size in a printer&apos;s dots, within a sentence</comment>
        <translation>
            <numerusform>%n dot</numerusform>
            <numerusform>%n dots</numerusform>
        </translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use bigger labels or shorter text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use labels at least %6 mm wide or a shorter code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the package %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the packages %2 and %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This code cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers under the barcode will not print on labels this small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text line will not print on labels this small.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some text does not fit on the label and will be cut off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 mm (at least %2 mm is needed). It will still print, but use bigger labels or shorter text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 mm wide (at least %2 mm is needed). It will still print, but use bigger labels or a shorter code.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoiceNames</name>
    <message>
        <source>None: one column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeText</name>
    <message>
        <source>a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a non-breaking space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a narrow non-breaking space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a soft hyphen (U+00AD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a zero-width space (U+200B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a zero-width non-joiner (U+200C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a zero-width joiner (U+200D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a left-to-right mark (U+200E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a right-to-left mark (U+200F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a word joiner (U+2060)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a zero-width no-break space (U+FEFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a space of another kind (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EAN</name>
    <message>
        <source>Excel may have dropped a leading 0 — check this code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a spreadsheet dropped a leading 0, use 0 followed by these digits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The page width is not a usable number. Type it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page height is not a usable number. Type it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label width is not a usable number. Type it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label height is not a usable number. Type it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top margin is not a usable number. Type it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left margin is not a usable number. Type it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gap across is not a usable number. Type it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gap down is not a usable number. Type it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page width must be between 10 and 2000 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page height must be between 10 and 2000 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label width must be more than 0 and at most 2000 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label height must be more than 0 and at most 2000 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The top margin must be between 0 and 2000 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left margin must be between 0 and 2000 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gap across must be between 0 and 2000 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gap down must be between 0 and 2000 mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm wide: the label width is too big for %1 columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a gap across of %1 mm the labels need %2 mm, but the page is %3 mm wide: make the gap across smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a left margin of %1 mm the labels reach %2 mm, but the page is %3 mm wide: make the left margin smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm high: the label height is too big for %1 rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a gap down of %1 mm the labels need %2 mm, but the page is %3 mm high: make the gap down smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a top margin of %1 mm the labels reach %2 mm, but the page is %3 mm high: make the top margin smaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns must be between 1 and %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows must be between 1 and %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quillmark guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each row is one label: its code, a line of text if you want one, how many to print, and a barcode type when it differs from the sheet&apos;s. Add rows one by one, import a list (CSV), paste rows copied from a spreadsheet, or add a numbered series.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every code is checked as you type. A note in red under a row means that code cannot be made in its barcode type: the row is left out until you correct it. &quot;Too small to scan&quot; means the bars would be too thin on these labels: choose bigger labels, a shorter code or another type. The summary under the preview counts them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing at 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the print dialog, print at 100 % (actual size), never &quot;fit to page&quot;: only then does each label land on a label of the sheet. Try one page on plain paper first and hold it against a sheet of labels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal label printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A label printer prints whole dots. Choose its resolution on the Sheet tab under &quot;Printer resolution&quot; (203, 300 or 600 dpi, or type it): every bar is then a whole number of dots and the checks count dots, so a bar under 2 dots is too small to scan. Leave it at &quot;Any printer&quot; for office printers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first rows, as they will be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No codes were found with these choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Automatic: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is a title, left out: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is the heading, left out: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No title or heading: every row with a code is a label.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message>
        <source>The first line (%1) looked like a title, so it was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln lines (%1) looked like a title, so they were skipped.</source>
        <translation>
            <numerusform>The first line (%1) looked like a title, so it was skipped.</numerusform>
            <numerusform>The first %Ln lines (%1) looked like a title, so they were skipped.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like a title, so it was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines %1 (%2) looked like a title, so they were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln row(s).</source>
        <translation>
            <numerusform>Added %Ln row.</numerusform>
            <numerusform>Added %Ln rows.</numerusform>
        </translation>
    </message>
    <message>
        <source>No codes were found in that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No codes were found in the copied text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first line (sep=%1) named the separator, so it was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first line (%1) looked like column headings, so it was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like column headings, so it was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 had a quantity that could not be read and was set to 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity that could not be read and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln row had a quantity that could not be read and was set to 1 (row %1).</numerusform>
            <numerusform>%Ln rows had a quantity that could not be read and were set to 1 (rows %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 asked for more than %2 labels and was set to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows asked for more than %2 labels and were set to %2 (rows %1).</source>
        <translation>
            <numerusform>%Ln row asked for more than %2 labels and was set to %2 (row %1).</numerusform>
            <numerusform>%Ln rows asked for more than %2 labels and were set to %2 (rows %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity with a fraction and was rounded to a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1).</source>
        <translation>
            <numerusform>%Ln row had a quantity with a fraction and was rounded to a whole number (row %1).</numerusform>
            <numerusform>%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity of 0 and was set to 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity of 0 and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln row had a quantity of 0 and was set to 1 (row %1).</numerusform>
            <numerusform>%Ln rows had a quantity of 0 and were set to 1 (rows %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-8 and were read as Windows-1252.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text was read as Mac OS Roman, as older Mac programs save it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text was read as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-16 and were replaced by &quot;�&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ended in the middle of a character, which was left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>This is a picture, not a CSV list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a PDF document, not a CSV list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a compressed archive, not a CSV list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a text file, so it cannot be a CSV list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListNotes</name>
    <message>
        <source>That file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln numbered label(s).</source>
        <translation>
            <numerusform>Added %Ln numbered label.</numerusform>
            <numerusform>Added %Ln numbered labels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %Ln row(s) will be removed.</source>
        <translation>
            <numerusform>Your %Ln row will be removed.</numerusform>
            <numerusform>Your %Ln rows will be removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln row(s)</source>
        <translation>
            <numerusform>Remove all %Ln row</numerusform>
            <numerusform>Remove all %Ln rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste &amp;rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillmark &amp;guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your list is kept in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nowhere: this list is not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;open&quot;&gt;Open&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewState</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %Ln page(s).</source>
        <translation>
            <numerusform>Saved %1 — %Ln page.</numerusform>
            <numerusform>Saved %1 — %Ln pages.</numerusform>
        </translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Check the Sheet tab.</source>
        <comment>a sentence on what is wrong with the sheet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the name a saved PDF is first offered under, before .pdf</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterResolution</name>
    <message>
        <source>Any printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the printer&apos;s resolution in dots per inch, from %1 to %2, or choose Any printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label printers print whole dots (203 or 300 dpi). With the resolution set, every bar is a whole number of dots, so codes scan, and the checks count dots.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no paper size that holds %2 pages; nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has no paper of %1, so the pages go on its %2 paper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not print: %1 did not take the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to %1, drawn for its %2 dpi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the print job&apos;s name in the printer&apos;s queue</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuantityField</name>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step the quantity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is larger than 256 MB; split it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowLine</name>
    <message>
        <source>%1 (sheet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5, error: %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text on the label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowsEditor</name>
    <message>
        <source>Add a label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a numbered series…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No labels yet. Add a label, import a list (CSV) or open the sample list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace your list with the sample list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with the sample list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all rows?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit → Undo brings them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A list from a spreadsheet (an .xlsx or .ods workbook, or a CSV file) can have up to four columns: code, text, quantity, barcode type (for example EAN-13 or QR). A heading row is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesDialog</name>
    <message>
        <source>Numbered series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before the number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count up by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits (zeros in front):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text on the label (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies of each:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Request a feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If no email app opens, write to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything stays on this device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetChoices</name>
    <message>
        <source>Used last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetForm</name>
    <message>
        <source>Start at label %L1 of %L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 A row can choose its own type on the Labels tab.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPicker</name>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search: brand, part number, size, paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sheet matches “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode type for the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the text line under the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a border round each label (cut lines)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top margin (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left margin (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap across (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap down (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this to finish a sheet that is partly used: label 1 is top left, counting across.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message numerus="yes">
        <source>A4, %Ln labels, %1 x %2 mm</source>
        <extracomment>An A4 sheet: how many labels, then a label&apos;s width and height</extracomment>
        <translation>
            <numerusform>A4, %Ln label, %1 x %2 mm</numerusform>
            <numerusform>A4, %Ln labels, %1 x %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>A4, 1 full-page label</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>US Letter, %Ln labels, %1 x %2 in</source>
        <extracomment>A US Letter sheet: how many labels, then a label&apos;s width and height in inches</extracomment>
        <translation>
            <numerusform>US Letter, %Ln label, %1 x %2 in</numerusform>
            <numerusform>US Letter, %Ln labels, %1 x %2 in</numerusform>
        </translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 in (%3 x %4 mm)</source>
        <extracomment>A label&apos;s width and height in inches, then rounded to millimetres</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 in</source>
        <extracomment>A label&apos;s width and height in inches</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillmark is already open with this list but does not answer. Close it, or end it, and start Quillmark again; the list was not touched.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>%1: less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved list could not be read, so it was kept as %1 and a new list was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was added: with these rows your list would be larger than 256 MB, too large to be saved and opened again. Split the list, or remove rows first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Paste of %Ln row(s)</source>
        <translation>
            <numerusform>Paste of %Ln row</numerusform>
            <numerusform>Paste of %Ln rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %Ln row(s)</source>
        <translation>
            <numerusform>Import of %Ln row</numerusform>
            <numerusform>Import of %Ln rows</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes could not be saved: the saved list could not be opened, so it is kept as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes could not be saved. Your list is still here, and saving is tried again on the next change.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The labels do not fit on the page. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 sheet(s)</source>
        <comment>how many sheets: &apos;… labels on %1.&apos;</comment>
        <translation>
            <numerusform>%1 sheet</numerusform>
            <numerusform>%1 sheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 label(s) on %2.</source>
        <translation>
            <numerusform>%1 label on %2.</numerusform>
            <numerusform>%1 labels on %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list asks for %1 labels, but one document can hold %2: only the first %2 are made. Split the list to print the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) has a problem and will be left out.</source>
        <translation>
            <numerusform>%1 row has a problem and will be left out.</numerusform>
            <numerusform>%1 rows have a problem and will be left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) is too small to scan on these labels: see the red notes on the Labels tab.</source>
        <translation>
            <numerusform>%1 row is too small to scan on these labels: see the red notes on the Labels tab.</numerusform>
            <numerusform>%1 rows are too small to scan on these labels: see the red notes on the Labels tab.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking labels…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Text is cut off on %1 row(s).</source>
        <translation>
            <numerusform>Text is cut off on %1 row.</numerusform>
            <numerusform>Text is cut off on %1 rows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The numbers under the barcode will not print on %1 row(s): the labels are too small.</source>
        <translation>
            <numerusform>The numbers under the barcode will not print on %1 row: the labels are too small.</numerusform>
            <numerusform>The numbers under the barcode will not print on %1 rows: the labels are too small.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print at 100% (actual size), not &apos;fit to page&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Copyright %1 The Quillmark developers. Quillmark is free software: you may pass it on and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Symbologies</name>
    <message>
        <source>Code 128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters, numbers and symbols, up to 80 characters. Good for SKUs and stock codes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any text or web link. Phones can scan it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ITF-14 (cartons)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac OS Roman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western European (DOS, code page 850)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypeMenu</name>
    <message>
        <source>%1 (sheet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Add a label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>This workbook unpacks to more than 256 MB, far more than a list of labels, so nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This workbook holds XML declarations that spreadsheet programs never write, so it was not read and nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This workbook has no worksheets, so nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This workbook has no worksheet named &quot;%1&quot;; its worksheets are %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This workbook is damaged or incomplete, so nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
