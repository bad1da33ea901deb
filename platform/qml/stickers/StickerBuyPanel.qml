import QtQuick 2.15
import VelkorQ.Core 0.1
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "StickerAmounts.js" as Amounts
import "../common"
import "../mondrel"
import "../wallet"

// Buying a pack: the paying account and its VLK balance (too little turns
// Buy off, in words), the gas the market estimates, the network's fees and
// the fee in ETH and fiat. Buy shows the review first; confirming it asks
// for the password (or the card's PIN) in the shared smart-card popup; the
// outcome comes back in words.
ColumnLayout {
    id: panel
    objectName: "stickerBuyPanel"
    spacing: 8

    required property QtObject stickers
    // The views a purchase pays and authenticates with.
    required property Modules modules
    property string packId: ""
    property string packName: ""
    property string price: ""

    property string address: ""
    property string balance: ""
    property string currency: ""
    property int chainId: 0
    property var token: null
    property var fees: null
    property string uuid: ""
    property int gas: 0
    property bool awaitingAuthentication: false
    property string outcome: ""
    property bool outcomeFailed: false

    property alias authDialog: authPopup
    readonly property QtObject send: modules.walletSend
    readonly property QtObject main: modules.main
    readonly property bool available: stickers !== null && address !== "" && chainId !== 0 && token !== null
    readonly property bool enough: available && Amounts.compareDecimal(balance, price) >= 0
    readonly property string gasPrice: !fees ? "" : feeText(fees.eip1559Enabled ? "maxFeePerGasM" : "gasPrice")
    readonly property string feeEth: stickers && gas > 0 && gasPrice !== "" ? stickers.getGasEthValue(gasPrice, String(gas)) : ""
    readonly property string feeFiat: stickers && feeEth !== "" ? stickers.getFiatValue(feeEth, "ETH", currency) : ""

    // A suggested fee in gwei, exactly as the backend gave it.
    function feeText(key) {
        return typeof fees[key + "Text"] === "string" ? fees[key + "Text"] : String(fees[key])
    }
    // The network fee, never shown as less than is paid: in ETH with the
    // four decimals ETH fees show, and in the chosen currency.
    function networkFeeText() {
        return qsTr("%1 (%2) at %3 gwei").arg(ethFeeText()).arg(fiatFeeText()).arg(gasPrice)
    }
    // Four decimals on the panel; the review shows every digit.
    function ethFeeText(fullPrecision) {
        return LocaleUtils.currencyAmountToLocaleString(
                    { amount: Number(feeEth), amountText: feeEth, symbol: "ETH", displayDecimals: 4,
                      stripTrailingZeroes: false }, { rounding: LocaleUtils.roundUp, fullPrecision: !!fullPrecision })
    }
    // The fiat value is an estimate, a double's text.
    function fiatFeeText() { return money.fee(feeFiat) }
    readonly property CurrencyText money: CurrencyText { section: panel.modules.wallet; currency: panel.currency }
    function chainName() {
        var networks = panel.modules.networks ? panel.modules.networks.all : null
        var name = networks ? networks.getNetworkFullName(chainId) : ""
        return name !== "" ? name : qsTr("Chain %1").arg(chainId)
    }
    // The price is paid in the market's token, the fee in ETH: side by side.
    function review() {
        var symbol = token ? token.symbol : ""
        var price = qsTr("%1 %2").arg(Amounts.shortAmount(panel.price)).arg(symbol)
        reviewDialog.fromName = names.nameOf(address)
        reviewDialog.fromAddress = address
        reviewDialog.toAddress = stickers.getStickersMarketAddress()
        reviewDialog.amount = price
        reviewDialog.chains = chainName()
        reviewDialog.fee = ethFeeText(true)
        reviewDialog.feeFiat = fiatFeeText()
        reviewDialog.total = Utils.fillIn(qsTr("%1 + %2"), [price, ethFeeText(true)])
        reviewDialog.ask()
    }

    // A sent purchase's words and its hash ("" unless it was sent).
    signal done(string text, bool failed, string txHash)
    signal cancelled()

    function start() {
        outcome = ""
        outcomeFailed = false
        awaitingAuthentication = false
        gas = 0
        fees = null
        token = null
        if (!stickers)
            return
        address = stickers.getWalletDefaultAddress()
        chainId = stickers.getChainIdForStickers()
        currency = stickers.getCurrentCurrency()
        var tokenText = stickers.getVelkorToken()
        try { token = tokenText !== "" ? JSON.parse(tokenText) : null } catch (e) { token = null }
        if (!available)
            return
        balance = stickers.getVLKBalance()
        if (send) {
            try { fees = JSON.parse(send.suggestedFees(chainId)) } catch (e) { fees = null }
        }
        uuid = "buy-" + packId + "-" + Date.now()
        stickers.estimate(packId, address, price, uuid)
    }
    function confirm() {
        outcome = qsTr("Confirm with your password to buy the pack…")
        outcomeFailed = false
        awaitingAuthentication = true
        // One kind of fee: a gas price next to the EIP-1559 fees is refused.
        var eip1559 = fees.eip1559Enabled === true
        stickers.authenticateAndBuy(packId, address, String(gas),
                                    eip1559 ? "" : feeText("gasPrice"),
                                    eip1559 ? feeText("maxPriorityFeePerGas") : "",
                                    eip1559 ? feeText("maxFeePerGasM") : "", eip1559)
        // The shell starts the password flow at once; its display signal may
        // have gone out before this screen listened.
        if (awaitingAuthentication && main && main.mondrelSharedModule && !authPopup.opened)
            openAuthPopup()
    }
    function openAuthPopup() {
        authPopup.flow = main.mondrelSharedModule
        authPopup.open()
    }

    Connections {
        target: panel.stickers
        ignoreUnknownSignals: true
        function onGasEstimateReturned(estimate, uuid) {
            if (uuid === panel.uuid) panel.gas = estimate
        }
        function onTransactionWasSent(txResult) {
            if (!panel.awaitingAuthentication) return
            panel.awaitingAuthentication = false
            authPopup.close()
            authPopup.flow = null
            var reply = {}
            try { reply = JSON.parse(txResult) } catch (e) { reply = { success: false, result: txResult } }
            if (reply.success) {
                panel.done(qsTr("Sent, waiting for the chain: the pack stays pending until the purchase is mined."),
                           false, String(reply.result))
            } else if (reply.error === "cancelled") {
                panel.outcomeFailed = true
                panel.outcome = qsTr("Nothing was bought: the password was not confirmed.")
            } else if (String(reply.result).indexOf("could not decrypt key") >= 0) {
                panel.outcomeFailed = true
                panel.outcome = qsTr("The password is not right. Nothing was bought.")
            } else {
                panel.outcomeFailed = true
                panel.outcome = qsTr("Purchase failed: %1").arg(reply.result)
            }
        }
    }
    Connections {
        target: panel.main
        ignoreUnknownSignals: true
        function onDisplayMondrelSharedModuleFlow() {
            if (!panel.awaitingAuthentication || authPopup.opened) return
            panel.openAuthPopup()
        }
        // Comes before the popup module is released: stop reading it now. The
        // purchase's outcome still follows as transactionWasSent.
        function onDestroyMondrelSharedModuleFlow() {
            if (!panel.awaitingAuthentication) return
            authPopup.close()
            authPopup.flow = null
        }
    }

    VelkorBaseText {
        text: qsTr("Buy %1").arg(panel.packName)
        textFormat: Text.PlainText
        font.pixelSize: Theme.headingFontSize
        font.bold: true
        color: Theme.palette.directColor1
    }
    VelkorBaseText {
        objectName: "stickerBuyUnavailable"
        visible: panel.stickers !== null && !panel.available
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Stickers are unavailable: no wallet account, token or network for stickers.")
        color: Theme.palette.dangerColor1
    }
    GridLayout {
        visible: panel.available
        columns: 2
        columnSpacing: 12
        rowSpacing: 4
        VelkorBaseText { text: qsTr("Price"); color: Theme.palette.baseColor1 }
        VelkorBaseText {
            objectName: "stickerBuyPrice"
            textFormat: Text.PlainText
            text: qsTr("%1 %2").arg(Amounts.shortAmount(panel.price)).arg(panel.token ? panel.token.symbol : "")
            color: Theme.palette.directColor1
        }
        VelkorBaseText { text: qsTr("Paid from"); color: Theme.palette.baseColor1 }
        VelkorBaseText {
            objectName: "stickerBuyAccount"
            text: panel.address
            font.preferShaping: false  // "0x…", not Inter's "0×…"
            textFormat: Text.PlainText
            color: Theme.palette.directColor1
        }
        VelkorBaseText { text: qsTr("Balance"); color: Theme.palette.baseColor1 }
        VelkorBaseText {
            objectName: "stickerBuyBalance"
            textFormat: Text.PlainText
            text: qsTr("%1 %2").arg(panel.balance).arg(panel.token ? panel.token.symbol : "")
            color: Theme.palette.directColor1
        }
        VelkorBaseText { text: qsTr("Gas"); color: Theme.palette.baseColor1 }
        VelkorBaseText {
            objectName: "stickerBuyGas"
            textFormat: Text.PlainText
            text: panel.gas > 0 ? String(panel.gas) : qsTr("estimating…")
            color: Theme.palette.directColor1
        }
        VelkorBaseText { text: qsTr("Network fee"); color: Theme.palette.baseColor1 }
        VelkorBaseText {
            objectName: "stickerBuyFee"
            textFormat: Text.PlainText
            text: !panel.fees ? qsTr("fees unavailable")
                  : panel.feeEth === "" ? qsTr("estimating…")
                  : panel.networkFeeText()
            color: Theme.palette.directColor1
        }
    }
    VelkorBaseText {
        objectName: "stickerBuyNotEnough"
        visible: panel.available && !panel.enough
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: Utils.fillIn(qsTr("Not enough %1: this pack costs %2 and the account holds %3."),
                           [panel.token ? panel.token.symbol : "", Amounts.shortAmount(panel.price), panel.balance])
        color: Theme.palette.dangerColor1
    }
    VelkorBaseText {
        objectName: "stickerBuyOutcome"
        Layout.fillWidth: true
        visible: text !== ""
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: panel.outcome
        color: panel.outcomeFailed ? Theme.palette.dangerColor1 : Theme.palette.baseColor1
    }
    Item { Layout.fillHeight: true }
    RowLayout {
        VelkorButton {
            objectName: "stickerBuyCancel"
            text: qsTr("Cancel")
            enabled: !panel.awaitingAuthentication
            onClicked: panel.cancelled()
        }
        VelkorButton {
            objectName: "stickerBuyConfirm"
            text: qsTr("Buy")
            type: VelkorBaseButton.Type.Primary
            enabled: panel.enough && panel.gas > 0 && panel.fees !== null && !panel.awaitingAuthentication
            onClicked: panel.review()
        }
    }

    AddressNames { id: names; modules: panel.modules }
    TransactionReviewDialog {
        id: reviewDialog
        objectName: "stickerBuyReview"
        headerSettings.title: qsTr("Review the purchase of %1").arg(panel.packName)
        toName: qsTr("Sticker market")
        confirmText: qsTr("Buy")
        onConfirmed: panel.confirm()
    }

    MondrelPopup {
        id: authPopup
        objectName: "stickerAuthPopup"
    }
}
