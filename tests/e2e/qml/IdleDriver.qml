import QtQuick 2.15

// The driver's part for the at-rest benchmark, with "idle" in the script:
// {"section": "chat" or "wallet", "seededChat": the chat to open for
// "chat", "settleMs": how long the section is left alone before the rest,
// "restMs": how long the rest lasts}. It shows the section as a person
// does, lets it settle, marks "velkor-e2e-stage: resting" on standard error
// and has the test driver stop its own timers for the rest, so that the
// program wakes only for what it does itself; the walk ends after it.
Item {
    id: idleDriver
    readonly property string topic: "idle"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property double settleUntil: 0

    function where() { return "idle step " + step }
    function ready(v, chatId) {
        return v && v.content && v.content.getMyChatId() === chatId && v.messages && !v.messages.loading
    }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    // One step per call while its condition holds; true once the rest is over.
    function tick() {
        switch (step) {
        case 0:
            // The profile opens where the last run left it: the section's
            // button first.
            var personal = driver.rowsOf(mainModule.sectionsModel).filter(function(r) { return r.sectionType === 0 })
            var button = plan.section === "wallet" ? "section-wallet"
                                                   : personal.length > 0 ? "section-" + personal[0].id : ""
            if (button === "" || !driver.press(button))
                return false
            step = plan.section === "wallet" ? 1 : 4
            return false
        case 4:
            var row = driver.shownIn(shell, "chat-" + plan.seededChat)
            if (!row)
                return false
            row.clicked(null)
            step = 1
            return false
        case 1:
            if (plan.section === "wallet" ? !driver.shownIn(shell, "walletSection")
                                          : !ready(driver.shownIn(shell, "chatView"), plan.seededChat))
                return false
            settleUntil = Date.now() + (plan.settleMs || 3000)
            step = 2
            return false
        case 2:
            if (Date.now() < settleUntil)
                return false
            driver.record("idle", "restedIn", plan.section)
            console.log("velkor-e2e-stage: resting")
            step = 3
            driver.rest(plan.restMs || 20000)
            return false
        case 3:
            return true
        }
        return false
    }
}
