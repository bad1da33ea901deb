import QtQuick 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core.Theme 0.1

// The screen's quick actions at a hovered message's top right.
Rectangle {
    id: panel

    property Item message

    objectName: "quickActions"
    visible: message.hovered && message.quickActions.length > 0
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 20
    y: -8
    z: 2
    width: actionsRow.width + 4
    height: 36
    radius: 8
    color: Theme.palette.velkorSelect.menuItemBackgroundColor
    // Without shaders there is no shadow: an edge sets the bar apart.
    border.width: GraphicsInfo.api === GraphicsInfo.Software ? 1 : 0
    border.color: Theme.palette.directColor9
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: DropShadow {
        radius: 8
        samples: 17
        color: Theme.palette.dropShadow
    }
    Row {
        id: actionsRow
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        children: panel.message.quickActions
    }
}
