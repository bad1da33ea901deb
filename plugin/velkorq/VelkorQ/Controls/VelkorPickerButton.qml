import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

Button {
    id: root

    enum Type {
        Next,
        Down
    }

    property color bgColor: Theme.palette.baseColor2
    property color contentColor: Theme.palette.baseColor1
    property int type: VelkorPickerButton.Type.Next
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 20
        height: 20
    }

    readonly property color chevronColor: Qt.colorEqual(contentColor, Theme.palette.baseColor1)
                                          ? Theme.palette.directColor1 : contentColor

    implicitWidth: 446
    implicitHeight: 44
    padding: 16
    spacing: 4
    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.primaryTextFontSize

    background: Rectangle {
        radius: 8
        color: root.bgColor
    }

    contentItem: Row {
        spacing: root.spacing

        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.type === VelkorPickerButton.Type.Down
            width: 16
            height: 16
            icon: "tiny/chevron-down"
            color: root.chevronColor
        }
        VelkorRoundedImage {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.asset.name !== ""
            width: root.asset.width
            height: root.asset.height
            image.source: root.asset.name
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.availableWidth - (root.type === VelkorPickerButton.Type.Next ? 16 + root.spacing : 0)
                   - (root.asset.name !== "" ? root.asset.width + root.spacing : 0)
                   - (root.type === VelkorPickerButton.Type.Down ? 16 + root.spacing : 0)
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: root.font
            color: root.contentColor
        }
        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.type === VelkorPickerButton.Type.Next
            width: 16
            height: 16
            icon: "tiny/chevron-right"
            color: root.chevronColor
        }
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    VelkorFocusRing {
        controlRadius: 8
    }
}
