import QtQuick 2.15

// The test driver's part for one open chat (see TestDriver.qml): with
// "chat" in the script, {"role": "first" | "second", "peer": the other
// profile's chat key, "seededChat": a chat to scroll back through to its
// first message (first only), "seededMessages": how many it holds,
// "screenshot": a file for a picture of the conversation}, the two
// programs hold one conversation through the relay: send, reply, react,
// edit, pin and delete, each waiting for what the other did. The steps use
// the chat screen's own actions.
Item {
    id: chatDriver
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property string failure: ""
    property bool done: false
    property string helloId: ""
    property string replyId: ""
    property string editId: ""
    property string deleteId: ""
    property bool grabbing: false
    property int nextProgress: 2000

    function view() { return driver.findItem(shell, "chatView") }
    function ready(chatId) {
        var v = view()
        return v && v.content && v.content.getMyChatId() === chatId && v.messages && !v.messages.loading
    }
    function rows() {
        var v = view(), out = []
        var count = v.messageModel ? v.messageModel.count : 0
        for (var i = 0; i < count; ++i) {
            var json = v.messages.getMessageByIndexAsJson(i)
            if (json !== "")
                out.push(JSON.parse(json))
        }
        return out
    }
    function find(test) {
        var all = rows()
        for (var i = 0; i < all.length; ++i)
            if (test(all[i]))
                return all[i]
        return null
    }
    function byText(text, mine) {
        return find(function(r) { return r.unparsedText === text && (mine === undefined || r.amISender === mine) })
    }
    function reactionsOn(id) {
        var bubble = driver.findItem(view(), "message-" + id)
        return bubble ? bubble.reactionCount : 0
    }
    function note(text) { driver.shown.push("chat: " + text) }

    function start(shellItem, script) {
        shell = shellItem
        plan = script
        var section = shell.main.getChatSectionModule()
        section.createOneToOneChat("", plan.peer, "")
        section.setActiveItem(plan.peer)
    }

    // One step per call while its condition holds; true once finished.
    function tick() {
        if (done || grabbing)
            return done
        var v = view()
        var first = plan.role === "first"
        if (step === 0) {
            if (!ready(plan.peer))
                return false
            note("open " + (v.details ? v.details.name : ""))
            if (first) {
                v.send("Hello from A")
                var hello = byText("Hello from A", true)
                helloId = hello ? hello.id : ""
                note("sent Hello from A" + (hello ? " state " + hello.outgoingDuduve : ""))
            }
            step = 1
            return false
        }
        return first ? firstStep(v) : secondStep(v)
    }

    function firstStep(v) {
        switch (step) {
        case 1:
            var reply = byText("Reply from B", false)
            if (!reply || reply.responseToMessageWithId !== helloId)
                return false
            note("reply received, quoting " + reply.quotedMessageText)
            replyId = reply.id
            v.react(replyId, 1)
            note("reacted to the reply")
            step = 2
            return false
        case 2:
            var edited = byText("Edited by B", false)
            if (!edited || !edited.isEdited)
                return false
            note("edit received")
            v.pin(edited.id, false)
            note("pinned the edited message: " + (v.pinnedModel ? v.pinnedModel.count : 0) + " pinned")
            step = 3
            return false
        case 3:
            if (!byText("Bye from B", false))
                return false
            note("goodbye received; deleted message shown: " + (byText("Delete me", false) !== null))
            step = 4
            return false
        case 4:
            var mine = byText("Hello from A", true)
            if (!mine || mine.outgoingDuduve !== "delivered")
                return false
            note("Hello from A " + mine.outgoingDuduve)
            step = 5
            return snapshot()
        case 5:
            if (!plan.seededChat) {
                done = true
                return true
            }
            shell.main.getChatSectionModule().setActiveItem(plan.seededChat)
            step = 6
            return false
        case 6:
            if (!ready(plan.seededChat))
                return false
            var list = driver.findItem(v, "messageList")
            list.positionViewAtEnd()  // the oldest end of a bottom-to-top list
            if (v.messageModel.count < plan.seededMessages + 2) {
                if (v.messageModel.count >= nextProgress) {
                    note("scrolling back: " + v.messageModel.count + " rows")
                    nextProgress += 2000
                }
                return false
            }
            var oldest = JSON.parse(v.messages.getMessageByIndexAsJson(v.messageModel.count - 3))
            note("scrolled back through " + (v.messageModel.count - 2) + " rows to " + oldest.id)
            done = true
            return true
        }
        return false
    }

    function secondStep(v) {
        switch (step) {
        case 1:
            var hello = byText("Hello from A", false)
            if (!hello)
                return false
            note("hello received")
            v.startReply(hello.id, hello.unparsedText, hello.senderDisplayName)
            v.send("Reply from B")
            replyId = byText("Reply from B", true).id
            note("replied")
            step = 2
            return false
        case 2:
            if (reactionsOn(replyId) === 0)
                return false
            note("reaction received")
            v.send("Edit me")
            editId = byText("Edit me", true).id
            v.startEdit(editId, "Edit me")
            v.send("Edited by B")
            note("edited: " + (byText("Edited by B", true) !== null))
            step = 3
            return false
        case 3:
            var pinned = byText("Edited by B", true)
            if (!pinned || !pinned.pinned)
                return false
            note("pin received")
            v.send("Delete me")
            deleteId = byText("Delete me", true).id
            v.remove(deleteId)
            note("deleted: " + (byText("Delete me", true) === null))
            v.send("Bye from B")
            step = 4
            return false
        case 4:
            var bye = byText("Bye from B", true)
            var reply = byText("Reply from B", true)
            if (!bye || !reply || reply.outgoingDuduve !== "delivered")
                return false
            note("Reply from B " + reply.outgoingDuduve)
            step = 5
            return snapshot()
        case 5:
            done = true
            return true
        }
        return false
    }

    // A picture of the conversation, when the script names a file.
    function snapshot() {
        if (!plan.screenshot)
            return false
        grabbing = true
        var taken = view().grabToImage(function(result) {
            result.saveToFile(plan.screenshot)
            note("screenshot saved")
            grabbing = false
        })
        if (!taken) {
            note("no screenshot")
            grabbing = false
        }
        return false
    }
}
