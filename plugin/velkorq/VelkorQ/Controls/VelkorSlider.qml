import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core.Theme 0.1

Slider {
    id: root

    property int handleSize: 28
    property int bgHeight: 4
    property color handleColor: Theme.palette.white
    property color bgColor: Theme.palette.baseColor2
    property color fillColor: Theme.palette.primaryColor1
    property Component decoration

    implicitWidth: 360
    implicitHeight: handleSize
    leftPadding: 0
    rightPadding: 0

    background: Rectangle {
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        width: root.availableWidth
        height: root.bgHeight
        radius: 2
        color: root.bgColor

        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: root.fillColor
        }

        Loader {
            anchors.fill: parent
            sourceComponent: root.decoration
        }
    }

    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: root.topPadding + (root.availableHeight - height) / 2
        implicitWidth: root.handleSize
        implicitHeight: root.handleSize
        radius: width / 2
        color: root.handleColor
        // Without shaders there is no shadow: a thin edge keeps it in sight.
        border.width: GraphicsInfo.api === GraphicsInfo.Software ? 1 : 0
        border.color: Theme.palette.baseColor2
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            verticalOffset: 2
            samples: 15
            color: Theme.palette.dropShadow
        }
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }
}
