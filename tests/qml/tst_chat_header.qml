import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/chat"

// The open chat's name is cut to the header, and hovering a cut name shows
// it whole.
TestCase {
    id: testCase
    name: "ChatHeader"
    when: windowShown
    visible: true
    width: 700
    height: 200

    QtObject {
        id: fakeChat
        property var details: ({ id: "g1", name: "", type: 3, muted: false, icon: "", emoji: "", color: "" })
        property var content: null
        property bool isChannel: false
        property bool isGroup: true
        property string myKey: ""
        property var online: undefined
        property var section: null
        property var pinnedModel: null
        property string status: "Group chat"
        function openSearch() {}
        function showPinned() {}
    }
    Component {
        id: headerComponent
        ChatHeader { chat: fakeChat; width: 420 }
    }

    function test_aCutNameShowsWholeOnHover_data() {
        return [{ tag: "a short name", name: "Book club", tip: false },
                { tag: "a long name", name: "Reading and walking circle of the old town", tip: true }]
    }
    function test_aCutNameShowsWholeOnHover(data) {
        fakeChat.details = { id: "g1", name: data.name, type: 3, muted: false, icon: "", emoji: "", color: "" }
        var header = createTemporaryObject(headerComponent, testCase)
        var name = findChild(header, "chatViewName")
        var tip = findChild(header, "chatViewNameTip")
        compare(name.truncated, data.tip)
        mouseMove(name, 5, 5)
        tryCompare(tip, "visible", data.tip)
        if (data.tip)
            compare(tip.text, data.name)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryCompare(tip, "visible", false)
    }
}
