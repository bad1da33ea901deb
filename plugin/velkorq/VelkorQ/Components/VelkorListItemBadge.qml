import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A small outlined badge inside a list row: an image or letters, a text
// and, after an arrow, a second text.
Control {
    id: root

    property string primaryText
    property string secondaryText
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 16
        height: 16
        letterSize: 11
        color: Theme.palette.miscColor5
    }

    implicitHeight: 22
    visible: primaryText !== ""
    horizontalPadding: 6

    background: Rectangle {
        radius: 11
        color: "transparent"
        border.width: 1
        border.color: Theme.palette.directColor7
    }

    contentItem: Row {
        spacing: 4

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.asset.name !== "" ? image : letters
        }
        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            anchors.verticalCenter: parent.verticalCenter
            text: Utils.isolatedName(root.primaryText)
            textFormat: Text.PlainText
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.additionalTextFontSize
            font.weight: Font.Medium
            color: Theme.palette.baseColor1
        }
        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.secondaryText !== ""
            width: 16
            height: 16
            icon: "next"
            color: Theme.palette.baseColor1
        }
        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            anchors.verticalCenter: parent.verticalCenter
            visible: root.secondaryText !== ""
            text: Utils.isolatedName(root.secondaryText)
            textFormat: Text.PlainText
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.additionalTextFontSize
            font.weight: Font.Medium
            color: Theme.palette.baseColor1
        }
    }

    Component {
        id: image
        VelkorRoundedImage {
            width: root.asset.width
            height: root.asset.height
            image.source: root.asset.name
        }
    }

    Component {
        id: letters
        VelkorLetterIdenticon {
            width: root.asset.width
            height: root.asset.height
            name: root.primaryText
            letterSize: 11
            charactersLen: root.asset.charactersLen
            color: root.asset.color
        }
    }
}
