import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import "../common"

// The shared smart-card popup: shows the step its module is at (one layout per
// step type) and hands every button to the step through `currentState`.
// `flow` is a host's mondrelSharedModule; null while no popup runs.
VelkorModal {
    id: root
    objectName: "mondrelPopup"

    property QtObject flow: null
    readonly property QtObject wrapper: flow ? flow.currentState : null
    readonly property string stateType: wrapper ? wrapper.stateType : "NoState"
    readonly property string flowType: wrapper ? wrapper.flowType : "General"
    readonly property int flags: flow && flow.mondrelData !== "" ? parseInt(flow.mondrelData) : 0
    readonly property var layout: layoutOf(stateType)
    // Read afresh at each step: the choice has no change signal.
    property bool usingBiometrics: false
    // Where the PIN step's other action leads to a factory reset of the card
    // (in the flow itself, or the reset flow a refused PIN starts); elsewhere
    // it does nothing, and no button offers it.
    readonly property bool resetFromPin: {
        if (["FactoryReset", "SetupNewMondrel", "SetupNewMondrelNewSeedPhrase", "SetupNewMondrelOldSeedPhrase",
             "ImportFromMondrel", "DisplayMondrelContent"].indexOf(flowType) >= 0)
            return true
        if (flowType === "CreateCopyOfAMondrel")
            return (flags & 256) !== 0
        return stateType === "WrongPin"
                && ["RenameMondrel", "ChangeMondrelPin", "ChangeMondrelPuk", "ChangePairingCode"].indexOf(flowType) >= 0
    }
    // The name the card holds, read at each step that shows what it holds
    // (the card's answer comes after the flow starts).
    readonly property string cardName: layout.metadata === true && flow ? flow.getNameFromMondrel() : ""

    // The flags of the popup's mondrelData, in words.
    readonly property var flagTexts: [
        { bit: 1, text: qsTr("The card could not be reached. Take it out and put it in again.") },
        { bit: 2, text: qsTr("The key pair on this card can no longer be used here.") },
        { bit: 4, text: qsTr("This seed phrase does not belong to the key pair.") },
        { bit: 8, text: qsTr("This password is not right.") },
        { bit: 16, text: qsTr("The card can be unlocked with its PUK.") },
        { bit: 32, text: qsTr("The card will be unlocked without a known key pair.") },
        { bit: 64, text: qsTr("The card was locked when it was read.") },
        { bit: 128, text: qsTr("The card has no PUK attempt left.") }
    ]

    // input: "pin", "password" or "name"; primary/secondary: button texts
    // (absent: no button); working: the step starts its work when shown.
    readonly property var layouts: ({
        "NoPCSCService": { title: qsTr("Smart card"), text: qsTr("The smart-card service of this computer is not running."), primary: qsTr("Try again") },
        "PluginReader": { title: qsTr("Smart card"), text: qsTr("Plug in a smart-card reader.") },
        "ReadingMondrel": { title: qsTr("Smart card"), text: qsTr("Reading the card… keep it in the reader."), busy: true },
        "InsertMondrel": { title: qsTr("Smart card"), text: qsTr("Insert the smart card.") },
        "MondrelInserted": { title: qsTr("Smart card"), text: qsTr("Card inserted."), secondary: qsTr("Continue") },
        "RecognizedMondrel": { title: qsTr("Smart card"), text: qsTr("Card recognised."), secondary: qsTr("Continue") },
        "NotMondrel": { title: qsTr("Smart card"), text: qsTr("This is not a smart card this app can use."), primary: qsTr("Try again") },
        "WrongMondrel": { title: qsTr("Smart card"), text: qsTr("This card does not hold the expected key pair."), primary: qsTr("Done") },
        "MondrelEmpty": { title: qsTr("Smart card"), text: qsTr("This card holds no keys."), primary: qsTr("Done") },
        "MondrelNotEmpty": { title: qsTr("Smart card"), text: qsTr("This card already holds keys."), primary: qsTr("Continue") },
        "RemoveMondrel": { title: qsTr("Smart card"), text: qsTr("Take the card out."), primary: qsTr("Done") },
        "SameMondrel": { title: qsTr("Smart card"), text: qsTr("This is the same card. Insert another one."), primary: qsTr("Try again") },
        "MaxPinRetriesReached": { title: qsTr("Card blocked"), text: qsTr("The card has no PIN attempt left."), primary: qsTr("Unlock or reset") },
        "MaxPukRetriesReached": { title: qsTr("Card blocked"), text: qsTr("The card has no PUK attempt left."), primary: qsTr("Continue") },
        "MaxPairingSlotsReached": { title: qsTr("Card blocked"), text: qsTr("The card has no free pairing slot."), primary: qsTr("Continue") },
        "EnterPin": { title: qsTr("Enter PIN"), text: qsTr("Enter the card's 6-digit PIN."), input: "pin", secondary: qsTr("Use this PIN"),
                      primary: root.resetFromPin ? qsTr("Factory reset…") : undefined, danger: true },
        "WrongPin": { title: qsTr("Wrong PIN"), text: qsTr("The card refused the PIN."), input: "pin", secondary: qsTr("Use this PIN"),
                      primary: root.resetFromPin ? qsTr("Factory reset…") : undefined, danger: true },
        "WrongKeychainPin": { title: qsTr("Wrong PIN"), text: qsTr("The PIN in the keychain was refused. Type it."), input: "pin", primary: qsTr("Use this PIN") },
        "CreatePin": { title: qsTr("Create PIN"), text: qsTr("Choose a 6-digit PIN."), input: "pin", secondary: qsTr("Next") },
        "RepeatPin": { title: qsTr("Repeat PIN"), text: qsTr("Type the PIN again."), input: "repeatPin", secondary: qsTr("Next") },
        "PinSet": { title: qsTr("PIN set"), text: qsTr("The new PIN is on the card."), primary: qsTr("Continue") },
        "PinVerified": { title: qsTr("PIN verified"), text: qsTr("The card accepted the PIN."), primary: qsTr("Continue") },
        "EnterPassword": { title: qsTr("Authenticate"), text: qsTr("Enter your password."), input: "password", primary: qsTr("Authenticate"), secondary: qsTr("Use biometrics") },
        "WrongPassword": { title: qsTr("Authenticate"), text: qsTr("Enter your password."), input: "password", primary: qsTr("Authenticate"), secondary: qsTr("Use biometrics") },
        "EnterBiometricsPassword": { title: qsTr("Authenticate"), text: qsTr("The keychain's password was refused. Type your password."), input: "password", primary: qsTr("Authenticate") },
        "WrongBiometricsPassword": { title: qsTr("Authenticate"), text: qsTr("Type your password."), input: "password", primary: qsTr("Authenticate") },
        "BiometricsPasswordFailed": { title: qsTr("Authenticate"), text: qsTr("The keychain could not be read."), primary: qsTr("Try again"), secondary: qsTr("Type the password") },
        "BiometricsPinFailed": { title: qsTr("Authenticate"), text: qsTr("The keychain could not be read."), primary: qsTr("Try again"), secondary: qsTr("Type the PIN") },
        "BiometricsPinInvalid": { title: qsTr("Authenticate"), text: qsTr("The keychain holds no valid PIN."), primary: qsTr("Try again"), secondary: qsTr("Type the PIN") },
        "BiometricsReadyToSign": { title: qsTr("Authenticate"), text: qsTr("Confirm with biometrics."), primary: qsTr("Use biometrics"), secondary: qsTr("Type the PIN") },
        "FactoryResetConfirmation": { title: qsTr("Factory reset"), text: qsTr("Factory reset this smart card? Its keys, PIN and pairings are erased for good."), primary: qsTr("Factory reset"), danger: true },
        "FactoryResetConfirmationDisplayMetadata": { title: qsTr("Factory reset"), text: qsTr("Factory reset this smart card and the accounts below? They are erased for good."), primary: qsTr("Factory reset"), danger: true, metadata: true },
        "FactoryResetSuccess": { title: qsTr("Factory reset"), text: qsTr("The card is blank now."), primary: qsTr("Done") },
        "MondrelEmptyMetadata": { title: qsTr("Smart card"), text: qsTr("The card holds keys but no name or accounts."), primary: qsTr("Continue") },
        "MondrelMetadataDisplay": { title: qsTr("Smart card"), text: qsTr("What this card holds:"), primary: qsTr("Continue"), metadata: true },
        "EnterMondrelName": { title: qsTr("Rename card"), text: qsTr("Enter a name for the card."), input: "name", primary: qsTr("Rename") },
        "RenamingMondrel": { title: qsTr("Rename card"), text: qsTr("Renaming the card… keep it in the reader."), busy: true, working: true },
        "MondrelRenameSuccess": { title: qsTr("Rename card"), text: qsTr("The card was renamed."), primary: qsTr("Done") },
        "MondrelRenameFailure": { title: qsTr("Rename card"), text: qsTr("The card could not be renamed."), primary: qsTr("Done") }
    })

    // In an authentication the primary button sends the typed PIN and the
    // secondary one reads it from the keychain (offered only to a user who
    // keeps it there); Enter in the field sends the PIN.
    readonly property var authenticationLayouts: ({
        "EnterPin": { title: qsTr("Authenticate"), text: qsTr("Enter the card's 6-digit PIN."), input: "pin", primary: qsTr("Authenticate"), secondary: qsTr("Use biometrics"), biometrics: true, accept: "primary" },
        "WrongPin": { title: qsTr("Wrong PIN"), text: qsTr("The card refused the PIN. Try again."), input: "pin", primary: qsTr("Authenticate"), secondary: qsTr("Use biometrics"), biometrics: true, accept: "primary" },
        "EnterPassword": { title: qsTr("Authenticate"), text: qsTr("Enter your password."), input: "password", primary: qsTr("Authenticate"), secondary: qsTr("Use biometrics"), biometrics: true },
        "WrongPassword": { title: qsTr("Authenticate"), text: qsTr("Enter your password."), input: "password", primary: qsTr("Authenticate"), secondary: qsTr("Use biometrics"), biometrics: true }
    })

    width: Math.max(480, keyPairSteps.wantedWidth)
    closePolicy: Popup.NoAutoClose
    // Leaving goes through Cancel, which tells the card flow.
    hasCloseButton: false
    headerSettings.title: layout.title || qsTr("Smart card")

    // A step's layout: an authentication's own first, then the popup's, then
    // those of the credential and key-pair steps.
    function layoutOf(type) {
        return (flowType === "Authentication" && authenticationLayouts[type])
               || layouts[type] || credentialSteps.layouts[type] || keyPairSteps.layouts[type]
               || ({ title: qsTr("Smart card"), text: type })
    }

    // Set while the fields are emptied for a new step: with a stale layout
    // the emptying would pass for typing and wipe the PIN just chosen.
    property bool clearing: false

    // Working steps start their work as soon as they are shown.
    onStateTypeChanged: {
        usingBiometrics = AppGlobals.userProfile ? AppGlobals.userProfile.getUsingBiometricLogin() : false
        // The step's own layout: the `layout` binding may not have followed
        // the new step yet, and a stale one would press the next step.
        var shown = layoutOf(stateType)
        clearing = true
        pinField.statesInitialization()
        passwordInput.text = ""
        clearing = false
        // A step that asks for the PIN starts from none: a bare press must
        // not send a refused one again.
        if (shown.input === "pin" && flow)
            flow.setPin("")
        keyPairSteps.stepShown(stateType)
        if (shown.working && wrapper)
            wrapper.doPrimaryAction()
        if (shown.input === "name" && flow && flow.keyPairForProcessing)
            nameInput.text = flow.keyPairForProcessing.name
        // After the field shows: a hidden one takes no focus.
        Qt.callLater(focusInput)
    }

    // The field of the step, or null when it asks for nothing typed.
    function inputOf(kind) {
        return kind === "password" ? passwordInput : kind === "name" ? nameInput
             : kind === "pin" || kind === "repeatPin" ? pinField : null
    }
    // Ready to type: the step's field holds the keyboard once it is shown.
    function focusInput() {
        var input = inputOf(layoutOf(stateType).input)
        if (!opened)
            return
        // A PUK or a pairing code: the credential steps' own field.
        if (!input) {
            credentialSteps.focusField()
            return
        }
        // The PIN's circles hand the keyboard to the field under them.
        if (input === pinField)
            pinField.forceFocus()
        else
            input.forceActiveFocus()
    }
    function cancel() {
        if (wrapper)
            wrapper.doCancelAction()
    }
    onOpened: focusInput()

    // From the press until the password is checked. The check holds the
    // GUI thread, so the words that say so are drawn before it starts.
    property bool checking: false
    property string checkingKind: ""
    Timer {
        id: checkAfterDrawing
        interval: 50
        onTriggered: {
            root.act(root.checkingKind)
            root.checking = false
        }
    }
    onClosed: {
        checkAfterDrawing.stop()
        checking = false
    }

    function submit(kind) {
        if (!wrapper || (flow && flow.disablePopup) || checking)
            return
        if (layout.input === "password" && kind === "primary") {
            checking = true
            checkingKind = kind
            checkAfterDrawing.restart()
            return
        }
        act(kind)
    }
    function act(kind) {
        if (!wrapper || (flow && flow.disablePopup))
            return
        if (layout.input === "password")
            flow.setPassword(passwordInput.text)
        if (layout.input === "name" && flow.keyPairForProcessing)
            flow.keyPairForProcessing.name = nameInput.text
        keyPairSteps.beforeAction(kind)
        if (kind === "primary")
            wrapper.doPrimaryAction()
        else
            wrapper.doSecondaryAction()
    }

    leftButtons: [
        VelkorButton {
            objectName: "mondrelPopupBack"
            text: qsTr("Back")
            visible: root.wrapper !== null && root.wrapper.displayBackButton
            onClicked: root.wrapper.doBackAction()
        }
    ]
    rightButtons: [
        VelkorButton {
            objectName: "mondrelPopupCancel"
            text: qsTr("Cancel")
            onClicked: root.cancel()
        },
        VelkorButton {
            objectName: "mondrelPopupSecondary"
            text: root.layout.secondary || ""
            visible: root.layout.secondary !== undefined && (root.layout.biometrics !== true || root.usingBiometrics)
            enabled: root.flow !== null && !root.flow.disablePopup && !root.checking
            onClicked: root.submit("secondary")
        },
        VelkorButton {
            objectName: "mondrelPopupPrimary"
            text: root.layout.primary || ""
            visible: root.layout.primary !== undefined
            enabled: root.flow !== null && !root.flow.disablePopup && keyPairSteps.primaryReady && !root.checking
            type: root.layout.danger ? VelkorBaseButton.Type.Danger : VelkorBaseButton.Type.Primary
            onClicked: root.submit("primary")
        }
    ]

    Item {
        implicitWidth: 480
        // The column's height, not its implicit height: the layout works that
        // out anew when it is read after a change, which this binding would see
        // as a change of its own.
        implicitHeight: column.height + 32
        // Escape from any field leaves as Cancel does, telling the card flow.
        Keys.onEscapePressed: root.cancel()
        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            y: 16
            spacing: 12
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                VelkorLoadingIndicator {
                    visible: root.layout.busy === true || root.checking
                    color: Theme.palette.primaryColor1
                }
                VelkorBaseText {
                    objectName: "mondrelPopupText"
                    text: root.checking ? qsTr("Checking the password…") : root.layout.text || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.primaryTextFontSize
                    color: Theme.palette.directColor1
                    Layout.fillWidth: true
                }
            }
            VelkorBaseText {
                objectName: "mondrelPopupCardName"
                visible: root.cardName !== ""
                text: qsTr("Card name: %1").arg(root.cardName)
                textFormat: Text.PlainText
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.directColor1
            }
            VelkorBaseText {
                visible: pinField.visible
                text: qsTr("6-digit PIN")
                textFormat: Text.PlainText
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.baseColor1
            }
            VelkorPinInput {
                id: pinField
                objectName: "mondrelPopupPin"
                visible: root.layout.input === "pin" || root.layout.input === "repeatPin"
                pinLen: 6
                validator: VelkorRegularExpressionValidator { regularExpression: /[0-9]*/ }
                onPinInputChanged: {
                    if (!root.flow || root.clearing) return
                    if (root.layout.input === "repeatPin")
                        root.flow.checkRepeatedMondrelPinWhileTyping(pinInput)
                    else if (root.layout.input === "pin")
                        root.flow.setPin(pinInput)
                }
                function accept() {
                    root.submit(root.layout.accept || (root.layout.primary !== undefined && root.layout.secondary === undefined ? "primary" : "secondary"))
                }
                Keys.onReturnPressed: accept()
                Keys.onEnterPressed: accept()
            }
            // The profile's own three words, above the field and named: a
            // prompt that lacks them is not this app's.
            VelkorBaseText {
                objectName: "mondrelPopupSigningPhrase"
                readonly property string phrase: passwordInput.visible && root.flow ? root.flow.getSigningPhrase() : ""
                visible: phrase !== ""
                Layout.fillWidth: true
                text: qsTr("Your three words: %1").arg(phrase)
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.directColor1
            }
            VelkorBaseText {
                visible: passwordInput.visible && root.flow !== null && root.flow.getSigningPhrase() !== ""
                Layout.fillWidth: true
                text: qsTr("Only this app shows them. Type your password if they are yours.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
            }
            VelkorPasswordInput {
                id: passwordInput
                objectName: "mondrelPopupPassword"
                visible: root.layout.input === "password"
                placeholderText: qsTr("Password")
                Layout.preferredWidth: 300
                Layout.maximumWidth: parent.width
                onAccepted: root.submit("primary")
            }
            VelkorInput {
                id: nameInput
                objectName: "mondrelPopupName"
                visible: root.layout.input === "name"
                // The card keeps the name's bytes.
                input.maximumLength: 20
                input.lengthInBytes: true
                placeholderText: qsTr("Card name")
                Layout.preferredWidth: 300
                onAccepted: root.submit("primary")
            }
            MondrelKeyPairSteps {
                id: keyPairSteps
                flow: root.flow
                stateType: root.stateType
                flowType: root.flowType
                Layout.fillWidth: true
            }
            VelkorBaseText {
                objectName: "mondrelPopupAttempts"
                visible: root.flow !== null && root.flow.remainingAttempts >= 0 &&
                         (root.stateType === "WrongPin" || root.stateType === "WrongKeychainPin")
                text: root.flow ? qsTr("Attempts left: %1").arg(root.flow.remainingAttempts) : ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.dangerColor1
            }
            MondrelCredentialSteps {
                id: credentialSteps
                popup: root
                Layout.fillWidth: true
            }
            Repeater {
                model: root.flagTexts
                delegate: VelkorBaseText {
                    objectName: "mondrelPopupFlag" + modelData.bit
                    // The key pair waits for the unlock: not said again in the unlock itself.
                    visible: (root.flags & modelData.bit) !== 0 && modelData.bit !== 16
                             && !(modelData.bit === 2 && root.flowType === "UnlockMondrel")
                    text: modelData.bit === 2 && root.stateType === "MaxPinRetriesReached"
                          ? qsTr("Until the card is unlocked, its key pair cannot be used here.") : modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.secondaryTextFontSize
                    color: Theme.palette.dangerColor1
                    Layout.fillWidth: true
                }
            }
        }
    }
}
