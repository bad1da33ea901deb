import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// An address in the mono font, elided in the middle; when expandable a
// click shows it whole.
VelkorBaseText {
    id: root

    property bool expandable: false
    property bool expanded: false
    readonly property real actualWidth: implicitWidth
    // The width when not expanded; the width given at creation when unset.
    property real maxWidth: 0

    font.family: Theme.palette.monoFont.name
    font.pixelSize: Theme.additionalTextFontSize
    color: Theme.palette.baseColor1
    elide: Text.ElideMiddle

    Component.onCompleted: {
        if (maxWidth <= 0)
            maxWidth = width > 0 ? width : implicitWidth
        expanded = implicitWidth <= maxWidth
        width = Qt.binding(function () { return root.expanded ? root.implicitWidth : root.maxWidth })
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.expandable
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.expanded = !root.expanded
    }
}
