import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Popups 0.1
import "../common"
import "../mondrel"
import VelkorQ.Core.Theme 0.1
import "accountColours.js" as AccountColours

// The add and edit account dialog over the wallet section's add-account view:
// one screen per state of the dialog, a back button while the state has a
// way back, and the shell's authentication (password or card PIN) when the
// dialog needs it. The screens call the module and its state wrapper; the
// module decides.
VelkorModal {
    id: dialog
    objectName: "addAccountDialog"

    // The add-account view while the wallet section holds one.
    property QtObject module: null
    // Authenticates the account's key.
    required property QtObject main
    readonly property var state: module ? module.currentState : null
    readonly property string stateType: state ? state.stateType : "NoState"
    readonly property var origin: module ? module.selectedOrigin : null
    readonly property bool watchOnly: origin ? origin.keyUid === "LABEL-OPTION-ADD-WATCH-ONLY-ACC" : false
    property string failure: ""
    property bool awaitingAuthentication: false
    readonly property var colours: ["primary", "purple", "orange", "army", "turquoise", "sky", "yellow", "pink", "copper", "camel", "magenta"]

    function addressWellFormed(text) { return /^0x[0-9a-fA-F]{40}$/.test(text) }
    function act(name) {
        if (!dialog.state || !dialog.module || dialog.module.disablePopup) return
        dialog.failure = ""
        if (name === "primary") {
            // The main form asks for the password when the origin needs it.
            if (dialog.stateType === "Main" && !dialog.module.editMode) dialog.awaitingAuthentication = true
            dialog.state.doPrimaryAction()
        }
        else if (name === "secondary") dialog.state.doSecondaryAction()
        else if (name === "tertiary") dialog.state.doTertiaryAction()
        else if (name === "back") dialog.state.doBackAction()
        else if (name === "cancel") dialog.state.doCancelAction()
    }
    function chooseOrigin(keyUid) {
        if (keyUid === "LABEL-OPTION-ADD-NEW-MASTER-KEY") { act("secondary"); return }
        dialog.module.changeSelectedOrigin(keyUid)
    }
    function editPath() {
        dialog.awaitingAuthentication = true
        dialog.module.authenticateForEditingDerivationPath()
    }

    width: 560
    closePolicy: Popup.NoAutoClose
    hasCloseButton: false
    anchors.centerIn: Overlay.overlay
    headerSettings.title: !module ? "" : module.editMode ? qsTr("Edit account")
                        : stateType === "Main" ? qsTr("Add a new account") : qsTr("Add new master key")

    onClosed: { awaitingAuthentication = false; authPopup.close(); authPopup.flow = null }

    // Escape is Cancel: it goes through the module, which closes the dialog,
    // and does nothing while the module works. The authentication popup over
    // the dialog keeps its own keys.
    Shortcut {
        objectName: "addAccountEscape"
        sequence: StandardKey.Cancel
        enabled: dialog.opened && !authPopup.opened
        onActivated: dialog.act("cancel")
    }

    Connections {
        target: dialog.module
        ignoreUnknownSignals: true
        function onAccountStoreFailed(message) {
            dialog.failure = message
            dialog.awaitingAuthentication = false
        }
    }
    Connections {
        target: dialog.main
        ignoreUnknownSignals: true
        function onDisplayMondrelSharedModuleFlow() {
            if (!dialog.awaitingAuthentication) return
            authPopup.flow = dialog.main.mondrelSharedModule
            authPopup.open()
        }
        // Comes before the popup module is released: stop reading it now.
        function onDestroyMondrelSharedModuleFlow() {
            if (!dialog.awaitingAuthentication) return
            dialog.awaitingAuthentication = false
            authPopup.close()
            authPopup.flow = null
        }
    }

    leftButtons: [
        VelkorBackButton {
            objectName: "addAccountBack"
            visible: dialog.state ? dialog.state.displayBackButton : false
            onClicked: dialog.act("back")
        }
    ]
    rightButtons: [
        VelkorButton {
            objectName: "addAccountCancel"
            text: qsTr("Cancel")
            onClicked: dialog.act("cancel")
        },
        VelkorButton {
            objectName: "addAccountPrimary"
            type: VelkorBaseButton.Type.Primary
            visible: dialog.stateType !== "SelectMasterKey"
            enabled: !!screen.item && screen.item.ready === true && !(dialog.module && dialog.module.disablePopup)
            text: !screen.item || !screen.item.primaryText ? qsTr("Continue") : screen.item.primaryText
            onClicked: dialog.act("primary")
        }
    ]

    Item {
        implicitWidth: 560
        implicitHeight: content.implicitHeight + 32
        ColumnLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 20
            y: 16
            spacing: 10
            enabled: dialog.module ? !dialog.module.disablePopup : false
            Loader {
                id: screen
                Layout.fillWidth: true
                sourceComponent: ({
                    "Main": mainScreen,
                    "SelectMasterKey": keyPairScreens.selectMasterKey,
                    "EnterSeedPhrase": keyPairScreens.enterSeedPhrase,
                    "EnterPrivateKey": keyPairScreens.enterPrivateKey,
                    "ConfirmAddingNewMasterKey": keyPairScreens.confirmNewMasterKey,
                    "DisplaySeedPhrase": keyPairScreens.displaySeedPhrase,
                    "EnterSeedPhraseWord1": keyPairScreens.wordCheck,
                    "EnterSeedPhraseWord2": keyPairScreens.wordCheck,
                    "ConfirmSeedPhraseBackup": keyPairScreens.confirmBackup,
                    "EnterKeypairName": keyPairScreens.keypairName
                })[dialog.stateType] || null
            }
            VelkorBaseText {
                objectName: "addAccountFailure"
                Layout.fillWidth: true
                visible: text !== ""
                text: dialog.failure
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.palette.dangerColor1
            }
        }
    }

    // ---- the form: origin, name, colour, emoji, then path and address ----
    Component {
        id: mainScreen
        ColumnLayout {
            readonly property string primaryText: dialog.module && dialog.module.editMode ? qsTr("Save changes") : qsTr("Add account")
            readonly property bool ready: dialog.module && dialog.module.accountName.trim() !== ""
                                          && (!dialog.watchOnly || dialog.addressWellFormed(watchInput.text.trim()))
            spacing: 8

            VelkorBaseText { text: qsTr("Origin"); font.weight: Font.Medium }
            VelkorBaseText {
                objectName: "addAccountOriginName"
                visible: dialog.module ? dialog.module.editMode : false
                text: !dialog.origin ? "" : dialog.watchOnly ? qsTr("Watch-only account") : dialog.origin.name
                textFormat: Text.PlainText
            }
            Column {
                objectName: "addAccountOrigins"
                visible: dialog.module ? !dialog.module.editMode : false
                Layout.fillWidth: true
                spacing: 2
                Repeater {
                    model: dialog.module ? dialog.module.originModel : null
                    // Headings are labels over the choices after them, set
                    // apart from the choices, which have their radio each.
                    delegate: Item {
                        readonly property var pair: model.keyPair
                        readonly property bool isHeading: pair.keyUid === "LABEL-EXISTING" || pair.keyUid === "LABEL-IMPORT-NEW"
                        objectName: "origin-" + pair.keyUid
                        width: parent ? parent.width : 0
                        implicitHeight: isHeading ? heading.implicitHeight + 8 : choice.implicitHeight
                        VelkorBaseText {
                            id: heading
                            visible: parent.isHeading
                            anchors.bottom: parent.bottom
                            text: parent.pair.keyUid === "LABEL-EXISTING" ? qsTr("Existing") : qsTr("Import new")
                            font.pixelSize: Theme.tertiaryTextFontSize
                            font.weight: Font.Medium
                            color: Theme.palette.baseColor1
                        }
                        VelkorRadioButton {
                            id: choice
                            visible: !parent.isHeading
                            width: parent.width
                            readonly property var pair: parent.pair
                            checked: dialog.origin ? dialog.origin.keyUid === pair.keyUid : false
                            text: pair.keyUid === "LABEL-OPTION-ADD-NEW-MASTER-KEY" ? qsTr("Add new master key")
                                  : pair.keyUid === "LABEL-OPTION-ADD-WATCH-ONLY-ACC" ? qsTr("Add watch-only account")
                                  : pair.name + (pair.migratedToMondrel ? "  " + qsTr("(smart card)") : "")
                            onClicked: dialog.chooseOrigin(pair.keyUid)
                        }
                    }
                }
            }

            VelkorInput {
                objectName: "addAccountName"
                Layout.fillWidth: true
                placeholderText: qsTr("Account name")
                text: dialog.module ? dialog.module.accountName : ""
                onTextChanged: if (dialog.module) dialog.module.accountName = text
            }
            Row {
                spacing: 6
                Repeater {
                    model: dialog.colours
                    Rectangle {
                        objectName: "colour-" + modelData
                        width: 24; height: 24; radius: 12
                        color: AccountColours.colourOf(Theme.palette, modelData)
                        opacity: dialog.module && dialog.module.selectedColorId.toLowerCase() === modelData ? 1.0 : 0.35
                        MouseArea { anchors.fill: parent; onClicked: dialog.module.selectedColorId = modelData }
                    }
                }
            }
            EmojiChoice {
                objectName: "addAccountEmoji"
                Layout.fillWidth: true
                chosen: dialog.module ? dialog.module.selectedEmoji : ""
                onPicked: if (dialog.module) dialog.module.selectedEmoji = emoji
            }

            // Watch-only: the address to follow.
            ColumnLayout {
                visible: dialog.watchOnly
                Layout.fillWidth: true
                VelkorInput {
                    id: watchInput
                    objectName: "addAccountWatchAddress"
                    Layout.fillWidth: true
                    enabled: dialog.module ? !dialog.module.editMode : false
                    placeholderText: "0x…"
                    text: dialog.module && dialog.module.editMode ? dialog.module.watchOnlyAccAddress.address : ""
                    onTextChanged: if (dialog.module && !dialog.module.editMode) dialog.module.changeWatchOnlyAccountAddress(text.trim())
                }
                VelkorBaseText {
                    objectName: "addAccountWatchProblem"
                    visible: watchInput.text.trim() !== "" && !dialog.addressWellFormed(watchInput.text.trim())
                    text: qsTr("A wallet address starts with 0x and has 40 hexadecimal digits.")
                    color: Theme.palette.dangerColor1
                }
                VelkorBaseText {
                    objectName: "addAccountWatchActivity"
                    visible: dialog.module ? dialog.module.watchOnlyAccAddress.loaded : false
                    text: dialog.module && dialog.module.watchOnlyAccAddress.hasActivity ? qsTr("Has activity") : qsTr("No activity")
                }
            }

            // Derived accounts: the path, its suggestion, and the addresses.
            ColumnLayout {
                visible: !dialog.watchOnly && dialog.module && !dialog.module.editMode
                Layout.fillWidth: true
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    VelkorInput {
                        id: pathInput
                        objectName: "addAccountPath"
                        Layout.fillWidth: true
                        enabled: dialog.module ? dialog.module.actionAuthenticated : false
                        text: dialog.module ? dialog.module.derivationPath : ""
                    }
                    VelkorButton {
                        objectName: "addAccountUsePath"
                        size: VelkorBaseButton.Size.Small
                        visible: dialog.module ? dialog.module.actionAuthenticated : false
                        text: qsTr("Use path")
                        onClicked: dialog.module.changeDerivationPath(pathInput.text.trim())
                    }
                    VelkorButton {
                        objectName: "addAccountEditPath"
                        size: VelkorBaseButton.Size.Small
                        visible: dialog.module ? !dialog.module.actionAuthenticated : false
                        text: qsTr("Edit path")
                        onClicked: dialog.editPath()
                    }
                    VelkorButton {
                        objectName: "addAccountResetPath"
                        size: VelkorBaseButton.Size.Small
                        text: qsTr("Reset")
                        enabled: dialog.module ? dialog.module.derivationPath !== dialog.module.suggestedDerivationPath : false
                        onClicked: dialog.module.resetDerivationPath()
                    }
                }
                VelkorBaseText {
                    objectName: "addAccountSuggestedPath"
                    text: dialog.module ? qsTr("Suggested: %1").arg(dialog.module.suggestedDerivationPath) : ""
                    color: Theme.palette.baseColor1
                    font.pixelSize: Theme.secondaryTextFontSize
                }
                VelkorBaseText {
                    objectName: "addAccountSelectedAddress"
                    Layout.fillWidth: true
                    text: dialog.module ? dialog.module.selectedDerivedAddress.address : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                }
                RowLayout {
                    visible: dialog.module ? dialog.module.derivedAddressModel.count > 1 : false
                    VelkorButton {
                        objectName: "addAccountScan"
                        size: VelkorBaseButton.Size.Small
                        text: qsTr("Scan for activity")
                        onClicked: dialog.module.startScanningForActivity()
                    }
                    VelkorBaseText {
                        objectName: "addAccountLoadedCount"
                        text: dialog.module ? qsTr("%1 of %2 checked").arg(dialog.module.derivedAddressModel.loadedCount)
                                                                      .arg(dialog.module.derivedAddressModel.count) : ""
                    }
                }
                ListView {
                    objectName: "addAccountDerivedAddresses"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(contentHeight, 160)
                    visible: count > 1
                    clip: true
                    model: dialog.module ? dialog.module.derivedAddressModel : null
                    delegate: RowLayout {
                        width: ListView.view.width
                        readonly property var details: model.addressDetails
                        VelkorBaseText { text: details.order; Layout.preferredWidth: 28 }
                        VelkorBaseText {
                            Layout.fillWidth: true
                            text: details.address
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                        }
                        VelkorBaseText {
                            text: !details.loaded ? "" : details.alreadyCreated ? qsTr("added")
                                  : details.hasActivity ? qsTr("has activity") : qsTr("no activity")
                        }
                        VelkorButton {
                            size: VelkorBaseButton.Size.Small
                            text: qsTr("Use")
                            enabled: !details.alreadyCreated
                            onClicked: dialog.module.changeSelectedDerivedAddress(details.address)
                        }
                    }
                }
            }
        }
    }

    AddAccountKeyPairScreens {
        id: keyPairScreens
        dialog: dialog
    }

    // The shell's authentication for the dialog's request: the password, or
    // the card's PIN for a key pair held on a smart card.
    MondrelPopup {
        id: authPopup
        objectName: "addAccountAuthPopup"
    }
}
