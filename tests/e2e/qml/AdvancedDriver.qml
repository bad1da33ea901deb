import QtQuick 2.15

// The test driver's part for the advanced settings page (see TestDriver.qml):
// with "advanced" in the script, {"fleet": a fleet to switch to,
// "tryTelemetry": true to flip the telemetry switch once, "pauseMs": a
// pause on each shown screen, so that it can be pictured}, the settings
// section shows the history-node page and then the advanced page; the result
// lists the history nodes, the fleet in use and the log folder. With "fleet"
// the result is written, the page's picker asks to switch, the confirmation
// is accepted and the app is expected to close; should it stay, the run
// fails with what the page told.
Item {
    id: advancedDriver
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool done: false
    property double holdUntil: 0

    function note(text) {
        driver.shown.push("advanced: " + text)
        console.log("velkor-e2e: advanced: " + text)
    }
    function settings() { return driver.findItem(shell, "settingsSection") }
    function page() { return driver.findItem(shell, "settingsAdvancedPage") }
    function hold(nextStep, ms) {
        holdUntil = Date.now() + (ms !== undefined ? ms : (plan.pauseMs || 0))
        step = nextStep
    }
    function nodeNames() {
        var names = []
        function walk(item) {
            if (!item)
                return
            if (item.objectName === "syncNode" && item.children.length > 0)
                names.push(item.children[0].children[0].text)
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(driver.findItem(shell, "settingsSyncPage"))
        return names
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
        var p = page()
        switch (step) {
        case 0:
            shell.main.setActiveSectionById("profileSettings")
            step = 1
            return false
        case 1:
            if (!settings() || !settings().visible)
                return false
            settings().showPage("sync")
            hold(2)
            return false
        case 2:
            note("history nodes: " + nodeNames().join(","))
            settings().showPage("advanced")
            step = 3
            return false
        case 3:
            if (!p || !p.visible || !p.advanced)
                return false
            note("fleet: " + p.advanced.fleet)
            note("log folder: " + p.advanced.logDir())
            // "tryTelemetry": the telemetry switch is flipped once and the
            // page's answer noted.
            if (plan.tryTelemetry) {
                p.switchTelemetry()
                note("telemetry: " + (p.advanced.isTelemetryEnabled ? "on" : "off") + " " + p.outcome)
            }
            if (!plan.fleet) {
                hold(9)
                return false
            }
            // Written now: a switch that is stored ends the app at once.
            driver.writeResult("FLEET_SWITCH_REQUESTED " + plan.fleet)
            hold(4)
            return false
        case 4:
            if (!p.pickFleet(plan.fleet)) {
                driver.fail("the picker offered no switch to " + plan.fleet)
                return false
            }
            // The confirmation stays up for the pause (at least a moment).
            hold(5, Math.max(plan.pauseMs || 0, 300))
            return false
        case 5:
            p.confirm()
            hold(6, 10000)
            return false
        case 6:
            driver.fail("the app stayed open after switching to " + plan.fleet + ": " + p.outcome)
            return false
        case 9:
            done = true
            return true
        }
        return false
    }
}
