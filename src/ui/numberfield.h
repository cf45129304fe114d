// The text of a number field and the number it edits, kept in step: readable text is written
// at once, unreadable text stays as typed until the user leaves the field or presses Return.
// One object per field; the quantity, millimetre and whole-number fields differ only in how
// they read and show the number.
#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class NumberField : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    // The number in the document; set from outside whenever it changes.
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    // The text the field shows; writing it is the user typing.
    Q_PROPERTY(QString typed READ typed WRITE edit NOTIFY typedChanged)
    // The range of the number: a whole number typed beyond it reads as its nearest end, as a
    // quantity does, and stepping stays inside it.
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)

public:
    enum class Kind { Quantity, Millimetres, Whole };
    Q_ENUM(Kind)

    explicit NumberField(QObject *parent = nullptr);
    NumberField(Kind kind, double value, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    double value() const { return m_value; }
    void setValue(double value);
    const QString &typed() const { return m_typed; }
    void edit(const QString &text);
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);

    // The Up and Down keys and the wheel: the value moves by whole units within the range.
    Q_INVOKABLE void step(int by);

    // Leaving the field or pressing Return: the text becomes the shown form of the value.
    Q_INVOKABLE void leave();

    std::optional<double> read(const QString &text) const;
    QString show(double value) const;

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void kindChanged();
    void valueChanged();
    void typedChanged();
    void rangeChanged();
    // The user typed a readable number that differs from the value: write it to the document.
    void commit(double value);

private:
    void setTyped(const QString &text);

    Kind m_kind = Kind::Quantity;
    double m_value = 0;
    QString m_typed;
    double m_minimum = 0;
    double m_maximum = 999999999;
    bool m_building = false;
    bool m_shown = false;
};
