#!/bin/sh
# Writes the stock sheet as a German, a French and an English user keeps it (headings in their
# language, quantities grouped in thousands as their locale shows them) and has LibreOffice Calc
# save each as CSV with every separator and encoding it offers. Run once by hand from this
# folder; the files it writes are committed. Needs soffice (libreoffice-calc-nogui).
set -eu
cd "$(dirname "$0")"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

sheet() { # locale language country code-heading item-heading quantity-heading type-heading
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
      <table:table table:name="Stock">
        <table:table-row>
          <table:table-cell office:value-type="string"><text:p>$4</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>$5</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>$6</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>$7</text:p></table:table-cell>
        </table:table-row>
        <table:table-row>
          <table:table-cell office:value-type="float" office:value="4006381333931"><text:p>4006381333931</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>Crème brûlée</text:p></table:table-cell>
          <table:table-cell table:style-name="grouped" office:value-type="float" office:value="1000"><text:p>1000</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>EAN-13</text:p></table:table-cell>
        </table:table-row>
        <table:table-row>
          <table:table-cell office:value-type="string"><text:p>ABC-7</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>Straße, Müller</text:p></table:table-cell>
          <table:table-cell table:style-name="grouped" office:value-type="float" office:value="12500"><text:p>12500</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>Code 128</text:p></table:table-cell>
        </table:table-row>
        <table:table-row>
          <table:table-cell office:value-type="string"><text:p>00012345</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>Genève; été</text:p></table:table-cell>
          <table:table-cell table:style-name="decimal" office:value-type="float" office:value="2.5"><text:p>2.5</text:p></table:table-cell>
          <table:table-cell/>
        </table:table-row>
        <table:table-row>
          <table:table-cell office:value-type="string"><text:p>Zürich</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>Façade</text:p></table:table-cell>
          <table:table-cell table:style-name="grouped" office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell>
          <table:table-cell office:value-type="string"><text:p>QR</text:p></table:table-cell>
        </table:table-row>
      </table:table>
    </office:spreadsheet>
  </office:body>
</office:document>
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
