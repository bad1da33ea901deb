import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core.Theme 0.1

TabButton {
    id: root

    readonly property alias badge: badge

    padding: 12
    hoverEnabled: true
    width: implicitWidth
    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.primaryTextFontSize
    font.weight: Font.Medium

    background: null

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight + 15

        Row {
            id: row
            spacing: 10

            Text {
                id: label
                text: root.text
                textFormat: Text.PlainText
                font: root.font
                color: root.checked || root.hovered ? Theme.palette.directColor1 : Theme.palette.baseColor1
            }
            VelkorBadge {
                id: badge
                anchors.verticalCenter: label.verticalCenter
                visible: value > 0
            }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 24
            height: 2
            radius: 4
            visible: root.enabled && (root.checked || root.hovered)
            color: root.checked ? Theme.palette.primaryColor1 : Theme.palette.primaryColor2
        }
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    VelkorFocusRing {
        controlRadius: 8
    }
}
