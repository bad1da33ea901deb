import QtQuick 2.15

VelkorValidator {
    property int minLength: 0

    name: "minLength"
    // Plain English in every language.
    errorMessage: minLength === 1 ? "Please enter a value"
                                  : "The value must be at least " + minLength + " characters."

    function validate(value) {
        var text = String(value)
        if (text.length >= minLength && text.trim() !== "")
            return true
        return { min: minLength, actual: text.length }
    }
}
