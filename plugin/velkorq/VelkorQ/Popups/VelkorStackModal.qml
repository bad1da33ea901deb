import QtQuick 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1

// A modal that walks through its items with Next and Finish, or shows a
// replacement item (with its own title and buttons) in their place.
VelkorModal {
    id: root

    property string stackTitle: qsTr("StackModal")
    property int subHeaderPadding: 16
    property alias stackItems: stack.children
    property alias currentIndex: stack.currentIndex
    property alias replaceItem: replaceLoader.sourceComponent
    property alias subHeaderItem: subHeaderLoader.sourceComponent
    readonly property int itemsCount: stack.children.length
    readonly property Item currentItem: stack.currentItem
    property Item backButton: VelkorBackButton {
        visible: replaceLoader.item !== null || stack.currentIndex > 0
        onClicked: {
            if (replaceLoader.item) {
                root.replace(null)
                return
            }
            stack.currentIndex = Math.max(0, stack.currentIndex - 1)
            var item = stack.currentItem
            if (item && typeof item.prevAction === "function")
                item.prevAction()
        }
    }
    property Item nextButton: VelkorButton {
        text: qsTr("Next")
        onClicked: stack.currentIndex = Math.min(root.itemsCount - 1, stack.currentIndex + 1)
    }
    property Item finishButton: VelkorButton {
        text: qsTr("Finish")
        onClicked: root.close()
    }

    function replace(item) {
        replaceLoader.sourceComponent = item
    }

    function updateRightButtons() {
        if (replaceLoader.item) {
            rightButtons = replaceLoader.item.rightButtons !== undefined ? replaceLoader.item.rightButtons : []
            return
        }
        rightButtons = stack.currentIndex < itemsCount - 1 ? [nextButton] : [finishButton]
    }

    padding: 16
    headerSettings.title: replaceLoader.item && replaceLoader.item.title !== undefined ? replaceLoader.item.title : stackTitle
    leftButtons: [backButton]

    Component.onCompleted: updateRightButtons()
    onCurrentIndexChanged: updateRightButtons()
    onItemsCountChanged: updateRightButtons()

    Item {
        anchors.fill: parent
        Loader {
            id: subHeaderLoader
            width: parent.width
        }
        VelkorAnimatedStack {
            id: stack
            y: subHeaderLoader.item ? subHeaderLoader.height + root.subHeaderPadding : 0
            width: parent.width
            height: parent.height - y
            visible: !replaceLoader.item
        }
        Loader {
            id: replaceLoader
            anchors.fill: stack
            onItemChanged: {
                root.updateRightButtons()
                if (!item && root.itemsCount === 0)
                    root.close()
            }
        }
    }
}
