/*
 * Tells several rows or cells from one value by the line breaks and tabs inside the text.
 */
#include "clipboardrows.h"

#include <QClipboard>
#include <QGuiApplication>

bool ClipboardRows::held() { return inText(QGuiApplication::clipboard()->text()); }

bool ClipboardRows::inText(QString text)
{
    // The line feed goes first, so "A\r\n" loses both characters and is one value; "A\n\n" keeps a
    // break and counts as rows.
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(u'\t');
}
