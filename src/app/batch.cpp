// Reads the inputs, applies the settings, then performs the actions in a fixed order.
#include "batch.h"

#include "doc/docfile.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

namespace {

const char *usage =
    "Usage: quillmark-batch [--doc FILE] [settings] [actions]\n"
    "  --doc FILE        a saved document, read as the application reads its own file\n"
    "                    (without it: a new document)\n"
    "Actions:\n"
    "  --write-doc FILE  write the document as the application saves it\n"
    "  --help            show this text\n"
    "  --version         show the version\n"
    "Exit status: 0 done; 2 bad arguments or unreadable input.\n";

struct Options {
    std::optional<QString> doc;
    std::optional<QString> writeDoc;
    bool help = false;
    bool version = false;
};

// A failure that ends the run with exit status 2 and one line on standard error.
struct Failure {
    QString message;
};

Options parse(const QStringList &arguments)
{
    Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        auto value = [&]() -> QString {
            if (i + 1 >= arguments.size())
                throw Failure{QStringLiteral("%1 needs a value.").arg(a)};
            return arguments[++i];
        };
        if (a == u"--doc")
            options.doc = value();
        else if (a == u"--write-doc")
            options.writeDoc = value();
        else if (a == u"--help" || a == u"-h")
            options.help = true;
        else if (a == u"--version")
            options.version = true;
        else
            throw Failure{QStringLiteral("Unknown argument: %1 (see --help).").arg(a)};
    }
    return options;
}

LabelDoc readDoc(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{QStringLiteral("%1 could not be read: %2").arg(path, file.errorString())};
    const auto doc = DocFile::decode(file.readAll());
    if (!doc)
        throw Failure{QStringLiteral("%1 is not a Quillmark document.").arg(path)};
    return *doc;
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure{QStringLiteral("%1 could not be written: %2").arg(path, file.errorString())};
}

} // namespace

namespace Batch {

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    try {
        const Options options = parse(arguments);
        if (options.help) {
            out << usage;
            return 0;
        }
        if (options.version) {
            out << "quillmark-batch " << QUILLMARK_VERSION << "\n";
            return 0;
        }
        LabelDoc doc = options.doc ? readDoc(*options.doc) : LabelDoc{};
        doc.start = doc.clampedStart();
        if (options.writeDoc)
            writeAtomically(*options.writeDoc, DocFile::encode(doc));
        return 0;
    } catch (const Failure &failure) {
        err << "quillmark-batch: " << failure.message << "\n";
        return 2;
    }
}

} // namespace Batch
