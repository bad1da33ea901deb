import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A category header of the chat list, with add, menu and fold buttons.
Control {
    id: root

    property string text
    property bool opened: true
    property bool highlighted: false
    property bool showActionButtons: false
    property bool showMenuButton: showActionButtons
    property bool showAddButton: showActionButtons
    property bool hasUnreadMessages: false
    readonly property alias addButton: addButton
    readonly property alias menuButton: menuButton
    readonly property alias toggleButton: toggleButton

    signal clicked(var mouse)
    signal addButtonClicked(var mouse)
    signal menuButtonClicked(var mouse)
    signal toggleButtonClicked(var mouse)

    implicitWidth: 288
    implicitHeight: visible ? 28 : 0
    padding: 8
    hoverEnabled: true

    background: Rectangle {
        radius: 8
        color: root.hovered || root.highlighted ? Theme.palette.baseColor2 : "transparent"
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: Qt.PointingHandCursor
            onClicked: root.clicked(mouse)
        }
    }

    contentItem: Item {
        VelkorBaseText {
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            elide: Text.ElideRight
            font.pixelSize: Theme.primaryTextFontSize
            font.weight: Font.Medium
            color: Theme.palette.directColor4
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            VelkorChatListCategoryItemButton {
                id: addButton
                objectName: "categoryAddButton"
                visible: enabled && root.showAddButton && (root.hovered || root.highlighted)
                icon.name: "add"
                tooltip.text: qsTr("Add channel inside category")
                onClicked: root.addButtonClicked(mouse)
            }
            VelkorChatListCategoryItemButton {
                id: menuButton
                objectName: "categoryMenuButton"
                visible: enabled && root.showMenuButton && (root.hovered || root.highlighted)
                icon.name: "more"
                tooltip.text: qsTr("More")
                onClicked: root.menuButtonClicked(mouse)
            }
            VelkorChatListCategoryItemButton {
                id: toggleButton
                objectName: "categoryToggleButton"
                icon.name: "chevron-down"
                icon.rotation: root.opened ? 0 : 270
                onClicked: root.toggleButtonClicked(mouse)
            }
        }
    }
}
