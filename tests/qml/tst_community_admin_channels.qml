import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core.Utils 0.1

import "qrc:/communities"
import "qrc:/common"

// The admin's channel page: Enter in the new channel's fields creates it as
// the button does, once; a channel moves down only where one follows it in
// its category. The members' page leads to the invitations, and a request
// to join shows its person's face and short key.
TestCase {
    id: testCase
    name: "CommunityAdminChannels"
    when: windowShown
    visible: true
    width: 960
    height: 640

    ListModel { id: chatRows }
    FakeView {
        id: fakeSection
        of: "main/chat_section"
        property var created: []
        notOnView: ["created"]
        function createCommunityChannel(name, description, emoji, color, categoryId) {
            created = created.concat([{ name: name, description: description, categoryId: categoryId }])
            return ""
        }
    }
    Component {
        id: hostComponent
        Item {
            property var section: fakeSection
            property var details: null
            property string shownPage: "channels"
            property var chats: chatRows
            property string pageError: ""
            property string communityId: "0xc1"
            property bool canManage: true
            property var main: null
            property Modules modules: Modules {}
            function showPage(name) { shownPage = name }
        }
    }
    Component {
        id: pagesComponent
        CommunityAdminPages { width: 900; height: 600 }
    }

    function row(name, categoryId, categoryPosition, position) {
        return { itemId: name, name: name, isCategory: false, categoryId: categoryId, categoryPosition: categoryPosition,
                 position: position, description: "", emoji: "", color: "" }
    }
    function init() {
        fakeSection.created = []
        chatRows.clear()
        chatRows.append({ itemId: "cat", name: "Books", isCategory: true, categoryId: "", categoryPosition: 0,
                       position: 0, description: "", emoji: "", color: "" })
        chatRows.append(row("novels", "cat", 0, 0))
        chatRows.append(row("poems", "cat", 0, 1))
        chatRows.append(row("general", "", 1, 0))
    }
    ListModel { id: requests }
    function opened() {
        var host = createTemporaryObject(hostComponent, testCase)
        return createTemporaryObject(pagesComponent, testCase, { host: host, requestRows: requests })
    }

    function test_enterCreatesTheChannel() {
        var pages = opened()
        var name = findChild(pages, "channelNameField")
        name.input.edit.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(fakeSection.created.length, 0, "no channel without a name")
        name.text = "news"
        name.input.edit.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(fakeSection.created.length, 1)
        compare(fakeSection.created[0].name, "news")
        compare(name.text, "", "the field is cleared for the next channel")
    }

    function test_theLastChannelOfACategoryDoesNotMoveDown() {
        var pages = opened()
        var shown = {}
        ;["novels", "poems", "general"].forEach(function (name) {
            shown[name] = findChild(findChild(pages, "manageChannel-" + name), "channelDown").enabled
        })
        compare(shown, { novels: true, poems: false, general: false })
    }

    function test_theMembersPageLeadsToTheInvitations() {
        var pages = opened()
        pages.host.shownPage = "members"
        var invite = findChild(pages, "membersInviteButton")
        verify(invite.visible)
        mouseClick(invite)
        compare(pages.host.shownPage, "settings")
        verify(findChild(pages, "inviteButton").visible)
    }

    function test_aRequestToJoinShowsItsPersonsFace() {
        var key = "0x04" + "ab".repeat(64)
        requests.clear()
        requests.append({ pubKey: key, displayName: "Ann Lee", alias: "", localNickname: "", colorId: 3, icon: "",
                          colorHash: null, requestToJoinId: "r1", requestToJoinLoading: false })
        var pages = opened()
        pages.host.shownPage = "requests"
        var row = findChild(pages, "request-" + key)
        verify(row.visible)
        compare(row.title, "Ann Lee")
        compare(row.subTitle, Utils.elideText(key, 8, 6))
        // The disc drawn: the key's colour and the name's initials.
        function disc(node) {
            if (node.identiconText !== undefined && node.identiconText.visible)
                return node
            for (var i = 0; i < node.children.length; ++i) {
                var found = disc(node.children[i])
                if (found)
                    return found
            }
            return null
        }
        var drawn = null
        tryVerify(function () { drawn = disc(row); return drawn !== null })
        compare(drawn.identiconText.text, "AL")
        compare(String(drawn.color).toLowerCase(), String(Utils.colorForColorId(3)).toLowerCase())
    }
}
