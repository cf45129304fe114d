#!/bin/sh
# Writes the stock sheet as a German, a French and an English user keeps it (headings in their
# language, quantities grouped in thousands as their locale shows them) and has LibreOffice Calc
# save each as CSV with every separator and encoding it offers; then the same sheet, under a
# title row and an empty row, as Spanish, Italian, Dutch, Polish, Swedish, Brazilian, Russian,
# Turkish, Japanese, Czech and Greek users keep it, saved as UTF-8 and in the code pages their
# desktops save CSV in. Run once by hand from this folder; the files it writes are committed.
# Needs soffice (libreoffice-calc-nogui: scripts/deps fixtures).
set -eu
cd "$(dirname "$0")"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

sheet() { # locale language country code-heading item-heading quantity-heading type-heading [title texts… code]
    title=${8:-}
    text1=${9:-Crème brûlée} text2=${10:-Straße, Müller} text3=${11:-Genève; été} text4=${12:-Façade}
    code4=${13:-Zürich}
    cat <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
    xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
    xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
    xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
    office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
  <office:automatic-styles>
    <number:number-style style:name="N1" number:language="$2" number:country="$3">
      <number:number number:decimal-places="0" number:min-integer-digits="1" number:grouping="true"/>
    </number:number-style>
    <number:number-style style:name="N2" number:language="$2" number:country="$3">
      <number:number number:decimal-places="1" number:min-integer-digits="1"/>
    </number:number-style>
    <style:style style:name="grouped" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N1"/>
    <style:style style:name="decimal" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N2"/>
  </office:automatic-styles>
  <office:body>
    <office:spreadsheet>
      <table:table table:name="Stock">$(titleRows "$title")
        <table:table-row>
          <table:table-cell office:value-type="string"><text:p>$4</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>$5</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>$6</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>$7</text:p></table:table-cell>
        </table:table-row>
        <table:table-row>
          <table:table-cell office:value-type="float" office:value="4006381333931"><text:p>4006381333931</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>$text1</text:p></table:table-cell>
          <table:table-cell table:style-name="grouped" office:value-type="float" office:value="1000"><text:p>1000</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>EAN-13</text:p></table:table-cell>
        </table:table-row>
        <table:table-row>
          <table:table-cell office:value-type="string"><text:p>ABC-7</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>$text2</text:p></table:table-cell>
          <table:table-cell table:style-name="grouped" office:value-type="float" office:value="12500"><text:p>12500</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>Code 128</text:p></table:table-cell>
        </table:table-row>
        <table:table-row>
          <table:table-cell office:value-type="string"><text:p>00012345</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>$text3</text:p></table:table-cell>
          <table:table-cell table:style-name="decimal" office:value-type="float" office:value="2.5"><text:p>2.5</text:p></table:table-cell>
          <table:table-cell/>
        </table:table-row>
        <table:table-row>
          <table:table-cell office:value-type="string"><text:p>$code4</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>$text4</text:p></table:table-cell>
          <table:table-cell table:style-name="grouped" office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>QR</text:p></table:table-cell>
        </table:table-row>
      </table:table>
    </office:spreadsheet>
  </office:body>
</office:document>
EOF
}

# A title in the first cell and an empty row under it, as people head a sheet they print.
titleRows() {
    [ -n "$1" ] || return 0
    echo
    cat <<EOF
        <table:table-row>
          <table:table-cell office:value-type="string"><text:p>$1</text:p></table:table-cell>
        </table:table-row>
        <table:table-row><table:table-cell/></table:table-row>
EOF
}

sheet en en US Code Item Quantity Type >stock-en.fods
sheet de de DE Strichcode Artikel Menge Typ >stock-de.fods
sheet fr fr FR Code-barres Article Quantité Type >stock-fr.fods

# Separator and charset numbers of LibreOffice's CSV filter options (as in labels.fods's files);
# text cells are quoted only where needed, as LibreOffice saves by default.
for separator in comma:44 semicolon:59 tab:9; do
    for charset in utf8:76 utf16:65535 windows1252:1 macroman:2; do
        HOME="$profile" soffice --headless --convert-to \
            "csv:Text - txt - csv (StarCalc):${separator#*:},34,${charset#*:},1,,0,false,true" \
            --outdir "$profile/out" stock-en.fods stock-de.fods stock-fr.fods >/dev/null
        for locale in en de fr; do
            mv "$profile/out/stock-$locale.csv" "stock-$locale-${charset%%:*}-${separator%%:*}.csv"
        done
    done
done

# The code pages by LibreOffice's numbers for them: Windows-1250, 1251, 1253, 1254, IBM 850 and
# Windows-932 (Shift-JIS as Windows writes it).
localSheet() { # locale language country charsets separators headings… title texts… code
    name=$1 language=$2 country=$3 charsets=$4 separators=$5
    shift 5
    sheet "$name" "$language" "$country" "$@" >"stock-$name.fods"
    for separator in $separators; do
        for charset in $charsets; do
            HOME="$profile" soffice --headless --convert-to \
                "csv:Text - txt - csv (StarCalc):${separator#*:},34,${charset#*:},1,,0,false,true" \
                --outdir "$profile/out" "stock-$name.fods" >/dev/null
            mv "$profile/out/stock-$name.csv" "stock-$name-${charset%%:*}-${separator%%:*}.csv"
        done
    done
}

semicolon="semicolon:59"
both="semicolon:59 comma:44"
localSheet es es ES "utf8:76 windows1252:1 cp850:4" "$semicolon" Código Descripción Cantidad Tipo \
    Inventario "Jamón ibérico" "Niño, señal" "Año; añejo" Piña Señor
localSheet it it IT "utf8:76 windows1252:1" "$semicolon" Codice Descrizione Quantità Tipo \
    Inventario "Caffè" "Perché, città" "Più; già" Virtù Città
localSheet nl nl NL "utf8:76 windows1252:1" "$semicolon" Code Omschrijving Aantal Type \
    Voorraadlijst "Crème brûlée" "Ideeën, café" "Één; twee" Coöperatie Coöp
localSheet pl pl PL "utf8:76 windows1250:33" "$semicolon" "Kod kreskowy" Nazwa Ilość Typ \
    "Stan magazynu" "Łódź" "Źródło, żółć" "Gęś; ślub" "Świeże" Łódź
localSheet sv sv SE "utf8:76 windows1252:1 macroman:2" "$semicolon" Streckkod Benämning Antal Typ \
    Lagerlista "Smörgåsbord" "Åsa, Öland" "Väg; ö" "Ärlig" Göteborg
localSheet pt_BR pt BR "utf8:76 windows1252:1" "$semicolon" Código Descrição Quantidade Tipo \
    Estoque "Pão de açúcar" "Maçã, limão" "Não; já" "Coração" São
localSheet ru ru RU "utf8:76 windows1251:34" "$semicolon" Штрихкод Наименование Количество Тип \
    Остатки "Молоко" "Хлеб, ржаной" "Сыр; твёрдый" "Яблоко" Москва
localSheet tr tr TR "utf8:76 windows1254:36" "$semicolon" Barkod "Ürün adı" Miktar Tür \
    "Stok listesi" "Çay" "Şeker, ığdır" "Güneş; ılık" "İncir" Iğdır
localSheet ja ja JP "utf8:76 shiftjis:60" "$both" バーコード 商品名 数量 種類 \
    在庫一覧 "日本語" "牛乳、低脂肪" "りんご；青森" "お茶" 東京
localSheet cs cs CZ "utf8:76 windows1250:33" "$semicolon" "Čárový kód" Název Množství Typ \
    Sklad "Žluťoučký kůň" "Řeřicha, čaj" "Příliš; ďábel" "Šťovík" Plzeň
localSheet el el GR "utf8:76 windows1253:35" "$semicolon" Κωδικός Περιγραφή Ποσότητα Τύπος \
    Απόθεμα "Γάλα" "Ψωμί, σίκαλη" "Τυρί; σκληρό" "Μήλο" Αθήνα
