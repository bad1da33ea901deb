import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/chat"
import "qrc:/common"

// A group's members, each with name, face and admin mark; its admins add
// people from contacts and chats or by chat key or profile link (never one
// already in, never past the cap, which says so), remove members once asked
// and make a member an admin. Others only look.
TestCase {
    id: testCase
    name: "GroupMembers"
    when: windowShown
    visible: true
    width: 960
    height: 640

    readonly property string me: "0x04me"
    ListModel {
        id: memberRows
        ListElement { pubKey: "0x04me"; displayName: ""; alias: "Own Alias"; localNickname: ""; icon: ""; colorId: 1; memberRole: 1; isContact: false }
        ListElement { pubKey: "0x04bb"; displayName: "Bob Stone"; alias: "Slow Red Owl"; localNickname: ""; icon: ""; colorId: 2; memberRole: 0; isContact: true }
        ListElement { pubKey: "0x04cc"; displayName: "Carol Fox"; alias: "Tall Green Elk"; localNickname: "Caz"; icon: ""; colorId: 3; memberRole: 4; isContact: true }
    }
    ListModel {
        id: contacts
        ListElement { pubKey: "0x04bb"; displayName: "Bob Stone"; alias: ""; localNickname: ""; icon: ""; colorId: 2 }
        ListElement { pubKey: "0x04dd"; displayName: "Dan Reed"; alias: ""; localNickname: ""; icon: ""; colorId: 4 }
    }
    ListModel {
        id: chats
        ListElement { itemId: "0x04ee"; name: "Eve Moss"; type: 1; icon: ""; colorId: 5 }
    }
    FakeView {
        id: fakeUtils
        of: "global/utils"
        function isCompressedPubKey(key) { return key === "zQ3shGG" }
        function getDecompressedPk(key) { return key === "zQ3shGG" ? "0x04gg" : "" }
    }
    FakeView {
        id: fakeProfile
        of: "global/user_profile"
        property string pubKey: testCase.me
        property string displayName: "Alice Lee"
        property string icon: ""
    }
    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property var model: chats
        property var listOfMyContacts: contacts
        property var calls: []
        notOnView: ["calls"]
        function populateMyContacts(keys) {}
        function addGroupMembers(chatId, keys) { calls.push("add " + chatId + " " + keys) }
        function removeMembersFromGroupChat(communityId, chatId, keys) { calls.push("remove " + chatId + " " + keys) }
        function makeAdmin(communityId, chatId, key) { calls.push("admin " + chatId + " " + key) }
    }
    Component {
        id: popupComponent
        GroupMembersPopup { section: fakeSection; chatId: "group-1"; chatName: "Book club"; members: memberRows }
    }

    function init() {
        AppGlobals.userProfile = fakeProfile
        AppGlobals.utils = fakeUtils
        fakeSection.calls = []
        memberRows.setProperty(0, "memberRole", 1)
        memberRows.setProperty(1, "memberRole", 0)
    }
    function cleanup() {
        AppGlobals.userProfile = null
        AppGlobals.utils = null
    }

    // A row of the member list (or the picker), once the list has made it.
    function row(popup, name) {
        tryVerify(function () { return findChild(popup.contentItem, name) !== null })
        return findChild(popup.contentItem, name)
    }
    function opened(adding) {
        var popup = createTemporaryObject(popupComponent, testCase)
        popup.openFor(adding)
        tryCompare(popup, "opened", true)
        return popup
    }

    function test_eachMemberShowsNameFaceAndAdminMark() {
        var popup = opened(false)
        var mine = row(popup, "groupMember-0x04me")
        compare(mine.title, "Alice Lee")
        compare(findChild(mine, "adminMark").visible, true)
        compare(findChild(mine, "removeMemberButton").visible, false)
        var bob = row(popup, "groupMember-0x04bb")
        compare(bob.title, "Bob Stone")
        compare(findChild(bob, "adminMark").visible, false)
        compare(row(popup, "groupMember-0x04cc").title, "Caz")
        compare(findChild(row(popup, "groupMember-0x04cc"), "adminMark").visible, true)
        compare(findChild(popup.contentItem, "groupMembersCount").text, "3 members of at most 256.")
    }

    function test_anAdminRemovesAndMakesAdminsByKey() {
        var popup = opened(false)
        var bob = row(popup, "groupMember-0x04bb")
        // Carol is an admin already: nothing to make her.
        compare(findChild(row(popup, "groupMember-0x04cc"), "makeAdminButton").visible, false)
        mouseClick(findChild(bob, "makeAdminButton"))
        compare(fakeSection.calls, ["admin group-1 0x04bb"])
        // A removal reaches everyone: it is asked first, and only a yes removes.
        mouseClick(findChild(bob, "removeMemberButton"))
        var ask = popup.confirmation
        tryCompare(ask, "opened", true)
        compare(ask.headerSettings.title, "Remove Bob Stone?")
        ask.close()
        compare(fakeSection.calls, ["admin group-1 0x04bb"])
        mouseClick(findChild(bob, "removeMemberButton"))
        tryCompare(ask, "opened", true)
        ask.confirm()
        compare(fakeSection.calls, ["admin group-1 0x04bb", "remove group-1 [\"0x04bb\"]"])
    }

    // A member's row moves (its online state sorts it anew) as the model
    // removes it and adds it back; a press on the row before the list lays
    // out again acts on the member that row shows.
    function test_aRowPressedAsItsMemberMovesAsksForThatMember() {
        var popup = opened(false)
        var bob = row(popup, "groupMember-0x04bb")
        var moved = {}
        for (var key in memberRows.get(1))
            moved[key] = memberRows.get(1)[key]
        memberRows.remove(1)
        memberRows.append(moved)
        try {
            findChild(bob, "makeAdminButton").clicked()
            findChild(bob, "removeMemberButton").clicked()
            var ask = popup.confirmation
            tryCompare(ask, "opened", true)
            ask.confirm()
            compare(fakeSection.calls, ["admin group-1 0x04bb", "remove group-1 [\"0x04bb\"]"])
        } finally {
            memberRows.remove(memberRows.count - 1)
            memberRows.insert(1, moved)
        }
    }

    // Someone outside one's contacts and chats is added by chat key or
    // profile link, each once, none who is in already.
    function test_anAdminAddsByChatKeyOrProfileLink() {
        var popup = opened(true)
        var field = findChild(popup.contentItem, "groupAddKeysField")
        verify(field.visible)
        field.text = "zQ3shGG, https://velkor.app/u/0x04hh 0x04bb,0x04gg"
        mouseClick(row(popup, "pick-0x04dd"))
        compare(findChild(popup, "addPickedButton").text, "Add 3")
        mouseClick(findChild(popup, "addPickedButton"))
        compare(fakeSection.calls, ["add group-1 [\"0x04dd\",\"0x04gg\",\"0x04hh\"]"])
    }

    // The group's id names its creator: an admin sees no way to remove her.
    function test_nobodyRemovesTheCreator() {
        var popup = createTemporaryObject(popupComponent, testCase, { chatId: "3f2a1c4e-9b7d-4e21-8a6f-0001-0x04cc" })
        popup.openFor(false)
        tryCompare(popup, "opened", true)
        compare(findChild(row(popup, "groupMember-0x04cc"), "removeMemberButton").visible, false)
        compare(findChild(row(popup, "groupMember-0x04bb"), "removeMemberButton").visible, true)
    }

    function test_aMemberWhoIsNoAdminOnlyLooks() {
        memberRows.setProperty(0, "memberRole", 0)
        var popup = opened(true)
        compare(popup.adding, false)
        compare(findChild(popup.contentItem, "groupMemberList").visible, true)
        compare(findChild(row(popup, "groupMember-0x04bb"), "removeMemberButton").visible, false)
        compare(findChild(row(popup, "groupMember-0x04bb"), "makeAdminButton").visible, false)
        compare(findChild(popup, "addMembersButton").visible, false)
    }

    function test_addingOffersOnlyPeopleNotInTheGroup() {
        var popup = opened(false)
        // The admin mark follows the list: made an admin, the row says so.
        memberRows.setProperty(1, "memberRole", 4)
        compare(findChild(row(popup, "groupMember-0x04bb"), "adminMark").visible, true)
        mouseClick(findChild(popup, "addMembersButton"))
        compare(popup.adding, true)
        compare(findChild(popup.contentItem, "pick-0x04bb"), null)
        verify(row(popup, "pick-0x04dd") !== null)
        mouseClick(row(popup, "pick-0x04ee"))
        mouseClick(row(popup, "pick-0x04dd"))
        mouseClick(findChild(popup, "addPickedButton"))
        compare(fakeSection.calls, ["add group-1 [\"0x04ee\",\"0x04dd\"]"])
        compare(popup.adding, false)
    }

    function test_theCapSaysSoInWords() {
        var popup = opened(true)
        compare(popup.adding, true)
        // 255 members leave room for one: two picked are too many.
        var rows = []
        for (var i = 0; i < 255; ++i)
            rows.push({ pubKey: "0x04" + i, memberRole: i === 0 ? 1 : 0 })
        rows[0].pubKey = testCase.me
        popup.rows = rows
        mouseClick(row(popup, "pick-0x04ee"))
        compare(findChild(popup, "addPickedButton").enabled, true)
        mouseClick(row(popup, "pick-0x04dd"))
        compare(findChild(popup, "addPickedButton").enabled, false)
        compare(findChild(popup.contentItem, "groupMembersCount").text,
                "255 members. A group has at most 256 members: pick at most 1 more.")
        rows.push({ pubKey: "0x04last", memberRole: 0 })
        popup.rows = rows
        compare(findChild(popup.contentItem, "groupMembersCount").text,
                "256 members. The group is full: a group has at most 256 members.")
        popup.adding = false
        compare(findChild(popup, "addMembersButton").enabled, false)
    }
}
