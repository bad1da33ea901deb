import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

ItemDelegate {
    id: root

    property bool centerTextHorizontally: false
    property int radius: 0
    property int cursorShape: Qt.PointingHandCursor

    padding: 8
    spacing: 8
    icon.width: 16
    icon.height: 16
    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.primaryTextFontSize

    readonly property color contentColor: enabled ? Theme.palette.directColor1 : Theme.palette.baseColor1

    contentItem: Row {
        spacing: root.spacing

        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon.name !== "" || String(root.icon.source) !== ""
            width: root.icon.width
            height: root.icon.height
            icon: root.icon.name !== "" ? root.icon.name : String(root.icon.source)
            color: root.contentColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.centerTextHorizontally ? root.availableWidth : Math.min(implicitWidth, root.availableWidth)
            horizontalAlignment: root.centerTextHorizontally ? Text.AlignHCenter : Text.AlignLeft
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: root.font
            color: root.contentColor
        }
    }

    background: Rectangle {
        radius: root.radius
        color: root.highlighted ? Theme.palette.velkorMenu.hoverBackgroundColor : "transparent"
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: root.cursorShape
    }
}
