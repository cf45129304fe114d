// The sentences shown to the user for each reason a code cannot be encoded.
#include "barcode/codetext.h"
#include "barcode/encoded.h"
#include "barcode/symbology.h"

QString BarcodeError::errorDescription() const
{
    // Each case reads only the fields that its kind's factory function in BarcodeError fills; the
    // others hold defaults.
    switch (kind) {
    case Kind::wrongLength:
        return QStringLiteral("Wrong number of digits: this type takes ") + allowed + u'.';
    case Kind::badCheckDigit:
        return QStringLiteral("The last digit (check digit) is wrong. It should be %1.").arg(expected);
    case Kind::unsupportedCharacter:
        // A character no one can see between the quotes is named instead.
        if (const auto name = CodeText::unseenName(character))
            return QStringLiteral("The code contains ") + *name + QStringLiteral(", which cannot go in a ")
                + Symbologies::displayName(type) + QStringLiteral(" barcode.");
        // The character is shown as the encoder examined it: Code 39 upper-cases first, so a typed
        // "é" is reported as "É". It may be several code units long, which is why it is a string.
        return QStringLiteral("The character \"") + character + QStringLiteral("\" cannot go in a ")
            + Symbologies::displayName(type) + QStringLiteral(" barcode.");
    case Kind::empty:
        return QStringLiteral("The code is empty.");
    case Kind::notDigits:
        // An empty `character` means the offender can be seen; unseenName gives none for empty
        // text, so the shorter sentence below is used.
        if (const auto name = CodeText::unseenName(character))
            return QStringLiteral("This barcode type takes digits only, and the code contains ") + *name + u'.';
        return QStringLiteral("This barcode type takes digits only.");
    case Kind::tooLong:
        return QStringLiteral("The code is too long for this barcode type.");
    case Kind::excelShortened:
        return QStringLiteral("Excel shortened this number: format the column as Text and save again.");
    }
    // The switch has no default, so a new Kind needs its sentence above; falling through to here
    // is undefined behaviour.
    Q_UNREACHABLE();
    return {};
}
