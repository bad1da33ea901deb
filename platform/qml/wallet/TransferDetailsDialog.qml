import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import "WalletAmounts.js" as Amounts
import "../common"

// One history row in full: when, from and to whom, the exact amount, the
// fee in the coin (gas used times its price, every digit) and in the
// currency, the chain, the block and the hash, which can be selected and
// copied.
VelkorModal {
    id: details
    objectName: "transferDetails"
    anchors.centerIn: Overlay.overlay
    width: Math.min(560, Overlay.overlay ? Overlay.overlay.width - 32 : 560)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    property double timestamp: 0
    property string fromText: ""
    property string fromAddress: ""
    property string toText: ""
    property string toAddress: ""
    property string amount: ""
    property string chain: ""
    property string block: ""
    property string hash: ""
    property string stateText: ""
    // The fee's coin and, for the currency's estimate, that coin's price.
    property string feeCoin: ""
    property string feeText: ""
    property var coinPrice: null

    readonly property string feeFiat: {
        if (feeText === "" || !coinPrice || !isFinite(Number(coinPrice.amount)))
            return ""
        return money.feeOf({ amount: Number(feeText) * Number(coinPrice.amount), symbol: coinPrice.symbol,
                             displayDecimals: coinPrice.displayDecimals, stripTrailingZeroes: false })
    }
    // The wallet section's view: the currency's format.
    required property QtObject walletView
    readonly property CurrencyText money: CurrencyText { section: details.walletView }

    // The fee of a mined row from its gas used and gas price (an exact
    // amount of the coin); "" while the row is pending.
    function feeOf(gasUsed, gasPrice) {
        if (!gasPrice || typeof gasPrice.amountText !== "string" || !(gasUsed > 0))
            return ""
        return Amounts.timesInteger(gasPrice.amountText, gasUsed)
    }

    headerSettings.title: qsTr("Transaction details")
    rightButtons: [
        VelkorButton {
            objectName: "transferDetailsClose"
            text: qsTr("Close")
            onClicked: details.close()
        }
    ]

    DialogBody {
        dialog: details

        ReviewField {
            objectName: "detailsDate"
            label: qsTr("Date")
            value: details.timestamp > 0 ? LocaleUtils.formatDateTime(details.timestamp * 1000, Locale.LongFormat)
                                         : qsTr("Not mined yet")
        }
        ReviewField { objectName: "detailsState"; label: qsTr("State"); value: details.stateText }
        ReviewField { objectName: "detailsFrom"; label: qsTr("From"); value: details.fromText; detail: details.fromAddress }
        ReviewField { objectName: "detailsTo"; label: qsTr("To"); value: details.toText; detail: details.toAddress }
        ReviewField { objectName: "detailsAmount"; label: qsTr("Amount"); value: details.amount; strong: true }
        ReviewField {
            objectName: "detailsFee"
            label: qsTr("Fee")
            readonly property string coin: LocaleUtils.currencyAmountToLocaleString(
                { amount: Number(details.feeText), amountText: details.feeText, symbol: details.feeCoin,
                  displayDecimals: 0, stripTrailingZeroes: true }, { rounding: LocaleUtils.roundUp, fullPrecision: true })
            value: details.feeText === "" ? qsTr("Known once mined")
                   : details.feeFiat === "" ? coin : qsTr("%1 (%2)").arg(coin).arg(details.feeFiat)
        }
        ReviewField { objectName: "detailsChain"; label: qsTr("Chain"); value: details.chain }
        ReviewField {
            objectName: "detailsBlock"
            label: qsTr("Block")
            value: details.block !== "" ? details.block : qsTr("Not mined yet")
        }
        VelkorBaseText {
            text: qsTr("Transaction hash")
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.baseColor1
        }
        CopyableText {
            objectName: "detailsHash"
            Layout.fillWidth: true
            text: details.hash
        }
    }
}
