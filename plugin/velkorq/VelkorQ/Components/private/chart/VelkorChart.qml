import QtQuick 2.15

import "chart.js" as ChartJs

// A chart on a canvas, built from {type, data, options} and animated from
// a progress of 0.1 to 1.
Canvas {
    id: root

    property var jsChart
    property string chartType
    property var chartData
    property var chartOptions
    property real chartAnimationProgress: 0.1
    property int animationEasingType: Easing.InOutExpo
    property int animationDuration: 500
    property alias animationRunning: chartAnimator.running

    signal animationFinished()

    readonly property QtObject d: QtObject {
        property var context
        property var data
        property var options
    }

    function updateToNewData() {
        if (jsChart) {
            jsChart.data = chartData
            jsChart.options = chartOptions || {}
        }
        chartAnimationProgress = 1
        requestPaint()
    }

    function animateToNewData() {
        chartAnimationProgress = 0.1
        if (jsChart) {
            jsChart.data = chartData
            jsChart.options = chartOptions || {}
        }
        chartAnimator.restart()
    }

    function mouseEvent(type, mouse) {
        if (!jsChart) return
        var inside = type !== "mouseenter" && type !== "mouseout"
        jsChart.handleEvent({
            type: type,
            x: inside ? mouse.x : 0,
            y: inside ? mouse.y : 0,
            clientX: inside ? mouse.x : 0,
            clientY: inside ? mouse.y : 0,
            left: 0,
            top: 0,
            target: root
        })
        requestPaint()
    }

    onPaint: {
        var ctx = getContext("2d")
        if (ctx !== d.context || chartData !== d.data || chartOptions !== d.options) {
            jsChart = new ChartJs.Chart(ctx, { type: chartType, data: chartData, options: chartOptions })
            jsChart.resize(width, height)
            d.context = ctx
            d.data = chartData
            d.options = chartOptions
            chartAnimator.restart()
        }
        jsChart.draw(chartAnimationProgress)
    }

    onWidthChanged: if (jsChart) { jsChart.resize(width, height); requestPaint() }
    onHeightChanged: if (jsChart) { jsChart.resize(width, height); requestPaint() }
    onChartAnimationProgressChanged: requestPaint()

    PropertyAnimation {
        id: chartAnimator
        target: root
        property: "chartAnimationProgress"
        to: 1
        duration: root.animationDuration
        easing.type: root.animationEasingType
        onFinished: root.animationFinished()
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.mouseEvent("click", mouse)
        onPositionChanged: root.mouseEvent("mousemove", mouse)
        onPressed: root.mouseEvent("mousedown", mouse)
        onReleased: root.mouseEvent("mouseup", mouse)
        onEntered: root.mouseEvent("mouseenter", null)
        onExited: root.mouseEvent("mouseout", null)
    }
}
