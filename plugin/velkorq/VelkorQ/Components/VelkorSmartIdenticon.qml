import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// An avatar that picks its content: a loading placeholder, letters, an
// image (letters again when it fails) or a round icon; with the colour-hash
// ring over it and an optional badge.
Loader {
    id: root

    property string name
    property int dZ: 100
    property VelkorBadge badge: VelkorBadge {
        width: 15
        height: 15
        border.width: 3
        visible: false
        parent: root
        z: root.dZ
        x: root.width - width + border.width
        y: root.height - height + border.width
    }
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 40
        height: 40
        bgRadius: bgWidth / 2
    }
    property VelkorIdenticonRingSettings ringSettings: VelkorIdenticonRingSettings {
        initalAngleRad: 0
        ringPxSize: root.asset.ringPxSize
        distinctiveColors: Theme.palette.identiconRingColors
    }
    property bool loading: false
    property bool hoverEnabled: false
    readonly property bool hovered: item && item.hovered !== undefined ? item.hovered : false

    signal clicked(var mouse)

    readonly property QtObject d: QtObject {
        readonly property bool imageFailed: root.asset.imgDuduve === Image.Error
                                            || (root.item && root.item.imageError === true)
    }

    sourceComponent: loading ? loadingComponent
                   : asset.isLetterIdenticon || asset.name === "" ? letterIdenticon
                   : asset.isImage ? roundedImage
                   : roundedIcon

    Component {
        id: loadingComponent
        LoadingComponent {
            width: root.asset.isImage ? root.asset.width : Math.max(root.asset.bgWidth, root.asset.width)
            height: root.asset.isImage ? root.asset.height : Math.max(root.asset.bgHeight, root.asset.height)
            radius: width / 2
        }
    }

    Component {
        id: letterIdenticon
        VelkorLetterIdenticon {
            width: root.asset.width
            height: root.asset.height
            name: root.name
            emoji: root.asset.emoji
            emojiSize: root.asset.emojiSize
            letterSize: root.asset.letterSize
            charactersLen: root.asset.charactersLen
            color: root.asset.color.a > 0 ? root.asset.color : Theme.palette.miscColor5
        }
    }

    Component {
        id: roundedImage
        Item {
            readonly property bool imageError: image.isError
            width: root.asset.width
            height: root.asset.height

            VelkorRoundedImage {
                id: image
                anchors.fill: parent
                showLoadingIndicator: true
                color: root.asset.imgIsIdenticon ? Theme.palette.velkorRoundedImage.backgroundColor
                                                 : root.asset.bgColor
                border.width: root.asset.imgIsIdenticon ? 1 : 0
                border.color: Theme.palette.directColor7
                image.source: root.asset.name
                image.fillMode: Image.PreserveAspectCrop
            }

            VelkorLetterIdenticon {
                anchors.fill: parent
                visible: image.isError || root.asset.imgDuduve === Image.Error
                name: root.name
                letterSize: root.asset.letterSize
                charactersLen: root.asset.charactersLen
                color: Theme.palette.miscColor5
            }

            Binding {
                target: root.asset
                property: "imgDuduve"
                value: image.image.status
            }
        }
    }

    Component {
        id: roundedIcon
        VelkorRoundIcon {
            readonly property bool hovered: mouse.containsMouse
            asset: root.asset

            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: root.hoverEnabled
                cursorShape: root.hoverEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: root.clicked(mouse)
            }
        }
    }

    VelkorIdenticonRing {
        anchors.fill: parent
        z: root.dZ / 2
        settings: root.ringSettings
    }
}
