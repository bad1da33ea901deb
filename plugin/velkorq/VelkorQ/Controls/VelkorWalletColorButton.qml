import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

VelkorFlatRoundButton {
    id: root

    property bool selected: false

    icon.name: "filled-account"
    icon.width: 36
    icon.height: 36
    backgroundHoverColor: Theme.palette.alphaColor(icon.color, 0.1)

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        visible: root.selected
        width: 16
        height: 16
        radius: 8
        color: Theme.palette.successColor1

        VelkorIcon {
            anchors.centerIn: parent
            width: 12
            height: 12
            icon: "tiny/checkmark"
            color: Theme.palette.white
        }
    }
}
