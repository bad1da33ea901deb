import QtQuick 2.15

// The driver's walk of receipts that come late, with "receipts" in the
// script: {"role": "sender" | "checker" | "reader", "peer": the one-to-one
// peer's chat key, "member": the group's other member's key}. The sender
// writes to the peer and in a group with both while neither runs, then waits
// until the member's receipt makes the group's message "delivered" and ends
// with the one-to-one message still "sent" ("receipts.whileAway"). A reader
// only logs in and waits until both chats show in its list; its backend's
// receipts go back meanwhile. The checker is the sender's next start, after
// the peer has read: both messages open "delivered" ("receipts.onceRead").
Item {
    id: receiptsDriver
    readonly property string topic: "receipts"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    readonly property string groupName: "Late Receipts"
    readonly property string directText: "Before you are here"
    readonly property string groupText: "Before anyone is here"

    Conversation {
        id: chat
        driver: receiptsDriver.driver
    }

    function where() { return "receipts step " + step }
    function view() { return driver.shownIn(shell, "chatView") }
    function row(key) { return driver.shownIn(shell, "chat-" + key) }
    function groupRow() {
        var rows = driver.allShown(shell, "chat-").filter(function(r) { return r.name === receiptsDriver.groupName })
        return rows.length > 0 ? rows[0] : null
    }
    function stateOf(text) {
        var mine = view() ? chat.byText(view(), text, true) : null
        return mine ? mine.outgoing : ""
    }
    function waiting() {
        switch (step) {
        case 4: case 21: return "my one-to-one message in the list (it reads \"" + stateOf(directText) + "\")"
        case 7: case 23: return "my group message delivered (it reads \"" + stateOf(groupText) + "\")"
        case 22: return "my one-to-one message delivered (it reads \"" + stateOf(directText) + "\")"
        case 30: return "the sender's chat and the group in my list"
        }
        return ""
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }
    function openPersonal() {
        var personal = driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType === 0 })
        return personal.length > 0 && driver.press("section-" + personal[0].id)
    }
    // Opens the chat of the row; true once it shows with its messages.
    function opened(listed) {
        if (!listed)
            return false
        if (!listed.selected)
            driver.click(listed)
        return chat.ready(view(), listed.chatId)
    }

    function tick() {
        switch (step) {
        case 0:
            if (!openPersonal())
                return false
            step = plan.role === "sender" ? 1 : plan.role === "checker" ? 20 : 30
            return false
        // ---- the sender, while nobody else runs ----
        case 1:
            if (!driver.startConversation({ chatKeyField: plan.peer }, false))
                return false
            step = 2
            return false
        case 2:
            if (!opened(row(plan.peer)))
                return false
            chat.send(view(), directText)
            step = 4
            return false
        case 4:
            if (stateOf(directText) === "")
                return false
            step = 5
            return false
        case 5:
            if (!driver.startConversation({ groupNameField: groupName, groupKeysField: plan.peer + " " + plan.member }, true))
                return false
            step = 6
            return false
        case 6:
            if (!opened(groupRow()))
                return false
            chat.send(view(), groupText)
            step = 7
            return false
        case 7:
            // The member starts once this step shows in the walk folder.
            if (stateOf(groupText) !== "delivered")
                return false
            step = 8
            return false
        case 8:
            if (!opened(row(plan.peer)))
                return false
            driver.record("receipts", "whileAway", { group: "delivered", direct: stateOf(directText) })
            return true
        // ---- the sender's next start, once the peer has read ----
        case 20:
            if (!opened(row(plan.peer)))
                return false
            step = 21
            return false
        case 21:
            if (stateOf(directText) === "")
                return false
            step = 22
            return false
        case 22:
            if (stateOf(directText) !== "delivered")
                return false
            step = 24
            return false
        case 24:
            if (!opened(groupRow()))
                return false
            step = 23
            return false
        case 23:
            if (stateOf(groupText) !== "delivered")
                return false
            driver.record("receipts", "onceRead", { direct: "delivered", group: stateOf(groupText) })
            return true
        // ---- a reader ----
        case 30:
            if ((plan.peer && !row(plan.peer)) || !groupRow())
                return false
            driver.record("receipts", "listed", true)
            return true
        }
        return false
    }
}
