import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"

// The seed phrase's backup, as wallets guard it: the words show only after
// the profile's password (a card profile's PIN), asked by the privacy view;
// before "Remove it from the app" the person types three of them picked at
// random, and the removal asks once more. The words are read while they
// show and forgotten when they go; the check asks the view, and leaving the
// page hides the phrase again.
ColumnLayout {
    id: backup
    objectName: "seedPhraseBackup"

    required property QtObject privacy
    property bool cardUser: false
    readonly property alias confirmation: confirmation
    // "asking" while the authentication is under way, "words", "check", and
    // "backedUp" once it is gone from the app.
    readonly property string step: !privacy ? ""
                                 : privacy.mnemonicBackedUp ? "backedUp"
                                 : !privacy.mnemonicShown ? (d.asking ? "asking" : "hidden")
                                 : d.checking ? "check" : "words"

    // Before the authentication starts: the page shows its popup then.
    signal authenticating()

    // The page's popup has gone, answered or not.
    function authenticationEnded() { d.asking = false }

    spacing: 12

    QtObject {
        id: d
        property bool asking: false
        property bool checking: false
        property var words: []
        property int wordCount: 0
        property string problem: ""
    }

    onStepChanged: {
        d.problem = ""
        if (step === "words") {
            d.words = String(privacy.getMnemonic()).split(" ")
            d.wordCount = d.words.length
        } else {
            d.words = []
        }
        if (step === "check") {
            wordCheck.ask(d.wordCount)
            Qt.callLater(wordCheck.focusFirst)
        } else {
            wordCheck.indexes = []
        }
        if (step === "hidden" || step === "backedUp")
            d.checking = false
        if (step === "words" || step === "check") {
            Qt.callLater(backup.reveal)
            revealing.restart()
        }
    }
    // The step's rows are laid out a frame later, and the page grows with them.
    onHeightChanged: if (revealing.running) Qt.callLater(backup.reveal)
    Timer {
        id: revealing
        interval: 500
    }

    // Scrolls the page so that the words, or the boxes, show whole: they
    // open below the button, under the fold of a small window.
    function reveal() {
        for (var view = parent; view; view = view.parent) {
            if (view.contentY === undefined || view.flickableDirection === undefined)
                continue
            var top = backup.mapToItem(view.contentItem, 0, 0).y
            var bottom = top + backup.height
            if (bottom > view.contentY + view.height)
                view.contentY = Math.max(0, Math.min(top, bottom - view.height))
            else if (top < view.contentY)
                view.contentY = top
            return
        }
    }
    onVisibleChanged: if (!visible && privacy && privacy.mnemonicShown) privacy.hideMnemonic()
    Component.onDestruction: if (privacy && privacy.mnemonicShown) privacy.hideMnemonic()

    function remove() {
        confirmation.ask(qsTr("Remove the seed phrase?"),
                         qsTr("This cannot be undone. Once removed, only the words you wrote down can restore this profile and its wallet."),
                         qsTr("Remove"),
                         function() {
                             backup.privacy.removeMnemonic()
                             if (!backup.privacy.mnemonicBackedUp)
                                 d.problem = qsTr("The seed phrase could not be removed. Try again.")
                         })
    }

    VelkorNote {
        objectName: "seedPhraseState"
        Layout.fillWidth: true
        text: {
            switch (backup.step) {
            case "backedUp": return qsTr("Your seed phrase is backed up and no longer kept in the app.")
            case "words": return qsTr("Write these words down in this order and keep them somewhere safe. Anyone who has them can take this profile and its wallet.")
            case "check": return qsTr("Type these words from what you wrote down. Then the seed phrase can be removed from the app.")
            default: return qsTr("Back up your seed phrase: it is the only way to restore this profile and its wallet if this device is lost. "
                                 + "Write it down and keep it safe; then it is removed from the app, and the dot on Settings goes.")
            }
        }
    }

    RowLayout {
        visible: backup.step === "hidden" || backup.step === "asking"
        spacing: 12
        VelkorButton {
            objectName: "showSeedButton"
            text: qsTr("Show seed phrase")
            loading: backup.step === "asking"
            enabled: backup.step === "hidden"
            onClicked: {
                d.asking = true
                backup.authenticating()
                backup.privacy.authenticateToShowMnemonic()
            }
        }
        VelkorNote {
            Layout.fillWidth: true
            text: backup.cardUser ? qsTr("Your card's PIN is asked first.") : qsTr("Your password is asked first.")
        }
    }

    SeedPhraseWords {
        objectName: "seedWords"
        visible: backup.step === "words"
        Layout.fillWidth: true
        words: d.words
    }

    SeedPhraseWordCheck {
        id: wordCheck
        objectName: "seedWordCheck"
        visible: backup.step === "check"
        Layout.fillWidth: true
        check: function(index, word) { return backup.privacy.checkMnemonicWord(index, word) }
        onAccepted: backup.remove()
    }

    RowLayout {
        visible: backup.step === "words" || backup.step === "check"
        spacing: 12
        VelkorButton {
            objectName: backup.step === "words" ? "hideSeedButton" : "seedWordsAgainButton"
            text: backup.step === "words" ? qsTr("Hide seed phrase") : qsTr("Show the words again")
            onClicked: {
                if (backup.step === "words")
                    backup.privacy.hideMnemonic()
                else
                    d.checking = false
            }
        }
        VelkorButton {
            visible: backup.step === "words"
            objectName: "seedWrittenButton"
            text: qsTr("I wrote it down")
            type: VelkorBaseButton.Type.Primary
            onClicked: d.checking = true
        }
        VelkorButton {
            visible: backup.step === "check"
            objectName: "removeSeedButton"
            text: qsTr("Remove it from the app")
            type: VelkorBaseButton.Type.Danger
            enabled: wordCheck.allMatch
            onClicked: backup.remove()
        }
    }

    VelkorNote {
        objectName: "seedPhraseProblem"
        Layout.fillWidth: true
        kind: VelkorNote.Kind.Error
        text: d.problem
    }

    ConfirmationDialog {
        id: confirmation
        objectName: "seedRemovalConfirmation"
    }
}
