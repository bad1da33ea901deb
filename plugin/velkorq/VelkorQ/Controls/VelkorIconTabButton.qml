import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Components 0.1
import VelkorQ.Core.Theme 0.1

TabButton {
    id: root

    property string name
    property bool highlighted: false
    readonly property alias identicon: identicon

    readonly property bool hasImageOrName: String(icon.source) !== "" || name !== ""

    implicitWidth: 40
    implicitHeight: 40
    padding: 0
    hoverEnabled: true
    icon.color: Theme.palette.baseColor1

    background: Rectangle {
        radius: width / 2
        color: root.hovered || root.highlighted || (root.checked && root.hasImageOrName)
               ? Theme.palette.primaryColor3 : "transparent"
        border.width: root.checked && root.hasImageOrName ? 1 : 0
        border.color: Theme.palette.primaryColor1
    }

    contentItem: Item {
        VelkorSmartIdenticon {
            id: identicon
            anchors.centerIn: parent
            name: root.name
            asset.name: String(root.icon.source) !== "" ? String(root.icon.source) : root.icon.name
            asset.isImage: String(root.icon.source) !== ""
            asset.width: String(root.icon.source) !== "" ? 28 : 24
            asset.height: asset.width
            asset.isLetterIdenticon: String(root.icon.source) === "" && root.icon.name === ""
            asset.color: root.hovered || root.highlighted || root.checked ? Theme.palette.primaryColor1 : root.icon.color
            asset.bgColor: "transparent"
        }
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }

    VelkorFocusRing {
        controlRadius: root.width / 2
    }
}
