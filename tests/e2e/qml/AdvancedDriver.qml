import QtQuick 2.15

// The driver's walk of the advanced settings, with "advanced" in the
// script: {"fleet": a fleet to switch to, "tryTelemetry": true to flip the
// telemetry switch once, "pauseMs": a pause on each shown screen, so that it
// can be pictured}. The settings section shows the history-node page, then
// the advanced page. With "fleet" the result is written first (outcome
// "FLEET_SWITCH_REQUESTED"), the fleet is picked in the page's picker, the
// confirmation is pressed and the app is expected to close; should it stay,
// the walk fails with what the page told. The result's "advanced" holds the
// history nodes of the sync view's model, and the fleet, log folder and
// telemetry state the page showed.
Item {
    id: advancedDriver
    readonly property string topic: "advanced"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property double holdUntil: 0

    function where() { return "advanced step " + step }
    function record(key, value) { driver.record("advanced", key, value) }
    function hold(nextStep, ms) {
        holdUntil = Date.now() + (ms !== undefined ? ms : (plan.pauseMs || 0))
        step = nextStep
    }
    function openPage(key) {
        var entry = driver.shownIn(shell, "settingsPage-" + key)
        if (entry)
            driver.click(entry)
        return entry !== null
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
            if (!driver.press("section-profileSettings"))
                return false
            step = 1
            return false
        case 1:
            if (!openPage("sync"))
                return false
            step = 2
            return false
        case 2:
            var sync = profileSectionModule.syncModule
            if (!driver.shownIn(shell, "settingsSyncPage") || !sync || !sync.model || sync.model.count === 0)
                return false
            record("historyNodes", driver.rowsOf(sync.model).map(function(r) { return r.name }))
            hold(3)
            return false
        case 3:
            if (!openPage("advanced"))
                return false
            step = 4
            return false
        case 4:
            var picker = driver.shownIn(shell, "advancedFleetPicker")
            if (!picker || picker.displayText === "")
                return false
            record("fleet", picker.displayText)
            record("logFolder", driver.textOf("advancedLogFolder", shell))
            // "tryTelemetry": the switch is flipped once and the page's answer read.
            if (plan.tryTelemetry) {
                var telemetry = driver.shownIn(shell, "advancedTelemetry")
                driver.toggle(telemetry)
                record("telemetry", { on: telemetry.checked, told: driver.textOf("advancedOutcome", shell) })
            }
            if (!plan.fleet) {
                hold(9)
                return false
            }
            // Written now: a switch that is stored ends the app at once.
            driver.writeResult("FLEET_SWITCH_REQUESTED")
            hold(5)
            return false
        case 5:
            var fleets = driver.shownIn(shell, "advancedFleetPicker")
            var at = fleets.find(plan.fleet)
            if (at < 0) {
                driver.fail("the picker offers no " + plan.fleet)
                return false
            }
            fleets.activated(at)
            // The confirmation stays up for the pause (at least a moment).
            hold(6, Math.max(plan.pauseMs || 0, 300))
            return false
        case 6:
            if (!driver.press("advancedConfirmButton")) {
                driver.fail("no confirmation to switch to " + plan.fleet)
                return false
            }
            hold(7, 10000)
            return false
        case 7:
            driver.fail("the app stayed open after switching to " + plan.fleet + ": "
                        + driver.textOf("advancedOutcome", shell))
            return false
        case 9:
            return true
        }
        return false
    }
}
