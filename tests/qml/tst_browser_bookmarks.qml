import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/browser"

// The browser's bookmarks: the star is filled while the page is kept and
// takes the bookmark away again; a bookmark of the bar opens on a click and
// shows its menu on a right click, without opening; the menu edits and
// removes it; the edit dialog refuses in words what it cannot keep.
TestCase {
    id: testCase
    name: "BrowserBookmarks"
    when: windowShown
    visible: true
    width: 900
    height: 640

    // The bookmarks model as the view's: rows found by exact url.
    ListModel {
        id: marks
        signal modelChanged()
        function getBookmarkIndexByUrl(url) {
            for (var i = 0; i < count; ++i) {
                if (get(i).url === url)
                    return i
            }
            return -1
        }
        function rowData(index, column) {
            return index >= 0 && index < count ? String(get(index)[column]) : ""
        }
    }
    // Keeps what it is asked to, as the service does, unless told to refuse.
    FakeView {
        id: fakeBookmarks
        of: "main/browser_section/bookmark"
        notOnView: ["calls", "refuse"]
        property var model: marks
        property var calls: []
        property bool refuse: false
        function addBookmark(url, name) {
            calls.push("add " + url + " " + name)
            marks.append({ name: name, url: url, imageUrl: "" })
            marks.modelChanged()
        }
        function deleteBookmark(url) {
            calls.push("delete " + url)
            var at = marks.getBookmarkIndexByUrl(url)
            if (at >= 0)
                marks.remove(at)
            marks.modelChanged()
        }
        function updateBookmark(oldUrl, newUrl, newName) {
            calls.push("update " + oldUrl + " " + newUrl + " " + newName)
            var at = marks.getBookmarkIndexByUrl(oldUrl)
            if (refuse || at < 0)
                return
            marks.set(at, { name: newName, url: newUrl })
            marks.modelChanged()
        }
    }
    FakeView {
        id: fakeProvider
        of: "main/browser_section/provider"
        function isLoadableUrl(url) {
            return /^https:\/\/.+/.test(url) || /^http:\/\/(127\.0\.0\.1|localhost)([:/]|$)/.test(url)
        }
    }
    Component {
        id: starComponent
        BookmarkStar { bookmarks: fakeBookmarks }
    }
    Component {
        id: barComponent
        BookmarksBar {
            width: 600
            bookmarks: fakeBookmarks
            provider: fakeProvider
            property var opened: []
            onOpenRequested: opened.push(url)
        }
    }

    function init() {
        marks.clear()
        marks.append({ name: "Dapp", url: "http://127.0.0.1:5173/", imageUrl: "" })
        marks.append({ name: "Docs", url: "https://docs.example/", imageUrl: "" })
        fakeBookmarks.calls = []
        fakeBookmarks.refuse = false
    }

    function menuOf(bar) { return findChild(bar, "bookmarkMenu") }
    function editorOf(bar) { return findChild(bar, "bookmarkEditDialog") }

    function test_theStarShowsAKeptPageAndTakesItAway() {
        var star = createTemporaryObject(starComponent, testCase, { url: "https://docs.example/", title: "Docs" })
        verify(star.bookmarked)
        compare(star.icon.name, "star-icon")
        mouseClick(star)
        compare(fakeBookmarks.calls, ["delete https://docs.example/"])
        verify(!star.bookmarked)
        compare(star.icon.name, "star-icon-outline")
        mouseClick(star)
        compare(fakeBookmarks.calls[1], "add https://docs.example/ Docs")
        verify(star.bookmarked)
        // Another page is not kept because this one is.
        star.url = "https://docs.example/other"
        verify(!star.bookmarked)
        star.url = "about:blank"
        verify(!star.enabled)
    }

    function test_anEditElsewhereChangesTheStar() {
        var star = createTemporaryObject(starComponent, testCase, { url: "https://new.example/" })
        verify(!star.bookmarked)
        fakeBookmarks.updateBookmark("https://docs.example/", "https://new.example/", "New")
        verify(star.bookmarked)
    }

    function test_aRightClickOpensTheMenuNotThePage() {
        var bar = createTemporaryObject(barComponent, testCase)
        var second = findChild(bar, "bookmark-1")
        mouseClick(second, 5, 5, Qt.RightButton)
        compare(bar.opened, [])
        var menu = menuOf(bar)
        tryCompare(menu, "opened", true)
        compare(menu.url, "https://docs.example/")
        menu.close()
        tryCompare(menu, "opened", false)
        mouseClick(second)
        compare(bar.opened, ["https://docs.example/"])
    }

    function test_theMenuOpensEditsAndRemoves() {
        var bar = createTemporaryObject(barComponent, testCase)
        var menu = menuOf(bar)
        menu.show("https://docs.example/", "Docs")
        findChild(menu, "bookmarkOpenAction").trigger()
        compare(bar.opened, ["https://docs.example/"])

        menu.show("https://docs.example/", "Docs")
        findChild(menu, "bookmarkEditAction").trigger()
        var editor = editorOf(bar)
        tryCompare(editor, "opened", true)
        compare(findChild(editor, "bookmarkNameInput").text, "Docs")
        compare(findChild(editor, "bookmarkAddressInput").text, "https://docs.example/")
        findChild(editor, "bookmarkNameInput").text = "  Manual "
        findChild(editor, "bookmarkAddressInput").text = "docs.example/manual"
        mouseClick(findChild(editor, "bookmarkEditSave"))
        compare(fakeBookmarks.calls, ["update https://docs.example/ https://docs.example/manual Manual"])
        tryCompare(editor, "opened", false)
        compare(findChild(bar, "bookmark-1").text, "Manual")

        menu.show("https://docs.example/manual", "Manual")
        findChild(menu, "bookmarkRemoveAction").trigger()
        compare(fakeBookmarks.calls[1], "delete https://docs.example/manual")
        compare(marks.count, 1)
    }

    function test_theEditorRefusesInWords_data() {
        return [
            { tag: "no name", name: " ", address: "https://docs.example/", error: "Give the bookmark a name." },
            { tag: "no address", name: "Docs", address: "  ", error: "Enter the page's address." },
            { tag: "http to another computer", name: "Docs", address: "http://192.168.1.2/",
              error: "Only https addresses open here, and http on this computer." },
            { tag: "another bookmark's address", name: "Docs", address: "127.0.0.1:5173/",
              error: "Another bookmark has this address already." },
            { tag: "not taken", name: "Docs2", address: "https://docs.example/", refuse: true,
              error: "The bookmark could not be changed. Try again." }
        ]
    }
    function test_theEditorRefusesInWords(data) {
        var bar = createTemporaryObject(barComponent, testCase)
        var editor = editorOf(bar)
        fakeBookmarks.refuse = data.refuse === true
        editor.edit("https://docs.example/", "Docs")
        tryCompare(editor, "opened", true)
        findChild(editor, "bookmarkNameInput").text = data.name
        findChild(editor, "bookmarkAddressInput").text = data.address
        mouseClick(findChild(editor, "bookmarkEditSave"))
        compare(findChild(editor, "bookmarkEditError").text, data.error)
        verify(editor.opened)
        compare(marks.get(1).name, "Docs")
        compare(fakeBookmarks.calls.length, data.refuse ? 1 : 0)
        editor.close()
    }
}
