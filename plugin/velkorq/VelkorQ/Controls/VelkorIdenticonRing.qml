import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Utils 0.1

// The colour-hash ring: arcs of the given lengths and colours around the
// avatar, clockwise from the initial angle.
Item {
    id: root

    property VelkorIdenticonRingSettings settings: VelkorIdenticonRingSettings {
        initalAngleRad: 0
        ringPxSize: 1.5
    }

    visible: settings.normalizedRingSpecModel !== undefined && settings.normalizedRingSpecModel !== null

    readonly property QtObject d: QtObject {
        // The segments as a plain list, whatever form the model has.
        function segments(spec) {
            var out = []
            if (spec === undefined || spec === null)
                return out
            if (Array.isArray(spec)) {
                spec.forEach(function(s) { out.push({ segmentLength: s.segmentLength, colorId: s.colorId }) })
            } else if (spec.rowCount !== undefined) {
                out = ModelUtils.modelToArray(spec, ["segmentLength", "colorId"])
            } else if (spec.get !== undefined && spec.count !== undefined) {
                for (var i = 0; i < spec.count; ++i) {
                    var e = spec.get(i)
                    out.push({ segmentLength: e.segmentLength, colorId: e.colorId })
                }
            }
            return out
        }
    }

    Canvas {
        id: canvas
        anchors.fill: parent
        renderStrategy: Canvas.Immediate

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var segments = root.d.segments(root.settings.normalizedRingSpecModel)
            var total = 0
            segments.forEach(function(s) { total += Number(s.segmentLength) || 0 })
            var unit = 2 * Math.PI / Math.max(1, total)
            var ring = root.settings.ringPxSize
            var radius = (height - ring) / 2
            var angle = root.settings.initalAngleRad
            ctx.lineWidth = ring
            segments.forEach(function(s) {
                var next = angle + (Number(s.segmentLength) || 0) * unit
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, radius, angle, next)
                ctx.strokeStyle = root.settings.distinctiveColors[s.colorId] || "transparent"
                ctx.stroke()
                angle = next
            })
        }
    }

    Connections {
        target: root.settings
        function onNormalizedRingSpecModelChanged() { canvas.requestPaint() }
        function onDistinctiveColorsChanged() { canvas.requestPaint() }
        function onRingPxSizeChanged() { canvas.requestPaint() }
        function onInitalAngleRadChanged() { canvas.requestPaint() }
    }
    // An item model repaints the ring when its rows change.
    Connections {
        target: root.settings.normalizedRingSpecModel !== undefined && root.settings.normalizedRingSpecModel !== null
                && root.settings.normalizedRingSpecModel.rowCount !== undefined ? root.settings.normalizedRingSpecModel : null
        ignoreUnknownSignals: true
        function onModelReset() { canvas.requestPaint() }
        function onRowsInserted() { canvas.requestPaint() }
        function onRowsRemoved() { canvas.requestPaint() }
        function onDataChanged() { canvas.requestPaint() }
    }
    onSettingsChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
}
