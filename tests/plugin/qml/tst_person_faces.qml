import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1

// One face per person: every kit piece that draws a person draws the same
// disc for them, in the colour of their key's colour id with the initials
// of their display name, whatever else the piece shows of them (a
// nickname, "You", a chat colour).
TestCase {
    id: testCase
    name: "PersonFaces"
    when: windowShown
    visible: true
    width: 700
    height: 700

    readonly property string displayName: "Ann Lee"
    readonly property int colorId: 3

    // Every letters avatar shown under `item`: its letters and colour.
    function facesIn(item) {
        var found = []
        function walk(node) {
            if (!node || !node.visible)
                return
            if (node.identiconText !== undefined && node.identiconText.visible)
                found.push({ letters: node.identiconText.text, color: String(node.color).toLowerCase() })
            else if (node.letters !== undefined && node.textColor !== undefined)
                found.push({ letters: node.letters, color: String(node.color).toLowerCase() })
            for (var i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(item)
        return found
    }
    function expectedFace() {
        return { letters: "AL", color: String(Utils.colorForColorId(testCase.colorId)).toLowerCase() }
    }
    function compareFace(item, what) {
        var faces = []
        tryVerify(function () { faces = facesIn(item); return faces.length > 0 }, 2000, what + " shows no face")
        compare(JSON.stringify(faces[0]), JSON.stringify(expectedFace()), what)
    }

    ListModel { id: chats }
    ListModel { id: results }

    Component {
        id: chatList
        VelkorChatList { width: 288; height: 200; model: chats }
    }
    Component {
        id: member
        VelkorMemberListItem { width: 300; nickName: "Annie"; userName: testCase.displayName; colorId: testCase.colorId }
    }
    Component {
        id: message
        VelkorMessage {
            width: 600
            timestamp: 1700000000000
            messageDetails: VelkorMessageDetails {
                amISender: true
                contentType: VelkorMessage.ContentType.Text
                messageText: "Hello"
                sender.id: "0x04abcdef"
                sender.displayName: testCase.displayName
                sender.profileImage.colorId: testCase.colorId
            }
        }
    }
    Component {
        id: searchPopup
        VelkorSearchPopup {
            avatarNameFn: function (titleId, title) { return titleId === "me" ? testCase.displayName : title }
        }
    }

    function test_aPersonHasOneFaceInEveryPiece() {
        chats.clear()
        // The chat's own colour is not the person's.
        chats.append({ itemId: "k1", categoryId: "", name: testCase.displayName, isCategory: false, categoryOpened: true,
                       position: 0, categoryPosition: -1, type: 1, muted: false, hasUnreadMessages: false,
                       notificationsCount: 0, highlight: false, active: false, emoji: "", color: "#123456",
                       colorId: testCase.colorId, icon: "", onlineDuduve: 0, requiresPermissions: false,
                       locked: false })
        compareFace(createTemporaryObject(chatList, testCase), "chat list")
        // The nickname is one's own word for them, not their face.
        compareFace(createTemporaryObject(member, testCase), "member")
        // Own messages say "You" over the face, which keeps the name's initials.
        var m = createTemporaryObject(message, testCase)
        compare(findChild(m, "VelkorMessageHeader_DisplayName").text, "You")
        compareFace(m, "message")

        results.clear()
        results.append({ itemId: "m1", titleId: "me", title: "You", content: "hi", time: "0",
                         image: "", isUserIcon: true, colorId: testCase.colorId, color: "red", colorHash: "",
                         badgePrimaryText: "", badgeSecondaryText: "", badgeImage: "",
                         badgeIsLetterIdenticon: false, badgeIconColor: "red", sectionName: "Messages" })
        var p = createTemporaryObject(searchPopup, testCase, { searchResults: results })
        p.open()
        tryCompare(p, "opened", true)
        p.searchText = "hi"
        var list = findChild(p.contentItem, "searchResultListView")
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        compareFace(list.itemAtIndex(0), "search result")
        p.close()
    }

    // A found message's chip names its chat; a one-to-one chat's chip is
    // its person, with their face, whose two letters fit the small disc at
    // every text size.
    function test_aOneToOneChatsChipShowsItsPersonsFace_data() {
        return [ { tag: "default text", size: Theme.FontSizeM }, { tag: "largest text", size: Theme.FontSizeXXL } ]
    }
    function test_aOneToOneChatsChipShowsItsPersonsFace(data) {
        Theme.updateFontSize(data.size)
        results.clear()
        results.append({ itemId: "m1", titleId: "0xbob", title: "Bob", content: "hi", time: "0",
                         image: "", isUserIcon: true, colorId: 1, color: "red", colorHash: "",
                         badgePrimaryText: testCase.displayName, badgeSecondaryText: "", badgeImage: "",
                         badgeIsLetterIdenticon: false, badgeIconColor: "#123456", badgeColorId: testCase.colorId,
                         sectionName: "Messages" })
        var p = createTemporaryObject(searchPopup, testCase, { searchResults: results })
        p.open()
        tryCompare(p, "opened", true)
        p.searchText = "hi"
        var list = findChild(p.contentItem, "searchResultListView")
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        var chip = list.itemAtIndex(0).badge
        compareFace(chip, "chip")
        function letterDisc(node) {
            if (node.identiconText !== undefined)
                return node
            for (var i = 0; i < node.children.length; ++i) {
                var found = letterDisc(node.children[i])
                if (found)
                    return found
            }
            return null
        }
        var disc = letterDisc(chip)
        verify(disc.identiconText.paintedWidth <= disc.width, "the letters run past their disc")
        p.close()
        Theme.updateFontSize(Theme.FontSizeM)
    }

    // The colour comes from the id alone, in the palette shown; an id past
    // the list wraps round and none is the first.
    function test_colourOfAColourId() {
        var colors = Theme.palette.userCustomizationColors
        compare(String(Utils.colorForColorId(2)), String(colors[2]))
        compare(String(Utils.colorForColorId(colors.length + 2)), String(colors[2]))
        compare(String(Utils.colorForColorId(undefined)), String(colors[0]))
        // A one-to-one chat shows its person; a group its own colour, if any.
        compare(String(Utils.chatColor(1, "#123456", 2)), String(colors[2]))
        compare(Utils.chatColor(3, "#123456", 2), "#123456")
        compare(String(Utils.chatColor(3, "", 2)), String(colors[2]))
    }
}
