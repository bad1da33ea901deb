import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// A select box that opens a VelkorMenu of the model's rows below itself.
Item {
    id: root

    enum MenuAlignment {
        Left,
        Right,
        Center
    }

    property string label: ""
    readonly property bool hasLabel: label !== ""
    property color bgColor: Theme.palette.baseColor2
    property color bgColorHover: bgColor
    readonly property int labelMargin: 7
    property var model
    property alias selectMenu: menu
    property alias menuDelegate: instantiator.delegate
    property alias selectedItemComponent: selectedContent.children
    property bool caretVisible: true
    property int caretRightMargin: 16
    property alias select: box
    property int menuAlignment: VelkorSelect.MenuAlignment.Right
    property Item zeroItemsView: Item {}
    property string validationError: ""
    property int validationErrorAlignment: Text.AlignRight
    property int validationErrorTopMargin: 11

    implicitWidth: 448
    implicitHeight: box.height + (hasLabel ? labelText.height + labelMargin : 0)
                    + (validationError !== "" ? errorText.height + validationErrorTopMargin : 0)

    VelkorBaseText {
        id: labelText
        visible: root.hasLabel
        text: root.label
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.directColor1
    }

    Rectangle {
        id: box
        y: root.hasLabel ? labelText.height + root.labelMargin : 0
        width: root.width
        height: Math.max(56, selectedContent.childrenRect.height)
        radius: 8
        color: boxMouse.containsMouse ? root.bgColorHover : root.bgColor
        border.width: root.validationError !== "" ? 1 : 0
        border.color: Theme.palette.dangerColor1

        Item {
            id: selectedContent
            anchors.fill: parent
        }

        VelkorIcon {
            anchors.right: parent.right
            anchors.rightMargin: root.caretRightMargin
            anchors.verticalCenter: parent.verticalCenter
            visible: root.caretVisible
            width: 24
            height: 24
            icon: "chevron-down"
            color: Theme.palette.baseColor1
        }

        MouseArea {
            id: boxMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (menu.opened) {
                    menu.close()
                    return
                }
                var x = root.menuAlignment === VelkorSelect.MenuAlignment.Left ? 0
                      : root.menuAlignment === VelkorSelect.MenuAlignment.Center ? (box.width - menu.width) / 2
                      : box.width - menu.width
                menu.popup(box, x, box.height + 8)
            }
        }
    }

    VelkorBaseText {
        id: errorText
        anchors.top: box.bottom
        anchors.topMargin: root.validationErrorTopMargin
        width: root.width
        visible: root.validationError !== ""
        text: root.validationError
        horizontalAlignment: root.validationErrorAlignment
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.dangerColor1
        wrapMode: Text.WordWrap
    }

    VelkorMenu {
        id: menu
        width: root.width
        // A press on the box itself is the box's to toggle the menu.
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        // The zero-items view is the first row, shown only for an empty model.
        contentData: [
            Item {
                id: zeroHolder
                readonly property bool empty: instantiator.count === 0
                width: menu.width
                implicitHeight: empty && root.zeroItemsView ? root.zeroItemsView.height : 0
                height: implicitHeight
                visible: empty
                children: root.zeroItemsView ? [root.zeroItemsView] : []
            }
        ]
        background: Rectangle {
            implicitWidth: 176
            radius: 8
            color: Theme.palette.velkorSelect.menuItemBackgroundColor
            // Without a shadow the edge is all that sets the list apart.
            border.color: GraphicsInfo.api === GraphicsInfo.Software ? Theme.palette.directColor9 : Theme.palette.baseColor2
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: DropShadow {
                verticalOffset: 3
                radius: 8
                samples: 15
                color: Theme.palette.dropShadow
            }
        }
    }

    VelkorMenuInstantiator {
        id: instantiator
        menu: menu
        firstIndex: 1
        model: root.model
    }
}
