import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"

// The smart-card popup's steps for seed phrases, for moving a key pair onto a
// card and for a card's accounts: their layouts (as MondrelPopup reads them)
// and what they show. `flow` is the popup's module view. A seed phrase is
// read only while its display step shows and forgotten when it goes.
ColumnLayout {
    id: steps

    property QtObject flow: null
    property string stateType: "NoState"
    property string flowType: "General"

    // Primary waits for a picked key pair, a typed phrase, the checked
    // words and named accounts.
    readonly property bool primaryReady: {
        switch (stateType) {
        case "SelectExistingKeyPair": return keySteps.pickedKeyUid !== ""
        case "EnterSeedPhrase":
        case "WrongSeedPhrase": return keySteps.typedPhrase !== "" && phraseInput.problem === ""
        case "SeedPhraseEnterWords": return wordChecks.allMatch
        case "ManageMondrelAccounts": return keySteps.unnamedAccounts === 0
        default: return true
        }
    }

    // The phrase boxes, and the four buttons of the accounts step, need a
    // wider popup than its other steps.
    readonly property int wantedWidth: stateType === "EnterSeedPhrase" || stateType === "WrongSeedPhrase"
                                       || stateType === "ManageMondrelAccounts" ? 640 : 0
    readonly property bool importing: flowType === "ImportFromMondrel"
    readonly property var layouts: ({
        "SelectExistingKeyPair": { title: qsTr("Move a key pair to a card"), text: qsTr("Pick the key pair whose keys the card will hold. The app keeps no copy of them afterwards."), primary: qsTr("Continue") },
        "EnterSeedPhrase": { title: qsTr("Seed phrase"), text: steps.flowType === "SetupNewMondrelOldSeedPhrase" ? qsTr("Type the seed phrase to set the card up with.") : qsTr("Type the seed phrase of the key pair."), primary: qsTr("Continue") },
        "WrongSeedPhrase": { title: qsTr("Seed phrase"), text: steps.flowType === "SetupNewMondrelOldSeedPhrase" ? qsTr("That is not a valid seed phrase. Check the words and try again.") : qsTr("That seed phrase was not accepted. Check the words and try again."), primary: qsTr("Try again") },
        "SeedPhraseAlreadyInUse": { title: qsTr("Key pair already known"), text: qsTr("This key pair is already in your wallet or on a card. Nothing was changed."), primary: qsTr("Done"), secondary: qsTr("Show wallet") },
        "SeedPhraseDisplay": { title: qsTr("Write down your seed phrase"), text: qsTr("Write these words down in this order and keep them somewhere safe. They are shown only now."), primary: qsTr("I wrote them down") },
        "SeedPhraseEnterWords": { title: qsTr("Check your seed phrase"), text: qsTr("Type the words asked for, from what you wrote down."), primary: qsTr("Continue") },
        "MigratingKeyPair": { title: qsTr("Moving the key pair"), text: qsTr("Moving the key pair onto the card… keep it in the reader."), busy: true, working: true },
        "KeyPairMigrateSuccess": { title: qsTr("Key pair moved"), text: qsTr("The key pair is on the card now."), primary: qsTr("Done") },
        "KeyPairMigrateFailure": { title: qsTr("Key pair not moved"), text: qsTr("The key pair could not be moved onto the card. It stays in the app as it was."), primary: qsTr("Close") },
        "ManageMondrelAccounts": steps.importing
            ? { title: qsTr("Card accounts"), text: qsTr("Name the card's accounts and pick their colours. Continue takes the next one."), primary: qsTr("Continue") }
            : { title: qsTr("Card accounts"), text: qsTr("Name the key pair's accounts and pick their colours."), primary: qsTr("Create accounts"), secondary: qsTr("Add account") },
        "CreatingAccountNewSeedPhrase": { title: qsTr("Creating accounts"), text: qsTr("Creating the accounts… keep the card in the reader."), busy: true, working: true },
        "CreatingAccountOldSeedPhrase": { title: qsTr("Creating accounts"), text: qsTr("Creating the accounts… keep the card in the reader."), busy: true, working: true },
        "CreatingAccountNewSeedPhraseSuccess": { title: qsTr("Card ready"), text: qsTr("The card is set up and its accounts are in your wallet."), primary: qsTr("Done") },
        "CreatingAccountOldSeedPhraseSuccess": { title: qsTr("Card ready"), text: qsTr("The card is set up and its accounts are in your wallet."), primary: qsTr("Done") },
        "CreatingAccountNewSeedPhraseFailure": { title: qsTr("Card not set up"), text: qsTr("The card's accounts could not be created. Try again with the card in the reader."), primary: qsTr("Close") },
        "CreatingAccountOldSeedPhraseFailure": { title: qsTr("Card not set up"), text: qsTr("The card's accounts could not be created. Try again with the card in the reader."), primary: qsTr("Close") },
        "ImportingFromMondrel": { title: qsTr("Importing"), text: qsTr("Adding the card's accounts to your wallet…"), busy: true, working: true },
        "ImportingFromMondrelSuccess": { title: qsTr("Card imported"), text: qsTr("The card's accounts are in your wallet."), primary: qsTr("Done"), secondary: qsTr("Show wallet") },
        "ImportingFromMondrelFailure": { title: qsTr("Card not imported"), text: qsTr("The card's accounts could not be added to your wallet."), primary: qsTr("Close") }
    })

    readonly property var colourIds: ["primary", "purple", "orange", "army", "turquoise", "sky", "yellow", "pink", "copper", "camel", "magenta"]

    function colourOf(id) {
        var c = Theme.palette.customisationColors
        return id === "primary" || !c[id] ? c.blue : c[id]
    }

    // Called by the popup whenever another step shows (`shown` is its type:
    // the binding of `stateType` may not have followed yet).
    function stepShown(shown) {
        phraseInput.text = ""
        keySteps.typedPhrase = ""
        keySteps.shownWords = shown === "SeedPhraseDisplay" && flow ? String(flow.getMnemonic()).split(" ") : []
        if (shown === "SeedPhraseDisplay")
            keySteps.wordCount = keySteps.shownWords.length
        if (shown === "SeedPhraseEnterWords") {
            wordChecks.ask(flow ? flow.getSeedPhraseWordCount() : keySteps.wordCount)
            Qt.callLater(wordChecks.focusFirst)
        } else {
            wordChecks.indexes = []
        }
        if (shown !== "SelectExistingKeyPair")
            keySteps.pickedKeyUid = ""
        keySteps.recountUnnamed()
    }

    // Called by the popup before it hands a button on to the step.
    function beforeAction(kind) {
        if (kind === "primary" && (stateType === "EnterSeedPhrase" || stateType === "WrongSeedPhrase") && flow)
            flow.setSeedPhrase(keySteps.typedPhrase)
    }

    spacing: 8

    QtObject {
        id: keySteps
        property string pickedKeyUid: ""
        property string typedPhrase: ""
        property var shownWords: []
        property int wordCount: 0
        property int unnamedAccounts: 0

        function recountUnnamed() {
            var unnamed = 0
            for (var i = 0; i < accountRows.count; ++i) {
                var row = accountRows.itemAt(i)
                if (row && row.typedName.trim() === "")
                    ++unnamed
            }
            unnamedAccounts = unnamed
        }
    }

    // ---- picking the key pair to move ----
    Repeater {
        objectName: "mondrelKeyPairChoices"
        model: steps.stateType === "SelectExistingKeyPair" && steps.flow ? steps.flow.keyPairModel : null
        delegate: VelkorRadioButton {
            readonly property var pair: model.keyPair
            objectName: "mondrelKeyPair-" + pair.keyUid
            Layout.fillWidth: true
            checked: keySteps.pickedKeyUid === pair.keyUid
            text: pair.pairType === 0 ? qsTr("%1 (your profile's key pair)").arg(pair.name) : pair.name
            onClicked: {
                keySteps.pickedKeyUid = pair.keyUid
                steps.flow.setSelectedKeyPair(pair.keyUid)
            }
        }
    }
    VelkorBaseText {
        visible: steps.stateType === "SelectExistingKeyPair" && steps.flow !== null && steps.flow.keyPairModel !== undefined
                 && steps.flow.keyPairModel !== null && steps.flow.keyPairModel.count === 0
        text: qsTr("Every key pair of this profile is on a card already.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.palette.baseColor1
        Layout.fillWidth: true
    }

    // ---- typing a seed phrase ----
    SeedPhraseGrid {
        id: phraseInput
        objectName: "mondrelSeedPhraseInput"
        visible: steps.stateType === "EnterSeedPhrase" || steps.stateType === "WrongSeedPhrase"
        Layout.fillWidth: true
        onTextChanged: keySteps.typedPhrase = text.trim().split(/\s+/).join(" ")
    }
    VelkorBaseText {
        objectName: "mondrelSeedPhraseProblem"
        visible: phraseInput.visible && phraseInput.problem !== ""
        text: phraseInput.problem
        textFormat: Text.PlainText
        color: Theme.palette.dangerColor1
    }

    // ---- the phrase to write down ----
    SeedPhraseWords {
        objectName: "mondrelSeedPhraseWords"
        visible: steps.stateType === "SeedPhraseDisplay"
        Layout.fillWidth: true
        words: keySteps.shownWords
    }

    // ---- the word check ----
    SeedPhraseWordCheck {
        id: wordChecks
        visible: steps.stateType === "SeedPhraseEnterWords"
        Layout.fillWidth: true
        boxName: "mondrelSeedWordCheck"
        check: function(index, word) {
            return steps.flow !== null && steps.flow.checkSeedPhraseWord(index, word.toLowerCase())
        }
    }

    // ---- the accounts of the card's key pair ----
    Repeater {
        id: accountRows
        model: steps.stateType === "ManageMondrelAccounts" && steps.flow && steps.flow.keyPairForProcessing
               ? steps.flow.keyPairForProcessing.accounts : null
        onCountChanged: keySteps.recountUnnamed()
        delegate: ColumnLayout {
            readonly property var account: model.account
            readonly property string typedName: nameInput.text
            spacing: 4
            Component.onCompleted: if (account.colorId === "") account.colorId = "primary"
            Layout.fillWidth: true
            VelkorBaseText {
                text: account.address !== "" ? account.address : qsTr("Account %1").arg(index + 1)
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
                Layout.fillWidth: true
            }
            VelkorInput {
                id: nameInput
                objectName: "mondrelAccountName" + index
                Layout.fillWidth: true
                placeholderText: qsTr("Account name")
                text: account.name.indexOf("MONDREL-ACCOUNT-NAME-OF-UNKNOWN-WALLET-ACCOUNT") === 0 ? "" : account.name
                // Counted once the row's own reading of the field has followed:
                // a name pasted in one go would otherwise still count as none.
                onTextChanged: {
                    account.name = text
                    Qt.callLater(keySteps.recountUnnamed)
                }
            }
            Row {
                spacing: 6
                Repeater {
                    model: steps.colourIds
                    Rectangle {
                        objectName: "mondrelAccountColour" + index
                        width: 22; height: 22; radius: 11
                        color: steps.colourOf(modelData)
                        border.width: account.colorId.toLowerCase() === modelData ? 3 : 0
                        border.color: Theme.palette.directColor1
                        MouseArea { anchors.fill: parent; onClicked: account.colorId = modelData }
                    }
                }
            }
        }
    }

    VelkorBaseText {
        objectName: "mondrelProfileRestart"
        visible: steps.stateType === "KeyPairMigrateSuccess" && steps.flow !== null && steps.flow.migratingProfileKeyPair()
        text: qsTr("Your profile now logs in with the card. The app closes when you press Done; open it again and log in with the card.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.palette.directColor1
        Layout.fillWidth: true
    }
}
