// What the desktop offers the window's views: printing, the file chooser, the support address
// with its feature-request mail link, and what the About box tells. The application fills it in.
#pragma once

#include "filechooser.h"
#include "printer.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class Desktop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the application")
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(QUrl featureRequestURL READ featureRequestURL CONSTANT)
    Q_PROPERTY(FileChooser *files READ files CONSTANT)
    Q_PROPERTY(Printer *printer READ printer CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString licence READ licence CONSTANT)
    // The full path of the file that holds the list; empty when it is never saved.
    Q_PROPERTY(QString listFile READ listFile NOTIFY listFileChanged)

public:
    using QObject::QObject;

    virtual QString supportAddress() const = 0;
    virtual QUrl featureRequestURL() const = 0;
    virtual FileChooser *files() = 0;
    virtual Printer *printer() = 0;
    QString version() const { return QStringLiteral(QUILLMARK_VERSION); }
    virtual QString licence() const = 0;
    QString listFile() const { return m_listFile; }
    void setListFile(const QString &file);

Q_SIGNALS:
    void listFileChanged();

private:
    QString m_listFile;
};
