import QtQuick 2.15

// The driver's walk for a peer's text, with "peerText" in the script:
// {"peer": the peer's chat key, "marker": a word its name and its message
// both hold, "message": the message's text}. It says on standard output that
// the window is up ("velkor-e2e: waiting for the peer"), waits for the
// peer's message (its toast, then its row in the chat list), opens the chat
// and pictures it. The result's "peerText" holds, for the toast, the chat
// list and the open chat ("toast", "chatList", "openChat"), every shown
// element whose text holds the marker: {element, plain, text}.
Item {
    id: peerDriver
    readonly property string topic: "peerText"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property int waited: 0

    Conversation {
        id: chat
        driver: peerDriver.driver
    }

    function where() { return "peer text step " + step }
    function view() { return driver.shownIn(shell, "chatView") }
    // The shown elements under `root` whose text holds the marker.
    function withMarker(root) {
        var seen = []
        function walk(item) {
            if (!item || !item.visible)
                return
            if (typeof item.text === "string" && item.textFormat !== undefined && item.text.indexOf(plan.marker) >= 0) {
                seen.push({ element: item.objectName !== "" ? item.objectName : String(item).split("(")[0].split("_")[0],
                            plain: item.textFormat === Text.PlainText, text: item.text })
            }
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return seen
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
        console.log("velkor-e2e: waiting for the peer")
    }

    function tick() {
        switch (step) {
        case 0:
            // The toast shows while the window is up and the chat is not
            // open; it goes after a few seconds, so it is read as it comes.
            var toasts = driver.shownIn(shell, "toasts")
            var seen = toasts ? withMarker(toasts) : []
            if (seen.length === 0 && ++waited < 600)
                return false
            driver.record(topic, "toast", seen)
            step = 1
            return false
        case 1:
            // The personal chats: the section whose type is 0.
            var personal = driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType === 0 })
            if (personal.length === 0 || !driver.press("section-" + personal[0].id))
                return false
            step = 2
            return false
        case 2:
            var row = driver.shownIn(shell, "chat-" + plan.peer)
            if (!row)
                return false
            driver.record(topic, "chatList", withMarker(driver.shownIn(shell, "personalChats")))
            row.clicked(null)
            step = 3
            return false
        case 3:
            var v = view()
            if (!chat.ready(v, plan.peer) || !chat.byText(v, plan.message, false))
                return false
            // The body is laid out a little after its row is found; on a busy
            // machine a tick may come between the two.
            var opened = withMarker(v)
            if (!opened.some(function(e) { return e.element === "velkorTextMessage" }))
                return false
            driver.record(topic, "openChat", opened)
            step = 4
            driver.picture("peer-text", function() { peerDriver.step = 5 })
            return false
        case 5:
            return true
        }
        return false
    }
}
