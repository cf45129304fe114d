// The sentences shown to the user for each reason a code cannot be encoded.
#include "barcode/codetext.h"
#include "barcode/encoded.h"
#include "barcode/symbology.h"

#include <QCoreApplication>

// Picks the sentence by kind and fills it from the fields that kind needs. Translation happens at
// the call, so a cached error is worded in the language installed when it is asked for.
QString BarcodeError::errorDescription() const
{
    switch (kind) {
    case Kind::wrongLength:
        // The field holds the longer of the two accepted lengths: with 13 the sentence says 12 or
        // 13.
        return QCoreApplication::translate("BarcodeError", "Wrong number of digits: this type takes %1 or %2.")
            .arg(digits - 1)
            .arg(digits);
    case Kind::badCheckDigit:
        return QCoreApplication::translate("BarcodeError", "The last digit (check digit) is wrong. It should be %1.")
            .arg(expected);
    case Kind::unsupportedCharacter:
        // A character no one can see between the quotes is named instead.
        if (const auto name = CodeText::unseenName(character))
            return QCoreApplication::translate("BarcodeError", "The code contains %1, which cannot go in a %2 barcode.",
                                               "%1 names an unseen character, %2 is the barcode type")
                .arg(*name, Symbologies::displayName(type));
        // Both values go in with one arg() call, so a percent sign in the first is not taken for
        // the start of a placeholder.
        return QCoreApplication::translate("BarcodeError", "The character \"%1\" cannot go in a %2 barcode.")
            .arg(character, Symbologies::displayName(type));
    case Kind::empty:
        return QCoreApplication::translate("BarcodeError", "The code is empty.");
    case Kind::notDigits:
        // A character that can be seen, such as a letter, has no name here and gets the general
        // sentence below.
        if (const auto name = CodeText::unseenName(character))
            return QCoreApplication::translate("BarcodeError", "This barcode type takes digits only, and the code contains %1.",
                                               "%1 names an unseen character")
                .arg(*name);
        return QCoreApplication::translate("BarcodeError", "This barcode type takes digits only.");
    case Kind::tooLong:
        return QCoreApplication::translate("BarcodeError", "The code is too long for this barcode type.");
    case Kind::excelShortened:
        return QCoreApplication::translate("BarcodeError",
                                           "Excel shortened this number: format the column as Text and save again.");
    }
    // Each case returns. With no default, the compiler can warn when a new kind lacks a sentence.
    Q_UNREACHABLE();
    return {};
}
