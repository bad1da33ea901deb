import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// Chosen criteria as tags joined by and/or operators that flip on click.
VelkorFlowSelector {
    id: root

    property var model
    property VelkorAssetSettings asset: VelkorAssetSettings {
        width: 20
        height: 20
        bgColor: "transparent"
        isLetterIdenticon: root.useLetterIdenticons
    }
    property int tagLeftPadding: 6
    property bool useLetterIdenticons: false
    property bool itemsClickable: true
    readonly property int count: repeater.count

    signal itemClicked(var item, int index, var mouse)

    placeholderItem.visible: repeater.count === 0

    Repeater {
        id: repeater
        model: root.model
        Row {
            spacing: root.flowSpacing
            VelkorBaseText {
                objectName: "itemSelectorOperator"
                anchors.verticalCenter: parent.verticalCenter
                visible: model.operator !== OperatorsUtils.Operators.None && model.operator !== undefined
                text: OperatorsUtils.setOperatorTextFormat(model.operator)
                font.pixelSize: Theme.headingFontSize
                color: Theme.palette.primaryColor1
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.model.setProperty(index, "operator",
                                                      model.operator === OperatorsUtils.Operators.And ? OperatorsUtils.Operators.Or
                                                                                                      : OperatorsUtils.Operators.And)
                }
            }
            VelkorListItemTag {
                id: tag
                objectName: "itemSelectorTag"
                height: root.placeholderItemHeight
                closeButtonVisible: false
                leftPadding: root.tagLeftPadding
                title: model.text
                titleText.color: Theme.palette.primaryColor1
                titleText.font.pixelSize: Theme.primaryTextFontSize
                asset.name: model.imageSource || ""
                asset.isImage: !!model.imageSource && !model.isIcon
                asset.isLetterIdenticon: root.useLetterIdenticons || !model.imageSource
                asset.emoji: model.emoji || ""
                asset.color: model.color || root.asset.color
                asset.width: root.asset.width
                asset.height: root.asset.height
                asset.bgColor: root.asset.bgColor
                tagClickable: root.itemsClickable
                onTagClicked: root.itemClicked(tag, index, mouse)
            }
        }
    }
}
