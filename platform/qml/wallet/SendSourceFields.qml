import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Controls 0.1

// What the send page pays with: the account it sends from, the token, the
// chain to pay on where the token is on several, and that chain's balance.
// Each picker shows the form's choice, also one made elsewhere (the header,
// an account's or a token's row, a request in a chat).
ColumnLayout {
    id: fields
    spacing: 10
    required property Item form   // the send page
    VelkorBaseText { text: qsTr("From") }
    VelkorComboBox {
        size: VelkorComboBox.Size.Small
        objectName: "sendFromAccount"
        Layout.fillWidth: true
        model: form.send ? form.send.senderAccounts : null
        textRole: "name"
        currentIndex: form.senderIndex
        onActivated: form.send.switchSenderAccount(index)
    }

    VelkorBaseText { text: qsTr("Token") }
    VelkorComboBox {
        size: VelkorComboBox.Size.Small
        objectName: "sendToken"
        Layout.fillWidth: true
        model: form.sender && form.sender.assets ? form.sender.assets : null
        textRole: "symbol"
        // The token the form sends, also when it was chosen elsewhere.
        currentIndex: {
            void form.holdings.assetsRevision
            return model ? ModelUtils.indexOf(model, "symbol", form.symbol) : -1
        }
        onActivated: form.symbol = currentText
    }
    VelkorBaseText {
        text: qsTr("Chain")
        visible: form.holdings.tokenChains.length > 1
    }
    VelkorComboBox {
        id: chainBox
        objectName: "sendChain"
        size: VelkorComboBox.Size.Small
        Layout.fillWidth: true
        visible: form.holdings.tokenChains.length > 1
        model: form.holdings.choices
        textRole: "name"
        valueRole: "chainId"
        // The chosen chain, also when the choices are made anew.
        currentIndex: Math.max(0, form.holdings.choices.map(function (c) { return c.chainId }).indexOf(form.chainId))
        // A token on one chain only is paid there.
        onVisibleChanged: if (!visible) form.chainId = 0
        onActivated: form.chainId = Number(currentValue) || 0
    }
    VelkorBaseText {
        objectName: "sendBalance"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: form.holdings.text
    }
}
