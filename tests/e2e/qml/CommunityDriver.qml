import QtQuick 2.15

// The test driver's part for a community between two programs (see
// TestDriver.qml): with "community" in the script, {"role": "owner" |
// "joiner", "name": the community's name, "linkFile": where the owner
// writes the community's link, "link": the link the joiner opens,
// "screenshots": a folder for pictures of the screens, "channelChat": false
// to stop once the joiner is in}, the owner creates
// the community with a category and two channels on the portal's and the
// section's own forms and accepts the joiner's request on the requests
// page; the joiner opens the link in the shell's link field, previews the
// community and asks to join; then both write in the category's channel.
// With "contactPeer" (the other's chat key) the owner first sends the joiner
// a contact request, which the joiner accepts in the activity centre; with
// "mentionWord" the owner then replies to the joiner and mentions it with
// the word, and the joiner opens the mention from the activity centre and
// marks everything read.
Item {
    id: communityDriver
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool done: false
    property bool grabbing: false
    property string communityId: ""
    property string categoryId: ""
    property string loungeId: ""
    property string requestId: ""
    property int waits: 0

    SearchDriver {
        id: searchDriver
    }

    ActivityDriver {
        id: activityDriver
    }
    property bool contactDone: false
    property string mentionText: ""

    readonly property var portalModule: typeof communitiesModule !== "undefined" ? communitiesModule : null

    function note(text) {
        driver.shown.push("community: " + text)
        console.log("velkor-e2e: community: " + text)
    }
    function find(name) { return driver.findItem(shell, name) }
    function section() { return find("communitySection") }
    function portal() { return find("communitiesPortal") }
    function channelView() { return find("channelView") }
    function channelIdOf(name) {
        var row = find("channel-" + name)
        return row ? row.channelId : ""
    }
    function ready(chatId) {
        var v = channelView()
        var isReady = v && v.content && v.content.getMyChatId() === chatId && v.messages && !v.messages.loading
        // Now and then, what the wait still lacks.
        waits += 1
        if (!isReady && waits % 100 === 0) {
            var s = section()
            // Ask again: a join or a refresh may have put the first channel back.
            if (s && s.activeId !== chatId) {
                var fresh = null
                shell.main.prepareCommunitySectionModuleForCommunityId(s.communityId)
                fresh = shell.main.getCommunitySectionModule()
                note("section object current: " + (fresh === s.section))
                s.refreshTick += 1
                s.openChannel(chatId)
            }
            note("waiting for " + chatId + ": active " + (s ? s.activeId : "?") + ", open "
                 + (s ? s.openChatId : "?") + ", content " + (v && v.content ? v.content.getMyChatId() : "none")
                 + ", loading " + (v && v.messages ? v.messages.loading : "?")
                 + ", section " + (s && s.section ? s.section.getMySectionId() + " loaded " + s.section.chatsLoaded
                                   + " rows " + (s.chats ? s.chats.count : -1) : "none"))
        }
        return isReady
    }
    function byText(text, mine) {
        var v = channelView()
        var count = v && v.messageModel ? v.messageModel.count : 0
        for (var i = 0; i < count; ++i) {
            var json = v.messages.getMessageByIndexAsJson(i)
            if (json === "")
                continue
            var row = JSON.parse(json)
            if (row.unparsedText === text && (mine === undefined || row.amISender === mine))
                return row
        }
        return null
    }
    function withWord(word) {
        var v = channelView()
        var count = v && v.messageModel ? v.messageModel.count : 0
        for (var i = 0; i < count; ++i) {
            var json = v.messages.getMessageByIndexAsJson(i)
            var row = json !== "" ? JSON.parse(json) : null
            if (row && row.amISender && row.unparsedText.indexOf(word) >= 0)
                return row
        }
        return null
    }
    function press(name) {
        var button = find(name)
        if (!button || !button.enabled)
            return false
        button.clicked()
        return true
    }
    function type(name, text) {
        var field = find(name)
        if (field)
            field.text = text
        return field !== null
    }
    function writeFile(path, text) {
        var xhr = new XMLHttpRequest()
        xhr.open("PUT", "file://" + path)
        xhr.send(text)
    }

    function start(shellItem, script) {
        shell = shellItem
        plan = script
        step = 0
    }

    // A picture of the shown screen, then the next step.
    function snapshot(name, nextStep) {
        if (!plan.screenshots) {
            step = nextStep
            return
        }
        grabbing = true
        var taken = shell.grabToImage(function(result) {
            result.saveToFile(plan.screenshots + "/" + (driver.script.theme ? driver.script.theme + "-" : "")
                              + plan.role + "-" + name + ".png")
            grabbing = false
            step = nextStep
        })
        if (!taken) {
            grabbing = false
            step = nextStep
        }
    }

    // One step per call while its condition holds; true once finished.
    function tick() {
        if (done || grabbing)
            return done
        return plan.role === "owner" ? ownerStep() : joinerStep()
    }

    function ownerStep() {
        var s = section()
        switch (step) {
        case 0:
            if (plan.contactPeer && !contactDone) {
                var contacts = typeof profileSectionModule !== "undefined" && profileSectionModule
                        ? profileSectionModule.contactsModule : null
                if (!contacts)
                    return false
                contacts.sendContactRequest(plan.contactPeer, "The owner of M3 Club")
                note("contact request sent: " + contacts.hasPendingContactRequest(plan.contactPeer))
                contactDone = true
            }
            shell.main.setActiveSectionById("communitiesPortal")
            step = 1
            return false
        case 1:
            if (!portal() || !portal().visible)
                return false
            note("portal shown")
            snapshot("portal", 2)
            return false
        case 2:
            var form = portal().createForm
            portal().openCreateForm()
            // Pressing Create on an empty form names what is missing.
            form.submit()
            note("empty form: " + form.nameError)
            form.fill(plan.name, "A place for the walk", 2)
            step = 3
            return false
        case 3:
            // A popup lies outside the shell's items: its picture is taken
            // from the screen (xwd under Xvfb), not here.
            step = 4
            return false
        case 4:
            portal().createForm.submit()
            note("creating")
            step = 5
            return false
        case 5:
            // The form closes once the portal lists the new community.
            if (portal().createForm.waiting)
                return false
            communityId = findCommunity(plan.name)
            if (communityId === "")
                return false
            note("created " + plan.name)
            portalModule.navigateToCommunity(communityId)
            step = 6
            return false
        case 6:
            if (!s || !s.visible || !s.section || !s.section.chatsLoaded || !s.canManage)
                return false
            s.showPage("channels")
            type("categoryNameField", "Talk")
            press("createCategoryButton")
            step = 7
            return false
        case 7:
            var category = find("category-Talk")
            if (!category)
                return false
            categoryId = category.categoryId
            find("communityAdminPages").chosenCategory = categoryId
            type("channelNameField", "lounge")
            press("createChannelButton")
            step = 8
            return false
        case 8:
            loungeId = channelIdOf("lounge")
            if (loungeId === "")
                return false
            find("communityAdminPages").chosenCategory = ""
            type("channelNameField", "news")
            press("createChannelButton")
            step = 9
            return false
        case 9:
            if (channelIdOf("news") === "")
                return false
            note("channels: lounge in Talk, news")
            snapshot("channels", 10)
            return false
        case 10:
            writeFile(plan.linkFile, "velkor-app://c/" + communityId)
            s.showPage("requests")
            note("link shared")
            step = 11
            return false
        case 11:
            var request = findRequest()
            if (!request)
                return false
            note("request received")
            snapshot("requests", 12)
            return false
        case 12:
            var row = findRequest()
            if (plan.acceptInPanel) {
                // The notification carries the request's id.
                requestId = row.requestId
                shell.activityPanel.open()
                shell.activityPanel.setGroup(4)
                step = 20
                return false
            }
            driver.findItem(row, "acceptRequestButton").clicked()
            note("accepted")
            step = 13
            return false
        case 20:
            // With "acceptInPanel" the owner accepts in the activity centre's Admin group.
            var notice = driver.findItem(shell.activityPanel.contentItem, "notification-" + requestId)
            if (!notice)
                return false
            note("request in the Admin group")
            driver.findItem(notice, "acceptButton").clicked()
            note("accepted")
            step = 21
            return false
        case 21:
            var state = driver.findItem(shell.activityPanel.contentItem, "notification-" + requestId)
            if (!state || driver.findItem(state, "requestState").text !== "Accepted")
                return false
            note("request reads Accepted")
            shell.activityPanel.markAllRead()
            step = 22
            return false
        case 22:
            if (activityCenterModule.unreadActivityCenterNotificationsCount !== 0)
                return false
            note("badge cleared")
            shell.activityPanel.close()
            step = 13
            return false
        case 13:
            if (!s.details || !s.details.members || s.details.members.count < 2)
                return false
            s.showPage("members")
            note("members: " + s.details.members.count)
            snapshot("members", plan.channelChat === false ? 17 : 14)
            return false
        case 14:
            s.openChannel(loungeId)
            step = 15
            return false
        case 15:
            if (!ready(loungeId))
                return false
            note("opened lounge")
            channelView().send("Hello from the owner")
            step = 16
            return false
        case 16:
            var joiners = byText("Hello from the joiner", false)
            if (!joiners)
                return false
            note("joiner's message received")
            if (plan.mentionWord) {
                channelView().startReply(joiners.id, joiners.unparsedText, joiners.senderDisplayName)
                channelView().send("Welcome to the lounge")
                mentionText = "@" + plan.contactPeer + " a " + plan.mentionWord + " landed here"
                channelView().send(mentionText)
                step = 23
                return false
            }
            snapshot("lounge", 17)
            return false
        case 23:
            // Its shown text may name the joiner instead of the key.
            var mention = withWord(plan.mentionWord)
            if (!mention || (mention.outgoingDuduve !== "sent" && mention.outgoingDuduve !== "delivered"))
                return false
            note("replied and mentioned the joiner")
            snapshot("lounge", 17)
            return false
        case 17:
            done = true
            return true
        }
        return false
    }

    function findCommunity(name) {
        // The portal's rows carry their community's id.
        var found = ""
        function walk(item) {
            if (!item || found !== "")
                return
            if (item.objectName && item.objectName.indexOf("community-") === 0 && item.communityName === name)
                found = item.communityId
            for (var j = 0; j < item.children.length; ++j)
                walk(item.children[j])
        }
        walk(portal())
        return found
    }
    function findRequest() {
        var pages = find("communityAdminPages")
        var found = null
        function walk(item) {
            if (!item || found)
                return
            if (item.objectName && item.objectName.indexOf("request-") === 0 && item.visible)
                found = item
            for (var j = 0; j < item.children.length; ++j)
                walk(item.children[j])
        }
        walk(pages)
        return found
    }

    function joinerStep() {
        var s = section()
        switch (step) {
        case 30:
            // With "contactPeer" the owner's contact request is accepted first.
            if (activityDriver.acceptContactRequest()) {
                contactDone = true
                step = 0
            }
            return false
        case 0:
            if (plan.contactPeer && !contactDone) {
                activityDriver.host = communityDriver
                activityDriver.peer = plan.contactPeer
                activityDriver.step = 0
                step = 30
                return false
            }
            communityId = plan.link.substring(plan.link.lastIndexOf("/") + 1)
            type("linkField", plan.link)
            shell.openLink(plan.link)
            note("link opened")
            step = 1
            return false
        case 1:
            // The shell asks before showing a community the profile has not joined.
            if (shell.communityToConfirm !== communityId)
                return false
            note("asked to preview")
            shell.main.spectateCommunity(communityId)
            shell.spectateDialog.close()
            step = 2
            return false
        case 2:
            if (shell.activeId !== communityId) {
                shell.main.setActiveSectionById(communityId)
                return false
            }
            if (!s || !s.visible || !s.section || !s.section.chatsLoaded || channelIdOf("lounge") === "")
                return false
            note("previewing " + s.details.name)
            snapshot("preview", 3)
            return false
        case 3:
            press("requestToJoinButton")
            step = 4
            return false
        case 4:
            if (!s.requestPending)
                return false
            note("request pending")
            snapshot("pending", 5)
            return false
        case 5:
            if (!s.member)
                return false
            note("accepted")
            step = plan.channelChat === false ? 10 : 6
            return false
        case 6:
            loungeId = channelIdOf("lounge")
            if (loungeId === "")
                return false
            s.openChannel(loungeId)
            step = 7
            return false
        case 7:
            if (!ready(loungeId))
                return false
            note("opened lounge")
            step = 8
            return false
        case 8:
            if (!byText("Hello from the owner", false))
                return false
            note("owner's message received")
            channelView().send("Hello from the joiner")
            step = 9
            return false
        case 9:
            if (!byText("Hello from the joiner", true))
                return false
            snapshot("lounge", plan.mentionWord ? 31 : plan.searchTerm ? 11 : 10)
            return false
        case 31:
            if (activityDriver.host === null) {
                activityDriver.host = communityDriver
                activityDriver.step = 10
            }
            if (activityDriver.openMention(plan.mentionWord, communityId, loungeId))
                step = plan.searchTerm ? 11 : 10
            return false
        case 10:
            done = true
            return true
        case 11:
            // With "searchTerm" the joiner then searches the owner's message.
            searchDriver.host = communityDriver
            searchDriver.term = plan.searchTerm
            searchDriver.loungeId = loungeId
            searchDriver.peer = plan.contactPeer || ""
            step = 12
            return false
        case 12:
            if (searchDriver.tick())
                step = 10
            return false
        }
        return false
    }
}
