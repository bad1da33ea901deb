import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Controls.Validators 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// What a startup screen shows beside the credentials: the seed phrase to
// write down, the sync code and the pairing's progress, the profile's
// fetching progress and the smart card's data flags.
ColumnLayout {
    id: details
    // The startup page that checks and hands on what is typed.
    required property Item page
    readonly property QtObject startup: page ? page.startup : null
    function has(name) { return page !== null && page.hasInput(name) }
    readonly property alias connection: connectionField
    visible: has("showSeed") || has("connectionString") || has("pairing") || has("fetching")
             || (startup !== null && startup.mondrelData !== "")
    spacing: 16

    Grid {
        visible: details.has("showSeed")
        columns: 3
        rowSpacing: 8
        columnSpacing: 8
        Repeater {
            model: details.startup && details.has("showSeed") ? details.startup.getSeedPhrase().split(" ") : []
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
                    font.pixelSize: Theme.primaryTextFontSize
                    color: Theme.palette.directColor1
                }
            }
        }
    }
    VelkorInput {
        id: connectionField
        objectName: "connectionStringField"
        visible: details.has("connectionString")
        label: qsTr("Sync code")
        placeholderText: qsTr("The sync code from the other device")
        Layout.fillWidth: true
    }
    ColumnLayout {
        visible: details.has("pairing")
        spacing: 6
        Repeater {
            model: [
                qsTr("Transfer: %1").arg([qsTr("idle"), qsTr("transferring"), qsTr("error"), qsTr("finished")][details.startup ? details.startup.localPairingState : 0]),
                qsTr("Profile: %1").arg(details.startup ? details.startup.localPairingName : ""),
                qsTr("Device: %1").arg(details.startup ? details.startup.localPairingInstallationName + " " + details.startup.localPairingInstallationDeviceType : "")
            ]
            delegate: VelkorBaseText {
                text: modelData
                textFormat: Text.PlainText
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.directColor1
            }
        }
        VelkorBaseText {
            visible: !!details.startup && !!details.startup.localPairingError
            text: qsTr("Error: %1").arg(details.startup ? details.startup.localPairingError : "")
            textFormat: Text.PlainText
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.dangerColor1
        }
    }
    ColumnLayout {
        visible: details.has("fetching")
        spacing: 8
        Layout.fillWidth: true
        Repeater {
            model: details.startup ? details.startup.fetchingDataModel : null
            delegate: VelkorProgressBar {
                Layout.fillWidth: true
                value: model.totalMessages > 0 ? model.loadedMessages / model.totalMessages : 0
                fillColor: Theme.palette.primaryColor1
                text: model.entity + ": " + model.loadedMessages + " / " + model.totalMessages
            }
        }
    }
    VelkorBaseText {
        visible: details.startup !== null && details.startup.mondrelData !== ""
        text: qsTr("Smart-card data flags: %1").arg(details.startup ? details.startup.mondrelData : "")
        textFormat: Text.PlainText
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.baseColor1
    }
}
