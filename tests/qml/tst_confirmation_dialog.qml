import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/common"
import "../../platform/qml/chat"

// Nothing is lost by one click: the dialog runs its action only from its
// danger button, once; the chat list's clear and leave ask through it.
TestCase {
    id: testCase
    name: "ConfirmationDialog"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    property int runs: 0
    Component {
        id: dialogComponent
        ConfirmationDialog {}
    }

    function init() { runs = 0 }
    function asked() {
        var dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.ask("Delete this message?", "It is deleted for everyone.", "Delete", function() { ++testCase.runs })
        tryVerify(function() { return dialog.opened })
        return dialog
    }
    function button(dialog, name) { return findChild(dialog.footer, name) }

    function test_onlyTheDangerButtonRunsTheActionAndOnlyOnce() {
        var dialog = asked()
        compare(findChild(dialog.contentItem, "confirmationText").text, "It is deleted for everyone.")
        compare(button(dialog, "confirmationConfirm").text, "Delete")
        mouseClick(button(dialog, "confirmationConfirm"))
        compare(runs, 1)
        tryVerify(function() { return !dialog.opened })
        dialog.confirm()
        compare(runs, 1)
    }

    function test_waysOutRunNothing_data() {
        return [
            { tag: "cancel", leave: function(d) { mouseClick(findChild(d.footer, "confirmationCancel")) } },
            { tag: "escape", leave: function(d) { keyClick(Qt.Key_Escape) } },
            { tag: "space on the focused cancel", leave: function(d) { keyClick(Qt.Key_Space) } }
        ]
    }
    function test_waysOutRunNothing(data) {
        var dialog = asked()
        data.leave(dialog)
        tryVerify(function() { return !dialog.opened })
        compare(runs, 0)
    }

    // The open chat's actions over a stand-in section.
    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property var calls: []
        notOnView: ["calls"]
        function clearChatHistory(id) { calls.push("clear " + id) }
        function leaveChat(id) { calls.push("leave " + id) }
        function markAllMessagesRead(id) { calls.push("read " + id) }
    }
    Component {
        id: actionsComponent
        Item {
            property alias menu: menu
            property alias dialog: confirmationBox
            OpenChatActions { id: menu; section: fakeSection; chatId: "chat-1"; chatName: "Book club"; confirmation: confirmationBox }
            ConfirmationDialog { id: confirmationBox }
        }
    }
    function menuItem(menu, name) {
        for (var i = 0; i < menu.count; ++i) {
            var item = menu.itemAt(i)
            if (item && item.objectName === name)
                return item
        }
        return null
    }

    function test_clearingAndLeavingAskFirst_data() {
        return [
            { tag: "clear history", button: "clearHistoryButton", group: true, title: "Clear the history?", call: "clear chat-1" },
            { tag: "leave a group", button: "leaveButton", group: true, title: "Leave the group?", call: "leave chat-1" },
            { tag: "close a one-to-one chat", button: "leaveButton", group: false, title: "Close the chat?", call: "leave chat-1" }
        ]
    }
    function test_clearingAndLeavingAskFirst(data) {
        fakeSection.calls = []
        var holder = createTemporaryObject(actionsComponent, testCase)
        var actions = holder.menu
        actions.isGroup = data.group
        actions.popup(testCase, 10, 10)
        tryVerify(function() { return actions.opened })
        var pressed = menuItem(actions, data.button)
        tryVerify(function() { return pressed !== null && pressed.width > 0 })
        mouseClick(pressed)
        var dialog = holder.dialog
        tryVerify(function() { return dialog.opened })
        verify(!actions.opened)
        compare(dialog.headerSettings.title, data.title)
        verify(findChild(dialog.contentItem, "confirmationText").text.indexOf("Book club") >= 0)
        compare(fakeSection.calls, [])
        mouseClick(findChild(dialog.footer, "confirmationConfirm"))
        compare(fakeSection.calls, [data.call])
    }

    // The menu offers mute or unmute, never both; a channel is only marked
    // read or muted there.
    function test_theMenuOffersWhatTheChatAllows_data() {
        return [
            { tag: "chat", muted: false, channel: false, items: ["Mark as read", "Mute", "Clear history", "Close chat"] },
            { tag: "muted chat", muted: true, channel: false, items: ["Mark as read", "Unmute", "Clear history", "Close chat"] },
            { tag: "channel", muted: false, channel: true, items: ["Mark as read", "Mute"] }
        ]
    }
    function test_theMenuOffersWhatTheChatAllows(data) {
        var holder = createTemporaryObject(actionsComponent, testCase)
        var actions = holder.menu
        actions.muted = data.muted
        actions.isChannel = data.channel
        actions.popup(testCase, 10, 10)
        tryVerify(function() { return actions.opened })
        var shown = []
        for (var i = 0; i < actions.count; ++i) {
            var item = actions.itemAt(i)
            if (item && item.visible && item.text)
                shown.push(item.text)
        }
        compare(shown, data.items)
        actions.close()
    }
}
