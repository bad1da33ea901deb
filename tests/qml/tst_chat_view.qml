import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/chat"
import "qrc:/common"

// The open chat as a whole: Up in an empty composer edits one's newest
// message of words, found through the list's own road; a blocked person's
// chat offers its unblock instead of the composer; a GIF chosen goes out as
// its address, a reply when one is being written.
TestCase {
    id: testCase
    name: "ChatView"
    when: windowShown
    visible: true
    width: 800
    height: 600

    readonly property string me: "0x04me"
    FakeView {
        id: fakeProfile
        of: "global/user_profile"
        property string pubKey: testCase.me
    }
    function init() { AppGlobals.userProfile = fakeProfile }
    function cleanup() { AppGlobals.userProfile = null }

    // A message row of the model.
    function message(id, extra) {
        var r = { id: id, senderId: "0x04peer", senderDisplayName: "Peer", amISender: false, contentType: 1,
                  unparsedText: "words of " + id, messageText: "<p>words of " + id + "</p>", editMode: false,
                  timestamp: 1700000000000, outgoingDuduve: "", messageImage: "", albumMessageImages: "",
                  albumImagesCount: 0, responseToMessageWithId: "", pinned: false, mentioned: false, seen: true }
        for (var k in extra)
            r[k] = extra[k]
        return r
    }

    Component {
        id: messagesComponent
        FakeView {
            of: "main/chat_section/chat_content/messages"
            property var model: ListModel {}
            property bool loading: false
            property bool messageSearchOngoing: false
            property string jumpTargetId: ""
            property bool jumpTargetMissing: false
            property string landedMessageId: ""
            property var asked: []
            notOnView: ["asked", "rowOf"]
            signal jumpTargetChanged()
            function rowOf(id) {
                for (var i = 0; i < model.count; ++i) {
                    if (model.get(i).id === id)
                        return i
                }
                return -1
            }
            // Newest first, as the real model; the slot puts the newest
            // message of that sender into edit mode and lands on it.
            function setEditModeOnAndScrollToLastMessage(pubkey) {
                asked.push("last of " + pubkey)
                for (var i = 0; i < model.count; ++i) {
                    if (model.get(i).senderId === pubkey) {
                        model.setProperty(i, "editMode", true)
                        jumpTargetId = model.get(i).id
                        jumpTargetChanged()
                        return
                    }
                }
            }
            function setEditModeOn(messageId) {
                asked.push("edit on " + messageId)
                if (rowOf(messageId) >= 0)
                    model.setProperty(rowOf(messageId), "editMode", true)
            }
            function setEditModeOff(messageId) {
                asked.push("edit off " + messageId)
                if (rowOf(messageId) >= 0)
                    model.setProperty(rowOf(messageId), "editMode", false)
            }
            function getMessageByIndexAsJson(index) {
                return index >= 0 && index < model.count ? JSON.stringify(model.get(index)) : ""
            }
            function firstUnseenMentionMessageId() { return "" }
            function jumpTargetIndex() { return rowOf(jumpTargetId) }
            function jumpTargetShown(messageId) {
                landedMessageId = messageId
                jumpTargetId = ""
                jumpTargetChanged()
            }
            function loadMoreMessages() {}
            function addNewMessagesMarker() {}
            function removeNewMessagesMarker() {}
        }
    }
    Component {
        id: inputAreaComponent
        FakeView {
            of: "main/chat_section/chat_content/input_area"
            property var preservedProperties: QtObject {
                property string text: ""
                property string replyMessageId: ""
                property string fileUrlsAndSourcesJson: ""
            }
            property var sent: []
            notOnView: ["sent"]
            function sendMessage(msg, replyTo, contentType) { sent.push([msg, replyTo, contentType]) }
        }
    }
    Component {
        id: detailsComponent
        QtObject {
            property string id: "0x04peer"
            property int type: 1
            property string name: "Peer"
            property string icon: ""
            property string color: ""
            property string emoji: ""
            property bool muted: false
            property bool blocked: false
            property bool hasUnreadMessages: false
        }
    }
    Component {
        id: contentComponent
        FakeView {
            of: "main/chat_section/chat_content"
            property var chatDetails: null
            property var messagesModule: null
            property var inputAreaModule: null
            property var usersModule: null
            property var pinnedMessagesModel: ListModel {}
            property int unblocked: 0
            notOnView: ["unblocked"]
            function getMyChatId() { return chatDetails ? chatDetails.id : "" }
            function unblockChat() {
                ++unblocked
                chatDetails.blocked = false
                return ""
            }
            function markAllMessagesRead() {}
        }
    }
    Component {
        id: chatComponent
        ChatView {
            width: 760
            height: 560
            modules: Modules {}
            section: null
        }
    }

    function openChat(rows, blocked) {
        var messages = createTemporaryObject(messagesComponent, testCase)
        for (var i = 0; i < rows.length; ++i)
            messages.model.append(rows[i])
        var details = createTemporaryObject(detailsComponent, testCase, { blocked: !!blocked })
        var content = createTemporaryObject(contentComponent, testCase, {
            chatDetails: details, messagesModule: messages,
            inputAreaModule: createTemporaryObject(inputAreaComponent, testCase)
        })
        return createTemporaryObject(chatComponent, testCase, { content: content })
    }

    // Up goes through the list's road (edit mode and a landing on one's
    // newest message); a newest message that is no words (a picture, a GIF)
    // leaves edit mode again and the newest of words is edited.
    function test_upEditsTheNewestOwnMessageOfWords_data() {
        return [
            { tag: "words newest", rows: [message("p2"), message("m3", { senderId: testCase.me, amISender: true }),
                                          message("m1", { senderId: testCase.me, amISender: true })],
              edited: "m3", off: [] },
            { tag: "a picture newest", rows: [message("i4", { senderId: testCase.me, amISender: true, contentType: 7 }),
                                              message("m3", { senderId: testCase.me, amISender: true })],
              edited: "m3", off: ["i4"] },
            { tag: "a GIF newest", rows: [message("g5", { senderId: testCase.me, amISender: true,
                                                          unparsedText: "qrc:/velkor-gifs/fireworks.gif" }),
                                          message("m3", { senderId: testCase.me, amISender: true })],
              edited: "m3", off: ["g5"] },
            { tag: "nothing of one's own", rows: [message("p2")], edited: "", off: [] },
        ]
    }
    function test_upEditsTheNewestOwnMessageOfWords(data) {
        var chat = openChat(data.rows, false)
        var field = findChild(chat, "composerField")
        field.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(chat.messages.asked[0], "last of " + testCase.me)
        compare(chat.editingId, data.edited)
        compare(field.text, data.edited === "" ? "" : "words of " + data.edited)
        for (var i = 0; i < data.off.length; ++i)
            verify(chat.messages.asked.indexOf("edit off " + data.off[i]) >= 0, data.off[i])
        if (data.edited !== "")
            compare(chat.messages.model.get(chat.messages.rowOf(data.edited)).editMode, true)
    }

    // A blocked person's chat says so and offers the unblock in place of
    // the composer; unblocked, the composer is back.
    function test_aBlockedChatOffersItsUnblock() {
        var chat = openChat([message("p1")], true)
        var bar = findChild(chat, "blockedBar")
        verify(bar.visible)
        compare(findChild(chat, "blockedWords").text,
                "You blocked Peer: you do not get their messages. Unblock them to write to each other again.")
        verify(!findChild(chat, "composerField").visible)
        mouseClick(findChild(chat, "unblockButton"))
        compare(chat.content.unblocked, 1)
        verify(!bar.visible)
        verify(findChild(chat, "composerField").visible)
    }

    // A GIF chosen goes out as its address, answering the message replied to.
    function test_aChosenGifGoesOutAsItsAddress() {
        var chat = openChat([message("p1")], false)
        chat.startReply("p1", "words of p1", "Peer")
        chat.sendGif("qrc:/velkor-gifs/fireworks.gif")
        compare(chat.composer.sent, [["qrc:/velkor-gifs/fireworks.gif", "p1", 1]])
        compare(chat.replyToId, "")
    }
}
