import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

VelkorListItem {
    id: root

    property int requestsCount: 0

    implicitWidth: 288
    implicitHeight: 64
    color: sensor.containsMouse ? Theme.palette.baseColor2 : "transparent"

    components: [
        VelkorBadge {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.requestsCount > 0
            value: root.requestsCount
            border.width: 4
            border.color: color
        },
        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: "next"
            color: Theme.palette.baseColor1
        }
    ]
}
