import QtQuick 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// An address or ENS name with a copy button, optionally in a pill frame.
Item {
    id: root

    property string value
    property bool showCopy: true
    property bool autHideCopyIcon: false
    property bool showFrame: frame.visible
    property bool expandable: false
    property bool expanded: true
    property bool ens: false
    property font font: Qt.font({ family: Theme.palette.monoFont.name, pixelSize: Theme.primaryTextFontSize, weight: Font.Medium })

    signal doCopy(string value)

    readonly property QtObject d: QtObject {
        readonly property string bare: root.value.replace(/^0[xX]/, "")
    }

    implicitHeight: 32
    implicitWidth: Math.max(120, row.implicitWidth + (root.showFrame ? 24 : 0))

    Rectangle {
        id: frame
        anchors.fill: parent
        visible: root.showFrame
        radius: 36
        color: "transparent"
        border.width: 1
        border.color: Theme.palette.baseColor2
    }

    MouseArea {
        id: panelMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: root.expandable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (root.expandable) root.expanded = !root.expanded
    }

    Row {
        id: row
        x: root.showFrame ? 12 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showFrame
            width: 19
            height: 19
            opacity: 0.5
            icon: "address"
            color: Theme.palette.directColor1
        }
        VelkorBaseText {
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.ens
            text: "0x"
            font: root.font
            color: Theme.palette.baseColor1
        }
        VelkorBaseText {
            id: valueText
            objectName: "addressPanelValue"
            anchors.verticalCenter: parent.verticalCenter
            text: root.ens ? root.value : root.d.bare
            font: root.font
            color: Theme.palette.baseColor1
            elide: Text.ElideMiddle
            width: root.expanded || root.ens ? implicitWidth : implicitWidth / 4
        }
        VelkorIcon {
            id: copyIcon
            objectName: "addressPanelCopy"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showCopy && (!root.autHideCopyIcon || panelMouse.containsMouse || copyMouse.containsMouse)
            width: root.font.pixelSize * 1.2
            height: width
            icon: "copy"
            color: Theme.palette.baseColor1
            layer.enabled: copyMouse.containsMouse && GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: DropShadow {
                radius: 4
                samples: 9
                color: Theme.palette.dropShadow
            }
            MouseArea {
                id: copyMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.doCopy(root.value)
            }
        }
    }
}
