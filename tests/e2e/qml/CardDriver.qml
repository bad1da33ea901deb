import QtQuick 2.15

// The driver's walk of a smart card's PIN change on Settings › Smart card,
// over the simulated card, with "card" in the script: {"pin", "newPin",
// "wrongPin" (six digits each), "name": the card's}. As a person: a new key
// pair is set up on the blank card (its PIN chosen twice, the seed phrase
// written down from the screen and three of its words typed back, the card
// named, its account named); then the card's Change PIN is pressed, a wrong
// PIN typed first and the right one after, and the new PIN chosen twice;
// then Change PIN again proves the card takes the new PIN and the flow is
// cancelled. The result's "card" holds what the popup said at each step:
// "refused" {text, attempts}, "changed" {text} and "newPinTaken" (the step
// the new PIN led to), with "setUp" the page's list once the card was set up.
Item {
    id: cardDriver
    readonly property string topic: "card"
    property var driver: null
    property var shell: null
    property var plan: null
    // "setup", "change", "check", then "done".
    property string phase: "setup"
    property int step: 0
    property var written: []
    property bool pinRefused: false
    property string lastActed: ""
    // Whether the phase's Change PIN was pressed.
    property bool started: false

    function where() { return "card " + phase + " step " + step + " at " + stateNow() }
    function record(key, value) { driver.record(topic, key, value) }
    function page() { return typeof profileSectionModule !== "undefined" ? profileSectionModule.mondrelModule : null }
    function flow() { return page() ? page().mondrelSharedModule : null }
    function stateNow() {
        var f = flow()
        return f && f.currentState ? f.currentState.stateType : ""
    }
    function popupText() { return driver.textOf("mondrelPopupText") }
    function typePin(pin) {
        var field = driver.shownIn(null, "mondrelPopupPin")
        if (!field)
            return false
        field.pinInput = pin
        return true
    }
    function secondary() { return driver.press("mondrelPopupSecondary") }
    function primary() { return driver.press("mondrelPopupPrimary") }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        phase = "setup"
        step = 0
    }

    function tick() {
        switch (step) {
        case 0:
            if (!driver.press("section-profileSettings"))
                return false
            step = 1
            return false
        case 1:
            var entry = driver.shownIn(shell, "settingsPage-mondrel")
            if (!entry)
                return false
            driver.click(entry)
            step = 2
            return false
        case 2:
            if (!driver.shownIn(shell, "settingsMondrelPage") || !driver.press("mondrelRun-runCreateNewMondrelWithNewSeedPhrasePopup"))
                return false
            step = 3
            return false
        case 3:
            return act()
        }
        return false
    }

    // One answer to the step the popup shows, once per step; true once done.
    function act() {
        var state = stateNow()
        if (state === "") {
            if (phase === "setup" && lastActed === "CreatingAccountNewSeedPhraseSuccess") {
                var list = page().mondrelModel
                if (!list || list.count !== 1)
                    return false
                record("setUp", { keyPairs: list.count })
                phase = "change"
                started = false
                lastActed = ""
            } else if (phase === "change" && lastActed === "ChangingMondrelPinSuccess") {
                phase = "check"
                started = false
                lastActed = ""
            }
            if ((phase === "change" || phase === "check") && !started)
                started = startChange()
            return false
        }
        if (!flow() || flow().disablePopup || !driver.shownIn(null, "mondrelPopupCancel"))
            return false
        // A working step moves on by itself; a repeated answer waits for the next step.
        if (state === lastActed && state !== "WrongPin")
            return false
        var done = false
        switch (state) {
        case "RecognizedMondrel":
        case "MondrelInserted":
            done = secondary()
            break
        case "CreatePin":
        case "RepeatPin":
            done = typePin(phase === "setup" ? plan.pin : plan.newPin) && secondary()
            break
        case "PinSet":
        case "PinVerified":
            if (phase === "check") {
                record("newPinTaken", state)
                driver.press("mondrelPopupCancel")
                phase = "done"
                return true
            }
            done = primary()
            break
        case "EnterPin":
            done = typePin(phase === "change" ? plan.wrongPin : phase === "check" ? plan.newPin : plan.pin) && secondary()
            break
        case "WrongPin":
            if (pinRefused)
                return false
            pinRefused = true
            record("refused", { text: popupText(), attempts: driver.textOf("mondrelPopupAttempts"),
                                reset: driver.shownIn(null, "mondrelPopupPrimary") !== null })
            done = typePin(plan.pin) && secondary()
            break
        case "SeedPhraseDisplay":
            var words = []
            for (var i = 0; driver.shownIn(null, "seedPhraseWord" + i); ++i)
                words.push(driver.textOf("seedPhraseWord" + i).replace(/^\d+\.\s+/, ""))
            if (words.length === 0)
                return false
            written = words
            done = primary()
            break
        case "SeedPhraseEnterWords":
            for (var b = 0; driver.shownIn(null, "mondrelSeedWordCheck" + b); ++b) {
                var box = driver.shownIn(null, "mondrelSeedWordCheck" + b)
                var asked = parseInt(String(box.placeholderText).replace(/\D/g, "")) - 1
                box.text = written[asked]
            }
            done = primary()
            break
        case "EnterMondrelName":
            done = driver.type("mondrelPopupName", plan.name) && primary()
            break
        case "ManageMondrelAccounts":
            // Pasted in one go; pressed on a later call, once the name counts.
            if (driver.textOf("mondrelAccountName0") === "")
                driver.type("mondrelAccountName0", "Card spending")
            done = primary()
            break
        case "ChangingMondrelPinSuccess":
            record("changed", { text: popupText() })
            done = primary()
            break
        case "CreatingAccountNewSeedPhraseSuccess":
            done = primary()
            break
        default:
            return false
        }
        if (done)
            lastActed = state
        return false
    }

    // The card's Change PIN, as a person finds it: the key pair's Cards, then
    // the card's button.
    function startChange() {
        if (!driver.shownIn(shell, "mondrelCardRun-changePin") && !driver.press("mondrelShowCards"))
            return false
        return driver.press("mondrelCardRun-changePin")
    }
}
