import QtQuick 2.15

// The driver's walk of a community between two programs, with "community"
// in the script: {"role": "owner" | "joiner", "name": the community's name,
// "linkFile": where the owner writes the community's link, "link": the link
// the joiner opens, "screenshots": a folder for pictures, "channelChat":
// false to stop once the joiner is in, "acceptInPanel": the owner accepts in
// the activity centre}. The owner creates the community on the portal's form
// (first pressing Create on the empty form), a category "Talk" with the
// channel "lounge" in it and a channel "news" on the channels page, and
// accepts the joiner's request; the joiner opens the link in the shell's
// link field, previews the community and asks to join; then both write in
// the lounge. With "contactPeer" (the other's chat key) the owner first
// sends the joiner a contact request on the contacts page, which the joiner
// accepts in the activity centre; with "mentionWord" the owner then replies
// to the joiner and mentions it, and the joiner opens the mention from the
// activity centre; with "searchTerm" the joiner searches the owner's message.
// With "keyFile" the joiner does not open the link: it copies its full chat
// key from the profile menu and leaves it in that file, as one sends a key
// by other means; the owner pastes it into the community's invite field and
// invites it, and the joiner asks to join from the invitation's card in its
// chat with the owner ("inviter": the owner's chat key), then opens the
// community from the card once accepted; asking marks the invitation's
// notification read ("invitationNotice", "invitationNoticeAfterJoin"), and
// the card counts the members as the community grows ("cardMembersAfterAccept").
// The result's "community" holds what the screens and views showed.
Item {
    id: communityDriver
    readonly property string topic: "community"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool grabbing: false
    // The community's greeting: whether it is up, and how often it came.
    property bool introOpen: false
    property int introTimes: 0
    property string communityId: ""
    property string loungeId: ""
    property string pointed: ""
    property string mentionText: ""
    property string inviteeKey: ""
    property bool readingKey: false
    property int waited: 0

    Conversation {
        id: chat
        driver: communityDriver.driver
    }
    ActivityDriver {
        id: activityDriver
        host: communityDriver
    }
    SearchDriver {
        id: searchDriver
        host: communityDriver
    }

    readonly property var portalModule: typeof communitiesModule !== "undefined" ? communitiesModule : null

    function where() {
        return "community " + plan.role + " step " + step + ", section " + (mainModule.activeSection ? mainModule.activeSection.id : "")
               + ", portal shown " + (find("communitiesPortal") !== null) + ", rows " + driver.allShown(shell, "community-").length
               + ", " + searchDriver.where() + ", " + activityDriver.where()
    }
    // What the step waits for, in words, with what the side sees so far:
    // the failure of a stalled walk says it.
    function waiting() {
        var s = section()
        var members = s && s.details && s.details.members ? s.details.members.count : 0
        // The invitation's notification, where the activity centre is there.
        function notified(id) { return activityDriver.module ? invitationNotice(id) : null }
        function mine(text) {
            var row = chat.byText(channelView(), text, true)
            return row ? "it reads \"" + row.outgoing + "\"" : "not in the list"
        }
        if (plan.role === "joiner" && driver.shownIn(null, "communityIntro"))
            return "the community's greeting closed"
        switch (step) {
        case 1: return "the settings' contacts page in the list"
        case 2: return "the contacts page and its Send button"
        case 3: return "the contact request to the joiner pending"
        case 5: return "the communities portal"
        case 6: return "the portal's Create button"
        case 7: return "the form's Create button"
        case 8: return "the empty form's name error"
        case 9:
            return "the form closed and \"" + plan.name + "\" on the portal ("
                   + (driver.shownIn(null, "createCommunityForm") ? "the form still open" : "not listed yet") + ")"
        case 90: return "the new community open, or its row's Open button on the portal"
        case 10: return "the community's channels loaded and its Channels page"
        case 11: return "the category's name field and its Create button"
        case 12: return "the category \"Talk\" and its choice on the form"
        case 13: return "the channel \"lounge\", then No category on the form"
        case 14:
            return "the channel \"news\" (" + chatRows().map(function(r) { return r.name }).join(", ") + ")"
        case 70:
            return inviteeKey === "" ? "the joiner's key in its file" : "the community's Settings page"
        case 71: return "the invite field on the Settings page"
        case 72:
            return "the invitation out: the invite field emptied and who it went to ("
                   + (driver.textOf("inviteKeysField", shell) !== "" ? "field holds the key" : "field empty") + ", "
                   + (driver.textOf("invitedNote", shell) !== "" ? "note shown" : "no note") + ")"
        case 16: return "the joiner's request on the Requests page"
        case 17:
            return "the joiner's request accepted in the activity centre's Admin group ("
                   + activityDriver.where() + ", bell " + activityDriver.badgeCount() + ")"
        case 18: return "the request's Accept button"
        case 19: return "the joiner among the members (members: " + members + ")"
        case 20: case 46: return "the lounge in the channel list"
        case 21: return "the lounge open with its messages"
        case 22:
            return "the joiner's \"Hello from the joiner\" in the lounge"
                   + (plan.mentionWord ? ", then its reply button" : "")
        case 23: return "the reply's composer"
        case 24: return "my \"Welcome to the lounge\" in the lounge"
        case 25:
            var mention = chat.messages(channelView()).filter(function(r) {
                return r.mine && r.text.indexOf(plan.mentionWord) >= 0
            })[0]
            return "my mention sent (" + (mention ? "it reads \"" + mention.outgoing + "\"" : "not in the list") + ")"
        case 40:
            return plan.contactPeer ? "the owner's contact request accepted in the activity centre ("
                                      + activityDriver.where() + ", bell " + activityDriver.badgeCount() + ")" : ""
        case 41: return "the shell's Show button for a community not joined"
        case 42: return "the community's preview with its lounge"
        case 43: return "the Request to join button"
        case 44: return "the request shown pending"
        case 45: return "the owner's answer: the profile among the members (members: " + members + ")"
        case 69: return "the community open with the profile a member (members: " + members + ")"
        case 47: return "the lounge open with the owner's \"Hello from the owner\""
        case 48: return "my \"Hello from the joiner\" in the lounge (" + mine("Hello from the joiner") + ")"
        case 49:
            return "the mention opened from the activity centre (" + activityDriver.where()
                   + ", bell " + activityDriver.badgeCount() + ")"
        case 50: return "the owner's message found and opened (" + searchDriver.where() + ")"
        case 60: return "the profile button"
        case 61: return "the profile menu's full key and its Copy button"
        case 62: return "the personal chats' button"
        case 63: return "the chat with the owner its invitation opened"
        case 64:
            var card = invitationCard()
            return "the invitation's card with its Join button, and its notification ("
                   + (card ? "card shown" : "no card") + ", "
                   + (card && notified(card.communityId) ? "notified" : "no notification") + ")"
        case 65: return "the card's Join button"
        case 66: return "the card saying the request went out"
        case 80:
            var notice = notified(communityId)
            return "the invitation's notification read (" + (!notice ? "none" : notice.read ? "read" : "unread")
                   + ", bell " + activityDriver.badgeCount() + ")"
        case 67:
            var joined = invitationCard()
            return "the card's Open button once accepted, with \"2 members\" ("
                   + (joined ? "it reads \"" + driver.textOf("invitationMembers", joined) + "\"" : "no card") + ")"
        case 68: return "the card's Open button"
        }
        return ""
    }
    function record(key, value) { driver.record("community", key, value) }
    function find(name) { return driver.shownIn(shell, name) }
    function section() { return find("communitySection") }
    function channelView() { return find("channelView") }
    // The rows of the open community's chat model: its channels and categories.
    function chatRows() {
        var s = section()
        return s && s.chats ? driver.rowsOf(s.chats) : []
    }
    function channelIdOf(name) {
        var rows = chatRows().filter(function(r) { return !r.isCategory && r.name === name })
        return rows.length > 0 ? rows[0].itemId : ""
    }
    function categoryIdOf(name) {
        var rows = chatRows().filter(function(r) { return r.isCategory && r.name === name })
        return rows.length > 0 ? rows[0].itemId : ""
    }
    // Clicks a channel in the channel list.
    function openChannel(name) {
        var row = find("channel-" + name)
        if (row)
            row.clicked(null)
        return row !== null
    }
    function ready(chatId) { return chat.ready(channelView(), chatId) }
    // Points at a message, then presses its quick action on a later call.
    function act(messageId, action) {
        if (pointed !== messageId) {
            if (chat.point(channelView(), messageId))
                pointed = messageId
            return false
        }
        var pressed = chat.quick(channelView(), messageId, action)
        pointed = ""
        return pressed
    }
    // A picture of the shell (or of `item`), then `nextStep`.
    function snapshot(name, nextStep, item) {
        step = nextStep
        if (!plan.screenshots)
            return
        grabbing = true
        var taken = (item || shell).grabToImage(function(result) {
            result.saveToFile(plan.screenshots + "/" + (driver.script.theme ? driver.script.theme + "-" : "")
                              + plan.role + "-" + name + ".png")
            grabbing = false
        })
        if (!taken)
            grabbing = false
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = plan.role === "owner" ? 0 : 40
    }

    // One step per call while its condition holds; true once finished.
    function tick() {
        if (grabbing)
            return false
        return plan.role === "owner" ? ownerStep() : joinerStep()
    }

    function ownerStep() {
        var s = section()
        switch (step) {
        case 0:
            // With "contactPeer": a contact request from the contacts page.
            if (!plan.contactPeer) {
                step = 4
                return false
            }
            driver.press("section-profileSettings")
            step = 1
            return false
        case 1:
            var entry = find("settingsPage-contacts")
            if (!entry)
                return false
            driver.click(entry)
            step = 2
            return false
        case 2:
            if (!find("settingsContactsPage"))
                return false
            driver.type("contactRequestKey", plan.contactPeer, shell)
            driver.type("contactRequestMessage", "The owner of " + plan.name, shell)
            if (!driver.press("sendContactRequestButton", shell))
                return false
            step = 3
            return false
        case 3:
            var contacts = profileSectionModule.contactsModule
            if (!contacts.hasPendingContactRequest(plan.contactPeer))
                return false
            record("contactRequestPending", true)
            step = 4
            return false
        case 4:
            driver.press("section-communitiesPortal")
            step = 5
            return false
        case 5:
            if (!find("communitiesPortal"))
                return false
            snapshot("portal", 6)
            return false
        case 6:
            if (!driver.press("createCommunityButton", shell))
                return false
            step = 7
            return false
        case 7:
            // Create on the empty form names what is missing.
            if (!driver.press("createConfirmButton"))
                return false
            step = 8
            return false
        case 8:
            var nameError = driver.textOf("nameError")
            if (nameError === "")
                return false
            record("emptyFormError", nameError)
            driver.type("communityNameField", plan.name)
            driver.type("communityDescriptionField", "A place for the walk")
            driver.type("communityIntroField", "Say hello in #lounge")
            var colours = driver.shownIn(null, "velkorColorRepeater")
            driver.click(colours ? colours.itemAt(2) : null)
            driver.press("createConfirmButton")
            step = 9
            return false
        case 9:
            // The form closes once the portal lists the new community.
            if (driver.shownIn(null, "createCommunityForm") || driver.shownIn(null, "createConfirmButton"))
                return false
            var rows = driver.rowsOf(portalModule.model).filter(function(r) { return r.name === plan.name })
            if (rows.length === 0)
                return false
            communityId = rows[0].id
            record("created", { name: rows[0].name, joined: rows[0].joined, color: String(rows[0].color).toLowerCase() })
            step = 90
            return false
        case 90:
            // The app opens the new community; else its row on the portal does.
            if (mainModule.activeSection && mainModule.activeSection.id === communityId) {
                step = 10
                return false
            }
            var listed = find("community-" + communityId)
            if (!listed || !driver.press("openButton", listed))
                return false
            step = 10
            return false
        case 10:
            if (!s || !s.section || !s.section.chatsLoaded || !driver.press("page-channels", shell))
                return false
            step = 11
            return false
        case 11:
            if (!driver.type("categoryNameField", "Talk", shell) || !driver.press("createCategoryButton", shell))
                return false
            step = 12
            return false
        case 12:
            if (categoryIdOf("Talk") === "" || !driver.press("chooseCategory-Talk", shell))
                return false
            driver.type("channelNameField", "lounge", shell)
            driver.press("createChannelButton", shell)
            step = 13
            return false
        case 13:
            loungeId = channelIdOf("lounge")
            if (loungeId === "" || !driver.press("chooseNoCategory", shell))
                return false
            driver.type("channelNameField", "news", shell)
            driver.press("createChannelButton", shell)
            step = 14
            return false
        case 14:
            if (channelIdOf("news") === "")
                return false
            var talk = categoryIdOf("Talk")
            record("channels", chatRows().filter(function(r) { return !r.isCategory }).map(function(r) {
                return { name: r.name, inTalk: talk !== "" && r.categoryId === talk }
            }))
            snapshot("channels", 15)
            return false
        case 15:
            driver.writeFile(plan.linkFile, "velkor-app://c/" + communityId)
            if (plan.keyFile) {
                step = 70
                return false
            }
            driver.press("page-requests", shell)
            step = 16
            return false
        case 70:
            // The joiner's key, once it has left it in the file.
            if (inviteeKey === "" && !readingKey) {
                readingKey = true
                driver.readFile(plan.keyFile, function(text) {
                    readingKey = false
                    if (text.indexOf("0x") === 0)
                        inviteeKey = text
                })
            }
            if (inviteeKey === "" || !driver.press("page-settings", shell))
                return false
            step = 71
            return false
        case 71:
            var inviteField = find("inviteKeysField")
            if (!inviteField)
                return false
            // Copied from where it arrived, pasted into the field.
            globalUtils.copyToClipboard(inviteeKey)
            inviteField.input.edit.forceActiveFocus()
            inviteField.input.edit.paste()
            record("invitePasted", inviteField.text)
            if (!driver.press("inviteButton", shell))
                return false
            step = 72
            return false
        case 72:
            // The field empties once the invitation went out, and the page
            // says who it went to.
            if (driver.textOf("inviteKeysField", shell) !== "" || driver.textOf("invitedNote", shell) === "")
                return false
            record("invitedNote", driver.textOf("invitedNote", shell))
            snapshot("invited", 73)
            return false
        case 73:
            driver.press("page-requests", shell)
            step = 16
            return false
        case 16:
            var requests = driver.allShown(shell, "request-")
            if (requests.length === 0)
                return false
            record("requestFrom", requests[0].objectName.substring(8))
            snapshot("requests", plan.acceptInPanel ? 17 : 18)
            return false
        case 17:
            // With "acceptInPanel" the owner accepts in the activity centre's Admin group.
            if (!activityDriver.acceptJoinRequest())
                return false
            step = 19
            return false
        case 18:
            var request = driver.allShown(shell, "request-")[0]
            if (!request || !driver.press("acceptRequestButton", request))
                return false
            step = 19
            return false
        case 19:
            if (!s.details || !s.details.members || s.details.members.count < 2)
                return false
            driver.press("page-members", shell)
            record("members", driver.rowsOf(s.details.members).map(function(m) { return m.pubKey }))
            snapshot("members", plan.channelChat === false ? 99 : 20)
            return false
        case 20:
            if (!openChannel("lounge"))
                return false
            step = 21
            return false
        case 21:
            if (!ready(loungeId) || !chat.send(channelView(), "Hello from the owner"))
                return false
            step = 22
            return false
        case 22:
            var joiners = chat.byText(channelView(), "Hello from the joiner", false)
            if (!joiners)
                return false
            if (!plan.mentionWord) {
                record("lounge", chat.messages(channelView()))
                snapshot("lounge", 99)
                return false
            }
            if (!act(joiners.id, "quickReply"))
                return false
            step = 23
            return false
        case 23:
            if (!chat.send(channelView(), "Welcome to the lounge"))
                return false
            mentionText = "@" + plan.contactPeer + " a " + plan.mentionWord + " landed here"
            step = 24
            return false
        case 24:
            if (!chat.byText(channelView(), "Welcome to the lounge", true) || !chat.send(channelView(), mentionText))
                return false
            step = 25
            return false
        case 25:
            // Its shown text may name the joiner instead of the key.
            var mention = chat.messages(channelView()).filter(function(r) {
                return r.mine && r.text.indexOf(plan.mentionWord) >= 0
            })[0]
            if (!mention || (mention.outgoing !== "sent" && mention.outgoing !== "delivered"))
                return false
            record("lounge", chat.messages(channelView()))
            snapshot("lounge", 99)
            return false
        case 99:
            return true
        }
        return false
    }

    function joinerStep() {
        var s = section()
        // Once accepted, the community greets with its intro message, once:
        // read, pictured, then closed.
        var intro = driver.shownIn(null, "communityIntro")
        if (intro) {
            if (!introOpen) {
                introOpen = true
                introTimes += 1
                record("intro", { title: intro.title, text: driver.textOf("communityIntroText"), times: introTimes })
                snapshot("intro", step, driver.popupOf(intro))
            } else if (!grabbing) {
                driver.press("communityIntroDone")
            }
            return false
        }
        introOpen = false
        switch (step) {
        case 40:
            // With "contactPeer" the owner's contact request is accepted first.
            if (plan.contactPeer && !activityDriver.acceptContactRequest(plan.contactPeer))
                return false
            if (plan.keyFile) {
                step = 60
                return false
            }
            communityId = plan.link.substring(plan.link.lastIndexOf("/") + 1)
            driver.type("linkField", plan.link, shell)
            driver.press("openLinkButton", shell)
            step = 41
            return false
        case 41:
            // The shell asks before showing a community the profile has not joined.
            if (!driver.press("spectateShowButton"))
                return false
            step = 42
            return false
        case 42:
            if (!s || !s.section || !s.section.chatsLoaded || channelIdOf("lounge") === "")
                return false
            record("previewed", { name: s.details ? s.details.name : "", member: s.member })
            snapshot("preview", 43)
            return false
        case 43:
            if (!driver.press("requestToJoinButton", shell))
                return false
            step = 44
            return false
        case 44:
            if (!find("requestPendingLabel"))
                return false
            record("requestPendingShown", true)
            snapshot("pending", 45)
            return false
        case 45:
            // Accepted: the section's members hold the profile.
            if (!s.member)
                return false
            record("memberAfterAccept", true)
            step = plan.channelChat === false ? 99 : 46
            return false
        case 46:
            loungeId = channelIdOf("lounge")
            if (loungeId === "" || !openChannel("lounge"))
                return false
            step = 47
            return false
        case 47:
            if (!ready(loungeId) || !chat.byText(channelView(), "Hello from the owner", false))
                return false
            chat.send(channelView(), "Hello from the joiner")
            step = 48
            return false
        case 48:
            if (!chat.byText(channelView(), "Hello from the joiner", true))
                return false
            if (!plan.mentionWord)
                record("lounge", chat.messages(channelView()))
            snapshot("lounge", plan.mentionWord ? 49 : plan.searchTerm ? 50 : 99)
            return false
        case 49:
            if (!activityDriver.openMention(plan.mentionWord, communityId, loungeId))
                return false
            step = plan.searchTerm ? 50 : 99
            return false
        case 50:
            // With "searchTerm" the joiner then searches the owner's message.
            if (!searchDriver.walk(plan.searchTerm, plan.contactPeer || "", loungeId))
                return false
            step = 99
            return false
        case 60:
            if (!driver.press("profileButton"))
                return false
            step = 61
            return false
        case 61:
            var fullKey = driver.shownIn(null, "fullKey")
            if (!fullKey || !driver.press("copyButton", fullKey))
                return false
            var copied = globalUtils.getFromClipboard()
            record("copiedKey", copied)
            driver.writeFile(plan.keyFile, copied)
            // The menu's own item: it lies over the shell, not in it.
            snapshot("profile-menu", 62, shell.profileMenu.contentItem.parent)
            return false
        case 62:
            shell.profileMenu.close()
            var personal = driver.rowsOf(shell.main.sectionsModel).filter(function(r) { return r.sectionType === 0 })
            if (personal.length === 0 || !driver.press("section-" + personal[0].id))
                return false
            step = 63
            return false
        case 63:
            // The owner's invitation opens a chat with it.
            var row = driver.shownIn(shell, "chat-" + plan.inviter)
            if (!row)
                return false
            row.clicked(null)
            step = 64
            return false
        case 64:
            var card = invitationCard()
            var invited = card ? invitationNotice(card.communityId) : null
            if (!card || !driver.shownIn(card, "invitationJoinButton") || !invited)
                return false
            record("invitationNotice", { read: invited.read, bell: activityDriver.badgeCount() })
            communityId = card.communityId
            record("card", { name: driver.textOf("invitationName", card), members: driver.textOf("invitationMembers", card),
                             description: driver.textOf("invitationDescription", card),
                             button: driver.textOf("invitationJoinButton", card) })
            snapshot("invitation", 65)
            return false
        case 65:
            if (!driver.press("invitationJoinButton", invitationCard()))
                return false
            step = 66
            return false
        case 66:
            var asked = invitationCard()
            if (!asked || driver.shownIn(asked, "invitationJoinButton") || driver.textOf("invitationState", asked) === "")
                return false
            record("cardAfterRequest", driver.textOf("invitationState", asked))
            step = 80
            return false
        case 80:
            // Asking answered the invitation: its notification reads as read.
            var answered = invitationNotice(communityId)
            if (!answered || !answered.read)
                return false
            record("invitationNoticeAfterJoin", { read: answered.read, bell: activityDriver.badgeCount(),
                                                  unread: activityCenterModule.unreadActivityCenterNotificationsCount })
            waited = 0
            step = 67
            return false
        case 67:
            // Accepted: the card opens the community, and counts its new member.
            var joined = invitationCard()
            if (!joined || !driver.shownIn(joined, "invitationOpenButton"))
                return false
            if (driver.textOf("invitationMembers", joined) !== "2 members" && ++waited < 100)
                return false
            record("cardMembersAfterAccept", driver.textOf("invitationMembers", joined))
            record("cardAfterAccept", driver.textOf("invitationState", joined))
            snapshot("invitation-accepted", 68)
            return false
        case 68:
            if (!driver.press("invitationOpenButton", invitationCard()))
                return false
            step = 69
            return false
        case 69:
            if (!s || !s.member)
                return false
            step = 45
            return false
        case 99:
            return true
        }
        return false
    }
    function invitationNotice(id) {
        return activityDriver.first(function(r) { return r.notificationType === 6 && r.communityId === id })
    }
    function invitationCard() {
        var view = driver.shownIn(shell, "chatView")
        return chat.ready(view, plan.inviter) ? driver.shownIn(view, "communityInvitationCard") : null
    }
}
