import QtQuick 2.15

// The community walk's use of the activity centre, through the shell's
// button, the panel's group tabs and each notification's own buttons:
// `acceptContactRequest` accepts the owner's contact request (joiner),
// `acceptJoinRequest` the joiner's request to join in the Admin group
// (owner, then marks everything read), `openMention` opens the owner's
// mention and checks that the channel opens at the message, that the
// owner's reply in it was read with it, then marks everything read. Each is
// called once per tick and answers true once finished; the result's
// "community.activity" holds what the panel showed.
QtObject {
    id: activity
    property var host: null  // the community driver
    property int step: 0
    property string noticeId: ""
    property string messageId: ""
    property string openedChannelId: ""

    readonly property var driver: host ? host.driver : null
    readonly property var module: typeof activityCenterModule !== "undefined" ? activityCenterModule : null

    function record(key, value) { driver.record("community", "activity." + key, value) }
    // The notifications the view's model holds, newest first.
    function notifications() {
        return driver.rowsOf(module.activityNotificationsModel).sort(function(a, b) { return b.timestamp - a.timestamp })
    }
    function first(test) {
        var rows = notifications().filter(test)
        return rows.length > 0 ? rows[0] : null
    }
    // The row that shows the notification now: a delegate the list is about to
    // drop (its model reset under it) still carries its name for a moment,
    // but its model no longer answers, and a click on it opens nothing.
    function shownRow(id) {
        var rows = driver.allShown(null, "notification-" + id)
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].objectName === "notification-" + id && rows[i].item && rows[i].item.id === id)
                return rows[i]
        }
        return null
    }
    // Opens the panel with its button and shows the group.
    function openGroup(group) {
        if (!driver.shownIn(null, "groupTabs"))
            driver.press("activityCenterButton")
        return driver.press("groupTab-" + group)
    }
    function closePanel() {
        if (driver.shownIn(null, "groupTabs"))
            driver.press("activityCenterButton")
    }
    function badgeCount() {
        var badge = driver.shownIn(null, "activityCenterButton")
        return badge ? badge.unreadNotificationsCount : -1
    }

    function acceptContactRequest(peer) {
        switch (step) {
        case 0:
            if (openGroup(5))
                step = 1
            return false
        case 1:
            var request = first(function(r) { return r.notificationType === 5 && r.author === peer })
            var row = request ? shownRow(request.id) : null
            if (!row || !driver.shownIn(row, "acceptButton"))
                return false
            noticeId = request.id
            record("contactRequestTitle", driver.textOf("notificationTitle", row))
            driver.press("acceptButton", row)
            step = 2
            return false
        case 2:
            if (!profileSectionModule.contactsModule.isMyMutualContact(peer))
                return false
            record("contactRequestRowLeft", shownRow(noticeId) !== null)
            driver.press("groupTab-0")
            closePanel()
            step = 10
            return true
        }
        return step === 10
    }

    function acceptJoinRequest() {
        switch (step) {
        case 0:
            if (openGroup(4))
                step = 1
            return false
        case 1:
            var request = first(function(r) { return r.notificationType === 8 && r.membershipDuduve === 1 })
            var row = request ? shownRow(request.id) : null
            if (!row || !driver.press("acceptButton", row))
                return false
            noticeId = request.id
            step = 2
            return false
        case 2:
            var row2 = shownRow(noticeId)
            // Answered: the buttons go and the row says who joined.
            if (!row2 || driver.shownIn(row2, "acceptButton"))
                return false
            record("joinRequestTitle", driver.textOf("notificationTitle", row2))
            step = 4
            return false
        case 4:
            // Accepting answered the notification: it reads as read, and
            // the bell counts what is left.
            var answered = first(function(r) { return r.id === noticeId })
            if (!answered || !answered.read)
                return false
            record("joinRequestReadByAccepting", answered.read)
            record("unreadAfterAccepting", { count: module.unreadActivityCenterNotificationsCount, badge: badgeCount() })
            driver.press("markAllReadButton")
            step = 3
            return false
        case 3:
            if (module.unreadActivityCenterNotificationsCount !== 0 || badgeCount() !== 0)
                return false
            record("unreadAfterMarking", module.unreadActivityCenterNotificationsCount)
            closePanel()
            step = 10
            return true
        }
        return step === 10
    }

    function openMention(word, communityId, channelId) {
        if (step < 10)
            step = 10
        openedChannelId = channelId
        switch (step) {
        case 10:
            if (openGroup(1))
                step = 11
            return false
        case 11:
            var mention = first(function(r) {
                return r.notificationType === 3 && r.message && r.message.unparsedText.indexOf(word) >= 0
            })
            var row = mention ? shownRow(mention.id) : null
            if (!row)
                return false
            noticeId = mention.id
            messageId = mention.message.id
            record("mention", { title: driver.textOf("notificationTitle", row), inCommunity: mention.sectionId === communityId })
            host.snapshot("mention", host.step)
            step = 12
            return false
        case 12:
            if (!driver.click(driver.shownIn(shownRow(noticeId), "openNotificationArea")))
                return false
            step = 13
            return false
        case 13:
            var view = host.channelView()
            if (driver.shownIn(null, "groupTabs") || !host.ready(channelId) || view.landedMessageId !== messageId)
                return false
            record("mentionOpened", { section: shellSection(), channel: view.content.getMyChatId(),
                                      landedOn: view.landedMessageId === messageId })
            step = 14
            return false
        case 14:
            if (openGroup(0))
                step = 15
            return false
        case 15:
            // Opening the lounge read it to its end: the owner's reply there
            // reads as read too, and the bell counts what is left.
            var reply = first(function(r) { return r.notificationType === 4 })
            if (!reply || !reply.read || badgeCount() !== module.unreadActivityCenterNotificationsCount)
                return false
            record("readByOpening", { reply: reply.read, count: module.unreadActivityCenterNotificationsCount, badge: badgeCount() })
            driver.press("markAllReadButton")
            step = 16
            return false
        case 16:
            if (module.unreadActivityCenterNotificationsCount !== 0 || badgeCount() !== 0)
                return false
            record("unreadAfterMarking", module.unreadActivityCenterNotificationsCount)
            closePanel()
            step = 18
            return true
        }
        return step === 18
    }
    // What the walk waits on, for a timed-out run's message.
    function where() {
        if (step !== 13)
            return "activity step " + step
        var view = host.channelView()
        var messages = view ? view.messages : null
        return "activity step 13: panel shown " + (driver.shownIn(null, "groupTabs") !== null)
               + ", channel ready " + host.ready(openedChannelId)
               + ", landed on '" + (view ? view.landedMessageId : "") + "' for '" + messageId + "'"
               + ", searching " + (messages ? messages.getMessageSearchOngoing() : "")
               + ", held " + (messages ? messages.getMessageByIdAsJson(messageId) !== "" : "")
               + ", jump target '" + (messages ? messages.jumpTargetId : "") + "'"
               + ", list shown " + (view ? view.visible : "")
    }
    function shellSection() { return mainModule.activeSection ? mainModule.activeSection.id : "" }
}
