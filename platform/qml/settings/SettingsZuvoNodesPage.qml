import QtQuick 2.15
import VelkorQ.Core 0.1
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// The messaging-node page on "zuvoModule": the cluster's nodes and a form to
// add one, with what was wrong in words.
ColumnLayout {
    id: page
    objectName: "settingsZuvoNodesPage"
    spacing: 12

    required property QtObject zuvo
    property string outcome: ""
    property bool failed: false

    SettingsHeading { text: qsTr("Messaging nodes"); large: true }
    VelkorNote { Layout.fillWidth: true; text: qsTr("The nodes your messages travel through.") }
    VelkorNote {
        Layout.fillWidth: true
        text: nodeList.count === 0 ? qsTr("No messaging nodes are configured.") : ""
    }
    Repeater {
        id: nodeList
        model: page.zuvo ? page.zuvo.model : null
        delegate: VelkorBaseText {
            objectName: "zuvoNode"
            Layout.fillWidth: true
            text: model.nodeAddress
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
    }

    SettingsHeading { text: qsTr("Add a node") }
    RowLayout {
        spacing: 8
        VelkorInput {
            id: addressField
            objectName: "zuvoNodeInput"
            Layout.fillWidth: true
            placeholderText: qsTr("/dns4/host/tcp/30303/p2p/16Uiu2… or enrtree://…")
            onTextChanged: page.outcome = ""
            onAccepted: addButton.clicked()
        }
        VelkorButton {
            id: addButton
            objectName: "zuvoNodeAddButton"
            text: qsTr("Add")
            type: VelkorBaseButton.Type.Primary
            enabled: page.zuvo !== null && addressField.text.trim() !== ""
            onClicked: {
                var problem = page.zuvo.saveNewZuvoNode(addressField.text.trim())
                page.failed = problem !== ""
                page.outcome = problem !== "" ? problem : qsTr("Node added. It is used from the next start.")
                if (problem === "") addressField.text = ""
            }
        }
    }
    VelkorNote { Layout.fillWidth: true; kind: page.failed ? VelkorNote.Kind.Error : VelkorNote.Kind.Success; objectName: "zuvoNodeOutcome"; text: page.outcome }
}
