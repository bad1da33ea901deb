import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Core 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import "../common/TransferStates.js" as States

// One account's transaction history, newest first: each row says when, sent
// or received, to or from whom (by name where there is one), on which chain,
// the exact amount and whether it is pending, confirmed or failed;
// placeholders while a page loads. With no one account chosen ("All
// accounts") it lists every account's rows, each naming its account.
ColumnLayout {
    id: page
    objectName: "walletHistoryPage"
    spacing: 6

    // The transactions view, and the wallet section's for the currency.
    required property QtObject history
    required property QtObject walletView
    property string address: ""
    // Each a model of "name" and "address": the own accounts, the saved ones.
    property var accounts: null
    property var savedAddresses: null
    property var networks: null  // the networks view's chains
    // The account's tokens with their prices (the assets view's assets):
    // a fee's estimate in the currency.
    property var prices: null
    // The transaction a link asked for: marked and scrolled to once listed.
    property string highlightedHash: ""

    readonly property bool allAccounts: address === ""
    readonly property bool rowsShown: !!history && (allAccounts || !!history.model)

    function reload() {
        if (!history || address === "")
            return
        history.setModel(address)
        history.loadTransactionsForAccount(address, "0x0", 20, false)
    }
    AllAccountsHistory {
        id: everyAccount
        history: page.history
        accounts: page.accounts
        active: page.allAccounts && !!page.history
    }
    onAddressChanged: reload()
    onHistoryChanged: reload()

    function chainName(chainId) {
        var name = networks ? networks.getNetworkFullName(chainId) : ""
        return name !== "" ? name : qsTr("Chain %1").arg(chainId)
    }
    function directionOf(from, to, account) {
        var own = String(account || page.address).toLowerCase()
        var sent = String(from).toLowerCase() === own
        var received = String(to).toLowerCase() === own
        return sent && received ? "self" : received ? "received" : "sent"
    }
    function coinOf(chainId) {
        var row = networks && networks.rowCount ? ModelUtils.indexOf(networks, "chainId", chainId) : -1
        var symbol = row >= 0 ? ModelUtils.get(networks, row, "nativeCurrencySymbol") : ""
        return symbol || "ETH"
    }
    function priceOf(symbol) {
        var row = prices ? ModelUtils.indexOf(prices, "symbol", symbol) : -1
        return row >= 0 ? ModelUtils.get(prices, row, "currencyPrice") : null
    }
    function blockText(block) {
        if (!block)
            return ""
        var text = String(block)
        return /^0x[0-9a-fA-F]+$/.test(text) ? String(parseInt(text, 16)) : text
    }
    // A row's details in their dialog.
    function openDetails(row, shown) {
        var coin = coinOf(row.chainId)
        details.timestamp = row.blockNumber === "" ? 0 : row.timestamp
        details.stateText = shown.stateText
        details.fromText = names.label(row.from)
        details.fromAddress = row.from
        details.toText = names.label(row.to)
        details.toAddress = row.to
        details.amount = shown.amount
        details.chain = shown.chain
        details.block = blockText(row.blockNumber)
        details.hash = row.txHash
        details.feeCoin = coin
        details.feeText = row.blockNumber === "" ? "" : details.feeOf(row.gasUsed, row.gasPrice)
        details.coinPrice = priceOf(coin)
        details.open()
    }
    TransferDetailsDialog { id: details; walletView: page.walletView }

    function scrollToHighlight() {
        if (highlightedHash === "")
            return
        var at = ModelUtils.indexOf(shown, "txHash", highlightedHash)
        if (at >= 0)
            list.positionViewAtIndex(at, ListView.Center)
    }
    onHighlightedHashChanged: scrollToHighlight()

    AddressNames {
        id: names
        accounts: page.accounts
        savedAddresses: page.savedAddresses
    }

    VelkorBaseText {
        objectName: "historyNote"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        visible: text !== ""
        // The model's count: a hidden list view reads the rows it has but
        // signals a change of them only once it lays them out.
        text: shown.count > 0 ? "" : page.allAccounts && everyAccount.loading ? qsTr("Loading…")
              : qsTr("No transactions to show.")
        color: Theme.palette.baseColor1
    }
    ListView {
        id: list
        objectName: "historyRows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 400
        clip: true
        visible: page.rowsShown
        spacing: 2
        // Newest first; a pending row heads the list until it is mined, also
        // when a row mined in the same second stands beside it.
        model: SortFilterProxyModel {
            id: shown
            sourceModel: !page.rowsShown ? null : page.allAccounts ? everyAccount.rows : page.history.model
            sorters: [
                FilterSorter {
                    priority: 1
                    ValueFilter { roleName: "blockNumber"; value: "" }
                    ValueFilter { roleName: "loadingTransaction"; value: false }
                },
                RoleSorter { roleName: "timestamp"; sortOrder: Qt.DescendingOrder }
            ]
            onCountChanged: page.scrollToHighlight()
        }
        delegate: Loader {
            width: ListView.view.width
            sourceComponent: model.loadingTransaction ? placeholder : transfer
            readonly property var row: model

            Component {
                id: placeholder
                VelkorBaseText {
                    objectName: "historyRow"
                    leftPadding: 8
                    text: qsTr("Loading…")
                    color: Theme.palette.baseColor1
                }
            }
            Component {
                id: transfer
                TransferRow {
                    objectName: "historyRow"
                    readonly property string txHash: row.txHash
                    timestamp: row.timestamp
                    direction: page.directionOf(row.from, row.to, row.accountAddress)
                    account: page.allAccounts ? row.account || "" : ""
                    counterparty: names.label(direction === "received" ? row.from : row.to)
                    chain: page.chainName(row.chainId)
                    amount: row.isNFT ? (row.nftName !== "" ? row.nftName : qsTr("A collectible"))
                            : row.value ? LocaleUtils.currencyAmountToLocaleString(
                                  row.value, { rounding: LocaleUtils.roundHalfUp, fullPrecision: true, noSymbol: true })
                                  + " " + row.symbol : ""
                    stateKind: row.blockNumber === "" ? "pending" : row.txDuduve === "0x0" ? "failed" : "done"
                    stateText: stateKind === "pending" ? States.pending()
                               : stateKind === "failed" ? States.failed() : States.confirmed()
                    highlighted: page.highlightedHash !== "" && row.txHash === page.highlightedHash
                    openable: true
                    onOpened: page.openDetails(row, this)
                }
            }
        }
    }
    VelkorButton {
        text: qsTr("Load more")
        objectName: "historyLoadMore"
        visible: page.rowsShown && shown.count > 0 && (page.allAccounts ? everyAccount.hasMore : page.history.model.hasMore)
        enabled: !page.allAccounts || !everyAccount.loading
        onClicked: {
            if (page.allAccounts)
                everyAccount.loadMore()
            else
                page.history.loadTransactionsForAccount(page.address, page.history.model.getLastTxBlockNumber(), 20, true)
        }
    }
}
