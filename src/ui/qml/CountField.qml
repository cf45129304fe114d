// A whole number of the custom sheet (columns or rows), shown as plain digits.
import Quillmark

NumberRow {
    kind: NumberField.Whole
}
