import QtQuick 2.15
import QtTest 1.15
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
    QtObject {
        id: fakeSection
        property var calls: []
        function clearChatHistory(id) { calls.push("clear " + id) }
        function leaveChat(id) { calls.push("leave " + id) }
    }
    Component {
        id: actionsComponent
        OpenChatActions { width: 600; section: fakeSection; chatId: "chat-1"; chatName: "Book club" }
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
        var actions = createTemporaryObject(actionsComponent, testCase, { isGroup: data.group })
        var pressed = findChild(actions, data.button)
        tryVerify(function() { return pressed.width > 0 })
        mouseClick(pressed)
        var dialog = actions.confirmation
        tryVerify(function() { return dialog.opened })
        compare(dialog.headerSettings.title, data.title)
        verify(findChild(dialog.contentItem, "confirmationText").text.indexOf("Book club") >= 0)
        compare(fakeSection.calls, [])
        mouseClick(findChild(dialog.footer, "confirmationConfirm"))
        compare(fakeSection.calls, [data.call])
    }
}
