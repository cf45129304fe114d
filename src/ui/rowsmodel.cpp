#include "rowsmodel.h"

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

void RowsModel::setStore(Store *store)
{
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    beginResetModel();
    m_store = store;
    m_rows = store ? store->doc().rows : QList<LabelRow>();
    m_sheetType = store ? store->doc().symbology : Symbology::code128;
    endResetModel();
    if (store) {
        connect(store, &Store::docChanged, this, &RowsModel::sync);
        // The views ask again only for the rows they show.
        connect(store, &Store::checksChanged, this, [this] {
            if (!m_rows.isEmpty())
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
    const LabelRow &row = m_rows[index.row()];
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
            for (const Checks::Note note : m_store->check(row).notes)
                sentences.append(Checks::sentence(note));
        }
        return sentences;
    }
    }
    return {};
}

bool RowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_store || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    LabelDoc next = m_store->doc();
    LabelRow &row = next.rows[index.row()];
    // Typing into one field is one step; the field's name matches the row line's focus identity.
    const QString id = row.id.toString(QUuid::WithoutBraces);
    Store::Edit edit;
    switch (role) {
    case CodeRole:
        row.code = value.toString();
        edit = {QStringLiteral("Typing"), QStringLiteral("code/") + id};
        break;
    case TextRole:
        row.text = value.toString();
        edit = {QStringLiteral("Typing"), QStringLiteral("text/") + id};
        break;
    case QuantityRole:
        row.quantity = std::clamp(value.toInt(), 1, 1000);
        edit = {QStringLiteral("Quantity"), QStringLiteral("quantity/") + id};
        break;
    case SymbologyRole: {
        const int type = value.toInt();
        row.symbology = type >= 0 && type < int(Symbologies::all.size()) ? std::optional(Symbology(type))
                                                                         : std::nullopt;
        edit = {QStringLiteral("Barcode type")};
        break;
    }
    default: return false;
    }
    edit.rows = RowsDifference{index.row(), 1, 1};
    m_store->setDoc(std::move(next), edit);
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
    // A copy: views answering our signals may change the document again.
    const QList<LabelRow> next = m_store->doc().rows;
    const Symbology sheetType = m_store->doc().symbology;
    const int before = count();

    // Only the run of rows that differs is looked at: typing into one row of a long list costs
    // one walk of cheap comparisons, not a search through every row.
    const Store::RowsChange &change = m_store->rowsChange();
    const RowsDifference run = change.before.isSharedWith(m_rows) && change.after.isSharedWith(next)
                                   ? change.rows
                                   : RowsDifference::between(m_rows, next);
    if (!run.none()) {
        const QList<LabelRow> was = m_rows.mid(run.at, run.removed);
        const QList<LabelRow> now = next.mid(run.at, run.inserted);
        const bool done = (now.size() > was.size() && insertRuns(run.at, was, now)) ||
                          (now.size() < was.size() && removeRuns(run.at, was, now));
        if (!done && !std::equal(was.cbegin(), was.cend(), now.cbegin(), now.cend(),
                                 [](const LabelRow &a, const LabelRow &b) { return a.id == b.id; })) {
            beginResetModel();
            m_rows = next;
            endResetModel();
        }
        changeRows(next, run.at, now.size());
    }

    if (count() != before)
        Q_EMIT countChanged();
    if (sheetType != m_sheetType) {
        m_sheetType = sheetType;
        Q_EMIT sheetTypeChanged();
    }
}

bool RowsModel::insertRuns(qsizetype at, const QList<LabelRow> &was, const QList<LabelRow> &now)
{
    const auto runs = extraRuns(was, now);
    if (!runs)
        return false;
    // In increasing order, each run's position in `now` is already its position in m_rows.
    for (const Run &run : *runs) {
        const qsizetype first = at + run.first;
        beginInsertRows({}, int(first), int(first + run.count - 1));
        m_rows = m_rows.first(first) + now.mid(run.first, run.count) + m_rows.sliced(first);
        endInsertRows();
    }
    return true;
}

bool RowsModel::removeRuns(qsizetype at, const QList<LabelRow> &was, const QList<LabelRow> &now)
{
    const auto runs = extraRuns(now, was);
    if (!runs)
        return false;
    // From the back, so that the positions of the runs still to go stay valid.
    for (auto run = runs->crbegin(); run != runs->crend(); ++run) {
        beginRemoveRows({}, int(at + run->first), int(at + run->first + run->count - 1));
        m_rows.remove(at + run->first, run->count);
        endRemoveRows();
    }
    return true;
}

void RowsModel::changeRows(const QList<LabelRow> &next, qsizetype at, qsizetype count)
{
    // m_rows and next now hold the same ids in the same order, and differ only in these rows.
    QList<std::pair<int, QList<int>>> changed;
    for (qsizetype i = at; i < at + count; ++i) {
        if (m_rows.at(i) != next[i])
            changed.append({int(i), changedRoles(m_rows.at(i), next[i])});
    }
    m_rows = next;
    for (const auto &[row, roles] : changed)
        Q_EMIT dataChanged(index(row), index(row), roles);
}
