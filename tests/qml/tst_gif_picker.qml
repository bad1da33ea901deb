import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/chat"

// The composer's GIF picker over the input area's three columns: trending
// first, a search as one types, the recent and favourite GIFs, a star that
// makes a GIF a favourite or no longer one, a click that sends one; what is
// loading and what found nothing said in words.
TestCase {
    id: testCase
    name: "GifPicker"
    when: windowShown
    visible: true
    width: 600
    height: 560

    // The input area as the GIF service drives it: a search or a trending
    // load empties the columns at once and fills them when `finish` comes;
    // the recents and favourites show at once when kept, else once loaded.
    Component {
        id: inputAreaComponent
        FakeView {
            id: area
            of: "main/chat_section/chat_content/input_area"
            property var gifColumnA: ListModel {}
            property var gifColumnB: ListModel {}
            property var gifColumnC: ListModel {}
            property bool gifLoading: false
            property var trending: []
            property var recents: []
            property var favourites: []
            property var asked: []
            notOnView: ["trending", "recents", "favourites", "asked", "fill", "finish", "gif"]
            signal gifLoaded()

            function gif(id) {
                return { id: id, title: id, url: "qrc:/velkor-gifs/" + id + ".gif", tinyUrl: pictures.canvasGif(100, 75) }
            }
            // As the view shares a list out over its columns.
            function fill(ids) {
                var columns = [gifColumnA, gifColumnB, gifColumnC]
                columns.forEach(function (c) { c.clear() })
                for (var i = 0; i < ids.length; ++i)
                    columns[i % 3].append(gif(ids[i]))
                gifLoaded()
            }
            function finish(ids) {
                gifLoading = false
                fill(ids)
            }
            function getTrendingsGifs() {
                asked.push("trending")
                if (trending.length > 0) {
                    finish(trending)
                    return
                }
                fill([])
                gifLoading = true
            }
            function searchGifs(query) {
                asked.push("search " + query)
                fill([])
                gifLoading = true
            }
            function getRecentsGifs() {
                asked.push("recent")
                if (recents.length > 0)
                    fill(recents)
            }
            function getFavoritesGifs() {
                asked.push("favourite")
                if (favourites.length > 0)
                    fill(favourites)
            }
            function toggleFavoriteGif(id, reload) {
                asked.push("star " + id + (reload ? " reload" : ""))
                var at = favourites.indexOf(id)
                var next = favourites.slice()
                if (at >= 0)
                    next.splice(at, 1)
                else
                    next.push(id)
                favourites = next
                if (reload)
                    getFavoritesGifs()
            }
            function addToRecentsGif(id) { asked.push("recent " + id) }
            function isFavorite(id) { return favourites.indexOf(id) >= 0 }
        }
    }
    Component {
        id: pickerComponent
        GifPicker {}
    }
    SignalSpy {
        id: chosenSpy
        signalName: "chosen"
    }

    function openPicker(area) {
        var picker = createTemporaryObject(pickerComponent, testCase, { inputArea: area })
        picker.open()
        tryCompare(picker, "opened", true)
        chosenSpy.clear()
        chosenSpy.target = picker
        return picker
    }
    function words(picker) {
        var w = findChild(picker.contentItem, "gifPickerWords")
        return w.visible ? w.text : ""
    }
    function shownIds(picker) {
        var ids = []
        for (var c of ["gifColumnA", "gifColumnB", "gifColumnC"]) {
            var column = findChild(picker.contentItem, c)
            for (var i = 0; i < column.children.length; ++i) {
                var cell = column.children[i]
                if (cell.gifId !== undefined)
                    ids.push(cell.gifId)
            }
        }
        return ids.sort()
    }
    function cell(picker, id) {
        return findChild(picker.contentItem, "gif-" + id)
    }

    // Trending shows first: loading in words until it comes, then its GIFs
    // in the three columns.
    function test_trendingShowsFirst() {
        var area = createTemporaryObject(inputAreaComponent, testCase)
        var picker = openPicker(area)
        compare(area.asked, ["trending"])
        compare(words(picker), "Loading GIFs…")
        area.finish(["a", "b", "c", "d"])
        compare(words(picker), "")
        compare(shownIds(picker), ["a", "b", "c", "d"])
        verify(findChild(picker.contentItem, "gifSearchField").activeFocus)
    }

    // Typing searches once the typing pauses; the search says it runs and
    // what it found, "nothing found" in words; no words back to trending.
    function test_aSearchRunsAsOneTypes() {
        var area = createTemporaryObject(inputAreaComponent, testCase)
        area.trending = ["t1", "t2"]
        var picker = openPicker(area)
        compare(shownIds(picker), ["t1", "t2"])
        keyClick("p")
        keyClick("a")
        keyClick("r")
        compare(area.asked, ["trending"], "not at each key")
        tryCompare(picker, "loading", true)
        compare(area.asked, ["trending", "search par"])
        compare(words(picker), "Searching GIFs…")
        compare(findChild(picker.contentItem, "gifTab-trending").text, "Search results")
        area.finish(["party"])
        compare(shownIds(picker), ["party"])
        keyClick("x")
        tryCompare(area, "gifLoading", true)
        area.finish([])
        compare(words(picker), "No GIFs found for “parx”.")
        for (var i = 0; i < 4; ++i)
            keyClick(Qt.Key_Backspace)
        tryCompare(picker, "shown", 2)
        compare(area.asked[area.asked.length - 1], "trending")
        compare(words(picker), "")
    }

    // Recent and favourite GIFs load when none are kept, said in words, and
    // say so when there are none.
    function test_recentAndFavouriteGifs_data() {
        return [
            { tag: "recent", tab: "gifTab-recent", none: "No recent GIFs yet: the GIFs you send show here." },
            { tag: "favourite", tab: "gifTab-favourite", none: "No favourite GIFs yet: a star on a GIF keeps it here." },
        ]
    }
    function test_recentAndFavouriteGifs(data) {
        var area = createTemporaryObject(inputAreaComponent, testCase)
        area.trending = ["t1"]
        var picker = openPicker(area)
        mouseClick(findChild(picker.contentItem, data.tab))
        compare(words(picker), "Loading GIFs…")
        area.fill([])
        compare(words(picker), data.none)
        // Kept, they show at once.
        if (data.tag === "recent")
            area.recents = ["r1", "r2"]
        else
            area.favourites = ["f1", "f2"]
        mouseClick(findChild(picker.contentItem, "gifTab-trending"))
        mouseClick(findChild(picker.contentItem, data.tab))
        compare(words(picker), "")
        compare(shownIds(picker), data.tag === "recent" ? ["r1", "r2"] : ["f1", "f2"])
    }

    // The star makes a GIF a favourite and no longer one; among the
    // favourites, one unstarred leaves them.
    function test_theStarToggles() {
        var area = createTemporaryObject(inputAreaComponent, testCase)
        area.trending = ["t1", "t2"]
        var picker = openPicker(area)
        waitForRendering(picker.contentItem)
        var star = findChild(cell(picker, "t1"), "gifStar")
        compare(star.icon.name, "star-icon-outline")
        mouseClick(star)
        compare(area.favourites, ["t1"])
        compare(star.icon.name, "star-icon")
        compare(star.tooltip.text, "Remove from favourites")
        mouseClick(findChild(picker.contentItem, "gifTab-favourite"))
        compare(shownIds(picker), ["t1"])
        waitForRendering(picker.contentItem)
        mouseClick(findChild(cell(picker, "t1"), "gifStar"))
        compare(area.asked[area.asked.length - 2], "star t1 reload")
        compare(area.favourites, [])
        compare(words(picker), "Loading GIFs…")
        area.fill([])
        compare(words(picker), "No favourite GIFs yet: a star on a GIF keeps it here.")
    }

    // A click sends the GIF: it becomes a recent one, its address goes to
    // the chat, and the picker closes.
    function test_aClickSendsTheGif() {
        var area = createTemporaryObject(inputAreaComponent, testCase)
        area.trending = ["t1", "t2", "t3"]
        var picker = openPicker(area)
        waitForRendering(picker.contentItem)
        mouseClick(findChild(cell(picker, "t2"), "sendGif"))
        compare(area.asked, ["trending", "recent t2"])
        compare(chosenSpy.count, 1)
        compare(chosenSpy.signalArguments[0][0], "qrc:/velkor-gifs/t2.gif")
        tryCompare(picker, "opened", false)
    }
}
