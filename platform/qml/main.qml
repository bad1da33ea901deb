import VelkorQ 0.1
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// Stand-in screens on the VelkorQ controls: they show the startup view's
// current state and the data it offers, and give every state its action
// buttons and inputs.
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
    readonly property Item page: pageItem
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

    // A new password is refused below this length.
    readonly property int minimumPasswordLength: 10
    readonly property bool creatingPassword: stateType === "UserProfileCreatePassword"

    // Checks the inputs of the screen and hands them to the view before the
    // primary action; false keeps the screen with an error.
    function prepareprimary() {
        lastError = ""
        if (!startup)
            return false
        if (hasInput("displayName")) {
            displayNameField.validate(true)
            if (displayNameField.text.trim() === "") { lastError = "Enter a display name"; return false }
            startup.setDisplayName(displayNameField.text.trim())
        }
        if (hasInput("password")) {
            if (passwordField.text.length === 0) { lastError = "Enter a password"; return false }
            if (creatingPassword && passwordField.text.length < minimumPasswordLength) {
                lastError = "Your password needs at least " + minimumPasswordLength + " characters; this one has "
                        + passwordField.text.length + "."
                return false
            }
            startup.setPassword(passwordField.text)
        }
        if (hasInput("confirmPassword") && confirmField.text !== startup.getPassword()) {
            lastError = "The passwords differ"; return false
        }
        if (hasInput("seedPhrase")) {
            var words = seedField.text.trim().split(/\s+/).join(" ")
            if (seedField.problem !== "") { lastError = seedField.problem; return false }
            if (!startup.validMnemonic(words)) { lastError = "This seed phrase is not valid"; return false }
        }
        if (hasInput("pin") || (hasInput("pinIfCard") && selectedIsCard))
            startup.setPin(pinField.pinInput)
        if (hasInput("repeatPin") && !startup.checkRepeatedMondrelPinWhileTyping(repeatPinField.pinInput)) {
            lastError = "The PINs differ"; return false
        }
        if (hasInput("puk"))
            startup.setPuk(pukField.pinInput)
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
        pinField.statesInitialization()
        repeatPinField.statesInitialization()
        pukField.statesInitialization()
        Qt.callLater(focusFirstField)
    }

    // Each screen opens ready to type into its first field.
    function focusFirstField() {
        if (hasInput("displayName"))
            displayNameField.input.edit.forceActiveFocus()
        else if (hasInput("password"))
            passwordField.forceActiveFocus()
        else if (hasInput("confirmPassword"))
            confirmField.forceActiveFocus()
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

    // The startup screens' smart-card popup (the factory reset).
    MondrelPopup {
        id: cardPopupDialog
        flow: mainWindow.cardPopup
    }

    // Everything the window shows, in one item the test driver can grab.
    Item {
        id: pageItem
        anchors.fill: parent

        ToolBar {
            id: headerBar
            width: parent.width
            height: 64
            z: 1
            background: Rectangle {
                color: Theme.palette.velkorAppNavBar.backgroundColor
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 12
                VelkorBackButton {
                    objectName: "backButton"
                    visible: mainWindow.stateWrapper ? mainWindow.stateWrapper.displayBackButton : false
                    onClicked: mainWindow.act("back")
                }
                VelkorIcon {
                    width: 28
                    height: 28
                    icon: "qrc:/assets/img/velkor-logo-icon.svg"
                }
                VelkorBaseText {
                    text: "Velkor"
                    font.pixelSize: 17
                    font.bold: true
                    color: Theme.palette.directColor1
                }
                VelkorBaseText {
                    objectName: "stateLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: 11
                    color: Theme.palette.baseColor1
                    text: mainWindow.profilesError !== "" ? "Your profiles could not be read" : ""
                    elide: Text.ElideRight
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.palette.velkorAppLayout.backgroundColor
        }

        // Loading and re-encryption replace the screens; the shell replaces
        // them once the main module is published.
        Column {
            anchors.centerIn: parent
            spacing: 16
            visible: mainWindow.appState !== 0 && !shellLoader.active
            VelkorLoadingIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 32
                height: 32
                color: Theme.palette.primaryColor1
                visible: mainWindow.appState === 1 || mainWindow.appState === 3
            }
            VelkorBaseText {
                objectName: "stageLabel"
                font.pixelSize: 22
                color: Theme.palette.directColor1
                textFormat: Text.PlainText
                text: mainWindow.appState === 1 ? "Loading your profile…"
                    : mainWindow.appState === 3 ? "Re-encrypting the database…"
                    : "Opening Velkor…"
            }
        }

        Loader {
            id: shellLoader
            objectName: "shellLoader"
            anchors.fill: parent
            anchors.topMargin: headerBar.height
            active: mainWindow.appState === 2 && typeof mainModule !== "undefined" && mainModule !== null
            source: "qrc:///MainShell.qml"
        }

        // In place of every screen when the profiles cannot be read: the reason,
        // and nothing that could write to the data folder.
        // A plain column: the wrapped texts' heights follow its width, which
        // a layout would recompute in a loop.
        Column {
            objectName: "profilesErrorPanel"
            anchors.centerIn: parent
            width: Math.min(parent.width - 80, 640)
            spacing: 16
            visible: mainWindow.appState === 0 && mainWindow.profilesError !== ""
            VelkorBaseText {
                text: "Velkor cannot open your profiles"
                font.pixelSize: 24
                font.bold: true
                color: Theme.palette.directColor1
            }
            VelkorBaseText {
                objectName: "profilesErrorText"
                text: mainWindow.profilesError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 15
                color: Theme.palette.dangerColor1
                width: parent.width
            }
            VelkorBaseText {
                text: "Velkor has changed nothing in your data folder. Quit, and restore the folder from a backup before you start Velkor again."
                wrapMode: Text.Wrap
                font.pixelSize: 15
                color: Theme.palette.baseColor1
                width: parent.width
            }
            VelkorButton {
                objectName: "quitButton"
                text: "Quit"
                onClicked: Qt.quit()
            }
        }

        VelkorScrollView {
            id: screenView
            anchors.fill: parent
            anchors.topMargin: headerBar.height
            visible: mainWindow.appState === 0 && mainWindow.startup !== null && mainWindow.profilesError === ""
            contentWidth: availableWidth

            ColumnLayout {
                id: screenColumn
                // A centred column, as wide as the widest control.
                x: Math.max(0, (screenView.availableWidth - width) / 2)
                width: Math.min(screenView.availableWidth, 600)
                spacing: 16

                Item { Layout.preferredHeight: 8 }

                VelkorBaseText {
                    objectName: "screenTitle"
                    text: mainWindow.screen.title || mainWindow.stateType
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 26
                    font.bold: true
                    color: Theme.palette.directColor1
                    Layout.fillWidth: true
                }
                // Errors in a banner; a long one goes on in full beneath it.
                ColumnLayout {
                    objectName: "errorLabel"
                    visible: mainWindow.lastError !== ""
                    spacing: 4
                    Layout.fillWidth: true
                    VelkorBanner {
                        id: errorBanner
                        type: VelkorBanner.Type.Danger
                        velkorText: mainWindow.lastError
                        Layout.fillWidth: true
                    }
                    TextMetrics {
                        id: errorMetrics
                        font.family: Theme.palette.baseFont.name
                        font.pixelSize: errorBanner.textPixels
                        text: mainWindow.lastError
                    }
                    VelkorBaseText {
                        objectName: "errorDetail"
                        visible: errorMetrics.width > errorBanner.width - 32
                        text: mainWindow.lastError
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.palette.dangerColor1
                        Layout.fillWidth: true
                    }
                }

                // Login list: stored profiles, then the three action rows.
                ColumnLayout {
                    visible: mainWindow.hasInput("loginList")
                    spacing: 4
                    Layout.fillWidth: true
                    Repeater {
                        model: mainWindow.startup ? mainWindow.startup.loginAccountsModel : null
                        delegate: VelkorListItem {
                            id: loginRow
                            velkorListItemTitle.objectName: isProfile ? "loginRowText" : "velkorListItemTitle"
                            // Action rows carry a text id, not a name.
                            readonly property var actionLabels: ({
                                "LOGIN-ACCOUNTS-LIST-ADD-NEW-USER": "Create a new profile",
                                "LOGIN-ACCOUNTS-LIST-ADD-EXISTING-USER": "Add an existing profile",
                                "LOGIN-ACCOUNTS-LIST-LOST-MONDREL": "Lost my smart card"
                            })
                            readonly property bool isProfile: model.keyUid !== ""
                            readonly property bool selected: isProfile && mainWindow.startup && mainWindow.startup.selectedLoginAccount
                                                             && mainWindow.startup.selectedLoginAccount.keyUid === model.keyUid
                            objectName: isProfile ? "loginProfile" : "loginAction"
                            Layout.fillWidth: true
                            title: isProfile ? model.username : (actionLabels[model.username] || model.username)
                            subTitle: isProfile ? (model.mondrelCreatedAccount ? "Keys on a smart card" : "Password") : ""
                            type: isProfile ? VelkorListItem.Type.Primary : VelkorListItem.Type.Secondary
                            highlighted: selected
                            asset.name: isProfile ? (model.thumbnailImage || "") : model.icon
                            asset.isImage: isProfile && (model.thumbnailImage || "") !== ""
                            asset.isLetterIdenticon: isProfile && (model.thumbnailImage || "") === ""
                            asset.width: isProfile ? 40 : 24
                            asset.height: isProfile ? 40 : 24
                            asset.charactersLen: 2
                            asset.letterSize: 16
                            asset.color: isProfile ? (Theme.palette.userCustomizationColors[model.colorId] || Theme.palette.miscColor5)
                                                   : Theme.palette.primaryColor1
                            ringSettings.ringSpecModel: isProfile ? model.colorHash : undefined
                            ringSettings.ringPxSize: 2
                            components: [
                                VelkorIcon {
                                    visible: loginRow.selected
                                    icon: "checkmark"
                                    color: Theme.palette.primaryColor1
                                }
                            ]
                            function choose() {
                                if (isProfile) {
                                    mainWindow.startup.setSelectedLoginAccountByIndex(index)
                                } else if (model.icon === "add") {
                                    mainWindow.act("tertiary")
                                } else if (model.icon === "wallet") {
                                    mainWindow.act("quaternary")
                                } else {
                                    mainWindow.act("quinary")
                                }
                            }
                            onClicked: choose()
                            onIconClicked: choose()
                        }
                    }
                }

                VelkorInput {
                    id: displayNameField
                    objectName: "displayNameField"
                    visible: mainWindow.hasInput("displayName")
                    label: "Display name"
                    placeholderText: "How others see you, for example Alex"
                    charLimit: 24
                    validators: [ VelkorMinLengthValidator { minLength: 1 } ]
                    Layout.fillWidth: true
                    onTextChanged: mainWindow.lastError = ""
                    onKeyPressed: {
                        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                            mainWindow.act("primary")
                    }
                }
                ColumnLayout {
                    visible: mainWindow.hasInput("chatKey")
                    spacing: 12
                    Layout.fillWidth: true
                    VelkorListItem {
                        Layout.fillWidth: true
                        title: mainWindow.startup ? (mainWindow.startup.importedAccountAlias || generatedList.firstAlias) : ""
                        subTitle: "Chat key: " + (mainWindow.startup ? (mainWindow.startup.importedAccountPubKey || generatedList.firstKey) : "")
                        asset.isLetterIdenticon: true
                        asset.width: 40
                        asset.height: 40
                        asset.charactersLen: 2
                        asset.letterSize: 16
                        asset.color: Theme.palette.userCustomizationColors[0] || Theme.palette.miscColor5
                        velkorListItemSubTitle.font.family: Theme.palette.monoFont.name
                        sensor.enabled: false
                    }
                    Repeater {
                        id: generatedList
                        property string firstKey: count > 0 ? itemAt(0).pubKey : ""
                        property string firstAlias: count > 0 ? itemAt(0).accountName : ""
                        model: mainWindow.startup ? mainWindow.startup.generatedAccountsModel : null
                        delegate: Item { property string pubKey: model.pubKey; property string accountName: model.username }
                    }
                }
                ColumnLayout {
                    visible: mainWindow.hasInput("password")
                    spacing: 8
                    Layout.fillWidth: true
                    VelkorBaseText {
                        text: "Password"
                        font.pixelSize: 15
                        color: Theme.palette.directColor1
                    }
                    VelkorPasswordInput {
                        id: passwordField
                        objectName: "passwordField"
                        placeholderText: mainWindow.creatingPassword ? "At least " + mainWindow.minimumPasswordLength + " characters"
                                                                     : "Your password"
                        Layout.fillWidth: true
                        onTextEdited: mainWindow.lastError = ""
                        onAccepted: mainWindow.act("primary")
                    }
                    VelkorPasswordStrengthIndicator {
                        objectName: "passwordStrength"
                        visible: mainWindow.creatingPassword
                        readonly property int score: mainWindow.startup && passwordField.text.length > 0
                                                     ? mainWindow.startup.getPasswordStrengthScore(passwordField.text, mainWindow.startup.getDisplayName())
                                                     : -1
                        value: score < 0 ? 0 : (score + 1) / 5
                        strength: score < 0 ? VelkorPasswordStrengthIndicator.Strength.None : score + 1
                        Layout.fillWidth: true
                    }
                    VelkorBaseText {
                        objectName: "passwordHint"
                        visible: mainWindow.creatingPassword
                        readonly property int length: passwordField.text.length
                        text: length === 0 ? "Use at least " + mainWindow.minimumPasswordLength + " characters. Longer, with capitals, digits and signs, is stronger."
                            : length < mainWindow.minimumPasswordLength ? "Too short: " + length + " of at least " + mainWindow.minimumPasswordLength + " characters."
                            : "Long enough. Keep it safe: Velkor cannot recover it."
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: length > 0 && length < mainWindow.minimumPasswordLength ? Theme.palette.dangerColor1 : Theme.palette.baseColor1
                        Layout.fillWidth: true
                    }
                }
                ColumnLayout {
                    visible: mainWindow.hasInput("confirmPassword")
                    spacing: 8
                    Layout.fillWidth: true
                    VelkorBaseText {
                        text: "Repeat the password"
                        font.pixelSize: 15
                        color: Theme.palette.directColor1
                    }
                    VelkorPasswordInput {
                        id: confirmField
                        objectName: "confirmPasswordField"
                        placeholderText: "The same password again"
                        Layout.fillWidth: true
                        onTextEdited: mainWindow.lastError = ""
                        onAccepted: mainWindow.act("primary")
                    }
                    VelkorBaseText {
                        visible: confirmField.text.length > 0 && mainWindow.startup
                                 && confirmField.text.length >= mainWindow.startup.getPassword().length
                                 && confirmField.text !== mainWindow.startup.getPassword()
                        text: "The passwords differ"
                        font.pixelSize: 13
                        color: Theme.palette.dangerColor1
                    }
                }
                SeedPhraseGrid {
                    id: seedField
                    visible: mainWindow.hasInput("seedPhrase")
                    Layout.fillWidth: true
                    onTextChanged: mainWindow.lastError = ""
                    onAccepted: mainWindow.act("primary")
                }
                ColumnLayout {
                    visible: mainWindow.hasInput("pin") || (mainWindow.hasInput("pinIfCard") && mainWindow.selectedIsCard)
                    spacing: 12
                    VelkorBaseText {
                        text: "PIN (6 digits)"
                        font.pixelSize: 15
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
                    visible: mainWindow.hasInput("repeatPin")
                    spacing: 12
                    VelkorBaseText {
                        text: "Repeat the PIN"
                        font.pixelSize: 15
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
                        visible: repeatPinField.pinInput.length > 0 && mainWindow.startup
                                 && !mainWindow.startup.checkRepeatedMondrelPinWhileTyping(repeatPinField.pinInput)
                        text: "The PINs differ"
                        font.pixelSize: 13
                        color: Theme.palette.dangerColor1
                    }
                }
                ColumnLayout {
                    visible: mainWindow.hasInput("puk")
                    spacing: 12
                    VelkorBaseText {
                        text: "PUK (12 digits)"
                        font.pixelSize: 15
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
                    visible: mainWindow.hasInput("attempts")
                    text: "Attempts left: " + (mainWindow.startup ? mainWindow.startup.remainingAttempts : "")
                    font.pixelSize: 15
                    color: Theme.palette.dangerColor1
                }
                Grid {
                    visible: mainWindow.hasInput("showSeed")
                    columns: 3
                    rowSpacing: 8
                    columnSpacing: 8
                    Repeater {
                        model: mainWindow.startup && mainWindow.hasInput("showSeed") ? mainWindow.startup.getSeedPhrase().split(" ") : []
                        delegate: Rectangle {
                            width: 176
                            height: 44
                            radius: 8
                            color: Theme.palette.baseColor2
                            VelkorBaseText {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                text: (index + 1) + "   " + modelData
                                textFormat: Text.PlainText
                                font.pixelSize: 15
                                color: Theme.palette.directColor1
                            }
                        }
                    }
                }
                VelkorInput {
                    id: connectionField
                    objectName: "connectionStringField"
                    visible: mainWindow.hasInput("connectionString")
                    label: "Sync code"
                    placeholderText: "The sync code from the other device"
                    Layout.fillWidth: true
                }
                ColumnLayout {
                    visible: mainWindow.hasInput("pairing")
                    spacing: 6
                    Repeater {
                        model: [
                            "Transfer: " + ["idle", "transferring", "error", "finished"][mainWindow.startup ? mainWindow.startup.localPairingState : 0],
                            "Profile: " + (mainWindow.startup ? mainWindow.startup.localPairingName : ""),
                            "Device: " + (mainWindow.startup ? mainWindow.startup.localPairingInstallationName + " " + mainWindow.startup.localPairingInstallationDeviceType : "")
                        ]
                        delegate: Text {
                            text: modelData
                            textFormat: Text.PlainText
                            font.pixelSize: 15
                            color: Theme.palette.directColor1
                        }
                    }
                    VelkorBaseText {
                        visible: text !== "Error: "
                        text: "Error: " + (mainWindow.startup ? mainWindow.startup.localPairingError : "")
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        color: Theme.palette.dangerColor1
                    }
                }
                ColumnLayout {
                    visible: mainWindow.hasInput("fetching")
                    spacing: 8
                    Layout.fillWidth: true
                    Repeater {
                        model: mainWindow.startup ? mainWindow.startup.fetchingDataModel : null
                        delegate: VelkorProgressBar {
                            Layout.fillWidth: true
                            value: model.totalMessages > 0 ? model.loadedMessages / model.totalMessages : 0
                            fillColor: Theme.palette.primaryColor1
                            text: model.entity + ": " + model.loadedMessages + " / " + model.totalMessages
                        }
                    }
                }
                VelkorBaseText {
                    visible: mainWindow.startup !== null && mainWindow.startup.mondrelData !== ""
                    text: "Smart-card data flags: " + (mainWindow.startup ? mainWindow.startup.mondrelData : "")
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Theme.palette.baseColor1
                }

                Flow {
                    spacing: 8
                    Layout.fillWidth: true
                    Repeater {
                        model: ["primary", "secondary", "tertiary", "quaternary", "quinary"]
                        delegate: VelkorButton {
                            objectName: modelData + "Button"
                            visible: mainWindow.screen[modelData] !== undefined
                            type: modelData === "primary" ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                            text: mainWindow.screen[modelData] || modelData
                            onClicked: mainWindow.act(modelData)
                        }
                    }
                }

                Item { Layout.preferredHeight: 16 }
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
