import QtQuick 2.15

import VelkorQ.Core 0.1

VelkorValidator {
    property real bottom: -Infinity
    property real top: Infinity
    property var locale: Qt.locale()

    name: "floatValidator"
    errorMessage: qsTr("Please enter a valid numeric value.")

    function validate(value) {
        var number = LocaleUtils.numberFromLocaleString(value, locale)
        if (typeof number === "number" && !isNaN(number) && number >= bottom && number <= top)
            return true
        return { bottom: bottom, top: top, actual: number }
    }
}
