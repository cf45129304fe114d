<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file could not be written</source>
        <comment>why a file could not be saved: &quot;Could not save labels.pdf: …&quot;</comment>
        <translation>le fichier n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>BarcodeError</name>
    <message>
        <source>Wrong number of digits: this type takes %1 or %2.</source>
        <translation>Nombre de chiffres incorrect : ce type en accepte %1 ou %2.</translation>
    </message>
    <message>
        <source>The last digit (check digit) is wrong. It should be %1.</source>
        <translation>Le dernier chiffre (chiffre de contrôle) est faux. Il devrait être %1.</translation>
    </message>
    <message>
        <source>The code contains %1, which cannot go in a %2 barcode.</source>
        <comment>%1 names an unseen character, %2 is the barcode type</comment>
        <translation>Le code contient %1, qui ne peut pas figurer dans un code-barres %2.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot go in a %2 barcode.</source>
        <translation>Le caractère « %1 » ne peut pas figurer dans un code-barres %2.</translation>
    </message>
    <message>
        <source>The code is empty.</source>
        <translation>Le code est vide.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only, and the code contains %1.</source>
        <comment>%1 names an unseen character</comment>
        <translation>Ce type de code-barres n’accepte que des chiffres, et le code contient %1.</translation>
    </message>
    <message>
        <source>This barcode type takes digits only.</source>
        <translation>Ce type de code-barres n’accepte que des chiffres.</translation>
    </message>
    <message>
        <source>The code is too long for this barcode type.</source>
        <translation>Le code est trop long pour ce type de code-barres.</translation>
    </message>
    <message>
        <source>Excel shortened this number: format the column as Text and save again.</source>
        <translation>Excel a raccourci ce nombre : mettez la colonne au format Texte et enregistrez à nouveau.</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>There is no sheet &quot;%1&quot;. The closest are %2 (--list-sheets lists them all).</source>
        <translation>Il n’y a pas de planche « %1 ». Les plus proches sont %2 (--list-sheets les liste toutes).</translation>
    </message>
    <message>
        <source>Sheets:
</source>
        <translation>Planches :
</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 demande une valeur.</translation>
    </message>
    <message>
        <source>%1 needs a whole number of at least %2, not &quot;%3&quot;.</source>
        <translation>%1 demande un nombre entier d’au moins %2, et non « %3 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a barcode type (--help lists them).</source>
        <translation>« %1 » n’est pas un type de code-barres (--help les liste).</translation>
    </message>
    <message>
        <source>--dpi needs a resolution from %1 to %2 dots per inch, or 0, not &quot;%3&quot;.</source>
        <translation>--dpi demande une résolution de %1 à %2 points par pouce, ou 0, et non « %3 ».</translation>
    </message>
    <message>
        <source>--ppmm needs a number above 0, not &quot;%1&quot;.</source>
        <translation>--ppmm demande un nombre supérieur à 0, et non « %1 ».</translation>
    </message>
    <message>
        <source>Unknown argument: %1 (see --help).</source>
        <translation>Argument inconnu : %1 (voir --help).</translation>
    </message>
    <message>
        <source>--page and --ppmm belong to --png.</source>
        <translation>--page et --ppmm vont avec --png.</translation>
    </message>
    <message>
        <source>%1 is both an input and an output, and would be replaced; nothing was written.</source>
        <translation>%1 est à la fois une entrée et une sortie, et serait remplacé ; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1 is named for two outputs, and one would replace the other; nothing was written.</source>
        <translation>%1 est indiqué pour deux sorties, et l’une remplacerait l’autre ; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be read: it is in no text encoding we know.</source>
        <translation>Impossible de lire %1 : son encodage de texte ne nous est pas connu.</translation>
    </message>
    <message>
        <source>%1 is not a Quillmark document.</source>
        <translation>%1 n’est pas un document Quillmark.</translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Une dimension de la planche est inutilisable.</translation>
    </message>
    <message>
        <source>Making the PDF</source>
        <translation>Création du PDF</translation>
    </message>
    <message>
        <source>No PDF can be made on this sheet: %1</source>
        <translation>Impossible de créer un PDF sur cette planche : %1</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>Le document PDF n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>No picture can be made of this sheet: %1</source>
        <translation>Impossible de créer une image de cette planche : %1</translation>
    </message>
    <message>
        <source>There is no sheet %1: the document has %2.</source>
        <translation>Il n’y a pas de planche %1 : le document en compte %2.</translation>
    </message>
    <message>
        <source>The picture of sheet %1 could not be made.</source>
        <translation>L’image de la planche %1 n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>%1 was not written: the document would be larger than 256 MB, too large to be opened again. Split the list.</source>
        <translation>%1 n’a pas été écrit : le document dépasserait 256 Mo, trop pour être rouvert. Divisez la liste.</translation>
    </message>
    <message>
        <source>Standard input</source>
        <translation>Entrée standard</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Standard output</source>
        <translation>Sortie standard</translation>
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
        <translation>Utilisation : quillmark-batch [--doc FICHIER] [--list FICHIER] [réglages] [actions]
Entrées (aucune : un nouveau document) :
  --doc FICHIER     un document enregistré, lu comme l’application lit son propre fichier
  --list FICHIER    une liste : texte CSV ou séparé par des tabulations, ou un classeur .xlsx
                    ou .ods, lue comme l’onglet Étiquettes l’importe ; ses lignes sont ajoutées
                    à la fin (peut être donné plusieurs fois ; --csv FICHIER est identique)
  Comment les listes sont lues, là où cela ne se déduit pas d’elles :
    --worksheet NOM   la feuille d’un classeur (par défaut : la première)
    --encoding NOM    d’une liste texte : UTF-8, UTF-16, Windows-1252, Mac-Roman, Windows-1250,
                      Windows-1251, Windows-1253, Windows-1254, Shift-JIS ou CP850
    --separator NOM   d’une liste texte : tab, semicolon, comma, ou none (une seule colonne)
    --first-row N     la ligne de l’en-tête du tableau ou de la première étiquette ; les lignes
                      au-dessus en sont le titre
    --columns C,T,Q,Y les colonnes du code, du texte, de la quantité et du type de code-barres,
                      par lettre ou numéro, - pour aucune (par défaut A,B,C,D)
  Un FICHIER « - » est l’entrée standard ; documents et listes font au plus 256 Mo.
Réglages :
  --sheet NOM       une planche intégrée (liste ci-dessous), « custom » pour celle du document,
                    ou une planche de fabricant par marque et référence (« Avery 5160 ») ;
                    majuscules et minuscules indifférentes
  --type NOM        le type de code-barres par défaut : Code 128, EAN-13, UPC-A, QR, EAN-8,
                    Code 39, ITF-14, ou tout autre nom que l’application accepte
  --start N         la position de la première étiquette sur la première planche
  --text, --no-text          imprimer ou non le texte de la ligne sous chaque code
  --borders, --no-borders    tracer ou non un cadre autour de chaque étiquette
  --dpi N           la résolution de l’imprimante en points par pouce (72 à 4800), pour que
                    chaque barre fasse des points entiers et que les vérifications comptent en
                    points ; 0 pour toute imprimante
Actions :
  --write-doc FICHIER  écrire le document comme l’application l’enregistre
  --pdf FICHIER     écrire le document PDF, puis afficher le résumé
  --png FICHIER     écrire l’image d’aperçu d’une planche
    --page N        la planche, à partir de 1 (1 par défaut)
    --ppmm X        pixels par millimètre (4 par défaut ; au plus 3000 pixels de côté)
  --check           afficher les problèmes de chaque ligne, un par ligne, puis le résumé
                    (row N: error: TEXTE, row N: too small: TEXTE, row N: note: TEXTE)
  --list-sheets     afficher chaque planche : nom, description, étiquettes, papier (séparés
                    par une tabulation)
  Un FICHIER de sortie « - » est la sortie standard (les lignes du rapport vont alors sur la
  sortie d’erreur) ; un périphérique ou un FIFO est écrit directement, un fichier remplacé en
  entier.
  --help            afficher ce texte
  --version         afficher la version
Code de sortie : 0 terminé ; 1 --check a trouvé des lignes en erreur ou une planche inutilisable,
ou --pdf a reçu une planche dont les étiquettes ne tiennent pas ; 2 arguments incorrects ou
entrée illisible.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an encoding (--help lists them).</source>
        <translation>« %1 » n’est pas un encodage (--help les liste).</translation>
    </message>
    <message>
        <source>--separator needs tab, semicolon, comma or none, not &quot;%1&quot;.</source>
        <translation>--separator demande tab, semicolon, comma ou none, et non « %1 ».</translation>
    </message>
    <message>
        <source>--columns needs the columns of the code, text, quantity and type, as A,B,C,D (- for none), not &quot;%1&quot;.</source>
        <translation>--columns demande les colonnes du code, du texte, de la quantité et du type, comme A,B,C,D (- pour aucune), et non « %1 ».</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>%1: line %2: %3</source>
        <comment>a file, a line number in it, what is wrong there</comment>
        <translation>%1 : ligne %2 : %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 x %2 mm, %Ln label(s)</source>
        <comment>a label&apos;s width and height, then the labels on a sheet</comment>
        <translation>
            <numerusform>%1 x %2 mm, %Ln étiquette</numerusform>
            <numerusform>%1 x %2 mm, %Ln étiquettes</numerusform>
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
        <translation>Le modèle de planche %1 remplace la planche du fabricant portant ce nom, mais il est inutilisable : %2 La planche du fabricant et les planches équivalentes sont laissées de côté.</translation>
    </message>
    <message>
        <source>Skipped a sheet template file that could not be read: %1</source>
        <translation>Fichier de modèles de planches ignoré, car illisible : %1</translation>
    </message>
</context>
<context>
    <name>CheckingLine</name>
    <message>
        <source>Checking labels…</source>
        <translation>Vérification des étiquettes…</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message numerus="yes">
        <source>%n dot(s)</source>
        <comment>a size in a printer&apos;s dots, within a sentence</comment>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use bigger labels or shorter text.</source>
        <translation>Trop petit pour être lu : les carrés du code QR feraient %1 (%2 mm) sur une imprimante à %3 ppp, et il en faut au moins %4 (%5 mm). L’impression se fera quand même, mais prenez des étiquettes plus grandes ou un texte plus court.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 wide (%2 mm) on a %3 dpi printer, and at least %4 (%5 mm) are needed. It will still print, but use labels at least %6 mm wide or a shorter code.</source>
        <translation>Trop petit pour être lu : les barres les plus fines feraient %1 de large (%2 mm) sur une imprimante à %3 ppp, et il en faut au moins %4 (%5 mm). L’impression se fera quand même, mais prenez des étiquettes d’au moins %6 mm de large ou un code plus court.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks.</source>
        <translation>Aucune police de cet ordinateur ne sait afficher %1, qui sera imprimé en blanc.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the package %2.</source>
        <translation>Aucune police de cet ordinateur ne sait afficher %1, qui sera imprimé en blanc : installez le paquet %2.</translation>
    </message>
    <message>
        <source>No font on this computer can show %1, which will print as blanks: install the packages %2 and %3.</source>
        <translation>Aucune police de cet ordinateur ne sait afficher %1, qui sera imprimé en blanc : installez les paquets %2 et %3.</translation>
    </message>
    <message>
        <source>This code cannot be made.</source>
        <translation>Ce code ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The numbers under the barcode will not print on labels this small.</source>
        <translation>Les chiffres sous le code-barres ne seront pas imprimés sur des étiquettes aussi petites.</translation>
    </message>
    <message>
        <source>The text line will not print on labels this small.</source>
        <translation>La ligne de texte ne sera pas imprimée sur des étiquettes aussi petites.</translation>
    </message>
    <message>
        <source>Some text does not fit on the label and will be cut off.</source>
        <translation>Une partie du texte ne tient pas sur l’étiquette et sera coupée.</translation>
    </message>
    <message>
        <source>Too small to scan: the QR code squares would be %1 mm (at least %2 mm is needed). It will still print, but use bigger labels or shorter text.</source>
        <translation>Trop petit pour être lu : les carrés du code QR feraient %1 mm (il faut au moins %2 mm). L’impression se fera quand même, mais prenez des étiquettes plus grandes ou un texte plus court.</translation>
    </message>
    <message>
        <source>Too small to scan: the thinnest bars would be %1 mm wide (at least %2 mm is needed). It will still print, but use bigger labels or a shorter code.</source>
        <translation>Trop petit pour être lu : les barres les plus fines feraient %1 mm de large (il faut au moins %2 mm). L’impression se fera quand même, mais prenez des étiquettes plus grandes ou un code plus court.</translation>
    </message>
</context>
<context>
    <name>ChoiceNames</name>
    <message>
        <source>None: one column</source>
        <translation>Aucun : une seule colonne</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Point-virgule (;)</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
</context>
<context>
    <name>CodeText</name>
    <message>
        <source>a space</source>
        <translation>une espace</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>une tabulation</translation>
    </message>
    <message>
        <source>a non-breaking space</source>
        <translation>une espace insécable</translation>
    </message>
    <message>
        <source>a narrow non-breaking space</source>
        <translation>une espace fine insécable</translation>
    </message>
    <message>
        <source>a soft hyphen (U+00AD)</source>
        <translation>un trait d’union conditionnel (U+00AD)</translation>
    </message>
    <message>
        <source>a zero-width space (U+200B)</source>
        <translation>une espace sans chasse (U+200B)</translation>
    </message>
    <message>
        <source>a zero-width non-joiner (U+200C)</source>
        <translation>un antiliant sans chasse (U+200C)</translation>
    </message>
    <message>
        <source>a zero-width joiner (U+200D)</source>
        <translation>un liant sans chasse (U+200D)</translation>
    </message>
    <message>
        <source>a left-to-right mark (U+200E)</source>
        <translation>une marque gauche-à-droite (U+200E)</translation>
    </message>
    <message>
        <source>a right-to-left mark (U+200F)</source>
        <translation>une marque droite-à-gauche (U+200F)</translation>
    </message>
    <message>
        <source>a word joiner (U+2060)</source>
        <translation>un gluon de mots (U+2060)</translation>
    </message>
    <message>
        <source>a zero-width no-break space (U+FEFF)</source>
        <translation>une espace insécable sans chasse (U+FEFF)</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>a space of another kind (%1)</source>
        <translation>une espace d’un autre type (%1)</translation>
    </message>
    <message>
        <source>an invisible character (%1)</source>
        <translation>un caractère invisible (%1)</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EAN</name>
    <message>
        <source>Excel may have dropped a leading 0 — check this code.</source>
        <translation>Excel a peut-être supprimé un 0 initial : vérifiez ce code.</translation>
    </message>
    <message>
        <source>These 13 digits are a complete EAN-13 code, so the ITF-14 code will carry a new check digit. If a spreadsheet dropped a leading 0, use 0 followed by these digits.</source>
        <translation>Ces 13 chiffres forment un code EAN-13 complet : le code ITF-14 aura donc un nouveau chiffre de contrôle. Si un tableur a supprimé un 0 initial, saisissez 0 suivi de ces chiffres.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importer une liste</translation>
    </message>
    <message>
        <source>Lists (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</source>
        <translation>Listes (*.csv *.txt *.tsv *.tab *.xlsx *.ods)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>The page width is not a usable number. Type it again.</source>
        <translation>La largeur de page n’est pas un nombre valable. Saisissez à nouveau la valeur.</translation>
    </message>
    <message>
        <source>The page height is not a usable number. Type it again.</source>
        <translation>La hauteur de page n’est pas un nombre valable. Saisissez à nouveau la valeur.</translation>
    </message>
    <message>
        <source>The label width is not a usable number. Type it again.</source>
        <translation>La largeur d’étiquette n’est pas un nombre valable. Saisissez à nouveau la valeur.</translation>
    </message>
    <message>
        <source>The label height is not a usable number. Type it again.</source>
        <translation>La hauteur d’étiquette n’est pas un nombre valable. Saisissez à nouveau la valeur.</translation>
    </message>
    <message>
        <source>The top margin is not a usable number. Type it again.</source>
        <translation>La marge du haut n’est pas un nombre valable. Saisissez à nouveau la valeur.</translation>
    </message>
    <message>
        <source>The left margin is not a usable number. Type it again.</source>
        <translation>La marge de gauche n’est pas un nombre valable. Saisissez à nouveau la valeur.</translation>
    </message>
    <message>
        <source>The gap across is not a usable number. Type it again.</source>
        <translation>L’espacement horizontal n’est pas un nombre valable. Saisissez à nouveau la valeur.</translation>
    </message>
    <message>
        <source>The gap down is not a usable number. Type it again.</source>
        <translation>L’espacement vertical n’est pas un nombre valable. Saisissez à nouveau la valeur.</translation>
    </message>
    <message>
        <source>The page width must be between 10 and 2000 mm.</source>
        <translation>La largeur de page doit se situer entre 10 et 2000 mm.</translation>
    </message>
    <message>
        <source>The page height must be between 10 and 2000 mm.</source>
        <translation>La hauteur de page doit se situer entre 10 et 2000 mm.</translation>
    </message>
    <message>
        <source>The label width must be more than 0 and at most 2000 mm.</source>
        <translation>La largeur d’étiquette doit être supérieure à 0 et d’au plus 2000 mm.</translation>
    </message>
    <message>
        <source>The label height must be more than 0 and at most 2000 mm.</source>
        <translation>La hauteur d’étiquette doit être supérieure à 0 et d’au plus 2000 mm.</translation>
    </message>
    <message>
        <source>The top margin must be between 0 and 2000 mm.</source>
        <translation>La marge du haut doit se situer entre 0 et 2000 mm.</translation>
    </message>
    <message>
        <source>The left margin must be between 0 and 2000 mm.</source>
        <translation>La marge de gauche doit se situer entre 0 et 2000 mm.</translation>
    </message>
    <message>
        <source>The gap across must be between 0 and 2000 mm.</source>
        <translation>L’espacement horizontal doit se situer entre 0 et 2000 mm.</translation>
    </message>
    <message>
        <source>The gap down must be between 0 and 2000 mm.</source>
        <translation>L’espacement vertical doit se situer entre 0 et 2000 mm.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm wide: the label width is too big for %1 columns.</source>
        <translation>%1 étiquettes de %2 mm demandent %3 mm, mais la page fait %4 mm de large : la largeur d’étiquette est trop grande pour %1 colonnes.</translation>
    </message>
    <message>
        <source>With a gap across of %1 mm the labels need %2 mm, but the page is %3 mm wide: make the gap across smaller.</source>
        <translation>Avec un espacement horizontal de %1 mm, les étiquettes demandent %2 mm, mais la page fait %3 mm de large : réduisez l’espacement horizontal.</translation>
    </message>
    <message>
        <source>With a left margin of %1 mm the labels reach %2 mm, but the page is %3 mm wide: make the left margin smaller.</source>
        <translation>Avec une marge de gauche de %1 mm, les étiquettes vont jusqu’à %2 mm, mais la page fait %3 mm de large : réduisez la marge de gauche.</translation>
    </message>
    <message>
        <source>%1 labels of %2 mm need %3 mm, but the page is %4 mm high: the label height is too big for %1 rows.</source>
        <translation>%1 étiquettes de %2 mm demandent %3 mm, mais la page fait %4 mm de haut : la hauteur d’étiquette est trop grande pour %1 rangées.</translation>
    </message>
    <message>
        <source>With a gap down of %1 mm the labels need %2 mm, but the page is %3 mm high: make the gap down smaller.</source>
        <translation>Avec un espacement vertical de %1 mm, les étiquettes demandent %2 mm, mais la page fait %3 mm de haut : réduisez l’espacement vertical.</translation>
    </message>
    <message>
        <source>With a top margin of %1 mm the labels reach %2 mm, but the page is %3 mm high: make the top margin smaller.</source>
        <translation>Avec une marge du haut de %1 mm, les étiquettes vont jusqu’à %2 mm, mais la page fait %3 mm de haut : réduisez la marge du haut.</translation>
    </message>
    <message>
        <source>Columns must be between 1 and %1.</source>
        <translation>Le nombre de colonnes doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>Rows must be between 1 and %1.</source>
        <translation>Le nombre de rangées doit être compris entre 1 et %1.</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quillmark guide</source>
        <translation>Guide de Quillmark</translation>
    </message>
    <message>
        <source>Your list</source>
        <translation>Votre liste</translation>
    </message>
    <message>
        <source>Each row is one label: its code, a line of text if you want one, how many to print, and a barcode type when it differs from the sheet&apos;s. Add rows one by one, import a list (CSV), paste rows copied from a spreadsheet, or add a numbered series.</source>
        <translation>Chaque ligne est une étiquette : son code, une ligne de texte si vous le souhaitez, le nombre d’exemplaires et un type de code-barres s’il diffère de celui de la planche. Ajoutez des lignes une à une, importez une liste (CSV), collez des lignes copiées depuis un tableur ou ajoutez une série numérotée.</translation>
    </message>
    <message>
        <source>The checks</source>
        <translation>Les vérifications</translation>
    </message>
    <message>
        <source>Every code is checked as you type. A note in red under a row means that code cannot be made in its barcode type: the row is left out until you correct it. &quot;Too small to scan&quot; means the bars would be too thin on these labels: choose bigger labels, a shorter code or another type. The summary under the preview counts them all.</source>
        <translation>Chaque code est vérifié pendant la saisie. Une remarque en rouge sous une ligne signifie que ce code ne peut pas être produit dans son type de code-barres : la ligne est ignorée tant que vous ne l’avez pas corrigée. « Trop petit pour être lu » signifie que les barres seraient trop fines sur ces étiquettes : choisissez des étiquettes plus grandes, un code plus court ou un autre type. Le résumé sous l’aperçu les compte toutes.</translation>
    </message>
    <message>
        <source>Printing at 100 %</source>
        <translation>Imprimer à 100 %</translation>
    </message>
    <message>
        <source>In the print dialog, print at 100 % (actual size), never &quot;fit to page&quot;: only then does each label land on a label of the sheet. Try one page on plain paper first and hold it against a sheet of labels.</source>
        <translation>Dans la boîte de dialogue d’impression, imprimez à 100 % (taille réelle), jamais « ajuster à la page » : c’est seulement ainsi que chaque étiquette tombe sur une étiquette de la planche. Imprimez d’abord une page sur du papier ordinaire et superposez-la à une planche d’étiquettes.</translation>
    </message>
    <message>
        <source>Thermal label printers</source>
        <translation>Imprimantes thermiques d’étiquettes</translation>
    </message>
    <message>
        <source>A label printer prints whole dots. Choose its resolution on the Sheet tab under &quot;Printer resolution&quot; (203, 300 or 600 dpi, or type it): every bar is then a whole number of dots and the checks count dots, so a bar under 2 dots is too small to scan. Leave it at &quot;Any printer&quot; for office printers.</source>
        <translation>Une imprimante d’étiquettes imprime des points entiers. Choisissez sa résolution dans l’onglet Planche, sous « Résolution de l’imprimante » (203, 300 ou 600 dpi, ou saisissez-la) : chaque barre fait alors un nombre entier de points et les vérifications comptent en points, si bien qu’une barre de moins de 2 points est trop petite pour être lue. Laissez « Toute imprimante » pour les imprimantes de bureau.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import %1</source>
        <translation>Importer %1</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <source>The first rows, as they will be read</source>
        <translation>Les premières lignes, telles qu’elles seront lues</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>No codes were found with these choices.</source>
        <translation>Aucun code trouvé avec ces choix.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>ImportForm</name>
    <message>
        <source>Automatic: %1</source>
        <translation>Automatique : %1</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Row %1 is a title, left out: %2</source>
        <translation>La ligne %1 est un titre, ignorée : %2</translation>
    </message>
    <message>
        <source>Row %1 is the heading, left out: %2</source>
        <translation>La ligne %1 est l’en-tête, ignorée : %2</translation>
    </message>
    <message>
        <source>No title or heading: every row with a code is a label.</source>
        <translation>Ni titre ni en-tête : chaque ligne qui a un code est une étiquette.</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message>
        <source>The first line (%1) looked like a title, so it was skipped.</source>
        <translation>La première ligne (%1) ressemblait à un titre : elle a été ignorée.</translation>
    </message>
    <message numerus="yes">
        <source>The first %Ln lines (%1) looked like a title, so they were skipped.</source>
        <translation>
            <numerusform>La première ligne (%1) ressemblait à un titre : elle a été ignorée.</numerusform>
            <numerusform>Les %Ln premières lignes (%1) ressemblaient à un titre : elles ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like a title, so it was skipped.</source>
        <translation>La ligne %1 (%2) ressemblait à un titre : elle a été ignorée.</translation>
    </message>
    <message>
        <source>Lines %1 (%2) looked like a title, so they were skipped.</source>
        <translation>Les lignes %1 (%2) ressemblaient à un titre : elles ont été ignorées.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln row(s).</source>
        <translation>
            <numerusform>%Ln ligne ajoutée.</numerusform>
            <numerusform>%Ln lignes ajoutées.</numerusform>
        </translation>
    </message>
    <message>
        <source>No codes were found in that file.</source>
        <translation>Aucun code n’a été trouvé dans ce fichier.</translation>
    </message>
    <message>
        <source>No codes were found in the copied text.</source>
        <translation>Aucun code n’a été trouvé dans le texte copié.</translation>
    </message>
    <message>
        <source>The first line (sep=%1) named the separator, so it was skipped.</source>
        <translation>La première ligne (sep=%1) indiquait le séparateur : elle a été ignorée.</translation>
    </message>
    <message>
        <source>The first line (%1) looked like column headings, so it was skipped.</source>
        <translation>La première ligne (%1) ressemblait à des en-têtes de colonnes : elle a été ignorée.</translation>
    </message>
    <message>
        <source>Line %1 (%2) looked like column headings, so it was skipped.</source>
        <translation>La ligne %1 (%2) ressemblait à des en-têtes de colonnes : elle a été ignorée.</translation>
    </message>
    <message>
        <source>Row %1 had a quantity that could not be read and was set to 1.</source>
        <translation>La ligne %1 avait une quantité illisible, mise à 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity that could not be read and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln ligne avait une quantité illisible, mise à 1 (ligne %1).</numerusform>
            <numerusform>%Ln lignes avaient une quantité illisible, mise à 1 (lignes %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 asked for more than %2 labels and was set to %2.</source>
        <translation>La ligne %1 demandait plus de %2 étiquettes ; elle a été ramenée à %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows asked for more than %2 labels and were set to %2 (rows %1).</source>
        <translation>
            <numerusform>%Ln ligne demandait plus de %2 étiquettes ; elle a été ramenée à %2 (ligne %1).</numerusform>
            <numerusform>%Ln lignes demandaient plus de %2 étiquettes ; elles ont été ramenées à %2 (lignes %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity with a fraction and was rounded to a whole number.</source>
        <translation>La ligne %1 avait une quantité décimale, arrondie à un nombre entier.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity with a fraction and were rounded to whole numbers (rows %1).</source>
        <translation>
            <numerusform>%Ln ligne avait une quantité décimale, arrondie à un nombre entier (ligne %1).</numerusform>
            <numerusform>%Ln lignes avaient une quantité décimale, arrondie à un nombre entier (lignes %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1 had a quantity of 0 and was set to 1.</source>
        <translation>La ligne %1 avait une quantité de 0, mise à 1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln rows had a quantity of 0 and were set to 1 (rows %1).</source>
        <translation>
            <numerusform>%Ln ligne avait une quantité de 0, mise à 1 (ligne %1).</numerusform>
            <numerusform>%Ln lignes avaient une quantité de 0, mise à 1 (lignes %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-8 and were read as Windows-1252.</source>
        <translation>Certains caractères n’étaient pas de l’UTF-8 valide et ont été lus en Windows-1252.</translation>
    </message>
    <message>
        <source>The text was read as Mac OS Roman, as older Mac programs save it.</source>
        <translation>Le texte a été lu en Mac OS Roman, comme l’enregistrent les anciens programmes Mac.</translation>
    </message>
    <message>
        <source>The text was read as %1.</source>
        <translation>Le texte a été lu en %1.</translation>
    </message>
    <message>
        <source>Some characters were not valid UTF-16 and were replaced by &quot;�&quot;.</source>
        <translation>Certains caractères n’étaient pas de l’UTF-16 valide et ont été remplacés par « � ».</translation>
    </message>
    <message>
        <source>The file ended in the middle of a character, which was left out.</source>
        <translation>Le fichier se terminait au milieu d’un caractère, qui a été omis.</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>This is a picture, not a CSV list.</source>
        <translation>C’est une image, pas une liste CSV.</translation>
    </message>
    <message>
        <source>This is a PDF document, not a CSV list.</source>
        <translation>C’est un document PDF, pas une liste CSV.</translation>
    </message>
    <message>
        <source>This is a compressed archive, not a CSV list.</source>
        <translation>C’est une archive compressée, pas une liste CSV.</translation>
    </message>
    <message>
        <source>This is not a text file, so it cannot be a CSV list.</source>
        <translation>Ce n’est pas un fichier texte, ce ne peut donc pas être une liste CSV.</translation>
    </message>
    <message>
        <source>This is a spreadsheet file, not a CSV list. In your spreadsheet program choose Save As and the CSV format.</source>
        <translation>C’est un fichier de tableur, pas une liste CSV. Dans votre tableur, choisissez Enregistrer sous et le format CSV.</translation>
    </message>
</context>
<context>
    <name>ListNotes</name>
    <message>
        <source>That file could not be read.</source>
        <translation>Ce fichier n’a pas pu être lu.</translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln numbered label(s).</source>
        <translation>
            <numerusform>%Ln étiquette numérotée ajoutée.</numerusform>
            <numerusform>%Ln étiquettes numérotées ajoutées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your %Ln row(s) will be removed.</source>
        <translation>
            <numerusform>Votre ligne sera supprimée.</numerusform>
            <numerusform>Vos %Ln lignes seront supprimées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove all %Ln row(s)</source>
        <translation>
            <numerusform>Supprimer la ligne</numerusform>
            <numerusform>Supprimer les %Ln lignes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Request a feature</source>
        <translation>Proposer une fonction</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>À propos de Quillmark</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste &amp;rows</source>
        <translation>Coller des &amp;lignes</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primer…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>&amp;Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Quillmark &amp;guide</source>
        <translation>&amp;Guide de Quillmark</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Opening the list</source>
        <translation>Ouverture de la liste</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Your list is kept in:</source>
        <translation>Votre liste est conservée dans :</translation>
    </message>
    <message>
        <source>nowhere: this list is not saved</source>
        <translation>nulle part : cette liste n’est pas enregistrée</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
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
        <translation>Utilisation : %1 [options] [fichiers...]
Étiquettes à codes-barres sur planches d’étiquettes de bureau et rouleaux pour imprimantes d’étiquettes.

Options :
  -h, --help     Affiche cette aide.
  -v, --version  Affiche la version.
  -demo          Remplace la liste par la liste d’exemple.

Arguments :
  fichiers       Listes à ajouter au démarrage : texte CSV ou séparé par des tabulations, classeurs .xlsx ou .ods.
</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Previous sheet</source>
        <translation>Planche précédente</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Planche %1 sur %2</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Planche suivante</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Préparation…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;open&quot;&gt;Open&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;open&quot;&gt;Ouvrir&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>PreviewState</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossible d’enregistrer %1 : %2.</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 — %Ln page(s).</source>
        <translation>
            <numerusform>%1 enregistré — %Ln page.</numerusform>
            <numerusform>%1 enregistré — %Ln pages.</numerusform>
        </translation>
    </message>
    <message>
        <source>A size of the sheet is not usable.</source>
        <translation>Une dimension de la planche est inutilisable.</translation>
    </message>
    <message>
        <source>%1 Check the Sheet tab.</source>
        <comment>a sentence on what is wrong with the sheet</comment>
        <translation>%1 Vérifiez l’onglet Planche.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the name a saved PDF is first offered under, before .pdf</comment>
        <translation>Étiquettes</translation>
    </message>
</context>
<context>
    <name>PrinterResolution</name>
    <message>
        <source>Any printer</source>
        <translation>Toute imprimante</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Résolution de l’imprimante</translation>
    </message>
    <message>
        <source>Type the printer&apos;s resolution in dots per inch, from %1 to %2, or choose Any printer.</source>
        <translation>Saisissez la résolution de l’imprimante en points par pouce, de %1 à %2, ou choisissez Toute imprimante.</translation>
    </message>
    <message>
        <source>Label printers print whole dots (203 or 300 dpi). With the resolution set, every bar is a whole number of dots, so codes scan, and the checks count dots.</source>
        <translation>Les imprimantes d’étiquettes impriment des points entiers (203 ou 300 dpi). Avec la résolution indiquée, chaque barre fait un nombre entier de points, les codes se lisent donc bien, et les vérifications comptent en points.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printed to %1.</source>
        <translation>Imprimé dans %1.</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>Impossible d’imprimer dans %1.</translation>
    </message>
    <message>
        <source>%1 has no paper size that holds %2 pages; nothing was printed.</source>
        <translation>%1 n’a aucun format de papier pouvant contenir des pages de %2 ; rien n’a été imprimé.</translation>
    </message>
    <message>
        <source>It has no paper of %1, so the pages go on its %2 paper.</source>
        <translation>Elle n’a pas de papier de %1 : les pages sortent donc sur son papier %2.</translation>
    </message>
    <message>
        <source>Could not print: %1 did not take the job.</source>
        <translation>Impossible d’imprimer : %1 n’a pas accepté la tâche.</translation>
    </message>
    <message>
        <source>Sent to %1, drawn for its %2 dpi.</source>
        <translation>Envoyé à %1, dessiné pour ses %2 dpi.</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>Envoyé à %1.</translation>
    </message>
    <message>
        <source>Labels</source>
        <comment>the print job&apos;s name in the printer&apos;s queue</comment>
        <translation>Étiquettes</translation>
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
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Step the quantity</source>
        <translation>Modifier la quantité</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is larger than 256 MB; split it.</source>
        <translation>%1 dépasse 256 Mo ; divisez-le.</translation>
    </message>
    <message>
        <source>%1 could not be read: it is not a regular file.</source>
        <translation>%1 n’a pas pu être lu : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n’a pas pu être lu : %2</translation>
    </message>
</context>
<context>
    <name>RowLine</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (planche)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5, error: %6</source>
        <translation>Ligne %1 : code %2, texte %3, quantité %4, %5, erreur : %6</translation>
    </message>
    <message>
        <source>Row %1: code %2, text %3, quantity %4, %5</source>
        <translation>Ligne %1 : code %2, texte %3, quantité %4, %5</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Text on the label</source>
        <translation>Texte de l’étiquette</translation>
    </message>
    <message>
        <source>Delete this label</source>
        <translation>Supprimer cette étiquette</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>RowsEditor</name>
    <message>
        <source>Add a label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Add a numbered series…</source>
        <translation>Ajouter une série numérotée…</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Trier par code</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Liste d’exemple</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>No labels yet. Add a label, import a list (CSV) or open the sample list.</source>
        <translation>Aucune étiquette pour l’instant. Ajoutez une étiquette, importez une liste (CSV) ou ouvrez la liste d’exemple.</translation>
    </message>
    <message>
        <source>Replace your list with the sample list?</source>
        <translation>Remplacer votre liste par la liste d’exemple ?</translation>
    </message>
    <message>
        <source>Replace with the sample list</source>
        <translation>Remplacer par la liste d’exemple</translation>
    </message>
    <message>
        <source>Remove all rows?</source>
        <translation>Supprimer toutes les lignes ?</translation>
    </message>
    <message>
        <source>Edit → Undo brings them back.</source>
        <translation>Édition → Annuler les rétablit.</translation>
    </message>
    <message>
        <source>Import a list</source>
        <translation>Importer une liste</translation>
    </message>
    <message>
        <source>A list from a spreadsheet (an .xlsx or .ods workbook, or a CSV file) can have up to four columns: code, text, quantity, barcode type (for example EAN-13 or QR). A heading row is skipped.</source>
        <translation>Une liste issue d’un tableur (un classeur .xlsx ou .ods, ou un fichier CSV) peut avoir jusqu’à quatre colonnes : code, texte, quantité, type de code-barres (par exemple EAN-13 ou QR). Une ligne d’en-tête est ignorée.</translation>
    </message>
</context>
<context>
    <name>SeriesDialog</name>
    <message>
        <source>Numbered series</source>
        <translation>Série numérotée</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Before the number</source>
        <translation>Avant le numéro</translation>
    </message>
    <message>
        <source>First number:</source>
        <translation>Premier numéro :</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Combien :</translation>
    </message>
    <message>
        <source>Count up by:</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <source>Digits (zeros in front):</source>
        <translation>Chiffres (zéros devant) :</translation>
    </message>
    <message>
        <source>After the number</source>
        <translation>Après le numéro</translation>
    </message>
    <message>
        <source>Each label</source>
        <translation>Chaque étiquette</translation>
    </message>
    <message>
        <source>Text on the label (optional)</source>
        <translation>Texte de l’étiquette (facultatif)</translation>
    </message>
    <message>
        <source>Copies of each:</source>
        <translation>Exemplaires de chacune :</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Comme la planche (%1)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Request a feature</source>
        <translation>Proposer une fonction</translation>
    </message>
    <message>
        <source>If no email app opens, write to:</source>
        <translation>Si aucune application de messagerie ne s’ouvre, écrivez à :</translation>
    </message>
    <message>
        <source>Support address</source>
        <translation>Adresse d’assistance</translation>
    </message>
    <message>
        <source>Everything stays on this device.</source>
        <translation>Tout reste sur cet appareil.</translation>
    </message>
</context>
<context>
    <name>SheetChoices</name>
    <message>
        <source>Used last</source>
        <translation>Utilisées récemment</translation>
    </message>
    <message>
        <source>Built-in sheets</source>
        <translation>Planches intégrées</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Planche personnalisée</translation>
    </message>
</context>
<context>
    <name>SheetForm</name>
    <message>
        <source>Start at label %L1 of %L2</source>
        <translation>Commencer à l’étiquette %L1 sur %L2</translation>
    </message>
    <message>
        <source>%1 A row can choose its own type on the Labels tab.</source>
        <translation>%1 Chaque ligne peut choisir son propre type dans l’onglet Étiquettes.</translation>
    </message>
</context>
<context>
    <name>SheetPicker</name>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Search: brand, part number, size, paper</source>
        <translation>Recherche : marque, référence, taille, papier</translation>
    </message>
    <message>
        <source>Search sheets</source>
        <translation>Rechercher des planches</translation>
    </message>
    <message>
        <source>No sheet matches “%1”.</source>
        <translation>Aucune planche ne correspond à « %1 ».</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Barcode type for the sheet</source>
        <translation>Type de code-barres de la planche</translation>
    </message>
    <message>
        <source>Print the text line under the code</source>
        <translation>Imprimer la ligne de texte sous le code</translation>
    </message>
    <message>
        <source>Print a border round each label (cut lines)</source>
        <translation>Imprimer un cadre autour de chaque étiquette (traits de coupe)</translation>
    </message>
    <message>
        <source>Label sheet</source>
        <translation>Planche d’étiquettes</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Page width (mm)</source>
        <translation>Largeur de page (mm)</translation>
    </message>
    <message>
        <source>Page height (mm)</source>
        <translation>Hauteur de page (mm)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <source>Label width (mm)</source>
        <translation>Largeur d’étiquette (mm)</translation>
    </message>
    <message>
        <source>Label height (mm)</source>
        <translation>Hauteur d’étiquette (mm)</translation>
    </message>
    <message>
        <source>Top margin (mm)</source>
        <translation>Marge haute (mm)</translation>
    </message>
    <message>
        <source>Left margin (mm)</source>
        <translation>Marge gauche (mm)</translation>
    </message>
    <message>
        <source>Gap across (mm)</source>
        <translation>Écart horizontal (mm)</translation>
    </message>
    <message>
        <source>Gap down (mm)</source>
        <translation>Écart vertical (mm)</translation>
    </message>
    <message>
        <source>Use this to finish a sheet that is partly used: label 1 is top left, counting across.</source>
        <translation>Pour finir une planche déjà entamée : l’étiquette 1 est en haut à gauche, on compte de gauche à droite.</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message numerus="yes">
        <source>A4, %Ln labels, %1 x %2 mm</source>
        <extracomment>An A4 sheet: how many labels, then a label&apos;s width and height</extracomment>
        <translation>
            <numerusform>A4, %Ln étiquette, %1 x %2 mm</numerusform>
            <numerusform>A4, %Ln étiquettes, %1 x %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>A4, 1 full-page label</source>
        <translation>A4, 1 étiquette pleine page</translation>
    </message>
    <message numerus="yes">
        <source>US Letter, %Ln labels, %1 x %2 in</source>
        <extracomment>A US Letter sheet: how many labels, then a label&apos;s width and height in inches</extracomment>
        <translation>
            <numerusform>Lettre US, %Ln étiquette, %1 x %2 pouces</numerusform>
            <numerusform>Lettre US, %Ln étiquettes, %1 x %2 pouces</numerusform>
        </translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 mm</source>
        <translation>Rouleau pour imprimante d’étiquettes, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Label printer roll, %1 x %2 in (%3 x %4 mm)</source>
        <extracomment>A label&apos;s width and height in inches, then rounded to millimetres</extracomment>
        <translation>Rouleau pour imprimante d’étiquettes, %1 x %2 pouces (%3 x %4 mm)</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 mm</source>
        <translation>Étiquette d’expédition, %1 x %2 mm</translation>
    </message>
    <message>
        <source>Shipping label, %1 x %2 in</source>
        <extracomment>A label&apos;s width and height in inches</extracomment>
        <translation>Étiquette d’expédition, %1 x %2 pouces</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Quillmark is already open with this list but does not answer. Close it, or end it, and start Quillmark again; the list was not touched.</source>
        <translation>Quillmark est déjà ouvert avec cette liste mais ne répond pas. Fermez-le, ou arrêtez-le, puis relancez Quillmark ; la liste n’a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>Stepper</name>
    <message>
        <source>%1: less</source>
        <translation>%1 : moins</translation>
    </message>
    <message>
        <source>%1: more</source>
        <translation>%1 : plus</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Your saved list could not be read, so it was kept as %1 and a new list was started.</source>
        <translation>Votre liste enregistrée n’a pas pu être lue : elle a été conservée sous %1 et une nouvelle liste a été commencée.</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Planche personnalisée</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Sample list</source>
        <translation>Liste d’exemple</translation>
    </message>
    <message>
        <source>Nothing was added: with these rows your list would be larger than 256 MB, too large to be saved and opened again. Split the list, or remove rows first.</source>
        <translation>Rien n’a été ajouté : avec ces lignes, votre liste dépasserait 256 Mo, trop pour être enregistrée puis rouverte. Divisez la liste ou supprimez d’abord des lignes.</translation>
    </message>
    <message numerus="yes">
        <source>Paste of %Ln row(s)</source>
        <translation>
            <numerusform>Collage de %Ln ligne</numerusform>
            <numerusform>Collage de %Ln lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %Ln row(s)</source>
        <translation>
            <numerusform>Importation de %Ln ligne</numerusform>
            <numerusform>Importation de %Ln lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Sort by code</source>
        <translation>Trier par code</translation>
    </message>
    <message>
        <source>Changes could not be saved: the saved list could not be opened, so it is kept as it was.</source>
        <translation>Les modifications n’ont pas pu être enregistrées : la liste enregistrée n’a pas pu être ouverte, elle est donc conservée telle quelle.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Your list is still here, and saving is tried again on the next change.</source>
        <translation>Les modifications n’ont pas pu être enregistrées. Votre liste est toujours là, et l’enregistrement sera retenté à la prochaine modification.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>The labels do not fit on the page. %1</source>
        <translation>Les étiquettes ne tiennent pas sur la page. %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 sheet(s)</source>
        <comment>how many sheets: &apos;… labels on %1.&apos;</comment>
        <translation>
            <numerusform>%1 planche</numerusform>
            <numerusform>%1 planches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 label(s) on %2.</source>
        <translation>
            <numerusform>%1 étiquette sur %2.</numerusform>
            <numerusform>%1 étiquettes sur %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list asks for %1 labels, but one document can hold %2: only the first %2 are made. Split the list to print the rest.</source>
        <translation>La liste demande %1 étiquettes, mais un document en contient au plus %2 : seules les %2 premières sont créées. Divisez la liste pour imprimer le reste.</translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) has a problem and will be left out.</source>
        <translation>
            <numerusform>%1 ligne a un problème et sera laissée de côté.</numerusform>
            <numerusform>%1 lignes ont un problème et seront laissées de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 row(s) is too small to scan on these labels: see the red notes on the Labels tab.</source>
        <translation>
            <numerusform>%1 ligne est trop petite pour être lue sur ces étiquettes : voyez les notes en rouge de l’onglet Étiquettes.</numerusform>
            <numerusform>%1 lignes sont trop petites pour être lues sur ces étiquettes : voyez les notes en rouge de l’onglet Étiquettes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking labels…</source>
        <translation>Vérification des étiquettes…</translation>
    </message>
    <message numerus="yes">
        <source>Text is cut off on %1 row(s).</source>
        <translation>
            <numerusform>Du texte est coupé sur %1 ligne.</numerusform>
            <numerusform>Du texte est coupé sur %1 lignes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The numbers under the barcode will not print on %1 row(s): the labels are too small.</source>
        <translation>
            <numerusform>Les chiffres sous le code-barres ne seront pas imprimés sur %1 ligne : les étiquettes sont trop petites.</numerusform>
            <numerusform>Les chiffres sous le code-barres ne seront pas imprimés sur %1 lignes : les étiquettes sont trop petites.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print at 100% (actual size), not &apos;fit to page&apos;.</source>
        <translation>Imprimez à 100 % (taille réelle), pas « Ajuster à la page ».</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>Copyright %1 The Quillmark developers. Quillmark is free software: you may pass it on and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Copyright %1 Les développeurs de Quillmark. Quillmark est un logiciel libre : vous pouvez le redistribuer et le modifier selon les termes de la GNU General Public License, version 3 ou ultérieure. Il est fourni sans aucune garantie.</translation>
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
        <translation>Lettres, chiffres et symboles, jusqu’à 80 caractères. Idéal pour les références et les codes de stock.</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>12 digits (the check digit is added) or 13 digits (the check digit is checked). Retail products.</source>
        <translation>12 chiffres (le chiffre de contrôle est ajouté) ou 13 chiffres (le chiffre de contrôle est vérifié). Produits de grande distribution.</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>11 digits (the check digit is added) or 12 digits (the check digit is checked). Retail products in North America.</source>
        <translation>11 chiffres (le chiffre de contrôle est ajouté) ou 12 chiffres (le chiffre de contrôle est vérifié). Produits vendus en Amérique du Nord.</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Any text or web link. Phones can scan it.</source>
        <translation>N’importe quel texte ou lien web. Les téléphones savent le lire.</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>7 digits (the check digit is added) or 8 digits (the check digit is checked). Small retail packs.</source>
        <translation>7 chiffres (le chiffre de contrôle est ajouté) ou 8 chiffres (le chiffre de contrôle est vérifié). Petits emballages de grande distribution.</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Capital letters, numbers, space and - . $ / + %, up to 40 characters. Small letters become capitals. Used in factories and offices.</source>
        <translation>Majuscules, chiffres, espace et - . $ / + %, jusqu’à 40 caractères. Les minuscules deviennent des majuscules. Utilisé dans l’industrie et les bureaux.</translation>
    </message>
    <message>
        <source>ITF-14 (cartons)</source>
        <translation>ITF-14 (cartons)</translation>
    </message>
    <message>
        <source>13 digits (the check digit is added) or 14 digits (the check digit is checked). Outer cartons and cases.</source>
        <translation>13 chiffres (le chiffre de contrôle est ajouté) ou 14 chiffres (le chiffre de contrôle est vérifié). Cartons et caisses d’expédition.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Europe occidentale (Windows-1252)</translation>
    </message>
    <message>
        <source>Mac OS Roman</source>
        <translation>Mac OS Roman</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europe centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrillique (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grec (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turc (Windows-1254)</translation>
    </message>
    <message>
        <source>Japanese (Shift-JIS)</source>
        <translation>Japonais (Shift-JIS)</translation>
    </message>
    <message>
        <source>Western European (DOS, code page 850)</source>
        <translation>Europe occidentale (DOS, page de code 850)</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TypeMenu</name>
    <message>
        <source>%1 (sheet)</source>
        <translation>%1 (planche)</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <source>Same as the sheet (%1)</source>
        <translation>Comme la planche (%1)</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Add a label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <source>Numbered series</source>
        <translation>Série numérotée</translation>
    </message>
    <message>
        <source>Text line</source>
        <translation>Ligne de texte</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Cadres</translation>
    </message>
    <message>
        <source>Printer resolution</source>
        <translation>Résolution de l’imprimante</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Custom sheet</source>
        <translation>Planche personnalisée</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Position de départ</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>This workbook unpacks to more than 256 MB, far more than a list of labels, so nothing was added.</source>
        <translation>Ce classeur occupe plus de 256 Mo une fois décompressé, bien plus qu’une liste d’étiquettes : rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>This workbook holds XML declarations that spreadsheet programs never write, so it was not read and nothing was added.</source>
        <translation>Ce classeur contient des déclarations XML qu’aucun tableur n’écrit : il n’a pas été lu et rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>This workbook has no worksheets, so nothing was added.</source>
        <translation>Ce classeur n’a aucune feuille : rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>This workbook has no worksheet named &quot;%1&quot;; its worksheets are %2.</source>
        <translation>Ce classeur n’a pas de feuille nommée « %1 » ; ses feuilles sont %2.</translation>
    </message>
    <message>
        <source>This workbook is damaged or incomplete, so nothing was added.</source>
        <translation>Ce classeur est endommagé ou incomplet : rien n’a été ajouté.</translation>
    </message>
</context>
</TS>
