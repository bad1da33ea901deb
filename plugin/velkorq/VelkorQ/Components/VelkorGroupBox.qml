import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

GroupBox {
    id: root

    property url icon
    property int iconSize: 24

    leftPadding: 16
    topPadding: label.height

    background: Rectangle {
        color: Theme.palette.baseColor4
        radius: 16
    }

    label: Item {
        width: root.width
        height: labelRow.height + 24
        Row {
            id: labelRow
            x: 16
            y: 12
            spacing: 8
            VelkorIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: String(root.icon) !== ""
                width: root.iconSize
                height: root.iconSize
                icon: String(root.icon)
                color: root.enabled ? "transparent" : Theme.palette.baseColor1
            }
            VelkorBaseText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 48 - root.iconSize)
                text: root.title
                elide: Text.ElideRight
                font.pixelSize: Theme.headingFontSize
                color: root.enabled ? Theme.palette.directColor1 : Theme.palette.baseColor1
            }
        }
    }
}
