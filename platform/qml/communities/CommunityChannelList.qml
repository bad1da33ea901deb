import QtQuick 2.15
import QtQuick.Controls 2.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// A community's channels: those outside any category first, then each
// category with its channels, in their positions; a click opens one.
Flickable {
    id: list
    // The community section whose channels these are.
    property var page: null
    readonly property var chats: page ? page.chats : null
    contentHeight: channelColumn.implicitHeight
    clip: true
    Column {
        id: channelColumn
        objectName: "channelList"
        width: parent.width
        spacing: 2
        Repeater {
            model: looseChannels
            delegate: channelRow
        }
        Repeater {
            model: categories
            delegate: Column {
                objectName: "category-" + model.name
                width: channelColumn.width
                spacing: 2
                readonly property string categoryId: model.itemId
                VelkorBaseText {
                    width: parent.width
                    topPadding: 8
                    leftPadding: 8
                    text: Utils.isolatedName(model.name)
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.tertiaryTextFontSize
                    font.weight: Font.Medium
                    color: Theme.palette.baseColor1
                }
                Repeater {
                    model: SortFilterProxyModel {
                        sourceModel: list.chats
                        filters: [
                            ValueFilter { roleName: "isCategory"; value: false },
                            ValueFilter { roleName: "categoryId"; value: model.itemId }
                        ]
                        sorters: RoleSorter { roleName: "position" }
                    }
                    delegate: channelRow
                }
            }
        }
    }

    // Channels outside any category, categories, and a category's channels.
    SortFilterProxyModel {
        id: looseChannels
        sourceModel: list.chats
        filters: [
            ValueFilter { roleName: "isCategory"; value: false },
            ValueFilter { roleName: "categoryId"; value: "" }
        ]
        sorters: RoleSorter { roleName: "position" }
    }
    SortFilterProxyModel {
        id: categories
        sourceModel: list.chats
        filters: ValueFilter { roleName: "isCategory"; value: true }
        sorters: RoleSorter { roleName: "categoryPosition" }
    }

    Component {
        id: channelRow
        VelkorChatListItem {
            objectName: "channel-" + model.name
            readonly property string channelId: model.itemId
            chatId: model.itemId
            width: parent ? parent.width : 280
            name: model.name
            type: VelkorChatListItem.Type.CommunityChat
            selected: model.active && list.page !== null && list.page.shownPage === "chat"
            muted: model.muted
            hasUnreadMessages: model.hasUnreadMessages
            notificationsCount: model.notificationsCount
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
