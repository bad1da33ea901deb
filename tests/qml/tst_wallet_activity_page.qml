import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1

import "qrc:/wallet"

// Activity asks for its entries each time it is opened, not only on Apply;
// its rows read like the history's; its note never contradicts them.
TestCase {
    id: testCase
    name: "WalletActivityPage"
    when: windowShown
    visible: true
    width: 800
    height: 500

    ListModel {
        id: entries
        dynamicRoles: true
        property bool hasMore: false
    }
    ListModel {
        id: savedNames
        ListElement { name: "Bob"; address: "0x00000000000000000000000000000000000000b0" }
    }
    QtObject {
        id: chainNames
        function getNetworkFullName(chainId) { return chainId === 10 ? "Optimism" : "" }
    }
    QtObject {
        id: fakeActivity
        property var model: entries
        property bool loadingData: false
        property int errorCode: 0
        property int requests: 0
        property string assets: ""
        function setFilterTime(start, end) {}
        function setFilterType(types) {}
        function setFilterDuduve(states) {}
        function setFilterAssets(json) { assets = json }
        function setFilterToAddresses(json) {}
        function updateFilter() { ++requests }
        function loadMoreItems() {}
    }
    Component {
        id: pageComponent
        WalletActivityPage {
            width: 800; height: 400
            visible: false
            activity: fakeActivity
            savedAddresses: savedNames
            networks: chainNames
        }
    }

    function entry(fields) {
        var base = { timestamp: 1700000000, txType: 0, duduve: 2, symbol: "ETH", chainId: 10,
                     sender: "0x00000000000000000000000000000000000000a1",
                     recipient: "0x00000000000000000000000000000000000000b0",
                     value: 1.5, valueText: "1.5" }
        for (var key in fields)
            base[key] = fields[key]
        return { activityEntry: base }
    }
    function init() {
        entries.clear()
        fakeActivity.loadingData = false
        fakeActivity.errorCode = 0
        fakeActivity.requests = 0
    }

    function test_openingTheTabAsksForTheEntries() {
        var page = createTemporaryObject(pageComponent, testCase)
        compare(fakeActivity.requests, 0)
        page.visible = true
        compare(fakeActivity.requests, 1)
        page.visible = false
        page.visible = true
        compare(fakeActivity.requests, 2, "each opening is fresh")
        mouseClick(findChild(page, "activityApply"))
        compare(fakeActivity.requests, 3)
        compare(fakeActivity.assets, "[]", "an empty token field lifts its filter")
    }

    function test_theNoteNeverContradictsTheRows_data() {
        return [
            { tag: "loading, nothing yet", loading: true, code: 0, rows: 0, note: "Loading…" },
            { tag: "refreshing over rows", loading: true, code: 1, rows: 1, note: "" },
            { tag: "none", loading: false, code: 1, rows: 0, note: "No activity to show." },
            { tag: "rows", loading: false, code: 1, rows: 2, note: "" },
            { tag: "failed", loading: false, code: 3, rows: 0,
              note: "The activity could not be loaded. Press Apply to try again." }
        ]
    }
    function test_theNoteNeverContradictsTheRows(data) {
        for (var i = 0; i < data.rows; ++i)
            entries.append(entry({}))
        fakeActivity.loadingData = data.loading
        fakeActivity.errorCode = data.code
        var page = createTemporaryObject(pageComponent, testCase, { visible: true })
        var note = findChild(page, "activityNote")
        compare(note.visible ? note.text : "", data.note)
    }

    function test_aRowSaysWhatHappened_data() {
        return [
            { tag: "sent to a saved name", fields: {}, counterparty: "Sent to Bob", chain: "Optimism",
              amount: "−1.5 ETH", state: "Confirmed" },
            { tag: "received, from its sender", fields: { txType: 1, duduve: 1, chainId: 1,
                                                          sender: "0x1234567890abcdef1234567890abcdef12345678" },
              counterparty: "Received from 0x1234…5678", chain: "Chain 1", amount: "+1.5 ETH", state: "Pending" },
            { tag: "failed", fields: { duduve: 0, valueText: "0.000000000000000001", value: 1e-18 },
              counterparty: "Sent to Bob", chain: "Optimism", amount: "−0.000000000000000001 ETH", state: "Failed" }
        ]
    }
    function test_aRowSaysWhatHappened(data) {
        entries.append(entry(data.fields))
        var page = createTemporaryObject(pageComponent, testCase, { visible: true })
        var list = findChild(page, "activityRows")
        list.forceLayout()
        list.currentIndex = 0
        var row = list.currentItem
        compare(findChild(row, "transferCounterparty").text, data.counterparty)
        compare(findChild(row, "transferChain").text, data.chain)
        compare(findChild(row, "transferAmount").text, data.amount)
        compare(findChild(row, "transferState").text, data.state)
    }
}
