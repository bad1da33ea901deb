import QtQuick 2.15

import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// The chats and category headers of a channel group, in one list: folding
// categories, menus on right click and drag-and-drop reordering.
Item {
    id: root

    property string categoryId
    property var model
    property bool draggableItems: false
    property bool highlightItem: true
    property bool showCategoryActionButtons: false
    readonly property alias velkorChatListItems: listView
    property Component popupMenu
    property Component categoryPopupMenu
    property var isEnsVerified: function (publicKey) { return false }

    signal chatItemSelected(string categoryId, string id)
    signal chatItemUnmuted(string id)
    signal categoryReordered(string categoryId, int to)
    signal chatItemReordered(string categoryId, string chatId, int to)
    signal categoryAddButtonClicked(string id)

    readonly property QtObject d: QtObject {
        readonly property string dragKey: "x-velkor-draggable-chat-list-item-and-categories"
        // The model that owns the rows: the list may be fed a sorting proxy.
        readonly property var sourceModel: !root.model ? null
                                         : root.model.changeCategoryOpened !== undefined ? root.model
                                         : root.model.sourceModel !== undefined ? root.model.sourceModel : root.model
        property var originalCloseHandler
        property var highlightedRow: null

        function row(index) {
            if (!root.model) return null
            if (root.model.get !== undefined) return root.model.get(index)
            return null
        }

        function toggleCategory(categoryId, opened) {
            if (sourceModel && sourceModel.changeCategoryOpened !== undefined)
                sourceModel.changeCategoryOpened(categoryId, !opened)
        }

        // A drop of row `from` onto row `to`.
        function reorder(from, to) {
            if (from === to || from < 0 || to < 0) return
            var dragged = row(from)
            var target = row(to)
            if (!dragged || !target) return
            if (dragged.isCategory)
                root.categoryReordered(dragged.categoryId, target.categoryPosition)
            else
                root.chatItemReordered(target.categoryId, dragged.itemId, target.position)
        }

        function openMenu(menu, item, mouse, onOpen, onClose) {
            if (!menu) return
            var original = menu.openHandler
            if (originalCloseHandler === undefined) originalCloseHandler = menu.closeHandler || null
            var closeOriginal = originalCloseHandler
            menu.openHandler = function () {
                if (typeof original === "function") onOpen(original)
            }
            menu.closeHandler = function () {
                onClose()
                if (typeof closeOriginal === "function") closeOriginal()
            }
            menu.popup(item, mouse.x + 4, mouse.y + 6)
            menu.openHandler = original
        }
    }

    implicitWidth: 288
    implicitHeight: listView.contentHeight
    height: implicitHeight

    Loader {
        id: chatMenuLoader
        active: !!root.popupMenu
        asynchronous: true
        sourceComponent: root.popupMenu
    }
    Loader {
        id: categoryMenuLoader
        active: !!root.categoryPopupMenu
        asynchronous: true
        sourceComponent: root.categoryPopupMenu
    }

    VelkorListView {
        id: listView
        objectName: "chatListItems"
        anchors.fill: parent
        model: root.model
        spacing: 0
        interactive: height !== contentHeight
        delegate: DropArea {
            id: dropArea
            readonly property bool isCategory: !!model.isCategory
            readonly property int rowIndex: index
            width: listView.width
            height: isCategory ? categoryItem.height : (model.categoryOpened === false ? 0 : chatItem.height + 4)
            keys: [root.d.dragKey]
            enabled: root.draggableItems && listView.count > 1

            property bool dropHighlight: false
            onEntered: dropHighlight = true
            onExited: dropHighlight = false
            onDropped: {
                dropHighlight = false
                root.d.reorder(drag.source.rowIndex, index)
            }

            Item {
                id: dragged
                readonly property int rowIndex: index
                width: parent.width
                height: parent.height
                Drag.active: dragHandler.active
                Drag.keys: [root.d.dragKey]
                Drag.source: dragged
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2

                DragHandler {
                    id: dragHandler
                    enabled: root.draggableItems && listView.count > 1
                    yAxis.enabled: true
                    xAxis.enabled: false
                    onActiveChanged: {
                        if (!active) {
                            dragged.Drag.drop()
                            dragged.x = 0
                            dragged.y = 0
                        }
                    }
                }

                VelkorChatListCategoryItem {
                    id: categoryItem
                    objectName: "categoryItem"
                    visible: dropArea.isCategory
                    width: parent.width
                    text: model.name
                    opened: !!model.categoryOpened
                    highlighted: dragHandler.active || dropArea.dropHighlight || root.d.highlightedRow === categoryItem
                    showActionButtons: root.showCategoryActionButtons
                    showAddButton: root.showCategoryActionButtons
                    showMenuButton: !!root.popupMenu
                    onClicked: {
                        if (mouse.button === Qt.RightButton) {
                            if (root.showCategoryActionButtons && categoryMenuLoader.item)
                                openCategoryMenu(mouse, false)
                            return
                        }
                        root.d.toggleCategory(model.categoryId, opened)
                    }
                    onToggleButtonClicked: root.d.toggleCategory(model.categoryId, opened)
                    onAddButtonClicked: root.categoryAddButtonClicked(model.categoryId)
                    onMenuButtonClicked: openCategoryMenu(mouse, true)

                    function openCategoryMenu(mouse, fromButton) {
                        var menu = categoryMenuLoader.item
                        if (!menu) return
                        if ("categoryItem" in menu) menu.categoryItem = model
                        root.d.highlightedRow = categoryItem
                        if (fromButton) menuButton.highlighted = true
                        root.d.openMenu(menu, categoryItem, { x: mouse.x, y: mouse.y },
                                        function (original) { original() },
                                        function () {
                                            root.d.highlightedRow = null
                                            categoryItem.menuButton.highlighted = false
                                        })
                    }
                }

                VelkorChatListItem {
                    id: chatItem
                    objectName: model.name
                    visible: !dropArea.isCategory && model.categoryOpened !== false
                    width: parent.width
                    originalOrder: model.position
                    chatId: model.itemId
                    categoryId: model.categoryId || ""
                    name: model.name
                    type: model.type !== undefined ? model.type : VelkorChatListItem.Type.CommunityChat
                    muted: !!model.muted
                    hasUnreadMessages: !!model.hasUnreadMessages
                    notificationsCount: model.notificationsCount || 0
                    highlightWhenCreated: !!model.highlight
                    selected: !!model.active && root.highlightItem
                    highlighted: dropArea.dropHighlight || root.d.highlightedRow === chatItem
                    dragged: dragHandler.active
                    onlineDuduve: model.onlineDuduve !== undefined ? model.onlineDuduve : VelkorChatListItem.OnlineDuduve.Inactive
                    requiresPermissions: !!model.requiresPermissions
                    locked: !!model.locked
                    lastMessageText: model.lastMessageText || ""
                    // The model gives the newest message's kind as the kit numbers it.
                    lastMessageContentType: model.lastMessageContentType || VelkorMessage.ContentType.Unknown
                    lastMessageSenderName: model.lastMessageSenderName || ""
                    lastMessageFromMe: !!model.lastMessageFromMe
                    lastMessageTimestamp: model.lastMessageTimestamp || 0
                    asset.emoji: model.emoji || ""
                    asset.color: Utils.chatColor(type, model.color, model.colorId)
                    asset.isImage: !!model.icon && asset.isImgSrc(model.icon)
                    asset.name: model.icon || ""
                    asset.isLetterIdenticon: !model.icon
                    ringSettings.ringSpecModel: type === VelkorChatListItem.Type.OneToOneChat && root.isEnsVerified(chatId)
                                                ? undefined : model.colorHash
                    onUnmute: root.chatItemUnmuted(chatId)
                    onClicked: {
                        highlightWhenCreated = false
                        if (mouse.button === Qt.RightButton) {
                            var menu = chatMenuLoader.item
                            if (!menu) return
                            root.d.highlightedRow = chatItem
                            var id = chatId
                            root.d.openMenu(menu, chatItem, { x: mouse.x, y: mouse.y },
                                            function (original) { original(id) },
                                            function () { root.d.highlightedRow = null })
                            return
                        }
                        if (!selected)
                            root.chatItemSelected(categoryId, chatId)
                    }
                }
            }
        }
    }
}
