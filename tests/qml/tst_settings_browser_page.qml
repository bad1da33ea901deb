import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "../../platform/qml/settings"

// The browser settings page lists the bookmarks, each edited or removed by
// its buttons, and the connected sites by origin with their accounts, and
// disconnects a site or one account by that origin.
TestCase {
    id: testCase
    name: "SettingsBrowserPage"
    when: windowShown
    visible: true
    width: 700
    height: 500

    ListModel {
        id: sites
        ListElement {
            name: "http://127.0.0.1:5173"
            accounts: [ ListElement { name: "Main"; address: "0x0000000000000000000000000000000000000001" } ]
        }
        ListElement {
            name: "https://dapp.example"
            accounts: [
                ListElement { name: "Main"; address: "0x0000000000000000000000000000000000000001" },
                ListElement { name: "Savings"; address: "0x0000000000000000000000000000000000000002" }
            ]
        }
    }
    ListModel { id: noSites }
    FakeView {
        id: fakeDapps
        of: "main/browser_section/dapps"
        notOnView: ["fetches", "calls"]
        property var dapps: sites
        property int fetches: 0
        property var calls: []
        function fetchDapps() { ++fetches }
        function disconnect(dapp) { calls.push("disconnect " + dapp) }
        function disconnectAddress(dapp, address) { calls.push("disconnectAddress " + dapp + " " + address) }
    }
    ListModel {
        id: marks
        ListElement { name: "Dapp"; url: "http://127.0.0.1:5173/"; imageUrl: "" }
        ListElement { name: ""; url: "https://untitled.example/"; imageUrl: "" }
        function getBookmarkIndexByUrl(url) {
            for (var i = 0; i < count; ++i) {
                if (get(i).url === url)
                    return i
            }
            return -1
        }
        function rowData(index, column) { return index >= 0 && index < count ? String(get(index)[column]) : "" }
    }
    ListModel { id: noMarks }
    FakeView {
        id: fakeBookmarks
        of: "main/browser_section/bookmark"
        notOnView: ["loads", "calls"]
        property var model: marks
        property int loads: 0
        property var calls: []
        function loadBookmarks() { ++loads }
        function deleteBookmark(url) { calls.push("delete " + url) }
        function updateBookmark(oldUrl, newUrl, newName) { calls.push("update " + oldUrl + " " + newUrl + " " + newName) }
    }
    Component {
        id: pageComponent
        SettingsBrowserPage { width: 600; dapps: fakeDapps; bookmarks: fakeBookmarks }
    }

    function init() {
        fakeDapps.dapps = sites
        fakeDapps.fetches = 0
        fakeDapps.calls = []
        fakeBookmarks.model = marks
        fakeBookmarks.loads = 0
        fakeBookmarks.calls = []
    }

    // The bookmarks are read also when the browser was never opened; each
    // row is edited or removed by its own buttons.
    function test_bookmarksAreListedEditedAndRemoved() {
        var page = createTemporaryObject(pageComponent, testCase)
        compare(fakeBookmarks.loads, 1)
        compare(findChild(page, "noBookmarksNote").visible, false)
        var first = findChild(page, "bookmarkRow-0")
        var second = findChild(page, "bookmarkRow-1")
        compare(first.title, "Dapp")
        compare(first.subTitle, "http://127.0.0.1:5173/")
        // A page without a title goes by its address.
        compare(second.title, "https://untitled.example/")
        mouseClick(findChild(second, "removeBookmarkButton"))
        compare(fakeBookmarks.calls, ["delete https://untitled.example/"])

        mouseClick(findChild(first, "editBookmarkButton"))
        var editor = findChild(page, "bookmarkEditDialog")
        tryCompare(editor, "opened", true)
        findChild(editor, "bookmarkNameInput").text = "Our dapp"
        mouseClick(findChild(editor, "bookmarkEditSave"))
        compare(fakeBookmarks.calls[1], "update http://127.0.0.1:5173/ http://127.0.0.1:5173/ Our dapp")
        // The fake keeps nothing: the dialog says so and stays.
        compare(findChild(editor, "bookmarkEditError").text, "The bookmark could not be changed. Try again.")
        editor.close()
    }

    function test_noBookmarkSaysWhereTheyComeFrom() {
        fakeBookmarks.model = noMarks
        var page = createTemporaryObject(pageComponent, testCase)
        compare(findChild(page, "noBookmarksNote").text,
                "No bookmarks yet. The star beside the browser's address keeps a page here.")
    }

    function test_sitesAreListedByOriginWithTheirAccounts() {
        var page = createTemporaryObject(pageComponent, testCase)
        compare(fakeDapps.fetches, 1)
        compare(findChild(page, "noConnectedSitesNote").visible, false)
        var second = findChild(page, "connectedSite-1")
        compare(findChild(second, "connectedSiteOrigin").text, "https://dapp.example")
        verify(findChild(second, "connectedSiteAccount-1") !== null)
        mouseClick(findChild(second, "disconnectSiteButton"))
        mouseClick(findChild(findChild(second, "connectedSiteAccount-1"), "disconnectAccountButton"))
        compare(fakeDapps.calls, ["disconnect https://dapp.example",
                                  "disconnectAddress https://dapp.example 0x0000000000000000000000000000000000000002"])
    }

    function test_shownAgainItReadsTheSitesAgain() {
        var page = createTemporaryObject(pageComponent, testCase)
        page.visible = false
        page.visible = true
        compare(fakeDapps.fetches, 2)
    }

    function test_noSiteSaysSo() {
        fakeDapps.dapps = noSites
        var page = createTemporaryObject(pageComponent, testCase)
        compare(findChild(page, "noConnectedSitesNote").text, "No site is connected.")
    }
}
