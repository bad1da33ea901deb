import QtQuick 2.15

// The community walk's message search, run by the joiner once both have
// written in the lounge: in the one-to-one chat with the owner it opens the
// search with the chat's Search button and types the owner's word, which the
// search looks for in that chat first (nothing there); the location chip's
// close button widens it to anywhere (the owner's message in the lounge),
// and a click on the found message brings the lounge back at the message.
// The result's "community.search" holds the rows the search model gave.
QtObject {
    id: search
    property var host: null  // the community driver
    property int step: 0
    property int completions: 0
    property int seen: 0
    property string openedId: ""

    readonly property var driver: host ? host.driver : null
    readonly property var module: typeof mainModule !== "undefined" && mainModule ? mainModule.appSearchModule : null

    property Connections answers: Connections {
        target: search.module
        ignoreUnknownSignals: true
        function onAppSearchCompleted() { search.completions += 1 }
    }

    function where() {
        var rows = module ? driver.rowsOf(module.resultModel) : []
        return "search step " + step + ", answers " + completions + " after " + seen
               + ", typed '" + driver.textOf("searchPopupSearchInput") + "', rows "
               + rows.map(function(r) { return r.sectionName + ":" + r.title }).join("|")
    }
    function record(key, value) { driver.record("community", "search." + key, value) }
    function messageRows() {
        return driver.rowsOf(module.resultModel).filter(function(row) { return row.sectionName === "Messages" })
    }
    function answered() { return completions > seen }
    // One step per call; true once finished.
    function walk(term, peer, loungeId) {
        var view = driver.shownIn(host.shell, "chatView")
        switch (step) {
        case 0:
            // The one-to-one chat with the owner, from the personal chats.
            var personal = driver.rowsOf(mainModule.sectionsModel).filter(function(r) { return r.sectionType === 0 })
            if (personal.length === 0 || !driver.press("section-" + personal[0].id))
                return false
            step = 1
            return false
        case 1:
            var row = driver.shownIn(host.shell, "chat-" + peer)
            if (!row)
                return false
            row.clicked(null)
            step = 2
            return false
        case 2:
            if (!view || !view.content || view.content.getMyChatId() !== peer || !driver.press("searchButton", view))
                return false
            step = 3
            return false
        case 3:
            // The search looks in the open chat first.
            if (!driver.shownIn(null, "searchPopupSearchInput"))
                return false
            seen = completions
            driver.type("searchPopupSearchInput", term)
            step = 4
            return false
        case 4:
            if (!answered())
                return false
            record("oneToOneChat", messageRows().length)
            // The chip's close button widens the search to anywhere.
            seen = completions
            if (!driver.press("searchModalResetSearchButton"))
                return false
            step = 5
            return false
        case 5:
            if (!answered() || messageRows().length === 0)
                return false
            var rows = messageRows()
            record("anywhere", rows.map(function(r) { return { title: r.title, content: r.content, badge: r.badgePrimaryText,
                                                               channel: r.badgeSecondaryText } }))
            host.snapshot("search", host.step)
            step = 6
            return false
        case 6:
            // The found message, clicked in the result list.
            openedId = messageRows()[0].itemId
            var list = driver.shownIn(null, "searchResultListView")
            var item = null
            for (var i = 0; list && i < list.count && !item; ++i) {
                var candidate = list.itemAtIndex(i)
                if (candidate && candidate.itemId === openedId)
                    item = candidate
            }
            if (!item)
                return false
            item.clicked(openedId, null)
            step = 7
            return false
        case 7:
            var lounge = host.channelView()
            if (!host.ready(loungeId) || lounge.landedMessageId !== openedId)
                return false
            record("opened", { channel: lounge.content.getMyChatId(), landedOn: lounge.landedMessageId === openedId })
            step = 8
            return true
        }
        return step === 8
    }
}
