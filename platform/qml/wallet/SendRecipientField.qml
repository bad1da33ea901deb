import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The send's recipient: an address, an ENS name, or a saved address put in
// by its button; what is typed reads as the address it names, or says why
// it names none.
ColumnLayout {
    id: field
    spacing: 10

    // The main view, which looks ENS names up.
    required property QtObject main
    required property var savedAddresses  // the saved addresses' model (name, address)
    property alias text: recipientInput.text
    // Enter in the field.
    signal accepted()

    // The last ENS name looked up and its answer; "" while none came.
    property string lookedUpName: ""
    property string lookedUpAddress: ""
    property bool lookingUp: false
    property string lookupUuid: ""

    readonly property string typedRecipient: recipientInput.text.trim()
    readonly property bool typedName: typedRecipient.endsWith(".eth") && typedRecipient.length > 4
    readonly property string recipient: {
        if (/^0x[0-9a-fA-F]{40}$/.test(typedRecipient))
            return typedRecipient
        if (typedName && typedRecipient === lookedUpName && /^0x[0-9a-fA-F]{40}$/.test(lookedUpAddress))
            return lookedUpAddress
        return ""
    }
    readonly property string recipientError: {
        if (typedRecipient === "" || recipient !== "")
            return ""
        if (typedName)
            return lookingUp ? "" : qsTr("No address is set for %1").arg(typedRecipient)
        return qsTr("Not an address or known name")
    }

    // Each name is looked up once typing pauses; only the latest answer counts.
    function lookUpName() {
        if (!typedName || !main || typedRecipient === lookedUpName)
            return
        lookedUpName = ""
        lookedUpAddress = ""
        lookingUp = true
        lookupUuid = "send-" + Date.now()
        main.resolveENS(typedRecipient, lookupUuid)
    }
    Timer { id: lookupDelay; interval: 400; onTriggered: field.lookUpName() }

    Connections {
        target: field.main
        ignoreUnknownSignals: true
        function onResolvedENS(resolvedPubKey, resolvedAddress, uuid) {
            if (uuid !== field.lookupUuid)
                return
            field.lookingUp = false
            field.lookedUpName = field.typedRecipient
            field.lookedUpAddress = resolvedAddress
        }
    }

    VelkorInput {
        id: recipientInput
        objectName: "sendRecipient"
        Layout.fillWidth: true
        label: qsTr("To (address, ENS name or saved address)")
        onAccepted: field.accepted()
        onTextChanged: {
            if (field.typedName)
                lookupDelay.restart()
            else
                field.lookingUp = false
        }
    }
    VelkorBaseText {
        objectName: "sendRecipientError"
        visible: text !== ""
        text: field.recipientError
        textFormat: Text.PlainText
        color: Theme.palette.dangerColor1
    }
    VelkorBaseText {
        objectName: "sendRecipientLookup"
        visible: field.lookingUp || (field.typedName && field.recipient !== "")
        text: field.lookingUp ? qsTr("Looking up %1…").arg(field.typedRecipient)
                              : Utils.fillIn(qsTr("%1 is %2"), [field.typedRecipient, field.recipient])
        textFormat: Text.PlainText
    }
    Flow {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: field.savedAddresses
            delegate: VelkorButton {
                objectName: "savedAddress-" + model.name
                text: model.name
                onClicked: recipientInput.text = model.address
            }
        }
    }
}
