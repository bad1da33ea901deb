import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

Item {
    id: root

    property VelkorAssetSettings icon: VelkorAssetSettings {
        width: 24
        height: 24
    }
    property bool highlighted: false
    readonly property bool lit: highlighted || mouse.containsMouse

    signal clicked(var mouse)

    implicitWidth: 40
    implicitHeight: 40

    VelkorIcon {
        id: glyph
        anchors.centerIn: parent
        width: root.icon.width
        height: root.icon.height
        icon: root.icon.name
        color: root.lit ? Theme.palette.primaryColor1 : Theme.palette.baseColor1
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: glyph.width
        height: 2
        visible: root.lit
        color: Theme.palette.primaryColor1
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked(mouse)
    }
}
