import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// Import a community by its private key: the key is a secret, so it is
// typed hidden.
VelkorModal {
    id: importForm
    required property QtObject portalModule
    objectName: "importCommunityForm"
    anchors.centerIn: Overlay.overlay
    width: 480
    headerSettings.title: qsTr("Import a community")
    onOpened: keyField.text = ""
    Item {
        implicitWidth: 480
        implicitHeight: 160
        ColumnLayout {
            id: importColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            y: 16
            spacing: 8
            VelkorBaseText {
                Layout.preferredWidth: 432
                wrapMode: Text.Wrap
                text: qsTr("Paste the community's private key. Whoever holds it controls the community.")
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.directColor1
            }
            VelkorPasswordInput {
                id: keyField
                objectName: "communityKeyField"
                Layout.fillWidth: true
                placeholderText: "0x…"
            }
        }
    }
    rightButtons: [
        VelkorButton {
            text: qsTr("Cancel")
            type: VelkorBaseButton.Type.Normal
            onClicked: importForm.close()
        },
        VelkorButton {
            objectName: "importConfirmButton"
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Import")
            enabled: keyField.text.trim() !== ""
            onClicked: {
                importForm.portalModule.importCommunity(keyField.text.trim())
                keyField.text = ""
                importForm.close()
            }
        }
    ]
}
