// Reads the inputs, applies the settings, then performs the actions in a fixed order: the
// document file, the PDF, the preview picture, the findings of the checks, the summary.
#include "batch.h"

#include <QCoreApplication>
#include "batchfiles.h"

#include "documentrows.h"
#include "preview.h"
#include "store.h"
#include "summary.h"

#include "barcode/symbology.h"
#include "doc/catalogue.h"
#include "doc/docfile.h"
#include "doc/sheets.h"
#include "import/importnote.h"
#include "import/listreading.h"
#include "sheet/geometry.h"

#include <QEventLoop>

#include "import/choicenames.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// Translated whole, as a translator lines up its columns; the option names stay as they are.
const char *usage = QT_TRANSLATE_NOOP("Batch",
    "Usage: quillmark-batch [--doc FILE] [--list FILE] [settings] [actions]\n"
    "Inputs (neither: a new document):\n"
    "  --doc FILE        a saved document, read as the application reads its own file\n"
    "  --list FILE       a list: CSV or tab-separated text, or an .xlsx or .ods workbook, read\n"
    "                    as the Labels tab imports it; its rows are appended (may be given more\n"
    "                    than once; --csv FILE is the same)\n"
    "  How the lists are read, where it is not worked out from them:\n"
    "    --worksheet NAME  the worksheet of a workbook (default: the first)\n"
    "    --encoding NAME   of a text list: UTF-8, UTF-16, Windows-1252, Mac-Roman, Windows-1250,\n"
    "                      Windows-1251, Windows-1253, Windows-1254, Shift-JIS or CP850\n"
    "    --separator NAME  of a text list: tab, semicolon, comma, or none (one column)\n"
    "    --first-row N     the row of the table's heading or first label; the rows above are its title\n"
    "    --columns C,T,Q,Y the columns of the code, text, quantity and barcode type, by letter or\n"
    "                      number, - for none (default A,B,C,D)\n"
    "  A FILE of - is standard input; documents and lists are at most 256 MB.\n"
    "Settings:\n"
    "  --sheet NAME      a built-in sheet (listed below), \"custom\" for the document's own, or a\n"
    "                    maker's sheet by brand and part number (\"Avery 5160\"); case does not matter\n"
    "  --type NAME       the default barcode type: Code 128, EAN-13, UPC-A, QR, EAN-8, Code 39,\n"
    "                    ITF-14, or any other name the application accepts\n"
    "  --start N         the label position of the first label on the first sheet\n"
    "  --text, --no-text          print the row's text under each code, or not\n"
    "  --borders, --no-borders    draw a border round each label, or not\n"
    "  --dpi N           the printer's resolution in dots per inch (72 to 4800), so that every\n"
    "                    bar is whole printer dots and the checks count dots; 0 for any printer\n"
    "Actions:\n"
    "  --write-doc FILE  write the document as the application saves it\n"
    "  --pdf FILE        write the PDF document, then print the summary\n"
    "  --png FILE        write the preview picture of one sheet\n"
    "    --page N        the sheet, from 1 (default 1)\n"
    "    --ppmm X        pixels per millimetre (default 4; at most 3000 pixels a side)\n"
    "  --check           print each row's problems, one per line, then the summary\n"
    "                    (row N: error: TEXT, row N: too small: TEXT, row N: note: TEXT)\n"
    "  --list-sheets     print every sheet: name, description, labels, paper (tab between)\n"
    "  An output FILE of - is standard output (the report lines then go to standard\n"
    "  error); a device or FIFO is written straight through, a file replaced whole.\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "Exit status: 0 done; 1 --check found rows with errors or an unusable sheet, or\n"
    "--pdf was given a sheet whose labels do not fit; 2 bad arguments or unreadable input.\n");

// Documents of at least this many labels show their progress on a terminal.
constexpr int longDocument = 2000;

// What a --sheet name puts in force: a built-in sheet or "custom" by id, or a catalogue entry.
struct SheetChoice {
    QString id;
    const Catalogue::Entry *entry = nullptr;
};

struct Options {
    std::optional<QString> doc;
    QStringList lists;
    ListReading::Choices reading;
    std::optional<SheetChoice> sheet;
    std::optional<Symbology> type;
    std::optional<int> start;
    std::optional<bool> showText;
    std::optional<bool> borders;
    std::optional<std::optional<int>> printerDPI;
    std::optional<QString> writeDoc;
    std::optional<QString> pdf;
    std::optional<QString> png;
    std::optional<int> page;
    std::optional<double> ppmm;
    bool check = false;
    bool listSheets = false;
    bool help = false;
    bool version = false;
};

// A failure that ends the run with one line on standard error: exit status 2 for bad arguments
// or input, 1 for a sheet nothing can be printed on.
struct Failure {
    QString message;
    int status = 2;
};

// The names --sheet takes: the built-in ids, "custom", then the catalogue's brands and parts.
QStringList sheetNames()
{
    QStringList names;
    for (const SheetSpec &sheet : Sheets::presets())
        names.append(sheet.id);
    names.append(QStringLiteral("custom"));
    for (const Catalogue::Entry &entry : Catalogue::installed().entries)
        names.append(entry.sheet.id);
    return names;
}

// Edits (insertions, deletions, replacements) that turn one text into the other, ignoring case.
qsizetype editDistance(const QString &a, const QString &b)
{
    const QString x = a.toCaseFolded(), y = b.toCaseFolded();
    std::vector<qsizetype> row(size_t(y.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = qsizetype(j);
    for (qsizetype i = 1; i <= x.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const qsizetype above = row[size_t(j)];
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// The three names nearest to an unknown one, nearest first, in list order among equals.
QStringList closestSheets(const QString &name)
{
    QStringList names = sheetNames();
    // The distance grows with each character past the longest name, so a name far longer says
    // nothing more beyond that and is compared by its start only: the work stays bounded.
    qsizetype longest = 0;
    for (const QString &candidate : names)
        longest = std::max(longest, candidate.size());
    const QString compared = name.left(longest + 1);
    std::vector<std::pair<qsizetype, qsizetype>> distances; // distance, index
    for (qsizetype i = 0; i < names.size(); ++i)
        distances.emplace_back(editDistance(compared, names[i]), i);
    const size_t count = std::min<size_t>(3, distances.size());
    std::partial_sort(distances.begin(), distances.begin() + qsizetype(count), distances.end());
    QStringList closest;
    for (size_t i = 0; i < count; ++i)
        closest.append(u'"' + names[distances[i].second] + u'"');
    return closest;
}

// Built-in sheets are looked at first, so the catalogue is read only for other names.
SheetChoice sheetNamed(const QString &name)
{
    for (const SheetSpec &sheet : Sheets::presets())
        if (sheet.id.compare(name, Qt::CaseInsensitive) == 0)
            return {sheet.id};
    if (name.compare(u"custom", Qt::CaseInsensitive) == 0)
        return {QStringLiteral("custom")};
    if (const Catalogue::Entry *entry = Catalogue::find(Catalogue::installed(), name))
        return {entry->sheet.id, entry};
    throw Failure{QCoreApplication::translate("Batch", "There is no sheet \"%1\". The closest are %2 (--list-sheets lists them all).")
                      .arg(name, QLocale().createSeparatedList(closestSheets(name)))};
}

// A catalogue sheet becomes the document's custom sheet, so the document prints the same without
// the catalogue.
void applySheet(LabelDoc &doc, const SheetChoice &choice)
{
    if (choice.entry)
        Catalogue::choose(doc, *choice.entry);
    else
        doc.sheetID = choice.id;
}

// The first column is what --sheet takes, the same in every language; the others are for
// reading, in the user's (LC_ALL=C gives them in English).
void listSheets(QTextStream &out)
{
    for (const Catalogue::Listing &sheet : Catalogue::listings(Catalogue::installed()))
        out << sheet.name << '\t' << sheet.description << '\t' << sheet.labels << '\t' << sheet.paper << '\n';
}

QString sheetList()
{
    QString list;
    for (const SheetSpec &sheet : Sheets::presets())
        list += QStringLiteral("  %1  %2\n").arg(sheet.id, -14).arg(Sheets::title(sheet));
    return QCoreApplication::translate("Batch", "Sheets:\n") + list;
}

Options parse(const QStringList &arguments)
{
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        auto value = [&]() -> QString {
            if (i + 1 >= arguments.size())
                throw Failure{QCoreApplication::translate("Batch", "%1 needs a value.").arg(a)};
            return arguments[++i];
        };
        auto whole = [&](int least) {
            const QString text = value();
            bool ok = false;
            const int number = text.toInt(&ok);
            if (!ok || number < least)
                throw Failure{QCoreApplication::translate("Batch", "%1 needs a whole number of at least %2, not \"%3\".")
                                  .arg(a).arg(least).arg(text)};
            return number;
        };
        if (a == u"--doc") {
            options.doc = value();
        } else if (a == u"--list" || a == u"--csv") {
            options.lists.append(value());
        } else if (a == u"--worksheet") {
            options.reading.worksheet = value();
        } else if (a == u"--encoding") {
            const QString name = value();
            options.reading.encoding = ChoiceNames::encodingNamed(name);
            if (!options.reading.encoding)
                throw Failure{QCoreApplication::translate("Batch", "\"%1\" is not an encoding (--help lists them).").arg(name)};
        } else if (a == u"--separator") {
            const QString name = value();
            const auto separator = ChoiceNames::separatorNamed(name);
            if (!separator)
                throw Failure{QCoreApplication::translate("Batch", "--separator needs tab, semicolon, comma or none, not \"%1\".").arg(name)};
            options.reading.layout.separator = *separator;
        } else if (a == u"--first-row") {
            options.reading.layout.firstRow = whole(1);
        } else if (a == u"--columns") {
            const QString text = value();
            const QStringList names = text.split(u',');
            const auto failed = [&] {
                return Failure{QCoreApplication::translate("Batch", "--columns needs the columns of the code, text, quantity and type, "
                                              "as A,B,C,D (- for none), not \"%1\".").arg(text)};
            };
            if (names.size() > 4)
                throw failed();
            std::array<int, 4> columns = {-1, -1, -1, -1};
            for (qsizetype i = 0; i < names.size(); ++i) {
                const std::optional<int> column = ChoiceNames::columnNamed(names[i]);
                if (!column || (i == 0 && *column < 0))
                    throw failed();
                columns[i] = *column;
            }
            options.reading.layout.columns = columns;
        } else if (a == u"--sheet") {
            options.sheet = sheetNamed(value());
        } else if (a == u"--type") {
            const QString name = value();
            options.type = Symbologies::named(name);
            if (!options.type)
                throw Failure{QCoreApplication::translate("Batch", "\"%1\" is not a barcode type (--help lists them).").arg(name)};
        } else if (a == u"--start") {
            options.start = whole(1);
        } else if (a == u"--text" || a == u"--no-text") {
            options.showText = a == u"--text";
        } else if (a == u"--borders" || a == u"--no-borders") {
            options.borders = a == u"--borders";
        } else if (a == u"--dpi") {
            const QString text = value();
            bool ok = false;
            const int number = text.toInt(&ok);
            if (!ok || (number != 0 && !PrinterResolution::valid(number)))
                throw Failure{QCoreApplication::translate("Batch", "--dpi needs a resolution from %1 to %2 dots per inch, or 0, not \"%3\".")
                                  .arg(PrinterResolution::lowest).arg(PrinterResolution::highest).arg(text)};
            options.printerDPI = number == 0 ? std::nullopt : std::optional(number);
        } else if (a == u"--write-doc") {
            options.writeDoc = value();
        } else if (a == u"--pdf") {
            options.pdf = value();
        } else if (a == u"--png") {
            options.png = value();
        } else if (a == u"--page") {
            options.page = whole(1);
        } else if (a == u"--ppmm") {
            const QString text = value();
            bool ok = false;
            const double number = text.toDouble(&ok);
            if (!ok || !std::isfinite(number) || number <= 0)
                throw Failure{QCoreApplication::translate("Batch", "--ppmm needs a number above 0, not \"%1\".").arg(text)};
            options.ppmm = number;
        } else if (a == u"--check") {
            options.check = true;
        } else if (a == u"--list-sheets") {
            options.listSheets = true;
        } else if (a == u"--help" || a == u"-h") {
            options.help = true;
        } else if (a == u"--version") {
            options.version = true;
        } else {
            throw Failure{QCoreApplication::translate("Batch", "Unknown argument: %1 (see --help).").arg(a)};
        }
    }
    if (!options.png && (options.page || options.ppmm))
        throw Failure{QCoreApplication::translate("Batch", "--page and --ppmm belong to --png.")};
    return options;
}

// An output that would replace an input or an earlier output is refused before anything is read
// or written. Writing over the document read is allowed: that updates it in place.
void refuseReplacements(const Options &options)
{
    const QString inputReplaced =
        QCoreApplication::translate("Batch", "%1 is both an input and an output, and would be replaced; nothing was written.");
    QStringList outputs;
    for (const std::optional<QString> *output : {&options.writeDoc, &options.pdf, &options.png}) {
        if (!*output)
            continue;
        const QString &path = **output;
        for (const QString &input : options.lists)
            if (BatchFiles::replaces(path, input))
                throw Failure{inputReplaced.arg(path)};
        if (options.doc && output != &options.writeDoc && BatchFiles::replaces(path, *options.doc))
            throw Failure{inputReplaced.arg(path)};
        for (const QString &earlier : outputs)
            if (BatchFiles::replaces(path, earlier))
                throw Failure{QCoreApplication::translate("Batch", "%1 is named for two outputs, and one would replace the other; "
                                             "nothing was written.").arg(path)};
        outputs.append(path);
    }
}

QByteArray readFile(const QString &path)
{
    BatchFiles::Input input = BatchFiles::read(path);
    if (!input.failure.isEmpty())
        throw Failure{input.failure};
    return std::move(input.bytes);
}

// The rows of a list, its note written to err; nothing of the file is kept but its rows.
Rows::Import importList(const QString &path, QTextStream &err, const Rows::Enough &enough,
                        const ListReading::Choices &choices)
{
    BatchFiles::List list = BatchFiles::readList(path, enough, choices);
    if (!list.failure.isEmpty())
        throw Failure{list.failure};
    if (list.read.problem == ListReading::Problem::refused)
        throw Failure{QCoreApplication::translate("Batch", "%1: %2").arg(path, list.read.refusal)};
    if (list.read.problem == ListReading::Problem::noEncoding)
        throw Failure{QCoreApplication::translate("Batch", "%1 could not be read: it is in no text encoding we know.").arg(path)};
    err << Rows::importNote(list.read.imported, list.read.repairs) << "\n";
    return std::move(list.read.imported);
}

LabelDoc readDoc(const QString &path)
{
    const auto doc = DocFile::decode(readFile(path));
    if (!doc)
        throw Failure{QCoreApplication::translate("Batch", "%1 is not a Quillmark document.").arg(path)};
    return *doc;
}

void writeTo(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const QString failure = BatchFiles::write(path, write);
    if (!failure.isEmpty())
        throw Failure{failure};
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    writeTo(path, [&](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

// The sheet's problem as the preview pane words it, for a sheet nothing can be drawn on.
QString unusable(const SheetSpec &sheet)
{
    return Geometry::problem(sheet).value_or(QCoreApplication::translate("Batch", "A size of the sheet is not usable."));
}

// Waits for a check run in the background to publish its results.
void waitForChecks(Store &store)
{
    if (!store.checking())
        return;
    QEventLoop loop;
    QObject::connect(&store, &Store::checkingChanged, &loop, [&] {
        if (!store.checking())
            loop.quit();
    });
    loop.exec();
}

// A bar redrawn in place on a terminal, once for every whole percent.
class ProgressBar {
public:
    explicit ProgressBar(QTextStream &err) : err(err) {}
    void show(double fraction)
    {
        const int width = 30;
        const int filled = int(fraction * width);
        err << '\r' << QCoreApplication::translate("Batch", "Making the PDF") << " [" << QString(filled, u'#') << QString(width - filled, u' ') << "] "
            << int(std::lround(fraction * 100)) << "%";
        if (fraction >= 1)
            err << "\n";
        err.flush();
    }

private:
    QTextStream &err;
};

// As the window's Print and Save as PDF, a sheet whose labels do not fit makes no PDF.
void refuseUnusableSheet(const SheetSpec &sheet)
{
    if (!Geometry::fits(sheet))
        throw Failure{QCoreApplication::translate("Batch", "No PDF can be made on this sheet: %1").arg(unusable(sheet)), 1};
}

void writePDF(const QString &path, const RenderJob &job, bool showProgress, QTextStream &err)
{
    ProgressBar bar(err);
    LabelRenderer::Progress progress;
    if (showProgress)
        progress = [&](double fraction) { bar.show(fraction); };
    const RenderResult result = LabelRenderer::pdf(job, progress);
    if (result.data.isEmpty())
        throw Failure{QCoreApplication::translate("Batch", "The PDF document could not be made.")};
    writeBytes(path, result.data);
}

void writePNG(const QString &path, const RenderJob &job, int pages, int page, double ppmm)
{
    if (!Geometry::isSane(job.sheet))
        throw Failure{QCoreApplication::translate("Batch", "No picture can be made of this sheet: %1").arg(unusable(job.sheet))};
    if (page > pages)
        throw Failure{QCoreApplication::translate("Batch", "There is no sheet %1: the document has %2.").arg(page).arg(pages)};
    const auto image = LabelRenderer::pageImage(job, page - 1, ppmm);
    if (!image)
        throw Failure{QCoreApplication::translate("Batch", "The picture of sheet %1 could not be made.").arg(page)};
    const QImage opaque = image->convertToFormat(QImage::Format_RGB32);
    writeTo(path, [&](QIODevice &file) { return opaque.save(&file, "PNG"); });
}

// One line per finding, in list order; true when a row cannot be made or the sheet not used.
bool printFindings(Store &store, QTextStream &out)
{
    bool errors = false;
    if (const auto problem = Geometry::problem(store.doc().sheet())) {
        out << "sheet: error: " << *problem << "\n";
        errors = true;
    }
    const QList<LabelRow> rows = store.doc().rows;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RowCheck check = store.check(rows[i]);
        const qsizetype n = i + 1;
        if (check.error) {
            out << "row " << n << ": error: " << *check.error << "\n";
            errors = true;
        }
        if (check.tooSmall)
            out << "row " << n << ": too small: " << *check.tooSmall << "\n";
        for (const Checks::Note &note : check.notes)
            out << "row " << n << ": note: " << Checks::sentence(note) << "\n";
    }
    return errors;
}

int perform(const Options &options, QTextStream &stdOut, QTextStream &err, bool terminal)
{
    refuseReplacements(options);
    LabelDoc doc = options.doc ? readDoc(*options.doc) : LabelDoc{};
    if (options.sheet)
        applySheet(doc, *options.sheet);
    if (options.type)
        doc.symbology = *options.type;
    if (options.start)
        doc.start = *options.start;
    if (options.showText)
        doc.showText = *options.showText;
    if (options.borders)
        doc.borders = *options.borders;
    if (options.printerDPI)
        doc.printerDPI = *options.printerDPI;

    // A PDF or a picture never shows the rows past the one that fills the document, so they are
    // neither checked nor kept; only the labels they ask for are counted, for the summary. The
    // first list stops keeping rows once they fill the document; a later one keeps none then.
    const bool onlyShown = !options.check && !options.writeDoc;
    LabelRenderer::DocumentFill fill(doc.symbology);
    bool filled = false;
    qint64 askedBeyond = 0;
    for (const QString &path : options.lists) {
        Rows::Enough enough;
        if (onlyShown && (doc.rows.isEmpty() || filled))
            enough = [&](const QList<LabelRow> &rows) { return filled = filled || fill.filledBy(rows); };
        Rows::Import imported = importList(path, err, enough, options.reading);
        askedBeyond += imported.labelsLeftOut;
        // The first list's rows are taken over, not copied: a list may hold millions.
        if (doc.rows.isEmpty())
            doc.rows = std::move(imported.rows);
        else
            doc.rows.append(std::move(imported.rows));
    }
    // As the store holds it on every change.
    doc.start = doc.clampedStart();

    if (options.pdf)
        refuseUnusableSheet(doc.sheet());
    if (options.writeDoc) {
        const QByteArray bytes = DocFile::encode(doc);
        // The window could not open it again, nor could --doc.
        if (bytes.size() > DocFile::sizeLimit)
            throw Failure{QCoreApplication::translate("Batch", "%1 was not written: the document would be larger than 256 MB, too large "
                                         "to be opened again. Split the list.").arg(*options.writeDoc)};
        writeBytes(*options.writeDoc, bytes);
    }
    // Writing the document alone needs no checks, which take minutes on millions of rows.
    if (!options.check && !options.pdf && !options.png)
        return 0;

    // With a file sent to standard output, the report lines keep off it.
    const bool outputTaken = (options.pdf && BatchFiles::isStandardOutput(*options.pdf)) ||
                             (options.png && BatchFiles::isStandardOutput(*options.png)) ||
                             (options.writeDoc && BatchFiles::isStandardOutput(*options.writeDoc));
    QTextStream &out = outputTaken ? err : stdOut;

    if (!options.check) {
        const qsizetype reached = LabelRenderer::rowsInDocument(doc.rows, doc.symbology);
        for (qsizetype i = reached; i < doc.rows.size(); ++i)
            askedBeyond += std::max(doc.rows[i].quantity, 0);
        doc.rows = doc.rows.first(reached);
    }

    Store store(std::nullopt);
    store.setDoc(doc);
    // The PDF makes its own choice of rows, so it is made while the checks run.
    if (options.pdf)
        writePDF(*options.pdf, store.renderJob(), terminal && store.stats().labels >= longDocument, err);
    waitForChecks(store);
    if (options.png)
        writePNG(*options.png, store.renderJob(), store.stats().pages, options.page.value_or(1),
                 options.ppmm.value_or(4));

    const bool errors = options.check && printFindings(store, out);
    if (options.check || options.pdf) {
        DocStats stats = store.stats();
        stats.requested += askedBeyond;
        out << Summary::text(stats, store.doc().sheet(), store.checking(), QLocale::system()) << "\n";
    }
    return errors ? 1 : 0;
}

} // namespace

namespace Batch {

int run(const QStringList &arguments, QTextStream &out, QTextStream &err, bool terminal)
{
    try {
        const Options options = parse(arguments);
        if (options.help) {
            out << QCoreApplication::translate("Batch", usage) << sheetList();
            return 0;
        }
        if (options.version) {
            out << "quillmark-batch " << QUILLMARK_VERSION << "\n";
            return 0;
        }
        if (options.listSheets) {
            listSheets(out);
            return 0;
        }
        return perform(options, out, err, terminal);
    } catch (const Failure &failure) {
        out.flush();
        err << "quillmark-batch: " << failure.message << "\n";
        return failure.status;
    }
}

} // namespace Batch
