// What an encoder gives: bare modules of a linear symbol or the module matrix of a QR code,
// or the reason the code cannot be made.
#pragma once

#include "doc/model.h"

#include <QString>

#include <variant>
#include <vector>

struct LinearCode {
    std::vector<bool> modules; // left to right, true = dark; no quiet zone
    QString text;              // the human-readable text under the bars
    bool operator==(const LinearCode &) const = default;
};

// Row 0 is the top row; the matrix is square and includes a 4-module quiet zone.
using ModuleMatrix = std::vector<std::vector<bool>>;

struct Encoded {
    std::variant<LinearCode, ModuleMatrix> symbol;

    bool isLinear() const { return std::holds_alternative<LinearCode>(symbol); }
    const LinearCode &linear() const { return std::get<LinearCode>(symbol); }
    const ModuleMatrix &matrix() const { return std::get<ModuleMatrix>(symbol); }
    bool operator==(const Encoded &) const = default;
};

struct BarcodeError {
    enum class Kind { wrongLength, badCheckDigit, unsupportedCharacter, empty, notDigits, tooLong, excelShortened };

    Kind kind;
    QString allowed = {};                // wrongLength: "12 or 13"
    int expected = 0;                    // badCheckDigit: the correct check digit
    QString character = {};              // unsupportedCharacter: the character as examined;
                                         // notDigits: the first other one, when it cannot be seen
    Symbology type = Symbology::code128; // unsupportedCharacter: the type that rejected it

    static BarcodeError wrongLength(QString allowed) { return {Kind::wrongLength, std::move(allowed)}; }
    static BarcodeError badCheckDigit(int expected) { return {Kind::badCheckDigit, {}, expected}; }
    static BarcodeError unsupportedCharacter(QString character, Symbology type)
    {
        return {Kind::unsupportedCharacter, {}, 0, std::move(character), type};
    }
    static BarcodeError empty() { return {Kind::empty}; }
    static BarcodeError notDigits(QString unseen = {}) { return {Kind::notDigits, {}, 0, std::move(unseen)}; }
    static BarcodeError tooLong() { return {Kind::tooLong}; }
    static BarcodeError excelShortened() { return {Kind::excelShortened}; }

    // The sentence shown to the user.
    QString errorDescription() const;
    bool operator==(const BarcodeError &) const = default;
};

// The outcome of encoding one code: the symbol or the error.
using Encoding = std::variant<Encoded, BarcodeError>;
