import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core.Theme 0.1

VelkorFlatRoundButton {
    id: root

    property bool hasUnseenNotifications: false
    property alias unreadNotificationsCount: badge.value

    type: VelkorFlatRoundButton.Type.Secondary
    icon.name: "notification"
    icon.height: 21
    tooltip.text: qsTr("Notifications")
    tooltip.orientation: VelkorToolTip.Orientation.Bottom
    tooltip.y: root.height + 12

    VelkorBadge {
        id: badge
        visible: value > 0
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.icon.height / 2.5
        anchors.horizontalCenterOffset: width / 2.5
        color: root.hasUnseenNotifications ? Theme.palette.primaryColor1 : Theme.palette.baseColor1
        border.width: 2
        border.color: root.hovered ? Theme.palette.baseColor2 : Theme.palette.velkorAppLayout.backgroundColor
    }
}
