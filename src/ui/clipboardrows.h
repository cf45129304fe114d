// Whether the clipboard holds rows rather than one value: several lines, or cells separated by
// tabs, as a spreadsheet copies them. A list field then adds them as rows.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ClipboardRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Of the clipboard's text.
    Q_INVOKABLE static bool held();
    // Of a text: one line break at its end (a copied cell has one) does not count.
    static bool inText(QString text);
};
