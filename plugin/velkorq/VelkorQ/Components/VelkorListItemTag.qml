import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

Control {
    id: root

    property alias titleText: titleText
    property string title
    property bool tagClickable: false
    property bool closeButtonVisible: true
    property color bgColor: Theme.palette.primaryColor3
    property color bgBorderColor: "transparent"
    property real bgRadius: 15
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 20
        height: 20
        bgWidth: 15
        bgHeight: 15
        letterSize: 10
        color: Theme.palette.primaryColor1
    }

    signal clicked(var mouse)
    signal tagClicked(var mouse)

    implicitHeight: 30
    padding: 6
    spacing: 6

    background: Rectangle {
        color: root.bgColor
        radius: root.bgRadius
        border.color: root.bgBorderColor

        MouseArea {
            anchors.fill: parent
            enabled: root.tagClickable
            cursorShape: root.tagClickable ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: root.tagClicked(mouse)
        }
    }

    contentItem: Row {
        spacing: root.spacing

        VelkorSmartIdenticon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.asset.name !== "" || root.asset.isLetterIdenticon
            active: visible
            name: root.title
            asset: root.asset
        }
        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            id: titleText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.availableWidth)
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.primaryColor1
        }
        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.closeButtonVisible
            width: 16
            height: 16
            icon: "close-circle"
            color: Theme.palette.primaryColor1

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.clicked(mouse)
            }
        }
    }
}
