import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// One chat of the chat list: avatar, type icon, name, mute icon and badge;
// with a newest message, its time beside the name and its words on a second
// line ("Alice: hi" where a chat has several people), a mention mark before
// the badge where several people write (in a one-to-one chat every message
// is to one).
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
    // The badge's number; the mark says that some of it names one. Apart, as
    // a list may count every unread message.
    property int notificationsCount: 0
    property bool hasMention: notificationsCount > 0
    property bool muted: false
    property int onlineDuduve: VelkorChatListItem.OnlineDuduve.Inactive
    property bool requiresPermissions: false
    property bool locked: false
    // The newest message: its words as plain text (no message: empty), its
    // kind (VelkorMessage.ContentType), the sender's name shown before them when
    // showSenderName, and whether it is one's own ("You: ").
    property string lastMessageText
    property int lastMessageContentType: VelkorMessage.ContentType.Unknown
    property string lastMessageSenderName
    property bool lastMessageFromMe: false
    property bool showSenderName: type === VelkorChatListItem.Type.GroupChat
                                  || type === VelkorChatListItem.Type.CommunityChat
    // Milliseconds since the epoch; 0 shows no time.
    property double lastMessageTimestamp: 0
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
        // A message without words shows what it is.
        readonly property string words: {
            switch (root.lastMessageContentType) {
            case VelkorMessage.ContentType.Sticker: return qsTr("Sticker")
            case VelkorMessage.ContentType.Image: return root.lastMessageText !== "" ? root.lastMessageText : qsTr("Image")
            case VelkorMessage.ContentType.Audio: return qsTr("Audio")
            case VelkorMessage.ContentType.Transaction: return qsTr("Transaction")
            default: return root.lastMessageText
            }
        }
        readonly property bool hasLine: root.lastMessageContentType !== VelkorMessage.ContentType.Unknown && words !== ""
        readonly property string line: {
            if (!hasLine)
                return ""
            // The system's own lines are not said by anyone.
            var kind = root.lastMessageContentType
            var said = kind !== VelkorMessage.ContentType.SystemMessageGroup
                    && kind !== VelkorMessage.ContentType.SystemMessagePinnedMessage
                    && kind !== VelkorMessage.ContentType.SystemMessageMutualStateUpdate
            if (said && root.lastMessageFromMe && root.showSenderName)
                return qsTr("You: %1").arg(words)
            if (said && root.showSenderName && root.lastMessageSenderName !== "")
                return Utils.fillIn(qsTr("%1: %2"), [Utils.isolatedName(root.lastMessageSenderName), words])
            return words
        }
        // Today's as a time, an older one as its date.
        readonly property string time: {
            if (root.lastMessageTimestamp <= 0)
                return ""
            var when = new Date(root.lastMessageTimestamp)
            var today = new Date()
            if (when.toDateString() !== today.toDateString())
                return LocaleUtils.formatDate(when, Locale.ShortFormat)
            // Hours and minutes: some locales' short form also has seconds.
            return LocaleUtils.formatTime(when, Locale.ShortFormat).replace(/(\d{1,2}[:.]\d{2})[:.]\d{2}/, "$1")
        }
        readonly property color quietColor: Theme.palette.directColor5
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
    // Two lines with a message; as large as the text size makes them.
    implicitHeight: d.hasLine ? Math.max(52, nameText.implicitHeight + lineText.implicitHeight + 12) : 40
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
        anchors.right: timeText.visible ? timeText.left
                     : mutedIcon.visible ? mutedIcon.left : badgeBox.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.d.hasLine ? -lineText.implicitHeight / 2 : 0
        text: Utils.isolatedName(root.name)
        elide: Text.ElideRight
        font.pixelSize: Theme.primaryTextFontSize
        font.weight: !root.muted && (root.hasUnreadMessages || root.notificationsCount > 0 || root.highlightWhenCreated
                                     || root.d.showBadge) ? Font.Bold : Font.Medium
        color: root.d.quiet ? Theme.palette.directColor5
             : root.d.lively || root.highlightWhenCreated ? Theme.palette.directColor1
             : Theme.palette.directColor4
    }

    VelkorBaseText {
        id: timeText
        objectName: "chatTime"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.baseline: nameText.baseline
        visible: root.d.hasLine && text !== ""
        text: root.d.time
        font.pixelSize: Theme.tertiaryTextFontSize
        color: root.d.quiet ? root.d.quietColor : Theme.palette.baseColor1
    }

    VelkorBaseText {
        id: lineText
        objectName: "chatLastMessage"
        anchors.left: nameText.left
        anchors.right: mentionMark.visible ? mentionMark.left
                     : mutedIcon.visible ? mutedIcon.left : badgeBox.left
        anchors.rightMargin: 4
        anchors.top: nameText.bottom
        visible: root.d.hasLine
        text: root.d.line
        // One line, whatever the message held.
        textFormat: Text.PlainText
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        font.pixelSize: Theme.secondaryTextFontSize
        color: root.d.quiet ? root.d.quietColor : Theme.palette.baseColor1
    }

    VelkorBaseText {
        id: mentionMark
        objectName: "chatMentionMark"
        anchors.right: mutedIcon.visible ? mutedIcon.left : badgeBox.left
        anchors.verticalCenter: badgeBox.verticalCenter
        visible: root.hasMention && !root.d.oneToOne
        text: "@"
        font.pixelSize: Theme.secondaryTextFontSize
        font.weight: Font.Bold
        color: root.muted ? root.d.quietColor : Theme.palette.mentionColor1
        Accessible.name: qsTr("Mentioned")
    }

    VelkorIcon {
        id: mutedIcon
        objectName: "chatMutedIcon"
        anchors.right: badgeBox.left
        anchors.verticalCenter: badgeBox.verticalCenter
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
        // Under the time when there is a line, beside the name otherwise.
        anchors.verticalCenter: root.d.hasLine ? lineText.verticalCenter : parent.verticalCenter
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
