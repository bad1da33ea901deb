import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1

import "../common"
import "../common/Counts.js" as Counts
import "ChatKeys.js" as ChatKeys
import "GroupMembers.js" as GroupMembers

// A group's members, from its header or menu: each with name, face and an
// admin mark. Its admins add people from their contacts and chats or by chat
// key or profile link, remove members (asked first) and make a member an
// admin. Every change reaches the members as a line in the chat, and the list
// follows when the change is in; a change the group refuses is said in a toast.
VelkorModal {
    id: popup
    objectName: "groupMembersPopup"

    // The chat section view the group is in.
    property QtObject section: null
    property string chatId: ""
    property string chatName: ""
    // The group's member list (the users view's model).
    property var members: null
    readonly property string myKey: AppGlobals.userProfile ? AppGlobals.userProfile.pubKey : ""
    // Read again whenever a member comes, goes or changes.
    property var rows: []
    readonly property bool iAmAdmin: GroupMembers.isAdmin(rows, myKey)
    readonly property int room: GroupMembers.maxMembers - rows.length
    property bool adding: false

    function refresh() {
        rows = members ? ModelUtils.modelToArray(members, ["pubKey", "memberRole"]) : []
    }
    function startAdding() {
        picker.excluded = rows.map(function (row) { return row.pubKey })
        picker.refresh()
        keysField.text = ""
        adding = true
    }
    // The people picked and those typed by key or link, each once, none in
    // the group already.
    function toAdd() {
        var inGroup = rows.map(function (row) { return row.pubKey })
        var keys = picker.picked.slice()
        keysField.text.split(/[\s,]+/).forEach(function (typed) {
            if (typed === "")
                return
            var key = ChatKeys.fromPasted(typed, AppGlobals.utils)
            if (keys.indexOf(key) < 0 && inGroup.indexOf(key) < 0 && key !== popup.myKey)
                keys.push(key)
        })
        return keys
    }
    function addPicked() {
        if (!addButton.enabled)
            return
        section.addGroupMembers(chatId, JSON.stringify(toAdd()))
        adding = false
    }
    // A removal reaches everyone: it is asked first.
    function askToRemove(key, name) {
        var section = popup.section
        var chatId = popup.chatId
        confirmation.ask(qsTr("Remove %1?").arg(name),
                         Utils.fillIn(qsTr("%1 leaves %2 and no longer gets its messages. An admin can add them back."),
                                      [name, popup.chatName]),
                         qsTr("Remove"), function() { section.removeMembersFromGroupChat("", chatId, JSON.stringify([key])) })
    }
    // How many members there are, and whether `more` can still join.
    function roomWords(more) {
        var count = Counts.of(rows.length, qsTr("%1 member"), qsTr("%1 members"))
        if (room <= 0)
            return qsTr("%1. The group is full: a group has at most %2 members.").arg(count).arg(GroupMembers.maxMembers)
        if (more > room)
            return qsTr("%1. A group has at most %2 members: pick at most %3 more.").arg(count).arg(GroupMembers.maxMembers).arg(room)
        return qsTr("%1 of at most %2.").arg(count).arg(GroupMembers.maxMembers)
    }
    function openFor(asAdding) {
        refresh()
        adding = false
        if (asAdding && iAmAdmin)
            startAdding()
        open()
    }

    onMembersChanged: refresh()
    Connections {
        target: popup.members
        ignoreUnknownSignals: true
        function onCountChanged() { popup.refresh() }
        function onDataChanged() { popup.refresh() }
        function onModelReset() { popup.refresh() }
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(520, Overlay.overlay ? Overlay.overlay.width - 32 : 520)
    headerSettings.title: popup.adding ? qsTr("Add members to %1").arg(popup.chatName)
                                       : qsTr("Members of %1").arg(popup.chatName)

    ColumnLayout {
        width: popup.availableWidth
        spacing: 8

        VelkorBaseText {
            objectName: "groupMembersCount"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 0
            text: popup.roomWords(popup.adding ? popup.toAdd().length : 0)
            wrapMode: Text.Wrap
            font.pixelSize: Theme.secondaryTextFontSize
            color: popup.room < (popup.adding ? popup.toAdd().length : 0) ? Theme.palette.dangerColor1 : Theme.palette.baseColor1
        }

        ListView {
            id: memberList
            objectName: "groupMemberList"
            visible: !popup.adding
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.preferredHeight: Math.min(count, 6) * 56
            clip: true
            model: popup.members
            ScrollBar.vertical: ScrollBar {}
            delegate: VelkorMemberListItem {
                id: member
                objectName: "groupMember-" + model.pubKey
                readonly property bool mine: model.pubKey === popup.myKey
                readonly property bool admin: GroupMembers.isAdminRole(model.memberRole)
                width: ListView.view.width
                userName: mine && AppGlobals.userProfile ? AppGlobals.userProfile.displayName
                                                         : (model.displayName || model.alias || "")
                nickName: mine ? "" : (model.localNickname || "")
                pubKey: model.pubKey
                colorId: model.colorId || 0
                asset.name: mine && AppGlobals.userProfile ? AppGlobals.userProfile.icon : (model.icon || "")
                isContact: !!model.isContact
                isAdmin: admin
                velkorListItemIcon.badge.visible: false
                sensor.enabled: false
                components: [
                    VelkorBaseText {
                        objectName: "adminMark"
                        visible: member.admin
                        anchors.verticalCenter: parent.verticalCenter
                        text: member.mine ? qsTr("You, admin") : qsTr("Admin")
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: Theme.palette.primaryColor1
                    },
                    VelkorBaseText {
                        visible: member.mine && !member.admin
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("You")
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: Theme.palette.baseColor1
                    },
                    VelkorButton {
                        objectName: "makeAdminButton"
                        visible: popup.iAmAdmin && !member.mine && !member.admin
                        text: qsTr("Make admin")
                        size: VelkorBaseButton.Size.Small
                        // The row's own key: a row pressed while the model
                        // moves its member no longer reads it from the model.
                        onClicked: popup.section.makeAdmin("", popup.chatId, member.pubKey)
                    },
                    VelkorButton {
                        objectName: "removeMemberButton"
                        // Nobody removes the group's creator.
                        visible: popup.iAmAdmin && !member.mine && !GroupMembers.isCreator(popup.chatId, model.pubKey)
                        text: qsTr("Remove")
                        size: VelkorBaseButton.Size.Small
                        type: VelkorBaseButton.Type.Danger
                        onClicked: popup.askToRemove(member.pubKey, member.title)
                    }
                ]
            }
        }

        VelkorInput {
            id: keysField
            objectName: "groupAddKeysField"
            visible: popup.adding
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            label: qsTr("Chat keys or profile links")
            placeholderText: qsTr("Separated by commas")
            onKeyPressed: if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) popup.addPicked()
        }
        VelkorBaseText {
            objectName: "nobodyToAdd"
            visible: popup.adding && picker.count === 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            text: qsTr("Everyone in your contacts and chats is in the group already: add others by their chat key.")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.baseColor1
        }
        PeoplePicker {
            id: picker
            objectName: "groupAddPicker"
            visible: popup.adding && count > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            section: popup.section
        }
        Item { Layout.preferredHeight: 4 }
    }

    ConfirmationDialog {
        id: confirmation
    }
    readonly property alias confirmation: confirmation

    rightButtons: [
        VelkorButton {
            objectName: "groupMembersBack"
            text: popup.adding ? qsTr("Back") : qsTr("Close")
            type: VelkorBaseButton.Type.Normal
            onClicked: popup.adding ? popup.adding = false : popup.close()
        },
        VelkorButton {
            objectName: "addMembersButton"
            visible: popup.iAmAdmin && !popup.adding
            enabled: popup.room > 0
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Add members")
            onClicked: popup.startAdding()
        },
        VelkorButton {
            id: addButton
            objectName: "addPickedButton"
            visible: popup.adding
            readonly property int count: popup.adding ? popup.toAdd().length : 0
            enabled: count > 0 && count <= popup.room
            type: VelkorBaseButton.Type.Primary
            text: count > 1 ? qsTr("Add %1").arg(count) : qsTr("Add")
            onClicked: popup.addPicked()
        }
    ]
}
