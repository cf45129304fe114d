/*
 * Answers the view from the store's current document and turns each write into a changed copy
 * handed back to the store under an undo name. No document state is kept here, so a read after a
 * write shows what the store now holds. The store's docChanged is passed on as changed, which
 * makes bound properties read again. Without a store, reads come from a default document and
 * writes do nothing.
 */
#include "sheetform.h"

#include <QCoreApplication>

#include "recentsheets.h"

#include "barcode/symbology.h"
#include "doc/catalogue.h"
#include "doc/sheets.h"
#include "sheet/geometry.h"
#include "sheet/layout.h"

#include <QRegularExpression>

namespace {

const QString customID = QStringLiteral("custom");

} // namespace

SheetForm::SheetForm(QObject *parent)
    : QObject(parent), m_choices(new SheetChoices(Catalogue::installed(), this))
{
    m_choices->setRecent(RecentSheets::names());
}

void SheetForm::setStore(Store *store)
{
    // Setting the same store again must stop here, or a second connection would emit changed twice
    // for one edit.
    if (m_store == store)
        return;
    // The old store may live on, and its edits must no longer reach this form.
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (store)
        connect(store, &Store::docChanged, this, &SheetForm::changed);
    Q_EMIT storeChanged();
    // The new store brings another document without sending docChanged, so the views are told
    // here.
    Q_EMIT changed();
}

const LabelDoc &SheetForm::doc() const
{
    // Static, because a reference to it is returned and must outlive the call.
    static const LabelDoc none;
    return m_store ? m_store->doc() : none;
}

// The change runs on a copy, so the store sees one finished document and never a half-made one.
template<typename Change> void SheetForm::edit(const Store::Edit &named, Change change)
{
    if (!m_store)
        return;
    LabelDoc next = m_store->doc();
    change(next);
    m_store->setDoc(std::move(next), named);
}

int SheetForm::symbology() const { return int(doc().symbology); }

void SheetForm::setSymbology(int type)
{
    if (type < 0 || type >= int(Symbologies::all.size()))
        return;
    edit({QCoreApplication::translate("Undo", "Barcode type")}, [&](LabelDoc &next) { next.symbology = Symbology(type); });
}

QString SheetForm::typeHelp() const
{
    return QCoreApplication::translate("SheetForm", "%1 A row can choose its own type on the Labels tab.")
        .arg(Symbologies::helpText(doc().symbology));
}

bool SheetForm::showText() const { return doc().showText; }

void SheetForm::setShowText(bool on)
{
    edit({QCoreApplication::translate("Undo", "Text line")}, [&](LabelDoc &next) { next.showText = on; });
}

bool SheetForm::borders() const { return doc().borders; }

void SheetForm::setBorders(bool on)
{
    edit({QCoreApplication::translate("Undo", "Borders")}, [&](LabelDoc &next) { next.borders = on; });
}

bool SheetForm::setPrinterResolution(const QString &typed)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,9})\\s*(dpi)?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    std::optional<int> dpi;
    if (!typed.trimmed().isEmpty()) {
        const QRegularExpressionMatch match = form.match(typed);
        if (!match.hasMatch())
            return false;
        // At most nine digits reach toInt, so the largest, 999999999, still fits an int.
        const int number = match.captured(1).toInt();
        if (number != 0 && !PrinterResolution::valid(number))
            return false;
        if (number != 0)
            dpi = number;
    }
    // Typing the value already in force, or 0 when none is set, succeeds without making an edit.
    if (dpi != doc().printerDPI)
        edit({QCoreApplication::translate("Undo", "Printer resolution")}, [&](LabelDoc &next) { next.printerDPI = dpi; });
    return true;
}

QString SheetForm::sheetName() const
{
    // Asked first because a catalogue sheet also lies in the document as "custom"; its id tells
    // the two apart.
    if (const Catalogue::Entry *entry = Catalogue::chosen(Catalogue::installed(), doc()))
        return entry->sheet.id;
    // An unknown id means the first built-in sheet, which is the sheet in force then.
    return custom() ? customID : doc().sheet().id;
}

QString SheetForm::sheetTitle() const
{
    if (const Catalogue::Entry *entry = Catalogue::chosen(Catalogue::installed(), doc()))
        return entry->sheet.name;
    return custom() ? SheetChoices::customTitle() : Sheets::title(doc().sheet());
}

void SheetForm::chooseSheet(const QString &name)
{
    if (!m_store)
        return;
    const Catalogue::Entry *entry = nullptr;
    if (name != customID && !Sheets::preset(name)) {
        // Looked up before the edit, so an unknown name changes neither the document nor the
        // recent sheets.
        entry = Catalogue::find(Catalogue::installed(), name);
        if (!entry)
            return;
    }
    edit({QCoreApplication::translate("Undo", "Sheet")}, [&](LabelDoc &next) {
        if (entry) {
            Catalogue::choose(next, *entry);
            return;
        }
        next.sheetID = name;
        // Chosen as the user's own, a catalogue sheet's numbers are the start of a custom sheet.
        if (name == customID) {
            // The sizes stay, but the maker's id and name go, so the sheet no longer passes for
            // the catalogue's.
            next.custom.id = SheetSpec().id;
            next.custom.name = SheetSpec().name;
        }
    });
    RecentSheets::use(name);
    m_choices->setRecent(RecentSheets::names());
}

bool SheetForm::custom() const
{
    return doc().sheetID == customID && !Catalogue::chosen(Catalogue::installed(), doc());
}

void SheetForm::setColumns(int columns)
{
    edit({QCoreApplication::translate("Undo", "Custom sheet"), QStringLiteral("columns")}, [&](LabelDoc &next) { next.custom.columns = columns; });
}

void SheetForm::setRows(int rows)
{
    edit({QCoreApplication::translate("Undo", "Custom sheet"), QStringLiteral("rows")}, [&](LabelDoc &next) { next.custom.rows = rows; });
}

QString SheetForm::problem() const { return Geometry::problem(doc().sheet()).value_or(QString()); }

void SheetForm::setStart(int start)
{
    // Held to the sheet in force before the edit, so the stored start is a position that sheet
    // has.
    const int held = Layout::clampedStart(start, Layout::perPage(doc().sheet()));
    edit({QCoreApplication::translate("Undo", "Start position"), QStringLiteral("start")}, [&](LabelDoc &next) { next.start = held; });
}

int SheetForm::perSheet() const
{
    return Layout::lastStart(Layout::perPage(doc().sheet()));
}

QString SheetForm::startTitle() const
{
    return QCoreApplication::translate("SheetForm", "Start at label %L1 of %L2").arg(start()).arg(perSheet());
}

void SheetForm::setLength(Length which, double millimetres)
{
    // The view can pass a number outside the enum; negatives are turned away before the cast to
    // size_t would make them huge.
    if (!m_store || which < 0 || size_t(which) >= Geometry::lengths.size())
        return;
    m_store->setCustom(Geometry::SheetLength(which), millimetres);
}
