import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

ItemDelegate {
    id: root

    property alias title: root.text
    property string secondaryTitle
    property list<Item> actions
    property Item dragParent
    property int visualIndex
    property bool draggable
    property bool customizable: false
    property int dragAxis: Drag.YAxis
    property bool hasIcon
    property bool hasImage
    property bool hasEmoji: false
    property real bgRadius: icon.height / 2
    property color bgColor: "transparent"
    readonly property bool dragActive: draggable && dragHandler.drag.active

    signal clicked(var mouse)

    topInset: 6
    bottomInset: 6
    horizontalPadding: 12
    verticalPadding: 16
    spacing: 8
    icon.width: 20
    icon.height: 20
    font.family: Theme.palette.baseFont.name
    font.pixelSize: Theme.primaryTextFontSize

    Drag.dragType: Drag.Automatic
    Drag.keys: ["x-velkor-draggable-list-item-internal"]
    Drag.active: dragActive
    Drag.hotSpot.x: dragHandler.mouseX
    Drag.hotSpot.y: dragHandler.mouseY

    states: State {
        when: root.dragActive
        ParentChange {
            target: root
            parent: root.dragParent
        }
        AnchorChanges {
            target: root
            anchors.left: undefined
            anchors.right: undefined
            anchors.top: undefined
            anchors.bottom: undefined
            anchors.horizontalCenter: undefined
            anchors.verticalCenter: undefined
        }
    }

    background: Rectangle {
        radius: 8
        color: root.dragActive && !root.customizable ? Theme.palette.indirectColor2 : root.bgColor
        border.width: root.customizable ? 0 : 1
        border.color: Theme.palette.baseColor2
    }

    contentItem: Row {
        spacing: root.spacing

        VelkorIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.draggable && !root.customizable
            width: 20
            height: 20
            icon: "justify"
            color: Theme.palette.baseColor1
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.hasIcon ? iconCmp : root.hasImage ? imageCmp
                           : (root.hasEmoji || root.title !== "") ? lettersCmp : null
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: root.font.family
                font.pixelSize: Theme.primaryTextFontSize
                font.weight: root.highlighted ? Font.Medium : Font.Normal
                color: Theme.palette.directColor1
            }
            Text {
                font.preferShaping: !Utils.contextualFormsChange(text)
                visible: text !== ""
                text: root.secondaryTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: root.font.family
                font.pixelSize: Theme.additionalTextFontSize
                color: Theme.palette.baseColor1
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        children: root.actions
    }

    Component {
        id: iconCmp
        VelkorIcon {
            width: root.icon.width
            height: root.icon.height
            icon: root.icon.name !== "" ? root.icon.name : String(root.icon.source)
            color: root.icon.color
        }
    }
    Component {
        id: imageCmp
        VelkorRoundedImage {
            width: root.icon.width
            height: root.icon.height
            radius: root.bgRadius
            image.source: root.icon.source
        }
    }
    Component {
        id: lettersCmp
        VelkorLetterIdenticon {
            width: root.icon.width
            height: root.icon.height
            name: root.title
            letterSize: 11
            color: root.icon.color
        }
    }

    MouseArea {
        id: dragHandler
        objectName: "velkorDraggableListItemDragArea"
        anchors.fill: parent
        drag.target: root.draggable ? root : null
        drag.axis: root.dragAxis
        cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onClicked: root.clicked(mouse)
    }
}
