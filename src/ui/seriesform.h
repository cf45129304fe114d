// The state of the numbered-series dialogue: the fields with their ranges, the live preview,
// the problem of the first code, and adding the series to the document in one change.
#pragma once

#include "series.h"
#include "store.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SeriesForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Store *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY changed)
    Q_PROPERTY(int start READ start WRITE setStart NOTIFY changed)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed)
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY changed)
    Q_PROPERTY(int digits READ digits WRITE setDigits NOTIFY changed)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(int quantity READ quantity WRITE setQuantity NOTIFY changed)
    // The series' own barcode type as its menu index, -1 for the sheet's.
    Q_PROPERTY(int type READ type WRITE setType NOTIFY changed)
    // The document's type when the dialogue opened, as its menu index.
    Q_PROPERTY(int sheetType READ sheetType WRITE setSheetType NOTIFY changed)
    Q_PROPERTY(QString preview READ preview NOTIFY changed)
    // What the effective type finds wrong with the first code; empty when it encodes.
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    // The greatest step and quantity, for the dialogue's fields.
    Q_PROPERTY(int maxStep READ stepLimit CONSTANT)
    Q_PROPERTY(int maxQuantity READ quantityLimit CONSTANT)

public:
    // The ranges of the fields.
    static constexpr int maxStart = 999999999;
    static constexpr int maxStep = 1000;
    static constexpr int maxDigits = 12;
    static constexpr int maxQuantity = Quantity::most;

    explicit SeriesForm(QObject *parent = nullptr);

    Store *store() const { return m_store; }
    void setStore(Store *store);

    QString prefix() const { return m_spec.prefix; }
    void setPrefix(const QString &prefix);
    int start() const { return int(m_spec.start); }
    void setStart(int start);
    int count() const { return int(m_spec.count); }
    void setCount(int count);
    int step() const { return int(m_spec.step); }
    void setStep(int step);
    int digits() const { return m_spec.digits; }
    void setDigits(int digits);
    QString suffix() const { return m_spec.suffix; }
    void setSuffix(const QString &suffix);
    QString text() const { return m_text; }
    void setText(const QString &text);
    int quantity() const { return m_quantity; }
    void setQuantity(int quantity);
    int type() const { return m_type ? int(*m_type) : -1; }
    void setType(int type);
    int sheetType() const { return int(m_sheetType); }
    void setSheetType(int type);

    int stepLimit() const { return maxStep; }
    int quantityLimit() const { return maxQuantity; }
    QString preview() const;
    QString problem() const;

    // Appends the series to the document in one change; gives the number of rows added.
    Q_INVOKABLE int add();

Q_SIGNALS:
    void storeChanged();
    void changed();

private:
    template<typename T> void assign(T &field, const T &value);

    QPointer<Store> m_store;
    Series::Spec m_spec;
    QString m_text;
    int m_quantity = 1;
    std::optional<Symbology> m_type;
    Symbology m_sheetType = Symbology::code128;
};
