import QtQuick 2.15
import VelkorQ.Core 0.1
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QZXing 3.3
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import "../common"
import "../mondrel"

// The devices page on "devicesModule": the profile's devices (loaded when the
// page shows), this device's name, pairing switched on or off per device,
// syncing and advertising, and pairing a device: this device gives its
// connection string (as text and as a QR code, after the password or card
// PIN in the shell's shared popup) or takes the string another device shows.
// Progress and outcome are told in words.
ColumnLayout {
    id: page
    objectName: "settingsDevicesPage"
    spacing: 12

    property QtObject devices: null
    property QtObject main: null
    readonly property QtObject profile: AppGlobals.userProfile
    property string actionMessage: ""
    property bool actionFailed: false
    property bool awaitingAuthentication: false
    // "give" while this device offers its profile, "take" while it receives.
    property string pairingRole: ""
    property string connectionString: ""
    property string giveMessage: ""
    property string takeMessage: ""
    property string lastStep: ""

    function refresh() {
        if (devices && visible)
            devices.loadDevices()
    }
    onDevicesChanged: refresh()
    onVisibleChanged: refresh()

    function stepInWords(eventType, action) {
        switch (eventType) {
        case 0: return qsTr("The devices could not connect.")
        case 1: return qsTr("Connected to the other device.")
        case 2: return qsTr("The transfer failed.")
        case 3: return action === 4 ? qsTr("Device details sent.") : qsTr("Profile sent.")
        case 4: return qsTr("Profile received.")
        case 5: return qsTr("Details of the other device received.")
        case 6: return action === 4 ? qsTr("The other device is set up.") : qsTr("Profile stored.")
        case 7: return qsTr("The other device could not be set up.")
        default: return qsTr("Pairing goes on…")
        }
    }

    readonly property int pairingState: devices ? devices.localPairingState : 0
    readonly property string pairingInWords: {
        if (!devices || pairingRole === "")
            return ""
        switch (pairingState) {
        case 1: return lastStep !== "" ? lastStep : qsTr("Pairing…")
        case 2: return qsTr("Pairing failed: %1").arg(devices.localPairingError !== ""
                                                      ? devices.localPairingError : qsTr("no reason given"))
        case 3: {
            var name = devices.localPairingInstallationName !== "" ? devices.localPairingInstallationName
                                                                   : devices.localPairingInstallationId
            return pairingRole === "give" ? qsTr("Paired with %1. It is listed above.").arg(name)
                                          : qsTr("The profile was received. Log in to it on this device to use it.")
        }
        default: return pairingRole === "give" ? qsTr("Waiting for the other device…")
                                               : qsTr("Connecting…")
        }
    }

    Connections {
        target: page.devices
        ignoreUnknownSignals: true
        function onLocalPairingEvent(eventType, action, error) {
            page.lastStep = page.stepInWords(eventType, action)
        }
        function onLocalPairingDuduveChanged() {
            if (page.devices.localPairingState === 3)
                page.devices.loadDevices()
        }
        function onDeviceActionFailed(action, error) {
            page.actionFailed = true
            var what = action === "syncAll" ? qsTr("Your devices could not be synced.")
                     : action === "advertise" ? qsTr("This device could not be announced.")
                     : qsTr("Pairing with that device could not be changed.")
            page.actionMessage = what + " " + error
        }
        function onUserAuthenticated(pin, password, keyUid) {
            if (!page.awaitingAuthentication)
                return
            page.awaitingAuthentication = false
            if (password === "") {
                page.giveMessage = qsTr("No connection string: it was not confirmed.")
                return
            }
            var text = page.devices.getConnectionStringForBootstrappingAnotherDevice(
                        page.profile ? page.profile.keyUid : keyUid, password)
            var problem = page.devices.validateConnectionString(text)
            if (problem !== "") {
                page.connectionString = ""
                page.giveMessage = qsTr("No connection string: %1").arg(text !== "" ? text : problem)
                return
            }
            page.pairingRole = "give"
            page.lastStep = ""
            page.connectionString = text
            page.giveMessage = qsTr("Enter this string on the other device, or scan the code.")
        }
    }
    // The confirmation the connection string waits for.
    Connections {
        target: page.main
        ignoreUnknownSignals: true
        function onDisplayMondrelSharedModuleFlow() {
            if (!page.awaitingAuthentication) return
            shellAuthPopup.flow = page.main.mondrelSharedModule
            shellAuthPopup.open()
        }
        // Comes before the popup module is released, and before the answer
        // (userAuthenticated) that ends the wait: stop reading it now.
        function onDestroyMondrelSharedModuleFlow() {
            if (!page.awaitingAuthentication) return
            shellAuthPopup.close()
            shellAuthPopup.flow = null
        }
    }

    SettingsHeading { text: qsTr("Devices"); large: true }
    VelkorNote { Layout.fillWidth: true; text: qsTr("The devices your profile runs on. Pairing a device shares your chats and settings with it.") }

    RowLayout {
        visible: page.devices !== null && page.devices.devicesLoading
        spacing: 8
        VelkorLoadingIndicator { color: Theme.palette.primaryColor1 }
        VelkorNote { objectName: "devicesLoadingNote"; text: qsTr("Loading your devices…") }
    }
    RowLayout {
        visible: page.devices !== null && page.devices.devicesLoadingError
        spacing: 8
        VelkorNote { kind: VelkorNote.Kind.Error; objectName: "devicesLoadingErrorNote"; text: qsTr("Your devices could not be loaded.") }
        VelkorButton {
            text: qsTr("Try again")
            size: VelkorBaseButton.Size.Small
            onClicked: page.devices.loadDevices()
        }
    }
    VelkorNote {
        Layout.fillWidth: true
        text: page.devices && !page.devices.devicesLoading && !page.devices.devicesLoadingError
              && deviceList.count === 0 ? qsTr("No devices are listed yet.") : ""
    }

    Repeater {
        id: deviceList
        model: page.devices ? page.devices.model : null
        delegate: Rectangle {
            objectName: "deviceRow"
            Layout.fillWidth: true
            implicitHeight: row.implicitHeight + 16
            radius: 8
            color: Theme.palette.baseColor4
            RowLayout {
                id: row
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    VelkorBaseText {
                        objectName: "deviceName"
                        Layout.fillWidth: true
                        text: model.name !== "" ? model.name : qsTr("Unnamed device")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Theme.secondaryTextFontSize
                        font.bold: model.isCurrentDevice
                        color: Theme.palette.directColor1
                    }
                    VelkorBaseText {
                        Layout.fillWidth: true
                        text: (model.isCurrentDevice ? qsTr("This device") + " · " : "")
                              + (model.deviceType !== "" ? model.deviceType + " · " : "")
                              + model.installationId
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: Theme.palette.baseColor1
                    }
                    RowLayout {
                        visible: model.isCurrentDevice
                        spacing: 8
                        VelkorInput {
                            id: nameField
                            objectName: "deviceNameField"
                            Layout.preferredWidth: 220
                            placeholderText: qsTr("Name this device")
                            onAccepted: saveName.clicked()
                        }
                        VelkorButton {
                            id: saveName
                            objectName: "deviceNameSave"
                            text: qsTr("Save name")
                            size: VelkorBaseButton.Size.Small
                            enabled: nameField.text.trim() !== ""
                            onClicked: {
                                page.devices.setInstallationName(model.installationId, nameField.text.trim())
                                nameField.text = ""
                            }
                        }
                    }
                }
                VelkorSwitch {
                    objectName: "deviceEnabledSwitch"
                    visible: !model.isCurrentDevice
                    text: model.enabled ? qsTr("Paired") : qsTr("Not paired")
                    checked: model.enabled
                    onToggled: {
                        page.actionMessage = ""
                        page.devices.enableDevice(model.installationId, checked)
                        checked = Qt.binding(function() { return model.enabled })
                    }
                }
            }
        }
    }

    // The buttons take two lines where one is too narrow for them.
    Flow {
        Layout.fillWidth: true
        spacing: 8
        VelkorButton {
            objectName: "devicesSyncAll"
            text: qsTr("Sync all devices")
            enabled: page.devices !== null
            onClicked: {
                page.actionFailed = false
                page.actionMessage = ""
                page.devices.syncAll()
                if (!page.actionFailed) page.actionMessage = qsTr("Your devices are being synced.")
            }
        }
        VelkorButton {
            objectName: "devicesAdvertise"
            text: qsTr("Announce this device")
            enabled: page.devices !== null
            onClicked: {
                page.actionFailed = false
                page.actionMessage = ""
                page.devices.advertise()
                if (!page.actionFailed) page.actionMessage = qsTr("This device was announced to your other devices.")
            }
        }
    }
    VelkorNote { Layout.fillWidth: true; kind: page.actionFailed ? VelkorNote.Kind.Error : VelkorNote.Kind.Success; objectName: "devicesActionMessage"; text: page.actionMessage }

    SettingsHeading { text: qsTr("Pair a device") }
    // Side by side where both fit, else one under the other.
    GridLayout {
        id: pairing
        Layout.fillWidth: true
        columns: giveColumn.implicitWidth + takeColumn.implicitWidth + columnSpacing > width ? 1 : 2
        columnSpacing: 24
        rowSpacing: 16

        ColumnLayout {
            id: giveColumn
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: 8
            VelkorBaseText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Give this profile to another device")
                font.pixelSize: Theme.secondaryTextFontSize
                font.bold: true
                color: Theme.palette.directColor1
            }
            VelkorButton {
                objectName: "devicesShowConnectionString"
                text: qsTr("Show connection string")
                type: VelkorBaseButton.Type.Primary
                enabled: page.devices !== null && !page.awaitingAuthentication
                onClicked: {
                    page.connectionString = ""
                    page.pairingRole = ""
                    page.giveMessage = qsTr("Confirm it is you to continue…")
                    page.awaitingAuthentication = true
                    page.devices.authenticateUser(page.profile && page.profile.isMondrelUser ? page.profile.keyUid : "")
                }
            }
            VelkorNote { Layout.fillWidth: true; kind: (page.giveMessage.indexOf(qsTr("No connection string")) === 0) ? VelkorNote.Kind.Error : VelkorNote.Kind.Hint; objectName: "devicesGiveMessage"; text: page.giveMessage }
            VelkorInput {
                id: connectionField
                objectName: "devicesConnectionString"
                Layout.fillWidth: true
                visible: page.connectionString !== ""
                readOnly: true
                text: page.connectionString
            }
            VelkorButton {
                visible: page.connectionString !== ""
                text: qsTr("Copy")
                size: VelkorBaseButton.Size.Small
                onClicked: { connectionField.input.edit.selectAll(); connectionField.input.edit.copy(); connectionField.input.edit.deselect() }
            }
            Rectangle {
                visible: page.connectionString !== ""
                implicitWidth: 216
                implicitHeight: 216
                color: "white"
                radius: 8
                Image {
                    objectName: "devicesConnectionQr"
                    anchors.centerIn: parent
                    width: 200
                    height: 200
                    sourceSize: Qt.size(200, 200)
                    cache: false
                    smooth: false
                    source: page.connectionString !== ""
                            ? "image://QZXing/encode/" + page.connectionString + "?correctionLevel=M&format=qrcode"
                            : ""
                }
            }
        }

        ColumnLayout {
            id: takeColumn
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            spacing: 8
            VelkorBaseText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Take a profile from another device")
                font.pixelSize: Theme.secondaryTextFontSize
                font.bold: true
                color: Theme.palette.directColor1
            }
            VelkorInput {
                id: takeField
                objectName: "devicesTakeField"
                Layout.fillWidth: true
                placeholderText: qsTr("Connection string of the other device")
                onTextChanged: page.takeMessage = ""
                onAccepted: takeButton.clicked()
            }
            VelkorButton {
                id: takeButton
                objectName: "devicesTakeButton"
                text: qsTr("Receive")
                enabled: page.devices !== null && takeField.text.trim() !== ""
                onClicked: {
                    var text = takeField.text.trim()
                    var problem = page.devices.validateConnectionString(text)
                    if (problem !== "") {
                        page.takeMessage = qsTr("This is not a connection string: %1").arg(problem)
                        return
                    }
                    page.connectionString = ""
                    page.pairingRole = "take"
                    page.lastStep = ""
                    page.takeMessage = ""
                    page.devices.inputConnectionStringForBootstrapping(text)
                }
            }
            VelkorNote { Layout.fillWidth: true; kind: VelkorNote.Kind.Error; objectName: "devicesTakeMessage"; text: page.takeMessage }
        }
    }
    RowLayout {
        spacing: 8
        visible: page.pairingInWords !== ""
        VelkorLoadingIndicator {
            visible: page.pairingState === 1 || page.pairingState === 0
            color: Theme.palette.primaryColor1
        }
        VelkorNote {
            kind: (page.pairingState === 2) ? VelkorNote.Kind.Error : (page.pairingState === 3) ? VelkorNote.Kind.Success : VelkorNote.Kind.Hint
            objectName: "devicesPairingProgress"
            Layout.fillWidth: true
            text: page.pairingInWords
        }
    }

    // The shell's authentication: the password, or the card's PIN for a
    // smart-card profile.
    MondrelPopup {
        id: shellAuthPopup
        objectName: "devicesAuthPopup"
    }
}
