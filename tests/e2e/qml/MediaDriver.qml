import QtQuick 2.15

// The driver's walk of pictures and GIFs between two programs, with "media"
// in the script: {"role": "sender" | "receiver", "peer": the other
// profile's chat key, "pictures": file URLs of the pictures to send, in
// order, "refused": the URL of a file that is no picture, "caption": the
// words sent with the pictures, "search": the words to find the GIF with,
// "gif": the id of the GIF to send}. In the chat with the peer the sender
// drops the file that is no picture, then the pictures, on the chat (as
// dropping them does), writes the caption and presses Send; then it opens
// the GIF picker, stars the first trending GIF, searches, sends the GIF and
// opens the picker again on its recent and favourite GIFs. Each side waits
// for the pictures and the GIF in the chat and opens a picture larger.
// The result's "media" holds what the walk read: "refusal" (the words), the
// "album" as the chat shows it ({caption, images, count}), the GIF message
// ({url, drawn, playing, frames}), the picker's "trending", "searched",
// "recent" and "favourite" ids, "starred" (the star's icon once pressed)
// and "viewed" (the opened picture's drawn size against its row's).
Item {
    id: mediaDriver
    readonly property string topic: "media"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property var picker: null
    readonly property string gifUrl: "qrc:/velkor-gifs/" + (plan ? plan.gif : "") + ".gif"

    Conversation {
        id: chat
        driver: mediaDriver.driver
    }

    function where() { return "media " + plan.role + " step " + step }
    // What the step waits for, in words, with what it sees so far: the
    // failure of a stalled walk says it.
    function waiting() {
        var v = view()
        function pickerNow() {
            if (!picker || !picker.opened)
                return "the picker is closed"
            return picker.loading ? "the picker loads" : "the picker shows " + picker.shown + " GIFs"
        }
        switch (step) {
        case 0: return "the personal chats' button"
        case 1: return "the new chat form"
        case 2: return "our chat's row in the list"
        case 3: return "our chat open with its messages"
        case 11:
            return "the " + (plan && plan.pictures ? plan.pictures.length : 0) + " pictures attached ("
                   + (v ? driver.allShown(v, "attachedPicture-").length : 0) + " shown)"
        case 12: return "the composer, to send the caption with the pictures"
        case 13: return "my album in the chat with all its pictures"
        case 14: return "the GIF button"
        case 15: return "the picker's trending GIFs (" + pickerNow() + ")"
        case 16: return "the picker's search field"
        case 17: return "the search's GIFs with \"" + (plan ? plan.gif : "") + "\" (" + pickerNow() + ")"
        case 18: return "my GIF drawn in the chat and the picker closed (" + pickerNow() + ")"
        case 19: return "the picker's GIFs and its recent tab (" + pickerNow() + ")"
        case 20: return "the recent GIFs (" + pickerNow() + ")"
        case 21: return "the favourite GIFs (" + pickerNow() + ")"
        case 40:
            var theirs = chat.rows(v).filter(function(r) { return r.contentType === 7 && !r.mine }).length > 0
            return "the other's album and GIF drawn in the chat (" + (theirs ? "the album is in" : "no album yet")
                   + ", " + (chat.byText(v, gifUrl, false) ? "the GIF is in" : "no GIF yet") + ")"
        case 60: return "the album's first picture drawn, to open it"
        case 61: return "the picture opened larger"
        case 62: return "the viewer's close button"
        case 63: return "the viewer closed"
        }
        return ""
    }
    function record(key, value) { driver.record(topic, key, value) }
    function view() { return driver.shownIn(shell, "chatView") }
    function sender() { return plan.role === "sender" }
    function ids(p) {
        var found = []
        ;["gifColumnA", "gifColumnB", "gifColumnC"].forEach(function (name) {
            var column = driver.findIn(p, name)
            for (var i = 0; column && i < column.children.length; ++i) {
                if (column.children[i].gifId !== undefined)
                    found.push(column.children[i].gifId)
            }
        })
        return found.sort()
    }
    // The picker's GIFs once it shows some and loads nothing.
    function shownGifs() {
        return picker && picker.opened && !picker.loading && picker.shown > 0 ? ids(picker.contentItem) : null
    }
    // The album of pictures from `mine` (true: one's own) with the caption.
    function album(v, mine) {
        var rows = chat.rows(v).filter(function (r) { return r.contentType === 7 && r.mine === mine })
        if (rows.length === 0)
            return null
        var row = driver.rowsOf(v.messageModel).filter(function (r) { return r.id === rows[0].id })[0]
        var images = (row.albumMessageImages || "").split(" ").filter(function (u) { return u !== "" })
        if (row.albumImagesCount > 0 && images.length < row.albumImagesCount)
            return null
        return { id: row.id, caption: row.unparsedText, images: images.length > 0 ? images : [row.messageImage],
                 count: row.albumImagesCount }
    }
    // The GIF message as the chat draws it.
    function gifMessage(v, mine) {
        var row = chat.byText(v, gifUrl, mine)
        var item = row ? driver.shownIn(v, "message-" + row.id) : null
        var animation = item ? driver.findIn(item, "messageAnimation") : null
        if (!animation || animation.status !== Image.Ready)
            return null
        return { url: row.text, drawn: String(animation.source), playing: animation.playing, frames: animation.frameCount }
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    // One step per call while its condition holds; true once finished.
    function tick() {
        var v = view()
        switch (step) {
        case 0:
            var personal = driver.rowsOf(shell.main.sectionsModel).filter(function (s) { return s.sectionType === 0 })
            if (personal.length === 0 || !driver.press("section-" + personal[0].id))
                return false
            step = 1
            return false
        case 1:
            if (!driver.startConversation({ chatKeyField: plan.peer }, false))
                return false
            step = 2
            return false
        case 2:
            var row = driver.shownIn(shell, "chat-" + plan.peer)
            if (!row)
                return false
            row.clicked(null)
            step = 3
            return false
        case 3:
            if (!chat.ready(v, plan.peer))
                return false
            step = sender() ? 10 : 40
            return false

        // ---- the sender ----
        case 10:
            // Dropped on the chat, the file that is no picture is refused in words.
            var attachments = driver.findIn(v, "chatAttachments")
            attachments.add([plan.refused])
            record("refusal", driver.textOf("pictureRefusal", v))
            record("attachedAfterRefusal", attachments.pictures.length)
            attachments.add(plan.pictures)
            step = 11
            return false
        case 11:
            if (driver.allShown(v, "attachedPicture-").length < plan.pictures.length)
                return false
            driver.picture("media-attached", function () { mediaDriver.step = 12 })
            return false
        case 12:
            if (!driver.type("composerField", plan.caption, v) || !driver.press("sendButton", v))
                return false
            step = 13
            return false
        case 13:
            var mine = album(v, true)
            if (!mine)
                return false
            record("album", mine)
            record("attachedAfterSend", driver.findIn(v, "chatAttachments").pictures.length)
            step = 14
            return false
        case 14:
            if (!driver.press("gifButton", v))
                return false
            picker = driver.findIn(v, "gifPickerLoader").item
            step = 15
            return false
        case 15:
            var trending = shownGifs()
            if (!trending)
                return false
            record("trending", trending)
            var star = driver.findIn(driver.findIn(picker.contentItem, "gif-" + trending[0]), "gifStar")
            driver.emitClicked(star)
            record("starred", { id: trending[0], icon: star.icon.name })
            record("favouriteId", trending[0])
            driver.picture("media-gif-picker", function () { mediaDriver.step = 16 }, driver.popupOf(picker.contentItem))
            return false
        case 16:
            if (!driver.type("gifSearchField", plan.search, picker.contentItem))
                return false
            step = 17
            return false
        case 17:
            var found = shownGifs()
            if (!found || found.indexOf(plan.gif) < 0 || !picker.inputArea || picker.query !== plan.search)
                return false
            record("searched", found)
            driver.emitClicked(driver.findIn(driver.findIn(picker.contentItem, "gif-" + plan.gif), "sendGif"))
            step = 18
            return false
        case 18:
            var gif = gifMessage(v, true)
            if (!gif || picker.opened)
                return false
            record("gifMessage", gif)
            if (!driver.press("gifButton", v))
                return false
            step = 19
            return false
        case 19:
            if (!shownGifs() || !driver.press("gifTab-recent", picker.contentItem))
                return false
            step = 20
            return false
        case 20:
            var recent = shownGifs()
            if (!recent || picker.source !== "recent")
                return false
            record("recent", recent)
            if (!driver.press("gifTab-favourite", picker.contentItem))
                return false
            step = 21
            return false
        case 21:
            var favourite = shownGifs()
            if (!favourite || picker.source !== "favourite")
                return false
            record("favourite", favourite)
            picker.close()
            step = 60
            return false

        // ---- the receiver ----
        case 40:
            var theirs = album(v, false)
            var theirGif = gifMessage(v, false)
            if (!theirs || !theirGif)
                return false
            record("album", theirs)
            record("gifMessage", theirGif)
            step = 60
            return false

        // ---- both: a picture opened larger ----
        case 60:
            var shown = album(v, sender())
            var item = shown ? driver.shownIn(v, "message-" + shown.id) : null
            var first = item ? driver.findIn(item, "albumImage") : null
            if (!first || !first.imageAlias || first.imageAlias.status !== Image.Ready || !driver.click(first))
                return false
            step = 61
            return false
        case 61:
            var picture = driver.shownIn(null, "viewedImage")
            if (!picture || picture.status !== Image.Ready)
                return false
            var thumb = driver.findIn(driver.shownIn(v, "message-" + album(v, sender()).id), "albumImage")
            record("viewed", { width: Math.round(picture.paintedWidth), height: Math.round(picture.paintedHeight),
                               rowWidth: Math.round(thumb.width), rowHeight: Math.round(thumb.height) })
            driver.picture("media-viewer-" + plan.role, function () { mediaDriver.step = 62 })
            return false
        case 62:
            if (!driver.press("closeImageViewer"))
                return false
            step = 63
            return false
        case 63:
            if (driver.shownIn(null, "viewedImage"))
                return false
            driver.picture("media-chat-" + plan.role, function () { mediaDriver.step = 64 })
            return false
        case 64:
            return true
        }
        return false
    }
}
