// What an encoder gives: bare modules of a linear symbol or the module matrix of a QR code,
// or the reason the code cannot be made.
#pragma once

#include "doc/model.h"

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

struct LinearCode {
    std::vector<bool> modules; // left to right, true = dark; no quiet zone
    QString text;              // the human-readable text under the bars
    bool operator==(const LinearCode &) const = default;
};

// A square of modules, row 0 at the top, true = dark; a QR code's includes its 4-module quiet
// zone. Packed a bit to a module in one block: a document keeps tens of thousands of them, and a
// vector per row cost ten times the memory and an allocation per row.
class ModuleMatrix {
public:
    ModuleMatrix() = default;
    // A side × side square of light modules.
    explicit ModuleMatrix(size_t side) : side(side), bits((side * side + 63) / 64) {}

    size_t size() const { return side; }
    bool empty() const { return side == 0; }
    bool at(size_t row, size_t column) const
    {
        const size_t i = row * side + column;
        return (bits[i >> 6] >> (i & 63)) & 1;
    }
    void setDark(size_t row, size_t column)
    {
        const size_t i = row * side + column;
        bits[i >> 6] |= std::uint64_t(1) << (i & 63);
    }

    // One row, read as a vector of modules is read.
    class Row {
    public:
        Row(const ModuleMatrix &matrix, size_t row) : matrix(matrix), row(row) {}
        size_t size() const { return matrix.side; }
        bool operator[](size_t column) const { return matrix.at(row, column); }

    private:
        const ModuleMatrix &matrix;
        size_t row;
    };
    Row operator[](size_t row) const { return Row(*this, row); }

    bool operator==(const ModuleMatrix &) const = default;

private:
    size_t side = 0;
    std::vector<std::uint64_t> bits; // module (row, column) is bit row × side + column
};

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
    int digits = 0;                      // wrongLength: the most digits taken; one fewer is taken too
    int expected = 0;                    // badCheckDigit: the correct check digit
    QString character = {};              // unsupportedCharacter: the character as examined;
                                         // notDigits: the first other one, when it cannot be seen
    Symbology type = Symbology::code128; // unsupportedCharacter: the type that rejected it

    static BarcodeError wrongLength(int digits) { return {Kind::wrongLength, digits}; }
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
