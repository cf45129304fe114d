// The one store that owns the document while the application runs: loading, answering every
// change, the delayed and the immediate save, checking and statistics, and the operations on
// the list as a whole.
#pragma once

#include "docstats.h"
#include "doc/model.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class Store : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    Q_PROPERTY(QString saveError READ saveErrorText NOTIFY saveErrorChanged)

public:
    using Clock = std::function<QDateTime()>;

    // The eight millimetre fields of the custom sheet.
    enum class CustomField { pageWidth, pageHeight, labelWidth, labelHeight, top, left, gapX, gapY };

    // Quillmark.json in the user's data folder, or none when there is no such folder.
    static std::optional<QString> defaultFile();

    // Loads the document from the file (none: a document that is never saved). The clock names
    // an unreadable file when it is moved aside.
    explicit Store(std::optional<QString> file, QObject *parent = nullptr, Clock clock = {});
    ~Store() override;

    const LabelDoc &doc() const { return m_doc; }
    // Every assignment of the document goes through here.
    void setDoc(LabelDoc doc);

    const DocStats &stats() const { return m_stats; }
    bool checking() const { return m_checking; }
    const std::optional<QString> &saveError() const { return m_saveError; }
    QString saveErrorText() const { return m_saveError.value_or(QString()); }
    const std::optional<QString> &file() const { return m_file; }

    // Assigns one millimetre field of the custom sheet; false for a value that is not finite.
    bool setCustom(CustomField field, double value);

    void saveNow();

Q_SIGNALS:
    void docChanged();
    void statsChanged();
    void checkingChanged();
    void saveErrorChanged();
    // Emitted before the save at quitting, so that a field being edited commits its value first.
    void finishEditing();

private:
    struct Loaded {
        LabelDoc doc;
        bool blocked = false;
    };
    static Loaded load(const std::optional<QString> &file, const Clock &clock);

    void changed(const LabelDoc &previous);
    void scheduleSave();
    void setSaveError(std::optional<QString> message);
    void recompute();

    std::optional<QString> m_file;
    LabelDoc m_doc;
    DocStats m_stats;
    bool m_checking = false;
    std::optional<QString> m_saveError;
    bool m_saveBlocked = false;
    QTimer m_saveTimer;
};
