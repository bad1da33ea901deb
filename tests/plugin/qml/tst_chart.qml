import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Components 0.1

// The chart panel's chart: a line over its data, and, when asked, its axes
// with the dates below and round values beside, clear of the line.
TestCase {
    id: testCase
    name: "Chart"
    when: windowShown
    visible: true
    width: 700
    height: 400

    Component {
        id: panel
        VelkorChartPanel {
            width: 680
            height: 300
            graphsModel: [{ text: "Price", id: 0, enabled: true }]
            timeRangeModel: [{ text: "7D", enabled: true }]
        }
    }

    function drawn(p, options) {
        var chart = p.chart
        chart.chartData = { labels: ["1 Jan", "2 Jan", "3 Jan", "4 Jan", "5 Jan", "6 Jan", "7 Jan", "8 Jan"],
                            datasets: [{ data: [1812.4, 1850, 1799.9, 1903.2, 1880, 1925.7, 1901, 1950.3] }] }
        chart.chartOptions = options
        chart.requestPaint()
        tryVerify(function () { return chart.jsChart !== undefined && chart.jsChart.data === chart.chartData })
        return chart.jsChart
    }

    function test_withoutAxesTheLineTakesTheWholeCanvas() {
        var c = drawn(createTemporaryObject(panel, testCase), {})
        var a = c.area()
        compare(a.left, 8)
        compare(a.bottom, c.height - 8)
    }

    function test_axesShowDatesBelowAndRoundValuesBeside() {
        var c = drawn(createTemporaryObject(panel, testCase), {
            font: "12px sans-serif",
            scales: {
                x: { display: true, ticks: { maxTicksLimit: 4 } },
                y: { display: true, ticks: { callback: function (v) { return v + " USD" } } }
            }
        })
        var a = c.area()
        // Room for the labels: the widest value on the left, a line of text below.
        verify(a.left > 8 + c.ctx.measureText("1950 USD").width, a.left)
        verify(a.bottom <= c.height - 8 - 12, a.bottom)
        // The values are round, cover the data and say their unit.
        var r = c.range()
        verify(r.min <= 1799.9 && r.max >= 1950.3, JSON.stringify(r))
        var ticks = c.yTicks(r)
        verify(ticks.length >= 3 && ticks.length <= 6, JSON.stringify(ticks))
        ticks.forEach(function (t) { compare(t % 25, 0) })
        compare(c.tickText("y", ticks[0], 0), ticks[0] + " USD")
        // The dates: the first and the last, and evenly between, four at most.
        compare(c.xTicks(), [0, 2, 5, 7])
        compare(c.tickText("x", "1 Jan", 0), "1 Jan")
        c.draw(1)
    }

    // Points with positions (their times) lie at their true distance: a
    // week between two points is seven times a day between two others; the
    // dates below are those nearest to even steps, and the pointer finds the
    // point nearest to it.
    function test_pointsWithTimesLieAtTheirTrueDistance() {
        var p = createTemporaryObject(panel, testCase)
        var chart = p.chart
        var day = 86400
        chart.chartData = { labels: ["1 Jan", "2 Jan", "9 Jan", "10 Jan"],
                            positions: [0, day, 8 * day, 9 * day],
                            datasets: [{ data: [1, 2, 3, 4] }] }
        chart.chartOptions = { font: "12px sans-serif", scales: { x: { display: true, ticks: { maxTicksLimit: 3 } } } }
        chart.requestPaint()
        tryVerify(function () { return chart.jsChart !== undefined && chart.jsChart.data === chart.chartData })
        var c = chart.jsChart
        var a = c.area()
        compare(c.xOf(a, 0), a.left)
        compare(c.xOf(a, 3), a.right)
        fuzzyCompare(c.xOf(a, 2) - c.xOf(a, 1), 7 * (c.xOf(a, 1) - c.xOf(a, 0)), 0.01)
        compare(c.xTicks(), [0, 1, 3])
        compare(c.indexAt(c.xOf(a, 2) - 3), 2)
        compare(c.indexAt((c.xOf(a, 1) + c.xOf(a, 0)) / 2 - 1), 0)
        c.draw(1)
        // Without positions they are evenly spaced, as before.
        chart.chartData = { labels: ["1 Jan", "2 Jan", "9 Jan", "10 Jan"], datasets: [{ data: [1, 2, 3, 4] }] }
        tryVerify(function () { return chart.jsChart.data === chart.chartData })
        fuzzyCompare(chart.jsChart.xOf(a, 2) - chart.jsChart.xOf(a, 1), chart.jsChart.xOf(a, 1) - chart.jsChart.xOf(a, 0), 0.01)
    }
}
