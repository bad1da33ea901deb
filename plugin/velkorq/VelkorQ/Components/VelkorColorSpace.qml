import QtQuick 2.15
import QtQuick.Shapes 1.15

import VelkorQ.Core.Theme 0.1

// A hue ring around a saturation/value square; both pick within the
// saturation and value limits.
Item {
    id: root

    property real thickness: width * 0.1
    property real minSaturate: 0
    property real minValue: 0
    property real maxSaturate: 1
    property real maxValue: 1
    property color color: "red"
    property color rootColor: Qt.hsva(color.hsvHue, 1, 1, 1)

    readonly property QtObject d: QtObject {
        property bool pickingSquare: false
        readonly property real radius: Math.min(root.width, root.height) / 2
        readonly property real squareSize: (radius - root.thickness) * 2 * 0.55
    }

    function mapToRange(value, min, max, range) {
        return (value - min) / (max - min) * range
    }

    function mapFromRange(pos, min, max, range) {
        return min + Math.max(0, Math.min(1, pos / range)) * (max - min)
    }

    function clamp(v, lo, hi) {
        return Math.max(lo, Math.min(hi, v))
    }

    // The fraction of a turn, counter-clockwise from the top, that shows `color`'s hue.
    function angleOnHueGauge(c) {
        return 1 - Math.max(0, c.hsvHue)
    }

    function pickColorFromHueGauge(x, y) {
        var dx = x - d.radius
        var dy = y - d.radius
        var theta = (Math.atan2(dx, -dy) / (2 * Math.PI) + 1) % 1
        var hue = (1 - theta) % 1
        var s = clamp(color.hsvSaturation, minSaturate, maxSaturate)
        var v = clamp(color.hsvValue, minValue, maxValue)
        color = Qt.hsva(hue, s, v, 1)
    }

    function pickColorFromSatValRect(x, y) {
        var s = mapFromRange(x, minSaturate, maxSaturate, d.squareSize)
        var v = mapFromRange(d.squareSize - y, minValue, maxValue, d.squareSize)
        color = Qt.hsva(rootColor.hsvHue, s, v, 1)
    }

    onColorChanged: if (!d.pickingSquare) rootColor = Qt.hsva(Math.max(0, color.hsvHue), 1, 1, 1)

    implicitWidth: 340
    implicitHeight: 340

    // The ring: twelve hue sectors drawn as a conical gradient.
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: root.thickness
            strokeColor: "transparent"
            fillColor: "transparent"
            fillGradient: ConicalGradient {
                centerX: root.d.radius
                centerY: root.d.radius
                angle: 90
                GradientStop { position: 0.0; color: Qt.hsva(1, 1, 1, 1) }
                GradientStop { position: 0.167; color: Qt.hsva(0.833, 1, 1, 1) }
                GradientStop { position: 0.333; color: Qt.hsva(0.667, 1, 1, 1) }
                GradientStop { position: 0.5; color: Qt.hsva(0.5, 1, 1, 1) }
                GradientStop { position: 0.667; color: Qt.hsva(0.333, 1, 1, 1) }
                GradientStop { position: 0.833; color: Qt.hsva(0.167, 1, 1, 1) }
                GradientStop { position: 1.0; color: Qt.hsva(0, 1, 1, 1) }
            }
            PathAngleArc {
                centerX: root.d.radius
                centerY: root.d.radius
                radiusX: root.d.radius
                radiusY: root.d.radius
                startAngle: 0
                sweepAngle: 360
            }
            PathAngleArc {
                centerX: root.d.radius
                centerY: root.d.radius
                radiusX: root.d.radius - root.thickness
                radiusY: root.d.radius - root.thickness
                startAngle: 0
                sweepAngle: -360
                moveToStart: true
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        function inBand(mouse) {
            var r = Math.sqrt(Math.pow(mouse.x - root.d.radius, 2) + Math.pow(mouse.y - root.d.radius, 2))
            return r >= root.d.radius - root.thickness && r <= root.d.radius
        }
        onPressed: mouse.accepted = inBand(mouse)
        onPositionChanged: root.pickColorFromHueGauge(mouse.x, mouse.y)
        onClicked: root.pickColorFromHueGauge(mouse.x, mouse.y)
    }

    Rectangle {
        id: square
        anchors.centerIn: parent
        width: root.d.squareSize
        height: width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.hsva(root.rootColor.hsvHue, root.minSaturate, 1, 1) }
            GradientStop { position: 1; color: Qt.hsva(root.rootColor.hsvHue, root.maxSaturate, 1, 1) }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 1 - root.maxValue) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 1 - root.minValue) }
            }
        }
        MouseArea {
            anchors.fill: parent
            onPressed: {
                root.d.pickingSquare = true
                root.pickColorFromSatValRect(mouse.x, mouse.y)
            }
            onPositionChanged: root.pickColorFromSatValRect(mouse.x, mouse.y)
            onReleased: root.d.pickingSquare = false
            onCanceled: root.d.pickingSquare = false
        }
        Rectangle {
            // Saturation and value lens.
            width: root.thickness * 1.3
            height: width
            radius: width / 2
            x: root.mapToRange(root.color.hsvSaturation, root.minSaturate, root.maxSaturate, square.width) - width / 2
            y: square.height - root.mapToRange(root.color.hsvValue, root.minValue, root.maxValue, square.height) - height / 2
            color: root.color
            border.width: 2
            border.color: Theme.palette.baseColor3
        }
    }

    Rectangle {
        // Hue lens on the ring.
        readonly property real angle: root.angleOnHueGauge(root.color) * 2 * Math.PI
        readonly property real r: root.d.radius - root.thickness / 2
        width: root.thickness * 1.3
        height: width
        radius: width / 2
        x: root.d.radius + r * Math.sin(angle) - width / 2
        y: root.d.radius - r * Math.cos(angle) - height / 2
        color: root.rootColor
        border.width: 2
        border.color: Theme.palette.baseColor3
    }
}
