import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "GroupMembers.js" as GroupMembers

// In place of the composer while one was added to a group and has not
// answered: join it from the invitation, or decline, which leaves it
// (asked first). It reads the group's members again as they change: one
// added is not among them until they joined.
Rectangle {
    id: bar
    objectName: "groupInvitationBar"

    // The chat's view (ChatView), which gives what follows: the chat
    // section view the group is in, the group's id and name, its members'
    // model (pubKey, memberRole) and one's own key; and a dialog that asks.
    property Item view: null
    property QtObject section: view ? view.section : null
    property bool isGroup: view ? view.isGroup : false
    property string chatId: view && view.details ? view.details.id : ""
    property string chatName: view && view.details ? Utils.isolatedName(view.details.name) : ""
    property var memberList: view && view.content && view.content.usersModule ? view.content.usersModule.model : null
    property string myKey: view ? view.myKey : ""
    property var confirmation: null
    property var rows: []
    readonly property bool invited: isGroup && section !== null && GroupMembers.isInvited(rows, myKey)
    visible: invited

    function readMembers() {
        rows = isGroup && memberList ? ModelUtils.modelToArray(memberList, ["pubKey", "memberRole"]) : []
    }
    onMemberListChanged: readMembers()
    onIsGroupChanged: readMembers()
    Connections {
        target: bar.memberList
        ignoreUnknownSignals: true
        function onCountChanged() { bar.readMembers() }
        function onDataChanged() { bar.readMembers() }
        function onModelReset() { bar.readMembers() }
    }

    implicitHeight: layout.implicitHeight + 24
    radius: 8
    color: Theme.palette.primaryColor3

    function join() {
        section.joinGroupChatFromInvitation(chatName, chatId, GroupMembers.adminOf(rows))
    }
    function decline() {
        var section = bar.section
        var chatId = bar.chatId
        confirmation.ask(qsTr("Decline the invitation?"),
                         qsTr("You leave %1 and its messages go from this device. Only a member can add you back.").arg(chatName),
                         qsTr("Decline"), function() { section.leaveChat(chatId) })
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        VelkorBaseText {
            objectName: "groupInvitationText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("You were added to %1. Join it to write here, or decline to leave it.").arg(bar.chatName)
            textFormat: Text.PlainText
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorButton {
            objectName: "declineGroupButton"
            Layout.minimumWidth: implicitWidth
            type: VelkorBaseButton.Type.Normal
            text: qsTr("Decline")
            onClicked: bar.decline()
        }
        VelkorButton {
            objectName: "joinGroupButton"
            Layout.minimumWidth: implicitWidth
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Join group")
            onClicked: bar.join()
        }
    }
}
