import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1

import "qrc:/chat"

// The line above the composer says what is being answered or edited in
// whole sentences a catalogue can translate, one's own message included.
TestCase {
    id: testCase
    name: "ChatComposer"
    when: windowShown
    visible: true
    width: 800
    height: 400

    QtObject {
        id: fakeView
        property string replyToId: ""
        property string replyToAuthor: ""
        property string replyToText: ""
        property string editingId: ""
        property var details: null
        property var composer: null
    }
    Component {
        id: composerComponent
        ChatComposer { width: 700; view: fakeView }
    }

    function test_theContextLineIsASentence_data() {
        return [
            { tag: "a reply to oneself", replyTo: "m1", author: "", editing: "",
              said: "Replying to your message: see you" },
            { tag: "a reply to a peer", replyTo: "m1", author: "Bob", editing: "",
              said: "Replying to Bob: see you" },
            { tag: "an edit", replyTo: "", author: "", editing: "m2",
              said: "Editing your message (Escape to cancel)" }
        ]
    }
    function test_theContextLineIsASentence(data) {
        fakeView.replyToId = data.replyTo
        fakeView.replyToAuthor = data.author
        fakeView.replyToText = "see you"
        fakeView.editingId = data.editing
        var composer = createTemporaryObject(composerComponent, testCase)
        verify(findChild(composer, "composerContext").visible)
        compare(findChild(composer, "composerContextText").text, data.said)
    }

    // The kit's emoji picker puts the chosen emoji where the cursor is; a
    // word narrows it, and Enter takes the first one found.
    function test_theEmojiPickerWritesWhereTheCursorIs() {
        fakeView.replyToId = ""
        fakeView.editingId = ""
        var composer = createTemporaryObject(composerComponent, testCase, { y: 380 })
        var field = findChild(composer, "composerField")
        field.text = "ab"
        field.cursorPosition = 1
        mouseClick(findChild(composer, "emojiButton"))
        var popup = findChild(composer, "emojiPopup")
        tryCompare(popup, "opened", true)
        var grid = findChild(popup.contentItem, "emojiGrid")
        tryVerify(function () { return grid.count > 1000 })
        var first = findChild(grid, "emoji-1f600")
        mouseClick(first)
        compare(field.text, "a\u{1F600}b")
        keyClick("r")
        keyClick("o")
        keyClick("c")
        keyClick("k")
        keyClick("e")
        keyClick("t")
        tryVerify(function () { return grid.count >= 1 && grid.count < 10 })
        keyClick(Qt.Key_Return)
        compare(field.text, "a\u{1F600}\u{1F680}b")
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "opened", false)
    }

    // Tab and Shift+Tab leave the composer, with a ring where they land,
    // and write no tab into the message.
    function test_tabLeavesTheComposer() {
        fakeView.replyToId = ""
        fakeView.editingId = ""
        var composer = createTemporaryObject(composerComponent, testCase, { y: 100 })
        var field = findChild(composer, "composerField")
        var emoji = findChild(composer, "emojiButton")
        field.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(emoji.activeFocus, "Tab goes on to the emoji button")
        verify(emoji.visualFocus)
        compare(field.text, "")
        keyClick(Qt.Key_Backtab)
        verify(field.activeFocus, "Shift+Tab comes back")
        keyClick(Qt.Key_Backtab)
        verify(!field.activeFocus, "Shift+Tab leaves it backwards")
        compare(field.text, "")
    }
}
