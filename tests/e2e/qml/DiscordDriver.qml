import QtQuick 2.15

// The driver's walk of the Discord import wizard, with "discord" in the
// script: {"folder": an export folder, "name": the new community's name,
// "uncheck": a channel id to leave out, "cancel": true to cancel the running
// import, "pauseMs": a pause on each shown step, so that the screen can be
// pictured (xwd under Xvfb)}. On the portal's wizard it types the folder and
// lists its files, checks them, leaves one channel out, names the community
// and starts the import (cancelling it with "cancel"). The result's
// "discord" holds the wizard's models after each step (files, channels,
// tasks), the texts it showed, and whether the portal lists the community.
Item {
    id: discordDriver
    readonly property string topic: "discord"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property double holdUntil: 0
    property double listWaitUntil: 0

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

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    // One step per call while its condition holds; true once finished.
    function tick() {
        if (Date.now() < holdUntil)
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
                return { type: r.type, progress: r.progress, state: r.state, stopped: r.stopped }
            }))
            hold(14)
            return false
        case 14:
            // The portal lists the new community once the backend reports it.
            if (listWaitUntil === 0)
                listWaitUntil = Date.now() + 20000
            if (!plan.cancel && !listed(plan.name) && Date.now() < listWaitUntil)
                return false
            record("communityListed", listed(plan.name))
            return true
        }
        return false
    }
}
