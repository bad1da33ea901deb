import QtQuick 2.15

// The driver's walk of a link's preview between two programs, with
// "preview" in the script: {"role": "first" | "second", "peer": the other
// profile's chat key, "text": the message, with a link to a page of this
// computer and one elsewhere}. Both open their chat; the first writes the
// message. Each waits for the message's preview and records what it shows
// ("preview.shown": the cards' title, description, site and whether a
// picture drew, and "preview.cards" how many). The second then turns the
// previews off in Settings › Privacy and back in the chat records that the
// message shows none ("preview.afterOff").
Item {
    id: previewDriver
    readonly property string topic: "preview"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property string messageId: ""

    Conversation {
        id: chat
        driver: previewDriver.driver
    }

    function where() { return "preview step " + step }
    // What the step waits for, in words, with what it sees so far: the
    // failure of a stalled walk says it.
    function waiting() {
        var v = view()
        switch (step) {
        case 0: return "the personal chats' button"
        case 1: return "the new chat form"
        case 2: return "our chat's row in the list"
        case 3: return "our chat open with its messages"
        case 4: return plan && first() ? "my message with the links in the list" : "the other's message with the links"
        case 5:
            var shown = v ? cards(previewsOf(v)) : []
            return "the message's preview with its picture drawn (cards: " + shown.length
                   + (shown.length > 0 ? ", the first's picture " + (shown[0].picture ? "drawn" : "not drawn") : "") + ")"
        case 7: return "the settings' button"
        case 8: return "the privacy page in the settings"
        case 9: return "the link previews' switch, on"
        case 10: return "the link previews' switch off"
        case 11: return "our chat open with the message"
        }
        return ""
    }
    function view() { return driver.shownIn(shell, "chatView") }
    function first() { return plan.role === "first" }
    function record(key, value) { driver.record(topic, key, value) }
    function personal() {
        var rows = driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType === 0 })
        return rows.length > 0 ? rows[0].id : ""
    }
    function previewsOf(v) {
        var message = driver.shownIn(v, "message-" + messageId)
        return message ? driver.shownIn(message, "linkPreviews") : null
    }
    // The cards as a person sees them.
    function cards(previews) {
        var seen = []
        for (var i = 0; previews && driver.shownIn(previews, "linkPreview-" + i); ++i) {
            var card = driver.shownIn(previews, "linkPreview-" + i)
            var picture = driver.shownIn(card, "linkPreviewPicture")
            seen.push({ title: driver.textOf("linkPreviewTitle", card),
                        description: driver.textOf("linkPreviewDescription", card),
                        site: driver.textOf("linkPreviewSite", card),
                        picture: picture !== null && picture.status === Image.Ready && picture.implicitWidth > 0 })
        }
        return seen
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    function tick() {
        var v = view()
        switch (step) {
        case 0:
            if (personal() === "" || !driver.press("section-" + personal()))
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
            if (first())
                chat.send(v, plan.text)
            step = 4
            return false
        case 4:
            var message = chat.byText(v, plan.text, first())
            if (!message)
                return false
            messageId = message.id
            step = 5
            return false
        case 5:
            var shown = cards(previewsOf(v))
            if (shown.length === 0 || !shown[0].picture)
                return false
            record("shown", shown)
            step = 6
            driver.picture("preview-" + plan.role, function() { previewDriver.step = first() ? 20 : 7 })
            return false
        case 7:
            // Off in Settings › Privacy, as a person turns it off.
            if (!driver.press("section-profileSettings"))
                return false
            step = 8
            return false
        case 8:
            var privacy = driver.shownIn(shell, "settingsPage-privacy")
            if (!privacy)
                return false
            driver.click(privacy)
            step = 9
            return false
        case 9:
            var toggle = driver.shownIn(shell, "linkPreviewsSwitch")
            if (!toggle || !toggle.checked)
                return false
            driver.reveal(toggle)
            driver.click(toggle)
            step = 10
            return false
        case 10:
            var off = driver.shownIn(shell, "linkPreviewsSwitch")
            if (!off || off.checked)
                return false
            record("switchedOff", !off.checked)
            driver.press("section-" + personal())
            step = 11
            return false
        case 11:
            if (!chat.ready(v, plan.peer) || !driver.shownIn(v, "message-" + messageId))
                return false
            record("afterOff", cards(previewsOf(v)))
            step = 20
            return false
        case 20:
            return true
        }
        return false
    }
}
