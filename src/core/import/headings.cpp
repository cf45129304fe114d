// The heading test of a list's first line: the words that title a column in the languages of
// the spreadsheets our users keep their lists in, and what makes a cell a heading.
#include "import/headings.h"

#include "import/quantitynumber.h"

#include "barcode/symbology.h"

#include <algorithm>

namespace {

// English, then German, French, Spanish, Italian, Dutch, Portuguese, Polish, Swedish, Finnish,
// Czech, Russian, Greek, Turkish and Japanese: the words, and the abbreviations spreadsheets
// use, that title a column of codes, articles, names, quantities, numbers or types.
const char16_t *const headingWordList[] = {
    u"code", u"codes", u"barcode", u"barcodes", u"sku", u"skus", u"value", u"data", u"ean",
    u"upc", u"gtin", u"qr", u"item", u"items", u"product", u"products", u"article",
    // de
    u"strichcode", u"artikel", u"artikelnummer", u"artikelnr", u"bezeichnung", u"beschreibung",
    u"name", u"menge", u"anzahl", u"stückzahl", u"nummer", u"typ", u"produkt", u"produkte",
    // fr
    u"articles", u"référence", u"réf", u"désignation", u"description", u"libellé", u"nom",
    u"quantité", u"qté", u"nombre", u"numéro", u"type", u"produit", u"produits",
    // es
    u"código", u"códigos", u"artículo", u"artículos", u"descripción", u"cantidad",
    u"número", u"tipo", u"producto", u"productos", u"referencia",
    // it
    u"codice", u"codici", u"articolo", u"articoli", u"descrizione", u"nome", u"quantità",
    u"numero", u"prodotto", u"prodotti",
    // nl
    u"streepjescode", u"artikelen", u"omschrijving", u"naam", u"aantal", u"hoeveelheid",
    u"producten",
    // pt
    u"artigo", u"artigos", u"descrição", u"quantidade", u"produto", u"produtos", u"referência",
    // pl
    u"kod", u"kody", u"artykuł", u"towar", u"towary", u"opis", u"nazwa", u"ilość", u"liczba",
    u"numer", u"pozycja",
    // sv
    u"streckkod", u"vara", u"varor", u"beskrivning", u"benämning", u"namn", u"antal", u"mängd",
    // fi
    u"viivakoodi", u"koodi", u"tuote", u"tuotteet", u"nimi", u"kuvaus", u"määrä", u"nimike",
    // cs
    u"kód", u"název", u"popis", u"množství", u"zboží", u"položka",
    // ru
    u"штрихкод", u"штрих", u"код", u"коды", u"артикул", u"товар", u"товары", u"наименование",
    u"название", u"описание", u"количество", u"кол", u"номер", u"тип", u"продукт",
    // el
    u"κωδικός", u"κώδικας", u"είδος", u"είδη", u"περιγραφή", u"ονομασία", u"ποσότητα", u"προϊόν",
    u"τύπος",
    // tr
    u"barkod", u"ürün", u"ürünler", u"adı", u"açıklama", u"miktar", u"adet", u"stok",
    // ja
    u"バーコード", u"コード", u"商品名", u"商品", u"品番", u"品名", u"品目", u"商品コード", u"型番",
    u"数量", u"個数", u"名称", u"品目コード", u"jan", u"janコード",
    // abbreviations: code, reference, quantity
    u"cód", u"cod", u"ref", u"nr", u"qty", u"pcs", u"desc",
};

// Whole cells: every heading word alone, and these phrases (words joined by single spaces, as
// "Code-barres" and "Numéro d'article" are read).
const char16_t *const headingPhraseList[] = {
    u"bar code", u"bar codes", u"sku code", u"product code", u"product codes", u"item code",
    u"item codes", u"item number", u"article code", u"article number", u"ean code", u"upc code",
    u"qr code", u"code value", u"barcode value", u"barcode data",
    u"artikel nr", u"code barre", u"code barres", u"codes barres", u"code article",
    u"code produit", u"numéro d article", u"código de barras", u"código de artículo",
    u"código de producto", u"codice a barre", u"codice articolo", u"codice prodotto",
    u"código do produto", u"código do artigo", u"kod kreskowy", u"kod towaru", u"kod produktu",
    u"art nr", u"artikel no", u"item no", u"item nr", u"ref no", u"cód barras",
    u"cod barras", u"čárový kód", u"kód zboží", u"штрих код", u"код товара", u"γραμμωτός κώδικας",
    u"ürün kodu", u"stok kodu", u"ürün adı", u"nimike nro", u"tuote nro",
};

template <size_t N>
QSet<QString> setOf(const char16_t *const (&list)[N])
{
    QSet<QString> set;
    for (const char16_t *entry : list)
        set.insert(QString::fromUtf16(entry));
    return set;
}

bool hasNumber(QStringView text)
{
    const auto codePoints = text.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](char32_t c) { return QChar::isNumber(c); });
}

bool hasLetter(QStringView text)
{
    const auto codePoints = text.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](char32_t c) { return QChar::isLetter(c); });
}

// The runs of letters of a text; everything else separates them.
QStringList words(QStringView text)
{
    QStringList words;
    QString word;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isLetter(c)) {
            word.append(QChar::fromUcs4(c));
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

bool codeCellIsHeading(const QString &cell, const std::optional<QStringList> &next)
{
    const QStringList cellWords = words(cell);
    if (cellWords.isEmpty() || hasNumber(cell))
        return false;
    const QSet<QString> &known = Rows::headingWords();
    if (std::none_of(cellWords.begin(), cellWords.end(),
                     [&](const QString &word) { return known.contains(word); }))
        return false;
    if (Rows::headingPhrases().contains(cellWords.join(u' ')))
        return true;
    // A cell like "Our codes" heads a column when the line below holds a code with digits.
    const QString nextCode = next && !next->isEmpty() ? next->first() : QString();
    return hasNumber(nextCode);
}

} // namespace

namespace Rows {

const QSet<QString> &headingWords()
{
    static const QSet<QString> set = setOf(headingWordList);
    return set;
}

const QSet<QString> &headingPhrases()
{
    static const QSet<QString> set = setOf(headingPhraseList).unite(headingWords());
    return set;
}

bool looksLikeHeading(const QStringList &cells, const std::optional<QStringList> &next,
                      bool decimalComma)
{
    const QString cell = cells.isEmpty() ? QString() : cells.first().toLower();
    if (codeCellIsHeading(cell, next))
        return true;
    // A code column titled with a barcode type: "EAN", "QR code", "GTIN-13".
    if (hasLetter(cell) && Symbologies::named(cell))
        return true;
    // A quantity column titled "Qty" or "Anzahl"; a quantity that is no number but holds digits
    // ("-3", "2-3") is a row's, not a title.
    return cells.size() >= 3 && hasLetter(cells[2]) && !hasNumber(cells[2]) && !number(cells[2], decimalComma);
}

} // namespace Rows
