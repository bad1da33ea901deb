import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

AbstractButton {
    id: root

    property string velkorIcon
    property real iconRotation: 0
    property color textColor: Theme.palette.primaryColor1

    hoverEnabled: true
    spacing: 4

    contentItem: Row {
        spacing: root.spacing

        VelkorIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            icon: root.velkorIcon
            rotation: root.iconRotation
            color: Theme.palette.primaryColor1
            visible: status === Image.Ready
        }
        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.additionalTextFontSize
            color: root.textColor
        }
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    VelkorFocusRing {
        controlRadius: 4
    }
}
