import QtQuick 2.15
import QtQuick.Controls 2.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "../chat/MessageContentTypes.js" as ContentTypes

// A community's channels: those outside any category first, then each
// category with its channels, in their positions; a click opens one. One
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

    // A category's header or a channel, as the row is.
    delegate: Item {
        id: row
        readonly property bool isCategory: !!model.isCategory
        width: ListView.view.width
        height: isCategory ? header.implicitHeight : channel.implicitHeight

        VelkorBaseText {
            id: header
            objectName: row.isCategory ? "category-" + model.name : ""
            readonly property string categoryId: model.itemId
            visible: row.isCategory
            width: parent.width
            topPadding: 8
            leftPadding: 8
            text: Utils.isolatedName(model.name)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: Theme.tertiaryTextFontSize
            font.weight: Font.Medium
            color: Theme.palette.baseColor1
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
