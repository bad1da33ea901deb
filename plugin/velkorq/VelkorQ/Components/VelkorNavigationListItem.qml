import QtQuick 2.15

import VelkorQ.Core.Theme 0.1

VelkorListItem {
    id: root

    property bool selected: false
    property alias badge: navBadge

    implicitWidth: 286
    implicitHeight: 48
    asset.bgColor: "transparent"
    asset.bgWidth: 20
    asset.bgHeight: 20
    color: selected ? Theme.palette.velkorNavigationListItem.selectedBackgroundColor
         : sensor.containsMouse ? Theme.palette.velkorNavigationListItem.hoverBackgroundColor
         : Theme.palette.baseColor4

    components: [
        VelkorBadge {
            id: navBadge
            visible: value > 0
        }
    ]
}
