import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import "../common"

// Receiving into one account: its full address to copy or select, and the
// address as a QR code for a phone's camera.
VelkorModal {
    id: dialog
    objectName: "receiveDialog"

    property string accountName: ""
    property string address: ""
    property bool watchOnly: false
    property QtObject utils: AppGlobals.utils

    function show(name, accountAddress, isWatchOnly) {
        dialog.accountName = name
        dialog.address = accountAddress
        dialog.watchOnly = isWatchOnly
        dialog.open()
    }

    anchors.centerIn: Overlay.overlay
    width: 440
    headerSettings.title: qsTr("Receive into %1").arg(dialog.accountName)

    Control {
        implicitWidth: dialog.width
        horizontalPadding: 24
        verticalPadding: 20
        contentItem: ColumnLayout {
            spacing: 12
            QrCode {
                objectName: "receiveQrCode"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 200
                text: dialog.address
                utils: dialog.utils
            }
            VelkorBaseText {
                text: qsTr("Address")
                font.pixelSize: Theme.tertiaryTextFontSize
                font.weight: Font.Medium
                color: Theme.palette.baseColor1
            }
            CopyableText {
                objectName: "receiveAddress"
                Layout.fillWidth: true
                text: dialog.address
                clipboard: dialog.utils
            }
            VelkorBaseText {
                objectName: "receiveWatchOnlyNote"
                visible: dialog.watchOnly
                Layout.fillWidth: true
                Layout.preferredWidth: 100
                wrapMode: Text.Wrap
                text: qsTr("This is a watch-only account: this wallet holds no key to spend what arrives here.")
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.dangerColor1
            }
        }
    }

    rightButtons: [
        VelkorButton {
            objectName: "receiveCloseButton"
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    ]
}
