import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "../common"
import "ChatTypes.js" as ChatTypes
import "GroupMembers.js" as GroupMembers

// The open chat's header: its name once, what it is (online, a group, muted)
// under it, and icon buttons for a group's members, the message search, the
// pinned messages and the chat's menu.
RowLayout {
    id: header
    // The ChatView it heads.
    property var chat: null
    readonly property var details: chat ? chat.details : null
    readonly property bool muted: details ? details.muted : false
    readonly property alias menu: actions
    spacing: 4

    // The chat's face, as its row in the chat list shows it.
    VelkorSmartIdenticon {
        id: avatar
        objectName: "chatViewAvatar"
        readonly property var row: header.details && header.chat.section && header.chat.section.model
                                   ? ModelUtils.getByKey(header.chat.section.model, "itemId", header.details.id) : null
        readonly property bool oneToOne: header.details ? header.details.type === ChatTypes.OneToOne : false
        visible: header.details !== null
        Layout.rightMargin: 8
        name: header.details ? header.details.name : ""
        asset.width: 36
        asset.height: 36
        asset.name: header.details ? header.details.icon : ""
        asset.isImage: asset.name !== ""
        asset.isLetterIdenticon: asset.name === ""
        asset.emoji: header.details ? header.details.emoji : ""
        asset.color: header.details ? Utils.chatColor(header.details.type, header.details.color, row ? row.colorId : 0)
                                    : Theme.palette.miscColor5
        asset.charactersLen: oneToOne ? 2 : 1
        ringSettings.ringSpecModel: oneToOne && row ? row.colorHash : undefined
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        VelkorBaseText {
            objectName: "chatViewName"
            Layout.fillWidth: true
            text: header.details ? (header.chat.isChannel ? "# " : "") + Utils.isolatedName(header.details.name) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            color: Theme.palette.directColor1
            // A long name is cut to the header: the whole one on hover.
            HoverHandler { id: nameHover }
            VelkorToolTip {
                objectName: "chatViewNameTip"
                visible: nameHover.hovered && parent.truncated
                text: parent.text
            }
        }
        RowLayout {
            spacing: 6
            visible: chatStatus.text !== ""
            Rectangle {
                objectName: "chatOnlineDot"
                visible: header.chat.online !== undefined && !header.chat.isChannel && !header.chat.isGroup
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                radius: 4
                color: header.chat.online ? Theme.palette.successColor1 : Theme.palette.baseColor1
            }
            VelkorBaseText {
                id: chatStatus
                objectName: "chatViewStatus"
                Layout.fillWidth: true
                text: header.chat.status + (header.muted ? (header.chat.status !== "" ? " · " : "") + qsTr("Muted") : "")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
            }
        }
    }
    // A group's members: their faces, up to three, and how many they are;
    // a click lists them.
    VelkorFlatRoundButton {
        id: membersButton
        objectName: "groupMembersButton"
        visible: header.chat.isGroup && header.chat.section !== null
        readonly property var members: header.chat.content && header.chat.content.usersModule
                                       ? header.chat.content.usersModule.model : null
        readonly property int count: members ? members.count : 0
        // Read again as members come, go or change.
        readonly property bool iAmAdmin: {
            var tick = count + adminTick
            return GroupMembers.isAdmin(ModelUtils.modelToArray(members, ["pubKey", "memberRole"]), header.chat.myKey)
        }
        property int adminTick: 0
        Connections {
            target: membersButton.members
            ignoreUnknownSignals: true
            function onDataChanged() { membersButton.adminTick += 1 }
            function onModelReset() { membersButton.adminTick += 1 }
        }
        type: VelkorFlatRoundButton.Type.Secondary
        icon.name: "group"
        icon.width: 20
        icon.height: 20
        tooltip.text: count === 1 ? qsTr("1 member") : qsTr("%1 members").arg(count)
        Accessible.name: tooltip.text
        onClicked: header.openMembers(false)
        VelkorBadge {
            visible: parent.count > 0
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 2
            value: parent.count
        }
    }
    VelkorFlatRoundButton {
        objectName: "searchButton"
        type: VelkorFlatRoundButton.Type.Secondary
        icon.name: "search"
        icon.width: 20
        icon.height: 20
        tooltip.text: qsTr("Search messages")
        Accessible.name: tooltip.text
        onClicked: header.chat.openSearch()
    }
    VelkorFlatRoundButton {
        objectName: "pinnedButton"
        type: VelkorFlatRoundButton.Type.Secondary
        highlighted: header.chat.showPinned
        icon.name: "pin"
        icon.width: 20
        icon.height: 20
        readonly property int count: header.chat.pinnedModel ? header.chat.pinnedModel.count : 0
        tooltip.text: count === 1 ? qsTr("1 pinned message") : qsTr("%1 pinned messages").arg(count)
        Accessible.name: tooltip.text
        onClicked: header.chat.showPinned = !header.chat.showPinned
        VelkorBadge {
            visible: parent.count > 0
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 2
            value: parent.count
        }
    }
    VelkorFlatRoundButton {
        id: menuButton
        objectName: "chatMenuButton"
        visible: header.chat.section !== null
        type: VelkorFlatRoundButton.Type.Secondary
        highlighted: actions.opened
        icon.name: "more"
        icon.width: 20
        icon.height: 20
        tooltip.text: qsTr("More")
        Accessible.name: qsTr("Chat menu")
        onClicked: actions.opened ? actions.close() : actions.popup(menuButton, menuButton.width - actions.width, menuButton.height + 4)
    }

    OpenChatActions {
        id: actions
        section: header.chat.section
        chatId: header.details ? header.details.id : ""
        chatName: header.details ? Utils.isolatedName(header.details.name) : ""
        isGroup: header.chat.isGroup
        isChannel: header.chat.isChannel
        muted: header.muted
        confirmation: confirmDialog
        canEditGroup: membersButton.iAmAdmin
        onMembersRequested: header.openMembers(adding)
        onEditRequested: header.openDetails()
    }
    ConfirmationDialog {
        id: confirmDialog
    }
    // The group's name, colour and picture, made when first asked for.
    function openDetails() {
        detailsPopup.active = true
        detailsPopup.item.openFor(header.details ? header.details.name : "", header.details ? header.details.color : "",
                                  header.details ? header.details.icon : "")
        return detailsPopup.item
    }
    Loader {
        id: detailsPopup
        readonly property QtObject section: header.chat.section
        readonly property string chatId: header.details ? header.details.id : ""
        active: false
        sourceComponent: GroupDetailsPopup {
            section: detailsPopup.section
            chatId: detailsPopup.chatId
        }
    }
    // The group's members, made when first asked for.
    function openMembers(adding) {
        membersPopup.active = true
        membersPopup.item.openFor(adding)
        return membersPopup.item
    }
    // Named here: inside the popup `header` is the popup's own.
    Loader {
        id: membersPopup
        readonly property QtObject section: header.chat.section
        readonly property var details: header.details
        active: false
        sourceComponent: GroupMembersPopup {
            section: membersPopup.section
            chatId: membersPopup.details ? membersPopup.details.id : ""
            chatName: membersPopup.details ? Utils.isolatedName(membersPopup.details.name) : ""
            members: membersButton.members
        }
    }
}
