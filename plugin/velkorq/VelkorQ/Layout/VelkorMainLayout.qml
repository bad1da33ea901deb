import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1

// The window's split: the navigation bar on the left, the section on the right.
SplitView {
    id: root

    property Item leftPanel
    property Item rightPanel

    function place(item, slot) {
        if (!item) return
        item.parent = slot
        item.anchors.fill = slot
    }

    implicitWidth: 900
    implicitHeight: 600
    handle: Item {}

    onLeftPanelChanged: place(leftPanel, leftSlot)
    onRightPanelChanged: place(rightPanel, rightSlot)
    Component.onCompleted: {
        place(leftPanel, leftSlot)
        place(rightPanel, rightSlot)
    }

    background: Rectangle {
        color: Theme.palette.velkorAppLayout.backgroundColor
    }

    Item {
        id: leftSlot
        SplitView.minimumWidth: 78
        SplitView.preferredWidth: 78
    }
    Item {
        id: rightSlot
        SplitView.fillWidth: true
    }
}
