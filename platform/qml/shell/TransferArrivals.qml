import QtQuick 2.15
import VelkorQ.Core 0.1

// Says, once, that a transfer into one of the wallet's accounts has come
// ("0.25 DAI arrived in Savings", on which chain below it), as one of the
// shell's toasts. The history module tells which transfers are new.
QtObject {
    id: arrivals

    property QtObject transactions: null   // the wallet's history view
    property QtObject main: null           // raises the toasts
    property QtObject networks: null       // names the chains

    // Every digit of the amount, in the app's notation, with its token.
    function textOf(transfer) {
        var amount = transfer.isNFT ? String(transfer.symbol)
                : LocaleUtils.currencyAmountToLocaleString(
                      { amount: Number(transfer.amount), amountText: String(transfer.amount),
                        symbol: transfer.symbol, displayDecimals: 0, stripTrailingZeroes: true },
                      { rounding: LocaleUtils.roundHalfUp, fullPrecision: true })
        return qsTr("%1 arrived in %2").arg(amount).arg(transfer.accountName)
    }
    function chainOf(transfer) {
        var name = networks ? networks.getNetworkFullName(transfer.chainId) : ""
        return name !== "" ? qsTr("On %1").arg(name) : ""
    }
    function announce(text) {
        var list = []
        try { list = JSON.parse(text) } catch (e) { return }
        if (!main || !Array.isArray(list))
            return
        list.forEach(function (transfer) {
            arrivals.main.displayEphemeralNotification(arrivals.textOf(transfer), arrivals.chainOf(transfer),
                                                       "checkmark-circle", false, 1, "")
        })
    }

    readonly property Connections watch: Connections {
        target: arrivals.transactions
        ignoreUnknownSignals: true
        function onTransfersArrived(arrived) { arrivals.announce(arrived) }
    }
}
