import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Core.Utils 0.1

import "qrc:/communities"

// The community's channel list in one list: the channels outside any
// category first, then each category by position (an empty one too) with
// its channels in theirs; a change of one row leaves the other rows' items
// as they are, and a click opens the channel.
TestCase {
    id: testCase
    name: "CommunityChannelList"
    when: windowShown
    visible: true
    width: 300
    height: 640

    ListModel { id: rows }

    // A row of the section's model with the roles the list reads.
    function row(id, name, category, categoryPosition, position) {
        return { itemId: id, name: name, isCategory: id === category, categoryId: category,
                 categoryPosition: categoryPosition, position: position, active: id === "c-loose",
                 muted: false, hasUnreadMessages: false, notificationsCount: 0, emoji: "", color: "",
                 locked: false, requiresPermissions: false, lastMessageText: "", lastMessageContentType: 0,
                 lastMessageSenderName: "" }
    }
    // In no order the list keeps; "First" is placed before the channels
    // outside a category.
    function init() {
        rows.clear()
        rows.append([row("c-late", "late", "k-b", 0, 1), row("k-b", "Second", "k-b", 0, -1),
                     row("c-loose", "loose", "", -1, 3), row("k-a", "First", "k-a", -5, -1),
                     row("c-early", "early", "k-b", 0, 0), row("c-top", "top", "", -1, 0)])
        fakePage.opened = []
    }

    QtObject {
        id: fakePage
        property var chats: rows
        property string shownPage: "chat"
        property var opened: []
        function openChannel(chatId) { opened.push(chatId) }
    }
    Component {
        id: listComponent
        CommunityChannelList { anchors.fill: parent; page: fakePage }
    }

    // The names in the list's order, headers marked "#".
    function shown(list) {
        var out = []
        for (var i = 0; i < list.count; ++i) {
            var row = list.model.get(i)
            out.push((row.isCategory ? "#" : "") + row.name)
        }
        return out
    }

    function test_looseChannelsFirstThenEachCategoryWithItsChannels() {
        var list = createTemporaryObject(listComponent, testCase)
        compare(shown(list), ["top", "loose", "#First", "#Second", "early", "late"])
        // A channel moved into a category goes under its header.
        rows.setProperty(5, "categoryId", "k-a")
        rows.setProperty(5, "categoryPosition", -5)
        compare(shown(list), ["loose", "#First", "top", "#Second", "early", "late"])
    }

    function test_aChangedRowLeavesTheRowsItemsAndAClickOpens() {
        var list = createTemporaryObject(listComponent, testCase)
        var early = findChild(list, "channel-early")
        var late = findChild(list, "channel-late")
        verify(early !== null && late !== null)
        // A badge: the row's item shows it; no item is made anew.
        rows.setProperty(0, "hasUnreadMessages", true)
        compare(findChild(list, "channel-late"), late)
        compare(findChild(list, "channel-early"), early)
        verify(late.hasUnreadMessages)
        verify(!early.hasUnreadMessages)
        verify(findChild(list, "channel-loose").selected)
        mouseClick(early)
        compare(fakePage.opened, ["c-early"])
    }

    // The section's model numbers a message's kind as the app does; the
    // row is handed the kit's kind, whose words it shows.
    function test_aChannelsNewestMessageShowsWhatItIs_data() {
        return [
            { tag: "a sticker", contentType: 2, text: "", line: "Sticker" },
            { tag: "an image", contentType: 7, text: "", line: "Image" },
            { tag: "audio", contentType: 8, text: "", line: "Audio" },
            { tag: "a transaction", contentType: 5, text: "", line: "Transaction" },
            { tag: "an emoji is its words", contentType: 4, text: "🙂", line: "🙂" },
            { tag: "a group's own line is nobody's", contentType: 6, text: "Alice added Bob", line: "Alice added Bob" }
        ]
    }
    function test_aChannelsNewestMessageShowsWhatItIs(data) {
        rows.setProperty(0, "lastMessageText", data.text)
        rows.setProperty(0, "lastMessageContentType", data.contentType)
        rows.setProperty(0, "lastMessageSenderName", "Alice")
        var list = createTemporaryObject(listComponent, testCase)
        var line = findChild(findChild(list, "channel-late"), "chatLastMessage")
        verify(line.visible)
        compare(line.text, data.contentType === 6 ? data.line : Utils.isolatedName("Alice") + ": " + data.line)
    }
}
