// Asking the user for a file: a list to import, or where a PDF goes. The desktop's own chooser
// belongs to the application; the views see only this, as the `chooser` of the objects that ask.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class FileChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the application")

public:
    // The chosen file's full path; empty when the user cancelled.
    using Chosen = std::function<void(const QString &path)>;

    using QObject::QObject;

    // One existing file, starting in `folder`.
    virtual void chooseList(const QString &folder, Chosen chosen) = 0;
    // A file to write, offering `file` (a full path); replacing an existing file is confirmed.
    virtual void choosePDF(const QString &file, Chosen chosen) = 0;
};
