import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/chat"
import "qrc:/common"

// The personal chats list the contact requests waiting for the profile, one
// row each by the name the person is known by, accepted or dismissed by key,
// or all of them at once; each chat counts its unread messages.
TestCase {
    id: testCase
    name: "PersonalChatsRequests"
    when: windowShown
    visible: true
    width: 960
    height: 640

    ListModel { id: noChats }
    ListModel {
        id: requests
        ListElement { pubKey: "0x04aa"; localNickname: ""; displayName: "Ann"; alias: "Quick Brown Fox" }
        ListElement { pubKey: "0x04bb"; localNickname: "Benny"; displayName: "Ben"; alias: "Slow Red Owl" }
        ListElement { pubKey: "0x04cc"; localNickname: ""; displayName: ""; alias: "Tall Green Elk" }
    }
    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property var model: noChats
        property var contactRequestsModel: requests
        property var activeItem: null
        property bool chatsLoaded: true
        property var calls: []
        notOnView: ["calls"]
        function acceptContactRequest(key, id) { calls.push("accept " + key) }
        function dismissContactRequest(key, id) { calls.push("dismiss " + key) }
        function acceptAllContactRequests() { calls.push("accept all") }
        function dismissAllContactRequests() { calls.push("dismiss all") }
    }
    Component {
        id: chatsComponent
        PersonalChats { anchors.fill: parent; section: fakeSection; modules: Modules {} }
    }

    ListModel {
        id: someChats
        ListElement { itemId: "0x04aa"; name: "Ann"; type: 1; active: false; muted: false; hasUnreadMessages: true
                      notificationsCount: 0; unviewedMessagesCount: 3; lastMessageText: "hi"; lastMessageContentType: 1
                      lastMessageSenderName: "Ann"; lastMessageFromMe: false; lastMessageTimestamp: 0; onlineDuduve: 0
                      icon: ""; color: ""; colorId: 1; blocked: false }
        ListElement { itemId: "g1"; name: "Book club"; type: 3; active: false; muted: true; hasUnreadMessages: true
                      notificationsCount: 1; unviewedMessagesCount: 5; lastMessageText: "yo"; lastMessageContentType: 1
                      lastMessageSenderName: "Ann"; lastMessageFromMe: false; lastMessageTimestamp: 0; onlineDuduve: 0
                      icon: ""; color: "#887af9"; colorId: 0; blocked: false }
        ListElement { itemId: "g2"; name: "Choir"; type: 3; active: false; muted: false; hasUnreadMessages: true
                      notificationsCount: 0; unviewedMessagesCount: 2; lastMessageText: "la"; lastMessageContentType: 1
                      lastMessageSenderName: "Ann"; lastMessageFromMe: false; lastMessageTimestamp: 0; onlineDuduve: 0
                      icon: ""; color: "#887af9"; colorId: 0; blocked: false }
        ListElement { itemId: "0x04bb"; name: "Ben"; type: 1; active: false; muted: false; hasUnreadMessages: true
                      notificationsCount: 1; unviewedMessagesCount: 1; lastMessageText: "@Me hi"; lastMessageContentType: 1
                      lastMessageSenderName: "Ben"; lastMessageFromMe: false; lastMessageTimestamp: 0; onlineDuduve: 0
                      icon: ""; color: ""; colorId: 2; blocked: false }
    }
    FakeView {
        id: countingSection
        of: "main/chat_section"
        property var model: someChats
        property var contactRequestsModel: noChats
        property var activeItem: null
        property bool chatsLoaded: true
    }
    Component {
        id: countingComponent
        PersonalChats { anchors.fill: parent; section: countingSection; modules: Modules {} }
    }

    // A chat's unread messages show as their number; a muted one counts only
    // the mentions. The "@" marks a mention in a chat of several people
    // alone: not every unread message, and nothing in a one-to-one chat.
    function test_unreadMessagesShowTheirNumber_data() {
        return [
            { tag: "one-to-one, unread", chat: "0x04aa", count: 3, mark: false },
            { tag: "muted group, a mention", chat: "g1", count: 1, mark: true },
            { tag: "group, unread without a mention", chat: "g2", count: 2, mark: false },
            { tag: "one-to-one naming the reader", chat: "0x04bb", count: 1, mark: false }
        ]
    }
    function test_unreadMessagesShowTheirNumber(data) {
        var page = createTemporaryObject(countingComponent, testCase)
        var row = null
        tryVerify(function() { row = findChild(page, "chat-" + data.chat); return row !== null })
        var badge = findChild(row, "chatBadge")
        verify(badge.visible)
        compare(badge.value, data.count)
        compare(findChild(row, "chatMentionMark").visible, data.mark)
    }

    function test_eachRequestShowsTheNameItIsKnownByAndIsAnsweredByKey() {
        var page = createTemporaryObject(chatsComponent, testCase)
        compare(findChild(page, "contactRequest-0x04aa").title, "Ann")
        compare(findChild(page, "contactRequest-0x04bb").title, "Benny")
        compare(findChild(page, "contactRequest-0x04cc").title, "Tall Green Elk")
        mouseClick(findChild(findChild(page, "contactRequest-0x04bb"), "acceptContactRequestButton"))
        mouseClick(findChild(findChild(page, "contactRequest-0x04cc"), "dismissContactRequestButton"))
        mouseClick(findChild(page, "dismissAllContactRequestsButton"))
        compare(fakeSection.calls, ["accept 0x04bb", "dismiss 0x04cc", "dismiss all"])
        compare(findChild(page, "contactRequestsTitle").text, "Contact requests (3)")
    }
}
