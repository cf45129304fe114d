// Receives the links of one scheme that the window opens, in place of the desktop's program for
// them (the mail program, the PDF viewer), for as long as it lives.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QString &scheme);
    ~UrlCatcher() override;

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }

private:
    QString scheme;
};
