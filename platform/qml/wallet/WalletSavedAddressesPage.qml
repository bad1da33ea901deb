import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"

// The wallet's saved addresses: add (the address checked), edit by saving
// the same address again, delete.
ColumnLayout {
    id: page

    // The saved addresses' view.
    required property QtObject savedAddresses
    property string addressError: ""

    function saveAddress() {
        var answer = savedAddresses.createOrUpdateSavedAddress(nameInput.text.trim(), addressInput.text.trim(), false, "", "")
        page.addressError = answer === "invalid address"
                ? qsTr("This is not a wallet address: it starts with 0x and has 40 hexadecimal digits.")
                : answer
        if (answer === "") { nameInput.text = ""; addressInput.text = "" }
    }

    RowLayout {
        VelkorInput { id: nameInput; objectName: "savedNameInput"; Layout.preferredWidth: 200; placeholderText: qsTr("Name") }
        VelkorInput { id: addressInput; objectName: "savedAddressInput"; Layout.fillWidth: true; placeholderText: "0x…" }
        VelkorButton {
            objectName: "saveAddressButton"
            text: qsTr("Save")
            enabled: nameInput.text.trim() !== "" && addressInput.text.trim() !== ""
            onClicked: page.saveAddress()
        }
    }
    VelkorBaseText {
        objectName: "savedAddressError"
        visible: text !== ""
        text: page.addressError
        textFormat: Text.PlainText
        color: Theme.palette.dangerColor1
    }
    ListView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: page.savedAddresses ? page.savedAddresses.model : null
        delegate: RowLayout {
            width: ListView.view.width
            VelkorBaseText { text: model.name; textFormat: Text.PlainText; font.weight: Font.Medium }
            CopyableText { wrap: false; text: model.address }
            Item { Layout.fillWidth: true }
            VelkorButton {
                text: qsTr("Edit")
                size: VelkorBaseButton.Size.Small
                onClicked: { nameInput.text = model.name; addressInput.text = model.address }
            }
            VelkorButton {
                text: qsTr("Delete")
                type: VelkorBaseButton.Type.Danger
                size: VelkorBaseButton.Size.Small
                onClicked: page.addressError = page.savedAddresses.deleteSavedAddress(model.address, model.ens)
            }
        }
    }
}
