import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The add-account dialog's screens for a new key pair: choose how to get it,
// enter a seed phrase or a private key, generate one (with the paper check,
// the words to write down, two of them asked back and the backup confirmed),
// and name it. Each says when it is `ready` for the primary action.
QtObject {
    id: screens
    // The dialog the screens are shown in.
    property var dialog: null

    readonly property Component selectMasterKey: Component {
        ColumnLayout {
            readonly property bool ready: false
            VelkorButton { objectName: "addAccountImportPhrase"; text: qsTr("Import using seed phrase"); onClicked: screens.dialog.act("primary") }
            VelkorButton { objectName: "addAccountImportKey"; text: qsTr("Import private key"); onClicked: screens.dialog.act("secondary") }
            VelkorButton { objectName: "addAccountGenerate"; text: qsTr("Generate new master key"); onClicked: screens.dialog.act("tertiary") }
        }
    }

    readonly property Component enterSeedPhrase: Component {
        ColumnLayout {
            readonly property bool valid: phraseInput.text.trim() !== "" && screens.dialog.module.validSeedPhrase(phraseInput.text.trim())
            readonly property bool ready: valid && screens.dialog.module.newKeyPairName.trim() !== ""
            VelkorBaseText { text: qsTr("Enter the seed phrase of the key pair") }
            VelkorTextArea {
                id: phraseInput
                objectName: "addAccountSeedPhrase"
                Layout.fillWidth: true
                wrapMode: TextEdit.Wrap
                onTextChanged: screens.dialog.module.changeSeedPhrase(text.trim())
            }
            VelkorBaseText {
                visible: phraseInput.text.trim() !== "" && !parent.valid
                text: qsTr("Not a seed phrase, or its key pair is already in the wallet.")
                color: Theme.palette.dangerColor1
            }
            VelkorInput {
                objectName: "addAccountKeypairName"
                Layout.fillWidth: true
                placeholderText: qsTr("Key pair name")
                onTextChanged: screens.dialog.module.newKeyPairName = text
            }
        }
    }

    readonly property Component enterPrivateKey: Component {
        ColumnLayout {
            readonly property bool ready: screens.dialog.module.privateKeyAccAddress.address !== "" && screens.dialog.module.newKeyPairName.trim() !== ""
            VelkorBaseText { text: qsTr("Enter the private key") }
            VelkorPasswordInput {
                font.preferShaping: !Utils.contextualFormsChange(text)
                objectName: "addAccountPrivateKey"
                Layout.fillWidth: true
                onTextChanged: screens.dialog.module.changePrivateKey(text.trim())
            }
            VelkorBaseText {
                objectName: "addAccountPrivateKeyAddress"
                text: screens.dialog.module.privateKeyAccAddress.address
                textFormat: Text.PlainText
            }
            VelkorBaseText {
                visible: screens.dialog.module.privateKeyAccAddress.loaded
                text: screens.dialog.module.privateKeyAccAddress.hasActivity ? qsTr("Has activity") : qsTr("No activity")
            }
            VelkorInput {
                objectName: "addAccountKeypairName"
                Layout.fillWidth: true
                placeholderText: qsTr("Key pair name")
                onTextChanged: screens.dialog.module.newKeyPairName = text
            }
        }
    }

    readonly property Component confirmNewMasterKey: Component {
        ColumnLayout {
            readonly property string primaryText: qsTr("Generate new master key")
            readonly property bool ready: c1.checked && c2.checked
            VelkorCheckBox { id: c1; objectName: "addAccountAck1"; text: qsTr("I have a pen and paper") }
            VelkorCheckBox { id: c2; objectName: "addAccountAck2"; text: qsTr("I know where I’ll store it") }
        }
    }

    readonly property Component displaySeedPhrase: Component {
        ColumnLayout {
            readonly property bool ready: true
            VelkorBaseText { text: qsTr("Write these words down, in this order") }
            VelkorBaseText {
                objectName: "addAccountNewPhrase"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: screens.dialog.module.getSeedPhrase()
            }
        }
    }

    // Asks for one word of the new phrase: the 4th, then the 9th.
    readonly property Component wordCheck: Component {
        ColumnLayout {
            readonly property int index: screens.dialog.stateType === "EnterSeedPhraseWord1" ? 3 : 8
            readonly property string expected: screens.dialog.module.getSeedPhrase().split(" ")[index] || ""
            readonly property bool ready: wordInput.text.trim() === expected && expected !== ""
            VelkorBaseText { text: qsTr("Word #%1 of your seed phrase").arg(index + 1) }
            VelkorInput { id: wordInput; objectName: "addAccountWord"; Layout.fillWidth: true }
            VelkorBaseText {
                visible: wordInput.text.trim() !== "" && !parent.ready
                text: qsTr("This is not that word.")
                color: Theme.palette.dangerColor1
            }
        }
    }

    readonly property Component confirmBackup: Component {
        ColumnLayout {
            readonly property bool ready: backedUp.checked
            VelkorCheckBox { id: backedUp; objectName: "addAccountBackedUp"; text: qsTr("I have stored my seed phrase") }
        }
    }

    readonly property Component keypairName: Component {
        ColumnLayout {
            readonly property bool ready: screens.dialog.module.newKeyPairName.trim() !== ""
            VelkorBaseText { text: qsTr("Name the new key pair") }
            VelkorInput {
                objectName: "addAccountKeypairName"
                Layout.fillWidth: true
                onTextChanged: screens.dialog.module.newKeyPairName = text
            }
        }
    }
}
