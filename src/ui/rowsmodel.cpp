#include "rowsmodel.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Beyond this many separate runs of inserted or removed rows, one reset is cheaper for the views.
constexpr qsizetype maxRuns = 1000;

struct Run {
    qsizetype first;
    qsizetype count;
};

// Where `shorter` sits inside `longer` (both by row id, in order): the runs of `longer` that are
// not in `shorter`, in `longer`'s positions; none when `shorter` is not such a subsequence.
std::optional<QList<Run>> extraRuns(const QList<LabelRow> &shorter, const QList<LabelRow> &longer)
{
    QList<Run> runs;
    qsizetype j = 0;
    for (qsizetype i = 0; i < longer.size(); ++i) {
        if (j < shorter.size() && longer[i].id == shorter[j].id) {
            ++j;
            continue;
        }
        if (!runs.isEmpty() && runs.last().first + runs.last().count == i)
            ++runs.last().count;
        else if (runs.size() == maxRuns)
            return std::nullopt;
        else
            runs.append({i, 1});
    }
    if (j != shorter.size())
        return std::nullopt;
    return runs;
}

QList<int> changedRoles(const LabelRow &before, const LabelRow &after)
{
    QList<int> roles;
    if (before.code != after.code)
        roles.append(RowsModel::CodeRole);
    if (before.text != after.text)
        roles.append(RowsModel::TextRole);
    if (before.quantity != after.quantity)
        roles.append(RowsModel::QuantityRole);
    if (before.symbology != after.symbology)
        roles.append(RowsModel::SymbologyRole);
    return roles;
}

} // namespace

RowsModel::RowsModel(QObject *parent) : QAbstractListModel(parent) {}

qsizetype RowsModel::size() const
{
    if (m_told)
        return m_told->list.size() - m_told->count + m_told->rows.size();
    return m_store ? m_store->doc().rows.size() : 0;
}

const LabelRow &RowsModel::rowAt(qsizetype i) const
{
    if (!m_told)
        return m_store->doc().rows[i];
    const Told &told = *m_told;
    if (i < told.at)
        return told.list[i];
    if (i < told.at + told.rows.size())
        return told.rows[i - told.at];
    return told.list[i - told.rows.size() + told.count];
}

void RowsModel::setStore(Store *store)
{
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    beginResetModel();
    m_store = store;
    m_told.reset();
    m_seen = store ? store->revision() : 0;
    m_sheetType = store ? store->doc().symbology : Symbology::code128;
    endResetModel();
    m_count = count();
    if (store) {
        connect(store, &Store::docChanged, this, &RowsModel::sync);
        // The views ask again only for the rows they show.
        connect(store, &Store::checksChanged, this, [this] {
            if (count() > 0)
                Q_EMIT dataChanged(index(0), index(count() - 1), {ErrorRole, TooSmallRole, NotesRole});
        });
    }
    Q_EMIT storeChanged();
    Q_EMIT countChanged();
    Q_EMIT sheetTypeChanged();
}

int RowsModel::sheetType() const { return int(m_sheetType); }

int RowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant RowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LabelRow &row = rowAt(index.row());
    switch (role) {
    case IdRole: return row.id.toString(QUuid::WithoutBraces);
    case CodeRole: return row.code;
    case TextRole: return row.text;
    case QuantityRole: return row.quantity;
    case SymbologyRole: return row.symbology ? int(*row.symbology) : -1;
    case ErrorRole: return m_store ? m_store->check(row).error.value_or(QString()) : QString();
    case TooSmallRole: return m_store ? m_store->check(row).tooSmall.value_or(QString()) : QString();
    case NotesRole: {
        QStringList sentences;
        if (m_store) {
            for (const Checks::Note &note : m_store->check(row).notes)
                sentences.append(Checks::sentence(note));
        }
        return sentences;
    }
    }
    return {};
}

bool RowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // While the views hear of a change, the rows they know are not yet the store's.
    if (!m_store || m_told ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    LabelRow row = m_store->doc().rows[index.row()];
    // Typing into one field is one step; the field's name matches the row line's focus identity.
    const QString id = row.id.toString(QUuid::WithoutBraces);
    Store::Edit edit;
    switch (role) {
    case CodeRole:
        row.code = value.toString();
        edit = {QCoreApplication::translate("Undo", "Typing"), QStringLiteral("code/") + id};
        break;
    case TextRole:
        row.text = value.toString();
        edit = {QCoreApplication::translate("Undo", "Typing"), QStringLiteral("text/") + id};
        break;
    case QuantityRole:
        row.quantity = Quantity::clamped(value.toInt());
        edit = {QCoreApplication::translate("Undo", "Quantity"), QStringLiteral("quantity/") + id};
        break;
    case SymbologyRole: {
        const int type = value.toInt();
        row.symbology = type >= 0 && type < int(Symbologies::all.size()) ? std::optional(Symbology(type))
                                                                         : std::nullopt;
        edit = {QCoreApplication::translate("Undo", "Barcode type")};
        break;
    }
    default: return false;
    }
    m_store->setRows(index.row(), 1, {row}, edit);
    return true;
}

Qt::ItemFlags RowsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractListModel::flags(index);
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

QHash<int, QByteArray> RowsModel::roleNames() const
{
    return {{IdRole, "rowId"},           {CodeRole, "code"},         {TextRole, "text"},
            {QuantityRole, "quantity"},  {SymbologyRole, "symbology"}, {ErrorRole, "error"},
            {TooSmallRole, "tooSmall"}, {NotesRole, "notes"}};
}

void RowsModel::sync()
{
    // A view changed the document again while hearing of a change: that answer sees to it.
    if (m_answering)
        return;
    if (m_seen != m_store->revision()) {
        const Store::RowsChange &change = m_store->rowsChange();
        // Only the run of rows that differs is looked at: typing into one row of a long list
        // costs a few comparisons, not a walk through every row. A change that follows one the
        // views were not told of is told whole.
        if (change.from == m_seen && m_store->revision() == m_seen + 1)
            answer(change);
        else
            reset();
    }
    if (count() != m_count) {
        m_count = count();
        Q_EMIT countChanged();
    }
    if (m_store->doc().symbology != m_sheetType) {
        m_sheetType = m_store->doc().symbology;
        Q_EMIT sheetTypeChanged();
    }
}

void RowsModel::answer(Store::RowsChange change)
{
    const quint64 revision = m_store->revision();
    const QList<LabelRow> &list = m_store->doc().rows;
    const QList<LabelRow> now = list.mid(change.at, change.inserted);
    m_answering = true;
    m_told = Told{list, change.at, change.inserted, change.removed};
    const qsizetype was = change.removed.size();
    const bool done = (now.size() > was && insertRuns(now)) || (now.size() < was && removeRuns(now)) ||
                      std::equal(now.cbegin(), now.cend(), m_told->rows.cbegin(), m_told->rows.cend(),
                                 [](const LabelRow &a, const LabelRow &b) { return a.id == b.id; });
    if (!done) {
        reset();
    } else {
        const QList<LabelRow> told = std::exchange(m_told, std::nullopt)->rows;
        m_seen = revision;
        // The same rows in the same order now: only their values may differ.
        for (qsizetype i = 0; i < now.size(); ++i) {
            if (told[i] != now[i]) {
                const QModelIndex changed = index(int(change.at + i));
                Q_EMIT dataChanged(changed, changed, changedRoles(told[i], now[i]));
            }
        }
    }
    m_answering = false;
    // The document changed again while the views heard of this change.
    if (m_seen != m_store->revision())
        reset();
}

void RowsModel::reset()
{
    beginResetModel();
    m_told.reset();
    m_seen = m_store ? m_store->revision() : 0;
    endResetModel();
}

bool RowsModel::insertRuns(const QList<LabelRow> &now)
{
    Told &told = *m_told;
    const auto runs = extraRuns(told.rows, now);
    if (!runs)
        return false;
    // In increasing order, each run's position in `now` is already its position in the run told.
    for (const Run &run : *runs) {
        beginInsertRows({}, int(told.at + run.first), int(told.at + run.first + run.count - 1));
        told.rows = told.rows.first(run.first) + now.mid(run.first, run.count) + told.rows.sliced(run.first);
        endInsertRows();
    }
    return true;
}

bool RowsModel::removeRuns(const QList<LabelRow> &now)
{
    Told &told = *m_told;
    const auto runs = extraRuns(now, told.rows);
    if (!runs)
        return false;
    // From the back, so that the positions of the runs still to go stay valid.
    for (auto run = runs->crbegin(); run != runs->crend(); ++run) {
        beginRemoveRows({}, int(told.at + run->first), int(told.at + run->first + run->count - 1));
        told.rows.remove(run->first, run->count);
        endRemoveRows();
    }
    return true;
}
