import QtQuick 2.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Utils 0.1
import "../common"

// What the send page shows of the token's holdings: the chains it is on,
// the choices of chain ("Best route" first), and the exact balance on the
// chosen chain (or on each of the token's chains), each named; a chain that
// cannot be reached shows its last known balance, marked so.
QtObject {
    id: holdings

    // The wallet's views; the provider states and the send view.
    required property Modules modules
    property QtObject send: null
    property var sender: null    // the paying account
    property string symbol: ""
    property int chainId: 0      // 0: the best route
    property var networks: null  // the networks view's chains
    // Bumped when the account's assets change: their rows have no bindable count.
    property int assetsRevision: 0

    function chainName(id) {
        var name = networks ? networks.getNetworkFullName(id) : ""
        return name !== "" ? name : qsTr("Chain %1").arg(id)
    }
    // The chains the token is on: those holding some of it, else all the
    // account's rows of it.
    readonly property var tokenChains: {
        void assetsRevision
        var assets = sender ? sender.assets : null
        var row = assets ? ModelUtils.indexOf(assets, "symbol", symbol) : -1
        var balances = row >= 0 ? ModelUtils.get(assets, row, "balances") : null
        var all = [], held = []
        for (var i = 0; balances && i < balances.rowCount(); ++i) {
            var id = Number(ModelUtils.get(balances, i, "chainId"))
            var amount = ModelUtils.get(balances, i, "balance")
            if (all.indexOf(id) >= 0)
                continue
            all.push(id)
            if (amount && typeof amount.amountText === "string" && !/^0*\.?0*$/.test(amount.amountText))
                held.push(id)
        }
        return held.length > 0 ? held : all
    }
    readonly property var choices: [{ name: qsTr("Best route"), chainId: 0 }].concat(
        tokenChains.map(function (id) { return { name: holdings.chainName(id), chainId: id } }))
    readonly property var shownChains: chainId !== 0 ? [chainId] : tokenChains
    // {chainId, amount} per shown chain, read exactly from the send module.
    property var balances: []
    // The most one chain holds: what "Max" types, every digit of it.
    property var most: null
    readonly property string mostText: most ? most.amountText : ""
    readonly property string text: balances.length === 0 ? ""
                                   : qsTr("Balance: %1").arg(balances.map(lineOf).join(", "))

    // A copy: the module keeps only the amount it prepared last.
    function balanceOn(id) {
        send.prepareTokenBalanceOnChain(sender.address, id, symbol)
        var read = send.getPreparedTokenBalanceOnChain()
        return read ? { amount: read.amount, amountText: read.amountText, symbol: read.symbol,
                        displayDecimals: read.displayDecimals, stripTrailingZeroes: read.stripTrailingZeroes }
                    : null
    }
    function refresh() {
        if (!send || !sender) {
            balances = []
            most = null
            return
        }
        var read = (shownChains || []).map(function (id) { return { chainId: id, amount: balanceOn(id) } })
        var largest = null
        read.forEach(function (b) {
            if (b.amount && (!largest || Number(b.amount.amountText) > Number(largest.amountText)))
                largest = b.amount
        })
        balances = read
        most = largest
    }
    function isZero(amount) {
        return !amount || (typeof amount.amountText === "string" ? /^0*(\.0*)?$/.test(amount.amountText)
                                                                  : Number(amount.amount) === 0)
    }
    function lineOf(b) {
        var down = providers.chainDown(b.chainId)
        if (down && isZero(b.amount))
            return qsTr("not known on %1, which cannot be reached").arg(chainName(b.chainId))
        var amount = b.amount ? LocaleUtils.currencyAmountToLocaleString(
                                    b.amount, { rounding: LocaleUtils.roundDown, noSymbol: true }) : "?"
        return down ? Utils.fillIn(qsTr("%1 %2 on %3 (last known)"), [amount, symbol, chainName(b.chainId)])
                    : Utils.fillIn(qsTr("%1 %2 on %3"), [amount, symbol, chainName(b.chainId)])
    }
    // The chains down among those the send would pay on.
    readonly property var downChains: shownChains.filter(function (id) { return providers.chainDown(id) })
    readonly property ProviderState providers: ProviderState { modules: holdings.modules }
    onShownChainsChanged: refresh()
    onSenderChanged: refresh()
    onSymbolChanged: refresh()

    readonly property Connections assetsWatch: Connections {
        target: holdings.sender ? holdings.sender.assets : null
        ignoreUnknownSignals: true
        function onModelReset() { ++holdings.assetsRevision; holdings.refresh() }
        function onDataChanged() { ++holdings.assetsRevision; holdings.refresh() }
        function onRowsInserted() { ++holdings.assetsRevision }
        function onRowsRemoved() { ++holdings.assetsRevision }
    }
}
