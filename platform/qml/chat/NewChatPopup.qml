import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

import "../common"
import "ChatKeys.js" as ChatKeys

// Starting a conversation, from the chat list's "+": a chat with one chat
// key or profile link, or a group with a name and the members' keys. It
// closes once the chat is asked for; the chat opens in the list.
VelkorModal {
    id: popup
    objectName: "newChatPopup"

    // The chat section view the chat is made in.
    property QtObject section: null
    property QtObject utils: null
    property bool group: false
    // A chat or a group was asked for: it opens when the section makes it.
    signal started()

    function startChat() {
        if (!startChatButton.enabled)
            return
        popup.section.createOneToOneChat("", ChatKeys.fromPasted(chatKeyField.text, popup.utils), "")
        popup.close()
        started()
    }
    function createGroup() {
        if (!createGroupButton.enabled)
            return
        var keys = groupKeysField.text.split(/[\s,]+/).filter(function(key) { return key !== "" })
                                      .map(function(key) { return ChatKeys.fromPasted(key, popup.utils) })
        groupPicker.picked.forEach(function(key) { if (keys.indexOf(key) < 0) keys.push(key) })
        popup.section.createGroupChat("", groupNameField.text.trim(), JSON.stringify(keys))
        popup.close()
        started()
    }
    // Opens on `group` (a new group) or a new chat, with empty fields.
    function openFor(asGroup) {
        popup.group = asGroup
        chatKeyField.text = ""
        groupNameField.text = ""
        groupKeysField.text = ""
        groupPicker.refresh()
        popup.open()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(480, Overlay.overlay ? Overlay.overlay.width - 32 : 480)
    headerSettings.title: popup.group ? qsTr("New group") : qsTr("New chat")
    onOpened: (popup.group ? groupNameField : chatKeyField).input.edit.forceActiveFocus()

    ColumnLayout {
        width: popup.availableWidth
        spacing: 12

        VelkorSwitchTabBar {
            objectName: "newChatKind"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 0
            currentIndex: popup.group ? 1 : 0
            VelkorSwitchTabButton {
                objectName: "newChatTab"
                text: qsTr("Chat")
                onClicked: { popup.group = false; chatKeyField.input.edit.forceActiveFocus() }
            }
            VelkorSwitchTabButton {
                objectName: "newGroupTab"
                text: qsTr("Group")
                onClicked: { popup.group = true; groupNameField.input.edit.forceActiveFocus() }
            }
        }

        VelkorInput {
            id: chatKeyField
            objectName: "chatKeyField"
            visible: !popup.group
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            label: qsTr("Chat key or profile link")
            placeholderText: qsTr("Paste it here")
            onKeyPressed: if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) popup.startChat()
        }

        VelkorInput {
            id: groupNameField
            objectName: "groupNameField"
            visible: popup.group
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            label: qsTr("Group name")
            placeholderText: qsTr("For example Book club")
            onKeyPressed: if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) groupKeysField.input.edit.forceActiveFocus()
        }
        VelkorInput {
            id: groupKeysField
            objectName: "groupKeysField"
            visible: popup.group
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            label: qsTr("Members")
            placeholderText: qsTr("Chat keys or profile links, separated by commas")
            onKeyPressed: if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) popup.createGroup()
        }
        PeoplePicker {
            id: groupPicker
            objectName: "groupPeoplePicker"
            visible: popup.group && count > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            section: popup.section
        }
        Item { Layout.preferredHeight: 4 }
    }

    rightButtons: [
        VelkorButton {
            text: qsTr("Cancel")
            type: VelkorBaseButton.Type.Normal
            onClicked: popup.close()
        },
        VelkorButton {
            id: startChatButton
            objectName: "startChatButton"
            type: VelkorBaseButton.Type.Primary
            visible: !popup.group
            text: qsTr("Start chat")
            enabled: chatKeyField.text.trim() !== ""
            onClicked: popup.startChat()
        },
        VelkorButton {
            id: createGroupButton
            objectName: "createGroupButton"
            type: VelkorBaseButton.Type.Primary
            visible: popup.group
            text: qsTr("Create group")
            enabled: groupNameField.text.trim() !== "" && (groupKeysField.text.trim() !== "" || groupPicker.picked.length > 0)
            onClicked: popup.createGroup()
        }
    ]
}
