import QtQuick 2.15
import QtQuick.Controls 2.15

import SortFilterProxyModel 0.2

// The chat list of a section, sorted by category and then by position.
Item {
    id: root

    property bool highlightItem: true
    property var model
    property bool showCategoryActionButtons: false
    property bool showPopupMenu: true
    property alias sensor: sensor
    property bool draggableItems: false
    property bool draggableCategories: false
    property Component categoryPopupMenu
    property Component chatListPopupMenu
    property Menu popupMenu
    readonly property alias chatList: chatList

    signal chatItemSelected(string categoryId, string id)
    signal chatItemUnmuted(string id)
    signal chatItemReordered(string categoryId, string chatId, int to)
    signal chatListCategoryReordered(string categoryId, int to)
    signal categoryAddButtonClicked(string id)

    implicitWidth: 288
    implicitHeight: chatList.height

    SortFilterProxyModel {
        id: sorted
        sourceModel: root.model
        sorters: [
            RoleSorter { roleName: "categoryPosition"; priority: 2 },
            RoleSorter { roleName: "position"; priority: 1 }
        ]
    }

    MouseArea {
        id: sensor
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: if (root.showPopupMenu && root.popupMenu) root.popupMenu.popup(root, mouse.x + 4, mouse.y + 6)
    }

    VelkorChatList {
        id: chatList
        width: parent.width
        visible: sorted.count > 0
        model: sorted
        highlightItem: root.highlightItem
        draggableItems: root.draggableItems
        showCategoryActionButtons: root.showCategoryActionButtons
        popupMenu: root.chatListPopupMenu
        categoryPopupMenu: root.categoryPopupMenu
        onChatItemSelected: root.chatItemSelected(categoryId, id)
        onChatItemUnmuted: root.chatItemUnmuted(id)
        onChatItemReordered: root.chatItemReordered(categoryId, chatId, to)
        onCategoryReordered: root.chatListCategoryReordered(categoryId, to)
        onCategoryAddButtonClicked: root.categoryAddButtonClicked(id)
    }
}
