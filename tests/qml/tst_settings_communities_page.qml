import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1

import "../../platform/qml/settings"

// The communities settings page lists the joined communities, one row each
// with its state, and mutes, invites to or leaves the one whose row is used.
TestCase {
    id: testCase
    name: "SettingsCommunitiesPage"
    when: windowShown
    visible: true
    width: 960
    height: 640

    // Rows as the sections model gives them ("id" cannot be a ListElement's role).
    ListModel {
        id: sections
        Component.onCompleted: {
            append({ id: "chats", sectionType: 0, name: "Chats", muted: false, image: "", color: "" })
            append({ id: "0xc1", sectionType: 1, name: "Quiet Club", muted: true, image: "", color: "#d37ef4" })
            append({ id: "0xc2", sectionType: 1, name: "Loud Club", muted: false, image: "", color: "" })
        }
    }
    FakeView {
        id: fakeMain
        of: "main"
        property bool sectionsLoaded: true
        property var sectionsModel: sections
        function getChatSectionModule() { return fakeChats }
    }
    // The personal chats: two contacts, and chats with one of them and
    // with someone who is no contact, and a group.
    ListModel {
        id: contacts
        Component.onCompleted: {
            append({ pubKey: "0xb1", displayName: "Bea Ray", alias: "", localNickname: "", icon: "", colorId: 2 })
            append({ pubKey: "0xb2", displayName: "Cy", alias: "", localNickname: "Cyril", icon: "", colorId: 5 })
        }
    }
    ListModel {
        id: chats
        Component.onCompleted: {
            append({ itemId: "0xb1", name: "Bea Ray", type: 1, icon: "", colorId: 2 })
            append({ itemId: "0xb3", name: "Dee", type: 1, icon: "", colorId: 7 })
            append({ itemId: "g1", name: "Book club", type: 3, icon: "", colorId: 0 })
        }
    }
    FakeView {
        id: fakeChats
        of: "main/chat_section"
        property var model: chats
        property var listOfMyContacts: contacts
        function populateMyContacts(keys) {}
    }
    FakeView {
        id: fakeCommunities
        of: "main/profile_section/communities"
        notOnView: ["calls"]
        property var calls: []
        function setCommunityMuted(id, muted) { calls.push("mute " + id + " " + muted) }
        function leaveCommunity(id) { calls.push("leave " + id) }
        function inviteUsersToCommunity(id, keys, message) { calls.push("invite " + id + " " + keys); return "" }
    }
    Component {
        id: pageComponent
        SettingsCommunitiesPage { width: 700; main: fakeMain; communities: fakeCommunities }
    }

    function init() { fakeCommunities.calls = [] }
    function cleanup() { Theme.updateFontSize(Theme.FontSizeM) }

    function test_eachJoinedCommunityHasARowWithItsState() {
        var page = createTemporaryObject(pageComponent, testCase)
        compare(findChild(page, "settingsCommunity-chats"), null)
        var quiet = findChild(page, "settingsCommunity-0xc1")
        var loud = findChild(page, "settingsCommunity-0xc2")
        compare(quiet.title, "Quiet Club")
        compare(quiet.subTitle, "Muted")
        compare(loud.subTitle, "Notifications on")
        compare(findChild(quiet, "muteCommunityButton").text, "Unmute")
        compare(findChild(page, "noCommunitiesNote").text, "")
    }

    function test_theRowsButtonsActOnTheirCommunity() {
        var page = createTemporaryObject(pageComponent, testCase)
        var quiet = findChild(page, "settingsCommunity-0xc1")
        var loud = findChild(page, "settingsCommunity-0xc2")
        mouseClick(findChild(quiet, "muteCommunityButton"))
        mouseClick(findChild(loud, "muteCommunityButton"))
        mouseClick(findChild(loud, "leaveCommunityButton"))
        tryCompare(findChild(page, "leaveCommunityDialog"), "opened", true)
        mouseClick(findChild(page, "confirmLeaveCommunity"))
        compare(fakeCommunities.calls, ["mute 0xc1 false", "mute 0xc2 true", "leave 0xc2"])
        mouseClick(findChild(quiet, "inviteCommunityButton"))
        compare(page.inviteTarget, "0xc1")
    }

    // People to invite can be picked from one's contacts and chats, each
    // once, and go with the keys typed.
    function test_invitationsGoToThePeoplePickedAndTyped() {
        var page = createTemporaryObject(pageComponent, testCase)
        mouseClick(findChild(findChild(page, "settingsCommunity-0xc1"), "inviteCommunityButton"))
        var picker = findChild(page, "invitePeoplePicker")
        verify(picker.visible)
        compare(picker.count, 3)
        tryVerify(function () { return findChild(picker, "pick-0xb3") !== null })
        compare(findChild(picker, "pick-g1"), null)
        var send = findChild(page, "sendInviteButton")
        verify(!send.enabled)
        mouseClick(findChild(picker, "pick-0xb3"))
        verify(send.enabled)
        findChild(page, "inviteKeysInput").text = "0xaa"
        mouseClick(send)
        compare(fakeCommunities.calls, ["invite 0xc1 " + JSON.stringify(["0xaa", "0xb3"])])
        compare(picker.picked, [])
    }

    // The invitation's keys are typed in a field whose text follows the
    // text size, as every field of the kit.
    function test_theInviteFieldFollowsTheTextSize() {
        var page = createTemporaryObject(pageComponent, testCase)
        mouseClick(findChild(findChild(page, "settingsCommunity-0xc1"), "inviteCommunityButton"))
        var field = findChild(page, "inviteKeysInput")
        verify(field.visible)
        var medium = field.font.pixelSize
        Theme.updateFontSize(Theme.FontSizeXXL)
        compare(field.font.pixelSize, medium + 3)
        Theme.updateFontSize(Theme.FontSizeXS)
        compare(field.font.pixelSize, medium - 2)
    }

    // The question to leave is modal: the page behind it is dimmed and
    // takes no mouse, so none of its rows lights up while it is open.
    function test_theLeaveQuestionDimsThePageAndTakesTheMouse() {
        var page = createTemporaryObject(pageComponent, testCase)
        var loud = findChild(page, "settingsCommunity-0xc2")
        mouseClick(findChild(loud, "leaveCommunityButton"))
        var dialog = findChild(page, "leaveCommunityDialog")
        tryCompare(dialog, "opened", true)
        var overlay = testCase.Overlay.overlay
        var dimmed = false
        for (var i = 0; i < overlay.children.length; ++i) {
            var child = overlay.children[i]
            if (child.visible && child.color !== undefined && Qt.colorEqual(child.color, Theme.palette.backdropColor)
                    && child.width === overlay.width && child.height === overlay.height)
                dimmed = true
        }
        verify(dimmed, "nothing dims the page behind the question")
        var invite = findChild(findChild(page, "settingsCommunity-0xc1"), "inviteCommunityButton")
        mouseMove(invite, 5, 5)
        mouseMove(invite, 10, 6)
        verify(!invite.hovered, "a button behind the question lights up")
        dialog.close()
    }
}
