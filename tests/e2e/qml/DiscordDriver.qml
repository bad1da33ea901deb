import QtQuick 2.15

// The driver's walk of the Discord import wizard, with "discord" in the
// script: {"folder": an export folder, "name": the new community's name,
// "uncheck": a channel id to leave out, "cancel": true to cancel the running
// import, "pauseMs": a pause on each shown step, so that the screen can be
// pictured (xwd under Xvfb), "open": a channel to open after the import,
// "openMessages": how many messages it holds, "screenshots": a folder for
// pictures of it, "again": true to make a second community of a server
// imported before}. On the portal's wizard it types the folder and lists its
// files, checks them, leaves one channel out, names the community and
// starts the import (cancelling it with "cancel"); with "open" it then
// opens the community from the wizard, and the channel, and reads its
// messages as the view shows them. The result's "discord" holds the
// wizard's models after each step (files, channels, tasks with the warnings
// each shows), the texts it showed, whether the portal lists the community,
// and the opened channel's messages.
Item {
    id: discordDriver
    readonly property string topic: "discord"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property double holdUntil: 0
    property double listWaitUntil: 0
    property bool grabbing: false

    Conversation {
        id: chat
        driver: discordDriver.driver
    }

    readonly property var portalModule: typeof communitiesModule !== "undefined" ? communitiesModule : null

    function where() { return "discord step " + step }
    function record(key, value) { driver.record("discord", key, value) }
    // Stays on the shown screen for the script's pause, then goes on.
    function hold(nextStep) {
        holdUntil = Date.now() + (plan.pauseMs || 0)
        step = nextStep
    }
    function fileName(path) { return path.substring(path.lastIndexOf("/") + 1) }
    function files() {
        return driver.rowsOf(portalModule.discordFileList).map(function(r) {
            return { name: fileName(r.filePath), error: r.errorMessage, validated: r.validated }
        })
    }
    function listed(name) {
        return driver.rowsOf(portalModule.model).some(function(r) { return r.name === name })
    }
    function find(name) { return driver.shownIn(shell, name) }
    // The open channel's messages, oldest first, with what their rows show:
    // a line's words, a reply's quote and whom it names.
    function shownMessages() {
        var view = find("channelView")
        return chat.messages(view).reverse().map(function(m) {
            var item = driver.shownIn(view, "message-" + m.id)
            var replyName = item ? driver.findIn(item, "replySenderName") : null
            var state = item ? driver.findIn(item, "sendState") : null
            return { contentType: m.contentType, text: m.text, sender: m.sender, quoted: m.quoted,
                     replyTo: m.responseTo !== "" ? replyName ? replyName.text : "(not drawn)" : "",
                     line: m.contentType === 6 && item ? item.text : "", sendState: !!state && state.visible }
        })
    }
    // A picture of the shell, then `nextStep`.
    function snapshot(name, nextStep) {
        step = nextStep
        if (!plan.screenshots)
            return
        grabbing = true
        var taken = shell.grabToImage(function(result) {
            result.saveToFile(plan.screenshots + "/" + (driver.script.theme ? driver.script.theme + "-" : "")
                              + "text" + (driver.script.textSize !== undefined ? driver.script.textSize : "") + "-discord-" + name + ".png")
            grabbing = false
        })
        if (!taken)
            grabbing = false
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    // One step per call while its condition holds; true once finished.
    function tick() {
        if (Date.now() < holdUntil || grabbing)
            return false
        switch (step) {
        case 0:
            if (!driver.press("section-communitiesPortal"))
                return false
            step = 1
            return false
        case 1:
            if (!driver.press("discordImportButton", shell))
                return false
            step = 2
            return false
        case 2:
            if (!driver.type("discordFolderField", plan.folder) || !driver.press("discordListFilesButton"))
                return false
            step = 3
            return false
        case 3:
            if (portalModule.discordFileList.count === 0 || !driver.shownIn(null, "discordCheckFilesButton")
                    || !driver.shownIn(null, "discordCheckFilesButton").enabled)
                return false
            record("listed", files())
            hold(4)
            return false
        case 4:
            if (!driver.press("discordCheckFilesButton"))
                return false
            step = 5
            return false
        case 5:
            var summary = driver.textOf("discordCheckSummary")
            if (summary === "" || portalModule.discordDataExtractionInProgress)
                return false
            record("checked", files())
            record("summary", summary)
            hold(6)
            return false
        case 6:
            if (!driver.press("discordNextButton"))
                return false
            step = 7
            return false
        case 7:
            if (plan.uncheck) {
                var box = driver.shownIn(null, "discordChannel-" + plan.uncheck)
                if (!box)
                    return false
                driver.toggle(box)
            }
            record("channels", driver.rowsOf(portalModule.discordChannels).map(function(r) {
                return { id: r.id, name: r.name, selected: r.selected }
            }))
            hold(8)
            return false
        case 8:
            if (!driver.press("discordNextButton"))
                return false
            step = 9
            return false
        case 9:
            if (!driver.type("discordNameField", plan.name)
                    || !driver.type("discordDescriptionField", "Imported from a Discord export"))
                return false
            // A server imported before is said so; "again" ticks that a
            // second community is made of it.
            var before = driver.shownIn(null, "discordImportedBefore")
            record("importedBefore", before ? before.text : "")
            if (before && plan.again) {
                var again = driver.shownIn(null, "discordImportAgain")
                if (!again)
                    return false
                driver.toggle(again)
            }
            hold(10)
            return false
        case 10:
            if (!driver.press("discordStartButton"))
                return false
            step = plan.cancel ? 11 : 13
            return false
        case 11:
            // The progress is shown for the pause, then the import is cancelled.
            if (!driver.shownIn(null, "discordCancelImportButton") || portalModule.discordImportTasks.rowCount() === 0)
                return false
            hold(12)
            return false
        case 12:
            record("cancelPressed", driver.press("discordCancelImportButton"))
            step = 13
            return false
        case 13:
            var outcome = driver.textOf("discordOutcome")
            if (outcome === "")
                return false
            record("outcome", outcome)
            record("cancelled", portalModule.discordImportCancelled)
            record("tasks", driver.rowsOf(portalModule.discordImportTasks).map(function(r) {
                return { type: r.type, progress: r.progress, state: r.state, stopped: r.stopped,
                         shown: driver.rowsOf(r.errors).map(function(e) { return e.message }) }
            }))
            snapshot("outcome", 14)
            hold(14)
            return false
        case 14:
            // The portal lists the new community once the backend reports it.
            if (listWaitUntil === 0)
                listWaitUntil = Date.now() + 20000
            if (!plan.cancel && !listed(plan.name) && Date.now() < listWaitUntil)
                return false
            record("communityListed", listed(plan.name))
            if (!plan.open || plan.cancel)
                return true
            step = 15
            return false
        case 15:
            // The wizard's own button opens the community and closes it.
            if (!driver.press("discordOpenCommunityButton"))
                return false
            step = 16
            return false
        case 16:
            var channel = find("channel-" + plan.open)
            if (!channel || driver.shownIn(null, "discordImportWizard"))
                return false
            channel.clicked(null)
            step = 17
            return false
        case 17:
            var view = find("channelView")
            if (!view || !view.messages || view.messages.loading || chat.messages(view).length < plan.openMessages)
                return false
            hold(18)
            return false
        case 18:
            record("opened", shownMessages())
            snapshot("channel", 19)
            return false
        case 19:
            // The older half, scrolled to.
            var list = driver.findIn(find("channelView"), "messageList")
            if (list)
                list.positionViewAtEnd()
            hold(20)
            return false
        case 20:
            record("openedTop", shownMessages())
            snapshot("channel-older", 21)
            return false
        case 21:
            return true
        }
        return false
    }
}
