import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The node management console on the node view: peers, rates, the last
// wallet block, a raw JSON-RPC call and its reply, and the app's log lines.
// Nothing here logs: every line logged comes back as another log line.
Item {
    id: console_
    objectName: "nodeConsole"
    required property QtObject node
    // The app's log lines, kept by the shell from login on.
    property var logLines: null

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        VelkorBaseText {
            objectName: "nodeFigures"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: console_.node
                  ? qsTr("Peers: %1   Upload: %2   Download: %3   Last block: %4   Protocol: %5")
                    .arg(console_.node.peerSize).arg(console_.node.uploadRate)
                    .arg(console_.node.downloadRate).arg(console_.node.lastMessage)
                    .arg(console_.node.zuvoVersion())
                  : ""
        }
        RowLayout {
            Layout.fillWidth: true
            VelkorBaseInput {
                id: callField
                objectName: "nodeCallField"
                Layout.fillWidth: true
                placeholderText: "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"web3_clientVersion\",\"params\":[]}"
            }
            VelkorButton {
                objectName: "nodeSendButton"
                text: qsTr("Send")
                enabled: console_.node !== null
                onClicked: console_.node.onSend(callField.text)
            }
        }
        VelkorBaseText {
            objectName: "nodeCallResult"
            Layout.fillWidth: true
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: console_.node ? console_.node.callResult : ""
        }
        ListView {
            objectName: "nodeLogLines"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: logLines
            delegate: VelkorBaseText {
                width: ListView.view.width
                wrapMode: Text.WrapAnywhere
                textFormat: Text.PlainText
                font.family: Theme.palette.monoFont ? Theme.palette.monoFont.name : font.family
                font.pixelSize: Theme.tertiaryTextFontSize
                color: Theme.palette.baseColor1
                text: model.line
            }
        }
    }
}
