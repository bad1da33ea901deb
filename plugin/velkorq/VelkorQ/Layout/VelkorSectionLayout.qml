import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core.Theme 0.1

// A section's three panels: a list on the left, the content in the centre
// under the tool bar, and an optional right panel.
SplitView {
    id: root

    property Item leftPanel
    property Item centerPanel
    property Component rightPanel
    property Item footer
    property Item headerBackground
    property bool showRightPanel: false
    property bool showHeader: true
    property alias notificationCount: toolBar.notificationCount
    property alias hasUnseenNotifications: toolBar.hasUnseenNotifications
    property alias backButtonName: toolBar.backButtonName
    property alias headerContent: toolBar.headerContent
    property alias notificationButton: toolBar.notificationButton

    signal backButtonClicked()
    signal notificationButtonClicked()

    function place(item, slot, fill) {
        if (!item) return
        item.parent = slot
        if (fill) item.anchors.fill = slot
    }

    implicitWidth: 822
    implicitHeight: 600
    handle: Item {}

    onLeftPanelChanged: place(leftPanel, leftSlot, true)
    onCenterPanelChanged: place(centerPanel, centerSlot, true)
    onFooterChanged: place(footer, footerSlot, true)
    onHeaderBackgroundChanged: place(headerBackground, headerBackgroundSlot, true)
    Component.onCompleted: {
        place(leftPanel, leftSlot, true)
        place(centerPanel, centerSlot, true)
        place(footer, footerSlot, true)
        place(headerBackground, headerBackgroundSlot, true)
    }

    Rectangle {
        id: leftSlot
        objectName: "leftSlot"
        SplitView.minimumWidth: root.leftPanel ? 304 : 0
        SplitView.preferredWidth: root.leftPanel ? 304 : 0
        SplitView.maximumWidth: root.leftPanel ? Infinity : 0
        visible: !!root.leftPanel
        color: Theme.palette.baseColor4
    }

    Rectangle {
        id: centerArea
        objectName: "centerSlot"
        SplitView.minimumWidth: root.centerPanel ? 300 : 0
        SplitView.fillWidth: true
        color: Theme.palette.velkorAppLayout.rightPanelBackgroundColor
        clip: true

        Item {
            id: headerBackgroundSlot
            y: -3
            width: parent.width
            height: toolBar.height + 3
            visible: !!root.headerBackground
        }
        VelkorToolBar {
            id: toolBar
            width: parent.width
            visible: root.showHeader
            onBackButtonClicked: root.backButtonClicked()
            onNotificationButtonClicked: root.notificationButtonClicked()
        }
        Item {
            id: centerSlot
            anchors.top: toolBar.visible ? toolBar.bottom : parent.top
            anchors.bottom: footerSlot.visible ? footerSlot.top : parent.bottom
            anchors.bottomMargin: footerSlot.visible ? 8 : 0
            width: parent.width
        }
        Item {
            id: footerSlot
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.footer ? root.footer.implicitHeight : 0
            visible: !!root.footer
        }
    }

    Rectangle {
        id: rightSlot
        objectName: "rightSlot"
        SplitView.preferredWidth: root.showRightPanel ? 250 : 0
        SplitView.minimumWidth: root.showRightPanel ? 58 : 0
        SplitView.maximumWidth: root.showRightPanel ? Infinity : 0
        visible: root.showRightPanel
        color: root.showRightPanel ? Theme.palette.baseColor4 : "transparent"
        Loader {
            anchors.fill: parent
            active: root.showRightPanel
            sourceComponent: root.rightPanel
        }
    }
}
