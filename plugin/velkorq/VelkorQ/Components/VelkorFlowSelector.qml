import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1

// A group box holding a flow of items with a placeholder and an add button
// that always sits last.
VelkorGroupBox {
    id: root

    default property alias content: flow.data
    property string placeholderText
    property url placeholderImageSource
    property int flowSpacing: 6
    property int placeholderItemHeight: 32
    readonly property alias placeholderItem: placeholder
    readonly property alias addButton: addButton

    implicitWidth: 560

    Flow {
        id: flow
        width: root.availableWidth
        spacing: root.flowSpacing

        onPositioningComplete: {
            if (!addButton.visible) return
            var last = children[children.length - 1]
            if (last !== addButton) {
                addButton.parent = null
                addButton.parent = flow
            }
        }

        VelkorListItemTag {
            id: placeholder
            objectName: "flowSelectorPlaceholder"
            height: root.placeholderItemHeight
            bgColor: Theme.palette.baseColor2
            closeButtonVisible: false
            leftPadding: 12
            rightPadding: 12
            title: root.placeholderText
            asset.name: String(root.placeholderImageSource)
            asset.isImage: true
            titleText.font.pixelSize: Theme.primaryTextFontSize
            titleText.color: Theme.palette.baseColor1
        }
        VelkorRoundButton {
            id: addButton
            objectName: "flowSelectorAddButton"
            width: root.placeholderItemHeight
            height: root.placeholderItemHeight
            type: VelkorRoundButton.Type.Secondary
            icon.name: "add"
        }
    }
}
