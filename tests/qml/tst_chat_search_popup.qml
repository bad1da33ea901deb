import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/shell"

// The chat search asks for a fresh list each time it opens, finds chats by
// a part of their name whatever its case, leaves category headers out, and
// opens the chat chosen.
TestCase {
    id: testCase
    name: "ChatSearchPopup"
    when: windowShown
    visible: true
    width: 800
    height: 700

    ListModel { id: chats }
    FakeView {
        id: fakeMain
        of: "main"
        property var chatSearchModel: chats
        property int rebuilds: 0
        property var opened: []
        notOnView: ["rebuilds", "opened"]
        function rebuildChatSearchModel() {
            ++rebuilds
            chats.clear()
            chats.append({ chatId: "0xpeer", name: "Alice", color: "#ff0000", colorId: 1, icon: "",
                           colorHash: "[]", sectionId: "me", sectionName: "Messages" })
            chats.append({ chatId: "g1", name: "Friends of Alice", color: "#00ff00", colorId: 2,
                           icon: "", colorHash: "[]", sectionId: "me", sectionName: "Messages" })
            chats.append({ chatId: "cat1", name: "Alice's corner", color: "", colorId: 0, icon: "",
                           colorHash: "[]", sectionId: "0xc1", sectionName: "Club" })
            chats.append({ chatId: "0xc1-general", name: "general", color: "#0000ff", colorId: 3,
                           icon: "", colorHash: "[]", sectionId: "0xc1", sectionName: "Club" })
        }
        function switchTo(sectionId, chatId) { opened.push(sectionId + "/" + chatId) }
    }
    Component {
        id: popupComponent
        ChatSearchPopup { main: fakeMain }
    }

    function init() {
        chats.clear()
        fakeMain.rebuilds = 0
        fakeMain.opened = []
    }

    function openPopup() {
        var popup = createTemporaryObject(popupComponent, testCase)
        popup.open()
        tryVerify(function() { return popup.opened })
        return popup
    }
    function shownNames(popup) {
        var names = []
        for (var i = 0; i < popup.shown.count; ++i)
            names.push(popup.shown.get(i).name)
        return names
    }

    function test_eachOpeningAsksForAFreshListOfChatsOnly() {
        var popup = openPopup()
        compare(fakeMain.rebuilds, 1)
        compare(shownNames(popup), ["Alice", "Friends of Alice", "general"])
        popup.close()
        popup.open()
        tryCompare(fakeMain, "rebuilds", 2)
    }

    function test_aPartOfTheNameFindsItWhateverItsCase() {
        var popup = openPopup()
        popup.searchField.text = "  aLiCe "
        compare(shownNames(popup), ["Alice", "Friends of Alice"])
        verify(!findChild(popup.contentItem, "chatSearchEmpty").visible)
        popup.searchField.text = "nobody"
        compare(popup.shown.count, 0)
        compare(findChild(popup.contentItem, "chatSearchEmpty").text, "No chat has that name.")
    }

    function test_aClickOpensTheChatInItsSection() {
        var popup = openPopup()
        popup.searchField.text = "gen"
        var row = null
        tryVerify(function() {
            row = findChild(popup.contentItem, "chatSearchResult-0xc1-general")
            return row !== null && row.width > 0
        })
        mouseClick(row)
        compare(fakeMain.opened, ["0xc1/0xc1-general"])
        tryVerify(function() { return !popup.opened })
    }

    function test_enterOpensTheFirstChatShown() {
        var popup = openPopup()
        popup.searchField.text = "friends"
        keyClick(Qt.Key_Return)
        compare(fakeMain.opened, ["me/g1"])
    }
}
