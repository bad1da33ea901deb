import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

Item {
    id: root

    enum Size {
        Small,
        Large
    }

    enum Type {
        Primary,
        Secondary
    }

    readonly property alias control: comboBox
    property alias model: comboBox.model
    property alias delegate: comboBox.delegate
    property alias contentItem: comboBox.contentItem
    property alias currentIndex: comboBox.currentIndex
    readonly property alias currentValue: comboBox.currentValue
    readonly property alias currentText: comboBox.currentText
    property alias displayText: comboBox.displayText
    property alias textRole: comboBox.textRole
    property alias valueRole: comboBox.valueRole
    readonly property alias count: comboBox.count
    property string label
    property string validationError
    property string popupContentItemObjectName: ""
    property string indicatorIcon: "chevron-down"
    property int size: VelkorComboBox.Size.Large
    property int type: VelkorComboBox.Type.Primary

    // A choice made in the list (not a change of currentIndex by a binding).
    signal activated(int index)

    // The index of the entry with that text, -1 when none.
    function find(text) { return comboBox.find(text) }

    LayoutMirroring.childrenInherit: true

    implicitWidth: 448
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 0

        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            visible: root.label !== ""
            height: visible ? implicitHeight + 7 : 0
            text: root.label
            textFormat: Text.PlainText
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.primaryTextFontSize
            color: root.enabled ? Theme.palette.directColor1 : Theme.palette.baseColor1
        }

        ComboBox {
            id: comboBox
            width: parent.width
            implicitHeight: root.size === VelkorComboBox.Size.Large ? 56 : 40
            padding: 16
            onActivated: root.activated(index)
            spacing: 16
            hoverEnabled: true
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.secondaryTextFontSize

            readonly property bool lit: comboBox.visualFocus || comboBox.popup.visible

            background: Rectangle {
                radius: 8
                color: root.type === VelkorComboBox.Type.Secondary ? "transparent" : Theme.palette.baseColor2
                border.width: root.validationError !== "" || comboBox.hovered || comboBox.pressed
                              || comboBox.visualFocus || root.type === VelkorComboBox.Type.Secondary ? 1 : 0
                border.color: root.validationError !== "" ? Theme.palette.dangerColor1
                            : comboBox.lit ? Theme.palette.primaryColor1
                            : comboBox.hovered ? Theme.palette.primaryColor2
                            : root.type === VelkorComboBox.Type.Secondary ? Theme.palette.directColor7
                            : "transparent"
            }

            contentItem: Text {
                leftPadding: 0
                text: comboBox.displayText
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                font: comboBox.font
                color: root.enabled ? Theme.palette.directColor1 : Theme.palette.baseColor1
            }

            indicator: VelkorIcon {
                x: comboBox.mirrored ? comboBox.padding : comboBox.width - width - comboBox.padding
                y: (comboBox.height - height) / 2
                width: root.size === VelkorComboBox.Size.Large ? 24 : 16
                height: width
                icon: root.indicatorIcon
                color: comboBox.lit ? Theme.palette.primaryColor1
                     : comboBox.hovered ? Theme.palette.primaryColor2 : Theme.palette.baseColor1
            }

            delegate: VelkorItemDelegate {
                width: comboBox.width
                highlighted: comboBox.highlightedIndex === index
                text: {
                    if (Array.isArray(comboBox.model))
                        return comboBox.textRole !== "" && typeof modelData === "object" ? modelData[comboBox.textRole] : modelData
                    return comboBox.textRole !== "" ? model[comboBox.textRole] : modelData
                }
            }

            popup: Popup {
                y: comboBox.height + 8
                width: comboBox.width
                implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                                         comboBox.Window.height - 16)
                padding: 1
                topPadding: 8
                bottomPadding: 8
                margins: 8
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

                background: Rectangle {
                    radius: 8
                    color: Theme.palette.velkorSelect.menuItemBackgroundColor
                    // Without a shadow the edge is all that sets the list apart.
                    border.color: GraphicsInfo.api === GraphicsInfo.Software ? Theme.palette.directColor9 : Theme.palette.baseColor2
                    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                    layer.effect: DropShadow {
                        verticalOffset: 4
                        radius: 12
                        samples: 25
                        spread: 0.2
                        color: Theme.palette.dropShadow
                    }
                }

                contentItem: VelkorListView {
                    objectName: root.popupContentItemObjectName
                    implicitHeight: contentHeight
                    model: comboBox.popup.visible ? comboBox.delegateModel : null
                    currentIndex: comboBox.highlightedIndex
                }
            }

            HoverHandler {
                enabled: comboBox.enabled
                cursorShape: Qt.PointingHandCursor
            }
        }

        Text {
            font.preferShaping: !Utils.contextualFormsChange(text)
            width: parent.width
            visible: root.validationError !== ""
            topPadding: 11
            text: root.validationError
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            font.family: Theme.palette.baseFont.name
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.dangerColor1
        }
    }
}
