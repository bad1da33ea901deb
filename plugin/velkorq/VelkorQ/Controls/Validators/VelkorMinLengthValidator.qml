import QtQuick 2.15

VelkorValidator {
    property int minLength: 0

    name: "minLength"
    errorMessage: minLength === 1 ? qsTr("Please enter a value")
                                  : qsTr("The value must be at least %1 characters.").arg(minLength)

    function validate(value) {
        var text = String(value)
        if (text.length >= minLength && text.trim() !== "")
            return true
        return { min: minLength, actual: text.length }
    }
}
