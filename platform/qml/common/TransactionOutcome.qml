import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "WalletLinks.js" as WalletLinks

// What a signing flow came to: "Sent, waiting for the chain", then what the
// chain made of it, with a link to the account's history at the
// transaction, or what went wrong, in words. A route over several chains
// adds each chain's state under it.
Rectangle {
    id: outcome

    property string text: ""
    property bool failed: false
    // The paying account and the transaction the link opens in its history.
    property string address: ""
    property string txHash: ""
    // {chainId, name, state, word} per chain of a route over several.
    property var perChain: []
    readonly property alias messageItem: message

    visible: text !== ""
    implicitWidth: column.implicitWidth + 24
    implicitHeight: column.implicitHeight + 16
    radius: 8
    color: failed ? Theme.palette.dangerColor3 : Theme.palette.successColor2

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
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
        Repeater {
            model: outcome.perChain
            delegate: VelkorBaseText {
                objectName: "outcomeChain-" + modelData.chainId
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: Utils.fillIn(qsTr("%1: %2"), [modelData.name, modelData.word])
                font.pixelSize: Theme.secondaryTextFontSize
                color: modelData.state === "failed" ? Theme.palette.dangerColor1
                     : modelData.state === "confirmed" ? Theme.palette.successColor1 : Theme.palette.directColor1
            }
        }
    }
}
