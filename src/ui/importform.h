// The state of the import preview: the first rows of a chosen list as they will be read, how
// it is read (encoding, separator, worksheet), its title and heading lines and the notes; the
// choices the user may change, after each of which the rows are read again; and the import
// itself, with those choices, into the store.
#pragma once

#include "import/listreading.h"
#include "store.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ImportForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Store *store READ store WRITE setStore NOTIFY storeChanged)
    // The list's file; setting it reads its first rows with the reading worked out.
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY pathChanged)
    // Why the file cannot be imported at all; empty when it can.
    Q_PROPERTY(QString refusal READ refusal NOTIFY changed)
    Q_PROPERTY(bool workbook READ workbook NOTIFY changed)

    // Each choice as its menu index; 0 is the reading worked out, named with what it found.
    Q_PROPERTY(QStringList encodings READ encodings NOTIFY changed)
    Q_PROPERTY(int encoding READ encoding WRITE setEncoding NOTIFY changed)
    Q_PROPERTY(QStringList separators READ separators NOTIFY changed)
    Q_PROPERTY(int separator READ separator WRITE setSeparator NOTIFY changed)
    Q_PROPERTY(QStringList worksheets READ worksheets NOTIFY changed)
    Q_PROPERTY(int worksheet READ worksheet WRITE setWorksheet NOTIFY changed)
    // The table's first row as a spreadsheet numbers it; 0: worked out.
    Q_PROPERTY(int firstRow READ firstRow WRITE setFirstRow NOTIFY changed)
    // "None", "A", "B", …: the menu of each column choice; code, text, quantity and type as
    // their index in it (0, None, is no choice for the code).
    Q_PROPERTY(QStringList columnNames READ columnNames CONSTANT)
    Q_PROPERTY(QStringList codeColumnNames READ codeColumnNames CONSTANT)
    Q_PROPERTY(int codeColumn READ codeColumn WRITE setCodeColumn NOTIFY changed)
    Q_PROPERTY(int textColumn READ textColumn WRITE setTextColumn NOTIFY changed)
    Q_PROPERTY(int quantityColumn READ quantityColumn WRITE setQuantityColumn NOTIFY changed)
    Q_PROPERTY(int typeColumn READ typeColumn WRITE setTypeColumn NOTIFY changed)

    // The first rows as they will be read, each the texts of its code, text, quantity and type.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // Which rows are the title and which the heading, and what else the reading did.
    Q_PROPERTY(QString lines READ lines NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)

public:
    // How many rows the preview shows.
    static constexpr qsizetype shownRows = 10;
    static constexpr int columnCount = 26;

    explicit ImportForm(QObject *parent = nullptr);

    Store *store() const { return m_store; }
    void setStore(Store *store);
    QString path() const { return m_path; }
    void setPath(const QString &path);
    QString fileName() const;
    QString refusal() const { return m_refusal; }
    bool workbook() const { return !m_shown.worksheets.isEmpty(); }

    QStringList encodings() const;
    int encoding() const;
    void setEncoding(int index);
    QStringList separators() const;
    int separator() const;
    void setSeparator(int index);
    QStringList worksheets() const { return m_shown.worksheets; }
    int worksheet() const;
    void setWorksheet(int index);
    int firstRow() const { return int(m_choices.layout.firstRow); }
    void setFirstRow(int row);
    QStringList columnNames() const;
    QStringList codeColumnNames() const { return columnNames().mid(1); }
    int codeColumn() const { return m_choices.layout.columns[0] + 1; }
    void setCodeColumn(int index) { setColumn(0, std::max(index, 1)); }
    int textColumn() const { return m_choices.layout.columns[1] + 1; }
    void setTextColumn(int index) { setColumn(1, index); }
    int quantityColumn() const { return m_choices.layout.columns[2] + 1; }
    void setQuantityColumn(int index) { setColumn(2, index); }
    int typeColumn() const { return m_choices.layout.columns[3] + 1; }
    void setTypeColumn(int index) { setColumn(3, index); }

    QVariantList rows() const;
    QString lines() const;
    QString notes() const;

    // Adds the whole list, read with the choices, to the store and gives the note that tells
    // the user what happened.
    Q_INVOKABLE QString importList();

Q_SIGNALS:
    void storeChanged();
    void pathChanged();
    void changed();

private:
    void setColumn(int which, int index);
    void reread();

    QPointer<Store> m_store;
    QString m_path;
    ListReading::Choices m_choices;
    ListReading::Result m_shown;
    // What the bytes chose, for the first entry of the menus.
    std::optional<TextFile::Encoding> m_foundEncoding;
    std::optional<std::optional<QChar>> m_foundSeparator;
    QString m_refusal;
};
