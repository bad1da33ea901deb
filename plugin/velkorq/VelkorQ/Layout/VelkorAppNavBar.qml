import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The vertical navigation bar: chats, communities and the other sections,
// with the camera and profile slots at the bottom.
Rectangle {
    id: root

    property var chatItemsModel
    property Component chatItemDelegate
    property var communityItemsModel
    property Component communityItemDelegate
    property var regularItemsModel
    property Component regularItemDelegate
    property real delegateHeight: 40
    property Component cameraComponent
    property Component profileComponent

    readonly property QtObject d: QtObject {
        readonly property bool macWindowed: Qt.platform.os === "osx"
                                            && !(typeof rootWindow !== "undefined" && rootWindow && rootWindow.isFullScreen)
        readonly property int topMargin: macWindowed ? 48 : 12
        // The room the chat and community lists share once the rest is laid out.
        readonly property real room: root.height - topMargin - 24 - regularList.height - bottomSlots.height
                                     - 12 * 5 - 2
    }

    implicitWidth: 78
    width: 78
    color: Theme.palette.velkorAppNavBar.backgroundColor

    component NavList: ListView {
        id: list
        // Read from the model: a hidden view does not announce its count.
        readonly property int entries: !model ? 0 : typeof model === "number" ? model
                                       : model.count !== undefined ? model.count
                                       : model.length !== undefined ? model.length : count
        readonly property real fullHeight: entries > 0 ? entries * root.delegateHeight + (entries - 1) * 12 : 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        visible: list.entries > 0
        spacing: 12
        clip: true
        boundsBehavior: list.contentHeight > list.height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.topMargin: root.d.topMargin
        anchors.bottomMargin: 24
        spacing: 12

        NavList {
            id: chatList
            objectName: "velkorChatNavBarListView"
            model: root.chatItemsModel
            delegate: root.chatItemDelegate
            height: Math.max(Math.min(fullHeight, root.d.room - Math.min(communityList.fullHeight, root.d.room / 2)),
                             entries > 0 ? root.delegateHeight : 0)
        }
        Rectangle {
            objectName: "navBarFirstSeparator"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 30
            height: 1
            color: Theme.palette.directColor7
            visible: chatList.entries > 0 && communityList.fullHeight > communityList.height
        }
        NavList {
            id: communityList
            objectName: "velkorCommunityMainNavBarListView"
            model: root.communityItemsModel
            delegate: root.communityItemDelegate
            height: Math.max(Math.min(fullHeight, root.d.room - chatList.height),
                             entries > 0 ? root.delegateHeight : 0)
        }
        Rectangle {
            objectName: "navBarSecondSeparator"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 30
            height: 1
            color: Theme.palette.directColor7
            visible: chatList.entries > 0 || communityList.entries > 0
        }
        NavList {
            id: regularList
            objectName: "velkorMainNavBarListView"
            model: root.regularItemsModel
            delegate: root.regularItemDelegate
            height: fullHeight
            interactive: false
        }
        Item {
            width: 1
            height: Math.max(0, column.height - y - bottomSlots.height - 12)
        }
        Column {
            id: bottomSlots
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: root.cameraComponent
            }
            Loader {
                anchors.horizontalCenter: parent.horizontalCenter
                sourceComponent: root.profileComponent
            }
        }
    }
}
