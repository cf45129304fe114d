// Sizes in millimetres; sheets measured in inches are stored in exact millimetres.
#include "doc/sheets.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

// How a built-in sheet's name reads: each kind is one whole sentence for the translators, with
// the sizes as its name gives them (inches stay inches; the 57 x 32 mm roll is 57.15 x 31.75).
enum class Kind { a4, a4FullPage, letter, roll, rollInInches, shipping, shippingInInches };

struct Title {
    Kind kind;
    double width = 0, height = 0;
    // The millimetres that follow a roll's inches.
    double widthMM = 0, heightMM = 0;
};

struct Preset {
    const char16_t *id;
    // Stored, and looked up by scripts and documents: never translated.
    const char16_t *name;
    Title title;
    double pageWidth, pageHeight;
    // Their product is the number of labels per sheet that the name promises: 3 columns by 7 rows
    // for "a4-21".
    int columns, rows;
    // The gaps are the bare space between labels, not the distance from one label's edge to the
    // next. For "letter-30", left 4.7625, three labels of 66.675 and two gaps of 3.175 come to
    // 211.1375, which leaves 4.7625 on the right of a 215.9 page.
    double labelWidth, labelHeight, top, left, gapX, gapY;
};

// clang-format off
constexpr Preset table[] = {
    {u"a4-21", u"A4, 21 labels, 63.5 x 38.1 mm", {Kind::a4, 63.5, 38.1}, 210, 297, 3, 7, 63.5, 38.1, 15.15, 7.25, 2.54, 0},
    {u"a4-24", u"A4, 24 labels, 63.5 x 33.9 mm", {Kind::a4, 63.5, 33.9}, 210, 297, 3, 8, 63.5, 33.9, 12.9, 7.25, 2.54, 0},
    {u"a4-40", u"A4, 40 labels, 45.7 x 25.4 mm", {Kind::a4, 45.7, 25.4}, 210, 297, 4, 10, 45.7, 25.4, 21.5, 9.7, 2.6, 0},
    {u"a4-65", u"A4, 65 labels, 38.1 x 21.2 mm", {Kind::a4, 38.1, 21.2}, 210, 297, 5, 13, 38.1, 21.2, 10.7, 4.75, 2.54, 0},
    {u"letter-30", u"US Letter, 30 labels, 2.625 x 1 in", {Kind::letter, 2.625, 1}, 215.9, 279.4, 3, 10, 66.675, 25.4, 12.7, 4.7625, 3.175, 0},
    {u"a4-10", u"A4, 10 labels, 99.1 x 57 mm", {Kind::a4, 99.1, 57}, 210, 297, 2, 5, 99.1, 57, 6, 4.65, 2.5, 0},
    {u"a4-14", u"A4, 14 labels, 99.1 x 38.1 mm", {Kind::a4, 99.1, 38.1}, 210, 297, 2, 7, 99.1, 38.1, 15.15, 4.65, 2.5, 0},
    {u"a4-16", u"A4, 16 labels, 99.1 x 33.9 mm", {Kind::a4, 99.1, 33.9}, 210, 297, 2, 8, 99.1, 33.9, 12.9, 4.65, 2.5, 0},
    {u"a4-27", u"A4, 27 labels, 63.5 x 29.6 mm", {Kind::a4, 63.5, 29.6}, 210, 297, 3, 9, 63.5, 29.6, 15.3, 7.25, 2.54, 0},
    {u"a4-44", u"A4, 44 labels, 48.5 x 25.4 mm", {Kind::a4, 48.5, 25.4}, 210, 297, 4, 11, 48.5, 25.4, 8.8, 8, 0, 0},
    {u"a4-1", u"A4, 1 full-page label", {Kind::a4FullPage}, 210, 297, 1, 1, 199.6, 289.1, 4.1, 5.2, 0, 0},
    {u"letter-10", u"US Letter, 10 labels, 4 x 2 in", {Kind::letter, 4, 2}, 215.9, 279.4, 2, 5, 101.6, 50.8, 12.7, 3.96875, 4.7625, 0},
    {u"letter-20", u"US Letter, 20 labels, 4 x 1 in", {Kind::letter, 4, 1}, 215.9, 279.4, 2, 10, 101.6, 25.4, 12.7, 3.96875, 4.7625, 0},
    {u"letter-80", u"US Letter, 80 labels, 1.75 x 0.5 in", {Kind::letter, 1.75, 0.5}, 215.9, 279.4, 4, 20, 44.45, 12.7, 12.7, 7.62, 7.9375, 0},
    {u"roll-50x25", u"Label printer roll, 50 x 25 mm", {Kind::roll, 50, 25}, 50, 25, 1, 1, 50, 25, 0, 0, 0, 0},
    {u"roll-40x30", u"Label printer roll, 40 x 30 mm", {Kind::roll, 40, 30}, 40, 30, 1, 1, 40, 30, 0, 0, 0, 0},
    {u"roll-57x32", u"Label printer roll, 2.25 x 1.25 in (57 x 32 mm)", {Kind::rollInInches, 2.25, 1.25, 57, 32}, 57.15, 31.75, 1, 1, 57.15, 31.75, 0, 0, 0, 0},
    {u"roll-100x50", u"Label printer roll, 100 x 50 mm", {Kind::roll, 100, 50}, 100, 50, 1, 1, 100, 50, 0, 0, 0, 0},
    {u"roll-100x150", u"Shipping label, 100 x 150 mm", {Kind::shipping, 100, 150}, 100, 150, 1, 1, 100, 150, 0, 0, 0, 0},
    {u"roll-4x6", u"Shipping label, 4 x 6 in", {Kind::shippingInInches, 4, 6}, 101.6, 152.4, 1, 1, 101.6, 152.4, 0, 0, 0, 0},
};
// clang-format on

std::vector<SheetSpec> build()
{
    std::vector<SheetSpec> sheets;
    // Values are matched to SheetSpec's fields by position alone. Swapping two doubles, such as
    // top and left, would still compile and shift the labels, so both structs and this list must
    // change together.
    for (const Preset &p : table)
        sheets.push_back({QString::fromUtf16(p.id), QString::fromUtf16(p.name), p.pageWidth,
                          p.pageHeight, p.columns, p.rows, p.labelWidth, p.labelHeight, p.top,
                          p.left, p.gapX, p.gapY});
    return sheets;
}

// As the user's language writes it: "63,5" in German; never grouped, as no size reaches 1000.
QString number(double value) { return QLocale().toString(value, 'f', QLocale::FloatingPointShortest); }

QString titleOf(const Preset &p)
{
    const Title &t = p.title;
    const int labels = p.columns * p.rows;
    const QString w = number(t.width), h = number(t.height);
    switch (t.kind) {
    case Kind::a4:
        //: An A4 sheet: how many labels, then a label's width and height
        return QCoreApplication::translate("Sheets", "A4, %Ln labels, %1 x %2 mm", nullptr, labels).arg(w, h);
    case Kind::a4FullPage:
        return QCoreApplication::translate("Sheets", "A4, 1 full-page label");
    case Kind::letter:
        //: A US Letter sheet: how many labels, then a label's width and height in inches
        return QCoreApplication::translate("Sheets", "US Letter, %Ln labels, %1 x %2 in", nullptr, labels).arg(w, h);
    case Kind::roll:
        return QCoreApplication::translate("Sheets", "Label printer roll, %1 x %2 mm").arg(w, h);
    case Kind::rollInInches:
        //: A label's width and height in inches, then rounded to millimetres
        return QCoreApplication::translate("Sheets", "Label printer roll, %1 x %2 in (%3 x %4 mm)")
            .arg(w, h, number(t.widthMM), number(t.heightMM));
    case Kind::shipping:
        return QCoreApplication::translate("Sheets", "Shipping label, %1 x %2 mm").arg(w, h);
    case Kind::shippingInInches:
        //: A label's width and height in inches
        return QCoreApplication::translate("Sheets", "Shipping label, %1 x %2 in").arg(w, h);
    }
    return QString::fromUtf16(p.name);
}

} // namespace

namespace Sheets {

const std::vector<SheetSpec> &presets()
{
    // Built on the first call and kept until the program ends, so references and iterators into it
    // stay valid between calls.
    static const std::vector<SheetSpec> sheets = build();
    return sheets;
}

const SheetSpec *preset(const QString &id)
{
    const auto &sheets = presets();
    const auto found = std::find_if(sheets.begin(), sheets.end(), [&](const SheetSpec &s) { return s.id == id; });
    return found == sheets.end() ? nullptr : &*found;
}

QString title(const SheetSpec &sheet)
{
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&](const Preset &p) { return sheet.id == QStringView(p.id); });
    return found == std::end(table) ? sheet.name : titleOf(*found);
}

} // namespace Sheets
