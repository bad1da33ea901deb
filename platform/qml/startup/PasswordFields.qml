import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The password to create or to log in with (with its strength while it is
// being created), and its repetition.
ColumnLayout {
    id: fields
    // The startup page that checks and hands on what is typed.
    required property Item page
    readonly property QtObject startup: page ? page.startup : null
    function has(name) { return page !== null && page.hasInput(name) }
    readonly property bool creatingPassword: page !== null && page.creatingPassword
    readonly property int minimumPasswordLength: page ? page.minimumPasswordLength : 0
    readonly property alias password: passwordField
    readonly property alias confirmation: confirmField
    // Set when a repetition that differs was sent on: the difference is
    // said then even before the repetition is as long as the password.
    property bool mismatchShown: false
    visible: has("password") || has("confirmPassword")
    spacing: 16

    ColumnLayout {
        visible: fields.has("password")
        spacing: 8
        Layout.fillWidth: true
        VelkorBaseText {
            text: qsTr("Password")
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorPasswordInput {
            id: passwordField
            objectName: "passwordField"
            placeholderText: fields.creatingPassword ? qsTr("At least %1 characters").arg(fields.minimumPasswordLength)
                                                         : qsTr("Your password")
            Layout.fillWidth: true
            onTextEdited: fields.page.lastError = ""
            onAccepted: fields.page.act("primary")
        }
        VelkorPasswordStrengthIndicator {
            objectName: "passwordStrength"
            visible: fields.creatingPassword
            readonly property int score: fields.startup && passwordField.text.length > 0
                                         ? fields.startup.getPasswordStrengthScore(passwordField.text, fields.startup.getDisplayName())
                                         : -1
            strength: score < 0 ? VelkorPasswordStrengthIndicator.Strength.None : score + 1
            Layout.fillWidth: true
        }
        VelkorBaseText {
            objectName: "passwordHint"
            visible: fields.creatingPassword
            readonly property int length: passwordField.text.length
            text: length === 0 ? qsTr("Use at least %1 characters. Longer, with capitals, digits and signs, is stronger.").arg(fields.minimumPasswordLength)
                : length < fields.minimumPasswordLength ? qsTr("Too short: %1 of at least %2 characters.").arg(length).arg(fields.minimumPasswordLength)
                : qsTr("Long enough. Keep it safe: Velkor cannot recover it.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.secondaryTextFontSize
            color: length > 0 && length < fields.minimumPasswordLength ? Theme.palette.dangerColor1 : Theme.palette.baseColor1
            Layout.fillWidth: true
        }
    }
    ColumnLayout {
        visible: fields.has("confirmPassword")
        spacing: 8
        Layout.fillWidth: true
        VelkorBaseText {
            text: qsTr("Repeat the password")
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.directColor1
        }
        VelkorPasswordInput {
            id: confirmField
            objectName: "confirmPasswordField"
            placeholderText: qsTr("The same password again")
            Layout.fillWidth: true
            onTextEdited: {
                fields.page.lastError = ""
                fields.mismatchShown = false
            }
            onAccepted: fields.page.act("primary")
        }
        VelkorBaseText {
            objectName: "passwordsDifferNote"
            visible: fields.startup !== null && confirmField.text !== fields.startup.getPassword()
                     && (fields.mismatchShown
                         || (confirmField.text.length > 0 && confirmField.text.length >= fields.startup.getPassword().length))
            text: qsTr("The passwords differ")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.dangerColor1
        }
    }
}
