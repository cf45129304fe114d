// The Labels tab's commands on the list as a whole: adding a row, importing a CSV file,
// duplicating, sorting, loading the samples, and removing rows. Removals and the replacement
// by the samples happen on the next turn of the event loop, after the view has taken the
// keyboard focus away from the fields of the rows that go.
#pragma once

#include "filechooser.h"
#include "store.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class RowsCommands : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Store *store READ store WRITE setStore NOTIFY storeChanged)
    // Asks for the list to import.
    Q_PROPERTY(FileChooser *chooser READ chooser WRITE setChooser NOTIFY chooserChanged)

public:
    explicit RowsCommands(QObject *parent = nullptr);

    Store *store() const { return m_store; }
    void setStore(Store *store);
    FileChooser *chooser() const { return m_chooser; }
    void setChooser(FileChooser *chooser);

    // Appends an empty row.
    Q_INVOKABLE void addRow();
    // Asks for a list, starting in the folder last imported from; `chosen` gives it.
    Q_INVOKABLE void chooseFile();
    // Appends the rows of a list file (CSV or workbook) and gives the note that tells the user what happened. A file
    // that is clearly not a text list adds nothing, and the note says what it is.
    QString importPath(const QString &path);
    // Several files in turn; each note after the file's name when there are more than one.
    Q_INVOKABLE QString importFiles(const QStringList &paths);
    // A dropped link that is a local file, and its path.
    Q_INVOKABLE static bool isLocalFile(const QUrl &url) { return url.isLocalFile(); }
    Q_INVOKABLE static QString localPath(const QUrl &url) { return url.toLocalFile(); }
    // Files dropped on the tab; links that are not local files cannot be read.
    Q_INVOKABLE QString importDropped(const QList<QUrl> &files);
    // Adds the rows of the clipboard's text, read as a CSV list (cells copied from a spreadsheet
    // arrive tab-separated), and gives the note; nothing happens when the clipboard holds no text.
    Q_INVOKABLE QString pasteRows();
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
    void chooserChanged();
    // A list was chosen with chooseFile(), to be previewed and imported.
    void chosen(const QString &path);

private:
    void remove(const QSet<QUuid> &ids);
    void clear();

    QPointer<Store> m_store;
    QPointer<FileChooser> m_chooser;
};
