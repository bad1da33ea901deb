import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/chat"
import "../../platform/qml/chat/GroupLines.js" as GroupLines

// The head of a chat's list says what kind of chat begins there.
TestCase {
    id: testCase
    name: "ChatRowKinds"
    when: windowShown
    visible: true
    width: 600
    height: 200

    FakeView {
        id: fakeMessages
        of: "main/chat_section/chat_content/messages"
        property bool fetchingOlderMessages: false
        property int olderMessagesFound: -1
        property string olderMessagesError: ""
        property int requests: 0
        notOnView: ["requests"]
        function requestMoreMessages() {
            ++requests
            fetchingOlderMessages = true
        }
    }
    QtObject {
        id: fakeChat
        property var details: ({ type: 1, name: "" })
        property string myKey: "0x04aa"
        property var messages: fakeMessages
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

    Component {
        id: systemHolder
        Loader {
            width: 500
            property var row
            sourceComponent: kinds.system
        }
    }

    // A line the chat writes itself names people, never keys: oneself as
    // "You", a peer by the name as written (markup in it stays text).
    function test_systemLinesNamePeople_data() {
        function mention(key, name) { return "<a href=\"//" + key + "\" class=\"mention\">@" + name + "</a>" }
        return [
            { tag: "oneself first", html: "<p>" + mention("0x04aa", "Me") + " created the group Book club</p>",
              text: "You created the group Book club" },
            { tag: "oneself later", html: "<p>" + mention("0x04bb", "Alice") + " added " + mention("0x04aa", "Me") + "</p>",
              text: "Alice added you" },
            { tag: "a peer's name as written", html: "<p>" + mention("0x04bb", "&lt;b&gt;Bob &amp; co") + " left the group</p>",
              text: "<b>Bob & co left the group" },
            { tag: "an at sign in the group's name stays", html: "<p>" + mention("0x04aa", "Me") + " changed the group's name to @home</p>",
              text: "You changed the group's name to @home" },
            { tag: "several added", html: "<p>" + mention("0x04bb", "Alice") + " added " + mention("0x04cc", "Bob")
                                          + ", " + mention("0x04aa", "Me") + "</p>",
              text: "Alice added Bob, you" },
            { tag: "one removed", html: "<p>" + mention("0x04bb", "Alice") + " removed " + mention("0x04cc", "Bob") + "</p>",
              text: "Alice removed Bob" },
            { tag: "an admin made", html: "<p>" + mention("0x04aa", "Me") + " made " + mention("0x04cc", "Bob") + " an admin</p>",
              text: "You made Bob an admin" },
            { tag: "the details changed", html: "<p>" + mention("0x04bb", "Alice") + " changed the group's details</p>",
              text: "Alice changed the group's details" },
            { tag: "a shape of another kind, word for word", html: "<p>" + mention("0x04bb", "Alice") + " joined</p>",
              text: "Alice joined" },
            { tag: "no rendered text", html: "", unparsed: "@0x04cc joined", text: "@0x04cc joined" }
        ]
    }

    // In German the group's lines are German, the people by name without "@";
    // the chat list's words of them too.
    function test_groupLinesInGerman_data() {
        function mention(key, name) { return "<a href=\"//" + key + "\" class=\"mention\">@" + name + "</a>" }
        return [
            { tag: "one's group made", html: "<p>" + mention("0x04aa", "Me") + " created the group Book club</p>",
              text: "Sie haben die Gruppe Book club erstellt" },
            { tag: "a peer's group made", html: "<p>" + mention("0x04bb", "Alice Lee") + " created the group Book club</p>",
              text: "Alice Lee hat die Gruppe Book club erstellt" },
            { tag: "oneself added", html: "<p>" + mention("0x04bb", "Alice Lee") + " added " + mention("0x04aa", "Me") + "</p>",
              text: "Alice Lee hat Sie hinzugefügt" },
            { tag: "renamed", html: "<p>" + mention("0x04aa", "Me") + " changed the group's name to Chess</p>",
              text: "Sie haben den Namen der Gruppe in Chess geändert" },
            { tag: "left", html: "<p>" + mention("0x04bb", "Alice Lee") + " left the group</p>",
              text: "Alice Lee hat die Gruppe verlassen" },
        ]
    }
    function test_groupLinesInGerman(data) {
        verify(languages.use("de"))
        try {
            var holder = createTemporaryObject(systemHolder, testCase, {
                row: { id: "s1", contentType: 6, messageText: data.html, unparsedText: "",
                       senderDisplayName: "", amISender: false }
            })
            tryVerify(function() { return holder.item !== null })
            compare(holder.item.text, data.text)
            compare(holder.item.text.indexOf("@"), -1)
        } finally {
            languages.use("")
        }
    }

    // The chat list's words of a group's line, as the list names people.
    function test_theChatListsWordsOfAGroupLine_data() {
        return [
            { tag: "made", words: "You created the group Book club", text: "You created the group Book club",
              de: "Sie haben die Gruppe Book club erstellt" },
            { tag: "added", words: "Alice Lee added Bob, you", text: "Alice Lee added Bob, you",
              de: "Alice Lee hat Bob, Sie hinzugefügt" },
            { tag: "an admin", words: "Alice Lee made Bob an admin", text: "Alice Lee made Bob an admin",
              de: "Alice Lee hat Bob zum Admin gemacht" },
            { tag: "another shape", words: "Hello there", text: "", de: "" },
        ]
    }
    function test_theChatListsWordsOfAGroupLine(data) {
        compare(GroupLines.fromWords(data.words), data.text)
        verify(languages.use("de"))
        try {
            compare(GroupLines.fromWords(data.words), data.de)
        } finally {
            languages.use("")
        }
    }
    function test_systemLinesNamePeople(data) {
        var holder = createTemporaryObject(systemHolder, testCase, {
            row: { id: "s1", contentType: 6, messageText: data.html, unparsedText: data.unparsed || "",
                   senderDisplayName: "", amISender: false }
        })
        tryVerify(function() { return holder.item !== null })
        compare(holder.item.text, data.text)
        compare(holder.item.textFormat, Text.PlainText)
    }

    function test_aPinIsToldByWho() {
        compare(kinds.systemWords({ contentType: 14, amISender: true, senderDisplayName: "Me" }, "0x04aa"),
                "You pinned a message")
        compare(kinds.systemWords({ contentType: 14, amISender: false, senderDisplayName: "Alice" }, "0x04aa"),
                "Alice pinned a message")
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

    // A new chat's opening names the peer as the chat does, also once the
    // peer's own name comes in place of the generated one it was made with.
    function test_theOpeningFollowsThePeersNameAsItComes() {
        fakeChat.details = { type: 1, name: "Humble Brave Ferret" }
        var holder = createTemporaryObject(holderComponent, testCase, { row: { senderDisplayName: "Humble Brave Ferret" } })
        tryVerify(function() { return holder.item !== null })
        compare(holder.item.text, "This is the beginning of your chat with Humble Brave Ferret.")
        fakeChat.details = { type: 1, name: "Bob Stone" }
        compare(holder.item.text, "This is the beginning of your chat with Bob Stone.")
    }

    Component {
        id: fetchHolder
        Loader {
            width: 500
            property var row: ({ id: "fetch-more_messages-message-id" })
            sourceComponent: kinds.fetchMore
        }
    }

    // Fetching older messages says so while it runs and then what came of it.
    function test_fetchingOlderMessagesSaysWhatCameOfIt_data() {
        return [
            { tag: "none", found: 0, error: "", text: "No older messages" },
            { tag: "one", found: 1, error: "", text: "1 older message fetched" },
            { tag: "several", found: 12, error: "", text: "12 older messages fetched" },
            { tag: "failed", found: -1, error: "the history nodes did not answer",
              text: "Older messages could not be fetched (the history nodes did not answer). Try again later." }
        ]
    }
    function test_fetchingOlderMessagesSaysWhatCameOfIt(data) {
        fakeMessages.fetchingOlderMessages = false
        fakeMessages.olderMessagesFound = -1
        fakeMessages.olderMessagesError = ""
        fakeMessages.requests = 0
        var holder = createTemporaryObject(fetchHolder, testCase)
        tryVerify(function() { return holder.item !== null })
        var button = findChild(holder.item, "fetchOlderButton")
        var outcome = findChild(holder.item, "fetchOlderOutcome")
        verify(!outcome.visible)
        mouseClick(button)
        compare(fakeMessages.requests, 1)
        compare(button.text, "Fetching older messages…")
        verify(!button.enabled)
        mouseClick(button)
        compare(fakeMessages.requests, 1)
        fakeMessages.olderMessagesFound = data.found
        fakeMessages.olderMessagesError = data.error
        fakeMessages.fetchingOlderMessages = false
        compare(outcome.text, data.text)
        verify(outcome.visible)
        verify(button.enabled)
        compare(button.text, "Fetch older messages from the history nodes")
    }
}
