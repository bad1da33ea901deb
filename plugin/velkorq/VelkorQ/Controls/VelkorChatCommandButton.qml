import QtQuick 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

Rectangle {
    id: root

    property string text
    property bool highlighted: false
    property VelkorAssetSettings icon: VelkorAssetSettings {
        width: 24
        height: 24
        color: Theme.palette.primaryColor1
    }

    signal clicked(var mouse)

    implicitWidth: 168
    implicitHeight: 95
    radius: 16
    color: Theme.palette.alphaColor(icon.color, mouse.containsMouse && enabled ? 0.3 : 0.2)

    VelkorRoundIcon {
        x: 8
        y: 8
        asset.name: root.icon.name
        asset.width: root.icon.width
        asset.height: root.icon.height
        asset.bgWidth: 40
        asset.bgHeight: 40
        asset.bgRadius: 20
        asset.bgColor: root.icon.color
        asset.color: Theme.palette.white
    }

    Text {
        font.preferShaping: !Utils.contextualFormsChange(text)
        x: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: parent.width - 16
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: Theme.palette.baseFont.name
        font.pixelSize: Theme.additionalTextFontSize
        font.weight: Font.Medium
        color: Theme.palette.directColor1
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked(mouse)
    }
}
