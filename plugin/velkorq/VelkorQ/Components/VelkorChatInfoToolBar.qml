import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Controls 0.1

// The bar above a section's chat list: the chat info button and an add
// button that opens a menu.
Item {
    id: root

    property alias chatInfoButton: chatInfoButton
    property alias menuButton: menuButton
    property Menu popupMenu

    signal chatInfoButtonClicked()
    signal addButtonClicked(var mouse)

    implicitWidth: 288
    implicitHeight: 56

    VelkorChatInfoButton {
        id: chatInfoButton
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth > root.width - 50 ? (menuButton.visible ? menuButton.x - 5 : root.width) : implicitWidth
        type: VelkorChatInfoButton.Type.OneToOneChat
        onClicked: root.chatInfoButtonClicked()
    }

    VelkorRoundButton {
        id: menuButton
        objectName: "chatInfoToolBarMenuButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: !!root.popupMenu
        width: 32
        height: 32
        type: VelkorRoundButton.Type.Secondary
        icon.name: "add"
        state: "default"
        states: [
            State {
                name: "default"
                PropertyChanges { target: menuButton.icon; rotation: 0 }
                PropertyChanges { target: menuButton; highlighted: false }
            },
            State {
                name: "pressed"
                PropertyChanges { target: menuButton.icon; rotation: 45 }
                PropertyChanges { target: menuButton; highlighted: true }
            }
        ]
        // Turns clockwise as the menu opens and back as it closes.
        transitions: [
            Transition {
                from: "default"; to: "pressed"
                NumberAnimation { target: menuButton.icon; property: "rotation"; duration: 150; easing.type: Easing.InCubic }
            },
            Transition {
                from: "pressed"; to: "default"
                NumberAnimation { target: menuButton.icon; property: "rotation"; duration: 150; easing.type: Easing.OutCubic }
            }
        ]
        onClicked: {
            root.addButtonClicked(mouse)
            state = "pressed"
            root.popupMenu.popup(menuButton, menuButton.width - root.popupMenu.width, menuButton.height + 4)
        }
    }

    Connections {
        target: root.popupMenu
        function onClosed() { menuButton.state = "default" }
    }
}
