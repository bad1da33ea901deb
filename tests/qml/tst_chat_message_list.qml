import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/chat"

// The message a chat's view holds for the list (a search result, a
// notification) is landed on however late the list is made, shown, or its
// rows come, and let go only once shown; one the chat does not hold is said.
TestCase {
    id: testCase
    name: "ChatMessageList"
    when: windowShown
    visible: true
    width: 600
    height: 400

    // System lines: the lightest rows a list draws.
    function rows(model, from, count) {
        for (var i = from; i < from + count; ++i)
            model.append({ id: "m" + i, contentType: 6, messageText: "", unparsedText: "line " + i,
                           senderDisplayName: "", amISender: false })
    }

    Component {
        id: messagesComponent
        FakeView {
            id: fake
            of: "main/chat_section/chat_content/messages"
            property var model: ListModel {}
            property bool loading: false
            property bool messageSearchOngoing: false
            property string jumpTargetId: ""
            property bool jumpTargetMissing: false
            property bool jumpTargetAsked: true
            property string landedMessageId: ""
            property var shown: []
            notOnView: ["shown", "hold"]
            // The model's own answer: its oldest row that names one unseen.
            function firstUnseenMentionMessageId() {
                for (var i = model.count - 1; i >= 0; --i) {
                    if (model.get(i).mentioned && !model.get(i).seen)
                        return model.get(i).id
                }
                return ""
            }
            signal jumpTargetChanged()
            function hold(id, byMarker) {
                jumpTargetId = id
                jumpTargetAsked = !byMarker
                jumpTargetChanged()
            }
            function jumpTargetIndex() {
                for (var i = 0; i < model.count; ++i) {
                    if (model.get(i).id === jumpTargetId)
                        return i
                }
                return -1
            }
            function jumpTargetShown(messageId) {
                shown.push(messageId)
                if (messageId === jumpTargetId) {
                    landedMessageId = jumpTargetAsked ? messageId : ""
                    hold("")
                }
            }
            function forgetJumpTarget() {
                jumpTargetMissing = false
                hold("")
            }
            function getMessageByIndexAsJson(index) {
                return index >= 0 && index < model.count ? JSON.stringify(model.get(index)) : ""
            }
            function loadMoreMessages() {}
        }
    }
    // The chat screen, whose list is made when the test says.
    Component {
        id: chatComponent
        Item {
            id: host
            readonly property var list: listMaker.item
            function makeList(shown) {
                listMaker.visible = shown
                listMaker.active = true
                return listMaker.item
            }
            Loader {
                id: listMaker
                active: false
                sourceComponent: ChatMessageList {
                    chat: host
                    width: 500
                    height: 300
                }
            }
            property var messages: null
            readonly property var messageModel: messages ? messages.model : null
            readonly property string landedMessageId: messages ? messages.landedMessageId : ""
            property string editingId: ""
            property string myKey: "0x04aa"
            property var details: ({ type: 1, name: "" })
            property var modules: ({ communities: null, main: null })
            property var reactionPictures: []
            property var jumps: []
            function nameOf(key) { return "" }
            function jumpTo(id) {
                jumps.push(id)
                messages.hold(id)
            }
        }
    }
    function messagesWith(count, target) {
        var messages = createTemporaryObject(messagesComponent, testCase)
        rows(messages.model, 0, count)
        messages.jumpTargetId = target
        return messages
    }
    function chatWith(messages) {
        return createTemporaryObject(chatComponent, testCase, { messages: messages })
    }
    function landedAt(list, index) {
        var inView = list.list.itemAtIndex(index)
        return inView !== null && inView.y + inView.height > list.list.contentY
               && inView.y < list.list.contentY + list.list.height
    }

    function test_aListMadeAfterTheJumpLandsOnIt() {
        var messages = messagesWith(60, "m45")
        var chat = chatWith(messages)
        var list = chat.makeList(true)
        tryCompare(chat, "landedMessageId", "m45")
        verify(landedAt(list, 45))
        compare(messages.jumpTargetId, "")
        compare(messages.shown, ["m45"])
    }

    function test_rowsThatComeLateAreLandedOnWhenTheTargetComes() {
        var messages = messagesWith(10, "m40")
        var chat = chatWith(messages)
        var list = chat.makeList(true)
        wait(0)
        compare(chat.landedMessageId, "")
        compare(messages.jumpTargetId, "m40")
        // A page without it, then the one with it.
        rows(messages.model, 10, 20)
        wait(0)
        compare(chat.landedMessageId, "")
        rows(messages.model, 30, 20)
        tryCompare(chat, "landedMessageId", "m40")
        verify(landedAt(list, 40))
        compare(messages.jumpTargetId, "")
    }

    function test_aHiddenListHoldsOnUntilItIsShown() {
        var messages = messagesWith(60, "")
        var chat = chatWith(messages)
        var list = chat.makeList(false)
        messages.hold("m50")
        wait(0)
        compare(chat.landedMessageId, "")
        compare(messages.jumpTargetId, "m50")
        chat.makeList(true)
        tryCompare(chat, "landedMessageId", "m50")
        verify(landedAt(list, 50))
    }

    function test_anotherChatOpenedLandsOnTheMessageItsViewHolds() {
        var first = messagesWith(5, "")
        var chat = chatWith(first)
        chat.makeList(true)
        var second = messagesWith(60, "m55")
        chat.messages = second
        tryCompare(chat, "landedMessageId", "m55")
        compare(second.jumpTargetId, "")
        compare(first.shown, [])
    }

    // The mark stays with the chat's view: another chat shown meanwhile
    // does not take it, and the marker's landing is no mark.
    function test_theMarkStaysWithTheChatShownAgain() {
        var first = messagesWith(60, "m45")
        var chat = chatWith(first)
        chat.makeList(true)
        tryCompare(chat, "landedMessageId", "m45")
        var second = messagesWith(60, "")
        chat.messages = second
        compare(chat.landedMessageId, "")
        second.hold("m50", true)
        tryCompare(second, "jumpTargetId", "")
        compare(chat.landedMessageId, "")
        chat.messages = first
        compare(chat.landedMessageId, "m45")
    }

    function test_aMessageTheChatDoesNotHoldIsSaidAndGoesAtAClick() {
        var messages = messagesWith(5, "")
        var chat = chatWith(messages)
        var list = chat.makeList(true)
        var words = findChild(list, "jumpTargetMissing")
        verify(!words.visible)
        messages.jumpTargetMissing = true
        verify(words.visible)
        compare(words.text, "The message could not be found in this chat.")
        mouseClick(words)
        verify(!words.visible)
    }

    // The button to the first unseen message that names one shows while
    // there is one and it was not landed on; it goes once it is seen.
    function test_aButtonGoesToTheFirstUnseenMention() {
        var messages = messagesWith(60, "")
        messages.model.setProperty(40, "mentioned", true)
        messages.model.setProperty(40, "seen", false)
        messages.model.setProperty(20, "mentioned", true)
        messages.model.setProperty(20, "seen", false)
        var chat = chatWith(messages)
        var list = chat.makeList(true)
        var button = findChild(list, "jumpToMentionButton")
        tryCompare(button, "visible", true)
        mouseClick(button)
        compare(chat.jumps, ["m40"])
        tryCompare(chat, "landedMessageId", "m40")
        verify(landedAt(list, 40))
        verify(!button.visible, "landed on, it goes")
        // Seen, the next one counts; once none is left the button goes.
        messages.model.setProperty(40, "seen", true)
        tryCompare(button, "visible", true)
        waitForRendering(list)
        mouseClick(button)
        compare(chat.jumps, ["m40", "m20"])
        messages.model.setProperty(20, "seen", true)
        tryCompare(button, "visible", false)
    }

    // Scrolled up, a button goes back to the latest message.
    function test_aButtonGoesBackToTheLatest() {
        var messages = messagesWith(60, "")
        var chat = chatWith(messages)
        var list = chat.makeList(true)
        var button = findChild(list, "jumpToLatestButton")
        tryVerify(function () { return list.list.atYEnd })
        verify(!button.visible)
        list.list.positionViewAtIndex(50, ListView.Center)
        tryCompare(button, "visible", true)
        mouseClick(button)
        tryVerify(function () { return list.list.atYEnd })
        verify(!button.visible)
    }
}
