import VelkorQ 0.1
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core.Theme 0.1

// Plain stand-in screens: they show the startup view's current state and the
// data it offers, and give every state its action buttons and inputs.
VelkorWindow {
    id: rootWindow
    objectName: "mainWindow"
    width: 1024
    height: 768
    visible: true
    title: "Velkor"
    color: Theme.palette.velkorAppLayout.backgroundColor

    // The screens below still say mainWindow.
    property alias mainWindow: rootWindow
    readonly property ThemePalette lightTheme: VelkorLightTheme {}
    readonly property ThemePalette darkTheme: VelkorDarkTheme {}

    // The startup view while it exists; it goes once the main module took over.
    readonly property var startup: typeof startupModule !== "undefined" && startupModule ? startupModule : null
    readonly property var stateWrapper: startup ? startup.currentStartupState : null
    readonly property string flowType: stateWrapper ? stateWrapper.flowType : ""
    readonly property string stateType: stateWrapper ? stateWrapper.stateType : ""
    property int appState: startup ? startup.appState : (mainReached ? 2 : 0)
    property bool mainReached: false
    property string lastError: ""
    // Set when the stored profiles cannot be read: then no screen is offered,
    // since onboarding would write over the store they are in.
    readonly property string profilesError: startup && startup.profilesError ? startup.profilesError : ""
    property string themeName: "light"
    // The shared smart-card popup's view while the startup module holds one.
    property var cardPopup: null

    function changeThemeFromOutside() {
        themeName = themeName === "light" ? "dark" : "light"
        Theme.setTheme(themeName === "light" ? lightTheme : darkTheme)
    }

    // What each screen is called and what its buttons mean; states not listed
    // get generic labels.
    readonly property var screens: ({
        "AllowNotifications": { title: "Allow notifications", primary: "Allow" },
        "Welcome": { title: "Welcome", primary: "I am new to Velkor", secondary: "I already use Velkor" },
        "WelcomeNewVelkorUser": { title: "Get your keys", primary: "Generate new keys", secondary: "Generate keys on a smart card", tertiary: "Import a seed phrase" },
        "WelcomeOldVelkorUser": { title: "Existing user", primary: "Sync with another device", secondary: "Recover my profile" },
        "RecoverOldUser": { title: "Recover your profile", secondary: "Use my smart card", tertiary: "Enter my seed phrase" },
        "UserProfileCreate": { title: "Your profile", primary: "Next", inputs: ["displayName"] },
        "UserProfileCreateSameChatKey": { title: "Same chat key", primary: "Next" },
        "UserProfileChatKey": { title: "Your chat key", primary: "Next", inputs: ["chatKey"] },
        "UserProfileCreatePassword": { title: "Create a password", primary: "Next", inputs: ["password"] },
        "UserProfileConfirmPassword": { title: "Confirm your password", primary: "Finish", inputs: ["confirmPassword"] },
        "UserProfileImportSeedPhrase": { title: "Import a seed phrase", primary: "Type my seed phrase", secondary: "Load it into a smart card" },
        "UserProfileEnterSeedPhrase": { title: "Enter your seed phrase", primary: "Import", inputs: ["seedPhrase"] },
        "UserProfileWrongSeedPhrase": { title: "This seed phrase belongs to another profile", primary: "Try again" },
        "Biometrics": { title: "Keep the password in the keychain?", primary: "Yes, keep it", secondary: "No, thanks" },
        "MondrelNoPCSCService": { title: "The smart-card service is not running", primary: "Retry" },
        "MondrelPluginReader": { title: "Plug in a card reader" },
        "MondrelInsertMondrel": { title: "Insert your smart card" },
        "MondrelInsertedMondrel": { title: "Smart card inserted", primary: "Continue" },
        "MondrelReadingMondrel": { title: "Reading the smart card", primary: "Continue" },
        "MondrelRecognizedMondrel": { title: "Smart card recognized", primary: "Continue" },
        "MondrelWrongMondrel": { title: "This is not the right smart card" },
        "MondrelCreatePin": { title: "Create a PIN (6 digits)", primary: "Next", inputs: ["pin"] },
        "MondrelRepeatPin": { title: "Repeat the PIN", primary: "Set PIN", inputs: ["repeatPin"] },
        "MondrelPinSet": { title: "PIN set", primary: "Continue" },
        "MondrelEnterPin": { title: "Enter the smart card's PIN", primary: "Unlock", inputs: ["pin"] },
        "MondrelWrongPin": { title: "Wrong PIN", primary: "Unlock", inputs: ["pin", "attempts"] },
        "MondrelEnterPuk": { title: "Enter the PUK", primary: "Unblock", inputs: ["puk"] },
        "MondrelWrongPuk": { title: "Wrong PUK", primary: "Unblock", inputs: ["puk", "attempts"] },
        "MondrelDisplaySeedPhrase": { title: "Write down your seed phrase", primary: "I wrote it down", inputs: ["showSeed"] },
        "MondrelEnterSeedPhraseWords": { title: "Confirm words of your seed phrase", primary: "Confirm" },
        "MondrelNotEmpty": { title: "This smart card already holds keys", primary: "Factory reset", secondary: "Use the keys on it" },
        "MondrelEmpty": { title: "This smart card is empty", primary: "Continue" },
        "MondrelNotMondrel": { title: "This is not a Velkor smart card" },
        "MondrelLocked": { title: "This smart card is locked", primary: "Factory reset" },
        "MondrelRecover": { title: "Recover the smart card", primary: "With the seed phrase", secondary: "With the PUK" },
        "MondrelMaxPairingSlotsReached": { title: "No pairing slots left on the card", primary: "Continue" },
        "MondrelMaxPinRetriesReached": { title: "No PIN attempts left", primary: "Continue" },
        "MondrelMaxPukRetriesReached": { title: "No PUK attempts left", primary: "Continue" },
        "Login": { title: "Log in", primary: "Log in", inputs: ["loginList", "pinIfCard"] },
        "LoginNoPCSCService": { title: "The smart-card service is not running", primary: "Retry", inputs: ["loginList"] },
        "LoginPlugin": { title: "Plug in a card reader", inputs: ["loginList"] },
        "LoginMondrelInsertMondrel": { title: "Insert your smart card", inputs: ["loginList"] },
        "LoginMondrelInsertedMondrel": { title: "Smart card inserted", primary: "Continue", inputs: ["loginList"] },
        "LoginMondrelReadingMondrel": { title: "Reading the smart card", primary: "Continue", inputs: ["loginList"] },
        "LoginMondrelRecognizedMondrel": { title: "Smart card recognized", primary: "Continue", inputs: ["loginList"] },
        "LoginMondrelEnterPin": { title: "Enter your PIN", primary: "Log in", inputs: ["loginList", "pin"] },
        "LoginMondrelEnterPassword": { title: "Enter your password", primary: "Log in", inputs: ["loginList", "password"] },
        "LoginMondrelPinVerified": { title: "PIN verified", primary: "Log in", inputs: ["loginList"] },
        "LoginMondrelWrongMondrel": { title: "This is not the card of this profile", primary: "Retry", inputs: ["loginList"] },
        "LoginMondrelWrongPin": { title: "Wrong PIN", primary: "Log in", inputs: ["loginList", "pin", "attempts"] },
        "LoginMondrelMaxPinRetriesReached": { title: "No PIN attempts left", primary: "Unblock", inputs: ["loginList"] },
        "LoginMondrelMaxPukRetriesReached": { title: "No PUK attempts left", primary: "Continue", inputs: ["loginList"] },
        "LoginMondrelMaxPairingSlotsReached": { title: "No pairing slots left on the card", primary: "Continue", inputs: ["loginList"] },
        "LoginMondrelEmpty": { title: "This smart card is empty", secondary: "Create a profile on it", inputs: ["loginList"] },
        "LoginNotMondrel": { title: "This is not a Velkor smart card", primary: "Retry", inputs: ["loginList"] },
        "LoginMondrelConvertedToRegularAccount": { title: "Your profile now uses a password", primary: "Log in" },
        "ProfileFetching": { title: "Fetching your profile", primary: "Continue", inputs: ["fetching"] },
        "ProfileFetchingSuccess": { title: "Your profile arrived", primary: "Continue", inputs: ["fetching"] },
        "ProfileFetchingTimeout": { title: "Fetching took too long", primary: "Continue", inputs: ["fetching"] },
        "ProfileFetchingAnnouncement": { title: "Your profile was not found", primary: "Try again", secondary: "Create it again" },
        "LostMondrelOptions": { title: "Lost your smart card?", primary: "Use a new card", secondary: "Use a password instead" },
        "SyncDeviceWithSyncCode": { title: "Sync with another device", primary: "Start", inputs: ["connectionString"] },
        "SyncDeviceResult": { title: "Syncing", primary: "Log in", inputs: ["pairing"] }
    })
    readonly property var screen: screens[stateType] || ({ title: stateType })
    readonly property bool onLoginScreen: stateType.indexOf("Login") === 0 && stateType !== "LoginMondrelConvertedToRegularAccount"

    // The input fields by name, for the test driver.
    function field(name) {
        return ({ displayName: displayNameField, password: passwordField,
                  confirmPassword: confirmField, seedPhrase: seedField })[name]
    }

    function hasInput(name) {
        return (screen.inputs || []).indexOf(name) >= 0
    }

    // Checks the inputs of the screen and hands them to the view before the
    // primary action; false keeps the screen with an error.
    function prepareprimary() {
        lastError = ""
        if (!startup)
            return false
        if (hasInput("displayName")) {
            if (displayNameField.text.trim() === "") { lastError = "Enter a display name"; return false }
            startup.setDisplayName(displayNameField.text.trim())
        }
        if (hasInput("password")) {
            if (passwordField.text.length === 0) { lastError = "Enter a password"; return false }
            startup.setPassword(passwordField.text)
        }
        if (hasInput("confirmPassword") && confirmField.text !== startup.getPassword()) {
            lastError = "The passwords differ"; return false
        }
        if (hasInput("seedPhrase")) {
            var words = seedField.text.trim().split(/\s+/).join(" ")
            if (!startup.validMnemonic(words)) { lastError = "This seed phrase is not valid"; return false }
        }
        if (hasInput("pin") || (hasInput("pinIfCard") && selectedIsCard))
            startup.setPin(pinField.text)
        if (hasInput("repeatPin") && !startup.checkRepeatedMondrelPinWhileTyping(repeatPinField.text)) {
            lastError = "The PINs differ"; return false
        }
        if (hasInput("puk"))
            startup.setPuk(pukField.text)
        if (hasInput("connectionString")) {
            var problem = startup.validateLocalPairingConnectionString(connectionField.text)
            if (problem !== "") { lastError = problem; return false }
            startup.setConnectionString(connectionField.text)
        }
        return true
    }

    function act(action) {
        if (!stateWrapper)
            return
        if (action === "primary" && !prepareprimary())
            return
        if (action !== "primary")
            lastError = ""
        switch (action) {
        case "back": stateWrapper.backAction(); break
        case "primary": stateWrapper.doPrimaryAction(); break
        case "secondary": stateWrapper.doSecondaryAction(); break
        case "tertiary": stateWrapper.doTertiaryAction(); break
        case "quaternary": stateWrapper.doQuaternaryAction(); break
        case "quinary": stateWrapper.doQuinaryAction(); break
        }
    }

    readonly property bool selectedIsCard: startup && startup.selectedLoginAccount ? startup.selectedLoginAccount.mondrelCreatedAccount : false

    // Typed secrets leave the fields as soon as their screen is left.
    onStateTypeChanged: {
        seedField.text = ""
        passwordField.text = ""
        confirmField.text = ""
        pinField.text = ""
        repeatPinField.text = ""
        pukField.text = ""
    }

    Connections {
        target: mainWindow.startup
        ignoreUnknownSignals: true
        function onStartupError(error, errType) { mainWindow.lastError = "Error (" + errType + "): " + error }
        function onAccountLoginError(error) { mainWindow.lastError = "Login failed: " + error }
        function onObtainingPasswordError(errorDescription, errorType) {
            mainWindow.lastError = "Keychain: " + errorDescription + " (" + errorType + ")"
        }
        // The keychain answered with the stored secret: log in with it. A
        // card profile keeps its PIN there, a password profile its password.
        function onObtainingPasswordSuccess(password) {
            if (mainWindow.stateType === "Login") {
                if (mainWindow.selectedIsCard)
                    mainWindow.startup.setPin(password)
                else
                    mainWindow.startup.setPassword(password)
                mainWindow.stateWrapper.doPrimaryAction()
            }
        }
        function onAppStateChanged(state) { if (state === 2) mainWindow.mainReached = true }
        function onDisplayMondrelSharedModuleFlow() {
            mainWindow.cardPopup = mainWindow.startup.mondrelSharedModule
            cardPopupDialog.open()
        }
        // Comes before the popup module is released: stop reading it now.
        function onDestroyMondrelSharedModuleFlow() {
            mainWindow.cardPopup = null
            cardPopupDialog.close()
        }
    }

    // The factory reset asks for a confirmation first: the card's keys are
    // gone for good afterwards.
    Popup {
        id: cardPopupDialog
        objectName: "cardPopup"
        anchors.centerIn: Overlay.overlay
        width: 480
        modal: true
        closePolicy: Popup.NoAutoClose
        font.family: Theme.palette.baseFont.name
        readonly property string step: mainWindow.cardPopup ? mainWindow.cardPopup.state : ""
        readonly property var texts: ({
            "confirm": "Factory reset this smart card? Its keys, PIN and pairings are erased for good.",
            "working": "Resetting the smart card… keep it in the reader.",
            "insertCard": "Insert the smart card to reset.",
            "ended": "Finished."
        })

        ColumnLayout {
            anchors.fill: parent
            spacing: 12
            Label {
                text: "Factory reset"
                font.pixelSize: 20
                font.bold: true
            }
            Label {
                objectName: "cardPopupText"
                text: cardPopupDialog.texts[cardPopupDialog.step] || cardPopupDialog.step
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                objectName: "cardPopupReply"
                visible: mainWindow.cardPopup !== null && mainWindow.cardPopup.cardReply !== ""
                text: "Card: " + (mainWindow.cardPopup ? mainWindow.cardPopup.cardReply : "")
                textFormat: Text.PlainText
                color: "#606060"
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 8
                Button {
                    objectName: "cardPopupConfirm"
                    text: "Confirm"
                    visible: cardPopupDialog.step === "confirm"
                    onClicked: mainWindow.cardPopup.confirm()
                }
                Button {
                    objectName: "cardPopupCancel"
                    text: "Cancel"
                    onClicked: { if (mainWindow.cardPopup) mainWindow.cardPopup.cancel() }
                }
            }
        }
    }

    ToolBar {
        id: headerBar
        width: parent.width
        z: 1
        font.family: Theme.palette.baseFont.name
        palette.window: Theme.palette.velkorAppNavBar.backgroundColor
        palette.windowText: Theme.palette.directColor1
        palette.buttonText: Theme.palette.primaryColor1
        palette.button: Theme.palette.primaryColor3
        RowLayout {
            anchors.fill: parent
            anchors.margins: 6
            Button {
                objectName: "backButton"
                text: "Back"
                visible: mainWindow.stateWrapper ? mainWindow.stateWrapper.displayBackButton : false
                onClicked: mainWindow.act("back")
            }
            Label {
                objectName: "stateLabel"
                Layout.fillWidth: true
                text: mainWindow.profilesError !== "" ? "Your profiles could not be read"
                      : mainWindow.startup
                      ? "flow: " + mainWindow.flowType + "   state: " + mainWindow.stateType + "   app state: " + mainWindow.appState
                      : (mainWindow.mainReached ? "main application" : "no startup module")
                elide: Text.ElideRight
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.velkorAppLayout.backgroundColor
    }

    // Loading, re-encryption and the main application replace the screens.
    Label {
        objectName: "stageLabel"
        anchors.centerIn: parent
        visible: mainWindow.appState !== 0
        font.pixelSize: 22
        font.family: Theme.palette.baseFont.name
        color: Theme.palette.directColor1
        text: mainWindow.appState === 1 ? "Loading your profile…"
            : mainWindow.appState === 3 ? "Re-encrypting the database…"
            : "Main application loaded" + (typeof userProfile !== "undefined" && userProfile ? ": " + userProfile.displayName : "")
        // Names and other text from users and peers are shown as written.
        textFormat: Text.PlainText
    }

    // In place of every screen when the profiles cannot be read: the reason,
    // and nothing that could write to the data folder.
    ColumnLayout {
        objectName: "profilesErrorPanel"
        anchors.centerIn: parent
        width: Math.min(mainWindow.width - 80, 640)
        spacing: 16
        visible: mainWindow.appState === 0 && mainWindow.profilesError !== ""
        Label {
            text: "Velkor cannot open your profiles"
            font.pixelSize: 24
            font.bold: true
            color: mainWindow.themeName === "light" ? "black" : "white"
        }
        Label {
            objectName: "profilesErrorText"
            text: mainWindow.profilesError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: mainWindow.themeName === "light" ? "#c00000" : "#ff8080"
            Layout.fillWidth: true
        }
        Label {
            text: "Velkor has changed nothing in your data folder. Quit, and restore the folder from a backup before you start Velkor again."
            wrapMode: Text.Wrap
            color: mainWindow.themeName === "light" ? "#404040" : "#c0c0c0"
            Layout.fillWidth: true
        }
        Button {
            objectName: "quitButton"
            text: "Quit"
            onClicked: Qt.quit()
        }
    }

    ScrollView {
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: headerBar.height + 16
        font.family: Theme.palette.baseFont.name
        palette.windowText: Theme.palette.directColor1
        palette.text: Theme.palette.directColor1
        palette.base: Theme.palette.indirectColor1
        palette.button: Theme.palette.primaryColor3
        palette.buttonText: Theme.palette.primaryColor1
        palette.highlight: Theme.palette.primaryColor1
        visible: mainWindow.appState === 0 && mainWindow.startup !== null && mainWindow.profilesError === ""
        clip: true

        ColumnLayout {
            width: mainWindow.width - 40
            spacing: 10

            Label {
                objectName: "screenTitle"
                text: mainWindow.screen.title || mainWindow.stateType
                font.pixelSize: 24
                font.bold: true
                color: Theme.palette.directColor1
            }
            Label {
                objectName: "errorLabel"
                visible: mainWindow.lastError !== ""
                text: mainWindow.lastError
                textFormat: Text.PlainText
                color: "#c00000"
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            // Login list: stored profiles, then the three action rows.
            ColumnLayout {
                visible: mainWindow.hasInput("loginList")
                Label {
                    objectName: "selectedProfileLabel"
                    text: "Profile: " + (mainWindow.startup && mainWindow.startup.selectedLoginAccount ? mainWindow.startup.selectedLoginAccount.username : "")
                          + (mainWindow.selectedIsCard ? " (smart card)" : "")
                    textFormat: Text.PlainText
                }
                Repeater {
                    model: mainWindow.startup ? mainWindow.startup.loginAccountsModel : null
                    delegate: Button {
                        id: loginRow
                        flat: true
                        // Action rows carry a text id, not a name.
                        readonly property var actionLabels: ({
                            "LOGIN-ACCOUNTS-LIST-ADD-NEW-USER": "Create a new profile",
                            "LOGIN-ACCOUNTS-LIST-ADD-EXISTING-USER": "Add an existing profile",
                            "LOGIN-ACCOUNTS-LIST-LOST-MONDREL": "Lost my smart card"
                        })
                        text: (model.keyUid === "" ? "» " + (actionLabels[model.username] || model.username)
                                                   : model.username)
                              + (model.mondrelCreatedAccount ? "  [card]" : "")
                        contentItem: Label {
                            objectName: "loginRowText"
                            text: loginRow.text
                            textFormat: Text.PlainText
                            font: loginRow.font
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                        onClicked: {
                            if (model.keyUid !== "") {
                                mainWindow.startup.setSelectedLoginAccountByIndex(index)
                            } else if (model.icon === "add") {
                                mainWindow.act("tertiary")
                            } else if (model.icon === "wallet") {
                                mainWindow.act("quaternary")
                            } else {
                                mainWindow.act("quinary")
                            }
                        }
                    }
                }
            }

            TextField {
                id: displayNameField
                objectName: "displayNameField"
                visible: mainWindow.hasInput("displayName")
                placeholderText: "Display name"
                Layout.preferredWidth: 360
            }
            ColumnLayout {
                visible: mainWindow.hasInput("chatKey")
                Label { text: "Chat key: " + (mainWindow.startup ? (mainWindow.startup.importedAccountPubKey || generatedList.firstKey) : "") ; textFormat: Text.PlainText; wrapMode: Text.WrapAnywhere; Layout.preferredWidth: 600 }
                Label { text: "Name: " + (mainWindow.startup ? (mainWindow.startup.importedAccountAlias || generatedList.firstAlias) : ""); textFormat: Text.PlainText }
                Repeater {
                    id: generatedList
                    property string firstKey: count > 0 ? itemAt(0).pubKey : ""
                    property string firstAlias: count > 0 ? itemAt(0).accountName : ""
                    model: mainWindow.startup ? mainWindow.startup.generatedAccountsModel : null
                    delegate: Item { property string pubKey: model.pubKey; property string accountName: model.username }
                }
            }
            TextField {
                id: passwordField
                objectName: "passwordField"
                visible: mainWindow.hasInput("password")
                echoMode: TextInput.Password
                placeholderText: "Password"
                Layout.preferredWidth: 360
                onAccepted: mainWindow.act("primary")
            }
            Label {
                visible: mainWindow.hasInput("password") && mainWindow.stateType === "UserProfileCreatePassword" && passwordField.text.length > 0
                text: "Strength: " + (mainWindow.startup && passwordField.text.length > 0 ? mainWindow.startup.getPasswordStrengthScore(passwordField.text, mainWindow.startup.getDisplayName()) : 0)
            }
            TextField {
                id: confirmField
                objectName: "confirmPasswordField"
                visible: mainWindow.hasInput("confirmPassword")
                echoMode: TextInput.Password
                placeholderText: "Repeat the password"
                Layout.preferredWidth: 360
            }
            TextArea {
                id: seedField
                objectName: "seedPhraseField"
                visible: mainWindow.hasInput("seedPhrase")
                placeholderText: "12, 18 or 24 words separated by spaces"
                wrapMode: TextEdit.Wrap
                Layout.preferredWidth: 600
                Layout.preferredHeight: 80
            }
            TextField {
                id: pinField
                objectName: "pinField"
                visible: mainWindow.hasInput("pin") || (mainWindow.hasInput("pinIfCard") && mainWindow.selectedIsCard)
                echoMode: TextInput.Password
                placeholderText: "PIN (6 digits)"
                maximumLength: 6
                Layout.preferredWidth: 200
            }
            TextField {
                id: repeatPinField
                objectName: "repeatPinField"
                visible: mainWindow.hasInput("repeatPin")
                echoMode: TextInput.Password
                placeholderText: "Repeat the PIN"
                maximumLength: 6
                Layout.preferredWidth: 200
                color: mainWindow.startup && text.length > 0 && !mainWindow.startup.checkRepeatedMondrelPinWhileTyping(text) ? "#c00000" : Theme.palette.directColor1
            }
            TextField {
                id: pukField
                objectName: "pukField"
                visible: mainWindow.hasInput("puk")
                echoMode: TextInput.Password
                placeholderText: "PUK (12 digits)"
                maximumLength: 12
                Layout.preferredWidth: 200
            }
            Label {
                visible: mainWindow.hasInput("attempts")
                text: "Attempts left: " + (mainWindow.startup ? mainWindow.startup.remainingAttempts : "")
            }
            Label {
                visible: mainWindow.hasInput("showSeed")
                text: mainWindow.startup && mainWindow.hasInput("showSeed") ? mainWindow.startup.getSeedPhrase() : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                Layout.preferredWidth: 600
            }
            TextField {
                id: connectionField
                objectName: "connectionStringField"
                visible: mainWindow.hasInput("connectionString")
                placeholderText: "Sync code from the other device"
                Layout.preferredWidth: 600
            }
            ColumnLayout {
                visible: mainWindow.hasInput("pairing")
                Label { text: "Transfer: " + ["idle", "transferring", "error", "finished"][mainWindow.startup ? mainWindow.startup.localPairingState : 0] }
                Label { text: "Profile: " + (mainWindow.startup ? mainWindow.startup.localPairingName : ""); textFormat: Text.PlainText }
                Label { text: "Device: " + (mainWindow.startup ? mainWindow.startup.localPairingInstallationName + " " + mainWindow.startup.localPairingInstallationDeviceType : ""); textFormat: Text.PlainText }
                Label { visible: text !== "Error: "; text: "Error: " + (mainWindow.startup ? mainWindow.startup.localPairingError : ""); textFormat: Text.PlainText; color: "#c00000" }
            }
            ColumnLayout {
                visible: mainWindow.hasInput("fetching")
                Repeater {
                    model: mainWindow.startup ? mainWindow.startup.fetchingDataModel : null
                    delegate: Label { text: model.entity + ": " + model.loadedMessages + " / " + model.totalMessages; textFormat: Text.PlainText }
                }
            }
            Label {
                visible: mainWindow.startup !== null && mainWindow.startup.mondrelData !== ""
                text: "Smart-card data flags: " + (mainWindow.startup ? mainWindow.startup.mondrelData : "")
                textFormat: Text.PlainText
            }

            RowLayout {
                spacing: 8
                Repeater {
                    model: ["primary", "secondary", "tertiary", "quaternary", "quinary"]
                    delegate: Button {
                        objectName: modelData + "Button"
                        visible: mainWindow.screen[modelData] !== undefined
                        text: mainWindow.screen[modelData] || modelData
                        onClicked: mainWindow.act(modelData)
                    }
                }
            }
            // The login screens' other choices (also reachable from the list rows).
            RowLayout {
                visible: mainWindow.onLoginScreen
                spacing: 8
                Button { text: "Create a new profile"; onClicked: mainWindow.act("tertiary") }
                Button { text: "Add an existing profile"; onClicked: mainWindow.act("quaternary") }
                Button { text: "Lost my smart card"; onClicked: mainWindow.act("quinary") }
            }
        }
    }

    // Test hook: only with TEST_ENVIRONMENT set does the driver load, and it
    // does nothing without its script file.
    Loader {
        active: typeof localAppSettings !== "undefined" && localAppSettings && localAppSettings.testEnvironment
        source: "qrc:///TestDriver.qml"
        onLoaded: item.screens = mainWindow
    }
}
