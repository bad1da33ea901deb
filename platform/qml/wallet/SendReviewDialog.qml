import QtQuick 2.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Utils 0.1
import "WalletAmounts.js" as Amounts
import "../common"

// The send's review: the paying account, the recipient by its name, the
// typed amount in full, the route's chains, its fee in the coin (rounded
// up) and the currency, and what leaves the account in all.
TransactionReviewDialog {
    id: review
    objectName: "sendReviewDialog"

    property var sender: null
    property string recipient: ""
    property string amountText: ""
    property string symbol: ""
    property var legs: []
    property var routeTotals: null
    // The wallet's views: the chains' names and the currency's format.
    required property Modules modules
    readonly property var networks: modules.networks ? modules.networks.all : null

    headerSettings.title: qsTr("Review the send")
    confirmText: qsTr("Send")
    fromName: sender ? sender.name : ""
    fromAddress: sender ? sender.address : ""
    toAddress: recipient
    amount: exact(amountText, symbol)
    chains: chainsText()
    // Legs paid in different coins have no one coin total: the currency's then.
    fee: !routeTotals ? "" : routeTotals.totalFee ? coinFeeText(routeTotals.totalFee)
         : routeTotals.totalFiatFee ? money.feeOf(routeTotals.totalFiatFee) : ""
    feeFiat: routeTotals && routeTotals.totalFee && routeTotals.totalFiatFee ? money.feeOf(routeTotals.totalFiatFee) : ""
    readonly property CurrencyText money: CurrencyText { section: review.modules.wallet }
    total: totalText()

    function exact(text, coin) {
        return LocaleUtils.currencyAmountToLocaleString(
                    { amount: Number(text), amountText: text, symbol: coin, displayDecimals: 0,
                      stripTrailingZeroes: true }, { rounding: LocaleUtils.roundHalfUp, fullPrecision: true })
    }
    // The coin's fee in every digit it has.
    function coinFeeText(fee) {
        return typeof fee.amountText === "string" && fee.amountText !== "" ? exact(fee.amountText, fee.symbol)
                                                                            : feeText(fee)
    }
    // A fee is never shown as less than is paid.
    function feeText(fee) {
        return LocaleUtils.currencyAmountToLocaleString(fee, { rounding: LocaleUtils.roundUp })
    }
    function chainName(chainId) {
        var name = networks ? networks.getNetworkFullName(chainId) : ""
        return name !== "" ? name : qsTr("Chain %1").arg(chainId)
    }
    // The chains the route's legs go over, each once.
    function chainsText() {
        var names = []
        ;(legs || []).forEach(function (leg) {
            var from = leg.fromNetwork ? chainName(leg.fromNetwork.chainId) : "?"
            var to = leg.toNetwork ? chainName(leg.toNetwork.chainId) : "?"
            var text = from === to ? from : Utils.fillIn(qsTr("%1 to %2"), [from, to])
            if (names.indexOf(text) < 0)
                names.push(text)
        })
        return names.join(", ")
    }
    // The token's price in the currency, or null when it is not known.
    function tokenPrice() {
        var assets = sender ? sender.assets : null
        var row = assets ? ModelUtils.indexOf(assets, "symbol", symbol) : -1
        var price = row >= 0 ? ModelUtils.get(assets, row, "currencyPrice") : null
        return price && isFinite(Number(price.amount)) ? Number(price.amount) : null
    }
    // What leaves the account: amount and fee summed exactly when they are
    // of one coin, side by side otherwise, and the currency's estimate.
    function totalText() {
        var coinFee = routeTotals ? routeTotals.totalFee : null
        var fiatFee = routeTotals ? routeTotals.totalFiatFee : null
        var sum = coinFee && coinFee.symbol === symbol && typeof coinFee.amountText === "string"
                  ? Amounts.addDecimal(amountText, coinFee.amountText) : ""
        var text = sum !== "" ? exact(sum, symbol)
                 : coinFee ? Utils.fillIn(qsTr("%1 + %2"), [exact(amountText, symbol),
                                 typeof coinFee.amountText === "string" ? exact(coinFee.amountText, coinFee.symbol)
                                                                        : feeText(coinFee)])
                 : exact(amountText, symbol)
        var price = tokenPrice()
        if (!fiatFee || price === null)
            return text
        var fiat = Number(amountText) * price + Number(fiatFee.amount)
        return Utils.fillIn(qsTr("%1 (about %2)"), [text, money.feeOf(
            { amount: fiat, symbol: fiatFee.symbol, displayDecimals: fiatFee.displayDecimals,
              stripTrailingZeroes: false })])
    }
}
