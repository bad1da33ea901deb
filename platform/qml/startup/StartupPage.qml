import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common"
import "StartupScreenTable.js" as ScreenTable

// The startup screen of the view's current state: its title, the error of
// the last action, the inputs the state asks for and its action buttons.
// The inputs are checked and handed to the view before the primary action.
VelkorScrollView {
    id: page

    // The startup view (null once the main module took over) and its
    // current state.
    required property QtObject startup
    readonly property QtObject stateWrapper: startup ? startup.currentStartupState : null
    readonly property string stateType: stateWrapper ? stateWrapper.stateType : ""
    property string lastError: ""
    readonly property var screen: ScreenTable.screenOf(stateType)
    readonly property bool selectedIsCard: startup && startup.selectedLoginAccount ? startup.selectedLoginAccount.mondrelCreatedAccount : false
    // A new password is refused below this length.
    readonly property int minimumPasswordLength: 10
    readonly property bool creatingPassword: stateType === "UserProfileCreatePassword"
    // From a press that opens the profile until the next screen or an error.
    property bool working: false
    property string workingAction: ""

    function hasInput(name) {
        return (screen.inputs || []).indexOf(name) >= 0
    }

    // Checks the inputs of the screen and hands them to the view before the
    // primary action; false keeps the screen with an error.
    function preparePrimary() {
        lastError = ""
        if (!startup)
            return false
        var passwordField = passwordFields.password
        if (hasInput("displayName")) {
            displayNameField.validate(true)
            if (displayNameField.text.trim() === "") { lastError = qsTr("Enter a display name"); return false }
            startup.setDisplayName(displayNameField.text.trim())
        }
        if (hasInput("password")) {
            if (passwordField.text.length === 0) { lastError = qsTr("Enter a password"); return false }
            if (creatingPassword && passwordField.text.length < minimumPasswordLength) {
                lastError = qsTr("Your password needs at least %1 characters; this one has %2.")
                        .arg(minimumPasswordLength).arg(passwordField.text.length)
                return false
            }
            startup.setPassword(passwordField.text)
        }
        // Said once, under the repeated password.
        if (hasInput("confirmPassword") && passwordFields.confirmation.text !== startup.getPassword()) {
            passwordFields.mismatchShown = true
            passwordFields.confirmation.forceActiveFocus()
            return false
        }
        if (hasInput("seedPhrase")) {
            var seedField = seedLoader.item
            if (!seedField) { lastError = qsTr("This seed phrase is not valid"); return false }
            var words = seedField.text.trim().split(/\s+/).join(" ")
            if (seedField.problem !== "") { lastError = seedField.problem; return false }
            if (!startup.validMnemonic(words)) { lastError = qsTr("This seed phrase is not valid"); return false }
        }
        if (hasInput("pin") || (hasInput("pinIfCard") && selectedIsCard))
            startup.setPin(cardCodes.pin.pinInput)
        if (hasInput("repeatPin") && !startup.checkRepeatedMondrelPinWhileTyping(cardCodes.repeatPin.pinInput)) {
            lastError = qsTr("The PINs differ"); return false
        }
        if (hasInput("puk"))
            startup.setPuk(cardCodes.puk.pinInput)
        if (hasInput("connectionString")) {
            var connection = details.connection.text
            var problem = startup.validateLocalPairingConnectionString(connection)
            if (problem !== "") { lastError = problem; return false }
            startup.setConnectionString(connection)
        }
        return true
    }

    // The sign of the wait is drawn before the work starts, which may hold
    // the window for a moment.
    function actShowingTheWait(action) {
        if (working)
            return
        working = true
        workingAction = action
        workStart.start()
    }
    Timer {
        id: workStart
        objectName: "startupWorkStart"
        interval: 20
        onTriggered: page.act(page.workingAction)
    }

    function act(action) {
        if (!stateWrapper)
            return
        if (action === "primary" && !preparePrimary())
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

    onLastErrorChanged: if (lastError !== "") working = false
    // Typed secrets leave the fields as soon as their screen is left.
    onStateTypeChanged: {
        working = false
        if (seedLoader.item)
            seedLoader.item.text = ""
        passwordFields.password.text = ""
        passwordFields.confirmation.text = ""
        passwordFields.mismatchShown = false
        cardCodes.pin.statesInitialization()
        cardCodes.repeatPin.statesInitialization()
        cardCodes.puk.statesInitialization()
        Qt.callLater(focusFirstField)
    }

    // Each screen opens ready to type into its first field.
    function focusFirstField() {
        if (hasInput("displayName"))
            displayNameField.input.edit.forceActiveFocus()
        else if (hasInput("password"))
            passwordFields.password.forceActiveFocus()
        else if (hasInput("confirmPassword"))
            passwordFields.confirmation.forceActiveFocus()
    }

    Connections {
        target: page.startup
        ignoreUnknownSignals: true
        function onStartupError(error, errType) { page.lastError = qsTr("Error (%1): %2").arg(errType).arg(error) }
        // A refused password is no use in the field: it goes, ready for another try.
        function onAccountLoginError(error) {
            page.lastError = qsTr("Login failed: %1").arg(error)
            passwordFields.password.text = ""
            passwordFields.password.forceActiveFocus()
        }
        function onObtainingPasswordError(errorDescription, errorType) {
            page.lastError = qsTr("Keychain: %1 (%2)").arg(errorDescription).arg(errorType)
        }
        // The keychain answered with the stored secret: log in with it. A
        // card profile keeps its PIN there, a password profile its password.
        function onObtainingPasswordSuccess(password) {
            if (page.stateType === "Login") {
                if (page.selectedIsCard)
                    page.startup.setPin(password)
                else
                    page.startup.setPassword(password)
                page.stateWrapper.doPrimaryAction()
            }
        }
    }

    contentWidth: availableWidth

    ColumnLayout {
        id: screenColumn
        // A centred column, as wide as the widest control.
        x: Math.max(0, (page.availableWidth - width) / 2)
        width: Math.min(page.availableWidth, 600)
        spacing: 16

        Item { Layout.preferredHeight: 8 }

        VelkorBaseText {
            objectName: "screenTitle"
            text: page.screen.title || page.stateType
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.displayFontSize
            font.bold: true
            color: Theme.palette.directColor1
            Layout.fillWidth: true
        }
        // Errors in a banner; a long one goes on in full beneath it.
        ColumnLayout {
            objectName: "errorLabel"
            visible: page.lastError !== ""
            spacing: 4
            Layout.fillWidth: true
            VelkorBanner {
                id: errorBanner
            objectName: "errorBanner"
                type: VelkorBanner.Type.Danger
                velkorText: page.lastError
                Layout.fillWidth: true
            }
            TextMetrics {
                id: errorMetrics
                font.family: Theme.palette.baseFont.name
                font.pixelSize: errorBanner.textPixels
                text: page.lastError
            }
            VelkorBaseText {
                objectName: "errorDetail"
                visible: errorMetrics.width > errorBanner.width - 32
                text: page.lastError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.dangerColor1
                Layout.fillWidth: true
            }
        }

        LoginList {
            page: page
        }
        VelkorInput {
            id: displayNameField
            objectName: "displayNameField"
            visible: page.hasInput("displayName")
            label: qsTr("Display name")
            placeholderText: qsTr("How others see you, for example Alex")
            charLimit: 24
            validators: [ VelkorMinLengthValidator { minLength: 1 } ]
            Layout.fillWidth: true
            onTextChanged: page.lastError = ""
            onKeyPressed: {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    page.act("primary")
            }
        }
        ColumnLayout {
            visible: page.hasInput("chatKey")
            spacing: 12
            Layout.fillWidth: true
            VelkorListItem {
                objectName: "chatKeyIdentity"
                Layout.fillWidth: true
                // The name just typed is how others will see this key.
                title: displayNameField.text.trim() !== "" ? displayNameField.text.trim()
                       : page.startup ? (page.startup.importedAccountAlias || generatedList.firstAlias) : ""
                subTitle: qsTr("Chat key: %1").arg(key)
                asset.isLetterIdenticon: true
                asset.width: 40
                asset.height: 40
                asset.charactersLen: 2
                asset.letterSize: 16
                // The key's colour, as the profile will show from now on.
                readonly property string key: page.startup ? (page.startup.importedAccountPubKey || generatedList.firstKey) : ""
                asset.color: Utils.colorForColorId(AppGlobals.utils && key !== "" ? AppGlobals.utils.getColorId(key) : 0)
                velkorListItemSubTitle.font.family: Theme.palette.monoFont.name
                sensor.enabled: false
            }
            Repeater {
                id: generatedList
                property string firstKey: count > 0 ? itemAt(0).pubKey : ""
                property string firstAlias: count > 0 ? itemAt(0).accountName : ""
                model: page.startup ? page.startup.generatedAccountsModel : null
                delegate: Item { property string pubKey: model.pubKey; property string accountName: model.username }
            }
        }
        PasswordFields {
            id: passwordFields
            page: page
            Layout.fillWidth: true
        }
        // Made for the screen that asks for the phrase and gone with it: the
        // grid and its word list would cost every other screen time.
        Loader {
            id: seedLoader
            active: page.hasInput("seedPhrase")
            visible: active
            source: "../common/SeedPhraseGrid.qml"
            Layout.fillWidth: true
            onLoaded: item.objectName = "seedPhraseField"
        }
        Connections {
            target: seedLoader.item
            function onTextChanged() { page.lastError = "" }
            function onAccepted() { page.act("primary") }
        }
        CardCodeFields {
            id: cardCodes
            page: page
        }
        StartupDetails {
            id: details
            page: page
            Layout.fillWidth: true
        }

        Flow {
            spacing: 8
            Layout.fillWidth: true
            Repeater {
                model: ["primary", "secondary", "tertiary", "quaternary", "quinary"]
                delegate: VelkorButton {
                    objectName: modelData + "Button"
                    visible: page.screen[modelData] !== undefined
                    enabled: !page.working
                    type: modelData === "primary" ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                    text: page.screen[modelData] || modelData
                    onClicked: {
                        if (page.screen.opensProfile && (modelData === "primary" || modelData === "secondary"))
                            page.actShowingTheWait(modelData)
                        else
                            page.act(modelData)
                    }
                }
            }
        }
        RowLayout {
            objectName: "startupWorking"
            visible: page.working
            spacing: 8
            VelkorLoadingIndicator { color: Theme.palette.primaryColor1 }
            VelkorBaseText {
                text: qsTr("Opening your profile…")
                color: Theme.palette.baseColor1
            }
        }

        Item { Layout.preferredHeight: 16 }
    }
}
