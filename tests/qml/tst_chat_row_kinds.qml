import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1

import "../../platform/qml/chat"

// The head of a chat's list says what kind of chat begins there.
TestCase {
    id: testCase
    name: "ChatRowKinds"
    when: windowShown
    visible: true
    width: 600
    height: 200

    QtObject {
        id: fakeChat
        property var details: ({ type: 1, name: "" })
    }
    ChatRowKinds {
        id: kinds
        chat: fakeChat
    }
    // A row holder as the chat's list delegate is: the kind reads `row`.
    Component {
        id: holderComponent
        Loader {
            width: 500
            property var row: ({ senderDisplayName: "Alice" })
            sourceComponent: kinds.identifier
        }
    }

    function test_theOpeningNamesTheChat_data() {
        return [
            { tag: "one-to-one", type: 1, name: "Alice", text: "This is the beginning of your chat with Alice." },
            { tag: "group", type: 3, name: "Book club", text: "This is the beginning of the group Book club." },
            { tag: "channel", type: 6, name: "general", text: "This is the beginning of #general." }
        ]
    }
    function test_theOpeningNamesTheChat(data) {
        fakeChat.details = { type: data.type, name: data.name }
        var holder = createTemporaryObject(holderComponent, testCase)
        tryVerify(function() { return holder.item !== null })
        compare(holder.item.text, data.text)
        compare(holder.item.textFormat, Text.PlainText)
    }
}
