/*
 * Keeps a number and its text in step. A number set from outside rewrites the text only when the
 * text reads as something else. Typing and stepping leave m_value alone and send the new number
 * through commit; it takes effect once the owner sets it as the value.
 */
#include "numberfield.h"

#include "import/numbertext.h"

#include <QLocale>

#include <algorithm>

NumberField::NumberField(QObject *parent) : QObject(parent) {}

NumberField::NumberField(Kind kind, double value, QObject *parent) : QObject(parent), m_kind(kind)
{
    setValue(value);
}

void NumberField::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    Q_EMIT kindChanged();
}

void NumberField::setValue(double value)
{
    // Until the text was first shown, an equal value must pass too: a field built with 0 matches
    // the default m_value but still needs its text.
    if (m_shown && m_value == value)
        return;
    if (m_value != value) {
        m_value = value;
        Q_EMIT valueChanged();
    }
    // While QML is still setting the properties, the kind may not be known yet.
    if (m_building)
        return;
    const bool first = !m_shown;
    m_shown = true;
    // Text that already reads as the new value keeps the user's way of writing it.
    if (first || read(m_typed) != std::optional(value))
        setTyped(show(value));
}

void NumberField::edit(const QString &text)
{
    // The text is stored before commit, so a setValue that comes back from it finds text that
    // already reads as the value and leaves it alone.
    setTyped(text);
    if (const auto number = read(text); number && *number != m_value)
        Q_EMIT commit(*number);
}

void NumberField::setMinimum(double minimum)
{
    if (m_minimum == minimum)
        return;
    m_minimum = minimum;
    Q_EMIT rangeChanged();
}

void NumberField::setMaximum(double maximum)
{
    if (m_maximum == maximum)
        return;
    m_maximum = maximum;
    Q_EMIT rangeChanged();
}

void NumberField::step(int by)
{
    // The inner max keeps the upper end from falling below the lower, which std::clamp does not
    // allow: minimum 10 and maximum 5 give 10.
    const double next = std::clamp(m_value + by, m_minimum, std::max(m_minimum, m_maximum));
    if (next != m_value)
        Q_EMIT commit(next);
}

void NumberField::leave() { setTyped(show(m_value)); }

std::optional<double> NumberField::read(const QString &text) const
{
    switch (m_kind) {
    case Kind::Quantity:
        if (const auto number = NumberText::quantity(text))
            return double(*number);
        return std::nullopt;
    case Kind::Whole:
        // With a maximum of 100, a typed 250 reads as 100; the text changes only on leave.
        if (const auto number = NumberText::whole(text))
            return std::clamp(double(*number), m_minimum, std::max(m_minimum, m_maximum));
        return std::nullopt;
    case Kind::Millimetres:
        return NumberText::millimetres(text, QLocale());
    }
    Q_UNREACHABLE();
}

QString NumberField::show(double value) const
{
    if (m_kind == Kind::Millimetres)
        return NumberText::show(value, QLocale());
    // The conversion drops any fraction, so 3.7 shows as 3.
    return QString::number(qint64(value));
}

void NumberField::classBegin() { m_building = true; }

void NumberField::componentComplete()
{
    m_building = false;
    // Kind and value are both set by now, so the text can be formed for the first time.
    setTyped(show(m_value));
    m_shown = true;
}

void NumberField::setTyped(const QString &text)
{
    if (m_typed == text)
        return;
    m_typed = text;
    Q_EMIT typedChanged();
}
