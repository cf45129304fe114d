// What the desktop offers the window's views: printing a finished document, the file chooser, the
// support address with its feature-request mail link, and what the About box tells.
#pragma once

#include "filedialogs.h"
#include "printing.h"

#include <QObject>
#include <QString>
#include <QUrl>

class Desktop : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QUrl featureRequestURL READ featureRequestURL CONSTANT)
    Q_PROPERTY(QObject *files READ files CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString licence READ licence CONSTANT)
    // The full path of the file that holds the list; empty when it is never saved.
    Q_PROPERTY(QString listFile READ listFile NOTIFY listFileChanged)

public:
    // ask: how the printer is chosen; the print dialog unless a test chooses. dialogOptions: for
    // the file dialogs (tests ask for Qt's own).
    explicit Desktop(Printing::Ask ask = Printing::askWithDialog, QFileDialog::Options dialogOptions = {},
                     QObject *parent = nullptr);

    QString supportAddress() const;
    QUrl featureRequestURL() const;
    FileDialogs *files() { return &m_files; }
    QString version() const;
    QString licence() const;
    QString listFile() const { return m_listFile; }
    void setListFile(const QString &file);

public Q_SLOTS:
    // Prints the PDF bytes at true size; nothing happens for bytes that are not a document. The
    // bytes are drawn for a printer of `dpi` dots per inch (none: for no printer in particular);
    // `redraw` draws them again for the chosen printer's resolution, in the background
    // (Printing::Redraw, spelled out for the views' invokeMethod).
    void print(const QByteArray &pdf, std::optional<int> dpi, const std::function<QByteArray(int)> &redraw);

Q_SIGNALS:
    // The print system took the job (true) or did not (false); `note` says so in a sentence for
    // the window, or is empty when there is nothing to tell (cancelled).
    void printed(bool sent, const QString &note);
    void listFileChanged();

private:
    Printing::Ask m_ask;
    FileDialogs m_files;
    QString m_listFile;
};
