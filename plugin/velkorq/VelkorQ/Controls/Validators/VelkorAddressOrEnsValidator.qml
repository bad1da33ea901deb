import QtQuick 2.15

import VelkorQ.Core.Utils 0.1

VelkorValidator {
    name: "addressOrEns"
    errorMessage: qsTr("Please enter a valid address or ENS name.")

    function validate(value) {
        return Utils.isValidAddress(value) || Utils.isValidEns(value) ? true : { actual: value }
    }
}
