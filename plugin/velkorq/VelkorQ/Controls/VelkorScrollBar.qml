import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

ScrollBar {
    id: root

    implicitWidth: 14
    implicitHeight: 14
    background: null

    function resolveVisibility(policy, availableSize, contentSize) {
        switch (policy) {
        case ScrollBar.AsNeeded:
            return contentSize > availableSize
        case ScrollBar.AlwaysOn:
            return true
        default:
            return false
        }
    }

    contentItem: Rectangle {
        implicitWidth: 14
        implicitHeight: 14
        radius: Math.min(width, height) / 2
        color: Theme.palette.primaryColor2
        opacity: root.enabled && (root.hovered || root.active || root.policy === ScrollBar.AlwaysOn) ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 100 }
        }
    }
}
