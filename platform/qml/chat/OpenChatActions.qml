import QtQuick 2.15
import VelkorQ.Popups 0.1

// The open chat's menu: a group's members and, for its admins, its name,
// colour and picture; mark it read, mute or unmute it,
// and, after a confirmation, clear its history or leave it (a group) or
// close it (a one-to-one chat, whose messages go with it). A channel is only
// marked read or muted here: it is left with its community.
VelkorMenu {
    id: actions
    objectName: "chatActionsMenu"

    // The chat section view the chat belongs to.
    property QtObject section: null
    property string chatId: ""
    property string chatName: ""
    property bool isGroup: false
    property bool isChannel: false
    property bool muted: false
    // One of the group's admins (its creator among them).
    property bool canEditGroup: false
    // Where clearing and leaving ask first (a dialog outside the menu,
    // which closes as the item is chosen).
    property var confirmation: null

    // A group's members: listed, and for its admins to change.
    signal membersRequested(bool adding)
    signal editRequested()

    VelkorAction {
        objectName: "groupMembersAction"
        enabled: actions.isGroup
        text: qsTr("Members")
        assetSettings.name: "group"
        onTriggered: actions.membersRequested(false)
    }
    VelkorAction {
        objectName: "editGroupAction"
        enabled: actions.isGroup && actions.canEditGroup
        text: qsTr("Edit the group")
        assetSettings.name: "edit"
        onTriggered: actions.editRequested()
    }
    VelkorMenuSeparator { visible: actions.isGroup }
    VelkorAction {
        objectName: "markReadButton"
        text: qsTr("Mark as read")
        assetSettings.name: "checkmark"
        onTriggered: actions.section.markAllMessagesRead(actions.chatId)
    }
    VelkorAction {
        objectName: "muteButton"
        text: actions.muted ? qsTr("Unmute") : qsTr("Mute")
        assetSettings.name: actions.muted ? "notification" : "muted"
        onTriggered: actions.muted ? actions.section.unmuteChat(actions.chatId)
                                   : actions.section.muteChat(actions.chatId, 5)
    }
    VelkorAction {
        objectName: "clearHistoryButton"
        enabled: !actions.isChannel
        text: qsTr("Clear history")
        assetSettings.name: "history"
        onTriggered: {
            var chatId = actions.chatId
            var section = actions.section
            actions.confirmation.ask(qsTr("Clear the history?"),
                                     qsTr("Every message of %1 goes from this device. This cannot be undone.").arg(actions.chatName),
                                     qsTr("Clear history"), function() { section.clearChatHistory(chatId) })
        }
    }
    VelkorMenuSeparator { visible: !actions.isChannel }
    VelkorAction {
        objectName: "leaveButton"
        enabled: !actions.isChannel
        text: actions.isGroup ? qsTr("Leave group") : qsTr("Close chat")
        type: VelkorAction.Type.Danger
        assetSettings.name: actions.isGroup ? "arrow-left" : "close"
        onTriggered: {
            var chatId = actions.chatId
            var section = actions.section
            if (actions.isGroup)
                actions.confirmation.ask(qsTr("Leave the group?"),
                                         qsTr("You leave %1 and its messages go from this device. Only a member can add you back.").arg(actions.chatName),
                                         qsTr("Leave group"), function() { section.leaveChat(chatId) })
            else
                actions.confirmation.ask(qsTr("Close the chat?"),
                                         qsTr("The chat with %1 and its messages go from this device.").arg(actions.chatName),
                                         qsTr("Close chat"), function() { section.leaveChat(chatId) })
        }
    }
}
