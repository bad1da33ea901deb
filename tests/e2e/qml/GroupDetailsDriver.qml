import QtQuick 2.15

// The driver's walk of a group's own details between three programs, with
// "groupDetails" in the script: {"role": "creator" | "member", "members": the
// two others' chat keys (creator), "creator": the creator's chat key
// (member), "name": the group's new name, "colour": the colour the creator
// picks (the palette's eighth), "pictures": a folder}. The creator makes a
// group with both others, then from the chat's menu renames it and gives it
// another colour. Each member, added, joins from the invitation, waits for
// the new name in the chat's header and its line and for the new colour,
// finds the edit not offered in its own menu (no admin), and says "Done";
// the creator ends once both said it. The result's "groupDetails" holds the
// header's name, the group's colour and its lines as each saw them.
Item {
    id: detailsDriver
    readonly property string topic: "groupDetails"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool grabbing: false
    property string groupId: ""
    readonly property string firstName: "Book club"

    Conversation {
        id: chat
        driver: detailsDriver.driver
    }

    function where() { return "group details step " + step + " as " + (plan ? plan.role : "") }
    // What the step waits for, in words, with what it sees so far: the
    // failure of a stalled walk says it.
    function waiting() {
        var v = view()
        function header() {
            return "the header reads \"" + (v ? driver.textOf("chatViewName", v) : "") + "\", colour "
                   + (v && v.details ? String(v.details.color) : "none")
        }
        function dones() { return chat.rows(v).filter(function(r) { return !r.mine && r.text === "Done" }).length }
        switch (step) {
        case 0: return "the personal chats' button"
        case 10: return "the new group form"
        case 11: return "the group's row in the list"
        case 12: return "the group open with three members, and the chat's menu (" + members(v).length + " members)"
        case 13: return "the menu's edit row"
        case 14: return "the edit popup's name field and colours"
        case 15: return "the edit popup's Save"
        case 16: return "the new name and colour in the header (" + header() + ")"
        case 17: return "both members' \"Done\" (" + dones() + " so far)"
        case 30: return "the group's row in the list"
        case 31: return "the group open"
        case 32: return "joined from the invitation"
        case 33:
            var renamed = plan ? lines(v).filter(function(t) { return t.indexOf(plan.name) >= 0 }).length : 0
            return "the new name in the header and its line, and the new colour (" + header() + "; "
                   + (renamed > 0 ? "the line is in" : "no line yet") + ")"
        case 34: return "the chat's menu button"
        case 35: return "the chat's menu open"
        case 36: return "the composer, to say \"Done\""
        case 37: return "my \"Done\" in the group"
        }
        return ""
    }
    function record(key, value) { driver.record(topic, key, value) }
    function view() { return driver.shownIn(shell, "chatView") }
    function personal() {
        return driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType === 0 })[0]
    }
    function groupRow(name) {
        var rows = driver.allShown(shell, "chat-").filter(function(r) { return groupId !== "" ? r.chatId === groupId : r.name === name })
        return rows.length > 0 ? rows[0] : null
    }
    function members(v) {
        return v && v.content && v.content.usersModule ? driver.rowsOf(v.content.usersModule.model) : []
    }
    function lines(v) {
        var rows = chat.rows(v).filter(function(r) { return r.contentType === 6 })
        return rows.reverse().map(function(r) {
            var item = driver.shownIn(v, "message-" + r.id)
            return item && item.text !== undefined ? String(item.text) : ""
        }).filter(function(t) { return t !== "" })
    }
    function seenNow(v) {
        record("header", driver.textOf("chatViewName", v))
        record("colour", v.details ? String(v.details.color) : "")
        record("lines", lines(v))
    }
    function picture(name, nextStep, item) {
        step = nextStep
        if (!plan.pictures)
            return
        grabbing = true
        driver.picture("group-details-" + plan.role + "-" + name, function() { detailsDriver.grabbing = false }, item)
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    function tick() {
        if (grabbing)
            return false
        var v = view()
        if (step === 0) {
            if (!driver.press("section-" + personal().id))
                return false
            step = plan.role === "creator" ? 10 : 30
            return false
        }
        return plan.role === "creator" ? creatorStep(v) : memberStep(v)
    }

    function creatorStep(v) {
        switch (step) {
        case 10:
            if (!driver.startConversation({ groupNameField: firstName, groupKeysField: plan.members.join(", ") }, true))
                return false
            step = 11
            return false
        case 11:
            var made = groupRow(firstName)
            if (!made)
                return false
            groupId = made.chatId
            if (!made.selected)
                driver.click(made)
            step = 12
            return false
        case 12:
            if (!chat.ready(v, groupId) || members(v).length < 3 || !driver.press("chatMenuButton", v))
                return false
            step = 13
            return false
        case 13:
            // The menu's row, which runs its action as a click does.
            var row = driver.shownIn(null, "editGroupAction")
            if (!row || !row.enabled || !row.action)
                return false
            row.action.trigger()
            if (row.menu)
                row.menu.close()
            step = 14
            return false
        case 14:
            // (A popup is no item: its fields are found among the window's.)
            var colours = driver.shownIn(null, "groupColours")
            var grid = colours ? driver.findIn(colours, "velkorColorRepeater") : null
            if (!grid || !grid.itemAt(7) || !driver.type("groupNameEdit", plan.name))
                return false
            driver.click(grid.itemAt(7))
            picture("editing", 15, driver.popupOf(colours))
            return false
        case 15:
            if (!driver.press("groupDetailsSave"))
                return false
            step = 16
            return false
        case 16:
            if (driver.textOf("chatViewName", v) !== plan.name || !v.details
                    || String(v.details.color) !== plan.colour)
                return false
            step = 17
            return false
        case 17:
            var others = chat.rows(v).filter(function(r) { return !r.mine && r.text === "Done" })
            if (others.length < 2)
                return false
            seenNow(v)
            picture("renamed", 18)
            return false
        case 18:
            return true
        }
        return false
    }

    function memberStep(v) {
        switch (step) {
        case 30:
            var made = groupRow(firstName) || groupRow(plan.name)
            if (!made)
                return false
            groupId = made.chatId
            driver.click(made)
            step = 31
            return false
        case 31:
            if (!chat.ready(v, groupId))
                return false
            if (v.invited) {
                record("invited", true)
                picture("invited", 32)
                return false
            }
            step = 32
            return false
        case 32:
            if (v.invited) {
                driver.press("joinGroupButton", v)
                return false
            }
            step = 33
            return false
        case 33:
            // The new name in the header and its line, and the new colour:
            // the creator's two changes come as two messages, in turn, and
            // may come before this side opened the chat.
            var renamed = lines(v).filter(function(t) { return t.indexOf(plan.name) >= 0 })
            if (driver.textOf("chatViewName", v) !== plan.name || renamed.length === 0)
                return false
            if (!v.details || String(v.details.color) !== plan.colour)
                return false
            seenNow(v)
            picture("renamed", 34)
            return false
        case 34:
            if (!driver.press("chatMenuButton", v))
                return false
            step = 35
            return false
        case 35:
            // The menu is open once its "mark read" row shows; a row not
            // offered is not shown.
            var markRead = driver.shownIn(null, "markReadButton")
            if (!markRead)
                return false
            var action = driver.shownIn(null, "editGroupAction")
            record("editOffered", action !== null && action.enabled)
            if (markRead.menu)
                markRead.menu.close()
            step = 36
            return false
        case 36:
            if (!chat.send(v, "Done"))
                return false
            step = 37
            return false
        case 37:
            return chat.byText(v, "Done", true) !== null
        }
        return false
    }
}
