import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A titled row that opens to show more below it.
Rectangle {
    id: root

    enum Type {
        Primary,
        Secondary,
        Tertiary
    }

    property string primaryText
    property string secondaryText
    property string additionalText
    property alias button: button
    property alias expandableComponent: contentLoader.sourceComponent
    readonly property alias expandableItem: contentLoader.item
    property bool separatorVisible: true
    property int type: VelkorExpandableItem.Type.Primary
    property bool expandable: true
    property bool expanded: false
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: isImage ? 40 : 24
        height: isImage ? 40 : 24
        color: Theme.palette.directColor1
        bgWidth: 32
        bgHeight: 32
        bgRadius: 16
        bgColor: Theme.palette.primaryColor2
    }

    readonly property QtObject d: QtObject {
        readonly property bool primary: root.type === VelkorExpandableItem.Type.Primary
        readonly property bool tertiary: root.type === VelkorExpandableItem.Type.Tertiary
        readonly property int headerHeight: tertiary ? 40 : 64
    }

    implicitWidth: 718
    // The 82 of the header row hold the content's top margin too.
    height: 82 + (expanded ? contentLoader.height : 0)
    Behavior on height { NumberAnimation { duration: 200 } }
    clip: true
    radius: 8
    color: "transparent"
    border.width: d.primary ? 1 : 0
    border.color: Theme.palette.baseColor2

    Rectangle {
        visible: root.d.tertiary && root.separatorVisible
        width: parent.width
        height: 1
        color: Theme.palette.baseColor2
    }

    Rectangle {
        id: header
        objectName: "ExpandableItem"
        y: root.d.tertiary ? 1 : 9
        width: parent.width
        height: root.d.headerHeight
        radius: 8
        color: root.type === VelkorExpandableItem.Type.Secondary && headerMouse.containsMouse ? Theme.palette.baseColor2 : "transparent"

        VelkorSmartIdenticon {
            id: avatar
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.d.tertiary && (root.asset.name !== "" || root.asset.isLetterIdenticon)
            active: visible
            name: root.primaryText
            asset: root.asset
        }
        Column {
            anchors.left: avatar.visible ? avatar.right : parent.left
            anchors.leftMargin: 16
            anchors.right: aside.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            VelkorBaseText {
                width: parent.width
                text: root.primaryText
                elide: Text.ElideRight
                font.pixelSize: root.d.primary ? Theme.primaryTextFontSize : Theme.headingFontSize
                font.weight: root.d.primary ? Font.Medium : Font.Normal
                color: root.d.tertiary ? Theme.palette.baseColor1 : Theme.palette.directColor1
            }
            VelkorBaseText {
                width: parent.width
                visible: text !== ""
                text: root.secondaryText
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.directColor3
            }
        }
        Row {
            id: aside
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            VelkorBaseText {
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: root.additionalText
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.baseColor1
            }
            VelkorButton {
                id: button
                visible: text !== ""
            }
            VelkorIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.expandable && button.text === ""
                icon: root.expanded ? "chevron-up" : "chevron-down"
                color: Theme.palette.directColor1
            }
        }
        MouseArea {
            id: headerMouse
            anchors.fill: parent
            z: -1
            hoverEnabled: true
            onClicked: if (root.expandable) root.expanded = !root.expanded
        }
    }

    Loader {
        id: contentLoader
        objectName: "expandableContent"
        anchors.top: header.bottom
        anchors.topMargin: root.d.tertiary ? 24 : 8
        x: root.d.primary ? 48 : (root.d.tertiary ? 0 : 16)
        width: root.width - x - 16
        visible: root.expanded
    }
}
