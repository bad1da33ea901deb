import QtQuick 2.15
import QtQuick.Controls 2.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1

import "../chat/MessageContentTypes.js" as ContentTypes

// A community's channels: those outside any category first, then each
// category with its channels, in their positions; a click opens one. A
// category's menu mutes or unmutes it and, for an admin, edits it. One
// list over the section's rows makes only the rows in sight, so a community
// of hundreds of channels costs its first frame no more than one of ten.
ListView {
    id: list
    objectName: "channelList"
    // The community section whose channels these are.
    property var page: null
    readonly property var chats: page ? page.chats : null
    clip: true
    spacing: 2
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    model: SortFilterProxyModel {
        sourceModel: list.chats
        sorters: [
            // No category first; then the categories by position, each
            // header before its channels.
            FilterSorter {
                priority: 4
                ValueFilter { roleName: "categoryId"; value: "" }
            },
            RoleSorter { roleName: "categoryPosition"; priority: 3 },
            RoleSorter { roleName: "categoryId"; priority: 2 },
            RoleSorter { roleName: "isCategory"; sortOrder: Qt.DescendingOrder; priority: 1 },
            RoleSorter { roleName: "position" }
        ]
    }

    function openCategoryMenu(id, name, muted, at) {
        categoryMenu.categoryId = id
        categoryMenu.categoryName = name
        categoryMenu.muted = muted
        categoryMenu.popup(at, at.width - categoryMenu.width, at.height)
    }
    VelkorMenu {
        id: categoryMenu
        objectName: "categoryMenu"
        property string categoryId: ""
        property string categoryName: ""
        property bool muted: false
        // Wide enough for its longest row, which it would cut otherwise.
        width: Math.max(176, longestRow.advanceWidth + 32 + 24 + 16)
        TextMetrics {
            id: longestRow
            font.pixelSize: Theme.additionalTextFontSize
            text: [qsTr("Unmute the category"), qsTr("Mute the category"), qsTr("Edit the category")]
                  .reduce(function (a, b) { return b.length > a.length ? b : a })
        }
        VelkorAction {
            objectName: "muteCategoryAction"
            text: categoryMenu.muted ? qsTr("Unmute the category") : qsTr("Mute the category")
            assetSettings.name: categoryMenu.muted ? "notification" : "muted"
            onTriggered: categoryMenu.muted ? list.page.section.unmuteCategory(categoryMenu.categoryId)
                                            : list.page.section.muteCategory(categoryMenu.categoryId, 5)
        }
        VelkorAction {
            objectName: "editCategoryAction"
            enabled: list.page !== null && !!list.page.canManage
            text: qsTr("Edit the category")
            assetSettings.name: "edit"
            onTriggered: {
                categoryEditor.active = true
                categoryEditor.item.openFor(categoryMenu.categoryId, categoryMenu.categoryName)
            }
        }
    }
    Loader {
        id: categoryEditor
        active: false
        sourceComponent: CategoryEditPopup { section: list.page ? list.page.section : null }
    }

    // A category's header or a channel, as the row is.
    delegate: Item {
        id: row
        readonly property bool isCategory: !!model.isCategory
        width: ListView.view.width
        height: isCategory ? header.implicitHeight : channel.implicitHeight

        Item {
            id: header
            objectName: row.isCategory ? "category-" + model.name : ""
            readonly property string categoryId: model.itemId
            readonly property string text: headerText.text
            visible: row.isCategory
            width: parent.width
            implicitHeight: Math.max(headerText.implicitHeight, categoryMenuButton.height + 4)
            VelkorBaseText {
                id: headerText
                anchors.left: parent.left
                anchors.right: categoryMenuButton.left
                anchors.bottom: parent.bottom
                topPadding: 8
                leftPadding: 8
                text: Utils.isolatedName(model.name) + (model.muted ? " · " + qsTr("Muted") : "")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: Theme.tertiaryTextFontSize
                font.weight: Font.Medium
                color: Theme.palette.baseColor1
            }
            VelkorFlatRoundButton {
                id: categoryMenuButton
                objectName: "categoryMenuButton"
                visible: row.isCategory && list.page !== null && !!list.page.member
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 24
                height: 24
                type: VelkorFlatRoundButton.Type.Tertiary
                icon.name: "more"
                icon.width: 16
                icon.height: 16
                tooltip.text: qsTr("Category menu")
                Accessible.name: tooltip.text
                onClicked: list.openCategoryMenu(model.itemId, model.name, model.muted, categoryMenuButton)
            }
        }
        VelkorChatListItem {
            id: channel
            objectName: row.isCategory ? "" : "channel-" + model.name
            readonly property string channelId: model.itemId
            visible: !row.isCategory
            width: parent.width
            chatId: model.itemId
            name: model.name
            type: VelkorChatListItem.Type.CommunityChat
            selected: model.active && list.page !== null && list.page.shownPage === "chat"
            muted: model.muted
            hasUnreadMessages: model.hasUnreadMessages
            notificationsCount: model.notificationsCount
            lastMessageText: model.lastMessageText || ""
            lastMessageContentType: ContentTypes.toKit(model.lastMessageContentType || 0)
            lastMessageSenderName: model.lastMessageSenderName || ""
            lastMessageFromMe: !!model.lastMessageFromMe
            lastMessageTimestamp: model.lastMessageTimestamp || 0
            asset.emoji: model.emoji || ""
            asset.color: model.color || Theme.palette.primaryColor1
            asset.name: ""
            asset.isLetterIdenticon: true
            locked: model.locked
            requiresPermissions: model.requiresPermissions
            onClicked: list.page.openChannel(model.itemId)
        }
    }
}
