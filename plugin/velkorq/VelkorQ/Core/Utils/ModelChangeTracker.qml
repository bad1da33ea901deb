import QtQml 2.15

// Counts the changes of a model: `revision` grows by one on each insert,
// move, removal, layout change, reset and data change while enabled.
QtObject {
    id: root

    property var model
    readonly property int revision: d.revision
    property bool enabled: true

    function reset() {
        d.revision = 0
    }

    readonly property QtObject d: QtObject {
        property int revision: 0
    }

    readonly property Connections connections: Connections {
        target: root.model
        enabled: root.enabled && !!root.model
        ignoreUnknownSignals: true

        function onRowsInserted() { d.revision++ }
        function onRowsMoved() { d.revision++ }
        function onRowsRemoved() { d.revision++ }
        function onLayoutChanged() { d.revision++ }
        function onModelReset() { d.revision++ }
        function onDataChanged() { d.revision++ }
    }
}
