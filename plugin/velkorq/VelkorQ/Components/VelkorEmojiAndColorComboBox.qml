import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A combo box of named rows, each with an emoji on its colour.
VelkorComboBox {
    id: root

    property string defaultAssetName: "info"
    property int delegateHeight: 44

    component Entry: Row {
        property string name
        property string emoji
        property color color
        spacing: 8
        VelkorSmartIdenticon {
            anchors.verticalCenter: parent.verticalCenter
            asset.width: 22
            asset.height: 22
            asset.emoji: parent.emoji
            asset.name: parent.emoji !== "" ? "" : root.defaultAssetName
            asset.isLetterIdenticon: parent.emoji !== ""
            asset.color: parent.emoji !== "" ? parent.color : Theme.palette.primaryColor1
            asset.bgWidth: 22
            asset.bgHeight: 22
            asset.bgColor: parent.emoji !== "" ? parent.color : Theme.palette.primaryColor3
        }
        VelkorBaseText {
            anchors.verticalCenter: parent.verticalCenter
            text: parent.name
            font.pixelSize: Theme.additionalTextFontSize
            color: Theme.palette.directColor1
        }
    }

    control.textRole: "name"

    contentItem: Entry {
        objectName: "emojiColorCurrent"
        leftPadding: 16
        readonly property var current: root.model && root.currentIndex >= 0 ? ModelUtils.get(root.model, root.currentIndex) : null
        name: root.control.displayText
        emoji: current && current.emoji ? current.emoji : ""
        color: current && current.color ? current.color : "transparent"
    }

    delegate: ItemDelegate {
        width: root.width
        height: root.delegateHeight
        highlighted: root.control.highlightedIndex === index
        contentItem: Entry {
            name: model.name
            emoji: model.emoji || ""
            color: model.color || "transparent"
        }
        background: Rectangle {
            color: parent.hovered || parent.highlighted ? Theme.palette.baseColor2 : "transparent"
        }
    }
}
