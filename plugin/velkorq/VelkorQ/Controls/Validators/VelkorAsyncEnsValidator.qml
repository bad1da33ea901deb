import QtQuick 2.15

import VelkorQ.Core.Utils 0.1

// The screen supplies asyncOperation: resolve the name, then emit the address.
VelkorAsyncValidator {
    readonly property string uuid: Utils.uuid()

    name: "asyncEns"
    errorMessage: qsTr("ENS name could not be resolved in to an address")
    validate: function(result) { return Utils.isValidAddress(result) }
}
