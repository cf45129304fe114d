// The rows of the store's document as a list model for the Labels tab. A change of the document
// is answered with the smallest model change that describes it (changed rows, inserted or
// removed runs), so that typing into one row of a long list neither rebuilds the list nor
// disturbs focus and scroll position. Edits of one row go straight into the document.
#pragma once

#include "store.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class RowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Store *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The document's barcode type, as its index in menu order; rows without their own use it.
    Q_PROPERTY(int sheetType READ sheetType NOTIFY sheetTypeChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        CodeRole,
        TextRole,
        QuantityRole,
        SymbologyRole, // menu index of the row's own type, -1 for none
        ErrorRole,     // empty for none, as is TooSmallRole
        TooSmallRole,
        NotesRole,
    };

    explicit RowsModel(QObject *parent = nullptr);

    Store *store() const { return m_store; }
    void setStore(Store *store);
    int count() const { return int(m_rows.size()); }
    int sheetType() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void storeChanged();
    void countChanged();
    void sheetTypeChanged();

private:
    void sync();
    // The rows `was` at `at` became `now`: runs inserted into or removed from them, when that
    // is all that happened.
    bool insertRuns(qsizetype at, const QList<LabelRow> &was, const QList<LabelRow> &now);
    bool removeRuns(qsizetype at, const QList<LabelRow> &was, const QList<LabelRow> &now);
    // Tells the views of the rows from `at` on, `count` of them, whose values differ in `next`.
    void changeRows(const QList<LabelRow> &next, qsizetype at, qsizetype count);

    QPointer<Store> m_store;
    QList<LabelRow> m_rows; // the rows as the views last saw them
    Symbology m_sheetType = Symbology::code128;
};
