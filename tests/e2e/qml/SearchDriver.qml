import QtQuick 2.15

// The test driver's part for the message search, run by the community
// driver's joiner once both profiles have written in the lounge: from the
// "news" channel it searches the owner's word everywhere (one message row,
// with the community and "#lounge" as its badge), then only in the personal
// chats or the one-to-one chat with the owner (nothing), then opens the found
// message, which brings the lounge back at the message.
QtObject {
    id: searchDriver
    property var host: null  // the community driver
    property string term: ""
    property string loungeId: ""
    property string newsId: ""
    // With a peer the second search looks in the one-to-one chat with it,
    // else in all the personal chats.
    property string peer: ""
    property int step: 0
    property int seen: 0
    property var popup: null
    property string openedId: ""

    function note(text) { host.note("search: " + text) }
    function messageRows() {
        return popup.resultRows().filter(function (row) { return row.sectionName === "Messages" })
    }
    function finished() { return popup.completions > seen && !popup.loading }

    // A picture of the popup's results, then the step. The window's own
    // root cannot be grabbed from here.
    function picture(name, nextStep) {
        var folder = host.plan.screenshots
        var target = popup ? popup.contentItem : null
        if (!folder || !target) {
            step = nextStep
            return
        }
        var taken = target.grabToImage(function (result) {
            result.saveToFile(folder + "/joiner-" + name + ".png")
            step = nextStep
        })
        if (!taken)
            step = nextStep
    }

    // One step per call; true once finished.
    function tick() {
        switch (step) {
        case 0:
            newsId = host.channelIdOf("news")
            if (newsId === "")
                return false
            host.section().openChannel(newsId)
            step = 1
            return false
        case 1:
            if (!host.ready(newsId))
                return false
            popup = host.channelView().searchPopup
            popup.open()
            step = 2
            return false
        case 2:
            if (!popup.opened)
                return false
            note("opened in news")
            seen = popup.completions
            popup.resetSearchSelection()
            popup.chooseLocation("", "")
            popup.searchText = term
            step = 3
            return false
        case 3:
            if (!finished() || messageRows().length === 0)
                return false
            var rows = messageRows()
            note("anywhere: " + rows.length + " message row, " + rows[0].badgePrimaryText + " "
                 + rows[0].badgeSecondaryText)
            seen = popup.completions
            popup.chooseLocation(userProfile.pubKey, peer)
            step = 4
            return false
        case 4:
            if (!finished())
                return false
            note((peer !== "" ? "one-to-one chat: " : "personal chats: ") + messageRows().length + " message rows")
            seen = popup.completions
            popup.resetSearchSelection()
            popup.chooseLocation("", "")
            step = 5
            return false
        case 5:
            if (!finished() || messageRows().length === 0)
                return false
            step = 50
            picture("search", 6)
            return false
        case 6:
            openedId = messageRows()[0].itemId
            popup.resultItemClicked(openedId)
            step = 7
            return false
        case 7:
            if (!host.ready(loungeId) || host.channelView().landedMessageId !== openedId)
                return false
            note("result opened lounge")
            step = 8
            return true
        }
        return step === 8
    }
}
