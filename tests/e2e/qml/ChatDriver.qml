import QtQuick 2.15
import VelkorQ.Internal 0.1 as Internal

// The driver's walk in one chat between two programs, with "chat" in the
// script: {"role": "first" | "second", "peer": the other profile's chat key,
// "seededChat": a chat to scroll back through to its first message (first
// only), "seededMessages": how many it holds, "screenshot": a file for a
// picture of the conversation}. Through the relay the two hold one
// conversation: send, reply, react, edit, pin and delete, each waiting for
// what the other did, all with the composer and the messages' quick
// actions. The result's "chat.messages" holds the chat's messages as the
// view's model had them at the end; "chat.scrolledBack" how many messages
// the seeded chat showed once scrolled to its start. The first, once its
// message is out, leaves for another section until the reply's notification
// comes, then opens the chat from the list: "chat.replyNotice" and
// "chat.replyNoticeOnceOpened" hold that notification and the bell's count
// before and after. Then the first makes a group with the second and writes
// in it: "chat.groupOwnLine" is that message's line in the first's list,
// "chat.groupRow" the group's row in the second's list as it came in
// (the line, its time, the badge) and "chat.groupRowOnceOpened" the row
// once the second opened it; the second goes back to their chat and writes
// there, which the first reads in its list before writing in the group
// again, and "chat.groupRowOnceReopened" is the group's row once the second
// opened it again. "listScreenshot" and "openedListScreenshot" name files
// for pictures of the second's list.
Item {
    id: chatDriver
    readonly property string topic: "chat"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool grabbing: false
    property string helloId: ""
    property string replyId: ""
    property string editId: ""
    property string deleteId: ""
    // The message whose quick actions the pointer is on.
    property string pointed: ""
    property int nextProgress: 2000
    // A link as people type it: between angle brackets, one more after it.
    readonly property string linkText: "See <https://example.org/a> and https://example.org/c> ok"
    readonly property string groupName: "E2E Group"
    readonly property string groupText: "Group hello from A"
    readonly property string secondGroupText: "Second group hello"
    readonly property string backText: "Back in our chat"

    Conversation {
        id: chat
        driver: chatDriver.driver
    }

    function where() { return "chat step " + step }
    // What the step waits for, in words: the failure of a stalled walk says it.
    function waiting() {
        var v = view()
        function state(text, mine) {
            var row = v ? chat.byText(v, text, mine) : null
            return row ? "it reads \"" + row.outgoing + "\"" : "not in the list"
        }
        switch (step) {
        case 0: return "the personal chats' button"
        case 1: return "the new chat form"
        case 2: case 52: case 73: return "our chat's row in the list"
        case 3: case 74: return "our chat open with its messages"
        case 11: return "my \"Hello from A\" in the list"
        case 50: return "another section's button"
        case 51: return "the reply's notification and the bell"
        case 53: return "our chat open and the reply's notification read"
        case 12: return "\"Reply from B\" quoting my message"
        case 13: return "the reaction button of \"Reply from B\""
        case 14: return "\"Edited by B\" marked edited"
        case 15: return "the pin button of \"Edited by B\""
        case 16: return "\"Bye from B\" and my \"Hello from A\" delivered (" + state("Hello from A", true) + ")"
        case 60: return "the new group form"
        case 61: case 62: return "the group's row, then the group open"
        case 63: return "my group message in the group's row"
        case 64: return "the other's \"" + chatDriver.backText + "\" in our chat's row"
        case 65: return "my second group message in the group"
        case 17: return "the seeded chat's row"
        case 18: return "the seeded chat scrolled to its start (" + (v && v.messageModel ? v.messageModel.count : 0) + " rows)"
        case 30: return "\"Hello from A\""
        case 31: return "the reply button of \"Hello from A\""
        case 32: return "the reply's composer"
        case 33: return "my \"Reply from B\" with the other's reaction"
        case 34: return "my \"Edit me\" and its edit button"
        case 35: return "the composer's Save"
        case 36: return "my \"Edited by B\" pinned by the other"
        case 37: return "my \"Delete me\" and its delete button"
        case 38: return "the delete's confirmation"
        case 39: return "\"Delete me\" gone"
        case 42: return "the links of my link message"
        case 40: return "my \"Bye from B\", and my \"Reply from B\" delivered (" + state("Reply from B", true) + ")"
        case 70: return "the group's row with its line and badge"
        case 72: return "the group open and its badge gone"
        case 75: return "the group's second message with its badge"
        case 76: return "the group opened again and read"
        }
        return ""
    }
    readonly property var activity: typeof activityCenterModule !== "undefined" ? activityCenterModule : null
    // The reply's notification as the activity centre's model holds it.
    function replyNotice() {
        var rows = activity ? driver.rowsOf(activity.activityNotificationsModel) : []
        var found = rows.filter(function(r) { return r.notificationType === 4 && r.chatId === plan.peer })
        return found.length > 0 ? found[0] : null
    }
    function bell() {
        var button = driver.shownIn(null, "activityCenterButton")
        return button ? button.unreadNotificationsCount : -1
    }
    function view() { return driver.shownIn(shell, "chatView") }
    function first() { return plan.role === "first" }
    // Points at the message, then presses its quick action on a later call;
    // true once pressed.
    function act(messageId, action) {
        if (pointed !== messageId) {
            if (chat.point(view(), messageId))
                pointed = messageId
            return false
        }
        if (!chat.quick(view(), messageId, action)) {
            pointed = ""
            return false
        }
        pointed = ""
        return true
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    // One step per call while its condition holds; true once finished.
    function tick() {
        if (grabbing)
            return false
        var v = view()
        switch (step) {
        case 0:
            // The personal chats: the section whose type is 0.
            var personal = driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType === 0 })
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
            driver.record("chat", "openName", v.details ? v.details.name : "")
            step = first() ? 10 : 30
            return false
        }
        return first() ? firstStep(v) : secondStep(v)
    }

    function firstStep(v) {
        switch (step) {
        case 10:
            chat.send(v, "Hello from A")
            step = 11
            return false
        case 11:
            var hello = chat.byText(v, "Hello from A", true)
            if (!hello)
                return false
            helloId = hello.id
            step = 50
            return false
        case 50:
            // Away from the chat while the reply comes.
            var other = driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType !== 0 && s.enabled })
            if (other.length === 0 || !driver.press("section-" + other[0].id))
                return false
            step = 51
            return false
        case 51:
            var notice = replyNotice()
            if (!notice || bell() < 1)
                return false
            driver.record("chat", "replyNotice", { read: notice.read, bell: bell() })
            var personal = driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType === 0 })
            if (personal.length === 0 || !driver.press("section-" + personal[0].id))
                return false
            step = 52
            return false
        case 52:
            var listed = driver.shownIn(shell, "chat-" + plan.peer)
            if (!listed)
                return false
            listed.clicked(null)
            step = 53
            return false
        case 53:
            var opened = replyNotice()
            if (!chat.ready(v, plan.peer) || !opened || !opened.read)
                return false
            driver.record("chat", "replyNoticeOnceOpened", {
                read: opened.read, bell: bell(), unread: activity.unreadActivityCenterNotificationsCount })
            step = 12
            return false
        case 12:
            var reply = chat.byText(v, "Reply from B", false)
            if (!reply || reply.responseTo !== helloId)
                return false
            replyId = reply.id
            step = 13
            return false
        case 13:
            if (!act(replyId, "quickReact-1"))
                return false
            step = 14
            return false
        case 14:
            var edited = chat.byText(v, "Edited by B", false)
            if (!edited || !edited.edited)
                return false
            editId = edited.id
            step = 15
            return false
        case 15:
            if (!act(editId, "quickPin"))
                return false
            step = 16
            return false
        case 16:
            var mine = chat.byText(v, "Hello from A", true)
            if (!chat.byText(v, "Bye from B", false) || !mine || mine.outgoing !== "delivered")
                return false
            var linked = chat.byText(v, chatDriver.linkText, false)
            var shown = linked ? chat.links(v, linked.id) : null
            if (!shown)
                return false
            driver.record("chat", "links", shown)
            driver.record("chat", "pinnedCount", v.pinnedModel ? v.pinnedModel.count : 0)
            return finishConversation(v, 60)
        case 60:
            // A group with the other, and a message in it.
            if (!driver.startConversation({ groupNameField: chatDriver.groupName, groupKeysField: plan.peer }, true))
                return false
            step = 61
            return false
        case 61:
            var made = groupRow()
            if (!made)
                return false
            if (!made.selected)
                driver.click(made)
            step = 62
            return false
        case 62:
            var opening = groupRow()
            if (!opening || !chat.ready(v, opening.chatId))
                return false
            chat.send(v, chatDriver.groupText)
            step = 63
            return false
        case 63:
            // One's own newest message, as one's own list shows it.
            var own = groupRow()
            var ownLine = own ? driver.findIn(own, "chatLastMessage") : null
            if (!ownLine || !ownLine.visible || ownLine.text.indexOf(chatDriver.groupText) < 0)
                return false
            driver.record("chat", "groupOwnLine", ownLine.text)
            step = 64
            return false
        case 64:
            // The other went back to our chat and wrote there: another word
            // in the group then.
            var ours = driver.shownIn(shell, "chat-" + plan.peer)
            var oursLine = ours ? driver.findIn(ours, "chatLastMessage") : null
            if (!oursLine || oursLine.text !== chatDriver.backText)
                return false
            chat.send(v, chatDriver.secondGroupText)
            step = 65
            return false
        case 65:
            if (!chat.byText(v, chatDriver.secondGroupText, true))
                return false
            step = 17
            return false
        case 17:
            if (!plan.seededChat)
                return done(v)
            var seeded = driver.shownIn(shell, "chat-" + plan.seededChat)
            if (!seeded)
                return false
            seeded.clicked(null)
            step = 18
            return false
        case 18:
            if (!chat.ready(v, plan.seededChat))
                return false
            // Scrolled to the top, where the older pages load: the oldest
            // end of a bottom-to-top list. The model's rows also hold the
            // chat's start and a fetch row.
            driver.shownIn(v, "messageList").positionViewAtEnd()
            var count = v.messageModel.count
            if (count < plan.seededMessages + 2) {
                if (count >= nextProgress) {
                    console.log("velkor-e2e: chat: scrolling back, " + count + " rows")
                    nextProgress += 2000
                }
                return false
            }
            var messages = 0
            var oldest = ""
            for (var i = 0; i < count; ++i) {
                if (Internal.ModelUtils.get(v.messageModel, i, "contentType") > 0) {
                    messages += 1
                    oldest = Internal.ModelUtils.get(v.messageModel, i, "unparsedText")
                }
            }
            driver.record("chat", "scrolledBack", { messages: messages, oldest: oldest })
            return true
        }
        return false
    }

    function secondStep(v) {
        switch (step) {
        case 30:
            var hello = chat.byText(v, "Hello from A", false)
            if (!hello)
                return false
            helloId = hello.id
            step = 31
            return false
        case 31:
            if (!act(helloId, "quickReply"))
                return false
            step = 32
            return false
        case 32:
            if (!driver.shownIn(v, "composerContext") || !chat.send(v, "Reply from B"))
                return false
            step = 33
            return false
        case 33:
            var reply = chat.byText(v, "Reply from B", true)
            if (!reply || reply.reactions.length === 0)
                return false
            replyId = reply.id
            chat.send(v, "Edit me")
            step = 34
            return false
        case 34:
            var draft = chat.byText(v, "Edit me", true)
            if (!draft)
                return false
            editId = draft.id
            if (!act(editId, "quickEdit"))
                return false
            step = 35
            return false
        case 35:
            // The composer's own word, in the language the screens run in.
            if (driver.textOf("sendButton", v) !== qsTranslate("ChatComposer", "Save") || !chat.send(v, "Edited by B"))
                return false
            step = 36
            return false
        case 36:
            var pinned = chat.byText(v, "Edited by B", true)
            if (!pinned || !pinned.pinned)
                return false
            chat.send(v, "Delete me")
            step = 37
            return false
        case 37:
            var doomed = chat.byText(v, "Delete me", true)
            if (!doomed)
                return false
            deleteId = doomed.id
            if (!act(deleteId, "quickDelete"))
                return false
            step = 38
            return false
        case 38:
            // The delete asks first; its dialog's danger button deletes.
            var confirm = driver.shownIn(null, "confirmationConfirm")
            if (!confirm)
                return false
            driver.record("chat", "askedBeforeDeleting", chat.byText(v, "Delete me", true) !== null)
            driver.emitClicked(confirm)
            step = 39
            return false
        case 39:
            if (chat.byText(v, "Delete me", true))
                return false
            chat.send(v, chatDriver.linkText)
            step = 42
            return false
        case 42:
            // A link typed between angle brackets links the address alone.
            var linked = chat.byText(v, chatDriver.linkText, true)
            var shown = linked ? chat.links(v, linked.id) : null
            if (!shown || shown.length === 0)
                return false
            driver.record("chat", "links", shown)
            chat.send(v, "Bye from B")
            step = 40
            return false
        case 40:
            var bye = chat.byText(v, "Bye from B", true)
            var mine = chat.byText(v, "Reply from B", true)
            if (!bye || !mine || mine.outgoing !== "delivered")
                return false
            driver.record("chat", "pinnedCount", v.pinnedModel ? v.pinnedModel.count : 0)
            return finishConversation(v, 70)
        case 70:
            // The other's group comes in while another chat is open: its row
            // says who wrote what and when, with the unread badge.
            var row = groupRow()
            var line = row ? driver.findIn(row, "chatLastMessage") : null
            var badge = row ? driver.findIn(row, "chatBadge") : null
            var time = row ? driver.findIn(row, "chatTime") : null
            if (!line || !line.visible || line.text.indexOf(chatDriver.groupText) < 0 || !badge || !badge.visible)
                return false
            driver.record("chat", "groupRow", {
                line: line.text.replace(/[\u2066-\u2069]/g, ""), time: time && time.visible ? time.text : "",
                badge: badge.visible, unread: row.hasUnreadMessages, selected: row.selected })
            return grab(driver.shownIn(shell, "personalChats"), plan.listScreenshot, 71)
        case 71:
            driver.click(groupRow())
            step = 72
            return false
        case 72:
            // Opened and seen with the window active: the badge goes.
            var opened = groupRow()
            var gone = opened ? driver.findIn(opened, "chatBadge") : null
            if (!opened || !chat.ready(v, opened.chatId) || !gone || gone.visible || opened.hasUnreadMessages)
                return false
            driver.record("chat", "groupRowOnceOpened", {
                badge: gone.visible, unread: opened.hasUnreadMessages, selected: opened.selected })
            return grab(driver.shownIn(shell, "personalChats"), plan.openedListScreenshot, 73)
        case 73:
            driver.click(driver.shownIn(shell, "chat-" + plan.peer))
            step = 74
            return false
        case 74:
            if (!chat.ready(v, plan.peer))
                return false
            chat.send(v, chatDriver.backText)
            step = 75
            return false
        case 75:
            // A second message in the group, opened before: opening it again
            // reads it too.
            var again = groupRow()
            var againLine = again ? driver.findIn(again, "chatLastMessage") : null
            var againBadge = again ? driver.findIn(again, "chatBadge") : null
            if (!againLine || againLine.text.indexOf(chatDriver.secondGroupText) < 0 || !againBadge || !againBadge.visible)
                return false
            driver.click(again)
            step = 76
            return false
        case 76:
            var reopened = groupRow()
            var reopenedBadge = reopened ? driver.findIn(reopened, "chatBadge") : null
            if (!reopened || !chat.ready(v, reopened.chatId) || !reopenedBadge || reopenedBadge.visible
                    || reopened.hasUnreadMessages)
                return false
            driver.record("chat", "groupRowOnceReopened", {
                badge: reopenedBadge.visible, unread: reopened.hasUnreadMessages, selected: reopened.selected })
            step = 41
            return false
        case 41:
            return done(v)
        }
        return false
    }

    // Keeps the conversation as the view holds it, with a picture of it
    // when the script names a file, then goes on with `nextStep`.
    function finishConversation(v, nextStep) {
        driver.record("chat", "messages", chat.messages(v))
        return grab(v, plan.screenshot, nextStep)
    }
    // A picture of the item in the file, when one is named; then `nextStep`.
    function grab(item, file, nextStep) {
        step = nextStep
        if (!file || !item)
            return false
        grabbing = true
        var taken = item.grabToImage(function(result) {
            result.saveToFile(file)
            grabbing = false
        })
        if (!taken)
            grabbing = false
        return false
    }
    // The group's row in the chat list, once it is there.
    function groupRow() {
        var rows = driver.allShown(shell, "chat-").filter(function(r) { return r.name === chatDriver.groupName })
        return rows.length > 0 ? rows[0] : null
    }
    function done(v) { return true }
}
