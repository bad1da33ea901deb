import QtQuick 2.15

import VelkorQ.Core.Utils 0.1

VelkorValidator {
    name: "url"
    errorMessage: qsTr("Please enter a valid URL")

    function validate(value) {
        return Utils.isURL(value)
    }
}
