import QtQuick 2.15
import QtQuick.Controls 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common"
import "../wallet"
import "../wallet/WalletAmounts.js" as Amounts

// Shows exactly what a page asks to sign (the message) or send (from and to
// with the names they are saved under, the exact amount and token, the
// chain, the fee and the total) before the password.
RequestDialog {
    id: signingDialog
    objectName: "browserSigningDialog"
    width: 520
    // The wallet's views: the accounts' names and the currency's format.
    required property Modules modules
    readonly property bool sending: request !== null && request.kind === "send"
    readonly property var transaction: sending ? request.transaction : null
    readonly property var fee: transaction ? transaction.fee : null
    headerSettings.title: sending ? qsTr("Send a transaction?") : qsTr("Sign this message?")
    function amounts() {
        if (!transaction)
            return ""
        return transaction.amounts.map(function (a) { return a.amount + " " + a.symbol }).join(" + ")
    }
    // What leaves the account at most: the coin's amounts and the fee summed
    // exactly, a token's amount beside them; a part that cannot be summed
    // stands on its own rather than drop out of the total.
    function totalText() {
        if (!transaction || !fee || fee.state !== "ready")
            return ""
        var coin = fee.eth
        var parts = []
        transaction.amounts.forEach(function (a) {
            var sum = a.symbol === "ETH" ? Amounts.addDecimal(coin, a.amount) : ""
            if (sum !== "")
                coin = sum
            else
                parts.push(a.amount + " " + a.symbol)
        })
        var total = qsTr("At most %1").arg(parts.concat([qsTr("%1 ETH").arg(coin)]).join(" + "))
        // In the currency too when all of it is the coin, whose price is known.
        var worth = parts.length === 0 && fee.price > 0 ? money.fee(Number(coin) * fee.price) : ""
        return worth !== "" ? qsTr("%1 (%2)").arg(total).arg(worth) : total
    }
    // An address with the name it is known by, when it has one.
    function named(address) {
        var name = names.nameOf(address)
        return name !== "" ? Utils.fillIn(qsTr("%1 (%2)"), [name, address]) : address
    }
    AddressNames { id: names; modules: signingDialog.modules }
    CurrencyText { id: money; section: signingDialog.modules.wallet; currency: signingDialog.fee && signingDialog.fee.currency ? signingDialog.fee.currency : "" }
    function feeText() {
        if (!fee)
            return ""
        if (fee.state === "ready")
            return fee.fiat !== "" ? qsTr("At most %1 ETH (%2)").arg(fee.eth).arg(money.fee(fee.fiat))
                                   : qsTr("At most %1 ETH").arg(fee.eth)
        if (fee.state === "failed")
            return qsTr("Cannot be estimated: %1").arg(fee.error)
        return qsTr("Estimating…")
    }
    // What is asked stays in view, the buttons under it: the sides, the
    // amount, the chain, the fee and the total, each label beside its value.
    // What may run long (a message, a token's contract, call data) scrolls
    // in the room the window leaves.
    readonly property real labelWidth: Math.round(body.width * 0.22)
    readonly property real detailsRoom: {
        var window = Overlay.overlay ? Overlay.overlay.height : 0
        return Math.max(3 * Theme.primaryTextFontSize, window - topMargin - bottomMargin - topPadding - bottomPadding
                        - body.topPadding - body.bottomPadding - summary.implicitHeight - body.spacing)
    }
    Column {
        id: body
        x: 20
        width: 480
        topPadding: 12
        bottomPadding: 12
        spacing: 10
        Column {
            id: summary
            width: parent.width
            spacing: 8
            RequestLine {
                label: qsTr("Site")
                labelWidth: signingDialog.labelWidth
                valueName: "browserSigningOrigin"
                value: signingDialog.request ? signingDialog.request.origin : ""
            }
            RequestLine {
                label: signingDialog.sending ? qsTr("From") : qsTr("Account")
                labelWidth: signingDialog.labelWidth
                valueName: "browserSigningAccount"
                value: signingDialog.request && signingDialog.request.account
                       ? signingDialog.named(signingDialog.request.account) : ""
            }
            RequestLine {
                label: qsTr("To")
                labelWidth: signingDialog.labelWidth
                valueName: "browserSigningTo"
                value: signingDialog.transaction
                       ? (signingDialog.transaction.to !== "" ? signingDialog.named(signingDialog.transaction.to)
                                                               : qsTr("A new contract"))
                       : ""
            }
            RequestLine {
                label: qsTr("Amount")
                labelWidth: signingDialog.labelWidth
                valueName: "browserSigningAmount"
                value: signingDialog.amounts()
            }
            RequestLine {
                label: qsTr("Chain")
                labelWidth: signingDialog.labelWidth
                valueName: "browserSigningChain"
                value: signingDialog.transaction
                       ? (signingDialog.transaction.chainName !== ""
                          ? Utils.fillIn(qsTr("%1 (chain %2)"), [signingDialog.transaction.chainName,
                                                               signingDialog.transaction.chainId])
                          : qsTr("Chain %1").arg(signingDialog.transaction.chainId))
                       : ""
            }
            RequestLine {
                label: qsTr("Fee")
                labelWidth: signingDialog.labelWidth
                valueName: "browserSigningFee"
                value: signingDialog.feeText()
            }
            RequestLine {
                label: qsTr("Total")
                labelWidth: signingDialog.labelWidth
                valueName: "browserSigningTotal"
                value: signingDialog.totalText()
            }
        }
        Flickable {
            objectName: "browserSigningDetails"
            width: parent.width
            height: Math.min(details.implicitHeight, signingDialog.detailsRoom)
            // By the values, not by the lines' height: lines inside a hidden
            // view count as hidden, and would keep it hidden.
            visible: messageLine.value !== "" || contractLine.value !== "" || dataLine.value !== ""
            contentHeight: details.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: VelkorScrollBar {}
            Column {
                id: details
                width: parent.width
                spacing: 10
                RequestLine {
                    id: messageLine
                    label: signingDialog.request && signingDialog.request.messageIsText
                           ? qsTr("Message") : qsTr("Message (not text, shown as hex)")
                    valueName: "browserSigningMessage"
                    value: signingDialog.request && signingDialog.request.kind === "sign"
                           ? signingDialog.request.message : ""
                }
                RequestLine {
                    id: contractLine
                    label: qsTr("Token contract")
                    valueName: "browserSigningContract"
                    value: signingDialog.transaction ? signingDialog.transaction.contract : ""
                }
                RequestLine {
                    id: dataLine
                    label: qsTr("Contract data")
                    valueName: "browserSigningData"
                    value: signingDialog.transaction ? signingDialog.transaction.data : ""
                }
            }
        }
    }
    rightButtons: [
        VelkorButton {
            objectName: "browserSigningReject"
            text: qsTr("Reject")
            type: VelkorBaseButton.Type.Danger
            onClicked: signingDialog.answered(false)
        },
        VelkorButton {
            objectName: "browserSigningConfirm"
            type: VelkorBaseButton.Type.Primary
            text: signingDialog.sending ? qsTr("Send") : qsTr("Sign")
            enabled: !signingDialog.sending
                     || (signingDialog.fee !== null && signingDialog.fee.state === "ready")
            onClicked: signingDialog.answered(true)
        }
    ]
}
