import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

Rectangle {
    id: root

    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 24
        height: 24
        bgWidth: 40
        bgHeight: 40
        bgRadius: 20
        color: Theme.palette.primaryColor1
        bgColor: Theme.palette.primaryColor3
    }

    implicitWidth: asset.bgWidth
    implicitHeight: asset.bgHeight
    radius: asset.bgRadius
    color: asset.bgColor
    border.color: asset.bgBorderColor
    border.width: asset.bgBorderWidth

    VelkorIcon {
        anchors.centerIn: parent
        width: root.asset.width
        height: root.asset.height
        rotation: root.asset.rotation
        icon: root.asset.name !== "" ? root.asset.name : String(root.asset.source)
        color: root.asset.color
    }
}
