import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1

import "qrc:/settings"

// The seed phrase's backup: no word is read before the authentication the
// view asks for; the removal waits for three words typed back and asks once
// more; leaving the page hides the phrase.
TestCase {
    id: testCase
    name: "SeedPhraseBackup"
    when: windowShown
    visible: true
    width: 900
    height: 700

    readonly property var phrase: ["abandon", "ability", "able", "about", "above", "absent",
                                   "absorb", "abstract", "absurd", "abuse", "access", "accident"]

    FakeView {
        id: fakePrivacy
        of: "main/profile_section/privacy"
        property bool mnemonicBackedUp: false
        property bool mnemonicShown: false
        property var calls: []
        notOnView: ["calls"]
        function authenticateToShowMnemonic() { calls.push("authenticate") }
        function hideMnemonic() { calls.push("hide"); mnemonicShown = false }
        function getMnemonic() {
            calls.push("read")
            return mnemonicShown ? testCase.phrase.join(" ") : ""
        }
        function checkMnemonicWord(index, word) {
            return mnemonicShown && testCase.phrase[index] === word.trim().toLowerCase()
        }
        function removeMnemonic() {
            calls.push("remove")
            mnemonicShown = false
            mnemonicBackedUp = true
        }
    }

    Component {
        id: backupComponent
        SeedPhraseBackup { width: 600; privacy: fakePrivacy }
    }

    function init() {
        fakePrivacy.mnemonicBackedUp = false
        fakePrivacy.mnemonicShown = false
        fakePrivacy.calls = []
    }
    function cleanup() { Theme.updateFontSize(Theme.FontSizeM) }

    function made() {
        var backup = createTemporaryObject(backupComponent, testCase)
        verify(backup !== null)
        return backup
    }
    // Shown as the view answers a good authentication.
    function shown() {
        var backup = made()
        press(backup, "showSeedButton")
        fakePrivacy.mnemonicShown = true
        backup.authenticationEnded()
        compare(backup.step, "words")
        return backup
    }
    function checking() {
        var backup = shown()
        press(backup, "seedWrittenButton")
        compare(backup.step, "check")
        return backup
    }
    // Clicks a shown button once its row is laid out.
    function press(backup, name) {
        var button = findChild(backup, name)
        verify(button !== null && button.visible, name)
        waitForItemPolished(backup)
        waitForItemPolished(button.parent)
        mouseClick(button)
    }
    function box(backup, row) { return findChild(backup, "seedWordCheck" + row) }
    function typeInto(field, text) {
        field.input.edit.forceActiveFocus()
        field.text = ""
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }
    function asked(backup) { return findChild(backup, "seedWordCheck").indexes }

    function test_noWordIsReadBeforeTheAuthentication() {
        var backup = made()
        var authenticating = 0
        backup.authenticating.connect(function() { ++authenticating })
        compare(backup.step, "hidden")
        verify(!findChild(backup, "seedWords").visible)
        press(backup, "showSeedButton")
        compare(authenticating, 1)
        compare(fakePrivacy.calls, ["authenticate"])
        compare(backup.step, "asking")
        verify(!findChild(backup, "showSeedButton").enabled)
        // The popup cancelled: no answer, still hidden, nothing read.
        backup.authenticationEnded()
        compare(backup.step, "hidden")
        verify(findChild(backup, "showSeedButton").enabled)
        compare(fakePrivacy.calls, ["authenticate"])

        press(backup, "showSeedButton")
        fakePrivacy.mnemonicShown = true
        backup.authenticationEnded()
        compare(backup.step, "words")
        compare(fakePrivacy.calls, ["authenticate", "authenticate", "read"])
        verify(findChild(backup, "seedWords").visible)
        compare(findChild(backup, "seedPhraseWord0").text, "1.  abandon")
        compare(findChild(backup, "seedPhraseWord11").text, "12.  accident")

        press(backup, "hideSeedButton")
        compare(backup.step, "hidden")
        compare(findChild(backup, "seedWords").words.length, 0)
    }

    function test_threeWordsArePickedAtRandomAndTheWordsGo() {
        var seen = {}
        for (var run = 0; run < 8; ++run) {
            init()
            var backup = checking()
            var indexes = asked(backup)
            compare(indexes.length, 3)
            for (var i = 0; i < 3; ++i) {
                verify(indexes[i] >= 0 && indexes[i] < 12, JSON.stringify(indexes))
                if (i > 0)
                    verify(indexes[i] > indexes[i - 1], JSON.stringify(indexes))
            }
            seen[indexes.join(",")] = true
            // The words are not on the screen while they are typed back.
            verify(!findChild(backup, "seedWords").visible)
            compare(findChild(backup, "seedWords").words.length, 0)
            backup.destroy()
        }
        verify(Object.keys(seen).length > 1, JSON.stringify(seen))
    }

    function test_removalWaitsForTheWordsAndAsksOnceMore() {
        var backup = checking()
        var indexes = asked(backup)
        var remove = findChild(backup, "removeSeedButton")
        waitForItemPolished(backup)
        waitForItemPolished(remove.parent)
        tryVerify(function() { return box(backup, 0).input.edit.activeFocus })
        verify(!remove.enabled)

        // A wrong word is told once the person moves on; Return moves on.
        typeInto(box(backup, 0), "zoo")
        verify(!findChild(backup, "seedWordCheck0Wrong").visible)
        keyClick(Qt.Key_Return)
        verify(findChild(backup, "seedWordCheck0Wrong").visible)
        verify(box(backup, 1).input.edit.activeFocus)
        typeInto(box(backup, 0), " " + phrase[indexes[0]].toUpperCase())
        verify(box(backup, 0).parent.matches)
        verify(!findChild(backup, "seedWordCheck0Wrong").visible)
        typeInto(box(backup, 1), phrase[indexes[1]])
        verify(!remove.enabled)
        typeInto(box(backup, 2), phrase[indexes[2]])
        verify(remove.enabled)

        // Asked once more, and told it cannot be undone; Cancel keeps it.
        mouseClick(remove)
        var dialog = findChild(backup, "seedRemovalConfirmation")
        tryVerify(function() { return dialog.opened })
        verify(dialog.text.indexOf("cannot be undone") >= 0, dialog.text)
        mouseClick(findChild(dialog.footer, "confirmationCancel"))
        tryVerify(function() { return !dialog.opened })
        verify(fakePrivacy.calls.indexOf("remove") < 0)
        compare(backup.step, "check")

        // Return in the last box, all words right, asks too.
        box(backup, 2).input.edit.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryVerify(function() { return dialog.opened })
        mouseClick(findChild(dialog.footer, "confirmationConfirm"))
        tryVerify(function() { return !dialog.opened })
        compare(fakePrivacy.calls.filter(function(c) { return c === "remove" }).length, 1)
        compare(backup.step, "backedUp")
        compare(findChild(backup, "seedPhraseState").text,
                "Your seed phrase is backed up and no longer kept in the app.")
    }

    function test_backToTheWordsStartsTheCheckAfresh() {
        var backup = checking()
        typeInto(box(backup, 0), phrase[asked(backup)[0]])
        press(backup, "seedWordsAgainButton")
        compare(backup.step, "words")
        verify(findChild(backup, "seedWords").visible)
        press(backup, "seedWrittenButton")
        compare(box(backup, 0).text, "")
        verify(!findChild(backup, "removeSeedButton").enabled)
    }

    function test_leavingThePageHidesThePhrase() {
        var backup = shown()
        backup.visible = false
        compare(fakePrivacy.calls[fakePrivacy.calls.length - 1], "hide")
        compare(backup.step, "hidden")
    }

    // At the largest text the boxes hold their words and fewer fit a row.
    function test_theWordsFitTheirBoxes_data() {
        return [{ tag: "default", size: Theme.FontSizeM }, { tag: "largest", size: Theme.FontSizeXXL }]
    }
    function test_theWordsFitTheirBoxes(data) {
        Theme.updateFontSize(data.size)
        var backup = shown()
        var grid = findChild(backup, "seedWords")
        waitForItemPolished(backup)
        tryVerify(function() { return grid.width > 0 })
        verify(grid.columns >= 2 && grid.columns <= 4, grid.columns)
        verify(grid.width <= backup.width)
        for (var i = 0; i < phrase.length; ++i) {
            var word = findChild(backup, "seedPhraseWord" + i)
            verify(word.x + word.implicitWidth <= word.parent.width - 4, word.text)
            verify(word.implicitHeight < word.parent.height, word.text)
        }
    }
}
