import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/wallet"

// The history page lists one account's transfers as rows that say when,
// which way, with whom, on which chain, how much and how far each got; it
// says in words why it shows none, and never lists rows under a notice that
// says there are none to show. Under "All accounts" it lists every
// account's rows, each naming its account.
TestCase {
    id: testCase
    name: "WalletHistoryPage"
    when: windowShown
    visible: true
    width: 700
    height: 500

    readonly property string own: "0x00000000000000000000000000000000000000a1"
    readonly property string bob: "0x00000000000000000000000000000000000000b0"
    readonly property string stranger: "0x1234567890abcdef1234567890abcdef12345678"

    ListModel {
        id: rows
        dynamicRoles: true
        property bool hasMore: true
        function getLastTxBlockNumber() { return "0x10" }
    }
    ListModel {
        id: ownAccounts
        ListElement { name: "Main"; address: "0x00000000000000000000000000000000000000A1" }
    }
    // A second account and each account's own model, for "All accounts".
    readonly property string savings: "0x00000000000000000000000000000000000000c2"
    ListModel {
        id: twoAccounts
        ListElement { name: "Main"; address: "0x00000000000000000000000000000000000000A1" }
        ListElement { name: "Savings"; address: "0x00000000000000000000000000000000000000c2" }
    }
    ListModel {
        id: mainRows
        dynamicRoles: true
        property bool hasMore: false
        function getLastTxBlockNumber() { return "0x5" }
    }
    ListModel {
        id: savingsRows
        dynamicRoles: true
        property bool hasMore: true
        function getLastTxBlockNumber() { return "0x7" }
    }
    ListModel {
        id: savedNames
        ListElement { name: "Bob"; address: "0x00000000000000000000000000000000000000b0" }
    }
    QtObject {
        id: chainNames
        function getNetworkFullName(chainId) { return chainId === 10 ? "Optimism" : "" }
    }
    FakeView {
        id: fakeHistory
        of: "main/wallet_section/transactions"
        property var model: rows
        property int loads: 0
        property bool lastWasMore: false
        property var asked: []
        property string prepared: ""
        // Whether each account's model exists yet (made with its first rows).
        property bool modelsMade: true
        notOnView: ["loads", "lastWasMore", "asked", "prepared", "modelsMade"]
        signal loadingTrxHistoryChanged(bool isLoading, string address)
        function setModel(address) {}
        function loadTransactionsForAccount(address, toBlock, limit, loadMore) {
            ++loads
            lastWasMore = loadMore
            asked = asked.concat([address.toLowerCase() + "@" + toBlock])
        }
        function prepareTransactionsForAddress(address) { prepared = address.toLowerCase() }
        function getTransactions() {
            if (!modelsMade)
                return null
            return prepared === testCase.own ? mainRows : prepared === testCase.savings ? savingsRows : null
        }
    }
    ListModel {
        id: priceRows
        dynamicRoles: true
    }
    Component {
        id: pageComponent
        WalletHistoryPage {
            width: 700; height: 400
            history: fakeHistory
            walletView: null
            accounts: ownAccounts
            savedAddresses: savedNames
            networks: chainNames
            prices: priceRows
        }
    }

    function amount(text, symbol) {
        return { amount: Number(text), amountText: text, symbol: symbol, displayDecimals: 4, stripTrailingZeroes: true }
    }
    function row(fields) {
        var base = { loadingTransaction: false, blockNumber: "0x1", timestamp: 1700000000, symbol: "ETH",
                     from: own, to: bob, chainId: 10, txHash: "0x01", txDuduve: "0x1", isNFT: false,
                     nftName: "", value: amount("1.5", "ETH") }
        for (var key in fields)
            base[key] = fields[key]
        return base
    }
    function shownRow(page, index) {
        var list = findChild(page, "historyRows")
        list.forceLayout()
        list.currentIndex = index
        var item = list.currentItem ? list.currentItem.item : null
        verify(item, "row " + index)
        return item
    }
    function field(item, name) {
        return findChild(item, name).text
    }

    function init() {
        rows.clear()
        mainRows.clear()
        savingsRows.clear()
        fakeHistory.asked = []
        fakeHistory.modelsMade = true
        rows.hasMore = true
        priceRows.clear()
        priceRows.append({ symbol: "ETH", currencyPrice: { amount: 2000, symbol: "$", displayDecimals: 2,
                                                        stripTrailingZeroes: false } })
        fakeHistory.loads = 0
    }

    // Every account's pages are asked for; the rows of each come as one
    // list, newest first, each naming its account and going its own way.
    function test_allAccountsListsEveryAccountsRows() {
        // Rows of the account shown last are still in the view's model.
        rows.append(row({ txHash: "0xold" }))
        fakeHistory.modelsMade = false
        var page = createTemporaryObject(pageComponent, testCase, { address: "", accounts: twoAccounts })
        tryVerify(function() { return fakeHistory.asked.length === 2 })
        compare(fakeHistory.asked.sort(), [own + "@0x0", savings + "@0x0"])
        compare(findChild(page, "historyNote").text, "Loading…")
        // The first rows make each account's model.
        fakeHistory.modelsMade = true
        mainRows.append(row({ txHash: "0x01", timestamp: 1700000001 }))
        mainRows.append(row({ loadingTransaction: true, txHash: "" }))
        savingsRows.append(row({ txHash: "0x02", timestamp: 1700000002, from: stranger, to: savings }))
        fakeHistory.loadingTrxHistoryChanged(false, own)
        fakeHistory.loadingTrxHistoryChanged(false, savings)
        tryVerify(function() { return findChild(page, "historyRows").count === 2 })
        verify(!findChild(page, "historyNote").visible)
        var newest = shownRow(page, 0)
        compare(field(newest, "transferAccount"), "Savings")
        compare(field(newest, "transferCounterparty"), "Received from 0x1234…5678")
        compare(field(newest, "transferAmount"), "+1.5 ETH")
        var older = shownRow(page, 1)
        compare(field(older, "transferAccount"), "Main")
        compare(field(older, "transferCounterparty"), "Sent to Bob")
        // A row added later is listed as well.
        mainRows.append(row({ txHash: "0x03", timestamp: 1700000003 }))
        tryVerify(function() { return findChild(page, "historyRows").count === 3 })
        compare(field(shownRow(page, 0), "transferAccount"), "Main")
        // More: only the accounts that have more, from their last block.
        var more = findChild(page, "historyLoadMore")
        verify(more.visible)
        fakeHistory.asked = []
        mouseClick(more)
        compare(fakeHistory.asked, [savings + "@0x7"])
        verify(fakeHistory.lastWasMore)
        verify(!more.enabled)
        fakeHistory.loadingTrxHistoryChanged(false, savings)
        verify(more.enabled)
    }

    function test_oneAccountsRowsNameNoAccount() {
        rows.append(row({}))
        var page = createTemporaryObject(pageComponent, testCase, { address: own })
        verify(!findChild(shownRow(page, 0), "transferAccount").visible)
    }

    function test_allAccountsWithoutTransfersSaysSo() {
        var page = createTemporaryObject(pageComponent, testCase, { address: "", accounts: twoAccounts })
        fakeHistory.loadingTrxHistoryChanged(false, own)
        fakeHistory.loadingTrxHistoryChanged(false, savings)
        tryCompare(findChild(page, "historyNote"), "text", "No transactions to show.")
        verify(!findChild(page, "historyLoadMore").visible)
    }

    function test_anEmptyHistorySaysSoAndOffersNoMore() {
        var page = createTemporaryObject(pageComponent, testCase)
        page.address = own
        compare(fakeHistory.loads, 1)
        compare(findChild(page, "historyNote").text, "No transactions to show.")
        verify(!findChild(page, "historyLoadMore").visible)
    }

    function test_rowsBringLoadMoreWhileThereIsMore() {
        var page = createTemporaryObject(pageComponent, testCase)
        page.address = own
        rows.append(row({}))
        tryVerify(function() { return !findChild(page, "historyNote").visible })
        var more = findChild(page, "historyLoadMore")
        verify(more.visible)
        mouseClick(more)
        compare(fakeHistory.loads, 2)
        verify(fakeHistory.lastWasMore)
        rows.hasMore = false
        verify(!more.visible)
    }

    function test_aRowSaysWhatHappened_data() {
        return [
            { tag: "sent to a saved name", fields: {},
              counterparty: "Sent to Bob", chain: "Optimism", amount: "−1.5 ETH", state: "Confirmed" },
            { tag: "received from a stranger, shortened", fields: { from: stranger, to: own.toUpperCase() },
              counterparty: "Received from 0x1234…5678", chain: "Optimism", amount: "+1.5 ETH", state: "Confirmed" },
            { tag: "between own addresses", fields: { to: own },
              counterparty: "Moved between own accounts", chain: "Optimism", amount: "1.5 ETH", state: "Confirmed" },
            { tag: "pending on an unnamed chain", fields: { blockNumber: "", chainId: 1 },
              counterparty: "Sent to Bob", chain: "Chain 1", amount: "−1.5 ETH", state: "Pending" },
            { tag: "failed, every digit", fields: { txDuduve: "0x0", value: amount("0.000000000000000001", "ETH") },
              counterparty: "Sent to Bob", chain: "Optimism", amount: "−0.000000000000000001 ETH", state: "Failed" },
            { tag: "a collectible", fields: { isNFT: true, nftName: "Kitty #4", symbol: "" },
              counterparty: "Sent to Bob", chain: "Optimism", amount: "−Kitty #4", state: "Confirmed" }
        ]
    }
    function test_aRowSaysWhatHappened(data) {
        rows.append(row(data.fields))
        var page = createTemporaryObject(pageComponent, testCase, { address: own })
        var item = shownRow(page, 0)
        compare(field(item, "transferCounterparty"), data.counterparty)
        compare(field(item, "transferChain"), data.chain)
        compare(field(item, "transferAmount"), data.amount)
        compare(field(item, "transferState"), data.state)
        verify(field(item, "transferDate") !== "")
    }

    function test_aPlaceholderSaysItIsLoading() {
        rows.append(row({ loadingTransaction: true, txHash: "" }))
        var page = createTemporaryObject(pageComponent, testCase, { address: own })
        compare(shownRow(page, 0).text, "Loading…")
    }

    function test_theLinkedTransactionIsMarkedOnceListed() {
        var page = createTemporaryObject(pageComponent, testCase, { address: own })
        page.highlightedHash = "0x02"
        rows.append(row({ txHash: "0x01", timestamp: 1700000002 }))
        rows.append(row({ txHash: "0x02", timestamp: 1700000001 }))
        verify(!shownRow(page, 0).highlighted)
        verify(shownRow(page, 1).highlighted)
    }

    // A row opens its details by the mouse or the keyboard: the fee is gas
    // used times its price, every digit, and its estimate rounds up.
    function test_aRowOpensItsDetails_data() {
        return [
            { tag: "mouse", keys: false }, { tag: "keyboard", keys: true }
        ]
    }
    function test_aRowOpensItsDetails(data) {
        rows.append(row({ blockNumber: "0x1f", txHash: "0xfeed", gasUsed: 21000,
                          gasPrice: amount("0.000000001000000001", "ETH"),
                          value: amount("1.000000000000000001", "ETH") }))
        var page = createTemporaryObject(pageComponent, testCase, { address: own })
        var item = shownRow(page, 0)
        if (data.keys) {
            item.forceActiveFocus()
            keyClick(Qt.Key_Return)
        } else {
            mouseClick(item)
        }
        var details = findChild(page, "transferDetails")
        tryVerify(function() { return details.opened })
        function line(name) {
            var f = findChild(details.contentItem, name)
            return [findChild(f, "reviewValue").text, findChild(f, "reviewDetail").text]
        }
        compare(line("detailsFrom"), ["Main", own])
        compare(line("detailsTo"), ["Bob", bob])
        compare(line("detailsAmount")[0], "1.000000000000000001 ETH")
        compare(line("detailsFee")[0], "0.000021000000021 ETH (0.05\u00a0$)")
        compare(line("detailsChain")[0], "Optimism")
        compare(line("detailsBlock")[0], "31")
        compare(line("detailsState")[0], "Confirmed")
        verify(line("detailsDate")[0] !== "")
        var hash = findChild(findChild(details.contentItem, "detailsHash"), "copyableValue")
        compare(hash.text, "0xfeed")
        verify(hash.selectByMouse)
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !details.opened })
    }

    function test_aPendingRowHasNoFeeOrBlockYet() {
        rows.append(row({ blockNumber: "", txHash: "0xfeed", gasUsed: 0, gasPrice: null }))
        var page = createTemporaryObject(pageComponent, testCase, { address: own })
        mouseClick(shownRow(page, 0))
        var details = findChild(page, "transferDetails")
        tryVerify(function() { return details.opened })
        var fee = findChild(details.contentItem, "detailsFee")
        compare(findChild(fee, "reviewValue").text, "Known once mined")
        compare(findChild(findChild(details.contentItem, "detailsBlock"), "reviewValue").text, "Not mined yet")
    }
}
