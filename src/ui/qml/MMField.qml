// A millimetre value of the custom sheet, read and shown in the user's locale.
import Quillmark

NumberRow {
    kind: NumberField.Millimetres
}
