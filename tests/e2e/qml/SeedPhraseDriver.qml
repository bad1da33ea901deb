import QtQuick 2.15

// The driver's walk of the seed phrase's backup on the privacy page, with
// "seedPhrase" in the script: {"password": the profile's, "remove": true to
// go on to the removal; without it only the state is read}. As a person: the
// phrase is asked for and the password popup cancelled, then asked for
// again, a wrong password typed and then the right one; the words shown are
// written down (read while they show), three asked back, one first wrong;
// the removal is asked for, cancelled at its question, asked again and
// confirmed. The result's "seedPhrase" holds what each step showed: counts
// and texts, never a word.
Item {
    id: seedDriver
    readonly property string topic: "seedPhrase"
    property var driver: null
    property var shell: null
    property var plan: null
    property int step: 0
    property var written: []

    function where() { return "seed phrase step " + step }
    function record(key, value) { driver.record("seedPhrase", key, value) }
    function privacy() { return profileSectionModule.privacyModule }
    function backup() { return driver.shownIn(shell, "seedPhraseBackup") }
    function popupShown() { return driver.shownIn(null, "mondrelPopupPassword") !== null }
    function settingsDot() {
        var row = driver.shownIn(shell, "settingsPage-privacy")
        return row !== null && row.badge.visible
    }
    function state(extra) {
        var seen = { step: backup() ? backup().step : "", shown: privacy().mnemonicShown,
                     backedUp: privacy().mnemonicBackedUp, wordHandedOut: privacy().getMnemonicWordAtIndex(0) !== "",
                     told: driver.textOf("seedPhraseState", shell), dot: settingsDot() }
        for (var key in extra)
            seen[key] = extra[key]
        return seen
    }
    function picture(name, next, item) { driver.picture("SeedPhrase-" + name, next, item) }
    function box(row) { return driver.shownIn(shell, "seedWordCheck" + row) }

    function start(driverItem, shellItem, script) {
        driver = driverItem
        shell = shellItem
        plan = script
        step = 0
    }

    // One step per call while its condition holds; true once finished.
    function tick() {
        switch (step) {
        case 0:
            if (!driver.press("section-profileSettings"))
                return false
            step = 1
            return false
        case 1:
            var entry = driver.shownIn(shell, "settingsPage-privacy")
            if (!entry)
                return false
            driver.click(entry)
            step = 2
            return false
        case 2:
            if (!backup() || !privacy())
                return false
            record("atFirst", state())
            if (!plan.remove)
                return true
            step = 3
            picture("hidden", function() { seedDriver.step = 3 })
            return false
        case 3:
            if (!driver.press("showSeedButton", shell))
                return false
            step = 4
            return false
        case 4:
            // The popup asks for the password; cancelled, nothing shows.
            if (!popupShown() || !driver.press("mondrelPopupCancel"))
                return false
            step = 5
            return false
        case 5:
            if (popupShown() || backup().step !== "hidden")
                return false
            record("afterCancel", state())
            driver.press("showSeedButton", shell)
            step = 6
            return false
        case 6:
            if (!popupShown())
                return false
            step = 7
            picture("password", function() { seedDriver.step = 7 }, driver.popupOf(driver.shownIn(null, "mondrelPopupPassword")))
            return false
        case 7:
            if (!driver.type("mondrelPopupPassword", "not the password") || !driver.press("mondrelPopupPrimary"))
                return false
            step = 8
            return false
        case 8:
            var refusal = driver.textOf("mondrelPopupFlag8")
            if (refusal === "")
                return false
            record("afterWrongPassword", state({ popupTold: refusal }))
            driver.type("mondrelPopupPassword", plan.password)
            driver.press("mondrelPopupPrimary")
            step = 9
            return false
        case 9:
            if (popupShown() || backup().step !== "words")
                return false
            // Written down as a person does, from the screen.
            var words = []
            for (var i = 0; driver.shownIn(shell, "seedPhraseWord" + i); ++i)
                words.push(driver.textOf("seedPhraseWord" + i, shell).replace(/^\d+\.\s+/, ""))
            written = words
            record("shown", state({ wordsShown: words.length,
                                    asTheViewHasThem: words.join(" ") === privacy().getMnemonic() }))
            step = 10
            picture("words", function() { seedDriver.step = 10 })
            return false
        case 10:
            if (!driver.press("seedWrittenButton", shell))
                return false
            step = 11
            return false
        case 11:
            var check = driver.shownIn(shell, "seedWordCheck")
            if (!check || !box(0))
                return false
            var asked = check.indexes
            // Typed into the first box, as a person does after clicking it,
            // whether or not the page has given it the focus yet.
            box(0).input.edit.forceActiveFocus()
            driver.type("seedWordCheck0", "not-a-word", shell)
            box(1).input.edit.forceActiveFocus()
            record("check", state({ asked: asked.length, wordsOnScreen: driver.shownIn(shell, "seedPhraseWord0") !== null,
                                    toldWrong: driver.shownIn(shell, "seedWordCheck0Wrong") !== null,
                                    removable: driver.shownIn(shell, "removeSeedButton").enabled }))
            for (var row = 0; row < asked.length; ++row)
                driver.type("seedWordCheck" + row, written[asked[row]], shell)
            step = 12
            picture("check", function() { seedDriver.step = 12 })
            return false
        case 12:
            if (!driver.press("removeSeedButton", shell))
                return false
            step = 13
            return false
        case 13:
            var question = backup().confirmation
            if (!question.opened || !driver.shownIn(null, "confirmationText"))
                return false
            record("question", { title: question.headerSettings.title, text: driver.textOf("confirmationText") })
            step = 14
            picture("question", function() { seedDriver.step = 14 }, driver.popupOf(driver.shownIn(null, "confirmationText")))
            return false
        case 14:
            if (!driver.press("confirmationCancel"))
                return false
            step = 15
            return false
        case 15:
            if (driver.shownIn(null, "confirmationText"))
                return false
            record("afterQuestionCancelled", state())
            driver.press("removeSeedButton", shell)
            step = 16
            return false
        case 16:
            if (!driver.press("confirmationConfirm"))
                return false
            step = 17
            return false
        case 17:
            if (!privacy().mnemonicBackedUp)
                return false
            record("removed", state())
            step = 18
            picture("backed-up", function() { seedDriver.step = 18 })
            return false
        case 18:
            return true
        }
        return false
    }
}
