import QtQuick 2.15

// The driver's walk of the settings devices page, with "devices" in the
// script: {"give": a file to write this device's connection string to (after
// confirming the script's password in the shell's popup), "expect": the
// number of devices to wait for, "screenshot": a picture of the page at the
// end, "pauseMs": a pause before it}. The result's "devices" holds the rows
// of the devices view's model at the start and at the end, whether the
// view found the shown connection string valid, and the pairing's progress
// as the page told it.
Item {
    id: devicesDriver
    readonly property string topic: "devices"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property double holdUntil: 0

    readonly property var devices: typeof profileSectionModule !== "undefined" && profileSectionModule
                                   ? profileSectionModule.devicesModule : null

    function where() { return "devices step " + step }
    function record(key, value) { driver.record("devices", key, value) }
    function rows() {
        return driver.rowsOf(devices.model).map(function(r) {
            return { name: r.name, installationId: r.installationId, enabled: r.enabled, current: r.isCurrentDevice }
        })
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
            var entry = driver.shownIn(shell, "settingsPage-devices")
            if (!entry)
                return false
            driver.click(entry)
            step = 2
            return false
        case 2:
            if (!driver.shownIn(shell, "settingsDevicesPage") || !devices || devices.devicesLoading)
                return false
            record("atStart", rows())
            step = plan.give ? 3 : 6
            return false
        case 3:
            if (!driver.press("devicesShowConnectionString", shell))
                return false
            step = 4
            return false
        case 4:
            // The shell's popup asks for the password first.
            if (!driver.type("mondrelPopupPassword", driver.script.password) || !driver.press("mondrelPopupPrimary"))
                return false
            step = 5
            return false
        case 5:
            var connection = driver.textOf("devicesConnectionString", shell)
            if (connection === "")
                return false
            record("connectionStringValid", devices.validateConnectionString(connection) === "")
            driver.writeFile(plan.give, connection)
            step = 6
            return false
        case 6:
            if (devices.model.count < (plan.expect || 1))
                return false
            var state = devices.localPairingState
            if (plan.give && state !== 3 && state !== 2)
                return false
            if (plan.give)
                record("pairing", driver.textOf("devicesPairingProgress", shell))
            record("atEnd", rows())
            holdUntil = Date.now() + (plan.pauseMs || 0)
            step = 7
            return false
        case 7:
            if (!plan.screenshot)
                return true
            step = 8
            shell.grabToImage(function(result) {
                result.saveToFile(plan.screenshot)
                devicesDriver.step = 9
            })
            return false
        case 9:
            return true
        }
        return false
    }
}
