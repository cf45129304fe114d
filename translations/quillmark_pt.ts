<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written</source>
        <comment>why a file could not be saved: &quot;Could not save labels.pdf: …&quot;</comment>
        <translation>não foi possível escrever o ficheiro</translation>
    </message>
</context>
<context>
    <name>BarcodeError</name>
    <message>
        <source>Wrong number of digits: this type takes %1 or %2.</source>
        <translation>Número de dígitos errado: este tipo aceita %1 ou %2.</translation>
    </message>
    <message>
        <source>The last digit (check digit) is wrong. It should be %1.</source>
        <translation>O último dígito (dígito de controlo) está errado. Devia ser %1.</translation>
    </message>
    <message>
        <source>The code contains %1, which cannot go in a %2 barcode.</source>
        <comment>%1 names an unseen character, %2 is the barcode type</comment>
        <translation>O código contém %1, que não pode constar de um código de barras %2.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot go in a %2 barcode.</source>
        <translation>O carácter «%1» não pode constar de um código de barras %2.</translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation>O código está vazio.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only, and the code contains %1.</source>
        <comment>%1 names an unseen character</comment>
        <translation>Este tipo de código de barras só aceita dígitos, e o código contém %1.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only.</source>
        <translation>Este tipo de código de barras só aceita dígitos.</translation>
    </message>
    <message>
        <source>The code is too long for this barcode type.</source>
        <translation>O código é demasiado longo para este tipo de código de barras.</translation>
    </message>
    <message>
        <source>Excel shortened this number: format the column as Text and save again.</source>
        <translation>O Excel encurtou este número: formate a coluna como Texto e guarde de novo.</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>There is no sheet &quot;%1&quot;. The closest are %2 (--list-sheets lists them all).</source>
        <translation>Não existe a folha «%1». As mais próximas são %2 (--list-sheets mostra todas).</translation>
    </message>
    <message>
        <source>Sheets:
</source>
        <translation>Folhas:
</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 precisa de um valor.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of at least %2, not &quot;%3&quot;.</source>
        <translation>%1 precisa de um número inteiro de pelo menos %2, não «%3».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a barcode type (--help lists them).</source>
        <translation>«%1» não é um tipo de código de barras (--help mostra-os).</translation>
    </message>
    <message>
        <source>--dpi needs a resolution from %1 to %2 dots per inch, or 0, not &quot;%3&quot;.</source>
        <translation>--dpi precisa de uma resolução de %1 a %2 pontos por polegada, ou 0, não «%3».</translation>
    </message>
    <message>
        <source>--ppmm needs a number above 0, not &quot;%1&quot;.</source>
        <translation>--ppmm precisa de um número maior que 0, não «%1».</translation>
    </message>
    <message>
        <source>Unknown argument: %1 (see --help).</source>
        <translation>Argumento desconhecido: %1 (consulte --help).</translation>
    </message>
    <message>
        <source>--page and --ppmm belong to --png.</source>
        <translation>--page e --ppmm pertencem a --png.</translation>
    </message>
    <message>
        <source>%1 is both an input and an output, and would be replaced; nothing was written.</source>
        <translation>%1 é ao mesmo tempo entrada e saída e seria substituído; nada foi escrito.</translation>
    </message>
    <message>
        <source>%1 is named for two outputs, and one would replace the other; nothing was written.</source>
        <translation>%1 foi indicado para duas saídas e uma substituiria a outra; nada foi escrito.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: it is in no text encoding we know.</source>
        <translation>Não foi possível ler %1: não está em nenhuma codificação de texto que conheçamos.</translation>
    </message>
    <message>
        <source>%1 is not a Quillmark document.</source>
        <translation>%1 não é um documento do Quillmark.</translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Uma medida da folha não é utilizável.</translation>
    </message>
    <message>
        <source>Making the PDF</source>
        <translation>A criar o PDF</translation>
    </message>
    <message>
        <source>No PDF can be made on this sheet: %1</source>
        <translation>Não é possível criar um PDF nesta folha: %1</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>Não foi possível criar o documento PDF.</translation>
    </message>
    <message>
        <source>No picture can be made of this sheet: %1</source>
        <translation>Não é possível criar uma imagem desta folha: %1</translation>
    </message>
    <message>
        <source>There is no sheet %1: the document has %2.</source>
        <translation>Não existe a folha %1: o documento tem %2.</translation>
    </message>
    <message>
        <source>The picture of sheet %1 could not be made.</source>
        <translation>Não foi possível criar a imagem da folha %1.</translation>
    </message>
    <message>
        <source>%1 was not written: the document would be larger than 256 MB, too large to be opened again. Split the list.</source>
        <translation>%1 não foi escrito: o documento ficaria com mais de 256 MB, demasiado grande para voltar a ser aberto. Divida a lista.</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Entrada padrão</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível escrever %1: %2</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>Saída padrão</translation>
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
        <translation>Utilização: quillmark-batch [--doc FICHEIRO] [--list FICHEIRO] [definições] [ações]
Entradas (nenhuma: um documento novo):
  --doc FICHEIRO    um documento guardado, lido como a aplicação lê o seu próprio ficheiro
  --list FICHEIRO   uma lista: texto CSV ou separado por tabulações, ou um livro .xlsx ou .ods,
                    lida como o separador Etiquetas a importa; as suas linhas são acrescentadas
                    no fim (pode ser indicado mais de uma vez; --csv FICHEIRO é o mesmo)
  Como as listas são lidas, quando não se deduz delas:
    --worksheet NOME  a folha de um livro (por omissão: a primeira)
    --encoding NOME   de uma lista de texto: UTF-8, UTF-16, Windows-1252, Mac-Roman, Windows-1250,
                      Windows-1251, Windows-1253, Windows-1254, Shift-JIS ou CP850
    --separator NOME  de uma lista de texto: tab, semicolon, comma ou none (uma coluna)
    --first-row N     a linha do cabeçalho da tabela ou da primeira etiqueta; as linhas acima
                      são o seu título
    --columns C,T,Q,Y as colunas do código, do texto, da quantidade e do tipo de código de
                      barras, por letra ou número, - para nenhuma (por omissão A,B,C,D)
  Um FICHEIRO «-» é a entrada padrão; documentos e listas têm no máximo 256 MB.
Definições:
  --sheet NOME      uma folha incluída (lista abaixo), «custom» para a folha do próprio
                    documento, ou uma folha de fabricante por marca e referência
                    («Avery 5160»); maiúsculas e minúsculas são indiferentes
  --type NOME       o tipo de código de barras predefinido: Code 128, EAN-13, UPC-A, QR, EAN-8,
                    Code 39, ITF-14 ou qualquer outro nome que a aplicação aceite
  --start N         a posição da primeira etiqueta na primeira folha
  --text, --no-text          imprimir ou não o texto da linha por baixo de cada código
  --borders, --no-borders    desenhar ou não uma moldura à volta de cada etiqueta
  --dpi N           a resolução da impressora em pontos por polegada (72 a 4800), para que
                    cada barra tenha pontos inteiros e as verificações contem pontos;
                    0 para qualquer impressora
Ações:
  --write-doc FICHEIRO  escrever o documento tal como a aplicação o guarda
  --pdf FICHEIRO    escrever o documento PDF e depois mostrar o resumo
  --png FICHEIRO    escrever a imagem de pré-visualização de uma folha
    --page N        a folha, a partir de 1 (1 por omissão)
    --ppmm X        píxeis por milímetro (4 por omissão; no máximo 3000 píxeis de lado)
  --check           mostrar os problemas de cada linha, um por linha, e depois o resumo
                    (row N: error: TEXTO, row N: too small: TEXTO, row N: note: TEXTO)
  --list-sheets     mostrar cada folha: nome, descrição, etiquetas, papel (separados por
                    tabulação)
  Um FICHEIRO de saída «-» é a saída padrão (as linhas do relatório vão então para a saída de
  erros); um dispositivo ou FIFO é escrito diretamente, um ficheiro é substituído por inteiro.
  --help            mostrar este texto
  --version         mostrar a versão
Estado de saída: 0 concluído; 1 --check encontrou linhas com erros ou uma folha inutilizável,
ou --pdf recebeu uma folha cujas etiquetas não cabem; 2 argumentos errados ou entrada ilegível.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an encoding (--help lists them).</source>
        <translation>«%1» não é uma codificação (--help mostra-as).</translation>
    </message>
    <message>
        <source>--separator needs tab, semicolon, comma or none, not &quot;%1&quot;.</source>
        <translation>--separator precisa de tab, semicolon, comma ou none, não «%1».</translation>
    </message>
    <message>
        <source>--columns needs the columns of the code, text, quantity and type, as A,B,C,D (- for none), not &quot;%1&quot;.</source>
        <translation>--columns precisa das colunas do código, do texto, da quantidade e do tipo, como A,B,C,D (- para nenhuma), não «%1».</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1: line %2: %3</source>
        <comment>a file, a line number in it, what is wrong there</comment>
        <translation>%1: linha %2: %3</translation>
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
        <translation>O modelo de folha %1 substitui a folha do fabricante com esse nome, mas não pode ser usado: %2 A folha do fabricante e as folhas equivalentes ficam de fora.</translation>
    </message>
    <message>
        <source>Skipped a sheet template file that could not be read: %1</source>
        <translation>Foi ignorado um ficheiro de modelos de folhas que não foi possível ler: %1</translation>
    </message>
</context>
<context>
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation>A verificar as etiquetas…</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message numerus="yes">
        <source>%n dot(s)</source>
        <comment>a size in a printer&apos;s dots, within a sentence</comment>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use bigger labels or shorter text.</source>
        <translation>Demasiado pequeno para ler: os quadrados do código QR teriam %1 (%2 mm) numa impressora de %3 ppp, e são precisos pelo menos %4 (%5 mm). Será impresso na mesma, mas use etiquetas maiores ou um texto mais curto.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use labels at least %6 mm wide or a shorter code.</source>
        <translation>Demasiado pequeno para ler: as barras mais finas teriam %1 de largura (%2 mm) numa impressora de %3 ppp, e são precisos pelo menos %4 (%5 mm). Será impresso na mesma, mas use etiquetas com pelo menos %6 mm de largura ou um código mais curto.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks.</source>
        <translation>Nenhum tipo de letra deste computador consegue mostrar %1, que será impresso em branco.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the package %2.</source>
        <translation>Nenhum tipo de letra deste computador consegue mostrar %1, que será impresso em branco: instale o pacote %2.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the packages %2 and %3.</source>
        <translation>Nenhum tipo de letra deste computador consegue mostrar %1, que será impresso em branco: instale os pacotes %2 e %3.</translation>
    </message>
    <message>
        <source>This code cannot be made.</source>
        <translation>Este código não pode ser gerado.</translation>
    </message>
    <message>
        <source>The numbers under the barcode will not print on labels this small.</source>
        <translation>Os números por baixo do código de barras não serão impressos em etiquetas tão pequenas.</translation>
    </message>
    <message>
        <source>The text line will not print on labels this small.</source>
        <translation>A linha de texto não será impressa em etiquetas tão pequenas.</translation>
    </message>
    <message>
        <source>Some text does not fit on the label and will be cut off.</source>
        <translation>Parte do texto não cabe na etiqueta e será cortada.</translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 mm (at least %2 mm is needed). It will still print, but use bigger labels or shorter text.</source>
        <translation>Demasiado pequeno para ler: os quadrados do código QR teriam %1 mm (são precisos pelo menos %2 mm). Será impresso na mesma, mas use etiquetas maiores ou um texto mais curto.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 mm wide (at least %2 mm is needed). It will still print, but use bigger labels or a shorter code.</source>
        <translation>Demasiado pequeno para ler: as barras mais finas teriam %1 mm de largura (são precisos pelo menos %2 mm). Será impresso na mesma, mas use etiquetas maiores ou um código mais curto.</translation>
    </message>
</context>
<context>
    <name>ChoiceNames</name>
    <message>
        <source>None: one column</source>
        <translation>Nenhum: uma só coluna</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Ponto e vírgula (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Vírgula (,)</translation>
    </message>
</context>
<context>
    <name>CodeText</name>
    <message>
        <source>a space</source>
        <translation>um espaço</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>uma tabulação</translation>
    </message>
    <message>
        <source>a non-breaking space</source>
        <translation>um espaço não separável</translation>
    </message>
    <message>
        <source>a narrow non-breaking space</source>
        <translation>um espaço estreito não separável</translation>
    </message>
    <message>
        <source>a soft hyphen (U+00AD)</source>
        <translation>um hífen condicional (U+00AD)</translation>
    </message>
    <message>
        <source>a zero-width space (U+200B)</source>
        <translation>um espaço de largura zero (U+200B)</translation>
    </message>
    <message>
        <source>a zero-width non-joiner (U+200C)</source>
        <translation>um não-juntor de largura zero (U+200C)</translation>
    </message>
    <message>
        <source>a zero-width joiner (U+200D)</source>
        <translation>um juntor de largura zero (U+200D)</translation>
    </message>
    <message>
        <source>a left-to-right mark (U+200E)</source>
        <translation>uma marca da esquerda para a direita (U+200E)</translation>
    </message>
    <message>
        <source>a right-to-left mark (U+200F)</source>
        <translation>uma marca da direita para a esquerda (U+200F)</translation>
    </message>
    <message>
        <source>a word joiner (U+2060)</source>
        <translation>um juntor de palavras (U+2060)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (U+FEFF)</source>
        <translation>um espaço não separável de largura zero (U+FEFF)</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>uma quebra de linha</translation>
    </message>
    <message>
        <source>a space of another kind (%1)</source>
        <translation>um espaço de outro tipo (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>um carácter invisível (%1)</translation>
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
        <translation>O Excel pode ter retirado um 0 inicial — verifique este código.</translation>
    </message>
    <message>
        <source>These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a spreadsheet dropped a leading 0, use 0 followed by these digits.</source>
        <translation>Estes 13 dígitos são um código EAN-13 completo, por isso o código ITF-14 terá um novo dígito de controlo. Se uma folha de cálculo retirou um 0 inicial, use 0 seguido destes dígitos.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importar uma lista</translation>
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
        <translation>A largura da página não é um número válido. Escreva o valor de novo.</translation>
    </message>
    <message>
        <source>The page height is not a usable number. Type it again.</source>
        <translation>A altura da página não é um número válido. Escreva o valor de novo.</translation>
    </message>
    <message>
        <source>The label width is not a usable number. Type it again.</source>
        <translation>A largura da etiqueta não é um número válido. Escreva o valor de novo.</translation>
    </message>
    <message>
        <source>The label height is not a usable number. Type it again.</source>
        <translation>A altura da etiqueta não é um número válido. Escreva o valor de novo.</translation>
    </message>
    <message>
        <source>The top margin is not a usable number. Type it again.</source>
        <translation>A margem superior não é um número válido. Escreva o valor de novo.</translation>
    </message>
    <message>
        <source>The left margin is not a usable number. Type it again.</source>
        <translation>A margem esquerda não é um número válido. Escreva o valor de novo.</translation>
    </message>
    <message>
        <source>The gap across is not a usable number. Type it again.</source>
        <translation>O espaçamento horizontal não é um número válido. Escreva o valor de novo.</translation>
    </message>
    <message>
        <source>The gap down is not a usable number. Type it again.</source>
        <translation>O espaçamento vertical não é um número válido. Escreva o valor de novo.</translation>
    </message>
    <message>
        <source>The page width must be between 10 and 2000 mm.</source>
        <translation>A largura da página tem de estar entre 10 e 2000 mm.</translation>
    </message>
    <message>
        <source>The page height must be between 10 and 2000 mm.</source>
        <translation>A altura da página tem de estar entre 10 e 2000 mm.</translation>
    </message>
    <message>
        <source>The label width must be more than 0 and at most 2000 mm.</source>
        <translation>A largura da etiqueta tem de ser maior do que 0 e no máximo 2000 mm.</translation>
    </message>
    <message>
        <source>The label height must be more than 0 and at most 2000 mm.</source>
        <translation>A altura da etiqueta tem de ser maior do que 0 e no máximo 2000 mm.</translation>
    </message>
    <message>
        <source>The top margin must be between 0 and 2000 mm.</source>
        <translation>A margem superior tem de estar entre 0 e 2000 mm.</translation>
    </message>
    <message>
        <source>The left margin must be between 0 and 2000 mm.</source>
        <translation>A margem esquerda tem de estar entre 0 e 2000 mm.</translation>
    </message>
    <message>
        <source>The gap across must be between 0 and 2000 mm.</source>
        <translation>O espaçamento horizontal tem de estar entre 0 e 2000 mm.</translation>
    </message>
    <message>
        <source>The gap down must be between 0 and 2000 mm.</source>
        <translation>O espaçamento vertical tem de estar entre 0 e 2000 mm.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm wide: the label width is too big for %1 columns.</source>
        <translation>%1 etiquetas de %2 mm precisam de %3 mm, mas a página tem %4 mm de largura: a largura da etiqueta é grande demais para %1 colunas.</translation>
    </message>
    <message>
        <source>With a gap across of %1 mm the labels need %2 mm, but the page is %3 mm wide: make the gap across smaller.</source>
        <translation>Com um espaçamento horizontal de %1 mm as etiquetas precisam de %2 mm, mas a página tem %3 mm de largura: reduza o espaçamento horizontal.</translation>
    </message>
    <message>
        <source>With a left margin of %1 mm the labels reach %2 mm, but the page is %3 mm wide: make the left margin smaller.</source>
        <translation>Com uma margem esquerda de %1 mm as etiquetas chegam aos %2 mm, mas a página tem %3 mm de largura: reduza a margem esquerda.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm high: the label height is too big for %1 rows.</source>
        <translation>%1 etiquetas de %2 mm precisam de %3 mm, mas a página tem %4 mm de altura: a altura da etiqueta é grande demais para %1 filas.</translation>
    </message>
    <message>
        <source>With a gap down of %1 mm the labels need %2 mm, but the page is %3 mm high: make the gap down smaller.</source>
        <translation>Com um espaçamento vertical de %1 mm as etiquetas precisam de %2 mm, mas a página tem %3 mm de altura: reduza o espaçamento vertical.</translation>
    </message>
    <message>
        <source>With a top margin of %1 mm the labels reach %2 mm, but the page is %3 mm high: make the top margin smaller.</source>
        <translation>Com uma margem superior de %1 mm as etiquetas chegam aos %2 mm, mas a página tem %3 mm de altura: reduza a margem superior.</translation>
    </message>
    <message>
        <source>Columns must be between 1 and %1.</source>
        <translation>As colunas têm de estar entre 1 e %1.</translation>
    </message>
    <message>
        <source>Rows must be between 1 and %1.</source>
        <translation>As filas têm de estar entre 1 e %1.</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quillmark guide</source>
        <translation>Guia do Quillmark</translation>
    </message>
    <message>
        <source>Your list</source>
        <translation>A sua lista</translation>
    </message>
    <message>
        <source>Each row is one label: its code, a line of text if you want one, how many to print, and a barcode type when it differs from the sheet&apos;s. Add rows one by one, import a list (CSV), paste rows copied from a spreadsheet, or add a numbered series.</source>
        <translation>Cada linha é uma etiqueta: o seu código, uma linha de texto se quiser, quantas imprimir e um tipo de código de barras quando for diferente do da folha. Adicione linhas uma a uma, importe uma lista (CSV), cole linhas copiadas de uma folha de cálculo ou adicione uma série numerada.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>As verificações</translation>
    </message>
    <message>
        <source>Every code is checked as you type. A note in red under a row means that code cannot be made in its barcode type: the row is left out until you correct it. &quot;Too small to scan&quot; means the bars would be too thin on these labels: choose bigger labels, a shorter code or another type. The summary under the preview counts them all.</source>
        <translation>Cada código é verificado enquanto escreve. Uma nota a vermelho por baixo de uma linha significa que esse código não pode ser criado no seu tipo de código de barras: a linha fica de fora até a corrigir. «Demasiado pequeno para ler» significa que as barras ficariam demasiado finas nestas etiquetas: escolha etiquetas maiores, um código mais curto ou outro tipo. O resumo por baixo da pré-visualização conta-as todas.</translation>
    </message>
    <message>
        <source>Printing at 100 %</source>
        <translation>Imprimir a 100 %</translation>
    </message>
    <message>
        <source>In the print dialog, print at 100 % (actual size), never &quot;fit to page&quot;: only then does each label land on a label of the sheet. Try one page on plain paper first and hold it against a sheet of labels.</source>
        <translation>Na caixa de impressão, imprima a 100 % (tamanho real), nunca com «ajustar à página»: só assim cada etiqueta fica sobre uma etiqueta da folha. Experimente primeiro uma página em papel normal e encoste-a a uma folha de etiquetas.</translation>
    </message>
    <message>
        <source>Thermal label printers</source>
        <translation>Impressoras térmicas de etiquetas</translation>
    </message>
    <message>
        <source>A label printer prints whole dots. Choose its resolution on the Sheet tab under &quot;Printer resolution&quot; (203, 300 or 600 dpi, or type it): every bar is then a whole number of dots and the checks count dots, so a bar under 2 dots is too small to scan. Leave it at &quot;Any printer&quot; for office printers.</source>
        <translation>Uma impressora de etiquetas imprime pontos inteiros. Escolha a sua resolução no separador Folha, em «Resolução da impressora» (203, 300 ou 600 dpi, ou escreva-a): cada barra tem então um número inteiro de pontos e as verificações contam pontos, pelo que uma barra com menos de 2 pontos é demasiado pequena para ler. Deixe «Qualquer impressora» para impressoras de escritório.</translation>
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
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Folha de cálculo</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Primeira linha</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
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
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>The first rows, as they will be read</source>
        <translation>As primeiras linhas, tal como serão lidas</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>No codes were found with these choices.</source>
        <translation>Não foi encontrado nenhum código com estas opções.</translation>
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
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Row %1 is a title, left out: %2</source>
        <translation>A linha %1 é um título e fica de fora: %2</translation>
    </message>
    <message>
        <source>Row %1 is the heading, left out: %2</source>
        <translation>A linha %1 é o cabeçalho e fica de fora: %2</translation>
    </message>
    <message>
        <source>No title or heading: every row with a code is a label.</source>
        <translation>Sem título nem cabeçalho: cada linha com um código é uma etiqueta.</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message>
        <source>The first line (%1) looked like a title, so it was skipped.</source>
        <translation>A primeira linha (%1) parecia um título, por isso foi ignorada.</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln lines (%1) looked like a title, so they were skipped.</source>
        <translation>
            <numerusform>A primeira linha (%1) parecia um título, por isso foi ignorada.</numerusform>
            <numerusform>As primeiras %Ln linhas (%1) pareciam um título, por isso foram ignoradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like a title, so it was skipped.</source>
        <translation>A linha %1 (%2) parecia um título, por isso foi ignorada.</translation>
    </message>
    <message>
        <source>Lines %1 (%2) looked like a title, so they were skipped.</source>
        <translation>As linhas %1 (%2) pareciam um título, por isso foram ignoradas.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln row(s).</source>
        <translation>
            <numerusform>Foi adicionada %Ln linha.</numerusform>
            <numerusform>Foram adicionadas %Ln linhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No codes were found in that file.</source>
        <translation>Não foi encontrado nenhum código nesse ficheiro.</translation>
    </message>
    <message>
        <source>No codes were found in the copied text.</source>
        <translation>Não foi encontrado nenhum código no texto copiado.</translation>
    </message>
    <message>
        <source>The first line (sep=%1) named the separator, so it was skipped.</source>
        <translation>A primeira linha (sep=%1) indicava o separador, por isso foi ignorada.</translation>
    </message>
    <message>
        <source>The first line (%1) looked like column headings, so it was skipped.</source>
        <translation>A primeira linha (%1) parecia conter cabeçalhos de coluna, por isso foi ignorada.</translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like column headings, so it was skipped.</source>
        <translation>A linha %1 (%2) parecia conter cabeçalhos de coluna, por isso foi ignorada.</translation>
    </message>
    <message>
        <source>Row %1 had a quantity that could not be read and was set to 1.</source>
        <translation>A linha %1 tinha uma quantidade ilegível e foi definida como 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity that could not be read and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln linha tinha uma quantidade ilegível e foi definida como 1 (linha %1).</numerusform>
            <numerusform>%Ln linhas tinham uma quantidade ilegível e foram definidas como 1 (linhas %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 asked for more than %2 labels and was set to %2.</source>
        <translation>A linha %1 pedia mais de %2 etiquetas e foi definida como %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows asked for more than %2 labels and were set to %2 (rows %1).</source>
        <translation>
            <numerusform>%Ln linha pedia mais de %2 etiquetas e foi definida como %2 (linha %1).</numerusform>
            <numerusform>%Ln linhas pediam mais de %2 etiquetas e foram definidas como %2 (linhas %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity with a fraction and was rounded to a whole number.</source>
        <translation>A linha %1 tinha uma quantidade com casas decimais e foi arredondada a um número inteiro.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1).</source>
        <translation>
            <numerusform>%Ln linha tinha uma quantidade com casas decimais e foi arredondada (linha %1).</numerusform>
            <numerusform>%Ln linhas tinham uma quantidade com casas decimais e foram arredondadas a números inteiros (linhas %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity of 0 and was set to 1.</source>
        <translation>A linha %1 tinha quantidade 0 e foi definida como 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity of 0 and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln linha tinha quantidade 0 e foi definida como 1 (linha %1).</numerusform>
            <numerusform>%Ln linhas tinham quantidade 0 e foram definidas como 1 (linhas %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-8 and were read as Windows-1252.</source>
        <translation>Alguns caracteres não eram UTF-8 válido e foram lidos como Windows-1252.</translation>
    </message>
    <message>
        <source>The text was read as Mac OS Roman, as older Mac programs save it.</source>
        <translation>O texto foi lido como Mac OS Roman, como o guardam os programas Mac antigos.</translation>
    </message>
    <message>
        <source>The text was read as %1.</source>
        <translation>O texto foi lido como %1.</translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-16 and were replaced by &quot;�&quot;.</source>
        <translation>Alguns caracteres não eram UTF-16 válido e foram substituídos por «�».</translation>
    </message>
    <message>
        <source>The file ended in the middle of a character, which was left out.</source>
        <translation>O ficheiro terminava a meio de um carácter, que foi omitido.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>This is a picture, not a CSV list.</source>
        <translation>Isto é uma imagem, não uma lista CSV.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a CSV list.</source>
        <translation>Isto é um documento PDF, não uma lista CSV.</translation>
    </message>
    <message>
        <source>This is a compressed archive, not a CSV list.</source>
        <translation>Isto é um arquivo comprimido, não uma lista CSV.</translation>
    </message>
    <message>
        <source>This is not a text file, so it cannot be a CSV list.</source>
        <translation>Isto não é um ficheiro de texto, por isso não pode ser uma lista CSV.</translation>
    </message>
    <message>
        <source>This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.</source>
        <translation>Isto é um ficheiro de folha de cálculo, não uma lista CSV. No seu programa de folhas de cálculo escolha Guardar como e o formato CSV.</translation>
    </message>
</context>
<context>
    <name>ListNotes</name>
    <message>
        <source>That file could not be read.</source>
        <translation>Não foi possível ler esse ficheiro.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln numbered label(s).</source>
        <translation>
            <numerusform>Foi adicionada %Ln etiqueta numerada.</numerusform>
            <numerusform>Foram adicionadas %Ln etiquetas numeradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %Ln row(s) will be removed.</source>
        <translation>
            <numerusform>A sua linha será removida.</numerusform>
            <numerusform>As suas %Ln linhas serão removidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln row(s)</source>
        <translation>
            <numerusform>Remover a linha</numerusform>
            <numerusform>Remover as %Ln linhas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Pedir uma funcionalidade</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Acerca do Quillmark</translation>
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
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Paste &amp;rows</source>
        <translation>Colar li&amp;nhas</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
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
        <translation>&amp;Guia do Quillmark</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Opening the list</source>
        <translation>A abrir a lista</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Your list is kept in:</source>
        <translation>A sua lista está guardada em:</translation>
    </message>
    <message>
        <source>nowhere: this list is not saved</source>
        <translation>em lado nenhum: esta lista não é guardada</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Anular %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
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
        <translation>Utilização: %1 [opções] [ficheiros...]
Etiquetas com códigos de barras em folhas de etiquetas de escritório e rolos para impressoras de etiquetas.

Opções:
  -h, --help     Mostra esta ajuda.
  -v, --version  Mostra a versão.
  -demo          Substitui a lista pela lista de exemplo.

Argumentos:
  ficheiros      Listas a acrescentar ao iniciar: texto CSV ou separado por tabulações, livros .xlsx ou .ods.
</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous sheet</source>
        <translation>Folha anterior</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Folha %1 de %2</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Folha seguinte</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>A preparar…</translation>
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
        <translation>Não foi possível guardar %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %Ln page(s).</source>
        <translation>
            <numerusform>%1 guardado — %Ln página.</numerusform>
            <numerusform>%1 guardado — %Ln páginas.</numerusform>
        </translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Uma medida da folha não é utilizável.</translation>
    </message>
    <message>
        <source>%1 Check the Sheet tab.</source>
        <comment>a sentence on what is wrong with the sheet</comment>
        <translation>%1 Verifique o separador Folha.</translation>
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
        <translation>Qualquer impressora</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Resolução da impressora</translation>
    </message>
    <message>
        <source>Type the printer&apos;s resolution in dots per inch, from %1 to %2, or choose Any printer.</source>
        <translation>Escreva a resolução da impressora em pontos por polegada, de %1 a %2, ou escolha Qualquer impressora.</translation>
    </message>
    <message>
        <source>Label printers print whole dots (203 or 300 dpi). With the resolution set, every bar is a whole number of dots, so codes scan, and the checks count dots.</source>
        <translation>As impressoras de etiquetas imprimem pontos inteiros (203 ou 300 dpi). Com a resolução definida, cada barra tem um número inteiro de pontos, por isso os códigos leem-se bem, e as verificações contam pontos.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed to %1.</source>
        <translation>Impresso em %1.</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>Não foi possível imprimir em %1.</translation>
    </message>
    <message>
        <source>%1 has no paper size that holds %2 pages; nothing was printed.</source>
        <translation>%1 não tem nenhum tamanho de papel que leve páginas de %2; nada foi impresso.</translation>
    </message>
    <message>
        <source>It has no paper of %1, so the pages go on its %2 paper.</source>
        <translation>Não tem papel de %1, por isso as páginas vão para o seu papel %2.</translation>
    </message>
    <message>
        <source>Could not print: %1 did not take the job.</source>
        <translation>Não foi possível imprimir: %1 não aceitou o trabalho.</translation>
    </message>
    <message>
        <source>Sent to %1, drawn for its %2 dpi.</source>
        <translation>Enviado para %1, desenhado para os seus %2 dpi.</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>Enviado para %1.</translation>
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
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Step the quantity</source>
        <translation>Alterar a quantidade</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is larger than 256 MB; split it.</source>
        <translation>%1 tem mais de 256 MB; divida-o.</translation>
    </message>
    <message>
        <source>%1 could not be read: it is not a regular file.</source>
        <translation>Não foi possível ler %1: não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
</context>
<context>
    <name>RowLine</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (folha)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5, error: %6</source>
        <translation>Linha %1: código %2, texto %3, quantidade %4, %5, erro: %6</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5</source>
        <translation>Linha %1: código %2, texto %3, quantidade %4, %5</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Text on the label</source>
        <translation>Texto da etiqueta</translation>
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
        <translation>Linha %1: %2</translation>
    </message>
</context>
<context>
    <name>RowsEditor</name>
    <message>
        <source>Add a label</source>
        <translation>Adicionar uma etiqueta</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Add a numbered series…</source>
        <translation>Adicionar uma série numerada…</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Ordenar por código</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Lista de exemplo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>No labels yet. Add a label, import a list (CSV) or open the sample list.</source>
        <translation>Ainda não há etiquetas. Adicione uma etiqueta, importe uma lista (CSV) ou abra a lista de exemplo.</translation>
    </message>
    <message>
        <source>Replace your list with the sample list?</source>
        <translation>Substituir a sua lista pela lista de exemplo?</translation>
    </message>
    <message>
        <source>Replace with the sample list</source>
        <translation>Substituir pela lista de exemplo</translation>
    </message>
    <message>
        <source>Remove all rows?</source>
        <translation>Remover todas as linhas?</translation>
    </message>
    <message>
        <source>Edit → Undo brings them back.</source>
        <translation>Editar → Anular recupera-as.</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importar uma lista</translation>
    </message>
    <message>
        <source>A list from a spreadsheet (an .xlsx or .ods workbook, or a CSV file) can have up to four columns: code, text, quantity, barcode type (for example EAN-13 or QR). A heading row is skipped.</source>
        <translation>Uma lista de uma folha de cálculo (um livro .xlsx ou .ods, ou um ficheiro CSV) pode ter até quatro colunas: código, texto, quantidade, tipo de código de barras (por exemplo EAN-13 ou QR). Uma linha de cabeçalho é ignorada.</translation>
    </message>
</context>
<context>
    <name>SeriesDialog</name>
    <message>
        <source>Numbered series</source>
        <translation>Série numerada</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Before the number</source>
        <translation>Antes do número</translation>
    </message>
    <message>
        <source>First number:</source>
        <translation>Primeiro número:</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Quantas:</translation>
    </message>
    <message>
        <source>Count up by:</source>
        <translation>Incremento:</translation>
    </message>
    <message>
        <source>Digits (zeros in front):</source>
        <translation>Algarismos (zeros à esquerda):</translation>
    </message>
    <message>
        <source>After the number</source>
        <translation>Depois do número</translation>
    </message>
    <message>
        <source>Each label</source>
        <translation>Cada etiqueta</translation>
    </message>
    <message>
        <source>Text on the label (optional)</source>
        <translation>Texto da etiqueta (opcional)</translation>
    </message>
    <message>
        <source>Copies of each:</source>
        <translation>Cópias de cada uma:</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Igual à folha (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Request a feature</source>
        <translation>Pedir uma funcionalidade</translation>
    </message>
    <message>
        <source>If no email app opens, write to:</source>
        <translation>Se não abrir nenhuma aplicação de e-mail, escreva para:</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Endereço de suporte</translation>
    </message>
    <message>
        <source>Everything stays on this device.</source>
        <translation>Tudo fica neste dispositivo.</translation>
    </message>
</context>
<context>
    <name>SheetChoices</name>
    <message>
        <source>Used last</source>
        <translation>Usadas recentemente</translation>
    </message>
    <message>
        <source>Built-in sheets</source>
        <translation>Folhas incluídas</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Folha personalizada</translation>
    </message>
</context>
<context>
    <name>SheetForm</name>
    <message>
        <source>Start at label %L1 of %L2</source>
        <translation>Começar na etiqueta %L1 de %L2</translation>
    </message>
    <message>
        <source>%1 A row can choose its own type on the Labels tab.</source>
        <translation>%1 Cada linha pode escolher o seu próprio tipo no separador Etiquetas.</translation>
    </message>
</context>
<context>
    <name>SheetPicker</name>
    <message>
        <source>Sheet</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Search: brand, part number, size, paper</source>
        <translation>Pesquisar: marca, referência, tamanho, papel</translation>
    </message>
    <message>
        <source>Search sheets</source>
        <translation>Pesquisar folhas</translation>
    </message>
    <message>
        <source>No sheet matches “%1”.</source>
        <translation>Nenhuma folha corresponde a «%1».</translation>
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
        <translation>Tipo de código de barras da folha</translation>
    </message>
    <message>
        <source>Print the text line under the code</source>
        <translation>Imprimir a linha de texto por baixo do código</translation>
    </message>
    <message>
        <source>Print a border round each label (cut lines)</source>
        <translation>Imprimir uma moldura à volta de cada etiqueta (linhas de corte)</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Folha de etiquetas</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Page width (mm)</source>
        <translation>Largura da página (mm)</translation>
    </message>
    <message>
        <source>Page height (mm)</source>
        <translation>Altura da página (mm)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Label width (mm)</source>
        <translation>Largura da etiqueta (mm)</translation>
    </message>
    <message>
        <source>Label height (mm)</source>
        <translation>Altura da etiqueta (mm)</translation>
    </message>
    <message>
        <source>Top margin (mm)</source>
        <translation>Margem superior (mm)</translation>
    </message>
    <message>
        <source>Left margin (mm)</source>
        <translation>Margem esquerda (mm)</translation>
    </message>
    <message>
        <source>Gap across (mm)</source>
        <translation>Espaço na horizontal (mm)</translation>
    </message>
    <message>
        <source>Gap down (mm)</source>
        <translation>Espaço na vertical (mm)</translation>
    </message>
    <message>
        <source>Use this to finish a sheet that is partly used: label 1 is top left, counting across.</source>
        <translation>Serve para acabar uma folha já usada em parte: a etiqueta 1 fica no canto superior esquerdo e conta-se por linhas.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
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
        <translation>A4, 1 etiqueta de página inteira</translation>
    </message>
    <message numerus="yes">
        <source>US Letter, %Ln labels, %1 x %2 in</source>
        <extracomment>A US Letter sheet: how many labels, then a label&apos;s width and height in inches</extracomment>
        <translation>
            <numerusform>Carta (EUA), %Ln etiqueta, %1 x %2 pol.</numerusform>
            <numerusform>Carta (EUA), %Ln etiquetas, %1 x %2 pol.</numerusform>
        </translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 mm</source>
        <translation>Rolo para impressora de etiquetas, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 in (%3 x %4 mm)</source>
        <extracomment>A label&apos;s width and height in inches, then rounded to millimetres</extracomment>
        <translation>Rolo para impressora de etiquetas, %1 x %2 pol. (%3 x %4 mm)</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 mm</source>
        <translation>Etiqueta de envio, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 in</source>
        <extracomment>A label&apos;s width and height in inches</extracomment>
        <translation>Etiqueta de envio, %1 x %2 pol.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillmark is already open with this list but does not answer. Close it, or end it, and start Quillmark again; the list was not touched.</source>
        <translation>O Quillmark já está aberto com esta lista, mas não responde. Feche-o, ou termine-o, e volte a iniciar o Quillmark; a lista não foi alterada.</translation>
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
        <translation>%1: mais</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved list could not be read, so it was kept as %1 and a new list was started.</source>
        <translation>Não foi possível ler a sua lista guardada, por isso foi mantida como %1 e foi iniciada uma lista nova.</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Folha personalizada</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alteração</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Lista de exemplo</translation>
    </message>
    <message>
        <source>Nothing was added: with these rows your list would be larger than 256 MB, too large to be saved and opened again. Split the list, or remove rows first.</source>
        <translation>Nada foi adicionado: com estas linhas a sua lista teria mais de 256 MB, demasiado para ser guardada e aberta de novo. Divida a lista ou remova primeiro algumas linhas.</translation>
    </message>
    <message numerus="yes">
        <source>Paste of %Ln row(s)</source>
        <translation>
            <numerusform>Colagem de %Ln linha</numerusform>
            <numerusform>Colagem de %Ln linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %Ln row(s)</source>
        <translation>
            <numerusform>Importação de %Ln linha</numerusform>
            <numerusform>Importação de %Ln linhas</numerusform>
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
        <translation>Não foi possível guardar as alterações: a lista guardada não pôde ser aberta, por isso fica como estava.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Your list is still here, and saving is tried again on the next change.</source>
        <translation>Não foi possível guardar as alterações. A sua lista continua aqui e a gravação será tentada de novo na próxima alteração.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The labels do not fit on the page. %1</source>
        <translation>As etiquetas não cabem na página. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 sheet(s)</source>
        <comment>how many sheets: &apos;… labels on %1.&apos;</comment>
        <translation>
            <numerusform>%1 folha</numerusform>
            <numerusform>%1 folhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 label(s) on %2.</source>
        <translation>
            <numerusform>%1 etiqueta em %2.</numerusform>
            <numerusform>%1 etiquetas em %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list asks for %1 labels, but one document can hold %2: only the first %2 are made. Split the list to print the rest.</source>
        <translation>A lista pede %1 etiquetas, mas um documento comporta %2: só são geradas as primeiras %2. Divida a lista para imprimir o resto.</translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) has a problem and will be left out.</source>
        <translation>
            <numerusform>%1 linha tem um problema e será deixada de fora.</numerusform>
            <numerusform>%1 linhas têm um problema e serão deixadas de fora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) is too small to scan on these labels: see the red notes on the Labels tab.</source>
        <translation>
            <numerusform>%1 linha é demasiado pequena para ler nestas etiquetas: veja as notas a vermelho no separador Etiquetas.</numerusform>
            <numerusform>%1 linhas são demasiado pequenas para ler nestas etiquetas: veja as notas a vermelho no separador Etiquetas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking labels…</source>
        <translation>A verificar as etiquetas…</translation>
    </message>
    <message numerus="yes">
        <source>Text is cut off on %1 row(s).</source>
        <translation>
            <numerusform>O texto fica cortado em %1 linha.</numerusform>
            <numerusform>O texto fica cortado em %1 linhas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The numbers under the barcode will not print on %1 row(s): the labels are too small.</source>
        <translation>
            <numerusform>Os números por baixo do código de barras não serão impressos em %1 linha: as etiquetas são demasiado pequenas.</numerusform>
            <numerusform>Os números por baixo do código de barras não serão impressos em %1 linhas: as etiquetas são demasiado pequenas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print at 100% (actual size), not &apos;fit to page&apos;.</source>
        <translation>Imprima a 100% (tamanho real), não «Ajustar à página».</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Copyright %1 The Quillmark developers. Quillmark is free software: you may pass it on and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Copyright %1 Os programadores do Quillmark. O Quillmark é software livre: pode redistribuí-lo e alterá-lo nos termos da GNU General Public License, versão 3 ou posterior. É fornecido sem qualquer garantia.</translation>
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
        <translation>Letras, números e símbolos, até 80 caracteres. Bom para referências e códigos de stock.</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.</source>
        <translation>12 dígitos (o dígito de controlo é acrescentado) ou 13 dígitos (o dígito de controlo é verificado). Produtos de retalho.</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.</source>
        <translation>11 dígitos (o dígito de controlo é acrescentado) ou 12 dígitos (o dígito de controlo é verificado). Produtos de retalho na América do Norte.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Any text or web link. Phones can scan it.</source>
        <translation>Qualquer texto ou ligação web. Os telemóveis conseguem lê-lo.</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.</source>
        <translation>7 dígitos (o dígito de controlo é acrescentado) ou 8 dígitos (o dígito de controlo é verificado). Embalagens pequenas de retalho.</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.</source>
        <translation>Maiúsculas, números, espaço e - . $ / + %, até 40 caracteres. As minúsculas passam a maiúsculas. Usado em fábricas e escritórios.</translation>
    </message>
    <message>
        <source>ITF-14 (cartons)</source>
        <translation>ITF-14 (caixas)</translation>
    </message>
    <message>
        <source>13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.</source>
        <translation>13 dígitos (o dígito de controlo é acrescentado) ou 14 dígitos (o dígito de controlo é verificado). Caixas e embalagens exteriores.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europa Ocidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Mac OS Roman</source>
        <translation>Mac OS Roman</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europa Central (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grego (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turco (Windows-1254)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japonês (Shift-JIS)</translation>
    </message>
    <message>
        <source>Western European (DOS, code page 850)</source>
        <translation>Europa Ocidental (DOS, página de código 850)</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>TypeMenu</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (folha)</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Igual à folha (%1)</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Add a label</source>
        <translation>Adicionar uma etiqueta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Numbered series</source>
        <translation>Série numerada</translation>
    </message>
    <message>
        <source>Text line</source>
        <translation>Linha de texto</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Molduras</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Resolução da impressora</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Folha personalizada</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Posição inicial</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>This workbook unpacks to more than 256 MB, far more than a list of labels, so nothing was added.</source>
        <translation>Este livro ocupa mais de 256 MB descomprimido, muito mais do que uma lista de etiquetas, por isso nada foi adicionado.</translation>
    </message>
    <message>
        <source>This workbook holds XML declarations that spreadsheet programs never write, so it was not read and nothing was added.</source>
        <translation>Este livro contém declarações XML que as folhas de cálculo nunca escrevem, por isso não foi lido e nada foi adicionado.</translation>
    </message>
    <message>
        <source>This workbook has no worksheets, so nothing was added.</source>
        <translation>Este livro não tem folhas, por isso nada foi adicionado.</translation>
    </message>
    <message>
        <source>This workbook has no worksheet named &quot;%1&quot;; its worksheets are %2.</source>
        <translation>Este livro não tem nenhuma folha chamada «%1»; as suas folhas são %2.</translation>
    </message>
    <message>
        <source>This workbook is damaged or incomplete, so nothing was added.</source>
        <translation>Este livro está danificado ou incompleto, por isso nada foi adicionado.</translation>
    </message>
</context>
</TS>
