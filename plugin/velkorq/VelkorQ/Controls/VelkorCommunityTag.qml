import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

Rectangle {
    id: root

    property string emoji
    property string name
    property bool removable: false
    property bool highlighted: false

    signal clicked()

    implicitHeight: 32
    implicitWidth: row.implicitWidth + 20
    radius: height / 2
    border.width: 1
    border.color: Theme.palette.baseColor2
    color: highlighted || mouse.containsMouse ? Theme.palette.primaryColor2 : "transparent"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5

        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.emoji !== ""
            width: 18
            height: 18
            sourceSize: Qt.size(18, 18)
            source: root.emoji !== "" ? (Emoji.iconSource(root.emoji) || "") : ""
        }
        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            anchors.verticalCenter: parent.verticalCenter
            text: root.name.toLowerCase()
            textFormat: Text.PlainText
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.primaryTextFontSize
            font.weight: Font.DemiBold
            color: root.enabled ? Theme.palette.primaryColor1 : Theme.palette.baseColor1
        }
        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.removable
            width: 16
            height: 16
            icon: "close"
            color: Theme.palette.primaryColor1
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
