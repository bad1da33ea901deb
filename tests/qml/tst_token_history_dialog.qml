import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/wallet"

// A token's history: the balance of the account asked for, prices written
// as the wallet writes its currency everywhere (on the axis and under the
// pointer alike), and the points at their true distance in time.
TestCase {
    id: testCase
    name: "TokenHistoryDialog"
    when: windowShown
    visible: true
    width: 900
    height: 700

    readonly property int day: 86400
    FakeView {
        id: fakeTokens
        of: "main/wallet_section/all_tokens"
        property bool marketHistoryIsLoading: false
        property bool balanceHistoryIsLoading: false
        property var asked: []
        notOnView: ["asked"]
        function getHistoricalDataForToken(symbol, currency) {
            tokenHistoricalDataReady(JSON.stringify({ symbol: symbol, range: 0, historicalData: [
                { time: 0, close: 1850.5 }, { time: testCase.day, close: 1900 }, { time: 8 * testCase.day, close: 1875.25 }] }))
        }
        function fetchHistoricalBalanceForTokenAsJson(address, symbol, currency, range) {
            asked = asked.concat([address])
        }
        signal tokenHistoricalDataReady(string tokenDetails)
        signal tokenBalanceHistoryDataReady(string balanceHistoryJson)
    }
    // The section writes the currency "1,850.50 $", as the rest of the wallet.
    FakeView {
        id: fakeSection
        of: "main/wallet_section"
        property string currentCurrency: "USD"
        property var prepared: ({})
        notOnView: ["prepared"]
        function prepareCurrencyAmount(amount, currency) {
            prepared = { amount: amount, symbol: "$", displayDecimals: 2, stripTrailingZeroes: false }
        }
        function getPreparedCurrencyAmount() { return prepared }
    }
    Component {
        id: dialogComponent
        TokenHistoryDialog { allTokens: fakeTokens; section: fakeSection }
    }

    function test_pricesAreWrittenOneWayAndLieAtTheirTimes() {
        var dialog = createTemporaryObject(dialogComponent, testCase)
        fakeTokens.asked = []
        dialog.show("ETH", "Ether", "0x00000000000000000000000000000000000000a1")
        compare(fakeTokens.asked, ["0x00000000000000000000000000000000000000a1"])
        var chart = findChild(dialog.contentItem, "tokenHistoryChart").chart
        tryVerify(function () { return chart.jsChart !== undefined && chart.jsChart.data === chart.chartData })
        compare(chart.chartData.positions, [0, day, 8 * day])
        var c = chart.jsChart
        var a = c.area()
        fuzzyCompare(c.xOf(a, 2) - c.xOf(a, 1), 7 * (c.xOf(a, 1) - c.xOf(a, 0)), 0.01)
        // The axis and the pointer both write "… $", never the code.
        var tick = c.tickText("y", 1900, 0)
        verify(tick.indexOf("1,900") === 0 && tick.indexOf("$") > 0 && tick.indexOf("USD") < 0, tick)
        chart.chartOptions.onHover({}, 0)
        verify(dialog.hovered.indexOf("1,850.50") >= 0 && dialog.hovered.indexOf("$") > 0, dialog.hovered)
        verify(dialog.hovered.indexOf("USD") < 0, dialog.hovered)
    }

    function test_noAccountAsksForAChoiceOnlyWhereThereAreMore() {
        var dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.show("ETH", "Ether", "")
        dialog.graph = 1
        compare(findChild(dialog.contentItem, "tokenHistoryState").text, "Choose one account to see its balance history.")
    }
}
