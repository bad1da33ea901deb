import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

TestCase {
    id: testCase
    name: "ChatList"
    when: windowShown
    visible: true
    width: 600
    height: 700

    // The section model as the list reads it, with the one call it makes.
    ListModel {
        id: sectionModel
        function changeCategoryOpened(categoryId, opened) {
            for (var i = 0; i < count; ++i)
                if (get(i).categoryId === categoryId)
                    setProperty(i, "categoryOpened", opened)
        }
    }

    function fill() {
        sectionModel.clear()
        // Added out of order: the list sorts by category, then position.
        var rows = [
            { itemId: "b2", categoryId: "catB", name: "b-two", isCategory: false, categoryPosition: 1, position: 1 },
            { itemId: "catA", categoryId: "catA", name: "Alpha", isCategory: true, categoryPosition: 0, position: -1 },
            { itemId: "a1", categoryId: "catA", name: "a-one", isCategory: false, categoryPosition: 0, position: 0,
              hasUnreadMessages: true },
            { itemId: "a2", categoryId: "catA", name: "a-two", isCategory: false, categoryPosition: 0, position: 1,
              muted: true, notificationsCount: 3 },
            { itemId: "catB", categoryId: "catB", name: "Beta", isCategory: true, categoryPosition: 1, position: -1 },
            { itemId: "b1", categoryId: "catB", name: "b-one", isCategory: false, categoryPosition: 1, position: 0,
              active: true },
            { itemId: "b3", categoryId: "catB", name: "b-three", isCategory: false, categoryPosition: 1, position: 2,
              notificationsCount: 2 },
        ]
        for (var i = 0; i < rows.length; ++i) {
            var r = rows[i]
            sectionModel.append({ itemId: r.itemId, categoryId: r.categoryId, name: r.name, isCategory: r.isCategory,
                                  categoryOpened: true, position: r.position, categoryPosition: r.categoryPosition,
                                  type: 6, muted: !!r.muted, hasUnreadMessages: !!r.hasUnreadMessages,
                                  notificationsCount: r.notificationsCount || 0, highlight: false,
                                  active: !!r.active, emoji: "", color: "", colorId: 1, icon: "",
                                  onlineDuduve: 0, requiresPermissions: false, locked: false })
        }
    }

    Component {
        id: listComponent
        VelkorChatListAndCategories {
            width: 288
            model: sectionModel
            draggableItems: true
        }
    }
    Component {
        id: chatMenu
        VelkorMenu {
            property string openedFor
            openHandler: function (id) { openedFor = id }
            VelkorAction { text: "Mark as read" }
        }
    }
    Component { id: item; VelkorChatListItem {} }

    function init() {
        fill()
    }

    function row(list, name) {
        return findChild(list, name)
    }

    function spy(target, name) {
        var s = createTemporaryQmlObject("import QtTest 1.15; SignalSpy {}", testCase)
        s.target = target
        s.signalName = name
        return s
    }

    function args(s, i) {
        return Array.prototype.slice.call(s.signalArguments[i])
    }

    function test_rowsAreSortedByCategoryThenPosition() {
        var l = createTemporaryObject(listComponent, testCase)
        var view = findChild(l, "chatListItems")
        tryCompare(view, "count", 7)
        var names = []
        for (var i = 0; i < 7; ++i) names.push(l.chatList.model.get(i).name)
        compare(names, ["Alpha", "a-one", "a-two", "Beta", "b-one", "b-two", "b-three"])
    }

    function test_collapsingHidesChatRowsButNotTheHeader() {
        var l = createTemporaryObject(listComponent, testCase)
        waitForRendering(l)
        var header = findChild(l, "categoryItem")
        verify(header.visible)
        verify(row(l, "a-one").visible)
        var before = l.height
        mouseClick(header)
        compare(sectionModel.get(1).categoryOpened, false)
        verify(!row(l, "a-one").visible)
        compare(row(l, "a-one").parent.parent.height, 0)
        header = findChild(l, "categoryItem")
        verify(header.visible)
        tryCompare(l, "height", before - 2 * 44)
        verify(row(l, "b-one").visible)
        mouseClick(header.toggleButton)
        verify(row(l, "a-one").visible)
    }

    function test_badges() {
        var l = createTemporaryObject(listComponent, testCase)
        waitForRendering(l)
        // Muted with mentions: a pale badge with the count and a medium name.
        var muted = row(l, "a-two")
        var badge = findChild(muted, "chatBadge")
        verify(badge.visible)
        compare(badge.value, 3)
        compare(badge.color, Theme.palette.primaryColor2)
        compare(findChild(muted, "chatName").font.weight, Font.Medium)
        // Unread only: a grey dot.
        var unread = row(l, "a-one")
        badge = findChild(unread, "chatBadge")
        verify(badge.visible)
        compare(badge.value, 0)
        compare(badge.color, Theme.palette.baseColor1)
        compare(findChild(unread, "chatName").font.weight, Font.Bold)
        // Mentions, not muted.
        badge = findChild(row(l, "b-three"), "chatBadge")
        compare(badge.color, Theme.palette.primaryColor1)
        verify(!findChild(row(l, "b-two"), "chatBadge").visible)
    }

    function test_dropOfRowFiveOntoRowTwoOfAnotherCategory() {
        var l = createTemporaryObject(listComponent, testCase)
        waitForRendering(l)
        var reordered = spy(l, "chatItemReordered")
        var categories = spy(l, "chatListCategoryReordered")
        l.chatList.d.reorder(5, 2)
        compare(reordered.count, 1)
        compare(args(reordered, 0), ["catA", "b2", 1])
        l.chatList.d.reorder(3, 0)
        compare(categories.count, 1)
        compare(args(categories, 0), ["catB", 0])
        l.chatList.d.reorder(4, 4)
        compare(reordered.count, 1)
    }

    function test_draggingARowDropsItOnAnother() {
        var l = createTemporaryObject(listComponent, testCase)
        waitForRendering(l)
        var reordered = spy(l, "chatItemReordered")
        var from = row(l, "b-two")
        var to = row(l, "a-two")
        var start = from.mapToItem(l, 40, 20)
        var end = to.mapToItem(l, 40, 20)
        mousePress(l, start.x, start.y)
        for (var i = 1; i <= 10; ++i)
            mouseMove(l, start.x, start.y + (end.y - start.y) * i / 10)
        mouseRelease(l, end.x, end.y)
        tryCompare(reordered, "count", 1)
        compare(args(reordered, 0), ["catA", "b2", 1])
    }

    function test_leftClickSelectsAndRightClickDoesNot() {
        var l = createTemporaryObject(listComponent, testCase, { chatListPopupMenu: chatMenu })
        waitForRendering(l)
        var selected = spy(l, "chatItemSelected")
        var chat = row(l, "a-one")
        // The menu loads asynchronously.
        var menuLoader = l.chatList.children[0]
        tryVerify(function () { return menuLoader.item !== null }, 5000)
        var menu = menuLoader.item
        mouseClick(chat, 40, 20, Qt.RightButton)
        compare(selected.count, 0)
        // The menu opens for that chat and the row is highlighted.
        tryVerify(function () { return menu.opened })
        compare(menu.openedFor, "a1")
        verify(chat.highlighted)
        menu.close()
        tryCompare(chat, "highlighted", false)
        mouseClick(chat, 40, 20)
        compare(selected.count, 1)
        compare(args(selected, 0), ["catA", "a1"])
        // The chat already selected is not selected again.
        mouseClick(row(l, "b-one"), 40, 20)
        compare(selected.count, 1)
    }

    function test_unmuteFromTheMuteIcon() {
        var l = createTemporaryObject(listComponent, testCase)
        waitForRendering(l)
        var unmuted = spy(l, "chatItemUnmuted")
        mouseClick(findChild(row(l, "a-two"), Theme.palette.name === "dark" ? "tiny/muted-white-icon" : "tiny/muted-icon"))
        compare(unmuted.count, 1)
        compare(unmuted.signalArguments[0][0], "a2")
    }

    function test_typeIconsFollowTheTypeAndPalette_data() {
        return [
            { tag: "group", type: VelkorChatListItem.Type.GroupChat, perms: false, locked: false, icon: "tiny/group" },
            { tag: "community", type: VelkorChatListItem.Type.CommunityChat, perms: false, locked: false, icon: "tiny/channel" },
            { tag: "locked channel", type: VelkorChatListItem.Type.CommunityChat, perms: true, locked: true, icon: "tiny/channel-locked" },
            { tag: "open channel", type: VelkorChatListItem.Type.CommunityChat, perms: true, locked: false, icon: "tiny/channel-unlocked" },
            { tag: "public", type: VelkorChatListItem.Type.PublicChat, perms: false, locked: false, icon: "tiny/public-chat" },
        ]
    }

    function test_typeIconsFollowTheTypeAndPalette(data) {
        var i = createTemporaryObject(item, testCase, { type: data.type, requiresPermissions: data.perms, locked: data.locked })
        var name = Theme.palette.name === "dark" ? data.icon + "-white" : data.icon
        verify(findChild(i, name + "-icon"))
        var oneToOne = createTemporaryObject(item, testCase, { type: VelkorChatListItem.Type.OneToOneChat })
        verify(!findChild(oneToOne, "tiny/public-chat-icon").visible)
    }
}
