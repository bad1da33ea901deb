import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

Rectangle {
    id: root

    property string title
    property string subTitle
    property Component subTitleComponent
    property string value
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 23
        height: 23
    }
    property alias tooltip: tip
    readonly property alias iconButton: iconButton
    readonly property alias sensor: sensor

    implicitWidth: 448
    implicitHeight: 56
    radius: 8
    color: Theme.palette.velkorListItem.backgroundColor

    MouseArea {
        id: sensor
        anchors.fill: parent
        enabled: false
        hoverEnabled: true
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: valueRow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter

        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.additionalTextFontSize
            font.weight: Font.Medium
            color: Theme.palette.baseColor1
        }
        Row {
            spacing: 4
            Loader {
                active: root.subTitleComponent !== null
                sourceComponent: root.subTitleComponent
            }
            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                visible: root.subTitleComponent === null
                anchors.verticalCenter: parent.verticalCenter
                text: root.subTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.directColor1
            }
            VelkorFlatRoundButton {
                id: iconButton
                objectName: "descriptionIconButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.asset.name !== ""
                implicitWidth: 32
                implicitHeight: 32
                icon.name: root.asset.name
                icon.width: root.asset.width
                icon.height: root.asset.height
                type: VelkorFlatRoundButton.Type.Tertiary

                // A press closes the tooltip, as every button's.
                onPressed: tip.dismiss()

                VelkorToolTip {
                    id: tip
                    shown: iconButton.hovered
                }
            }
        }
    }

    Row {
        id: valueRow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: root.value !== ""
        spacing: 4
        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            anchors.verticalCenter: parent.verticalCenter
            text: root.value
            textFormat: Text.PlainText
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.primaryTextFontSize
            color: Theme.palette.baseColor1
        }
        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: "next"
            color: Theme.palette.baseColor1
        }
    }
}
