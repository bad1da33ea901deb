import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/chat"
import "qrc:/common"
import "qrc:/chat/GroupMembers.js" as GroupMembers

// A group's own details: its admins rename it and change its colour and
// picture, each a change of its own; a member added to it joins from the
// invitation or declines, asked first; only admins are offered the edit.
TestCase {
    id: testCase
    name: "GroupDetails"
    when: windowShown
    visible: true
    width: 960
    height: 640

    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property var calls: []
        notOnView: ["calls"]
        function renameGroupChat(chatId, newName) { calls.push(["rename", chatId, newName]) }
        function updateGroupChatDetails(chatId, newGroupName, newGroupColor, newGroupImage) {
            calls.push(["details", chatId, newGroupName, newGroupColor, JSON.parse(newGroupImage)])
        }
        function joinGroupChatFromInvitation(groupName, chatId, adminPK) { calls.push(["join", groupName, chatId, adminPK]) }
        function leaveChat(id) { calls.push(["leave", id]) }
    }
    Component {
        id: detailsComponent
        GroupDetailsPopup { section: fakeSection; chatId: "group-1" }
    }
    Item {
        id: dialogs
        anchors.fill: parent
        ConfirmationDialog { id: asking }
    }
    // The group's member list: those who joined, not yet oneself.
    ListModel { id: joinedMembers }
    Component {
        id: barComponent
        GroupInvitationBar {
            width: 700
            section: fakeSection
            isGroup: true
            chatId: "group-1"
            chatName: "Book club"
            myKey: "0x04me"
            memberList: joinedMembers
            confirmation: asking
        }
    }
    Component {
        id: menuComponent
        OpenChatActions { section: fakeSection; chatId: "group-1"; isGroup: true }
    }

    function init() {
        fakeSection.calls = []
        joinedMembers.clear()
        joinedMembers.append([{ pubKey: "0x04bb", memberRole: 4 }, { pubKey: "0x04cc", memberRole: 1 }])
    }

    function opened() {
        var popup = createTemporaryObject(detailsComponent, testCase)
        popup.openFor("Book club", "#887af9", "")
        tryCompare(popup, "opened", true)
        return popup
    }

    function test_aNewNameAloneRenamesTheGroup() {
        var popup = opened()
        var save = findChild(popup, "groupDetailsSave")
        compare(save.enabled, false, "nothing changed, nothing to save")
        findChild(popup.contentItem, "groupNameEdit").text = "  Reading circle "
        mouseClick(save)
        compare(fakeSection.calls, [["rename", "group-1", "Reading circle"]])
    }

    function test_aColourChangesTheDetailsAndKeepsThePicture() {
        var popup = opened()
        popup.colour = "#fa6565"
        mouseClick(findChild(popup, "groupDetailsSave"))
        compare(fakeSection.calls, [["details", "group-1", "Book club", "#fa6565",
                                     { imagePath: "", cropRect: { x: 0, y: 0, width: 0, height: 0 } }]])
    }

    function test_aNameAndAColourAreTwoChanges() {
        var popup = opened()
        findChild(popup.contentItem, "groupNameEdit").text = "Reading circle"
        popup.colour = "#fa6565"
        mouseClick(findChild(popup, "groupDetailsSave"))
        compare(fakeSection.calls, [["rename", "group-1", "Reading circle"],
                                    ["details", "group-1", "Reading circle", "#fa6565",
                                     { imagePath: "", cropRect: { x: 0, y: 0, width: 0, height: 0 } }]])
    }

    function test_aGroupNeedsAName() {
        var popup = opened()
        findChild(popup.contentItem, "groupNameEdit").text = "   "
        compare(findChild(popup.contentItem, "groupNameError").text, "Give the group a name.")
        compare(findChild(popup, "groupDetailsSave").enabled, false)
        popup.save()
        compare(fakeSection.calls, [])
    }

    function test_aPictureThatIsNoPictureIsSaidInWords() {
        var popup = opened()
        findChild(popup.contentItem, "groupPicturePath").text = "/no/such/picture.png"
        findChild(popup.contentItem, "groupPicturePath").accepted()
        compare(popup.pictureUrl, "file:///no/such/picture.png")
        tryCompare(findChild(popup.contentItem, "groupPictureUnreadable"), "visible", true)
        compare(findChild(popup, "groupDetailsSave").enabled, false)
    }

    // The invitation names an admin of the group: its creator where it can.
    function test_oneAddedJoinsFromTheInvitation() {
        var bar = createTemporaryObject(barComponent, testCase)
        verify(bar.invited)
        compare(findChild(bar, "groupInvitationText").text,
                "You were added to Book club. Join it to write here, or decline to leave it.")
        mouseClick(findChild(bar, "joinGroupButton"))
        compare(fakeSection.calls, [["join", "Book club", "group-1", "0x04cc"]])
    }

    // The member list holds those who joined: one missing from a list that
    // has come is invited; a list not come yet invites nobody.
    function test_oneMissingFromTheMemberListIsInvited_data() {
        return [
            { tag: "listed", rows: [{ pubKey: "0x04me" }, { pubKey: "0x04bb" }], invited: false },
            { tag: "not listed", rows: [{ pubKey: "0x04bb" }], invited: true },
            { tag: "no list yet", rows: [], invited: false }
        ]
    }
    function test_oneMissingFromTheMemberListIsInvited(data) {
        compare(GroupMembers.isInvited(data.rows, "0x04me"), data.invited)
    }
    // The bar reads the list again as it changes: once one is among those
    // who joined, it goes.
    function test_theBarGoesOnceOneJoined() {
        var bar = createTemporaryObject(barComponent, testCase)
        verify(bar.visible)
        joinedMembers.append({ pubKey: "0x04me", memberRole: 0 })
        compare(bar.invited, false)
        compare(bar.visible, false)
    }

    function test_decliningIsAskedFirstAndLeavesTheGroup() {
        var bar = createTemporaryObject(barComponent, testCase)
        mouseClick(findChild(bar, "declineGroupButton"))
        tryCompare(asking, "opened", true)
        compare(fakeSection.calls, [])
        asking.confirm()
        compare(fakeSection.calls, [["leave", "group-1"]])
    }

    function test_onlyAnAdminIsOfferedTheEdit_data() {
        return [{ tag: "an admin", admin: true }, { tag: "a member", admin: false }]
    }
    function test_onlyAnAdminIsOfferedTheEdit(data) {
        var menu = createTemporaryObject(menuComponent, testCase, { canEditGroup: data.admin })
        var edited = 0
        menu.editRequested.connect(function () { ++edited })
        menu.open()
        var action = findChild(menu, "editGroupAction")
        compare(action.enabled, data.admin)
        action.trigger()
        compare(edited, data.admin ? 1 : 0)
        menu.close()
    }
}
