import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

RadioButton {
    id: root

    property string radioButtonColor: ""
    property color selectionColor: Theme.palette.white
    property int diameter: 44
    property int selectorDiameter: 16

    readonly property string yinYang: Utils.getYinYangColor(radioButtonColor)

    implicitWidth: 44
    implicitHeight: 44
    padding: 0

    indicator: Rectangle {
        anchors.centerIn: parent
        width: root.diameter
        height: root.diameter
        radius: width / 2
        color: root.radioButtonColor !== "" ? root.radioButtonColor : "transparent"
        border.width: 1
        border.color: Theme.palette.directColor7

        // The left half of the circle in the paired colour (two-tone choice).
        Canvas {
            id: halfDisc
            anchors.fill: parent
            visible: root.yinYang !== ""
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, width / 2 - 1, Math.PI / 2, 3 * Math.PI / 2)
                ctx.closePath()
                ctx.fillStyle = String(root.yinYang)
                ctx.fill()
            }
            Connections {
                target: root
                function onYinYangChanged() { halfDisc.requestPaint() }
            }
        }

        Rectangle {
            anchors.centerIn: parent
            visible: root.checked
            width: root.selectorDiameter
            height: width
            radius: width / 2
            color: root.selectionColor
            border.width: 1
            border.color: Theme.palette.getColor("grey3")
        }
        VelkorFocusRing {
            control: root
            controlRadius: root.diameter / 2
        }
    }

    contentItem: null

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }
}
