import QtQuick 2.15

// A flow whose rows are centred: each child follows a placeholder of its
// size in an inner flow, shifted by half the row's free room.
Item {
    id: root

    default property alias content: holder.data
    property alias spacing: flow.spacing
    property alias padding: flow.padding
    property alias leftPadding: flow.leftPadding
    property alias rightPadding: flow.rightPadding
    property alias topPadding: flow.topPadding
    property alias bottomPadding: flow.bottomPadding
    property bool centered: true

    implicitWidth: flow.implicitWidth
    implicitHeight: flow.implicitHeight

    readonly property QtObject d: QtObject {
        // The children that take part: everything but repeaters.
        property var items: []

        function collect() {
            var found = []
            for (var i = 0; i < holder.children.length; ++i) {
                var child = holder.children[i]
                var isRepeater = child.delegate !== undefined && child.itemAt !== undefined
                if (!isRepeater)
                    found.push(child)
            }
            items = found
        }

        function reposition() {
            var placeholders = []
            for (var i = 0; i < flow.children.length; ++i) {
                if (flow.children[i].target !== undefined)
                    placeholders.push(flow.children[i])
            }
            var rows = {}
            placeholders.forEach(function(p) {
                if (!rows[p.y])
                    rows[p.y] = []
                rows[p.y].push(p)
            })
            for (var y in rows) {
                var row = rows[y].sort(function(a, b) { return a.x - b.x })
                var rowWidth = row[row.length - 1].x + row[row.length - 1].width - row[0].x
                var shift = root.centered
                        ? (flow.width - flow.leftPadding - flow.rightPadding - rowWidth) / 2 - (row[0].x - flow.leftPadding)
                        : 0
                row.forEach(function(p) {
                    if (!p.target)
                        return
                    p.target.x = p.x + shift
                    p.target.y = p.y
                })
            }
        }
    }

    Flow {
        id: flow
        width: root.width
        onPositioningComplete: root.d.reposition()

        Repeater {
            model: root.d.items
            delegate: Item {
                readonly property Item target: modelData
                width: modelData.width
                height: modelData.height
            }
        }
    }

    Item {
        id: holder
        anchors.fill: parent
        onChildrenChanged: root.d.collect()
    }

    onCenteredChanged: d.reposition()
    onWidthChanged: d.reposition()
    Component.onCompleted: d.collect()
}
