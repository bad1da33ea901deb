import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1

VelkorIconTabButton {
    id: root

    readonly property alias badge: badge
    readonly property alias tooltip: tooltip
    property Component popupMenu

    onPressedChanged: if (pressed) tooltip.dismiss()

    VelkorBadge {
        id: badge
        visible: value > 0
        anchors.top: parent.top
        anchors.left: parent.right
        anchors.topMargin: 4
        anchors.leftMargin: value > 99 ? -22 : value > 9 ? -21 : -18
    }

    VelkorToolTip {
        id: tooltip
        shown: root.hovered
        delay: 50
        orientation: VelkorToolTip.Orientation.Right
        x: root.width + 16
        y: (root.height - height) / 2 + 4
    }

    Loader {
        id: menuLoader
        active: false
        sourceComponent: root.popupMenu
    }

    Connections {
        target: menuLoader.item
        ignoreUnknownSignals: true
        function onClosed() {
            root.highlighted = false
            menuLoader.active = false
        }
    }

    // A right click opens the menu, when there is one; other clicks are
    // the button's own.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        enabled: root.popupMenu !== null
        onClicked: {
            tooltip.dismiss()
            menuLoader.active = true
            root.highlighted = true
            menuLoader.item.popup(root, root.width + 4, -2)
        }
    }
}
