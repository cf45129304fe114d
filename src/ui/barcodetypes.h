// The names of the barcode types in menu order, for the type menus and pickers.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class BarcodeTypes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList names READ names CONSTANT)

public:
    explicit BarcodeTypes(QObject *parent = nullptr);
    static QStringList names();
};
