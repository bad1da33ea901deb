import QtQuick 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Utils 0.1

// Asks whether the site that asked may see the account's address.
RequestDialog {
    id: dialog
    objectName: "browserConsentDialog"

    property string accountName: ""

    width: 460
    headerSettings.title: qsTr("Connect to this site?")
    Column {
        x: 20
        width: 420
        topPadding: 12
        bottomPadding: 12
        spacing: 10
        VelkorBaseText {
            objectName: "browserConsentText"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: dialog.request
                  ? Utils.fillIn(qsTr("%1 wants to see the address of %2 and ask it to sign."),
                                [dialog.request.origin, dialog.accountName])
                  : ""
        }
        RequestLine {
            label: qsTr("Site")
            valueName: "browserConsentOrigin"
            value: dialog.request ? dialog.request.origin : ""
        }
        RequestLine {
            label: qsTr("Account")
            valueName: "browserConsentAccount"
            value: dialog.request ? dialog.request.account || "" : ""
        }
    }
    rightButtons: [
        VelkorButton {
            objectName: "browserConsentDeny"
            text: qsTr("Deny")
            type: VelkorBaseButton.Type.Danger
            onClicked: dialog.answered(false)
        },
        VelkorButton {
            objectName: "browserConsentAllow"
            type: VelkorBaseButton.Type.Primary
            text: qsTr("Connect")
            onClicked: dialog.answered(true)
        }
    ]
}
