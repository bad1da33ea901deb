import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The smart card's codes: the PIN to create, repeat or enter, the PUK, and
// the attempts left after a wrong one.
ColumnLayout {
    id: fields
    // The startup page that checks and hands on what is typed.
    required property Item page
    readonly property QtObject startup: page ? page.startup : null
    function has(name) { return page !== null && page.hasInput(name) }
    readonly property bool selectedIsCard: page !== null && page.selectedIsCard
    readonly property alias pin: pinField
    readonly property alias repeatPin: repeatPinField
    readonly property alias puk: pukField
    visible: has("pin") || (has("pinIfCard") && selectedIsCard) || has("repeatPin") || has("puk") || has("attempts")
    spacing: 16

    ColumnLayout {
        visible: fields.has("pin") || (fields.has("pinIfCard") && fields.selectedIsCard)
        spacing: 12
        VelkorBaseText {
            text: qsTr("PIN (6 digits)")
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorPinInput {
            id: pinField
            objectName: "pinField"
            pinLen: 6
            validator: VelkorRegularExpressionValidator { regularExpression: /[0-9]*/ }
            onVisibleChanged: if (visible) forceFocus()
        }
    }
    ColumnLayout {
        visible: fields.has("repeatPin")
        spacing: 12
        VelkorBaseText {
            text: qsTr("Repeat the PIN")
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorPinInput {
            id: repeatPinField
            objectName: "repeatPinField"
            pinLen: 6
            validator: VelkorRegularExpressionValidator { regularExpression: /[0-9]*/ }
            onVisibleChanged: if (visible) forceFocus()
        }
        VelkorBaseText {
            visible: repeatPinField.pinInput.length > 0 && fields.startup
                     && !fields.startup.checkRepeatedMondrelPinWhileTyping(repeatPinField.pinInput)
            text: qsTr("The PINs differ")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.dangerColor1
        }
    }
    ColumnLayout {
        visible: fields.has("puk")
        spacing: 12
        VelkorBaseText {
            text: qsTr("PUK (12 digits)")
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorPinInput {
            id: pukField
            objectName: "pukField"
            pinLen: 12
            additionalSpacingOnEveryNItems: 4
            additionalSpacing: 16
            validator: VelkorRegularExpressionValidator { regularExpression: /[0-9]*/ }
            onVisibleChanged: if (visible) forceFocus()
        }
    }
    VelkorBaseText {
        visible: fields.has("attempts")
        text: qsTr("Attempts left: %1").arg(fields.startup ? fields.startup.remainingAttempts : "")
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.dangerColor1
    }
}
