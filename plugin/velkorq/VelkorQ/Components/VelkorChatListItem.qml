import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// One chat of the chat list: avatar, type icon, name, mute icon and badge.
Rectangle {
    id: root

    enum OnlineDuduve {
        Inactive,
        Online
    }

    enum Type {
        Unknown0,
        OneToOneChat,
        PublicChat,
        GroupChat,
        Unknown1,
        Unknown2,
        CommunityChat
    }

    property int originalOrder: -1
    property string chatId
    property string categoryId
    property string name
    property alias badge: badge
    property bool hasUnreadMessages: false
    property int notificationsCount: 0
    property bool muted: false
    property int onlineDuduve: VelkorChatListItem.OnlineDuduve.Inactive
    property bool requiresPermissions: false
    property bool locked: false
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 24
        height: 24
        color: Theme.palette.miscColor5
        charactersLen: root.type === VelkorChatListItem.Type.OneToOneChat ? 2 : 1
    }
    property VelkorIdenticonRingSettings ringSettings: VelkorIdenticonRingSettings {
        distinctiveColors: Theme.palette.identiconRingColors
    }
    property int type: VelkorChatListItem.Type.CommunityChat
    property bool highlighted: false
    property bool highlightWhenCreated: false
    property bool selected: false
    property bool dragged: false
    readonly property alias sensor: sensor

    signal clicked(var mouse)
    signal unmute()

    readonly property QtObject d: QtObject {
        readonly property bool dark: Theme.palette.name === "dark"
        readonly property bool hovered: sensor.containsMouse
        readonly property bool oneToOne: root.type === VelkorChatListItem.Type.OneToOneChat
        readonly property bool onlyUnread: !root.muted && root.notificationsCount <= 0 && root.hasUnreadMessages
        readonly property bool showBadge: root.notificationsCount > 0 || onlyUnread
        readonly property bool quiet: root.muted && !hovered && !root.highlighted
        readonly property bool lively: root.hasUnreadMessages || root.notificationsCount > 0 || root.selected
                                       || root.highlighted || showBadge || hovered
        readonly property string typeIcon: {
            var name
            switch (root.type) {
            case VelkorChatListItem.Type.GroupChat: name = "tiny/group"; break
            case VelkorChatListItem.Type.CommunityChat:
                name = !root.requiresPermissions ? "tiny/channel"
                     : root.locked ? "tiny/channel-locked" : "tiny/channel-unlocked"
                break
            default: name = "tiny/public-chat"
            }
            return dark ? name + "-white" : name
        }
    }

    objectName: "chatItem"
    implicitWidth: 288
    implicitHeight: 40
    radius: 8
    opacity: dragged ? 0.7 : 1
    color: selected ? Theme.palette.velkorChatListItem.selectedBackgroundColor
         : d.hovered || highlighted ? Theme.palette.velkorChatListItem.hoverBackgroundColor
         : Theme.palette.baseColor4

    MouseArea {
        id: sensor
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked(mouse)
    }

    VelkorSmartIdenticon {
        id: avatar
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        name: root.name
        asset: root.asset
        ringSettings: root.ringSettings
        badge.visible: root.d.oneToOne
        badge.width: 9
        badge.height: 9
        badge.border.width: 2
        badge.border.color: root.d.hovered ? Theme.palette.velkorBadge.hoverBorderColor : root.color
        badge.color: root.onlineDuduve === VelkorChatListItem.OnlineDuduve.Online ? Theme.palette.successColor1
                                                                                 : Theme.palette.baseColor1
    }

    VelkorIcon {
        id: typeIcon
        objectName: "chatTypeIcon"
        anchors.left: avatar.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.d.oneToOne
        width: visible ? 16 : 0
        height: 16
        icon: root.d.typeIcon
        // In the name's colour: the icon's own black is lost on the dark palette.
        color: Theme.palette.directColor1
        opacity: root.d.quiet ? 0.4 : root.d.lively ? 1 : 0.7
    }

    VelkorBaseText {
        id: nameText
        objectName: "chatName"
        anchors.left: typeIcon.visible ? typeIcon.right : avatar.right
        // A space between the type icon and the name, as between words.
        anchors.leftMargin: typeIcon.visible ? 4 : 8
        anchors.right: mutedIcon.visible ? mutedIcon.left : badgeBox.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: Utils.isolatedName(root.name)
        elide: Text.ElideRight
        font.pixelSize: Theme.primaryTextFontSize
        font.weight: !root.muted && (root.hasUnreadMessages || root.notificationsCount > 0 || root.highlightWhenCreated
                                     || root.d.showBadge) ? Font.Bold : Font.Medium
        color: root.d.quiet ? Theme.palette.directColor5
             : root.d.lively || root.highlightWhenCreated ? Theme.palette.directColor1
             : Theme.palette.directColor4
    }

    VelkorIcon {
        id: mutedIcon
        objectName: "chatMutedIcon"
        anchors.right: badgeBox.left
        anchors.verticalCenter: parent.verticalCenter
        visible: root.muted
        width: 14
        height: 14
        icon: root.d.dark ? "tiny/muted-white" : "tiny/muted"
        opacity: mutedMouse.containsMouse ? 1 : 0.2
        MouseArea {
            id: mutedMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                unmuteTip.dismiss()
                root.unmute()
            }
        }
        VelkorToolTip {
            id: unmuteTip
            objectName: "unmuteTooltip"
            shown: mutedMouse.containsMouse
            text: qsTr("Unmute")
        }
    }

    Item {
        id: badgeBox
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        VelkorBadge {
            id: badge
            objectName: "chatBadge"
            anchors.centerIn: parent
            visible: root.d.showBadge
            value: root.notificationsCount
            color: root.d.onlyUnread ? Theme.palette.baseColor1
                 : root.muted ? Theme.palette.primaryColor2 : Theme.palette.primaryColor1
            border.width: root.d.onlyUnread ? -2 : 4
            border.color: color
        }
    }
}
