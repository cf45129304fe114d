<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written</source>
        <comment>why a file could not be saved: &quot;Could not save labels.pdf: …&quot;</comment>
        <translation>no se pudo escribir el archivo</translation>
    </message>
</context>
<context>
    <name>BarcodeError</name>
    <message>
        <source>Wrong number of digits: this type takes %1 or %2.</source>
        <translation>Número de dígitos incorrecto: este tipo admite %1 o %2.</translation>
    </message>
    <message>
        <source>The last digit (check digit) is wrong. It should be %1.</source>
        <translation>El último dígito (dígito de control) es incorrecto. Debería ser %1.</translation>
    </message>
    <message>
        <source>The code contains %1, which cannot go in a %2 barcode.</source>
        <comment>%1 names an unseen character, %2 is the barcode type</comment>
        <translation>El código contiene %1, que no puede ir en un código de barras %2.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot go in a %2 barcode.</source>
        <translation>El carácter «%1» no puede ir en un código de barras %2.</translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation>El código está vacío.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only, and the code contains %1.</source>
        <comment>%1 names an unseen character</comment>
        <translation>Este tipo de código de barras solo admite dígitos, y el código contiene %1.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only.</source>
        <translation>Este tipo de código de barras solo admite dígitos.</translation>
    </message>
    <message>
        <source>The code is too long for this barcode type.</source>
        <translation>El código es demasiado largo para este tipo de código de barras.</translation>
    </message>
    <message>
        <source>Excel shortened this number: format the column as Text and save again.</source>
        <translation>Excel acortó este número: dé a la columna el formato Texto y vuelva a guardar.</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>There is no sheet &quot;%1&quot;. The closest are %2 (--list-sheets lists them all).</source>
        <translation>No hay ninguna hoja «%1». Las más parecidas son %2 (--list-sheets las muestra todas).</translation>
    </message>
    <message>
        <source>Sheets:
</source>
        <translation>Hojas:
</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 necesita un valor.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of at least %2, not &quot;%3&quot;.</source>
        <translation>%1 necesita un número entero de al menos %2, no «%3».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a barcode type (--help lists them).</source>
        <translation>«%1» no es un tipo de código de barras (--help los muestra).</translation>
    </message>
    <message>
        <source>--dpi needs a resolution from %1 to %2 dots per inch, or 0, not &quot;%3&quot;.</source>
        <translation>--dpi necesita una resolución de %1 a %2 puntos por pulgada, o 0, no «%3».</translation>
    </message>
    <message>
        <source>--ppmm needs a number above 0, not &quot;%1&quot;.</source>
        <translation>--ppmm necesita un número mayor que 0, no «%1».</translation>
    </message>
    <message>
        <source>Unknown argument: %1 (see --help).</source>
        <translation>Argumento desconocido: %1 (consulte --help).</translation>
    </message>
    <message>
        <source>--page and --ppmm belong to --png.</source>
        <translation>--page y --ppmm van con --png.</translation>
    </message>
    <message>
        <source>%1 is both an input and an output, and would be replaced; nothing was written.</source>
        <translation>%1 es a la vez entrada y salida, y se sustituiría; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 is named for two outputs, and one would replace the other; nothing was written.</source>
        <translation>%1 se indica para dos salidas, y una sustituiría a la otra; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: it is in no text encoding we know.</source>
        <translation>No se ha podido leer %1: no está en ninguna codificación de texto que conozcamos.</translation>
    </message>
    <message>
        <source>%1 is not a Quillmark document.</source>
        <translation>%1 no es un documento de Quillmark.</translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Una medida de la hoja no es válida.</translation>
    </message>
    <message>
        <source>Making the PDF</source>
        <translation>Creando el PDF</translation>
    </message>
    <message>
        <source>No PDF can be made on this sheet: %1</source>
        <translation>No se puede crear un PDF en esta hoja: %1</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>No se ha podido crear el documento PDF.</translation>
    </message>
    <message>
        <source>No picture can be made of this sheet: %1</source>
        <translation>No se puede crear una imagen de esta hoja: %1</translation>
    </message>
    <message>
        <source>There is no sheet %1: the document has %2.</source>
        <translation>No existe la hoja %1: el documento tiene %2.</translation>
    </message>
    <message>
        <source>The picture of sheet %1 could not be made.</source>
        <translation>No se ha podido crear la imagen de la hoja %1.</translation>
    </message>
    <message>
        <source>%1 was not written: the document would be larger than 256 MB, too large to be opened again. Split the list.</source>
        <translation>No se ha escrito %1: el documento superaría los 256 MB y no se podría volver a abrir. Divida la lista.</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Entrada estándar</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>Salida estándar</translation>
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
        <translation>Uso: quillmark-batch [--doc ARCHIVO] [--list ARCHIVO] [ajustes] [acciones]
Entradas (ninguna: un documento nuevo):
  --doc ARCHIVO     un documento guardado, leído como la aplicación lee su propio archivo
  --list ARCHIVO    una lista: texto CSV o separado por tabuladores, o un libro .xlsx u .ods,
                    leída como la importa la pestaña Etiquetas; sus filas se añaden al final
                    (puede indicarse más de una vez; --csv ARCHIVO es lo mismo)
  Cómo se leen las listas, cuando no se deduce de ellas:
    --worksheet NOMBRE  la hoja de un libro (por omisión: la primera)
    --encoding NOMBRE   de una lista de texto: UTF-8, UTF-16, Windows-1252, Mac-Roman,
                        Windows-1250, Windows-1251, Windows-1253, Windows-1254, Shift-JIS o CP850
    --separator NOMBRE  de una lista de texto: tab, semicolon, comma o none (una columna)
    --first-row N     la fila del encabezado de la tabla o de la primera etiqueta; las filas de
                      encima son su título
    --columns C,T,Q,Y las columnas del código, el texto, la cantidad y el tipo de código de
                      barras, por letra o número, - para ninguna (por omisión A,B,C,D)
  Un ARCHIVO «-» es la entrada estándar; documentos y listas tienen como máximo 256 MB.
Ajustes:
  --sheet NOMBRE    una hoja incluida (lista más abajo), «custom» para la propia del documento,
                    o una hoja de fabricante por marca y referencia («Avery 5160»); no importan
                    mayúsculas ni minúsculas
  --type NOMBRE     el tipo de código de barras predeterminado: Code 128, EAN-13, UPC-A, QR,
                    EAN-8, Code 39, ITF-14 o cualquier otro nombre que acepte la aplicación
  --start N         la posición de la primera etiqueta en la primera hoja
  --text, --no-text          imprimir o no el texto de la fila bajo cada código
  --borders, --no-borders    dibujar o no un borde alrededor de cada etiqueta
  --dpi N           la resolución de la impresora en puntos por pulgada (72 a 4800), para que
                    cada barra sea de puntos enteros y las comprobaciones cuenten puntos;
                    0 para cualquier impresora
Acciones:
  --write-doc ARCHIVO  escribir el documento tal como lo guarda la aplicación
  --pdf ARCHIVO     escribir el documento PDF y después mostrar el resumen
  --png ARCHIVO     escribir la imagen de vista previa de una hoja
    --page N        la hoja, desde 1 (1 por omisión)
    --ppmm X        píxeles por milímetro (4 por omisión; como máximo 3000 píxeles por lado)
  --check           mostrar los problemas de cada fila, uno por línea, y después el resumen
                    (row N: error: TEXTO, row N: too small: TEXTO, row N: note: TEXTO)
  --list-sheets     mostrar cada hoja: nombre, descripción, etiquetas, papel (separados por
                    tabulador)
  Un ARCHIVO de salida «-» es la salida estándar (las líneas del informe van entonces a la
  salida de errores); un dispositivo o FIFO se escribe directamente, un archivo se sustituye
  entero.
  --help            mostrar este texto
  --version         mostrar la versión
Estado de salida: 0 hecho; 1 --check encontró filas con errores o una hoja inutilizable, o
--pdf recibió una hoja cuyas etiquetas no caben; 2 argumentos incorrectos o entrada ilegible.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an encoding (--help lists them).</source>
        <translation>«%1» no es una codificación (--help las muestra).</translation>
    </message>
    <message>
        <source>--separator needs tab, semicolon, comma or none, not &quot;%1&quot;.</source>
        <translation>--separator necesita tab, semicolon, comma o none, no «%1».</translation>
    </message>
    <message>
        <source>--columns needs the columns of the code, text, quantity and type, as A,B,C,D (- for none), not &quot;%1&quot;.</source>
        <translation>--columns necesita las columnas del código, el texto, la cantidad y el tipo, como A,B,C,D (- para ninguna), no «%1».</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1: line %2: %3</source>
        <comment>a file, a line number in it, what is wrong there</comment>
        <translation>%1: línea %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 mm, %Ln label(s)</source>
        <comment>a label&apos;s width and height, then the labels on a sheet</comment>
        <translation>
            <numerusform>%1 x %2 mm, %Ln etiqueta</numerusform>
            <numerusform>%1 x %2 mm, %Ln etiquetas</numerusform>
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
        <translation>La plantilla de hoja %1 sustituye a la hoja del fabricante con ese nombre, pero no se puede usar: %2 Se omiten la hoja del fabricante y las hojas equivalentes.</translation>
    </message>
    <message>
        <source>Skipped a sheet template file that could not be read: %1</source>
        <translation>Se ha omitido un archivo de plantillas de hojas que no se pudo leer: %1</translation>
    </message>
</context>
<context>
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation>Comprobando etiquetas…</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message numerus="yes">
        <source>%n dot(s)</source>
        <comment>a size in a printer&apos;s dots, within a sentence</comment>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use bigger labels or shorter text.</source>
        <translation>Demasiado pequeño para escanearlo: los cuadrados del código QR medirían %1 (%2 mm) en una impresora de %3 ppp, y se necesitan al menos %4 (%5 mm). Se imprimirá igualmente, pero use etiquetas más grandes o un texto más corto.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use labels at least %6 mm wide or a shorter code.</source>
        <translation>Demasiado pequeño para escanearlo: las barras más finas medirían %1 de ancho (%2 mm) en una impresora de %3 ppp, y se necesitan al menos %4 (%5 mm). Se imprimirá igualmente, pero use etiquetas de al menos %6 mm de ancho o un código más corto.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks.</source>
        <translation>Ninguna fuente de este ordenador puede mostrar %1, que se imprimirá en blanco.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the package %2.</source>
        <translation>Ninguna fuente de este ordenador puede mostrar %1, que se imprimirá en blanco: instale el paquete %2.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the packages %2 and %3.</source>
        <translation>Ninguna fuente de este ordenador puede mostrar %1, que se imprimirá en blanco: instale los paquetes %2 y %3.</translation>
    </message>
    <message>
        <source>This code cannot be made.</source>
        <translation>Este código no se puede generar.</translation>
    </message>
    <message>
        <source>The numbers under the barcode will not print on labels this small.</source>
        <translation>Los números bajo el código de barras no se imprimirán en etiquetas tan pequeñas.</translation>
    </message>
    <message>
        <source>The text line will not print on labels this small.</source>
        <translation>La línea de texto no se imprimirá en etiquetas tan pequeñas.</translation>
    </message>
    <message>
        <source>Some text does not fit on the label and will be cut off.</source>
        <translation>Parte del texto no cabe en la etiqueta y se cortará.</translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 mm (at least %2 mm is needed). It will still print, but use bigger labels or shorter text.</source>
        <translation>Demasiado pequeño para escanearlo: los cuadrados del código QR medirían %1 mm (se necesitan al menos %2 mm). Se imprimirá igualmente, pero use etiquetas más grandes o un texto más corto.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 mm wide (at least %2 mm is needed). It will still print, but use bigger labels or a shorter code.</source>
        <translation>Demasiado pequeño para escanearlo: las barras más finas medirían %1 mm de ancho (se necesitan al menos %2 mm). Se imprimirá igualmente, pero use etiquetas más grandes o un código más corto.</translation>
    </message>
</context>
<context>
    <name>ChoiceNames</name>
    <message>
        <source>None: one column</source>
        <translation>Ninguno: una sola columna</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Punto y coma (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Coma (,)</translation>
    </message>
</context>
<context>
    <name>CodeText</name>
    <message>
        <source>a space</source>
        <translation>un espacio</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>un tabulador</translation>
    </message>
    <message>
        <source>a non-breaking space</source>
        <translation>un espacio de no separación</translation>
    </message>
    <message>
        <source>a narrow non-breaking space</source>
        <translation>un espacio estrecho de no separación</translation>
    </message>
    <message>
        <source>a soft hyphen (U+00AD)</source>
        <translation>un guion débil (U+00AD)</translation>
    </message>
    <message>
        <source>a zero-width space (U+200B)</source>
        <translation>un espacio de ancho cero (U+200B)</translation>
    </message>
    <message>
        <source>a zero-width non-joiner (U+200C)</source>
        <translation>un no unidor de ancho cero (U+200C)</translation>
    </message>
    <message>
        <source>a zero-width joiner (U+200D)</source>
        <translation>un unidor de ancho cero (U+200D)</translation>
    </message>
    <message>
        <source>a left-to-right mark (U+200E)</source>
        <translation>una marca de izquierda a derecha (U+200E)</translation>
    </message>
    <message>
        <source>a right-to-left mark (U+200F)</source>
        <translation>una marca de derecha a izquierda (U+200F)</translation>
    </message>
    <message>
        <source>a word joiner (U+2060)</source>
        <translation>un unidor de palabras (U+2060)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (U+FEFF)</source>
        <translation>un espacio de no separación de ancho cero (U+FEFF)</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un salto de línea</translation>
    </message>
    <message>
        <source>a space of another kind (%1)</source>
        <translation>un espacio de otro tipo (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>un carácter invisible (%1)</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EAN</name>
    <message>
        <source>Excel may have dropped a leading 0 — check this code.</source>
        <translation>Puede que Excel haya quitado un 0 inicial: revise este código.</translation>
    </message>
    <message>
        <source>These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a spreadsheet dropped a leading 0, use 0 followed by these digits.</source>
        <translation>Estos 13 dígitos son un código EAN-13 completo, así que el código ITF-14 llevará un nuevo dígito de control. Si una hoja de cálculo quitó un 0 inicial, escriba 0 seguido de estos dígitos.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importar una lista</translation>
    </message>
    <message>
        <source>Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</source>
        <translation>Listas (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</translation>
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
        <translation>El ancho de página no es un número válido. Vuelva a escribir el valor.</translation>
    </message>
    <message>
        <source>The page height is not a usable number. Type it again.</source>
        <translation>El alto de página no es un número válido. Vuelva a escribir el valor.</translation>
    </message>
    <message>
        <source>The label width is not a usable number. Type it again.</source>
        <translation>El ancho de etiqueta no es un número válido. Vuelva a escribir el valor.</translation>
    </message>
    <message>
        <source>The label height is not a usable number. Type it again.</source>
        <translation>El alto de etiqueta no es un número válido. Vuelva a escribir el valor.</translation>
    </message>
    <message>
        <source>The top margin is not a usable number. Type it again.</source>
        <translation>El margen superior no es un número válido. Vuelva a escribir el valor.</translation>
    </message>
    <message>
        <source>The left margin is not a usable number. Type it again.</source>
        <translation>El margen izquierdo no es un número válido. Vuelva a escribir el valor.</translation>
    </message>
    <message>
        <source>The gap across is not a usable number. Type it again.</source>
        <translation>La separación horizontal no es un número válido. Vuelva a escribir el valor.</translation>
    </message>
    <message>
        <source>The gap down is not a usable number. Type it again.</source>
        <translation>La separación vertical no es un número válido. Vuelva a escribir el valor.</translation>
    </message>
    <message>
        <source>The page width must be between 10 and 2000 mm.</source>
        <translation>El ancho de página debe estar entre 10 y 2000 mm.</translation>
    </message>
    <message>
        <source>The page height must be between 10 and 2000 mm.</source>
        <translation>El alto de página debe estar entre 10 y 2000 mm.</translation>
    </message>
    <message>
        <source>The label width must be more than 0 and at most 2000 mm.</source>
        <translation>El ancho de etiqueta debe ser mayor que 0 y como máximo de 2000 mm.</translation>
    </message>
    <message>
        <source>The label height must be more than 0 and at most 2000 mm.</source>
        <translation>El alto de etiqueta debe ser mayor que 0 y como máximo de 2000 mm.</translation>
    </message>
    <message>
        <source>The top margin must be between 0 and 2000 mm.</source>
        <translation>El margen superior debe estar entre 0 y 2000 mm.</translation>
    </message>
    <message>
        <source>The left margin must be between 0 and 2000 mm.</source>
        <translation>El margen izquierdo debe estar entre 0 y 2000 mm.</translation>
    </message>
    <message>
        <source>The gap across must be between 0 and 2000 mm.</source>
        <translation>La separación horizontal debe estar entre 0 y 2000 mm.</translation>
    </message>
    <message>
        <source>The gap down must be between 0 and 2000 mm.</source>
        <translation>La separación vertical debe estar entre 0 y 2000 mm.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm wide: the label width is too big for %1 columns.</source>
        <translation>%1 etiquetas de %2 mm necesitan %3 mm, pero la página mide %4 mm de ancho: el ancho de etiqueta es demasiado grande para %1 columnas.</translation>
    </message>
    <message>
        <source>With a gap across of %1 mm the labels need %2 mm, but the page is %3 mm wide: make the gap across smaller.</source>
        <translation>Con una separación horizontal de %1 mm las etiquetas necesitan %2 mm, pero la página mide %3 mm de ancho: reduzca la separación horizontal.</translation>
    </message>
    <message>
        <source>With a left margin of %1 mm the labels reach %2 mm, but the page is %3 mm wide: make the left margin smaller.</source>
        <translation>Con un margen izquierdo de %1 mm las etiquetas llegan a %2 mm, pero la página mide %3 mm de ancho: reduzca el margen izquierdo.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm high: the label height is too big for %1 rows.</source>
        <translation>%1 etiquetas de %2 mm necesitan %3 mm, pero la página mide %4 mm de alto: el alto de etiqueta es demasiado grande para %1 filas.</translation>
    </message>
    <message>
        <source>With a gap down of %1 mm the labels need %2 mm, but the page is %3 mm high: make the gap down smaller.</source>
        <translation>Con una separación vertical de %1 mm las etiquetas necesitan %2 mm, pero la página mide %3 mm de alto: reduzca la separación vertical.</translation>
    </message>
    <message>
        <source>With a top margin of %1 mm the labels reach %2 mm, but the page is %3 mm high: make the top margin smaller.</source>
        <translation>Con un margen superior de %1 mm las etiquetas llegan a %2 mm, pero la página mide %3 mm de alto: reduzca el margen superior.</translation>
    </message>
    <message>
        <source>Columns must be between 1 and %1.</source>
        <translation>Las columnas deben estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>Rows must be between 1 and %1.</source>
        <translation>Las filas deben estar entre 1 y %1.</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quillmark guide</source>
        <translation>Guía de Quillmark</translation>
    </message>
    <message>
        <source>Your list</source>
        <translation>Su lista</translation>
    </message>
    <message>
        <source>Each row is one label: its code, a line of text if you want one, how many to print, and a barcode type when it differs from the sheet&apos;s. Add rows one by one, import a list (CSV), paste rows copied from a spreadsheet, or add a numbered series.</source>
        <translation>Cada fila es una etiqueta: su código, una línea de texto si la desea, cuántas imprimir y un tipo de código de barras cuando difiere del de la hoja. Añada filas una a una, importe una lista (CSV), pegue filas copiadas de una hoja de cálculo o añada una serie numerada.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Las comprobaciones</translation>
    </message>
    <message>
        <source>Every code is checked as you type. A note in red under a row means that code cannot be made in its barcode type: the row is left out until you correct it. &quot;Too small to scan&quot; means the bars would be too thin on these labels: choose bigger labels, a shorter code or another type. The summary under the preview counts them all.</source>
        <translation>Cada código se comprueba mientras escribe. Un aviso en rojo bajo una fila significa que ese código no se puede generar en su tipo de código de barras: la fila se omite hasta que la corrija. «Demasiado pequeño para escanear» significa que las barras quedarían demasiado finas en estas etiquetas: elija etiquetas más grandes, un código más corto u otro tipo. El resumen bajo la vista previa los cuenta todos.</translation>
    </message>
    <message>
        <source>Printing at 100 %</source>
        <translation>Imprimir al 100 %</translation>
    </message>
    <message>
        <source>In the print dialog, print at 100 % (actual size), never &quot;fit to page&quot;: only then does each label land on a label of the sheet. Try one page on plain paper first and hold it against a sheet of labels.</source>
        <translation>En el diálogo de impresión, imprima al 100 % (tamaño real), nunca con «ajustar a la página»: solo así cae cada etiqueta sobre una etiqueta de la hoja. Pruebe primero una página en papel normal y póngala sobre una hoja de etiquetas.</translation>
    </message>
    <message>
        <source>Thermal label printers</source>
        <translation>Impresoras térmicas de etiquetas</translation>
    </message>
    <message>
        <source>A label printer prints whole dots. Choose its resolution on the Sheet tab under &quot;Printer resolution&quot; (203, 300 or 600 dpi, or type it): every bar is then a whole number of dots and the checks count dots, so a bar under 2 dots is too small to scan. Leave it at &quot;Any printer&quot; for office printers.</source>
        <translation>Una impresora de etiquetas imprime puntos enteros. Elija su resolución en la pestaña Hoja, en «Resolución de la impresora» (203, 300 o 600 ppp, o escríbala): así cada barra tiene un número entero de puntos y las comprobaciones cuentan puntos, de modo que una barra de menos de 2 puntos es demasiado pequeña para escanear. Déjela en «Cualquier impresora» para impresoras de oficina.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de cálculo</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Primera fila</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>The first rows, as they will be read</source>
        <translation>Las primeras filas, tal como se leerán</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>No codes were found with these choices.</source>
        <translation>No se ha encontrado ningún código con estas opciones.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automático: %1</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Row %1 is a title, left out: %2</source>
        <translation>La fila %1 es un título y se omite: %2</translation>
    </message>
    <message>
        <source>Row %1 is the heading, left out: %2</source>
        <translation>La fila %1 es el encabezado y se omite: %2</translation>
    </message>
    <message>
        <source>No title or heading: every row with a code is a label.</source>
        <translation>Sin título ni encabezado: cada fila con un código es una etiqueta.</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message>
        <source>The first line (%1) looked like a title, so it was skipped.</source>
        <translation>La primera línea (%1) parecía un título, así que se ha omitido.</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln lines (%1) looked like a title, so they were skipped.</source>
        <translation>
            <numerusform>La primera línea (%1) parecía un título, así que se ha omitido.</numerusform>
            <numerusform>Las %Ln primeras líneas (%1) parecían un título, así que se han omitido.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like a title, so it was skipped.</source>
        <translation>La línea %1 (%2) parecía un título, así que se ha omitido.</translation>
    </message>
    <message>
        <source>Lines %1 (%2) looked like a title, so they were skipped.</source>
        <translation>Las líneas %1 (%2) parecían un título, así que se han omitido.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln row(s).</source>
        <translation>
            <numerusform>Se ha añadido %Ln fila.</numerusform>
            <numerusform>Se han añadido %Ln filas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No codes were found in that file.</source>
        <translation>No se encontró ningún código en ese archivo.</translation>
    </message>
    <message>
        <source>No codes were found in the copied text.</source>
        <translation>No se encontró ningún código en el texto copiado.</translation>
    </message>
    <message>
        <source>The first line (sep=%1) named the separator, so it was skipped.</source>
        <translation>La primera línea (sep=%1) indicaba el separador, así que se ha omitido.</translation>
    </message>
    <message>
        <source>The first line (%1) looked like column headings, so it was skipped.</source>
        <translation>La primera línea (%1) parecía contener encabezados de columna, así que se ha omitido.</translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like column headings, so it was skipped.</source>
        <translation>La línea %1 (%2) parecía contener encabezados de columna, así que se ha omitido.</translation>
    </message>
    <message>
        <source>Row %1 had a quantity that could not be read and was set to 1.</source>
        <translation>La fila %1 tenía una cantidad ilegible y se ha puesto a 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity that could not be read and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln fila tenía una cantidad ilegible y se ha puesto a 1 (fila %1).</numerusform>
            <numerusform>%Ln filas tenían una cantidad ilegible y se han puesto a 1 (filas %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 asked for more than %2 labels and was set to %2.</source>
        <translation>La fila %1 pedía más de %2 etiquetas y se ha puesto a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows asked for more than %2 labels and were set to %2 (rows %1).</source>
        <translation>
            <numerusform>%Ln fila pedía más de %2 etiquetas y se ha puesto a %2 (fila %1).</numerusform>
            <numerusform>%Ln filas pedían más de %2 etiquetas y se han puesto a %2 (filas %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity with a fraction and was rounded to a whole number.</source>
        <translation>La fila %1 tenía una cantidad con decimales y se ha redondeado a un número entero.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1).</source>
        <translation>
            <numerusform>%Ln fila tenía una cantidad con decimales y se ha redondeado (fila %1).</numerusform>
            <numerusform>%Ln filas tenían una cantidad con decimales y se han redondeado a números enteros (filas %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity of 0 and was set to 1.</source>
        <translation>La fila %1 tenía una cantidad de 0 y se ha puesto a 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity of 0 and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln fila tenía una cantidad de 0 y se ha puesto a 1 (fila %1).</numerusform>
            <numerusform>%Ln filas tenían una cantidad de 0 y se han puesto a 1 (filas %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-8 and were read as Windows-1252.</source>
        <translation>Algunos caracteres no eran UTF-8 válido y se leyeron como Windows-1252.</translation>
    </message>
    <message>
        <source>The text was read as Mac OS Roman, as older Mac programs save it.</source>
        <translation>El texto se leyó como Mac OS Roman, como lo guardan los programas antiguos de Mac.</translation>
    </message>
    <message>
        <source>The text was read as %1.</source>
        <translation>El texto se leyó como %1.</translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-16 and were replaced by &quot;�&quot;.</source>
        <translation>Algunos caracteres no eran UTF-16 válido y se sustituyeron por «�».</translation>
    </message>
    <message>
        <source>The file ended in the middle of a character, which was left out.</source>
        <translation>El archivo terminaba a mitad de un carácter, que se ha omitido.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>This is a picture, not a CSV list.</source>
        <translation>Esto es una imagen, no una lista CSV.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a CSV list.</source>
        <translation>Esto es un documento PDF, no una lista CSV.</translation>
    </message>
    <message>
        <source>This is a compressed archive, not a CSV list.</source>
        <translation>Esto es un archivo comprimido, no una lista CSV.</translation>
    </message>
    <message>
        <source>This is not a text file, so it cannot be a CSV list.</source>
        <translation>Esto no es un archivo de texto, así que no puede ser una lista CSV.</translation>
    </message>
    <message>
        <source>This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.</source>
        <translation>Esto es un archivo de hoja de cálculo, no una lista CSV. En su programa de hojas de cálculo elija Guardar como y el formato CSV.</translation>
    </message>
</context>
<context>
    <name>ListNotes</name>
    <message>
        <source>That file could not be read.</source>
        <translation>No se ha podido leer ese archivo.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln numbered label(s).</source>
        <translation>
            <numerusform>Se ha añadido %Ln etiqueta numerada.</numerusform>
            <numerusform>Se han añadido %Ln etiquetas numeradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %Ln row(s) will be removed.</source>
        <translation>
            <numerusform>Se eliminará su fila.</numerusform>
            <numerusform>Se eliminarán sus %Ln filas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln row(s)</source>
        <translation>
            <numerusform>Eliminar la fila</numerusform>
            <numerusform>Eliminar las %Ln filas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Sugerir una función</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Acerca de Quillmark</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste &amp;rows</source>
        <translation>Pegar &amp;filas</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>53|Seleccionar &amp;todoSeleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Guardar como PDF…</translation>
    </message>
    <message>
        <source>Quillmark &amp;guide</source>
        <translation>&amp;Guía de Quillmark</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Opening the list</source>
        <translation>Abriendo la lista</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Your list is kept in:</source>
        <translation>Su lista se guarda en:</translation>
    </message>
    <message>
        <source>nowhere: this list is not saved</source>
        <translation>en ningún sitio: esta lista no se guarda</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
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
        <translation>Uso: %1 [opciones] [archivos...]
Etiquetas con códigos de barras en hojas de etiquetas de oficina y rollos de impresoras de etiquetas.

Opciones:
  -h, --help     Muestra esta ayuda.
  -v, --version  Muestra la versión.
  -demo          Sustituye la lista por la lista de ejemplo.

Argumentos:
  archivos       Listas que se añaden al iniciar: texto CSV o separado por tabuladores, libros .xlsx u .ods.
</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous sheet</source>
        <translation>Hoja anterior</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Hoja %1 de %2</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Hoja siguiente</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;open&quot;&gt;Open&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;open&quot;&gt;Abrir&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>PreviewState</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>No se ha podido guardar %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %Ln page(s).</source>
        <translation>
            <numerusform>Se ha guardado %1 — %Ln página.</numerusform>
            <numerusform>Se ha guardado %1 — %Ln páginas.</numerusform>
        </translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Una medida de la hoja no es válida.</translation>
    </message>
    <message>
        <source>%1 Check the Sheet tab.</source>
        <comment>a sentence on what is wrong with the sheet</comment>
        <translation>%1 Revise la pestaña Hoja.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the name a saved PDF is first offered under, before .pdf</comment>
        <translation>Etiquetas</translation>
    </message>
</context>
<context>
    <name>PrinterResolution</name>
    <message>
        <source>Any printer</source>
        <translation>Cualquier impresora</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Resolución de la impresora</translation>
    </message>
    <message>
        <source>Type the printer&apos;s resolution in dots per inch, from %1 to %2, or choose Any printer.</source>
        <translation>Escriba la resolución de la impresora en puntos por pulgada, de %1 a %2, o elija Cualquier impresora.</translation>
    </message>
    <message>
        <source>Label printers print whole dots (203 or 300 dpi). With the resolution set, every bar is a whole number of dots, so codes scan, and the checks count dots.</source>
        <translation>Las impresoras de etiquetas imprimen puntos enteros (203 o 300 ppp). Con la resolución indicada, cada barra tiene un número entero de puntos, así que los códigos se escanean bien, y las comprobaciones cuentan puntos.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed to %1.</source>
        <translation>Impreso en %1.</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>No se ha podido imprimir en %1.</translation>
    </message>
    <message>
        <source>%1 has no paper size that holds %2 pages; nothing was printed.</source>
        <translation>%1 no tiene ningún tamaño de papel que admita páginas de %2; no se ha impreso nada.</translation>
    </message>
    <message>
        <source>It has no paper of %1, so the pages go on its %2 paper.</source>
        <translation>No tiene papel de %1, así que las páginas salen en su papel %2.</translation>
    </message>
    <message>
        <source>Could not print: %1 did not take the job.</source>
        <translation>No se ha podido imprimir: %1 no ha aceptado el trabajo.</translation>
    </message>
    <message>
        <source>Sent to %1, drawn for its %2 dpi.</source>
        <translation>Enviado a %1, dibujado para sus %2 ppp.</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>Enviado a %1.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the print job&apos;s name in the printer&apos;s queue</comment>
        <translation>Etiquetas</translation>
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
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Step the quantity</source>
        <translation>Cambiar la cantidad</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is larger than 256 MB; split it.</source>
        <translation>%1 ocupa más de 256 MB; divídalo.</translation>
    </message>
    <message>
        <source>%1 could not be read: it is not a regular file.</source>
        <translation>No se pudo leer %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>RowLine</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (hoja)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5, error: %6</source>
        <translation>Fila %1: código %2, texto %3, cantidad %4, %5, error: %6</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5</source>
        <translation>Fila %1: código %2, texto %3, cantidad %4, %5</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Text on the label</source>
        <translation>Texto de la etiqueta</translation>
    </message>
    <message>
        <source>Delete this label</source>
        <translation>Eliminar esta etiqueta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
</context>
<context>
    <name>RowsEditor</name>
    <message>
        <source>Add a label</source>
        <translation>Añadir una etiqueta</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Add a numbered series…</source>
        <translation>Añadir una serie numerada…</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Ordenar por código</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Lista de ejemplo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>No labels yet. Add a label, import a list (CSV) or open the sample list.</source>
        <translation>Aún no hay etiquetas. Añada una etiqueta, importe una lista (CSV) o abra la lista de ejemplo.</translation>
    </message>
    <message>
        <source>Replace your list with the sample list?</source>
        <translation>¿Sustituir su lista por la lista de ejemplo?</translation>
    </message>
    <message>
        <source>Replace with the sample list</source>
        <translation>Sustituir por la lista de ejemplo</translation>
    </message>
    <message>
        <source>Remove all rows?</source>
        <translation>¿Eliminar todas las filas?</translation>
    </message>
    <message>
        <source>Edit → Undo brings them back.</source>
        <translation>Editar → Deshacer las recupera.</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importar una lista</translation>
    </message>
    <message>
        <source>A list from a spreadsheet (an .xlsx or .ods workbook, or a CSV file) can have up to four columns: code, text, quantity, barcode type (for example EAN-13 or QR). A heading row is skipped.</source>
        <translation>Una lista de una hoja de cálculo (un libro .xlsx u .ods, o un archivo CSV) puede tener hasta cuatro columnas: código, texto, cantidad y tipo de código de barras (por ejemplo EAN-13 o QR). Una fila de encabezado se omite.</translation>
    </message>
</context>
<context>
    <name>SeriesDialog</name>
    <message>
        <source>Numbered series</source>
        <translation>Serie numerada</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Before the number</source>
        <translation>Antes del número</translation>
    </message>
    <message>
        <source>First number:</source>
        <translation>Primer número:</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Cuántas:</translation>
    </message>
    <message>
        <source>Count up by:</source>
        <translation>Incremento:</translation>
    </message>
    <message>
        <source>Digits (zeros in front):</source>
        <translation>Cifras (ceros delante):</translation>
    </message>
    <message>
        <source>After the number</source>
        <translation>Después del número</translation>
    </message>
    <message>
        <source>Each label</source>
        <translation>Cada etiqueta</translation>
    </message>
    <message>
        <source>Text on the label (optional)</source>
        <translation>Texto de la etiqueta (opcional)</translation>
    </message>
    <message>
        <source>Copies of each:</source>
        <translation>Copias de cada una:</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Igual que la hoja (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Request a feature</source>
        <translation>Sugerir una función</translation>
    </message>
    <message>
        <source>If no email app opens, write to:</source>
        <translation>Si no se abre ninguna aplicación de correo, escriba a:</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Dirección de soporte</translation>
    </message>
    <message>
        <source>Everything stays on this device.</source>
        <translation>Todo se queda en este dispositivo.</translation>
    </message>
</context>
<context>
    <name>SheetChoices</name>
    <message>
        <source>Used last</source>
        <translation>Usadas recientemente</translation>
    </message>
    <message>
        <source>Built-in sheets</source>
        <translation>Hojas incluidas</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Hoja personalizada</translation>
    </message>
</context>
<context>
    <name>SheetForm</name>
    <message>
        <source>Start at label %L1 of %L2</source>
        <translation>Empezar en la etiqueta %L1 de %L2</translation>
    </message>
    <message>
        <source>%1 A row can choose its own type on the Labels tab.</source>
        <translation>%1 Cada fila puede elegir su propio tipo en la pestaña Etiquetas.</translation>
    </message>
</context>
<context>
    <name>SheetPicker</name>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Search: brand, part number, size, paper</source>
        <translation>Buscar: marca, referencia, tamaño, papel</translation>
    </message>
    <message>
        <source>Search sheets</source>
        <translation>Buscar hojas</translation>
    </message>
    <message>
        <source>No sheet matches “%1”.</source>
        <translation>Ninguna hoja coincide con «%1».</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Barcode type for the sheet</source>
        <translation>Tipo de código de barras de la hoja</translation>
    </message>
    <message>
        <source>Print the text line under the code</source>
        <translation>Imprimir la línea de texto bajo el código</translation>
    </message>
    <message>
        <source>Print a border round each label (cut lines)</source>
        <translation>Imprimir un borde alrededor de cada etiqueta (líneas de corte)</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Hoja de etiquetas</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Page width (mm)</source>
        <translation>Ancho de página (mm)</translation>
    </message>
    <message>
        <source>Page height (mm)</source>
        <translation>Alto de página (mm)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Label width (mm)</source>
        <translation>Ancho de etiqueta (mm)</translation>
    </message>
    <message>
        <source>Label height (mm)</source>
        <translation>Alto de etiqueta (mm)</translation>
    </message>
    <message>
        <source>Top margin (mm)</source>
        <translation>Margen superior (mm)</translation>
    </message>
    <message>
        <source>Left margin (mm)</source>
        <translation>Margen izquierdo (mm)</translation>
    </message>
    <message>
        <source>Gap across (mm)</source>
        <translation>Separación horizontal (mm)</translation>
    </message>
    <message>
        <source>Gap down (mm)</source>
        <translation>Separación vertical (mm)</translation>
    </message>
    <message>
        <source>Use this to finish a sheet that is partly used: label 1 is top left, counting across.</source>
        <translation>Sirve para terminar una hoja ya empezada: la etiqueta 1 está arriba a la izquierda y se cuenta por filas.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message numerus="yes">
        <source>A4, %Ln labels, %1 x %2 mm</source>
        <extracomment>An A4 sheet: how many labels, then a label&apos;s width and height</extracomment>
        <translation>
            <numerusform>A4, %Ln etiqueta, %1 x %2 mm</numerusform>
            <numerusform>A4, %Ln etiquetas, %1 x %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>A4, 1 full-page label</source>
        <translation>A4, 1 etiqueta de página completa</translation>
    </message>
    <message numerus="yes">
        <source>US Letter, %Ln labels, %1 x %2 in</source>
        <extracomment>A US Letter sheet: how many labels, then a label&apos;s width and height in inches</extracomment>
        <translation>
            <numerusform>Carta (EE. UU.), %Ln etiqueta, %1 x %2 pulg.</numerusform>
            <numerusform>Carta (EE. UU.), %Ln etiquetas, %1 x %2 pulg.</numerusform>
        </translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 mm</source>
        <translation>Rollo para impresora de etiquetas, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 in (%3 x %4 mm)</source>
        <extracomment>A label&apos;s width and height in inches, then rounded to millimetres</extracomment>
        <translation>Rollo para impresora de etiquetas, %1 x %2 pulg. (%3 x %4 mm)</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 mm</source>
        <translation>Etiqueta de envío, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 in</source>
        <extracomment>A label&apos;s width and height in inches</extracomment>
        <translation>Etiqueta de envío, %1 x %2 pulg.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillmark is already open with this list but does not answer. Close it, or end it, and start Quillmark again; the list was not touched.</source>
        <translation>Quillmark ya está abierto con esta lista, pero no responde. Ciérrelo, o fuerce su cierre, y vuelva a iniciar Quillmark; la lista no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>%1: less</source>
        <translation>%1: menos</translation>
    </message>
    <message>
        <source>%1: more</source>
        <translation>%1: más</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved list could not be read, so it was kept as %1 and a new list was started.</source>
        <translation>No se pudo leer su lista guardada, así que se ha conservado como %1 y se ha empezado una lista nueva.</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Hoja personalizada</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Lista de ejemplo</translation>
    </message>
    <message>
        <source>Nothing was added: with these rows your list would be larger than 256 MB, too large to be saved and opened again. Split the list, or remove rows first.</source>
        <translation>No se ha añadido nada: con estas filas su lista ocuparía más de 256 MB, demasiado para guardarla y volver a abrirla. Divida la lista o elimine antes algunas filas.</translation>
    </message>
    <message numerus="yes">
        <source>Paste of %Ln row(s)</source>
        <translation>
            <numerusform>Pegado de %Ln fila</numerusform>
            <numerusform>Pegado de %Ln filas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %Ln row(s)</source>
        <translation>
            <numerusform>Importación de %Ln fila</numerusform>
            <numerusform>Importación de %Ln filas</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Ordenar por código</translation>
    </message>
    <message>
        <source>Changes could not be saved: the saved list could not be opened, so it is kept as it was.</source>
        <translation>No se pudieron guardar los cambios: la lista guardada no se pudo abrir, así que se conserva tal como estaba.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Your list is still here, and saving is tried again on the next change.</source>
        <translation>No se pudieron guardar los cambios. Su lista sigue aquí y se volverá a intentar guardar con el próximo cambio.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The labels do not fit on the page. %1</source>
        <translation>Las etiquetas no caben en la página. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 sheet(s)</source>
        <comment>how many sheets: &apos;… labels on %1.&apos;</comment>
        <translation>
            <numerusform>%1 hoja</numerusform>
            <numerusform>%1 hojas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 label(s) on %2.</source>
        <translation>
            <numerusform>%1 etiqueta en %2.</numerusform>
            <numerusform>%1 etiquetas en %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list asks for %1 labels, but one document can hold %2: only the first %2 are made. Split the list to print the rest.</source>
        <translation>La lista pide %1 etiquetas, pero un documento admite %2: solo se generan las %2 primeras. Divida la lista para imprimir el resto.</translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) has a problem and will be left out.</source>
        <translation>
            <numerusform>%1 fila tiene un problema y se omitirá.</numerusform>
            <numerusform>%1 filas tienen un problema y se omitirán.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) is too small to scan on these labels: see the red notes on the Labels tab.</source>
        <translation>
            <numerusform>%1 fila es demasiado pequeña para escanearla en estas etiquetas: vea las notas en rojo de la pestaña Etiquetas.</numerusform>
            <numerusform>%1 filas son demasiado pequeñas para escanearlas en estas etiquetas: vea las notas en rojo de la pestaña Etiquetas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking labels…</source>
        <translation>Comprobando etiquetas…</translation>
    </message>
    <message numerus="yes">
        <source>Text is cut off on %1 row(s).</source>
        <translation>
            <numerusform>Se corta texto en %1 fila.</numerusform>
            <numerusform>Se corta texto en %1 filas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The numbers under the barcode will not print on %1 row(s): the labels are too small.</source>
        <translation>
            <numerusform>Los números bajo el código de barras no se imprimirán en %1 fila: las etiquetas son demasiado pequeñas.</numerusform>
            <numerusform>Los números bajo el código de barras no se imprimirán en %1 filas: las etiquetas son demasiado pequeñas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print at 100% (actual size), not &apos;fit to page&apos;.</source>
        <translation>Imprima al 100 % (tamaño real), no «Ajustar a la página».</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Copyright %1 The Quillmark developers. Quillmark is free software: you may pass it on and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Copyright %1 Los desarrolladores de Quillmark. Quillmark es software libre: puede redistribuirlo y modificarlo según la GNU General Public License, versión 3 o posterior. Se ofrece sin ninguna garantía.</translation>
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
        <translation>Letras, números y símbolos, hasta 80 caracteres. Adecuado para referencias y códigos de almacén.</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.</source>
        <translation>12 dígitos (se añade el dígito de control) o 13 dígitos (se comprueba el dígito de control). Productos de venta al por menor.</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.</source>
        <translation>11 dígitos (se añade el dígito de control) o 12 dígitos (se comprueba el dígito de control). Productos de venta al por menor en Norteamérica.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Any text or web link. Phones can scan it.</source>
        <translation>Cualquier texto o enlace web. Los móviles pueden escanearlo.</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.</source>
        <translation>7 dígitos (se añade el dígito de control) u 8 dígitos (se comprueba el dígito de control). Envases pequeños de venta al por menor.</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.</source>
        <translation>Mayúsculas, números, espacio y - . $ / + %, hasta 40 caracteres. Las minúsculas pasan a mayúsculas. Se usa en fábricas y oficinas.</translation>
    </message>
    <message>
        <source>ITF-14 (cartons)</source>
        <translation>ITF-14 (cajas)</translation>
    </message>
    <message>
        <source>13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.</source>
        <translation>13 dígitos (se añade el dígito de control) o 14 dígitos (se comprueba el dígito de control). Cajas y embalajes exteriores.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europeo occidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Mac OS Roman</source>
        <translation>Mac OS Roman</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Centroeuropeo (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griego (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turco (Windows-1254)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japonés (Shift-JIS)</translation>
    </message>
    <message>
        <source>Western European (DOS, code page 850)</source>
        <translation>Europeo occidental (DOS, página de códigos 850)</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>TypeMenu</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (hoja)</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Igual que la hoja (%1)</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Add a label</source>
        <translation>Añadir una etiqueta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Numbered series</source>
        <translation>Serie numerada</translation>
    </message>
    <message>
        <source>Text line</source>
        <translation>Línea de texto</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordes</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Resolución de la impresora</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Hoja personalizada</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posición inicial</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>This workbook unpacks to more than 256 MB, far more than a list of labels, so nothing was added.</source>
        <translation>Este libro ocupa más de 256 MB descomprimido, mucho más que una lista de etiquetas, así que no se ha añadido nada.</translation>
    </message>
    <message>
        <source>This workbook holds XML declarations that spreadsheet programs never write, so it was not read and nothing was added.</source>
        <translation>Este libro contiene declaraciones XML que las hojas de cálculo nunca escriben, así que no se ha leído ni se ha añadido nada.</translation>
    </message>
    <message>
        <source>This workbook has no worksheets, so nothing was added.</source>
        <translation>Este libro no tiene hojas, así que no se ha añadido nada.</translation>
    </message>
    <message>
        <source>This workbook has no worksheet named &quot;%1&quot;; its worksheets are %2.</source>
        <translation>Este libro no tiene ninguna hoja llamada «%1»; sus hojas son %2.</translation>
    </message>
    <message>
        <source>This workbook is damaged or incomplete, so nothing was added.</source>
        <translation>Este libro está dañado o incompleto, así que no se ha añadido nada.</translation>
    </message>
</context>
</TS>
