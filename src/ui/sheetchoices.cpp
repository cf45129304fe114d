#include "sheetchoices.h"

#include <QCoreApplication>

#include "doc/sheets.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The makers round a size each their own way (63.5 mm is 63.99 mm in one catalogue): a typed
// size finds labels within this much of it, either way round.
constexpr double sizeTolerance = 0.5;

struct Query {
    QStringList words;
    std::optional<QSizeF> size;
    // The size as typed: a paper's size is found by its text.
    QString sizeText;
};

// "63.5 x 38.1", "63,5×38,1 mm": the size apart, the other words in lower case.
Query parse(QString text)
{
    static const QRegularExpression sizePattern(
        QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*[x\u00d7*]\\s*(\\d+(?:[.,]\\d+)?)(?:\\s*mm\\b)?"),
        QRegularExpression::CaseInsensitiveOption);
    Query query;
    const QRegularExpressionMatch match = sizePattern.match(text);
    if (match.hasMatch()) {
        const auto number = [&match](int n) { return match.captured(n).replace(u',', u'.').toDouble(); };
        query.size = QSizeF(number(1), number(2));
        query.sizeText = match.captured().toLower();
        text.remove(match.capturedStart(), match.capturedLength());
    }
    query.words = text.toLower().split(u' ', Qt::SkipEmptyParts);
    return query;
}

bool near(QSizeF label, QSizeF typed)
{
    const auto close = [](double a, double b) { return std::abs(a - b) <= sizeTolerance; };
    return (close(label.width(), typed.width()) && close(label.height(), typed.height())) ||
           (close(label.width(), typed.height()) && close(label.height(), typed.width()));
}

// A word of the query that is a whole word of the choice's, not the start or middle of one.
QRegularExpression wholeWord(const QString &word)
{
    return QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}])") + QRegularExpression::escape(word) +
                              QStringLiteral("(?![\\p{L}\\p{N}])"));
}

} // namespace

QString SheetChoices::recentSection() { return QCoreApplication::translate("SheetChoices", "Used last"); }
QString SheetChoices::builtInSection() { return QCoreApplication::translate("SheetChoices", "Built-in sheets"); }
QString SheetChoices::customTitle() { return QCoreApplication::translate("SheetChoices", "Custom sheet"); }

SheetChoices::SheetChoices(const Catalogue::Contents &catalogue, QObject *parent) : QAbstractListModel(parent)
{
    QString section = builtInSection();
    for (const Catalogue::Listing &l : Catalogue::listings(catalogue)) {
        const bool builtIn = l.brand.isEmpty();
        // Brands that differ only in case ("Apli", "APLI") share one section, named as first met.
        if (!builtIn && section.compare(l.brand, Qt::CaseInsensitive) != 0)
            section = l.brand;
        const QString title = builtIn ? l.description : l.name;
        const QString detail =
            builtIn ? QString() : QStringList({l.description, l.labels, l.paper}).join(QStringLiteral(" · "));
        // Every A4 page is 210 mm wide: its size would make "21" match all of them.
        const QString paper = builtIn ? QString() : l.paperName.isEmpty() ? l.paper : l.paperName;
        // A built-in sheet's English name, which a user of any language may search by.
        const QString english = builtIn ? Sheets::preset(l.name)->name : QString();
        const QString words = QStringList({l.name, l.description, english, l.labels, paper}).join(u' ').toLower();
        m_all.push_back({l.name, title, detail, section, words, l.labelSize});
    }
    const QString custom = customTitle();
    m_all.insert(m_all.begin() + qsizetype(Sheets::presets().size()),
                 {QStringLiteral("custom"), custom, QString(), builtInSection(), custom.toLower(), QSizeF()});
    refill();
}

void SheetChoices::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    refill();
    Q_EMIT queryChanged();
}

void SheetChoices::setRecent(const QStringList &names)
{
    if (names == m_recent)
        return;
    m_recent = names;
    refill();
}

QString SheetChoices::firstName() const { return m_shown.empty() ? QString() : m_shown.front().name; }

void SheetChoices::refill()
{
    const Query query = parse(m_query);
    auto matches = [&](const Choice &c) {
        return (!query.size || near(c.size, *query.size) || c.words.contains(query.sizeText)) &&
               std::all_of(query.words.begin(), query.words.end(), [&](const QString &w) { return c.words.contains(w); });
    };
    std::vector<QRegularExpression> whole;
    for (const QString &w : query.words)
        whole.push_back(wholeWord(w));
    auto allWhole = [&](const Choice &c) {
        return std::all_of(whole.begin(), whole.end(), [&](const QRegularExpression &w) { return w.match(c.words).hasMatch(); });
    };
    beginResetModel();
    m_shown.clear();
    for (const QString &name : m_recent) {
        const auto found = std::find_if(m_all.begin(), m_all.end(), [&](const Choice &c) { return c.name == name; });
        if (found != m_all.end() && matches(*found)) {
            m_shown.push_back(*found);
            m_shown.back().section = recentSection();
        }
    }
    std::copy_if(m_all.begin(), m_all.end(), std::back_inserter(m_shown), matches);
    // Within each section, the sheets whose words the query names whole come first.
    for (auto run = m_shown.begin(); run != m_shown.end();) {
        const auto end = std::find_if(run, m_shown.end(), [&run](const Choice &c) { return c.section != run->section; });
        std::stable_partition(run, end, allWhole);
        run = end;
    }
    endResetModel();
    Q_EMIT countChanged();
}

int SheetChoices::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant SheetChoices::data(const QModelIndex &index, int role) const
{
    // Rejects an invalid index or a row past the end before it is used to index m_shown.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Choice &c = m_shown[size_t(index.row())];
    switch (role) {
    case NameRole:
        return c.name;
    case Qt::DisplayRole:
    case TitleRole:
        return c.title;
    case DetailRole:
        return c.detail;
    case SectionRole:
        return c.section;
    }
    return {};
}

QHash<int, QByteArray> SheetChoices::roleNames() const
{
    return {{NameRole, "name"}, {TitleRole, "title"}, {DetailRole, "detail"}, {SectionRole, "section"}};
}
