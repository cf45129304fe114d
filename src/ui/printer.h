// Printing a finished document, as the views see it. The print system belongs to the
// application; the views hand their document to this, as the `printer` of the preview.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Printer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the application")

public:
    // Draws the document again for a printer of `dpi` dots per inch; called in the background.
    using Redraw = std::function<QByteArray(int dpi)>;

    using QObject::QObject;

    // Prints the PDF bytes at true size; nothing happens for bytes that are not a document. The
    // bytes are drawn for a printer of `dpi` dots per inch (none: for no printer in particular);
    // `redraw` draws them again for the chosen printer's resolution.
    virtual void print(const QByteArray &pdf, std::optional<int> dpi, const Redraw &redraw) = 0;

Q_SIGNALS:
    // The print system took the job (true) or did not (false); `note` says so in a sentence for
    // the window, or is empty when there is nothing to tell (cancelled).
    void printed(bool sent, const QString &note);
};
