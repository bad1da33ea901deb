import QtQuick 2.15

import VelkorQ.Core.Utils 0.1

VelkorValidator {
    name: "address"
    errorMessage: qsTr("Please enter a valid address.")

    function validate(value) {
        return Utils.isValidAddress(value) ? true : { actual: value }
    }
}
