// Date and time codes as the format's own description reads them: y, m, d, h, s in runs,
// "m" after an hour or before a second standing for minutes, AM/PM for a twelve-hour clock,
// quoted text and backslashed characters shown as they are, [..] colours and locales left out.
#include "import/numberformat.h"

#include "import/cellnumber.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {

// The built-in date and time formats, by number, in their invariant form.
struct BuiltIn {
    int id;
    const char *code;
};
// Numbers that are not listed here get no date format from builtIn.
constexpr BuiltIn builtInDates[] = {
    {14, "mm-dd-yy"},  {15, "d-mmm-yy"},   {16, "d-mmm"},     {17, "mmm-yy"},      {18, "h:mm AM/PM"},
    {19, "h:mm:ss AM/PM"}, {20, "h:mm"},   {21, "h:mm:ss"},   {22, "m/d/yy h:mm"}, {45, "mm:ss"},
    {46, "[h]:mm:ss"}, {47, "mmss.0"},
};

// The first section of a format: the one positive numbers are shown in.
QString firstSection(const QString &code)
{
    // A semicolon inside quotes or after a backslash is text and ends nothing: "0;-0" gives "0",
    // but a code whose only semicolon is quoted comes back whole.
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == u'"')
            quoted = !quoted;
        else if (!quoted && code[i] == u'\\')
            ++i;
        else if (!quoted && code[i] == u';')
            return code.first(i);
    }
    return code;
}

// The format's letters outside quotes, escapes and brackets, in lower case.
QString codeLetters(const QString &code)
{
    // Digits and punctuation are kept too, which lets fromCode recognise a code of zeros.
    // "[Red]0.00" gives "0.00"; if the bracket stayed, the d of Red would pass for a day. A quote
    // or bracket left open drops the rest.
    QString letters;
    bool quoted = false;
    bool bracket = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u'[')
            bracket = true;
        else if (c == u']')
            bracket = false;
        else if (!bracket)
            letters.append(c.toLower());
    }
    return letters;
}

// Pads with a leading zero, 5 to "05"; longer numbers are not cut.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

// Writes the serial by walking the code once from left to right. The whole part of the serial is
// the day, its fraction the time of day. shown() passes only serials from 0 to 2958465.
QString dateText(const QString &code, double serial, bool date1904)
{
    // Day 0 of the 1900 system is 1899-12-31, and its day 60 the 29 February 1900 that never was.
    qint64 days = qint64(std::floor(serial));
    qint64 seconds = qint64(std::llround((serial - double(days)) * 86400.0));
    // Rounding can reach a full day: a fraction of .999999 is 86399.9 seconds and becomes 86400.
    // It is carried into the day before the base is chosen; otherwise the hour would read 24.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    // The later base serves days below 60, the earlier one the rest: day 1 is 1 January 1900 and
    // day 61 is 1 March 1900. In the 1904 system day 0 is 1 January 1904.
    const QDate base = date1904 ? QDate(1904, 1, 1) : days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const QDate date = base.addDays(days);
    const int hour = int(seconds / 3600), minute = int(seconds / 60 % 60), second = int(seconds % 60);
    const QString lower = code.toLower();
    // Looked up before the walk because the hour usually stands ahead of its AM/PM marker.
    const bool twelveHours = lower.contains(u"am/pm") || lower.contains(u"a/p");
    // Month and day names are English whatever the user's locale.
    const QLocale english(QLocale::English, QLocale::UnitedStates);

    QString text;
    bool quoted = false;
    bool afterHour = false;
    // The loop header does not advance i, so each branch must move it past what it has read.
    for (qsizetype i = 0; i < code.size();) {
        const QChar c = code[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else
                text.append(c);
            ++i;
            continue;
        }
        if (c == u'"') {
            quoted = true;
            ++i;
            continue;
        }
        // Comes before the letters, so a backslashed m is an m and no month. An underscore becomes
        // one space and an asterisk vanishes, each together with the character after it. One of
        // these at the very end has no follower and is copied as it is.
        if ((c == u'\\' || c == u'_' || c == u'*') && i + 1 < code.size()) {
            if (c == u'\\')
                text.append(code[i + 1]);
            else if (c == u'_')
                text.append(u' ');
            i += 2;
            continue;
        }
        // A bracket that is never closed ends the text.
        if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i);
            i = close < 0 ? code.size() : close + 1;
            continue;
        }
        // Must be tested before the letter runs, or the m of the marker would be written as a
        // month or minutes. mid() returns a shorter text near the end, which simply does not
        // match.
        if (lower.mid(i, 5) == u"am/pm") {
            text.append(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
            i += 5;
            continue;
        }
        if (lower.mid(i, 3) == u"a/p") {
            text.append(hour < 12 ? u'A' : u'P');
            i += 3;
            continue;
        }
        // The length of a run of one letter, in either case, picks the form. For July, one to five
        // m give 7, 07, Jul, July and J.
        const QChar letter = c.toLower();
        qsizetype run = 1;
        while (i + run < code.size() && code[i + run].toLower() == letter)
            ++run;
        if (letter == u'y') {
            text.append(run <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year()));
        } else if (letter == u'm') {
            // Minutes after an hour, or before seconds; the month otherwise.
            const QString rest = codeLetters(code.sliced(i + run));
            // In "h:mm" the hour has set afterHour and the colon keeps it, so mm is minutes. In
            // "mmss" the rest begins with s, with the same result. In "d/m" neither holds, so m is
            // the month.
            const bool minutes = afterHour || (!rest.isEmpty() && rest.front() == u's');
            if (minutes)
                text.append(run >= 2 ? twoDigits(minute) : QString::number(minute));
            else if (run == 1)
                text.append(QString::number(date.month()));
            else if (run == 2)
                text.append(twoDigits(date.month()));
            else if (run == 3)
                text.append(english.monthName(date.month(), QLocale::ShortFormat));
            else
                text.append(english.monthName(date.month(), QLocale::LongFormat).left(run == 5 ? 1 : -1));
            afterHour = false;
        } else if (letter == u'd') {
            if (run <= 2)
                text.append(run == 2 ? twoDigits(date.day()) : QString::number(date.day()));
            else
                text.append(english.dayName(date.dayOfWeek(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat));
        } else if (letter == u'h') {
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            const int shownHour = twelveHours ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
            text.append(run >= 2 ? twoDigits(shownHour) : QString::number(shownHour));
            afterHour = true;
            i += run;
            continue;
        } else if (letter == u's') {
            text.append(run >= 2 ? twoDigits(second) : QString::number(second));
        } else {
            text.append(code.sliced(i, run));
        }
        // Only colons and spaces may stand between an hour and its minutes here; another run, such
        // as the d in "h d m", makes the following m a month. Quoted and escaped text has already
        // continued the loop and leaves afterHour alone.
        if (letter != u':' && letter != u' ')
            afterHour = afterHour && (letter == u'h');
        i += run;
    }
    return text;
}

} // namespace

namespace Workbook {

// Sorts a code by its letters: only zeros is a padded number, a date or time letter makes a date,
// and what remains keeps the default format.
NumberFormat NumberFormat::fromCode(const QString &code)
{
    NumberFormat format;
    const QString section = firstSection(code);
    const QString letters = codeLetters(section);
    // Must precede the test for zeros, since all_of is true for an empty range and would give a
    // width of 0.
    if (letters.isEmpty())
        return format;
    if (std::all_of(letters.begin(), letters.end(), [](QChar c) { return c == u'0'; })) {
        format.m_kind = Kind::zeros;
        // "00000" gives a width of 5, which shown() hands to padded().
        format.m_width = int(letters.size());
        return format;
    }
    if (letters.contains(QStringLiteral("general")))
        return format;
    if (std::any_of(letters.begin(), letters.end(), [](QChar c) {
            return c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's';
        })) {
        format.m_kind = Kind::date;
        // The section is kept rather than its letters, because dateText still needs the quotes,
        // escapes and separators.
        format.m_code = section;
    }
    return format;
}

NumberFormat NumberFormat::builtIn(int id)
{
    // Format 1 goes through the same sorting and becomes a zeros format of width 1.
    if (id == 1)
        return fromCode(QStringLiteral("0"));
    for (const BuiltIn &entry : builtInDates)
        if (entry.id == id)
            return fromCode(QString::fromLatin1(entry.code));
    return {};
}

// A value that numberText cannot read is returned as it stands, whatever the format.
QString NumberFormat::shown(QStringView value, bool date1904) const
{
    const std::optional<QString> number = numberText(value);
    if (!number)
        return value.toString();
    switch (m_kind) {
    case Kind::number:
        return *number;
    case Kind::zeros:
        return padded(*number, m_width);
    case Kind::date:
        break;
    }
    // The C locale reads a point as the decimal sign whatever the user's own locale.
    const double serial = QLocale::c().toDouble(*number);
    // Before 1900, or past the year 9999, a spreadsheet shows no date either.
    if (serial < 0 || serial > 2958465)
        return *number;
    return dateText(m_code, serial, date1904);
}

} // namespace Workbook
