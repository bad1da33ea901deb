import QtQml 2.15
import QtQml.Models 2.15
import VelkorQ.Core.Utils 0.1

// Every account's transaction history as one list, for History under "All
// accounts": the rows of each account's model, each with the name and
// address of its account. The history is kept per account, so each
// account's pages are asked for and read on their own; `loading` holds
// while one of them is on its way.
QtObject {
    id: all

    // The transactions view; the accounts as a model of "name" and "address".
    property QtObject history: null
    property var accounts: null
    // Loads and follows the accounts while true.
    property bool active: false

    readonly property ListModel rows: ListModel { dynamicRoles: true }
    // Address (lower case) -> true while its page is on its way.
    property var fetching: ({})
    readonly property bool loading: Object.keys(fetching).some(function(a) { return fetching[a] })
    property bool hasMore: false

    readonly property int pageSize: 20

    function addressesOf() {
        var out = []
        var count = accounts && accounts.rowCount ? accounts.rowCount() : 0
        for (var i = 0; i < count; ++i)
            out.push({ name: String(ModelUtils.get(accounts, i, "name")),
                       address: String(ModelUtils.get(accounts, i, "address")) })
        return out
    }
    // The account's model; null while it has none (before its first rows).
    function modelOf(address) {
        if (!history)
            return null
        history.prepareTransactionsForAddress(address)
        return history.getTransactions() || null
    }
    function setFetching(address, on) {
        var next = Object.assign({}, fetching)
        next[String(address).toLowerCase()] = on
        fetching = next
    }
    function loadAccount(address, toBlock, more) {
        setFetching(address, true)
        history.loadTransactionsForAccount(address, toBlock, pageSize, more)
    }
    // The first page of each account not asked for since the list was shown.
    property var asked: ({})
    function load() {
        if (!history || !active)
            return
        addressesOf().forEach(function(a) {
            var key = a.address.toLowerCase()
            if (all.asked[key])
                return
            all.asked[key] = true
            all.loadAccount(a.address, "0x0", false)
        })
    }
    // Once the bindings of a moment are in: a page that chose one account
    // right after it was made asks for nothing here.
    function refresh() {
        if (!active) {
            asked = {}
            return
        }
        load()
        rebuild()
    }
    // The next page of every account that has more.
    function loadMore() {
        addressesOf().forEach(function(a) {
            var model = all.modelOf(a.address)
            if (model && model.hasMore)
                all.loadAccount(a.address, model.getLastTxBlockNumber(), true)
        })
    }

    // A row as plain values: its amounts are objects of the account's model,
    // which go with the row they belong to, so the list keeps copies.
    function copyOf(row) {
        var out = {}
        for (var key in row) {
            var v = row[key]
            out[key] = v !== null && typeof v === "object" && v.amountText !== undefined
                    ? { amount: v.amount, amountText: v.amountText, symbol: v.symbol,
                        displayDecimals: v.displayDecimals, stripTrailingZeroes: v.stripTrailingZeroes }
                    : v
        }
        return out
    }
    // Read again once the changes of a moment are in.
    function rebuild() { if (!pending) { pending = true; Qt.callLater(rebuildNow) } }
    property bool pending: false
    function rebuildNow() {
        pending = false
        var list = []
        var more = false
        var watched = []
        addressesOf().forEach(function(a) {
            var model = all.modelOf(a.address)
            if (!model)
                return
            watched.push(model)
            more = more || !!model.hasMore
            var count = model.rowCount()
            for (var i = 0; i < count; ++i) {
                var row = all.copyOf(ModelUtils.get(model, i))
                if (row.loadingTransaction)
                    continue
                row.account = a.name
                row.accountAddress = a.address
                list.push(row)
            }
        })
        if (watched.length !== trackers.count || watched.some(function(m, i) { return trackers.objectAt(i).model !== m }))
            trackers.model = watched
        rows.clear()
        list.forEach(function(row) { rows.append(row) })
        hasMore = more
    }

    onActiveChanged: Qt.callLater(refresh)
    onAccountsChanged: Qt.callLater(refresh)

    // Each account's model, watched for its rows.
    readonly property Instantiator trackers: Instantiator {
        model: []
        delegate: ModelChangeTracker {
            model: modelData
            onRevisionChanged: all.rebuild()
        }
    }
    readonly property ModelChangeTracker accountsTracker: ModelChangeTracker {
        model: all.accounts
        onRevisionChanged: Qt.callLater(all.refresh)
    }
    readonly property Connections answers: Connections {
        target: all.history
        ignoreUnknownSignals: true
        function onLoadingTrxHistoryChanged(isLoading, address) {
            all.setFetching(address, isLoading)
            all.rebuild()
        }
    }
}
