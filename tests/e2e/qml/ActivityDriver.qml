import QtQuick 2.15

// The test driver's part for the activity centre, run by the community
// driver's joiner: `acceptContactRequest` accepts the owner's contact request
// in the panel's Contact requests group; `openMention` clicks the owner's
// mention holding `word`, checks that the channel opens at the message, then
// marks everything read (the owner's reply is left unread) and checks the
// badge. Each is called once per tick
// and answers true once finished.
QtObject {
    id: activityDriver
    property var host: null  // the community driver
    property string peer: "" // the owner's chat key
    property int step: 0
    property string noticeId: ""
    property string messageId: ""
    property int waits: 0
    property string chatOfMention: ""

    function note(text) { host.note("activity: " + text) }
    function panel() { return host.shell.activityPanel }
    function contacts() {
        return typeof profileSectionModule !== "undefined" && profileSectionModule
                ? profileSectionModule.contactsModule : null
    }
    // The first row of the panel that passes `test`.
    function rowWhere(test) {
        var rows = panel().rows
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.get(i)
            if (test(row))
                return row
        }
        return null
    }
    function rowItem(id) { return host.driver.findItem(panel().contentItem, "notification-" + id) }
    function badge() { return host.find("activityCenterButton") }
    // A picture of the item (the panel when none is named), then the step.
    // The window's own root cannot be grabbed from here.
    function picture(name, nextStep, item) {
        var folder = host.plan.screenshots
        var target = item ? item : panel().contentItem
        if (!folder || !target) {
            step = nextStep
            return
        }
        step = -1  // no step while the picture is taken
        var taken = target.grabToImage(function (result) {
            result.saveToFile(folder + "/joiner-" + name + ".png")
            step = nextStep
        })
        if (!taken)
            step = nextStep
    }

    function acceptContactRequest() {
        switch (step) {
        case 0:
            panel().open()
            panel().setGroup(5)
            step = 1
            return false
        case 1:
            var request = rowWhere(function (r) { return r.notificationType === 5 && r.author === peer })
            var item = request ? rowItem(request.id) : null
            if (!item || !host.driver.findItem(item, "acceptButton").visible)
                return false
            noticeId = request.id
            note("contact request in the panel: " + host.driver.findItem(item, "notificationTitle").text)
            picture("contact-request", 2)
            return false
        case 2:
            host.driver.findItem(rowItem(noticeId), "acceptButton").clicked()
            step = 3
            return false
        case 3:
            if (!contacts() || !contacts().isMyMutualContact(peer))
                return false
            note("contact request accepted, row left: " + (rowItem(noticeId) === null))
            panel().setGroup(0)
            panel().close()
            step = 10
            return true
        }
        return step === 10
    }

    function openMention(word, communityId, channelId) {
        switch (step) {
        case 10:
            panel().open()
            panel().setGroup(1)
            step = 11
            return false
        case 11:
            var mention = rowWhere(function (r) {
                return r.notificationType === 3 && r.message && r.message.unparsedText.indexOf(word) >= 0
            })
            if (!mention || !rowItem(mention.id))
                return false
            noticeId = mention.id
            messageId = mention.message.id
            chatOfMention = mention.chatId
            note("mention in the panel: " + host.driver.findItem(rowItem(noticeId), "notificationTitle").text
                 + ", section " + (mention.sectionId === communityId ? "the community" : mention.sectionId))
            picture("mention", 12)
            return false
        case 12:
            host.driver.findItem(rowItem(noticeId), "openNotificationArea").clicked(null)
            step = 13
            return false
        case 13:
            var view = host.channelView()
            if (panel().opened || host.shell.activeId !== communityId || !host.ready(channelId)
                    || view.landedMessageId !== messageId) {
                // Now and then, what the wait still lacks.
                if (++waits % 200 === 0)
                    note("waiting to land: panel open " + panel().opened + ", section " + host.shell.activeId
                         + ", channel ready " + host.ready(channelId) + ", landed '" + view.landedMessageId
                         + "', searching " + (view.messages ? view.messages.messageSearchOngoing : "?")
                         + ", mention " + messageId + " in " + chatOfMention + ", channel " + channelId
                         + ", landed text " + (view.landedMessageId !== "" ? JSON.parse(view.messages.getMessageByIdAsJson(view.landedMessageId) || "{}").unparsedText : ""))
                return false
            }
            note("mention opened the channel at the message")
            picture("landed", 14, host.shell)
            return false
        case 14:
            panel().open()
            panel().setGroup(0)
            step = 15
            return false
        case 15:
            // The owner's reply to the joiner is still unread.
            if (!panel().opened || !rowWhere(function (r) { return r.notificationType === 4 && !r.read }))
                return false
            note("unread before marking: " + activityCenterModule.unreadActivityCenterNotificationsCount
                 + ", badge " + badge().unreadNotificationsCount)
            host.driver.findItem(panel().contentItem, "markAllReadButton").clicked()
            step = 16
            return false
        case 16:
            if (activityCenterModule.unreadActivityCenterNotificationsCount !== 0
                    || badge().unreadNotificationsCount !== 0)
                return false
            note("all marked read, badge cleared")
            picture("all-read", 17)
            return false
        case 17:
            panel().close()
            step = 18
            return true
        }
        return step === 18
    }
}
