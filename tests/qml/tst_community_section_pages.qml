import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1

import "qrc:/common"
import "qrc:/communities"

// A community of 500 channels in 100 categories, the caps of a community:
// a member or a spectator reading it makes no admin page and no editor of a
// channel; a member's settings are made when opened; an admin's channels
// page makes the editors of the rows in sight only, and they act on their
// own row.
TestCase {
    id: testCase
    name: "CommunitySectionPages"
    when: windowShown
    visible: true
    width: 1000
    height: 640

    ListModel { id: rows }
    ListModel { id: sections }
    ListModel { id: noRequests }

    FakeView {
        id: fakeMain
        of: "main"
        property var sectionsModel: sections
        function prepareCommunitySectionModuleForCommunityId(id) {}
        function getCommunitySectionModule() { return fakeSection }
        function getContactDetailsAsJson(key, verify) { return "{}" }
        function getChatSectionModule() { return fakeChats }
    }
    // One's contacts and chats, offered to invite.
    ListModel {
        id: contacts
        Component.onCompleted: {
            append({ pubKey: "0xb1", displayName: "Bea Ray", alias: "", localNickname: "", icon: "", colorId: 2 })
            append({ pubKey: "0xb2", displayName: "Cy", alias: "", localNickname: "", icon: "", colorId: 5 })
        }
    }
    ListModel { id: noChats }
    FakeView {
        id: fakeChats
        of: "main/chat_section"
        property var model: noChats
        property var listOfMyContacts: contacts
        function populateMyContacts(keys) {}
    }
    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property var model: rows
        property bool chatsLoaded: true
        property var activeItem: null
        property bool amIMember: true
        property bool requiresTokenPermissionToJoin: false
        property bool allTokenRequirementsMet: false
        property var permissionsModel: null
        property var renamed: []
        notOnView: ["renamed"]
        function editCommunityCategory(id, name, channels) { renamed.push(id + ":" + name + " " + channels) }
        function editCommunityChannel(id, name, description, emoji, color, categoryId, position) {
            renamed.push(id + ":" + name)
        }
    }
    QtObject {
        id: fakeDetails
        property string name: "Many channels"
        property string description: ""
        property string color: "#4360df"
        property bool joined: true
        property bool canManageUsers: false
        property var pendingMemberRequests: noRequests
        property var members: null
    }
    Modules { id: fakeModules; main: fakeMain }
    Component {
        id: sectionComponent
        CommunitySection {
            anchors.fill: parent
            modules: fakeModules
            portalModule: null
            details: fakeDetails
            communityId: "0xc1"
        }
    }

    function initTestCase() {
        var all = []
        for (var k = 0; k < 100; ++k)
            all.push({ itemId: "k" + k, name: "Category " + k, isCategory: true, categoryId: "k" + k,
                       categoryPosition: k, position: -1 })
        for (var c = 0; c < 500; ++c)
            all.push({ itemId: "c" + c, name: "channel-" + c, isCategory: false, categoryId: "k" + (c % 100),
                       categoryPosition: c % 100, position: Math.floor(c / 100) })
        for (var i = 0; i < all.length; ++i) {
            var row = all[i]
            row.active = false; row.muted = false; row.hasUnreadMessages = false; row.notificationsCount = 0
            row.emoji = ""; row.color = ""; row.locked = false; row.requiresPermissions = false
            row.description = ""
            rows.append(row)
        }
    }
    function cleanup() { Theme.updateFontSize(Theme.FontSizeM) }
    function init() {
        fakeDetails.canManageUsers = false
        fakeDetails.joined = true
        fakeSection.amIMember = true
        fakeSection.renamed = []
    }

    // The items under `item` whose object name begins with `prefix`.
    function countNamed(item, prefix) {
        var n = 0
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (typeof child.objectName === "string" && child.objectName.indexOf(prefix) === 0)
                ++n
            n += countNamed(child, prefix)
        }
        return n
    }

    function test_aReaderMakesNoAdminPage_data() {
        return [{ tag: "member", member: true }, { tag: "spectator", member: false }]
    }
    function test_aReaderMakesNoAdminPage(data) {
        fakeDetails.joined = data.member
        fakeSection.amIMember = data.member
        var section = createTemporaryObject(sectionComponent, testCase)
        waitForRendering(section)
        compare(findChild(section, "communityPages").item, null)
        compare(countNamed(section, "manageChannel-"), 0)
        compare(countNamed(section, "manageCategory-"), 0)
        // An admin page asked for by name still makes nothing for a reader.
        section.showPage("channels")
        compare(findChild(section, "communityPages").item, null)
    }

    function test_aMembersSettingsAreMadeWhenOpenedAndGoWhenClosed() {
        var section = createTemporaryObject(sectionComponent, testCase)
        var pages = findChild(section, "communityPages")
        compare(pages.item, null)
        section.showPage("settings")
        verify(pages.item !== null)
        compare(findChild(section, "adminPageTitle").text, "Community settings")
        section.showPage("chat")
        compare(pages.item, null)
    }

    function test_anAdminsChannelsPageMakesTheEditorsInSight() {
        fakeDetails.canManageUsers = true
        var section = createTemporaryObject(sectionComponent, testCase)
        section.showPage("channels")
        var page = findChild(section, "communityChannelsPage")
        verify(page !== null)
        waitForRendering(page)
        compare(page.count, 600)
        var editors = countNamed(page, "manageCategory-") + countNamed(page, "manageChannel-")
        verify(editors > 0)
        verify(editors < 60, editors + " editors made")
        // The categories come first, each editor renames its own row; a
        // renamed category keeps its channels, in their order.
        var first = findChild(page, "manageCategory-Category 0")
        verify(first !== null)
        first.children[0].text = "Talk"
        first.children[1].clicked()
        compare(fakeSection.renamed, ["k0:Talk [\"c0\",\"c100\",\"c200\",\"c300\",\"c400\"]"])
        // The channels come after the categories, by category and position.
        page.positionViewAtEnd()
        waitForRendering(page)
        var last = findChild(page, "manageChannel-channel-499")
        verify(last !== null)
        last.children[0].text = "news"
        last.children[1].clicked()
        compare(fakeSection.renamed, ["k0:Talk [\"c0\",\"c100\",\"c200\",\"c300\",\"c400\"]", "c499:news"])
    }

    // The settings page scrolls at every window and text size, so Invite
    // and Leave are always in reach (at 1024x768 they lay below the edge).
    Component {
        id: sizedSection
        Item {
            property alias section: inner
            CommunitySection {
                id: inner
                anchors.fill: parent
                modules: fakeModules
                portalModule: null
                details: fakeDetails
                communityId: "0xc1"
            }
        }
    }
    function test_theSettingsScrollToTheirLastButton_data() {
        return [{ tag: "admin 1024x768", admin: true, width: 1024, height: 768, size: Theme.FontSizeM },
                { tag: "admin 960x640 largest text", admin: true, width: 960, height: 640, size: Theme.FontSizeXXL },
                { tag: "member 960x480 largest text", admin: false, width: 960, height: 480, size: Theme.FontSizeXXL }]
    }
    function test_theSettingsScrollToTheirLastButton(data) {
        Theme.updateFontSize(data.size)
        fakeDetails.canManageUsers = data.admin
        var box = createTemporaryObject(sizedSection, testCase, { width: data.width, height: data.height })
        box.section.showPage("settings")
        var leave = findChild(box, "leaveCommunityButton")
        verify(leave !== null)
        waitForRendering(box)
        var view = leave.parent
        while (view && view.contentY === undefined)
            view = view.parent
        verify(view !== null)
        // The view ends inside the window, and scrolled to its end it
        // shows the invitation's button and the last one whole.
        verify(view.mapToItem(box, 0, view.height).y <= box.height)
        view.contentY = Math.max(0, view.contentHeight - view.height)
        waitForRendering(box)
        var buttons = [findChild(box, "inviteButton"), leave]
        for (var i = 0; i < buttons.length; ++i) {
            var b = buttons[i]
            var top = b.mapToItem(view, 0, 0).y
            verify(top >= 0 && top + b.height <= view.height,
                   b.objectName + " at " + top + "+" + b.height + " in a view of " + view.height)
        }
    }
}
