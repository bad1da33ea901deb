import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1

import "../../platform/qml/wallet"

// The history page says in words why it shows no rows, and offers more
// only below rows it has.
TestCase {
    id: testCase
    name: "WalletHistoryPage"
    when: windowShown
    visible: true
    width: 600
    height: 500

    ListModel {
        id: rows
        property bool hasMore: true
        function getLastTxBlockNumber() { return "0x10" }
    }
    QtObject {
        id: fakeHistory
        property var model: rows
        property int loads: 0
        property bool lastWasMore: false
        function setModel(address) {}
        function loadTransactionsForAccount(address, toBlock, limit, loadMore) {
            ++loads
            lastWasMore = loadMore
        }
    }
    Component {
        id: pageComponent
        WalletHistoryPage { width: 600; height: 400; history: fakeHistory }
    }

    function row() {
        return { loadingTransaction: false, blockNumber: "0x1", timestamp: 1, symbol: "ETH",
                 from: "0xa", to: "0xb" }
    }

    function init() {
        rows.clear()
        rows.hasMore = true
        fakeHistory.loads = 0
    }

    function test_noAccountChosen() {
        var page = createTemporaryObject(pageComponent, testCase, { address: "" })
        compare(findChild(page, "historyNote").text, "Choose one account to see its history.")
        verify(!findChild(page, "historyLoadMore").visible)
        compare(fakeHistory.loads, 0)
    }

    function test_anEmptyHistorySaysSoAndOffersNoMore() {
        var page = createTemporaryObject(pageComponent, testCase)
        page.address = "0xa"
        compare(fakeHistory.loads, 1)
        compare(findChild(page, "historyNote").text, "No transactions to show.")
        verify(!findChild(page, "historyLoadMore").visible)
    }

    function test_rowsBringLoadMoreWhileThereIsMore() {
        var page = createTemporaryObject(pageComponent, testCase)
        page.address = "0xa"
        rows.append(row())
        tryVerify(function() { return !findChild(page, "historyNote").visible })
        var more = findChild(page, "historyLoadMore")
        verify(more.visible)
        mouseClick(more)
        compare(fakeHistory.loads, 2)
        verify(fakeHistory.lastWasMore)
        rows.hasMore = false
        verify(!more.visible)
    }
}
