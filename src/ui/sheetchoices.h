// Every sheet the picker offers, narrowed by what the user types: the sheets used last, the
// built-in sheets and the custom sheet, then the catalogue grouped by brand.
#pragma once

#include "doc/catalogue.h"

#include <QAbstractListModel>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class SheetChoices : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by SheetForm")
    // Words that must all be found (any case) in a sheet's name, description, label size,
    // labels per sheet or paper: "5160", "avery", "63.5 x 38.1", "A4 21"; a built-in sheet is
    // found by its words in the user's language and in English.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, TitleRole, DetailRole, SectionRole };

    // The picker's sections above the catalogue's brands.
    static QString recentSection();
    static QString builtInSection();
    // How the user's own sheet is named.
    static QString customTitle();

    explicit SheetChoices(const Catalogue::Contents &catalogue, QObject *parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    // Names of the sheets used last, newest first.
    void setRecent(const QStringList &names);
    int count() const { return int(m_shown.size()); }
    // The name of the first sheet shown, or nothing when none matches.
    Q_INVOKABLE QString firstName() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void queryChanged();
    void countChanged();

private:
    struct Choice {
        QString name;
        QString title;
        QString detail;
        QString section;
        // Lower case; what the words are looked for in.
        QString words;
        QSizeF size;
    };
    void refill();

    std::vector<Choice> m_all;
    QStringList m_recent;
    QString m_query;
    // The recent choices (copies in their own section), then the matches of m_all.
    std::vector<Choice> m_shown;
};
