import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1
import "../common"

// The profile a link asked for: its name and chat key.
VelkorModal {
    id: popup
    // The main module, and the chat key of the profile to show.
    property QtObject main: null
    property string publicKey: ""
    objectName: "profilePopup"
    anchors.centerIn: Overlay.overlay
    width: 440
    readonly property var details: {
        if (!popup.main || popup.publicKey === "")
            return ({})
        try {
            return JSON.parse(popup.main.getContactDetailsAsJson(popup.publicKey, false))
        } catch (e) {
            return ({})
        }
    }
    headerSettings.title: Utils.isolatedName(popup.details.displayName || popup.details.alias) || qsTr("Profile")
    Item {
        implicitWidth: 440
        implicitHeight: profileColumn.implicitHeight + 32
        ColumnLayout {
            id: profileColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            y: 16
            spacing: 10
            VelkorBaseText {
                objectName: "profileName"
                Layout.fillWidth: true
                text: Utils.isolatedName(popup.details.displayName || popup.details.alias) || qsTr("Profile")
                textFormat: Text.PlainText
                font.pixelSize: Theme.headingFontSize
                font.weight: Font.Medium
            }
            CopyableText {
                objectName: "profileKey"
                Layout.fillWidth: true
                text: popup.publicKey
            }
        }
    }
    rightButtons: [
        VelkorButton {
            text: qsTr("Close")
            onClicked: popup.close()
        }
    ]
}
