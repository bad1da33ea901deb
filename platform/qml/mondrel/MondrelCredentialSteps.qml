import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The smart-card popup's PUK, pairing-code, copy and unlock steps: their
// layouts (read by the popup through `layouts`), their secret inputs and
// the start of their work. `popup` is the MondrelPopup showing them.
ColumnLayout {
    id: steps

    property var popup: null
    readonly property QtObject flow: popup ? popup.flow : null
    readonly property string stateType: popup ? popup.stateType : "NoState"
    readonly property var layout: layouts[stateType]
    readonly property bool pukUnlockAvailable: popup !== null && (popup.flags & 16) !== 0

    spacing: 12

    // input: "puk", "repeatPuk" or "pairingCode"; starts: the action a
    // working step takes by itself when shown.
    readonly property var layouts: ({
        "EnterPuk": { title: qsTr("Enter PUK"), text: qsTr("Enter the card's 12-digit PUK. You then choose a new PIN."), input: "puk", primary: qsTr("Continue") },
        "WrongPuk": { title: qsTr("Wrong PUK"), text: qsTr("The card refused the PUK. Enter it again."), input: "puk", primary: qsTr("Continue") },
        "CreatePuk": { title: qsTr("Create PUK"), text: qsTr("Choose a new 12-digit PUK and keep it somewhere safe: it unblocks the card when the PIN is used up."), input: "puk", secondary: qsTr("Next") },
        "RepeatPuk": { title: qsTr("Repeat PUK"), text: qsTr("Type the new PUK again."), input: "repeatPuk", secondary: qsTr("Next") },
        "CreatePairingCode": { title: qsTr("Pairing code"), text: qsTr("Choose the card's new pairing code. A computer needs it to pair with the card."), input: "pairingCode", primary: qsTr("Change") },
        "ChangingMondrelPin": { title: qsTr("Change PIN"), text: qsTr("Writing the new PIN to the card… keep it in the reader."), busy: true, starts: "secondary" },
        "ChangingMondrelPinSuccess": { title: qsTr("Change PIN"), text: qsTr("The card's PIN was changed."), primary: qsTr("Done") },
        "ChangingMondrelPinFailure": { title: qsTr("Change PIN"), text: qsTr("The card refused the new PIN. It keeps its old one."), primary: qsTr("Done") },
        "ChangingMondrelPuk": { title: qsTr("Change PUK"), text: qsTr("Writing the new PUK to the card… keep it in the reader."), busy: true, starts: "secondary" },
        "ChangingMondrelPukSuccess": { title: qsTr("Change PUK"), text: qsTr("The card's PUK was changed."), primary: qsTr("Done") },
        "ChangingMondrelPukFailure": { title: qsTr("Change PUK"), text: qsTr("The card refused the new PUK. It keeps its old one."), primary: qsTr("Done") },
        "ChangingMondrelPairingCode": { title: qsTr("Pairing code"), text: qsTr("Writing the new pairing code to the card… keep it in the reader."), busy: true, starts: "secondary" },
        "ChangingMondrelPairingCodeSuccess": { title: qsTr("Pairing code"), text: qsTr("The card's pairing code was changed."), primary: qsTr("Done") },
        "ChangingMondrelPairingCodeFailure": { title: qsTr("Pairing code"), text: qsTr("The pairing code was not changed: it was empty or the card refused it."), primary: qsTr("Done") },
        "CopyToMondrel": { title: qsTr("Copy card"), text: qsTr("The new card is ready. Next, type the key pair's seed phrase to load it onto this card."), primary: qsTr("Continue") },
        "CopyingMondrel": { title: qsTr("Copy card"), text: qsTr("Copying the card… keep the new card in the reader."), busy: true, starts: "primary" },
        "CopyingMondrelSuccess": { title: qsTr("Copy card"), text: qsTr("The new card holds the key pair, with the first card's name and accounts."), primary: qsTr("Done") },
        "CopyingMondrelFailure": { title: qsTr("Copy card"), text: qsTr("The copy could not be finished: the new card could not be recorded in the wallet."), primary: qsTr("Done") },
        "MondrelAlreadyUnlocked": { title: qsTr("Unlock card"), text: qsTr("This card is not blocked: it still takes its PIN."), primary: qsTr("Done") },
        "UnlockMondrelOptions": { title: qsTr("Unlock card"),
            text: steps.pukUnlockAvailable ? qsTr("The card is blocked. Unlock it with its seed phrase or with its PUK; either way you choose a new PIN.")
                                           : qsTr("The card is blocked and has no PUK attempt left. Unlock it with its seed phrase and choose a new PIN."),
            primary: qsTr("Use seed phrase"), secondary: steps.pukUnlockAvailable ? qsTr("Use PUK") : undefined },
        "UnlockingMondrel": { title: qsTr("Unlock card"), text: qsTr("Unlocking the card… keep it in the reader."), busy: true, starts: "primary" },
        "UnlockMondrelSuccess": { title: qsTr("Unlock card"), text: qsTr("The card is unlocked. Use it with its new PIN."), primary: qsTr("Done") },
        "UnlockMondrelFailure": { title: qsTr("Unlock card"), text: qsTr("The card could not be unlocked. Try again, or reset it with its seed phrase."), primary: qsTr("Done") }
    })

    // Set while the inputs are emptied for a new step: what the last step
    // kept must not be overwritten by the emptying.
    property bool clearing: false

    // A step that asks for a PUK or a pairing code starts from an empty one
    // (a refused PUK is not sent again by a bare Continue); a working step
    // starts its work as soon as it is shown.
    onStateTypeChanged: {
        const shown = layouts[stateType]
        clearing = true
        pukInput.text = ""
        pairingCodeInput.text = ""
        clearing = false
        if (!shown || !flow)
            return
        if (shown.input === "puk")
            flow.setPuk("")
        if (shown.input === "pairingCode")
            flow.setPairingCode("")
        if (!shown.starts || !popup.wrapper)
            return
        if (shown.starts === "primary")
            popup.wrapper.doPrimaryAction()
        else
            popup.wrapper.doSecondaryAction()
    }

    // The step's field takes the keyboard, as the popup's own fields do.
    function focusField() {
        if (pukInput.visible)
            pukInput.forceActiveFocus()
        else if (pairingCodeInput.visible)
            pairingCodeInput.forceActiveFocus()
    }

    function submit() {
        if (popup)
            popup.submit(layout && layout.primary !== undefined && layout.secondary === undefined ? "primary" : "secondary")
    }

    VelkorPasswordInput {
        id: pukInput
        objectName: "mondrelPopupPuk"
        visible: steps.layout !== undefined && (steps.layout.input === "puk" || steps.layout.input === "repeatPuk")
        maximumLength: 12
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,12}/ }
        placeholderText: qsTr("12-digit PUK")
        Layout.preferredWidth: 240
        onTextChanged: {
            if (!steps.flow || !steps.layout || steps.clearing) return
            if (steps.layout.input === "repeatPuk")
                steps.flow.checkRepeatedMondrelPukWhileTyping(text)
            else if (steps.layout.input === "puk")
                steps.flow.setPuk(text)
        }
        onAccepted: steps.submit()
    }
    VelkorBaseText {
        objectName: "mondrelPopupPukHint"
        visible: pukInput.visible && pukInput.text.length > 0 && pukInput.text.length < 12
        text: qsTr("The PUK has 12 digits.")
        textFormat: Text.PlainText
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorPasswordInput {
        id: pairingCodeInput
        objectName: "mondrelPopupPairingCode"
        visible: steps.layout !== undefined && steps.layout.input === "pairingCode"
        placeholderText: qsTr("Pairing code")
        Layout.preferredWidth: 300
        onTextChanged: { if (steps.flow && !steps.clearing) steps.flow.setPairingCode(text) }
        onAccepted: steps.submit()
    }
    VelkorBaseText {
        objectName: "mondrelPopupPukAttempts"
        visible: steps.flow !== null && steps.stateType === "WrongPuk" && steps.flow.remainingAttempts >= 0
        text: steps.flow ? qsTr("PUK attempts left: %1").arg(steps.flow.remainingAttempts) : ""
        textFormat: Text.PlainText
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.dangerColor1
    }
}
