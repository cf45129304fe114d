/*
 * Keeps two lists: m_all, built once from the catalogue in the constructor, and m_shown, which the
 * views read. A new query or a new list of recent names makes refill() build m_shown afresh inside
 * a model reset, so row numbers hold only until the next refill.
 */
#include "sheetchoices.h"

#include "doc/sheets.h"

const QString SheetChoices::recentSection = QStringLiteral("Used last");
const QString SheetChoices::builtInSection = QStringLiteral("Built-in sheets");

SheetChoices::SheetChoices(const Catalogue::Contents &catalogue, QObject *parent) : QAbstractListModel(parent)
{
    QString section = builtInSection;
    for (const Catalogue::Listing &l : Catalogue::listings(catalogue)) {
        // An empty brand marks a built-in sheet. Only the section of the listing before is
        // compared, so a brand's listings must follow one another to share a section.
        const bool builtIn = l.brand.isEmpty();
        // Brands that differ only in case ("Apli", "APLI") share one section, named as first met.
        if (!builtIn && section.compare(l.brand, Qt::CaseInsensitive) != 0)
            section = l.brand;
        const QString title = builtIn ? l.description : l.name;
        const QString detail =
            builtIn ? QString() : QStringList({l.description, l.labels, l.paper}).join(QStringLiteral(" · "));
        // Every A4 page is 210 mm wide: its size would make "21" match all of them.
        const QString paper = builtIn ? QString() : l.paperName.isEmpty() ? l.paper : l.paperName;
        // Lower case here and in the query makes the plain contains() of refill() ignore case.
        const QString words = QStringList({l.name, l.description, l.labels, paper}).join(u' ').toLower();
        m_all.push_back({l.name, title, detail, section, words});
    }
    const QString custom = QStringLiteral("Custom sheet");
    // The custom sheet goes right behind the built-in ones. This counts on the listings starting
    // with one entry for each preset.
    m_all.insert(m_all.begin() + qsizetype(Sheets::presets().size()),
                 {QStringLiteral("custom"), custom, QString(), builtInSection, custom.toLower()});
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
    // "A4 21" becomes "a4" and "21", which may be found in any order. An empty query gives no
    // words, and all_of over none is true, so every sheet is shown.
    const QStringList words = m_query.toLower().split(u' ', Qt::SkipEmptyParts);
    auto matches = [&](const Choice &c) {
        return std::all_of(words.begin(), words.end(), [&](const QString &w) { return c.words.contains(w); });
    };
    beginResetModel();
    m_shown.clear();
    // The order of m_recent is kept, and names that m_all does not hold are passed over.
    for (const QString &name : m_recent) {
        const auto found = std::find_if(m_all.begin(), m_all.end(), [&](const Choice &c) { return c.name == name; });
        if (found != m_all.end() && matches(*found)) {
            m_shown.push_back(*found);
            // Only the copy changes its section. The choice in m_all keeps its own and is shown
            // there a second time.
            m_shown.back().section = recentSection;
        }
    }
    std::copy_if(m_all.begin(), m_all.end(), std::back_inserter(m_shown), matches);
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
