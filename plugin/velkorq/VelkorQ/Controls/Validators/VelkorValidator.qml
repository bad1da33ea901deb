import QtQuick 2.15

// A synchronous check of an input's text: validate() gives true, or a
// failure object (or false) that the input keeps under `name`.
QtObject {
    property string name: ""
    property string errorMessage: qsTr("invalid input")
    // An optional Qt input validator a field may filter keystrokes with.
    property var validatorObj

    function validate(value) {
        return true
    }
}
