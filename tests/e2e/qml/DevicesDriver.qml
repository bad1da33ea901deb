import QtQuick 2.15

// The test driver's part for the settings devices page (see TestDriver.qml):
// with "devices" in the script, {"give": a file to write this device's
// connection string to (after confirming the script's password), "expect":
// the number of devices to wait for, "screenshot": a picture of the page at
// the end, "pauseMs": a pause before it}, the driver opens the page, pairs
// as the giving side when asked, waits until the list holds the expected
// devices and reports the list and the pairing in words.
Item {
    id: devicesDriver
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property bool done: false
    property double holdUntil: 0

    function note(text) {
        driver.shown.push("devices: " + text)
        console.log("velkor-e2e: devices: " + text)
    }
    function page() { return driver.findItem(shell, "settingsDevicesPage") }
    function item(name) { return driver.findItem(shell, name) }
    // An item of the authentication popup: its fields are in its content,
    // its buttons in its footer.
    function popupItem(name) {
        var dialog = page().authPopup
        if (!dialog)
            return null
        return driver.findItem(dialog.contentItem, name) || driver.findItem(dialog.footer, name)
    }
    function rows() {
        var found = []
        function walk(it) {
            if (!it)
                return
            if (it.objectName === "deviceName" && it.visible)
                found.push(it.text)
            for (var j = 0; j < it.children.length; ++j)
                walk(it.children[j])
        }
        walk(page())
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
        var p = page()
        switch (step) {
        case 0:
            shell.main.setActiveSectionById("profileSettings")
            step = 1
            return false
        case 1:
            var settings = item("settingsSection")
            if (!settings || !settings.visible)
                return false
            settings.showPage("devices")
            step = 2
            return false
        case 2:
            if (!p || !p.visible || !p.devices || p.devices.devicesLoading)
                return false
            note("listed at start: " + rows().length)
            step = plan.give ? 3 : 6
            return false
        case 3:
            step = 4
            item("devicesShowConnectionString").clicked()
            return false
        case 4:
            var dialog = p.authPopup
            var field = popupItem("mondrelPopupPassword")
            var confirm = popupItem("mondrelPopupPrimary")
            if (!dialog || !dialog.opened || dialog.stateType !== "EnterPassword" || !field || !field.visible
                    || !confirm || !confirm.enabled)
                return false
            field.text = driver.script.password
            confirm.clicked()
            step = 5
            return false
        case 5:
            if (p.connectionString === "")
                return false
            note("connection string valid: " + (p.devices.validateConnectionString(p.connectionString) === ""))
            var xhr = new XMLHttpRequest()
            xhr.open("PUT", "file://" + plan.give)
            xhr.send(p.connectionString)
            step = 6
            return false
        case 6:
            if (rows().length < (plan.expect || 1))
                return false
            if (plan.give && p.pairingState !== 3 && p.pairingState !== 2)
                return false
            if (plan.give)
                note("pairing: " + p.pairingInWords)
            note("listed: " + rows().length)
            holdUntil = Date.now() + (plan.pauseMs || 0)
            step = 7
            return false
        case 7:
            if (!plan.screenshot) {
                done = true
                return true
            }
            step = 8
            shell.grabToImage(function(result) {
                result.saveToFile(plan.screenshot)
                devicesDriver.done = true
            })
            return false
        default:
            return false
        }
    }
}
