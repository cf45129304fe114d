/*
 * Keeps the path of a list file and the user's choices for reading it, and shows a preview that
 * follows them. Each setter of a choice ignores a value already in force, otherwise stores it and
 * calls reread(), which renews the shown reading and the refusal and then emits changed(). The
 * menu texts, rows and notes are worked out from that state when asked for. The import itself is
 * given the path and the same choices, not the previewed rows.
 */
#include "importform.h"

#include <QCoreApplication>

#include "barcode/symbology.h"
#include "import/choicenames.h"
#include "import/importnote.h"
#include "listimport.h"

#include <QFileInfo>

ImportForm::ImportForm(QObject *parent) : QObject(parent) {}

void ImportForm::setStore(Store *store)
{
    if (m_store == store)
        return;
    m_store = store;
    Q_EMIT storeChanged();
}

void ImportForm::setPath(const QString &path)
{
    if (m_path == path)
        return;
    m_path = path;
    // Choices made for one file say nothing about the next, so a new path starts with automatic
    // reading. The found encoding and separator must go too: reread() sets them only under
    // conditions, and the old file's could otherwise stay in the menus.
    m_choices = {};
    m_foundEncoding.reset();
    m_foundSeparator.reset();
    // At this signal the shown reading is still that of the previous path; changed(), emitted by
    // reread(), announces the new one.
    Q_EMIT pathChanged();
    reread();
}

QString ImportForm::fileName() const { return QFileInfo(m_path).fileName(); }

void ImportForm::reread()
{
    const ListReading::File read = ListReading::previewFile(m_path, shownRows, m_choices);
    m_refusal = ListImport::refusal(m_path, read).value_or(QString());
    m_shown = read.list;
    // The menus' first entries name what the file's own reading found.
    if (!m_choices.encoding && m_shown.reading)
        m_foundEncoding = m_shown.reading->encoding;
    // With a separator chosen by the user, the reading would report that choice rather than what
    // the file itself suggests. The earlier finding is therefore kept: if a semicolon was found
    // and the user tries the tab, the first entry still names the semicolon.
    if (!m_choices.layout.separator && !m_shown.problem)
        m_foundSeparator = m_shown.imported.separator;
    Q_EMIT changed();
}

QStringList ImportForm::encodings() const
{
    QStringList names{m_foundEncoding ? QCoreApplication::translate("ImportForm", "Automatic: %1").arg(TextFile::encodingName(*m_foundEncoding))
                                      : QCoreApplication::translate("ImportForm", "Automatic")};
    for (const TextFile::Encoding encoding : ChoiceNames::encodings)
        names.append(TextFile::encodingName(encoding));
    return names;
}

int ImportForm::encoding() const
{
    if (!m_choices.encoding)
        return 0;
    const auto &all = ChoiceNames::encodings;
    // Entry 0 is the automatic one, so the encoding at position 1 of the table is entry 2.
    // setEncoding() takes its values from this same table, so the search finds them.
    return int(std::find(all.begin(), all.end(), *m_choices.encoding) - all.begin()) + 1;
}

void ImportForm::setEncoding(int index)
{
    const auto &all = ChoiceNames::encodings;
    // Stays empty, meaning automatic, for entry 0 and for an index outside the menu.
    std::optional<TextFile::Encoding> chosen;
    if (index >= 1 && index <= int(all.size()))
        chosen = all[index - 1];
    if (chosen == m_choices.encoding)
        return;
    m_choices.encoding = chosen;
    reread();
}

QStringList ImportForm::separators() const
{
    QStringList names{m_foundSeparator ? QCoreApplication::translate("ImportForm", "Automatic: %1").arg(ChoiceNames::separatorName(*m_foundSeparator))
                                       : QCoreApplication::translate("ImportForm", "Automatic")};
    // A zero in the table stands for no separator at all and is named as such.
    for (const char16_t separator : ChoiceNames::separators)
        names.append(ChoiceNames::separatorName(separator ? std::optional(QChar(separator)) : std::nullopt));
    return names;
}

int ImportForm::separator() const
{
    if (!m_choices.layout.separator)
        return 0;
    // Turns the choice of no separator back into the table's zero, so that the search below can
    // find it.
    const char16_t chosen = m_choices.layout.separator->value_or(QChar(0)).unicode();
    const auto &all = ChoiceNames::separators;
    return int(std::find(all.begin(), all.end(), chosen) - all.begin()) + 1;
}

void ImportForm::setSeparator(int index)
{
    const auto &all = ChoiceNames::separators;
    // The outer optional says whether the user chose at all, the inner one which character, if
    // any. The conditional below yields an inner optional, so even its empty result sets the outer
    // one: "no separator" stays distinct from "automatic".
    std::optional<std::optional<QChar>> chosen;
    if (index >= 1 && index <= int(all.size()))
        chosen = all[index - 1] ? std::optional(QChar(all[index - 1])) : std::nullopt;
    if (chosen == m_choices.layout.separator)
        return;
    m_choices.layout.separator = chosen;
    reread();
}

// indexOf gives -1 when the shown worksheet is not in the list, as with a file that has none; the
// menu then stands at 0.
int ImportForm::worksheet() const { return std::max(0, int(m_shown.worksheets.indexOf(m_shown.worksheet))); }

void ImportForm::setWorksheet(int index)
{
    // Compared with the worksheet shown, not with the stored choice, so picking the one already on
    // view reads nothing again.
    if (index < 0 || index >= m_shown.worksheets.size() || index == worksheet())
        return;
    m_choices.worksheet = m_shown.worksheets[index];
    reread();
}

void ImportForm::setFirstRow(int row)
{
    row = std::max(row, 0);
    if (row == m_choices.layout.firstRow)
        return;
    m_choices.layout.firstRow = row;
    reread();
}

QStringList ImportForm::columnNames() const
{
    QStringList names{QCoreApplication::translate("ImportForm", "None")};
    for (int column = 0; column < columnCount; ++column)
        names.append(ChoiceNames::columnName(column));
    return names;
}

void ImportForm::setColumn(int which, int index)
{
    // Entry 0, "None", becomes column -1, and entry 3 becomes column 2. An index past the end
    // gives the last column, columnCount - 1.
    const int column = std::clamp(index, 0, columnCount) - 1;
    if (m_choices.layout.columns[which] == column)
        return;
    m_choices.layout.columns[which] = column;
    reread();
}

QVariantList ImportForm::rows() const
{
    QVariantList rows;
    // first() must not be asked for more rows than there are, hence the smaller of the two counts.
    for (const LabelRow &row : m_shown.imported.rows.first(std::min(shownRows, m_shown.imported.rows.size())))
        rows.append(QStringList{row.code, row.text, QString::number(row.quantity),
                                row.symbology ? Symbologies::displayName(*row.symbology) : QString()});
    return rows;
}

QString ImportForm::lines() const
{
    const Rows::Import &read = m_shown.imported;
    QStringList lines;
    // A title without a recorded row number is numbered by its position: the second one becomes
    // "Row 2". The title's own text is filled in last, so a "%1" within it is not taken for a
    // placeholder.
    for (qsizetype i = 0; i < read.title.size(); ++i)
        lines.append(QCoreApplication::translate("ImportForm", "Row %1 is a title, left out: %2")
                         .arg(i < read.titleRows.size() ? read.titleRows[i] : i + 1)
                         .arg(read.title[i]));
    if (read.heading)
        lines.append(QCoreApplication::translate("ImportForm", "Row %1 is the heading, left out: %2").arg(read.headingRow).arg(read.heading->join(u", ")));
    if (lines.isEmpty())
        lines.append(QCoreApplication::translate("ImportForm", "No title or heading: every row with a code is a label."));
    return lines.join(u'\n');
}

QString ImportForm::notes() const
{
    // The import note without its count of rows and the title and heading said above.
    Rows::Import read = m_shown.imported;
    // Cleared in a copy, because lines() still needs the heading and titles of the shown reading.
    read.heading.reset();
    read.title.clear();
    const QString note = Rows::importNote(read, m_shown.repairs);
    // The first sentence ends at the first ". " and is cut off with it: "A. B. C." leaves "B. C.".
    // A note of a single sentence has no such place and gives an empty text.
    const qsizetype end = note.indexOf(QStringLiteral(". "));
    return end < 0 ? QString() : note.sliced(end + 2);
}

QString ImportForm::importList()
{
    if (!m_store)
        return {};
    return ListImport::import(*m_store, m_path, m_choices);
}
