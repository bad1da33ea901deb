import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core.Theme 0.1

TabButton {
    id: root

    property int fontPixelSize: Theme.primaryTextFontSize

    implicitWidth: 148
    implicitHeight: 36
    hoverEnabled: true

    background: Rectangle {
        radius: 8
        color: root.checked ? Theme.palette.velkorSwitchTab.buttonBackgroundColor : "transparent"
        layer.enabled: root.checked && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            radius: 10
            samples: 25
            color: Theme.palette.dropShadow
        }
    }

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: Theme.palette.baseFont.name
        font.pixelSize: root.fontPixelSize
        color: root.checked ? Theme.palette.velkorSwitchTab.selectedTextColor : Theme.palette.velkorSwitchTab.textColor
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    VelkorFocusRing {
        controlRadius: 8
    }
}
