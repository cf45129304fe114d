// A worksheet's rows are handed to the list reader as the tab-separated text a spreadsheet
// copies its cells as, every cell that holds a separator, quote or line break quoted: so there
// is one owner of each rule of reading a list, whatever the list came in. Number cells are
// plain digits ("2.5"), which the reader's decimal point (that of a tab-separated list) reads
// as the number they are.
#include "import/workbook.h"

#include <QCoreApplication>

#include "import/ods.h"
#include "import/xlsx.h"

namespace {

// How much text gathers before the reader takes it, so that it never holds a whole sheet.
constexpr qsizetype pieceChars = 1 << 20;

bool needsQuotes(const QString &cell)
{
    for (const QChar c : cell)
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'"' || c == u',' || c == u';')
            return true;
    return false;
}

class SheetText {
public:
    explicit SheetText(Rows::Reader &reader) : m_reader(reader) {}

    void row(qint64 number, const QStringList &cells)
    {
        // Empty rows between keep the sheet's row numbers, which the import note names.
        for (; m_rows < number - 1; ++m_rows)
            m_text += u'\n';
        ++m_rows;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                m_text += u'\t';
            if (needsQuotes(cells[i])) {
                m_text += u'"';
                m_text += QString(cells[i]).replace(u'"', QStringLiteral("\"\""));
                m_text += u'"';
            } else {
                m_text += cells[i];
            }
        }
        m_text += u'\n';
        if (m_text.size() >= pieceChars)
            flush();
    }

    void flush()
    {
        m_reader.add(m_text);
        m_text.resize(0);
    }

private:
    Rows::Reader &m_reader;
    QString m_text;
    qint64 m_rows = 0;
};

} // namespace

namespace Workbook {

QString sentence(Problem problem, const QString &worksheet, const QStringList &worksheets)
{
    switch (problem) {
    case Problem::damaged:
        break;
    case Problem::tooLarge:
        return QCoreApplication::translate("Workbook", "This workbook unpacks to more than 256 MB, far more than a list of labels, "
                              "so nothing was added.");
    case Problem::declarations:
        return QCoreApplication::translate("Workbook", "This workbook holds XML declarations that spreadsheet programs never write, "
                              "so it was not read and nothing was added.");
    case Problem::noWorksheet:
        if (worksheets.isEmpty())
            return QCoreApplication::translate("Workbook", "This workbook has no worksheets, so nothing was added.");
        return QCoreApplication::translate("Workbook", "This workbook has no worksheet named \"%1\"; its worksheets are %2.")
            .arg(worksheet, QStringLiteral("\"%1\"").arg(worksheets.join(QStringLiteral("\", \""))));
    }
    return QCoreApplication::translate("Workbook", "This workbook is damaged or incomplete, so nothing was added.");
}

bool opens(const QByteArray &bytes) { return Container(bytes).isOpen(); }

std::optional<Result> read(const QByteArray &bytes, const Options &options, const Rows::Enough &enough)
{
    Container container(bytes);
    if (!container.isOpen())
        return std::nullopt;
    Rows::Layout layout = options.layout;
    layout.separator.reset();
    Rows::Reader reader(enough, layout);
    SheetText text(reader);
    qint64 rows = 0;
    const OnRow onRow = [&](qint64 number, const QStringList &cells) {
        text.row(number, cells);
        return options.mostRows == 0 || ++rows < options.mostRows;
    };
    std::optional<Read> read = Xlsx::read(container, options.worksheet, onRow);
    if (!read)
        read = Ods::read(container, options.worksheet, onRow);
    if (!read)
        return std::nullopt;
    if (read->problem)
        return Result{.refusal = sentence(*read->problem, options.worksheet, read->worksheets),
                      .worksheets = read->worksheets};
    text.flush();
    return Result{.imported = reader.finish(), .worksheet = read->worksheet, .worksheets = read->worksheets};
}

} // namespace Workbook
