import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Popups 0.1
import VelkorQ.Core.Utils 0.1
import "../common"

// A token's price history in the wallet's currency and, for one account, its
// balance history, over five time ranges. The answers come as JSON text from
// the all-tokens view, one per range; only the token on show counts.
VelkorModal {
    id: dialog
    objectName: "tokenHistoryDialog"
    width: Math.min(720, parent ? parent.width - 48 : 720)

    required property QtObject allTokens
    // The wallet section's view: amounts of the currency are written its way.
    property QtObject section: null
    property string currency: "USD"
    property string symbol: ""
    property string name: ""
    property string address: ""      // "" when all accounts are shown

    // 0 price, 1 balance; ranges 0 to 4 as in `ranges`.
    property int graph: 0
    property int range: 0
    readonly property var ranges: [qsTr("7D"), qsTr("1M"), qsTr("6M"), qsTr("1Y"), qsTr("All")]
    property var prices: ({})        // range -> [{time, close}] or {error}
    property var balances: ({})      // range -> [{time, value}] or {error}
    property string hovered: ""

    headerSettings.title: Utils.fillIn(qsTr("%1 (%2)"), [name, symbol])
    rightButtons: [
        VelkorButton {
            objectName: "tokenHistoryClose"
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    ]

    function show(tokenSymbol, tokenName, accountAddress) {
        symbol = tokenSymbol
        name = tokenName
        address = accountAddress
        prices = {}
        balances = {}
        graph = 0
        hovered = ""
        open()
        if (allTokens)
            allTokens.getHistoricalDataForToken(symbol, currency)
        askBalance()
    }
    function askBalance() {
        if (allTokens && address !== "" && balances[range] === undefined)
            allTokens.fetchHistoricalBalanceForTokenAsJson(address, symbol, currency, range)
    }
    onRangeChanged: askBalance()
    // Another currency chosen while it is open: its prices and values are asked anew.
    onCurrencyChanged: {
        if (!opened || symbol === "")
            return
        prices = {}
        balances = {}
        if (allTokens)
            allTokens.getHistoricalDataForToken(symbol, currency)
        askBalance()
    }

    readonly property var shown: graph === 0 ? prices[range] : balances[range]
    readonly property bool loading: shown === undefined
                                    && (graph === 0 ? (allTokens && allTokens.marketHistoryIsLoading)
                                                    : (allTokens && allTokens.balanceHistoryIsLoading))
    readonly property string stateText: {
        if (graph === 1 && address === "")
            return qsTr("Choose one account to see its balance history.")
        if (shown === undefined)
            return loading ? qsTr("Loading the history…") : qsTr("No history has come for this range.")
        if (!Array.isArray(shown))
            return qsTr("The history could not be loaded: %1").arg(shown.error)
        if (shown.length === 0)
            return qsTr("No history for this range.")
        return ""
    }

    CurrencyText { id: money; section: dialog.section; currency: dialog.currency }
    // A value of the currency as the wallet writes it, at `digits` places.
    function currencyText(value, digits) {
        var format = money.formatOf(value)
        if (digits !== undefined)
            format.displayDecimals = digits
        return money.ofAmount(format)
    }

    function timeText(seconds) {
        return new Date(seconds * 1000).toLocaleString(LocaleUtils.wordsLocale(), range === 0 ? "d MMM hh:mm" : "d MMM yyyy")
    }
    // A date under the chart: the day, and the year past a year's range; its
    // month in the app's language.
    function axisDate(seconds) {
        return new Date(seconds * 1000).toLocaleString(LocaleUtils.wordsLocale(), range >= 3 ? "MMM yyyy" : "d MMM")
    }
    function redraw() {
        var points = Array.isArray(shown) ? shown : []
        chartPanel.chart.chartData = {
            labels: points.map(function(p) { return dialog.axisDate(p.time) }),
            // Each point at its time: the dates below lie at their true distance.
            positions: points.map(function(p) { return Number(p.time) }),
            datasets: [{ data: points.map(function(p) { return graph === 0 ? p.close : Number(p.value) }),
                         borderColor: Theme.palette.primaryColor1, borderWidth: 2 }]
        }
        var values = points.map(function(p) { return graph === 0 ? p.close : Number(p.value) })
        var spread = values.length > 0 ? Math.max.apply(null, values) - Math.min.apply(null, values) : 0
        // Axes: the dates below, the prices (in the currency) or the
        // balances (in the token) beside, at as many digits as their steps need.
        var axisText = { color: Theme.palette.baseColor1, maxTicksLimit: 5 }
        chartPanel.chart.chartOptions = {
            font: Theme.tertiaryTextFontSize + "px " + Theme.palette.baseFont.name,
            scales: {
                x: { display: true, grid: { color: Theme.palette.baseColor2 },
                     ticks: Object.assign({ callback: function(label) { return String(label) } }, axisText) },
                y: { display: true, grid: { color: Theme.palette.baseColor2 },
                     ticks: Object.assign({ callback: function(v) {
                         var digits = spread >= 20 ? 0 : spread >= 2 ? 1 : spread > 0 ? Math.min(6, 2 - Math.floor(Math.log(spread) / Math.LN10)) : 2
                         return graph === 0 ? dialog.currencyText(v, Math.max(0, digits))
                                            : Number(v).toLocaleString(LocaleUtils.appLocale(), "f", Math.max(0, digits))
                     } }, axisText) }
            },
            onHover: function(event, index) {
                dialog.hovered = index < 0 || index >= points.length ? ""
                    : dialog.timeText(points[index].time) + "  "
                      + (graph === 0 ? dialog.currencyText(points[index].close)
                                     : points[index].value + " " + dialog.symbol)
            }
        }
        chartPanel.chart.animateToNewData()
    }
    onShownChanged: redraw()

    Connections {
        target: dialog.allTokens
        ignoreUnknownSignals: true
        function onTokenHistoricalDataReady(tokenDetails) {
            var answer
            try { answer = JSON.parse(tokenDetails) } catch (e) { return }
            if (answer.symbol !== dialog.symbol)
                return
            var next = Object.assign({}, dialog.prices)
            next[answer.range] = answer.error ? { error: answer.error } : (answer.historicalData || [])
            dialog.prices = next
        }
        function onTokenBalanceHistoryDataReady(balanceHistoryJson) {
            var answer
            try { answer = JSON.parse(balanceHistoryJson) } catch (e) { return }
            if (answer.tokenSymbol !== dialog.symbol || String(answer.address).toLowerCase() !== dialog.address.toLowerCase()
                    || (answer.currencySymbol !== undefined && answer.currencySymbol !== dialog.currency))
                return
            var next = Object.assign({}, dialog.balances)
            next[answer.timeInterval] = answer.error ? { error: answer.error } : (answer.historicalData || [])
            dialog.balances = next
        }
    }

    Item {
        implicitWidth: 680
        implicitHeight: historyColumn.implicitHeight + 32
        ColumnLayout {
            id: historyColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            y: 16
            spacing: 8
            VelkorChartPanel {
                id: chartPanel
                objectName: "tokenHistoryChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 300
                graphsModel: [{ text: qsTr("Price"), id: 0, enabled: true },
                              { text: qsTr("Balance"), id: 1, enabled: true }]
                timeRangeModel: dialog.ranges.map(function(t) { return { text: t, enabled: true } })
                onHeaderTabClicked: {
                    if (isTimeRange)
                        dialog.range = dialog.ranges.indexOf(privateIdentifier)
                    else
                        dialog.graph = privateIdentifier
                }
            }
            VelkorBaseText {
                objectName: "tokenHistoryState"
                visible: text !== ""
                text: dialog.stateText
                textFormat: Text.PlainText
                color: Theme.palette.baseColor1
            }
            VelkorBaseText {
                objectName: "tokenHistoryPoint"
                text: dialog.hovered
                textFormat: Text.PlainText
            }
        }
    }
}
