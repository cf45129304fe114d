// The rows of the store's document as a list model for the Labels tab. A change of the document
// is answered with the smallest model change that describes it (changed rows, inserted or
// removed runs), so that typing into one row of a long list neither rebuilds the list nor
// disturbs focus and scroll position. Edits of one row go straight into the document. The model
// keeps no list of its own: the store's is the one the views read, so that the store can change
// a row in place.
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
    // The most labels a row may ask for (Quantity::most), for the quantity fields.
    Q_PROPERTY(int maxQuantity READ maxQuantity CONSTANT)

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
    int count() const { return int(size()); }
    int sheetType() const;
    int maxQuantity() const { return Quantity::most; }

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
    // The rows as the views were last told of them: the store's, but for the run that a change
    // being told replaced, shown step by step from what it held to what it holds.
    struct Told {
        QList<LabelRow> list; // the store's rows, held while the views hear of the change
        qsizetype at = 0;
        qsizetype count = 0; // the store's rows in the run
        QList<LabelRow> rows;
    };
    qsizetype size() const;
    const LabelRow &rowAt(qsizetype i) const;

    void sync();
    // Answers the store's change, which started from the revision the views saw.
    void answer(Store::RowsChange change);
    void reset();
    // The run being told turns into `now` by inserting or removing runs of rows, when that is
    // all that happened.
    bool insertRuns(const QList<LabelRow> &now);
    bool removeRuns(const QList<LabelRow> &now);

    QPointer<Store> m_store;
    std::optional<Told> m_told;
    // The store's revision the views have been told of.
    quint64 m_seen = 0;
    // The count last announced with countChanged.
    int m_count = 0;
    bool m_answering = false;
    Symbology m_sheetType = Symbology::code128;
};
