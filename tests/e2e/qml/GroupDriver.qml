import QtQuick 2.15

// The driver's walk of a group's members between three programs, with
// "group" in the script: {"role": "creator" | "member" | "newcomer", "member",
// "newcomer": the other two profiles' chat keys, "creator" likewise,
// "pictures": a folder for pictures}. The creator opens a chat with the
// newcomer, makes a group with the member, then from the group's members
// adds the newcomer and makes the member an admin, and mentions the member
// by name from the composer's suggestions. The member and the newcomer,
// added, each join the group from its invitation first. The member waits
// elsewhere until the mention comes (the section's badge, the bell's
// notification), then reads it in the group; the newcomer finds the group in
// its list. Each
// records "group.members" (name and admin mark as the member list shows
// them), "group.lines" (the group's system lines, oldest first) and what it
// saw of the mention; each says "Done" in the group once through, and the
// creator ends once both said it.
Item {
    id: groupDriver
    readonly property string topic: "group"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool grabbing: false
    property string groupId: ""
    property int waited: 0
    readonly property string groupName: "Book club"
    readonly property string mentionWords: "please bring the book"
    readonly property string awayWord: "Away for a moment"

    Conversation {
        id: chat
        driver: groupDriver.driver
    }

    function where() { return "group step " + step + " as " + (plan ? plan.role : "") }
    // What the step waits for, in words, with what it sees so far: the
    // failure of a stalled walk says it.
    function waiting() {
        var v = view()
        function roster() {
            return members(v).map(function(m) {
                return (m.displayName || m.pubKey.slice(0, 8)) + (m.memberRole !== 0 ? " (admin)" : "")
                       + (m.joined ? "" : " (not joined)")
            }).join(", ")
        }
        switch (step) {
        case 13: case 16: return "three members, the member's row (" + roster() + ")"
        case 17: return "the member shown as admin and both names (" + JSON.stringify(shownMembers()) + ")"
        case 19: return "the member's \"" + awayWord + "\""
        case 23: return "both \"Done\""
        case 31: return "joined, three members and me an admin (" + (v && v.invited ? "invited; " : "") + roster() + ")"
        case 32: return "the mention's badge on the chats' section"
        case 34: return "the mention in the group"
        case 51: return "joined, three members and the admin line with the member's name (" + roster() + "; " + JSON.stringify(lines(v)) + ")"
        case 37: case 53: return "my \"Done\" in the group"
        }
        return ""
    }
    function view() { return driver.shownIn(shell, "chatView") }
    function personal() {
        return driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType === 0 })[0]
    }
    function groupRow() {
        var rows = driver.allShown(shell, "chat-").filter(function(r) { return r.name === groupDriver.groupName })
        return rows.length > 0 ? rows[0] : null
    }
    function members(v) {
        return v && v.content && v.content.usersModule ? driver.rowsOf(v.content.usersModule.model) : []
    }
    // The row the member list shows for that key once it has laid out what
    // its model changed, as it does before a person sees it: a member's row
    // moves as their online state sorts it anew.
    function memberRow(key) {
        var list = driver.shownIn(null, "groupMemberList")
        if (list)
            list.forceLayout()
        for (var i = 0; list && i < list.count; ++i) {
            var row = list.itemAtIndex(i)
            if (row && row.pubKey === key)
                return row
        }
        return null
    }
    // The member list as the popup shows it: each row's name and mark.
    function shownMembers() {
        return driver.allShown(null, "groupMember-").map(function(row) {
            var mark = driver.findIn(row, "adminMark")
            return { key: row.pubKey, name: row.title, admin: !!mark && mark.visible, y: row.y }
        }).sort(function(a, b) { return a.y - b.y }).map(function(m) {
            return { key: m.key, name: m.name, admin: m.admin }
        })
    }
    // The group's system lines as shown, oldest first.
    function lines(v) {
        // Group changes (6), as their rows show them.
        var rows = chat.rows(v).filter(function(r) { return r.contentType === 6 })
        return rows.reverse().map(function(r) {
            var item = driver.shownIn(v, "message-" + r.id)
            return item && item.text !== undefined ? String(item.text) : ""
        }).filter(function(t) { return t !== "" })
    }
    // The new-messages band is in the list.
    function marked(v) { return chat.rows(v).some(function(r) { return r.contentType === -3 }) }
    function done(v) { return chat.byText(v, "Done", true) !== null }
    // A picture of the item (the window's page when none), then `nextStep`.
    function picture(name, nextStep, item) {
        step = nextStep
        if (!plan.pictures)
            return
        grabbing = true
        driver.picture(plan.role + "-" + name, function() { groupDriver.grabbing = false }, item)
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
            step = plan.role === "creator" ? 10 : plan.role === "member" ? 30 : 50
            return false
        }
        return plan.role === "creator" ? creatorStep(v) : plan.role === "member" ? memberStep(v) : newcomerStep(v)
    }

    function creatorStep(v) {
        switch (step) {
        case 10:
            // The newcomer is one of the creator's chats, to add from.
            if (!driver.startConversation({ chatKeyField: plan.newcomer }, false))
                return false
            step = 11
            return false
        case 11:
            if (!driver.shownIn(shell, "chat-" + plan.newcomer))
                return false
            if (!driver.startConversation({ groupNameField: groupDriver.groupName, groupKeysField: plan.member }, true))
                return false
            step = 12
            return false
        case 12:
            var made = groupRow()
            if (!made)
                return false
            groupId = made.chatId
            if (!made.selected)
                driver.click(made)
            step = 13
            return false
        case 13:
            if (!chat.ready(v, groupId) || members(v).length < 2 || !driver.press("groupMembersButton", v))
                return false
            step = 14
            return false
        case 14:
            if (!driver.press("addMembersButton"))
                return false
            step = 15
            return false
        case 15:
            var pick = driver.shownIn(null, "pick-" + plan.newcomer)
            if (!pick)
                return false
            pick.clicked("", null)
            if (!driver.press("addPickedButton"))
                return false
            step = 16
            return false
        case 16:
            var bob = memberRow(plan.member)
            if (members(v).length < 3 || !bob || !driver.press("makeAdminButton", bob))
                return false
            step = 17
            return false
        case 17:
            // Once the names the others published have come.
            var shown = shownMembers()
            var admin = shown.filter(function(m) { return m.key === plan.member && m.admin })
            var named = shown.filter(function(m) { return m.name === plan.memberName || m.name === plan.newcomerName })
            if (shown.length < 3 || admin.length === 0 || named.length < 2)
                return false
            driver.record(topic, "members", shown)
            driver.record(topic, "count", driver.textOf("groupMembersCount"))
            picture("members", 18, driver.popupOf(driver.shownIn(null, "groupMemberList")))
            return false
        case 18:
            driver.press("groupMembersBack")
            step = 19
            return false
        case 19:
            // By name from the suggestions: "@Bo", the first offered, then the
            // words; once the member has left the group's screen.
            var away = chat.rows(v).filter(function(r) { return !r.mine && r.text === groupDriver.awayWord })
            var field = driver.shownIn(v, "composerField")
            if (away.length === 0 || !field)
                return false
            field.forceActiveFocus()
            field.text = "@" + plan.memberName.slice(0, 2)
            field.cursorPosition = field.text.length
            step = 20
            return false
        case 20:
            var offered = driver.shownIn(null, "mention-" + plan.member)
            if (!offered)
                return false
            driver.record(topic, "offered", offered.title)
            picture("mention-offered", 21, driver.shownIn(null, "mentionList"))
            return false
        case 21:
            var chosen = driver.shownIn(null, "mention-" + plan.member)
            if (!chosen)
                return false
            chosen.clicked("", null)
            var composing = driver.shownIn(v, "composerField")
            driver.record(topic, "composed", composing.text)
            composing.insert(composing.length, groupDriver.mentionWords)
            if (!driver.press("sendButton", v))
                return false
            step = 22
            return false
        case 22:
            var sent = chat.rows(v).filter(function(r) { return r.mine && r.text.indexOf(groupDriver.mentionWords) >= 0 })
            if (sent.length === 0)
                return false
            driver.record(topic, "sentText", sent[0].text)
            step = 23
            return false
        case 23:
            var others = chat.rows(v).filter(function(r) { return !r.mine && r.text === "Done" })
            if (others.length < 2)
                return false
            driver.record(topic, "lines", lines(v))
            picture("group", 24)
            return false
        case 24:
            return true
        }
        return false
    }

    // Added to the group, one joins it from the invitation before writing.
    function joined(v) {
        if (!chat.ready(v, groupId))
            return false
        if (v.invited) {
            driver.press("joinGroupButton", v)
            return false
        }
        return true
    }

    function memberStep(v) {
        switch (step) {
        case 30:
            var made = groupRow()
            if (!made)
                return false
            groupId = made.chatId
            driver.click(made)
            step = 31
            return false
        case 31:
            var mine = members(v).filter(function(m) { return m.pubKey === plan.member })
            if (!joined(v) || members(v).length < 3 || mine.length === 0 || mine[0].memberRole === 0)
                return false
            driver.record(topic, "admin", true)
            // The creator mentions the member only once told it is away:
            // a mention that came while the group was still open would be
            // read at once, and no badge would rise.
            if (!chat.send(v, groupDriver.awayWord))
                return false
            step = 38
            return false
        case 38:
            // Away from the group while the mention comes.
            var other = driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType !== 0 && s.enabled })
            if (other.length === 0 || !driver.press("section-" + other[0].id))
                return false
            step = 32
            return false
        case 32:
            var section = driver.rowsOf(shell.main.sectionsModel).filter(function(s) { return s.sectionType === 0 })[0]
            if (section.notificationsCount < 1)
                return false
            driver.record(topic, "sectionBadge", section.notificationsCount)
            if (!driver.press("section-" + section.id))
                return false
            step = 33
            return false
        case 33:
            var row = groupRow()
            if (!row)
                return false
            driver.click(row)
            step = 34
            return false
        case 34:
            var mention = chat.rows(v).filter(function(r) { return !r.mine && r.text.indexOf(groupDriver.mentionWords) >= 0 })
            if (!chat.ready(v, groupId) || mention.length === 0)
                return false
            var item = driver.shownIn(v, "message-" + mention[0].id)
            var body = item ? driver.findIn(item, "velkorTextMessage") : null
            if (!body)
                return false
            driver.record(topic, "mentionShown", String(body.text))
            driver.record(topic, "mentioned", driver.rowsOf(v.messageModel).filter(function(r) { return r.id === mention[0].id })[0].mentioned)
            driver.record(topic, "lines", lines(v))
            driver.record(topic, "bandOnOpening", marked(v))
            picture("mention", 35)
            return false
        case 35:
            // Read at its end with the window in front, the chat loses its
            // band while it stays open.
            if (marked(v) && ++waited < 200)
                return false
            driver.record(topic, "bandWhileOpen", marked(v))
            step = 36
            return false
        case 36:
            if (!chat.send(v, "Done"))
                return false
            step = 37
            return false
        case 37:
            return done(v)
        }
        return false
    }

    function newcomerStep(v) {
        switch (step) {
        case 50:
            var made = groupRow()
            if (!made)
                return false
            groupId = made.chatId
            driver.click(made)
            step = 51
            return false
        case 51:
            // The admin line, with the member's name once it came.
            var admin = lines(v).filter(function(l) { return l.indexOf(" made " + plan.memberName + " an admin") >= 0 })
            if (!joined(v) || members(v).length < 3 || admin.length === 0)
                return false
            driver.record(topic, "lines", lines(v))
            driver.record(topic, "memberCount", members(v).length)
            picture("group", 52)
            return false
        case 52:
            if (!chat.send(v, "Done"))
                return false
            step = 53
            return false
        case 53:
            return done(v)
        }
        return false
    }
}
