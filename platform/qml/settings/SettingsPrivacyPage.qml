import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"
import "../mondrel"

// The privacy and security page: changing the password (with its
// strength), the seed phrase's backup (SeedPhraseBackup), the password (a
// card profile's PIN) kept in the keychain after the user confirms it in the
// shared smart-card popup, messages from contacts only, the sites link
// previews may come from, and a backup of the profile.
ColumnLayout {
    id: page
    objectName: "settingsPrivacyPage"
    spacing: 12

    required property QtObject privacy
    required property QtObject main
    readonly property QtObject account: AppGlobals.localAccountSettings
    property string passwordMessage: ""
    property bool passwordFailed: false
    property bool changing: false
    property string keychainMessage: ""
    property bool keychainFailed: false
    property bool keychainBusy: false
    // Who asked for the shared authentication popup: "keychain" or "seedPhrase".
    property string authenticatingFor: ""
    property string backupMessage: ""
    readonly property bool inKeychain: account !== null && account.storeToKeychainValue === "store"
    // A smart-card profile keeps its card PIN where others keep the password.
    readonly property bool cardUser: AppGlobals.userProfile ? AppGlobals.userProfile.getIsMondrelUser() : false

    function strengthOf(password) {
        if (!privacy || password === "") return VelkorPasswordStrengthIndicator.Strength.None
        // The backend scores 0 (weakest) to 4.
        return Math.min(privacy.getPasswordStrengthScore(password), 4) + 1
    }

    Connections {
        target: page.privacy
        ignoreUnknownSignals: true
        function onPasswordChanged(success, errorMsg) {
            page.changing = false
            page.passwordFailed = !success
            page.passwordMessage = success ? qsTr("Your password has been changed.")
                                 : errorMsg !== "" ? errorMsg : qsTr("The password could not be changed.")
            if (success) { currentPassword.text = ""; newPassword.text = ""; confirmPassword.text = "" }
        }
        function onStoreToKeychainSuccess() {
            page.keychainBusy = false
            page.keychainFailed = false
            if (page.cardUser)
                page.keychainMessage = page.inKeychain ? qsTr("Your PIN is kept in the keychain.")
                                                       : qsTr("Your PIN is no longer in the keychain.")
            else
                page.keychainMessage = page.inKeychain ? qsTr("Your password is kept in the keychain.")
                                                       : qsTr("Your password is no longer in the keychain.")
        }
        function onStoreToKeychainError(errorDescription) {
            page.keychainBusy = false
            page.keychainFailed = true
            page.keychainMessage = errorDescription !== "" ? errorDescription
                                                           : qsTr("The keychain was not changed.")
        }
    }
    // The confirmation the keychain store and the seed phrase wait for.
    Connections {
        target: page.main
        ignoreUnknownSignals: true
        function onDisplayMondrelSharedModuleFlow() {
            if (page.authenticatingFor === "") return
            authPopup.flow = page.main.mondrelSharedModule
            authPopup.open()
        }
        // Comes before the popup module is released: stop reading it now.
        // A cancelled confirmation comes back as the keychain's error; the
        // seed phrase shows once its answer has come.
        function onDestroyMondrelSharedModuleFlow() {
            var purpose = page.authenticatingFor
            if (purpose === "") return
            page.authenticatingFor = ""
            authPopup.close()
            authPopup.flow = null
            if (purpose === "seedPhrase")
                seedBackup.authenticationEnded()
            else if (page.keychainBusy)
                page.keychainMessage = qsTr("Saving to the keychain…")
        }
    }

    SettingsHeading { text: qsTr("Privacy and security"); large: true }

    // ---- password ----
    SettingsHeading { text: qsTr("Change password") }
    // The fields narrow before the page would run past its width (long
    // labels, a large text size).
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        rowSpacing: 8
        VelkorNote { text: qsTr("Current password") }
        VelkorPasswordInput {
            id: currentPassword
            objectName: "currentPasswordField"
            Layout.fillWidth: true
            Layout.maximumWidth: 300
        }
        VelkorNote { text: qsTr("New password") }
        VelkorPasswordInput {
            id: newPassword
            objectName: "newPasswordField"
            Layout.fillWidth: true
            Layout.maximumWidth: 300
        }
        VelkorNote { text: qsTr("Strength") }
        VelkorPasswordStrengthIndicator {
            objectName: "passwordStrength"
            Layout.fillWidth: true
            Layout.maximumWidth: 300
            strength: page.strengthOf(newPassword.text)
        }
        VelkorNote { text: qsTr("Repeat new password") }
        VelkorPasswordInput {
            id: confirmPassword
            objectName: "confirmPasswordField"
            Layout.fillWidth: true
            Layout.maximumWidth: 300
            onAccepted: changeButton.clicked()
        }
    }
    RowLayout {
        VelkorButton {
            id: changeButton
            objectName: "changePasswordButton"
            text: qsTr("Change password")
            enabled: page.privacy !== null && !page.changing
            loading: page.changing
            onClicked: {
                page.passwordFailed = true
                if (currentPassword.text === "") { page.passwordMessage = qsTr("Type your current password."); return }
                if (newPassword.text.length < 10) { page.passwordMessage = qsTr("The new password needs at least 10 characters."); return }
                if (newPassword.text !== confirmPassword.text) { page.passwordMessage = qsTr("The new passwords do not match."); return }
                if (newPassword.text === currentPassword.text) { page.passwordMessage = qsTr("The new password is the current one."); return }
                page.passwordMessage = qsTr("Changing the password…")
                page.passwordFailed = false
                page.changing = true
                page.privacy.changePassword(currentPassword.text, newPassword.text)
                if (page.changing) {
                    page.changing = false
                    page.passwordFailed = true
                    page.passwordMessage = qsTr("The password could not be changed.")
                }
            }
        }
        VelkorNote { kind: page.passwordFailed ? VelkorNote.Kind.Error : (!page.passwordFailed && !page.changing) ? VelkorNote.Kind.Success : VelkorNote.Kind.Hint; objectName: "passwordMessage"; text: page.passwordMessage }
    }

    // ---- seed phrase ----
    SettingsHeading { text: qsTr("Seed phrase") }
    SeedPhraseBackup {
        id: seedBackup
        Layout.fillWidth: true
        privacy: page.privacy
        cardUser: page.cardUser
        onAuthenticating: page.authenticatingFor = "seedPhrase"
    }

    // ---- keychain ----
    SettingsHeading { text: qsTr("Keychain") }
    RowLayout {
        Layout.fillWidth: true
        VelkorSwitch {
            id: keychainSwitch
            Layout.fillWidth: true
            objectName: "keychainSwitch"
            text: page.cardUser ? qsTr("Keep my card PIN in the keychain to log in without typing it")
                                : qsTr("Keep my password in the keychain to log in without typing it")
            checked: page.inKeychain
            enabled: page.privacy !== null && !page.keychainBusy
            onToggled: {
                page.keychainMessage = ""
                page.keychainBusy = true
                if (checked) {
                    page.authenticatingFor = "keychain"
                    page.keychainMessage = qsTr("Confirm it is you to continue…")
                    page.keychainFailed = false
                    page.privacy.tryStoreToKeyChain()
                } else {
                    page.privacy.tryRemoveFromKeyChain()
                }
                checked = Qt.binding(function() { return page.inKeychain })
            }
        }
        VelkorLoadingIndicator { visible: page.keychainBusy; color: Theme.palette.primaryColor1 }
    }
    VelkorNote { Layout.fillWidth: true; kind: page.keychainFailed ? VelkorNote.Kind.Error : (!page.keychainFailed && !page.keychainBusy) ? VelkorNote.Kind.Success : VelkorNote.Kind.Hint; objectName: "keychainMessage"; text: page.keychainMessage }

    // ---- messages ----
    SettingsHeading { text: qsTr("Messages") }
    VelkorSwitch {
        objectName: "contactsOnlySwitch"
        Layout.fillWidth: true
        text: qsTr("Accept messages from my contacts only")
        checked: page.privacy !== null && page.privacy.messagesFromContactsOnly
        onToggled: {
            page.privacy.messagesFromContactsOnly = checked
            checked = Qt.binding(function() { return page.privacy !== null && page.privacy.messagesFromContactsOnly })
        }
    }

    LinkPreviewSettings {
        Layout.fillWidth: true
        privacy: page.privacy
        settings: AppGlobals.localAccountSensitiveSettings
    }

    // ---- backup ----
    SettingsHeading { text: qsTr("Backup") }
    RowLayout {
        VelkorButton {
            objectName: "backupButton"
            text: qsTr("Back up my profile now")
            enabled: page.privacy !== null
            onClicked: page.backupMessage = page.privacy.backupData() > 0 ? qsTr("Backup sent.")
                                                                          : qsTr("The backup could not be made.")
        }
        VelkorNote { kind: (page.backupMessage !== qsTr("Backup sent.")) ? VelkorNote.Kind.Error : VelkorNote.Kind.Success; text: page.backupMessage }
    }

    // The shell's authentication: the password, or the card's PIN for a
    // smart-card profile.
    MondrelPopup {
        id: authPopup
        objectName: "keychainAuthPopup"
    }
}
