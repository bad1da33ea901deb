import QtQuick 2.15

// A check that answers later (a lookup): asyncOperation runs with the last
// text once no new text came for debounceTime, and must end by emitting
// asyncComplete(result).
Item {
    id: root

    property string name: ""
    property string errorMessage: qsTr("invalid input")
    property int debounceTime: 600
    property var validate: function(result) { return result === "async result" }
    property var asyncOperation: function(value) { root.asyncComplete("async result") }
    readonly property var asyncOperationInternal: function(value) {
        debounce.value = value
        debounce.restart()
    }

    signal asyncComplete(var result)
    signal validationComplete(var value, bool valid)

    onAsyncComplete: validationComplete(result, validate(result))

    Timer {
        id: debounce
        property var value
        interval: root.debounceTime
        onTriggered: root.asyncOperation(value)
    }
}
