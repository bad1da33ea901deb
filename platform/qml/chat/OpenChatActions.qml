import QtQuick 2.15
import VelkorQ.Controls 0.1
import "../common"

// What can be done with the open personal chat: mark it read, mute it, and,
// after a confirmation, clear its history or leave it (a group) or close it
// (a one-to-one chat, whose messages go with it).
Flow {
    id: actions

    // The chat section view the chat belongs to.
    property var section: null
    property string chatId: ""
    property string chatName: ""
    property bool isGroup: false
    property bool muted: false
    readonly property alias confirmation: confirmation

    spacing: 8

    VelkorButton {
        objectName: "markReadButton"
        text: qsTr("Mark as read")
        onClicked: actions.section.markAllMessagesRead(actions.chatId)
    }
    VelkorButton {
        objectName: "muteButton"
        text: actions.muted ? qsTr("Unmute") : qsTr("Mute")
        onClicked: actions.muted ? actions.section.unmuteChat(actions.chatId)
                                 : actions.section.muteChat(actions.chatId, 5)
    }
    VelkorButton {
        objectName: "clearHistoryButton"
        text: qsTr("Clear history")
        onClicked: {
            var chatId = actions.chatId
            confirmation.ask(qsTr("Clear the history?"),
                             qsTr("Every message of %1 goes from this device. This cannot be undone.").arg(actions.chatName),
                             qsTr("Clear history"), function() { actions.section.clearChatHistory(chatId) })
        }
    }
    VelkorButton {
        objectName: "leaveButton"
        text: actions.isGroup ? qsTr("Leave group") : qsTr("Close chat")
        type: VelkorBaseButton.Type.Danger
        onClicked: {
            var chatId = actions.chatId
            if (actions.isGroup)
                confirmation.ask(qsTr("Leave the group?"),
                                 qsTr("You leave %1 and its messages go from this device. Only a member can add you back.").arg(actions.chatName),
                                 qsTr("Leave group"), function() { actions.section.leaveChat(chatId) })
            else
                confirmation.ask(qsTr("Close the chat?"),
                                 qsTr("The chat with %1 and its messages go from this device.").arg(actions.chatName),
                                 qsTr("Close chat"), function() { actions.section.leaveChat(chatId) })
        }
    }

    ConfirmationDialog {
        id: confirmation
    }
}
