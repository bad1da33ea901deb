import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "WalletLinks.js" as WalletLinks

// What a signing flow came to: "Sent, waiting for the chain", then what the
// chain made of it, with a link to the account's history at the
// transaction, or what went wrong, in words.
Rectangle {
    id: outcome

    property string text: ""
    property bool failed: false
    // The paying account and the transaction the link opens in its history.
    property string address: ""
    property string txHash: ""
    readonly property alias messageItem: message

    visible: text !== ""
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: 8
    color: failed ? Theme.palette.dangerColor3 : Theme.palette.successColor2

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12
        VelkorBaseText {
            id: message
            objectName: "outcomeText"
            Layout.fillWidth: true
            text: outcome.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.primaryTextFontSize
            color: outcome.failed ? Theme.palette.dangerColor1 : Theme.palette.successColor1
        }
        VelkorLinkText {
            objectName: "outcomeHistoryLink"
            // A reverted transfer has its row too; a refused one has no hash.
            visible: outcome.txHash !== "" && outcome.address !== ""
            text: qsTr("Show in the history")
            font.pixelSize: Theme.primaryTextFontSize
            normalColor: Theme.palette.primaryColor1
            onClicked: WalletLinks.showTransaction(outcome.address, outcome.txHash)
        }
    }
}
