import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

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
        function getChatSectionModule() { return null }
    }
    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property var model: rows
        property bool chatsLoaded: true
        property var activeItem: null
        property bool amIMember: true
        property var renamed: []
        notOnView: ["renamed"]
        function editCommunityCategory(id, name, channels) { renamed.push(id + ":" + name) }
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
        // The categories come first, each editor renames its own row.
        var first = findChild(page, "manageCategory-Category 0")
        verify(first !== null)
        first.children[0].text = "Talk"
        first.children[1].clicked()
        compare(fakeSection.renamed, ["k0:Talk"])
        // The channels come after the categories, by category and position.
        page.positionViewAtEnd()
        waitForRendering(page)
        var last = findChild(page, "manageChannel-channel-499")
        verify(last !== null)
        last.children[0].text = "news"
        last.children[1].clicked()
        compare(fakeSection.renamed, ["k0:Talk", "c499:news"])
    }
}
