import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1

import "TransactionCommands.js" as Commands

// Asking the other person of a one-to-one chat for money: an amount of a
// token paid into one of one's accounts, or their address to send an
// amount to from one. The amount is typed as text and sent exact, in the
// token's base units; the request shows in the chat as a card.
VelkorModal {
    id: popup
    objectName: "paymentRequestPopup"

    // What the chat's requests go through (ChatPayments).
    property QtObject payments: null
    property string peerName: ""
    // Asking for an amount (true) or for an address.
    property bool forAmount: true

    readonly property var accountRows: payments && payments.accounts
                                       ? ModelUtils.modelToArray(payments.accounts, ["name", "address", "walletType"]) : []
    // Sending needs a key: watched accounts only receive.
    readonly property var accountChoices: forAmount ? accountRows
                                                    : accountRows.filter(function (a) { return a.walletType !== "watch" })
    readonly property var tokenRows: payments && payments.tokens
                                     ? ModelUtils.modelToArray(payments.tokens, ["symbol", "decimals", "address"]) : []
    readonly property var token: tokenBox.currentIndex >= 0 && tokenBox.currentIndex < tokenRows.length
                                 ? tokenRows[tokenBox.currentIndex] : null
    readonly property string symbol: token ? token.symbol : ""
    readonly property int decimals: token ? Number(token.decimals) : 0
    readonly property string amountError: Commands.amountError(amountField.text.trim(), symbol, decimals)
    readonly property bool ready: token !== null && accountBox.currentIndex >= 0 && amountField.text.trim() !== ""
                                  && amountError === ""

    function openFor(asAmount) {
        forAmount = asAmount
        amountField.text = ""
        accountBox.currentIndex = accountChoices.length > 0 ? 0 : -1
        tokenBox.currentIndex = tokenRows.length > 0 ? 0 : -1
        open()
    }
    function send() {
        if (!ready)
            return
        var account = accountChoices[accountBox.currentIndex]
        var tokenAddress = token.address && token.address !== "" ? token.address : Commands.zeroAddress
        payments.ask(forAmount, account.address, Commands.baseUnits(amountField.text.trim(), decimals), tokenAddress)
        close()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(460, Overlay.overlay ? Overlay.overlay.width - 32 : 460)
    headerSettings.title: Utils.fillIn(qsTr("Ask %1 for money"), [popup.peerName])
    onOpened: amountField.input.edit.forceActiveFocus()

    ColumnLayout {
        width: popup.availableWidth
        spacing: 10

        VelkorSwitchTabBar {
            objectName: "paymentRequestKind"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 0
            currentIndex: popup.forAmount ? 0 : 1
            VelkorSwitchTabButton {
                objectName: "askForAmountTab"
                text: qsTr("Ask for an amount")
                onClicked: popup.forAmount = true
            }
            VelkorSwitchTabButton {
                objectName: "askForAddressTab"
                text: qsTr("Ask for an address")
                onClicked: popup.forAmount = false
            }
        }
        VelkorBaseText {
            objectName: "paymentRequestExplained"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            wrapMode: Text.Wrap
            text: popup.forAmount
                  ? Utils.fillIn(qsTr("%1 is asked to pay this amount into the account you choose."), [popup.peerName])
                  : Utils.fillIn(qsTr("%1 is asked for an address; you then send this amount to it from the account you choose."), [popup.peerName])
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.baseColor1
        }
        VelkorBaseText {
            Layout.leftMargin: 16
            text: popup.forAmount ? qsTr("Pay into") : qsTr("Send from")
        }
        VelkorComboBox {
            id: accountBox
            objectName: "paymentRequestAccount"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            size: VelkorComboBox.Size.Small
            model: popup.accountChoices
            textRole: "name"
        }
        VelkorBaseText {
            Layout.leftMargin: 16
            text: qsTr("Token")
        }
        VelkorComboBox {
            id: tokenBox
            objectName: "paymentRequestToken"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            size: VelkorComboBox.Size.Small
            model: popup.tokenRows
            textRole: "symbol"
        }
        VelkorInput {
            id: amountField
            objectName: "paymentRequestAmount"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            label: qsTr("Amount")
            placeholderText: "0.0"
            onKeyPressed: if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) popup.send()
        }
        VelkorBaseText {
            objectName: "paymentRequestAmountError"
            visible: text !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            wrapMode: Text.Wrap
            text: popup.tokenRows.length === 0 ? qsTr("The wallet knows no tokens yet.") : popup.amountError
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.dangerColor1
        }
        Item { Layout.preferredHeight: 4 }
    }

    rightButtons: [
        VelkorButton {
            text: qsTr("Cancel")
            type: VelkorBaseButton.Type.Normal
            onClicked: popup.close()
        },
        VelkorButton {
            objectName: "paymentRequestSend"
            type: VelkorBaseButton.Type.Primary
            enabled: popup.ready
            text: qsTr("Send request")
            onClicked: popup.send()
        }
    ]
}
