import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

import "../../platform/qml/common"
import "../../platform/qml/shell"

// An activity-centre row reads its names from the modules: the author from
// the contacts, the community from the communities, the channel from the
// activity centre; its buttons act through the panel and the communities.
TestCase {
    id: testCase
    name: "ActivityRow"
    when: windowShown
    visible: true
    width: 700
    height: 400

    readonly property string communityId: "0x02" + "bb".repeat(32)
    FakeView {
        id: fakeMain
        of: "main"
        function getContactDetailsAsJson(key, requestUpdate) {
            return JSON.stringify(key === "0x04alice" ? { displayName: "Alice", localNickname: "", alias: "Kind Camel" }
                                                      : { displayName: "", localNickname: "", alias: "Quiet Owl" })
        }
        function getChatSectionModule() { return fakeChats }
        function setActiveSectionById(id) {}
    }
    FakeView {
        id: fakeChats
        of: "main/chat_section"
        function getItemAsJson(id) { return id === "group-1" ? JSON.stringify({ name: "Book club", type: 3 }) : "" }
    }
    FakeView {
        id: fakeAc
        of: "main/activity_center"
        property var activityNotificationsModel: notifications
        property bool hasMoreToShow: false
        property var switched: []
        property var marked: []
        notOnView: ["switched", "marked"]
        function markAsSeenActivityCenterNotifications() {}
        function markActivityCenterNotificationRead(id, communityId, chatId, type) { marked.push([id, communityId, chatId, type]) }
        function switchTo(sectionId, chatId, messageId) { switched.push(sectionId + "/" + chatId + "/" + messageId) }
        function getDetails(sectionId, chatId) {
            return chatId === "chan-1" ? JSON.stringify({ sType: "community", sName: "Rust Fans", cName: "general" })
                                       : chatId === "group-1" ? JSON.stringify({ sType: "personal", cName: "Book club" }) : ""
        }
    }
    QtObject {
        id: fakeModel
        function getSectionByIdJson(id) {
            return id === testCase.communityId
                    ? JSON.stringify({ name: "Rust Fans", description: "", nbMembers: 3, access: 3, joined: false,
                                       isMember: false, amIBanned: false }) : ""
        }
    }
    FakeView {
        id: fakeCommunities
        of: "main/communities"
        property var model: fakeModel
        property var calls: []
        notOnView: ["calls"]
        function isCommunityRequestPending(id) { return calls.length > 0 }
        function requestToJoinCommunity(id, ensName) { calls.push("join " + id) }
        function requestCommunityInfo(id, importing) {}
    }
    QtObject {
        id: fakePanel
        property var calls: []
        function openNotification(id) { calls.push("open " + id) }
        function accept(row) { calls.push("accept " + row.id) }
        function decline(row) { calls.push("decline " + row.id) }
        function markingRead(row) { var id = row.id; return function() { calls.push("read " + id) } }
        function toggleRead() {}
    }
    Component {
        id: rowComponent
        ActivityRow { width: 680; host: fakePanel; main: fakeMain; ac: fakeAc; communities: fakeCommunities }
    }

    function init() {
        fakeCommunities.calls = []
        fakePanel.calls = []
    }
    function make(item) {
        var base = { id: "n1", chatId: "", communityId: "", sectionId: "me", author: "", notificationType: 0,
                     membershipDuduve: 0, read: false, accepted: false, dismissed: false, timestamp: 1700000000000,
                     message: null, repliedMessage: null }
        for (var k in item)
            base[k] = item[k]
        var row = createTemporaryObject(rowComponent, testCase, { item: base })
        waitForRendering(row)
        return row
    }
    function title(row) { return findChild(row, "notificationTitle").text }

    function test_anInvitationNamesBothAndJoins() {
        var row = make({ notificationType: 6, author: "0x04alice", communityId: communityId, sectionId: communityId })
        compare(title(row), "Alice invited you to Rust Fans")
        var join = findChild(row, "joinButton")
        verify(join.visible)
        compare(join.text, "Request to join")
        verify(!findChild(row, "acceptButton").visible)
        mouseClick(join)
        compare(fakeCommunities.calls, ["join " + communityId])
        // Joining from the card answers the notification.
        compare(fakePanel.calls, ["read n1"])
        tryVerify(function() { return !join.visible })
        compare(findChild(row, "requestState").text, "Request sent")
    }

    // The button and a click on the row open the notification by its id,
    // the panel reads the rest from its list.
    function test_aReplyInAChannelOpensByItsId() {
        var row = make({ notificationType: 4, chatId: "chan-1", sectionId: communityId,
                         message: { id: "m7", senderDisplayName: "Bob", messageText: "hi" } })
        compare(title(row), "Bob replied in #general")
        // Links and mentions read in the palette's colours, on the dark one too.
        var body = findChild(row, "notificationMessage")
        compare(body.textFormat, Text.RichText)
        verify(body.text.indexOf("a.mention { color: " + Theme.palette.mentionColor1) >= 0, body.text)
        mouseClick(findChild(row, "openChatButton"))
        mouseClick(findChild(row, "openNotificationArea"), 4, 4)
        compare(fakePanel.calls, ["open n1", "open n1"])
    }

    function test_aGroupAndAnUnknownAuthorReadAsWords() {
        var row = make({ notificationType: 2, chatId: "group-1", author: "0x04stranger" })
        compare(title(row), "Quiet Owl added you to the group Book club")
    }

    // A group's own line under its notification names people as words,
    // never with "@", in the app's language; a message's body stays rich.
    function test_aGroupsLineIsWordsWithoutAtSigns_data() {
        var mention = "<a href=\"//0x04alice\" class=\"mention\">@Alice Lee</a>"
        return [
            { tag: "English", language: "", text: "Alice Lee created the group Book club" },
            { tag: "German", language: "de", text: "Alice Lee hat die Gruppe Book club erstellt" },
        ].map(function (c) { c.html = "<p>" + mention + " created the group Book club</p>"; return c })
    }
    function test_aGroupsLineIsWordsWithoutAtSigns(data) {
        verify(languages.use(data.language))
        try {
            var row = make({ notificationType: 2, chatId: "group-1", author: "0x04alice",
                             message: { id: "m1", senderDisplayName: "", contentType: 6, messageText: data.html } })
            var body = findChild(row, "notificationMessage")
            compare(body.text, data.text)
            compare(body.textFormat, Text.PlainText)
        } finally {
            languages.use("")
        }
    }

    function test_aContactRequestIsAnswered() {
        var row = make({ notificationType: 5, author: "0x04alice" })
        compare(title(row), "Alice sent you a contact request")
        verify(!findChild(row, "joinButton").visible)
        mouseClick(findChild(row, "acceptButton"))
        mouseClick(findChild(row, "declineButton"))
        compare(fakePanel.calls, ["accept n1", "decline n1"])
    }

    // A name that would reverse the rest of the sentence and break its line
    // reads on one line, without the override, set apart in an isolate.
    function test_aReversingNameStaysInItsPlaceOnOneLine() {
        var row = make({ notificationType: 4, chatId: "chan-1", sectionId: communityId,
                         message: { id: "m8", senderDisplayName: "Eve\u202Egnp.exe\nAdmin", messageText: "hi" } })
        var shown = findChild(row, "notificationTitle")
        compare(shown.text, "\u2068Evegnp.exe Admin\u2069 replied in #general")
        tryCompare(shown, "lineCount", 1)
    }

    // In a narrow row every button keeps its whole text: those that do not
    // fit go on to a next line, inside the row.
    function test_aNarrowRowCutsNoButton() {
        var row = make({ notificationType: 5, author: "0x04alice" })
        row.width = 260
        var buttons = ["acceptButton", "declineButton", "readToggle"].map(function (name) { return findChild(row, name) })
        tryVerify(function () { return buttons[2].y > buttons[0].y }, 2000, "the last button goes on to a next line")
        buttons.forEach(function (button) {
            verify(button.width >= button.implicitWidth, button.objectName + " is cut")
            verify(button.mapToItem(row, button.width, 0).x <= row.width, button.objectName + " runs past the row")
        })
    }

    ListModel { id: notifications; dynamicRoles: true }
    Component {
        id: panelComponent
        ActivityCenterPanel {
            modules: Modules { main: fakeMain; activityCenter: fakeAc; communities: fakeCommunities }
        }
    }

    // The panel's list hands each notification of its view to a row: the
    // row reads its roles, and says what the notification is.
    function test_thePanelShowsTheNotificationsOfItsView() {
        notifications.clear()
        notifications.append({ id: "n2", chatId: "group-1", communityId: "", sectionId: "me", author: "0x04stranger",
                               notificationType: 2, membershipDuduve: 0, read: false, accepted: false,
                               dismissed: false, timestamp: 1700000000000, message: null, repliedMessage: null })
        var panel = createTemporaryObject(panelComponent, testCase)
        panel.open()
        var row = null
        tryVerify(function() { row = findChild(panel.contentItem, "notification-n2"); return row !== null })
        compare(title(row), "Quiet Owl added you to the group Book club")
        verify(findChild(row, "daySeparator").visible)
        // The day in words, in the app's language.
        compare(findChild(row, "daySeparator").text, LocaleUtils.formatDate(1700000000000))
    }

    // A notification opens by its id from what the list holds now, so a row
    // being replaced still opens its message; one the list no longer holds
    // opens nothing, marks nothing and leaves the panel open. Nothing passed
    // on is undefined.
    function test_aNotificationOpensByWhatTheListHolds_data() {
        return [
            { tag: "a read mention opens at its message", id: "n3", switched: [communityId + "/chan-1/m7"], marked: [],
              closes: true },
            { tag: "an unread one without a message is marked read", id: "n4", switched: ["me/group-1/"],
              marked: [["n4", "", "group-1", 2]], closes: true },
            { tag: "one the list no longer holds", id: "gone", switched: [], marked: [], closes: false },
            { tag: "no id", id: "", switched: [], marked: [], closes: false }
        ]
    }
    function test_aNotificationOpensByWhatTheListHolds(data) {
        notifications.clear()
        notifications.append({ id: "n3", chatId: "chan-1", communityId: communityId, sectionId: communityId,
                               author: "0x04alice", notificationType: 3, membershipDuduve: 0, read: true,
                               accepted: false, dismissed: false, timestamp: 1700000000000,
                               message: { id: "m7", messageText: "hi @me" }, repliedMessage: null })
        notifications.append({ id: "n4", chatId: "group-1", communityId: "", sectionId: "me",
                               author: "0x04alice", notificationType: 2, membershipDuduve: 0, read: false,
                               accepted: false, dismissed: false, timestamp: 1700000001000,
                               message: null, repliedMessage: null })
        fakeAc.switched = []
        fakeAc.marked = []
        var panel = createTemporaryObject(panelComponent, testCase)
        panel.open()
        tryCompare(panel, "opened", true)
        panel.openNotification(data.id)
        compare(fakeAc.switched, data.switched)
        compare(fakeAc.marked, data.marked)
        fakeAc.marked.forEach(function (args) {
            args.forEach(function (arg) { verify(arg !== undefined && arg !== null, "an argument is missing") })
        })
        compare(panel.visible, !data.closes)
    }

    // Opened from the keyboard, the panel takes the keys: Tab reaches a
    // notification's button, Space opens it, Escape closes the panel.
    function test_aNotificationOpensByKeyboard() {
        notifications.clear()
        notifications.append({ id: "n5", chatId: "group-1", communityId: "", sectionId: "me",
                               author: "0x04alice", notificationType: 3, membershipDuduve: 0, read: false,
                               accepted: false, dismissed: false, timestamp: 1700000000000,
                               message: { id: "m9", messageText: "hi @me" }, repliedMessage: null })
        fakeAc.switched = []
        var panel = createTemporaryObject(panelComponent, testCase)
        panel.open()
        tryCompare(panel, "opened", true)
        var open = null
        tryVerify(function() { open = findChild(panel.contentItem, "openChatButton"); return open !== null && open.visible })
        for (var i = 0; i < 20 && !open.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(open.activeFocus, "Tab reaches the notification's button")
        keyClick(Qt.Key_Space)
        compare(fakeAc.switched, ["me/group-1/m9"])
        tryCompare(panel, "visible", false)
        panel.open()
        tryCompare(panel, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(panel, "visible", false)
    }

    // Tab reaches the newest notification first, one that came while the
    // panel was open included, with a ring; Return opens it.
    function test_theNewestNotificationIsReachedByTabAndOpenedByReturn() {
        notifications.clear()
        function mention(id, timestamp) {
            return { id: id, chatId: "group-1", communityId: "", sectionId: "me", author: "0x04alice",
                     notificationType: 3, membershipDuduve: 0, read: false, accepted: false, dismissed: false,
                     timestamp: timestamp, message: { id: "m-" + id, messageText: "hi @me" }, repliedMessage: null }
        }
        notifications.append(mention("older", 1700000000000))
        fakeAc.switched = []
        var panel = createTemporaryObject(panelComponent, testCase)
        panel.open()
        tryCompare(panel, "opened", true)
        tryVerify(function() { return findChild(panel.contentItem, "notification-older") !== null })
        notifications.append(mention("newest", 1700000500000))
        var newest = null
        tryVerify(function() {
            var row = findChild(panel.contentItem, "notification-newest")
            newest = row ? findChild(row, "notificationBody") : null
            return newest !== null
        })
        var older = findChild(findChild(panel.contentItem, "notification-older"), "notificationBody")
        for (var i = 0; i < 20 && !newest.activeFocus && !older.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(newest.activeFocus, "the newest comes first")
        compare(newest.background.border.width, 2)
        keyClick(Qt.Key_Return)
        compare(fakeAc.switched, ["me/group-1/m-newest"])
        tryCompare(panel, "visible", false)
    }

    // An empty list says so, with nothing to try again: no load failed.
    function test_noNotificationsOffersNoRetry() {
        notifications.clear()
        var panel = createTemporaryObject(panelComponent, testCase)
        panel.open()
        tryCompare(panel, "opened", true)
        function shownTexts(item) {
            var found = []
            if (item.visible && typeof item.text === "string")
                found.push(item.text)
            for (var i = 0; i < item.children.length; ++i)
                found = found.concat(item.visible ? shownTexts(item.children[i]) : [])
            return found
        }
        var list = findChild(panel.contentItem, "notificationList")
        tryVerify(function () { return shownTexts(list).indexOf("No notifications") >= 0 })
        compare(shownTexts(list).indexOf("Try again"), -1)
    }
}
