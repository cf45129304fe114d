// The heading test of a list's first line: the words that title a column in the languages of
// the spreadsheets our users keep their lists in, and what makes a cell a heading.
#include "import/headings.h"

#include "import/quantitynumber.h"

#include "barcode/symbology.h"

#include <algorithm>

namespace {

// English, then German, French, Spanish, Italian, Dutch, Portuguese, Polish and Swedish: the
// words that title a column of codes, articles, names, quantities, numbers or types.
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
    // A quantity column titled "Qty" or "Anzahl".
    return cells.size() >= 3 && !cells[2].isEmpty() && !number(cells[2], decimalComma);
}

} // namespace Rows
