// The width the user gave the editing column beside the preview, remembered between runs.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ColumnWidth : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ColumnWidth(QObject *parent = nullptr);

    // The remembered width, or `fallback` the first time.
    Q_INVOKABLE static int load(int fallback);
    Q_INVOKABLE static void save(int width);
};
