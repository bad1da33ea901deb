import QtQuick 2.15

// The test driver's part for a peer's text (see TestDriver.qml): with
// "peerText" in the script, {"peer": the peer's chat key, "marker": a word
// its name and its message both hold, "message": the message's text,
// "screenshot": a file for a picture}, the driver says on standard output
// that the window is up ("velkor-e2e: waiting for the peer"), waits for the
// peer's message to arrive (its toast, then its chat in the list), opens the
// chat and lists every element that shows the marker: "peer text: <where>
// <element> plain|formatted <text>".
Item {
    id: peerDriver
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool done: false
    property bool grabbing: false
    property int waited: 0

    function note(text) { driver.shown.push("peer text: " + text) }

    function start(shellItem, script) {
        shell = shellItem
        plan = script
        console.log("velkor-e2e: waiting for the peer")
    }

    // Every visible element below `root` whose text holds the marker.
    function report(root, where) {
        var count = 0
        function walk(item) {
            if (!item || !item.visible)
                return
            if (typeof item.text === "string" && item.textFormat !== undefined
                    && item.text.indexOf(plan.marker) >= 0) {
                var kind = item.objectName !== "" ? item.objectName : String(item).split("(")[0].split("_")[0]
                note(where + " " + kind + " " + (item.textFormat === Text.PlainText ? "plain" : "formatted")
                     + " " + item.text.replace(/\n/g, " "))
                ++count
            }
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(root)
        return count
    }

    function opened() {
        var v = driver.findItem(shell, "chatView")
        if (!v || !v.content || v.content.getMyChatId() !== plan.peer || !v.messages || v.messages.loading)
            return false
        for (var i = 0; i < v.messageModel.count; ++i) {
            var json = v.messages.getMessageByIndexAsJson(i)
            if (json !== "" && JSON.parse(json).unparsedText === plan.message)
                return true
        }
        return false
    }

    function tick() {
        if (done || grabbing)
            return done
        if (step === 0) {
            // The toast shows while the window is up and the chat is not open.
            var toast = driver.findItem(shell, "toasts")
            if (toast && report(toast, "toast") > 0) {
                step = 1
            } else if (++waited > 400) {
                note("no toast")
                step = 1
            }
            return false
        }
        if (step === 1) {
            var chats = driver.findItem(shell, "personalChats")
            if (!chats || report(chats, "chat list") === 0)
                return false
            shell.main.getChatSectionModule().setActiveItem(plan.peer)
            step = 2
            return false
        }
        if (step === 2) {
            if (!opened())
                return false
            report(driver.findItem(shell, "chatView"), "open chat")
            step = 3
            if (!plan.screenshot)
                return false
            grabbing = true
            var taken = shell.grabToImage(function(result) {
                result.saveToFile(plan.screenshot)
                note("screenshot saved")
                peerDriver.grabbing = false
            })
            if (!taken) {
                note("no screenshot")
                grabbing = false
            }
            return false
        }
        done = true
        return true
    }
}
