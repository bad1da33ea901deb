import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/chat"
import "qrc:/common"
import "qrc:/chat/Mentions.js" as Mentions

// An "@" in the composer offers the chat's members by name, narrowed as one
// types, chosen by mouse or keys; the text shows "@Name" and is sent with
// the chosen person's key in its place. A name typed without choosing is
// sent as typed, for the chat service to read.
TestCase {
    id: testCase
    name: "MentionPicker"
    when: windowShown
    visible: true
    width: 800
    height: 500

    ListModel {
        id: memberRows
        ListElement { pubKey: "0x04me"; displayName: "Alice Lee"; localNickname: ""; alias: ""; icon: ""; colorId: 1 }
        ListElement { pubKey: "0x04bb"; displayName: "Bob Stone"; localNickname: ""; alias: ""; icon: ""; colorId: 2 }
        ListElement { pubKey: "0x04cc"; displayName: "Carol Fox"; localNickname: "Caz"; alias: ""; icon: ""; colorId: 3 }
        ListElement { pubKey: "0x04dd"; displayName: "Bobby Tables"; localNickname: ""; alias: ""; icon: ""; colorId: 4 }
    }
    FakeView {
        id: fakeProfile
        of: "global/user_profile"
        property string pubKey: "0x04me"
    }
    QtObject {
        id: fakeView
        property string replyToId: ""
        property string replyToAuthor: ""
        property string replyToText: ""
        property string editingId: ""
        property var details: ({ id: "group-1", type: 3, name: "Book club" })
        property var composer: null
        property var content: ({ usersModule: { model: memberRows } })
        property var sent: []
        function send(text) { sent.push(text); return true }
    }
    Component {
        id: pickerComponent
        MentionPicker {}
    }
    Component {
        id: composerComponent
        ChatComposer { y: 300; width: 700; view: fakeView }
    }

    function init() {
        AppGlobals.userProfile = fakeProfile
        fakeView.sent = []
    }
    function cleanup() { AppGlobals.userProfile = null }

    function test_theMentionBeforeTheCursor_data() {
        return [
            { tag: "at the start", text: "@Bo", cursor: 3, start: 0, query: "Bo" },
            { tag: "after a space, two words", text: "hi @Bob S", cursor: 9, start: 3, query: "Bob S" },
            { tag: "only the @", text: "hi @", cursor: 4, start: 3, query: "" },
            { tag: "inside a word", text: "mail@Bo", cursor: 7, start: -1 },
            { tag: "past the line", text: "@Bob\nthen", cursor: 9, start: -1 },
            { tag: "a space right after", text: "@ Bob", cursor: 5, start: -1 }
        ]
    }
    function test_theMentionBeforeTheCursor(data) {
        var typed = Mentions.queryAt(data.text, data.cursor)
        if (data.start < 0) {
            compare(typed, null)
            return
        }
        compare(typed.start, data.start)
        compare(typed.query, data.query)
    }

    function test_theTextSentNamesTheChosenByKey_data() {
        var chosen = [{ name: "Ann", pubKey: "0x04a1" }, { name: "Ann Lee", pubKey: "0x04a2" }]
        return [
            { tag: "the longer name first", text: "@Ann Lee and @Ann!", chosen: chosen, sent: "@0x04a2 and @0x04a1!" },
            { tag: "not inside a longer word", text: "@Anne and x@Ann", chosen: chosen, sent: "@Anne and x@Ann" },
            { tag: "a name with signs", text: "hey @B.o (b) ok", chosen: [{ name: "B.o (b)", pubKey: "0x04b" }], sent: "hey @0x04b ok" },
            { tag: "nobody chosen", text: "@Ann Lee", chosen: [], sent: "@Ann Lee" }
        ]
    }
    function test_theTextSentNamesTheChosenByKey(data) {
        compare(Mentions.toKeys(data.text, data.chosen), data.sent)
    }

    function test_typingNarrowsAndKeysChoose() {
        var composer = createTemporaryObject(composerComponent, testCase)
        var field = findChild(composer, "composerField")
        var picker = findChild(composer, "mentionPicker")
        field.forceActiveFocus()
        keyClick("@")
        tryCompare(picker, "opened", true)
        // Oneself is never offered.
        compare(picker.shown.map(function (p) { return p.name }), ["Bob Stone", "Caz", "Bobby Tables"])
        keyClick("b")
        compare(picker.shown.map(function (p) { return p.name }), ["Bob Stone", "Bobby Tables"])
        keyClick(Qt.Key_Down)
        compare(picker.current, 1)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        compare(field.text, "@Bob Stone ")
        compare(picker.opened, false)
        keyClick("h")
        keyClick("i")
        keyClick(Qt.Key_Return)
        compare(fakeView.sent, ["@0x04bb hi"])
    }

    function test_aClickChoosesAndEscapeCloses() {
        var composer = createTemporaryObject(composerComponent, testCase)
        var field = findChild(composer, "composerField")
        var picker = findChild(composer, "mentionPicker")
        field.forceActiveFocus()
        keyClick("@")
        keyClick("c")
        tryCompare(picker, "opened", true)
        var row = findChild(picker.contentItem, "mention-0x04cc")
        verify(row !== null)
        mouseClick(row)
        compare(field.text, "@Caz ")
        keyClick("@")
        tryCompare(picker, "opened", true)
        keyClick(Qt.Key_Escape)
        compare(picker.opened, false)
        // A name nobody has closes it too; the text is kept as typed.
        keyClick("z")
        keyClick("z")
        compare(picker.opened, false)
        mouseClick(findChild(composer, "sendButton"))
        compare(fakeView.sent, ["@0x04cc @zz"])
    }

    // Names that read alike (a zero-width space, a braille blank) show the
    // same words: the key beside each tells them apart.
    function test_lookAlikeNamesAreToldApartByTheirKeys() {
        var picker = createTemporaryObject(pickerComponent, testCase)
        picker.people = [
            { pubKey: "zQ3shWQTyvFq7bk9rWq8EM1y9gT", name: "Bob Stone", icon: "", colorId: 1 },
            { pubKey: "zQ3shWQTzzzzzzzzzzzzzzQ7x2aa", name: "Bob\u200B Stone", icon: "", colorId: 1 },
            { pubKey: "zQ3shPPPPPPPPPPPPPPPPPPa1b2c", name: "\u2800", icon: "", colorId: 2 }
        ]
        picker.offer("")
        tryCompare(picker, "opened", true)
        var keys = []
        for (var i = 0; i < picker.people.length; ++i) {
            var name = "mention-" + picker.people[i].pubKey
            tryVerify(function () { return findChild(picker.contentItem, name) !== null }, 5000, name)
            keys.push(findChild(picker.contentItem, name).subTitle)
        }
        compare(keys[0] !== keys[1], true)
        compare(keys[2], "zQ3shPPP...Pa1b2c")
    }
}
