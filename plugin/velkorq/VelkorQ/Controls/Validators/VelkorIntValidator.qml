import QtQuick 2.15

VelkorValidator {
    id: root

    property int bottom
    property int top
    property var locale: Qt.locale()

    name: "intValidator"
    errorMessage: qsTr("Please enter a valid numeric value.")
    validatorObj: IntValidator {
        bottom: root.bottom
        top: root.top
        locale: root.locale.name
    }

    function validate(value) {
        var text = String(value).trim()
        if (text === "" || isNaN(Number(text)))
            return false
        // A number in another notation ("0x10", "0b1") reads 0 to both
        // parses: it is no decimal value.
        if (/^[+-]?0[xbo]/i.test(text))
            return false
        var whole = parseInt(text, 10)
        if (whole !== parseFloat(text))
            return false
        return whole >= bottom && whole <= top
    }
}
