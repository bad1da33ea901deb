import QtQuick 2.15
import VelkorQ.Core 0.1
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// The history-node page on "syncModule": whether history nodes are used,
// the node in use, automatic selection or a node pinned for this fleet, and
// a form to add a node, with what was wrong in words.
ColumnLayout {
    id: page
    objectName: "settingsSyncPage"
    spacing: 12

    required property QtObject sync
    property string outcome: ""
    property bool failed: false
    // Read again after each pin or unpin: the view announces no change of it.
    property bool automatic: true
    // Set while the person has switched automatic selection off and not
    // picked a node yet.
    property bool choosing: false

    function refresh() {
        automatic = sync ? sync.isAutomaticSelection() : true
        if (!automatic)
            choosing = false
    }
    onSyncChanged: refresh()
    onVisibleChanged: if (visible) refresh()

    SettingsHeading { text: qsTr("History nodes"); large: true }
    VelkorNote { Layout.fillWidth: true; text: qsTr("History nodes keep your chats' messages while you are offline and send them when you come back.") }

    VelkorSwitch {
        objectName: "syncUseMailservers"
        text: qsTr("Use history nodes")
        checked: page.sync ? page.sync.useMailservers : false
        onToggled: {
            page.sync.setUseMailservers(checked)
            checked = Qt.binding(function() { return page.sync ? page.sync.useMailservers : false })
        }
    }
    VelkorNote {
        Layout.fillWidth: true
        objectName: "syncActiveNode"
        text: !page.sync ? ""
              : page.sync.activeMailserver === "" ? qsTr("No history node is in use yet.")
              : qsTr("In use: %1").arg(page.sync.getMailserverNameForNodeAddress(page.sync.activeMailserver))
    }

    VelkorSwitch {
        objectName: "syncAutomaticSelection"
        text: qsTr("Choose a node automatically")
        checked: page.automatic && !page.choosing
        onToggled: {
            if (checked) {
                page.sync.enableAutomaticSelection(true)
                page.choosing = false
                page.refresh()
            } else {
                page.choosing = true
            }
        }
    }
    VelkorNote {
        Layout.fillWidth: true
        text: page.choosing ? qsTr("Pick the node to use on this fleet.") : ""
    }

    VelkorNote {
        Layout.fillWidth: true
        text: nodeList.count === 0 ? qsTr("No history nodes are known on this fleet.") : ""
    }
    Repeater {
        id: nodeList
        model: page.sync ? page.sync.model : null
        delegate: VelkorListItem {
            objectName: "syncNode"
            Layout.fillWidth: true
            title: model.name
            subTitle: model.nodeAddress
            velkorListItemSubTitle.elide: Text.ElideMiddle
            velkorListItemSubTitle.maximumLineCount: 1
            sensor.enabled: false
            components: [
                VelkorButton {
                    objectName: "syncUseNode"
                    visible: !page.automatic || page.choosing
                    text: qsTr("Use this node")
                    size: VelkorBaseButton.Size.Small
                    onClicked: {
                        page.sync.setActiveMailserver(model.name)
                        page.refresh()
                        page.failed = page.automatic
                        page.outcome = page.automatic ? qsTr("The node could not be pinned. Try again.")
                                                      : qsTr("%1 is pinned on this fleet. The switch shows above once the node answers.").arg(model.name)
                    }
                }
            ]
        }
    }

    SettingsHeading { text: qsTr("Add a node") }
    RowLayout {
        spacing: 8
        VelkorInput {
            id: nameField
            objectName: "syncNodeName"
            Layout.preferredWidth: 180
            placeholderText: qsTr("Name")
            onTextChanged: page.outcome = ""
        }
        VelkorInput {
            id: addressField
            objectName: "syncNodeAddress"
            Layout.fillWidth: true
            placeholderText: qsTr("/dns4/host/tcp/30303/p2p/16Uiu2… or enr:…")
            onTextChanged: page.outcome = ""
            onAccepted: addButton.clicked()
        }
        VelkorButton {
            id: addButton
            objectName: "syncNodeAddButton"
            text: qsTr("Add")
            type: VelkorBaseButton.Type.Primary
            enabled: page.sync !== null && addressField.text.trim() !== ""
            onClicked: {
                var problem = page.sync.saveNewMailserver(nameField.text.trim(), addressField.text.trim())
                page.failed = problem !== ""
                page.outcome = problem !== "" ? problem : qsTr("Node added.")
                if (problem === "") { nameField.text = ""; addressField.text = "" }
            }
        }
    }
    VelkorNote { Layout.fillWidth: true; kind: page.failed ? VelkorNote.Kind.Error : VelkorNote.Kind.Success; objectName: "syncNodeOutcome"; text: page.outcome }
}
