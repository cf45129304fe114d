#!/usr/bin/env bash
# Makes the workbooks the tests read: LibreOffice Calc 7.4 (Debian 12) saves the stock sheets of
# ../csv, each in its locale, and cells.fods (cells of every stored type, a title over merged cells,
# a second worksheet), as .xlsx and .ods, and cells.fods's worksheets as CSV for comparison; an
# .xls for the refusal; then the hostile archives, written by hand. Run once by hand in this
# folder; the files it writes are committed. Needs soffice (libreoffice-calc-nogui, which
# scripts/deps fixtures installs) and python3.
set -euo pipefail
cd "$(dirname "$0")"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export HOME="$profile"

# Each stock sheet saved in its own locale: the sheet's language, then its country.
for sheet in ../csv/stock-*.fods; do
    name=$(basename "$sheet" .fods)
    language=${name#stock-}
    case $language in
        *_*) locale=$language ;;
        en) locale=en_US ;; cs) locale=cs_CZ ;; el) locale=el_GR ;; ja) locale=ja_JP ;; sv) locale=sv_SE ;;
        *) locale=${language}_$(echo "$language" | tr a-z A-Z) ;;
    esac
    for format in xlsx ods; do
        LANG="$locale.UTF-8" LC_ALL="$locale.UTF-8" soffice --headless --convert-to $format --outdir . "$sheet" >/dev/null
    done
done
soffice --headless --convert-to xlsx cells.fods >/dev/null
soffice --headless --convert-to ods cells.fods >/dev/null
soffice --headless --convert-to xls cells.fods >/dev/null
# UTF-8, comma, text quoted where needed, cells as shown, every worksheet (cells-<name>.csv).
soffice --headless --convert-to "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1" \
    cells.fods >/dev/null

python3 - <<'PY'
import zipfile

def xlsx(name, sheet, compress=zipfile.ZIP_DEFLATED):
    parts = [
        ("[Content_Types].xml",
         '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
         '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
         '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/></Types>'),
        ("_rels/.rels",
         '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
         '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>'),
        ("xl/workbook.xml",
         '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
         'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Labels" sheetId="1" r:id="rId1"/></sheets></workbook>'),
        ("xl/_rels/workbook.xml.rels",
         '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
         '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>'),
        ("xl/worksheets/sheet1.xml", sheet),
    ]
    with zipfile.ZipFile(name, "w", compress) as z:
        for part, data in parts:
            z.writestr(zipfile.ZipInfo(part, date_time=(2024, 1, 1, 0, 0, 0)), data, compress_type=compress, compresslevel=9)

head = '<?xml version="1.0" encoding="UTF-8"?>'
rows = ('<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
        '<row r="1"><c r="A1" t="inlineStr"><is><t>&e;</t></is></c></row></sheetData></worksheet>')
# Billion laughs: entities that each stand for ten of the one before.
laughs = head + '<!DOCTYPE worksheet [<!ENTITY a "lol">' + ''.join(
    '<!ENTITY %s "%s">' % (chr(98 + i), ('&%s;' % chr(97 + i)) * 10) for i in range(8)) + '<!ENTITY e "&i;">]>' + rows
xlsx("laughs.xlsx", laughs)
xlsx("external.xlsx", head + '<!DOCTYPE worksheet [<!ENTITY e SYSTEM "file:///etc/passwd">]>' + rows)
# 100 MB of spaces inside a cell: a thousand to one.
bomb = (head + '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
        '<row r="1"><c r="A1" t="inlineStr"><is><t>' + ' ' * (100 << 20) + '</t></is></c></row></sheetData></worksheet>')
xlsx("bomb.xlsx", bomb)

# A real workbook cut off halfway.
data = open("cells.xlsx", "rb").read()
open("truncated.xlsx", "wb").write(data[: len(data) // 2])

# An OpenDocument text, not a spreadsheet, named as one.
with zipfile.ZipFile("letter.ods", "w") as z:
    z.writestr(zipfile.ZipInfo("mimetype", date_time=(2024, 1, 1, 0, 0, 0)), "application/vnd.oasis.opendocument.text")
    z.writestr(zipfile.ZipInfo("content.xml", date_time=(2024, 1, 1, 0, 0, 0)),
               head + '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"/>')
PY
