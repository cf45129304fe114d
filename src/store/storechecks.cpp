// Checking the rows after every change: the check cache, the choice between checking at once
// and in the background, cancelling superseded runs, and publishing results with statistics.
#include "store.h"

#include "pdf.h"
#include "sheet/geometry.h"
#include "sheet/layout.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

using StoreChecks::Cache;
using StoreChecks::Context;
using StoreChecks::Key;

// Runs on a worker thread over its own copies; gives none once cancelled.
std::optional<StoreChecks::Results> checkRows(const QList<LabelRow> &rows, const Context &context, Cache &cache,
                                              Store::RowChecker checker, const std::atomic<bool> &cancelled)
{
    StoreChecks::Results result;
    result.clean.reserve(rows.size());
    for (const LabelRow &row : rows) {
        if (cancelled.load(std::memory_order_relaxed))
            return std::nullopt;
        const Key key = Key::of(row, context);
        std::optional<RowCheck> check = cache[key];
        if (!check) {
            check = checker(row, context.type, context.sheet, context.showText, context.printerDPI);
            cache.insert(key, *check);
        }
        result.insert(row.id, std::move(*check));
    }
    return result;
}

} // namespace

namespace StoreChecks {

Key Key::of(const LabelRow &row, const Context &context)
{
    // Sizes are not judged on an unusable sheet, so its label size takes no part in the key;
    // a not-a-number size would otherwise never find its own entry again.
    return {row.code,
            row.text,
            row.symbology.value_or(context.type),
            context.sane ? context.sheet.labelWidth : 0,
            context.sane ? context.sheet.labelHeight : 0,
            context.sane,
            context.showText,
            context.printerDPI.value_or(0)};
}

size_t KeyHash::operator()(const Key &key) const
{
    size_t seed = qHash(key.code);
    seed = qHashMulti(seed, key.text, static_cast<int>(key.type), key.labelWidth, key.labelHeight,
                      key.sane, key.showText, key.printerDPI);
    return seed;
}

} // namespace StoreChecks

Store::CheckContext Store::context() const
{
    CheckContext c;
    c.sheet = m_doc.sheet();
    c.sane = Geometry::isSane(c.sheet);
    c.type = m_doc.symbology;
    c.showText = m_doc.showText;
    c.printerDPI = m_doc.printerDPI;
    return c;
}

void Store::recompute(const DocChange *change)
{
    if (m_cancelRun)
        m_cancelRun->store(true);
    m_cancelRun.reset();
    ++m_checkRun;
    const CheckContext ctx = context();
    static const LabelRow blank;
    const CheckKey runKey = CheckKey::of(blank, ctx);
    // An edit of a few rows of a fully checked list: the other rows keep their published results,
    // which are exactly what the cache would give for their unchanged keys.
    const bool incremental = change && m_badIDs && m_runKey == runKey;
    m_runKey = runKey;
    if (incremental && recheck(*change, ctx))
        return;
    checkAll(ctx);
}

bool Store::recheck(const DocChange &change, const CheckContext &ctx)
{
    const QList<LabelRow> &removed = change.removed;
    const QList<LabelRow> &inserted = change.inserted;

    QList<std::optional<RowCheck>> found;
    found.reserve(inserted.size());
    qsizetype missing = 0;
    qint64 missingCharacters = 0;
    for (const LabelRow &row : inserted) {
        found.append((*m_checkCache)[CheckKey::of(row, ctx)]);
        if (!found.last()) {
            ++missing;
            missingCharacters += row.code.size() + row.text.size();
        }
    }
    if (missing > StoreChecks::mainThreadLimit || missingCharacters > StoreChecks::mainThreadCharacters)
        return false;

    DocStats stats = m_stats;
    for (const LabelRow &row : removed) {
        const auto check = m_checks.reported.constFind(row.id);
        stats.count(row, check == m_checks.reported.cend() ? nullptr : &*check, -1);
        m_checks.remove(row.id);
        m_badIDs->remove(row.id);
    }
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const LabelRow &row = inserted[i];
        if (!found[i]) {
            found[i] = m_rowChecker(row, ctx.type, ctx.sheet, ctx.showText, ctx.printerDPI);
            m_checkCache->insert(CheckKey::of(row, ctx), *found[i]);
        }
        stats.count(row, &*found[i], 1);
        if (found[i]->error)
            m_badIDs->insert(row.id);
        m_checks.insert(row.id, std::move(*found[i]));
    }
    stats.place(Layout::perPage(ctx.sheet), m_doc.start);
    if (change.touchesRows())
        Q_EMIT checksChanged();
    setStats(stats);
    setChecking(false);
    return true;
}

void Store::checkAll(const CheckContext &ctx)
{
    const quint64 run = m_checkRun;
    StoreChecks::Results found;
    std::unordered_map<CheckKey, qsizetype, StoreChecks::KeyHash> seen;
    QList<std::pair<CheckKey, qsizetype>> missing;
    qint64 missingCharacters = 0;
    for (qsizetype i = 0; i < m_doc.rows.size(); ++i) {
        const LabelRow &row = m_doc.rows.at(i);
        CheckKey key = CheckKey::of(row, ctx);
        if (auto hit = (*m_checkCache)[key]) {
            found.insert(row.id, std::move(*hit));
            continue;
        }
        if (seen.emplace(key, i).second) {
            missingCharacters += row.code.size() + row.text.size();
            missing.append({std::move(key), i});
        }
    }

    // Checking costs about as much as the texts are long, so a few rows of huge texts go to
    // the background as many short rows do.
    if (missing.size() > StoreChecks::mainThreadLimit || missingCharacters > StoreChecks::mainThreadCharacters) {
        publish(std::move(found), ctx.sheet, false);
        setChecking(true);
        auto cancelled = std::make_shared<std::atomic<bool>>(false);
        m_cancelRun = cancelled;
        // The watcher lives with the store, so a result that arrives after the store is gone,
        // or after a newer run started, is never published.
        auto *watcher = new QFutureWatcher<std::optional<StoreChecks::Results>>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, sheet = ctx.sheet, run] {
            watcher->deleteLater();
            auto result = watcher->result();
            if (!result || run != m_checkRun)
                return;
            m_cancelRun.reset();
            publish(std::move(*result), sheet, true);
            setChecking(false);
        });
        watcher->setFuture(QtConcurrent::run(&m_checkPool, [rows = m_doc.rows, ctx, cache = m_checkCache,
                                              checker = m_rowChecker, cancelled] {
            return checkRows(rows, ctx, *cache, checker, *cancelled);
        }));
        return;
    }

    for (const auto &[key, index] : missing)
        m_checkCache->insert(key, m_rowChecker(m_doc.rows.at(index), ctx.type, ctx.sheet, ctx.showText, ctx.printerDPI));
    for (const LabelRow &row : m_doc.rows) {
        if (found.contains(row.id))
            continue;
        const CheckKey key = CheckKey::of(row, ctx);
        std::optional<RowCheck> check = (*m_checkCache)[key];
        found.insert(row.id, check ? std::move(*check) : m_rowChecker(row, ctx.type, ctx.sheet, ctx.showText, ctx.printerDPI));
    }
    publish(std::move(found), ctx.sheet, true);
    setChecking(false);
}

void Store::publish(StoreChecks::Results checks, const SheetSpec &sheet, bool complete)
{
    m_checks = std::move(checks);
    if (complete) {
        QSet<QUuid> bad;
        for (auto it = m_checks.reported.cbegin(); it != m_checks.reported.cend(); ++it)
            if (it->error)
                bad.insert(it.key());
        m_badIDs = std::move(bad);
    } else {
        m_badIDs.reset();
    }
    Q_EMIT checksChanged();
    // A row checked clean counts as one without a result does.
    setStats(DocStats::make(m_doc.rows, m_checks.reported, Layout::perPage(sheet), m_doc.start));
}

void Store::setStats(const DocStats &stats)
{
    if (stats == m_stats)
        return;
    m_stats = stats;
    Q_EMIT statsChanged();
}

void Store::setChecking(bool checking)
{
    if (m_checking == checking)
        return;
    m_checking = checking;
    Q_EMIT checkingChanged();
}

RowCheck Store::check(const LabelRow &row)
{
    if (auto found = m_checks.value(row.id))
        return std::move(*found);
    // The background run is checking it; checking it here as well would hold up the window.
    if (m_checking && row.code.size() + row.text.size() > StoreChecks::mainThreadCharacters)
        return {};
    const CheckContext ctx = context();
    const CheckKey key = CheckKey::of(row, ctx);
    if (auto hit = (*m_checkCache)[key])
        return std::move(*hit);
    RowCheck result = m_rowChecker(row, ctx.type, ctx.sheet, ctx.showText, ctx.printerDPI);
    m_checkCache->insert(key, result);
    return result;
}

RenderJob Store::renderJob() const
{
    return {m_doc.rows,   m_doc.sheet(),   m_doc.start,     m_doc.symbology,
            m_doc.showText, m_badIDs,       m_doc.borders, m_doc.printerDPI};
}
