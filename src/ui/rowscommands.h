// The Labels tab's commands on the list as a whole: adding a row, importing a CSV file,
// duplicating, sorting, loading the samples, and removing rows. Removals and the replacement
// by the samples happen on the next turn of the event loop, after the view has taken the
// keyboard focus away from the fields of the rows that go.
#pragma once

#include "store.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class RowsCommands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Store *store READ store WRITE setStore NOTIFY storeChanged)

public:
    explicit RowsCommands(QObject *parent = nullptr);

    Store *store() const { return m_store; }
    void setStore(Store *store);

    // Appends an empty row.
    Q_INVOKABLE void addRow();
    // Appends the rows of a CSV file and gives the note that tells the user what happened.
    Q_INVOKABLE QString importFile(const QUrl &file);
    Q_INVOKABLE void duplicate(const QString &id);
    Q_INVOKABLE void sortByCode();
    Q_INVOKABLE void loadSamples();

    // On the next turn of the event loop, in one change of the document.
    Q_INVOKABLE void removeLater(const QStringList &ids);
    Q_INVOKABLE void clearLater();
    Q_INVOKABLE void loadSamplesLater();

    // The texts that depend on the number of rows or of rows added.
    Q_INVOKABLE static QString sampleMessage(int rows);
    Q_INVOKABLE static QString removeAllButton(int rows);
    Q_INVOKABLE static QString seriesNote(int added);

Q_SIGNALS:
    void storeChanged();

private:
    void remove(const QSet<QUuid> &ids);
    void clear();

    QPointer<Store> m_store;
};
