import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core.Theme 0.1

Switch {
    id: root

    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.primaryTextFontSize

    indicator: Rectangle {
        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 52
        implicitHeight: 28
        radius: 14
        color: root.checked ? Theme.palette.primaryColor1 : Theme.palette.directColor8
        opacity: root.enabled ? 1 : 0.2

        Rectangle {
            id: knob
            y: 4
            x: root.checked ? parent.width - 24 : 4
            width: 20
            height: 20
            radius: 10
            color: Theme.palette.white
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: DropShadow {
                verticalOffset: 1
                color: Theme.palette.dropShadow
            }

            Behavior on x {
                NumberAnimation { duration: 120; easing.type: Easing.Linear }
            }
        }
    }

    contentItem: Text {
        leftPadding: root.indicator.width + root.spacing
        text: root.text
        textFormat: Text.PlainText
        opacity: root.enabled ? 1 : 0.3
        verticalAlignment: Text.AlignVCenter
        // A switch narrower than its words (a long label, a large text
        // size) takes more lines instead of running past its row.
        wrapMode: Text.WordWrap
        font: root.font
        color: Theme.palette.directColor1
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }
}
