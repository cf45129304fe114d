// What the desktop offers the window's views: printing a finished document, and the support
// address with its feature-request mail link.
#pragma once

#include "printing.h"

#include <QObject>
#include <QString>
#include <QUrl>

class Desktop : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QUrl featureRequestURL READ featureRequestURL CONSTANT)

public:
    // ask: how the printer is chosen; the print dialog unless a test chooses.
    explicit Desktop(Printing::Ask ask = Printing::askWithDialog, QObject *parent = nullptr);

    QString supportAddress() const;
    QUrl featureRequestURL() const;

public Q_SLOTS:
    // Prints the PDF bytes at true size; nothing happens for bytes that are not a document.
    void print(const QByteArray &pdf);

Q_SIGNALS:
    // The print system took the job (true) or did not (false).
    void printed(bool sent);

private:
    Printing::Ask m_ask;
};
