import QtQuick 2.15

// The test driver's part for the Discord import wizard (see TestDriver.qml):
// with "discord" in the script, {"folder": an export folder, "name": the new
// community's name, "uncheck": a channel id to leave out, "cancel": true to
// cancel the running import, "pauseMs": a pause on each shown step, so that
// the screen can be pictured (xwd under Xvfb)}, the portal's wizard lists
// the folder's files, checks them, takes the channels, names the community
// and imports it; the result lists what each step showed.
Item {
    id: discordDriver
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool done: false
    property double holdUntil: 0
    property double listWaitUntil: 0

    readonly property var portalModule: typeof communitiesModule !== "undefined" ? communitiesModule : null

    function note(text) {
        driver.shown.push("discord: " + text)
        console.log("velkor-e2e: discord: " + text)
    }
    function portal() { return driver.findItem(shell, "communitiesPortal") }
    function wizard() { return portal() ? portal().discordWizard : null }
    // Stays on the shown screen for the script's pause, then goes on.
    function hold(nextStep) {
        holdUntil = Date.now() + (plan.pauseMs || 0)
        step = nextStep
    }
    // The portal's rows carry their community's name.
    function listed(name) {
        var found = false
        function walk(item) {
            if (!item || found)
                return
            if (item.objectName && item.objectName.indexOf("community-") === 0 && item.communityName === name)
                found = true
            for (var j = 0; j < item.children.length; ++j)
                walk(item.children[j])
        }
        walk(portal())
        return found
    }

    function start(shellItem, script) {
        shell = shellItem
        plan = script
        step = 0
    }

    // One step per call while its condition holds; true once finished.
    function tick() {
        if (done)
            return true
        if (Date.now() < holdUntil)
            return false
        var w = wizard()
        switch (step) {
        case 0:
            shell.main.setActiveSectionById("communitiesPortal")
            step = 1
            return false
        case 1:
            if (!portal() || !portal().visible || !w)
                return false
            w.open()
            w.listFolder(plan.folder)
            step = 2
            return false
        case 2:
            if (w.listing || !w.files || w.files.count === 0)
                return false
            note("files: " + w.fileLines().join(", "))
            hold(3)
            return false
        case 3:
            w.checkFiles()
            step = 4
            return false
        case 4:
            if (!w.checked || w.extracting)
                return false
            note("checked: " + w.fileLines().join(", "))
            note("summary: " + w.checkSummary)
            hold(5)
            return false
        case 5:
            w.step = 1
            if (plan.uncheck)
                portalModule.toggleDiscordChannel(plan.uncheck, false)
            note("channels: " + w.channels.count + ", some selected: " + w.channels.hasSelectedItems)
            hold(6)
            return false
        case 6:
            w.step = 2
            w.fill(plan.name, "Imported from a Discord export")
            hold(7)
            return false
        case 7:
            note("started: " + w.start())
            step = 8
            return false
        case 8:
            if (!plan.cancel) {
                step = 9
                return false
            }
            // The progress is shown for the pause, then the import is cancelled.
            if (w.importing && w.tasks.rowCount() === 0)
                return false
            hold(11)
            return false
        case 11:
            note("cancel pressed: " + w.cancel())
            step = 9
            return false
        case 9:
            if (w.outcome === "")
                return false
            note("outcome: " + w.outcome)
            note("tasks: " + w.taskLines().join(", "))
            hold(10)
            return false
        case 10:
            // The portal lists the new community once the backend reports it.
            if (listWaitUntil === 0)
                listWaitUntil = Date.now() + 20000
            if (!plan.cancel && !listed(plan.name) && Date.now() < listWaitUntil)
                return false
            note("listed: " + listed(plan.name))
            done = true
            return true
        }
        return false
    }
}
