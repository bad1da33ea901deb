import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/common"
import "qrc:/communities"

// A category's menu: a member mutes and unmutes it, an admin edits its name
// and which channels it holds (among its own and those in no category);
// a plain member sees who is in the community, but removes and bans no one.
TestCase {
    id: testCase
    name: "CommunityCategories"
    when: windowShown
    visible: true
    width: 400
    height: 640

    function row(id, name, category, categoryPosition, position, muted) {
        return { itemId: id, name: name, isCategory: id === category, categoryId: category,
                 categoryPosition: categoryPosition, position: position, active: false,
                 muted: muted, hasUnreadMessages: false, notificationsCount: 0, emoji: "", color: "",
                 locked: false, requiresPermissions: false, lastMessageText: "", lastMessageContentType: 0,
                 lastMessageSenderName: "" }
    }
    ListModel { id: rows }
    // What prepareEditCategoryModel fills: the free channels, then the
    // category's own, marked by their category.
    ListModel { id: editable }
    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property var editCategoryChannelsModel: editable
        property var calls: []
        notOnView: ["calls"]
        function muteCategory(categoryId, interval) { calls.push(["mute", categoryId, interval]) }
        function unmuteCategory(categoryId) { calls.push(["unmute", categoryId]) }
        function prepareEditCategoryModel(categoryId) {
            calls.push(["prepare", categoryId])
            editable.clear()
            editable.append({ itemId: "c-top", name: "top", categoryId: "" })
            editable.append({ itemId: "c-early", name: "early", categoryId: "k-b" })
            editable.append({ itemId: "c-late", name: "late", categoryId: "k-b" })
        }
        function editCommunityCategory(categoryId, name, channels) { calls.push(["edit", categoryId, name, channels]) }
    }
    QtObject {
        id: fakePage
        property var chats: rows
        property var section: fakeSection
        property string shownPage: "chat"
        property bool member: true
        property bool canManage: false
        function openChannel(chatId) {}
    }
    Component {
        id: listComponent
        CommunityChannelList { anchors.fill: parent; page: fakePage }
    }

    function initTestCase() { AppGlobals.userProfile = fakeProfile }
    function cleanupTestCase() { AppGlobals.userProfile = null }
    function init() {
        rows.clear()
        rows.append([row("c-top", "top", "", -1, 0, false), row("k-b", "Talk", "k-b", 0, -1, false),
                     row("c-early", "early", "k-b", 0, 0, false), row("c-late", "late", "k-b", 0, 1, false)])
        fakeSection.calls = []
        fakePage.member = true
        fakePage.canManage = false
    }

    function menuOf(list) {
        var header = findChild(list, "category-Talk")
        mouseClick(findChild(header, "categoryMenuButton"))
        var menu = findChild(list, "categoryMenu")
        tryCompare(menu, "opened", true)
        return menu
    }
    // Chooses the menu's entry as a click on it does: it runs, the menu closes.
    function choose(menu, name) {
        findChild(menu, name).trigger()
        menu.close()
        tryCompare(menu, "opened", false)
    }

    function test_aMemberMutesAndUnmutesACategory() {
        var list = createTemporaryObject(listComponent, testCase)
        var menu = menuOf(list)
        compare(findChild(menu, "editCategoryAction").enabled, false, "editing is an admin's")
        choose(menu, "muteCategoryAction")
        // The category's row says so once the community has it muted.
        rows.setProperty(1, "muted", true)
        compare(findChild(list, "category-Talk").text, "Talk · Muted")
        menu = menuOf(list)
        compare(findChild(menu, "muteCategoryAction").text, "Unmute the category")
        choose(menu, "muteCategoryAction")
        compare(fakeSection.calls, [["mute", "k-b", 5], ["unmute", "k-b"]])
    }

    function test_oneWhoOnlyPreviewsHasNoCategoryMenu() {
        fakePage.member = false
        var list = createTemporaryObject(listComponent, testCase)
        compare(findChild(findChild(list, "category-Talk"), "categoryMenuButton").visible, false)
    }

    function test_anAdminEditsTheCategorysNameAndChannels() {
        fakePage.canManage = true
        var list = createTemporaryObject(listComponent, testCase)
        choose(menuOf(list), "editCategoryAction")
        var popup = findChild(list, "categoryEditPopup")
        tryCompare(popup, "opened", true)
        compare(fakeSection.calls, [["prepare", "k-b"]])
        // Its own channels come chosen; a free one can join them.
        tryVerify(function () { return findChild(popup.contentItem, "categoryChannel-late") !== null })
        // Clicked where the layout puts them.
        waitForItemPolished(findChild(popup.contentItem, "categoryChannel-late").parent)
        verify(findChild(popup.contentItem, "categoryChannel-early").checked)
        verify(!findChild(popup.contentItem, "categoryChannel-top").checked)
        mouseClick(findChild(popup.contentItem, "categoryChannel-top"))
        mouseClick(findChild(popup.contentItem, "categoryChannel-early"))
        findChild(popup.contentItem, "categoryEditName").text = "Chatter"
        mouseClick(findChild(popup, "categoryEditSave"))
        compare(fakeSection.calls[1], ["edit", "k-b", "Chatter", "[\"c-late\",\"c-top\"]"])
    }

    // The members page of a plain member: everyone listed, no removing.
    ListModel {
        id: members
        ListElement { pubKey: "0x04me"; displayName: "Alice"; alias: ""; localNickname: ""; icon: ""; colorId: 1
                      colorHash: ""; isContact: false; onlineDuduve: 1 }
        ListElement { pubKey: "0x04bb"; displayName: "Bob"; alias: ""; localNickname: ""; icon: ""; colorId: 2
                      colorHash: ""; isContact: true; onlineDuduve: 1 }
    }
    FakeView {
        id: fakeProfile
        of: "global/user_profile"
        property string pubKey: "0x04me"
        property int currentUserDuduve: 1
    }
    QtObject {
        id: fakeAdmin
        property var host: fakePage
        property var section: fakeSection
        property var details: QtObject { property var members: members; property var bannedMembers: null }
    }
    Component {
        id: membersComponent
        CommunityMembersPage { width: 380; admin: fakeAdmin }
    }
    function test_aPlainMemberSeesTheMembersButRemovesNoOne_data() {
        return [{ tag: "a member", manages: false }, { tag: "an admin", manages: true }]
    }
    function test_aPlainMemberSeesTheMembersButRemovesNoOne(data) {
        fakePage.canManage = data.manages
        var page = createTemporaryObject(membersComponent, testCase)
        var bob = findChild(page, "member-0x04bb")
        verify(bob !== null)
        compare(bob.title, "Bob")
        compare(findChild(bob, "removeMemberButton").visible, data.manages)
        compare(findChild(bob, "banMemberButton").visible, data.manages)
    }
}
