import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A community's admin pages beside its channel list (see CommunitySection):
// channels and categories (create, rename, delete, move), members (remove,
// ban, unban), requests to join (accept, decline) and settings (edit, mute,
// export the key, invite, leave).
Item {
    id: pages
    objectName: "communityAdminPages"

    property var host: null
    property var requestRows: null
    readonly property var section: host ? host.section : null
    readonly property var details: host ? host.details : null
    readonly property string shown: host ? host.shownPage : ""
    property string chosenCategory: ""

    function memberName(row) {
        return row.localNickname || row.displayName || row.alias || row.pubKey
    }
    function report(error) {
        host.pageError = error || ""
    }

    SortFilterProxyModel {
        id: categoryList
        sourceModel: pages.host ? pages.host.chats : null
        filters: ValueFilter { roleName: "isCategory"; value: true }
        sorters: RoleSorter { roleName: "categoryPosition" }
    }
    SortFilterProxyModel {
        id: channelList
        sourceModel: pages.host ? pages.host.chats : null
        filters: ValueFilter { roleName: "isCategory"; value: false }
        sorters: [
            RoleSorter { roleName: "categoryPosition" },
            RoleSorter { roleName: "position" }
        ]
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height
        clip: true
        ScrollBar.vertical: VelkorScrollBar {}

        // A positioner, not a layout: the pages come and go with their tab.
        Column {
            id: content
            width: Math.min(pages.width, 720)
            spacing: 10

            VelkorBaseText {
                objectName: "adminPageTitle"
                width: content.width
                text: pages.shown === "channels" ? "Channels and categories"
                      : pages.shown === "members" ? "Members"
                      : pages.shown === "requests" ? "Requests to join"
                      : pages.shown === "settings" ? "Community settings"
                      : pages.shown === "tokens" ? "Tokens" : ""
                font.pixelSize: 22
                font.bold: true
                color: Theme.palette.directColor1
            }
            VelkorBaseText {
                objectName: "adminPageError"
                visible: pages.host && pages.host.pageError !== ""
                width: content.width
                wrapMode: Text.Wrap
                text: pages.host ? pages.host.pageError : ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.palette.dangerColor1
            }

            // ---- channels and categories ----
            ColumnLayout {
                visible: pages.shown === "channels"
                width: content.width
                spacing: 8

                VelkorBaseText { text: "New category"; font.pixelSize: 15; font.weight: Font.Medium; color: Theme.palette.directColor1 }
                RowLayout {
                    Layout.fillWidth: true
                    VelkorInput {
                        id: categoryName
                        objectName: "categoryNameField"
                        Layout.fillWidth: true
                        placeholderText: "Category name"
                    }
                    VelkorButton {
                        objectName: "createCategoryButton"
                        text: "Create category"
                        enabled: categoryName.text.trim() !== ""
                        onClicked: {
                            pages.section.createCommunityCategory(categoryName.text.trim(), "[]")
                            categoryName.text = ""
                        }
                    }
                }

                VelkorBaseText { text: "New channel"; font.pixelSize: 15; font.weight: Font.Medium; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: channelName
                    objectName: "channelNameField"
                    Layout.fillWidth: true
                    placeholderText: "Channel name"
                }
                VelkorInput {
                    id: channelDescription
                    objectName: "channelDescriptionField"
                    Layout.fillWidth: true
                    placeholderText: "What the channel is for (optional)"
                }
                VelkorBaseText { text: "In category"; font.pixelSize: 12; color: Theme.palette.baseColor1 }
                Flow {
                    Layout.fillWidth: true
                    spacing: 4
                    VelkorButton {
                        text: "None"
                        size: VelkorBaseButton.Size.Small
                        type: pages.chosenCategory === "" ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                        onClicked: pages.chosenCategory = ""
                    }
                    Repeater {
                        model: categoryList
                        delegate: VelkorButton {
                            objectName: "chooseCategory-" + model.name
                            text: model.name
                            size: VelkorBaseButton.Size.Small
                            type: pages.chosenCategory === model.itemId ? VelkorBaseButton.Type.Primary
                                                                        : VelkorBaseButton.Type.Normal
                            onClicked: pages.chosenCategory = model.itemId
                        }
                    }
                }
                VelkorButton {
                    objectName: "createChannelButton"
                    text: "Create channel"
                    enabled: channelName.text.trim() !== ""
                    onClicked: {
                        pages.section.createCommunityChannel(channelName.text.trim(),
                                                             channelDescription.text.trim(), "",
                                                             pages.details ? pages.details.color : "",
                                                             pages.chosenCategory)
                        channelName.text = ""
                        channelDescription.text = ""
                    }
                }

                VelkorBaseText { text: "Categories"; font.pixelSize: 15; font.weight: Font.Medium; color: Theme.palette.directColor1 }
                Repeater {
                    model: categoryList
                    delegate: RowLayout {
                        objectName: "manageCategory-" + model.name
                        Layout.fillWidth: true
                        VelkorInput {
                            id: categoryRename
                            Layout.fillWidth: true
                            text: model.name
                        }
                        VelkorButton {
                            text: "Rename"
                            size: VelkorBaseButton.Size.Small
                            enabled: categoryRename.text.trim() !== "" && categoryRename.text.trim() !== model.name
                            onClicked: pages.section.editCommunityCategory(model.itemId, categoryRename.text.trim(), "[]")
                        }
                        VelkorButton {
                            text: "Up"
                            size: VelkorBaseButton.Size.Small
                            enabled: index > 0
                            onClicked: pages.section.reorderCommunityCategories(model.itemId, index - 1)
                        }
                        VelkorButton {
                            text: "Down"
                            size: VelkorBaseButton.Size.Small
                            enabled: index < categoryList.count - 1
                            onClicked: pages.section.reorderCommunityCategories(model.itemId, index + 1)
                        }
                        VelkorButton {
                            text: "Delete"
                            size: VelkorBaseButton.Size.Small
                            type: VelkorBaseButton.Type.Danger
                            onClicked: pages.section.deleteCommunityCategory(model.itemId)
                        }
                    }
                }

                VelkorBaseText { text: "Channels"; font.pixelSize: 15; font.weight: Font.Medium; color: Theme.palette.directColor1 }
                Repeater {
                    model: channelList
                    delegate: RowLayout {
                        objectName: "manageChannel-" + model.name
                        Layout.fillWidth: true
                        VelkorInput {
                            id: channelRename
                            Layout.fillWidth: true
                            text: model.name
                        }
                        VelkorButton {
                            text: "Rename"
                            size: VelkorBaseButton.Size.Small
                            enabled: channelRename.text.trim() !== "" && channelRename.text.trim() !== model.name
                            onClicked: pages.section.editCommunityChannel(model.itemId, channelRename.text.trim(),
                                                                          model.description, model.emoji,
                                                                          model.color, model.categoryId,
                                                                          model.position)
                        }
                        VelkorButton {
                            text: "Up"
                            size: VelkorBaseButton.Size.Small
                            enabled: model.position > 0
                            onClicked: pages.section.reorderCommunityChat(model.categoryId, model.itemId, model.position - 1)
                        }
                        VelkorButton {
                            text: "Down"
                            size: VelkorBaseButton.Size.Small
                            onClicked: pages.section.reorderCommunityChat(model.categoryId, model.itemId, model.position + 1)
                        }
                        VelkorButton {
                            text: "Delete"
                            size: VelkorBaseButton.Size.Small
                            type: VelkorBaseButton.Type.Danger
                            onClicked: pages.section.removeCommunityChat(model.itemId)
                        }
                    }
                }
            }

            // ---- members ----
            ColumnLayout {
                visible: pages.shown === "members"
                width: content.width
                spacing: 6
                Repeater {
                    model: pages.details ? pages.details.members : null
                    delegate: RowLayout {
                        objectName: "member-" + model.pubKey
                        Layout.fillWidth: true
                        VelkorBaseText {
                            Layout.fillWidth: true
                            text: pages.memberName(model)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 14
                            color: Theme.palette.directColor1
                        }
                        VelkorButton {
                            visible: model.pubKey !== userProfile.pubKey
                            text: "Remove"
                            size: VelkorBaseButton.Size.Small
                            onClicked: pages.section.removeUserFromCommunity(model.pubKey)
                        }
                        VelkorButton {
                            visible: model.pubKey !== userProfile.pubKey
                            text: "Ban"
                            size: VelkorBaseButton.Size.Small
                            type: VelkorBaseButton.Type.Danger
                            onClicked: pages.section.banUserFromCommunity(model.pubKey)
                        }
                    }
                }
                VelkorBaseText {
                    visible: pages.details && pages.details.bannedMembers && pages.details.bannedMembers.count > 0
                    text: "Banned"
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    color: Theme.palette.directColor1
                }
                Repeater {
                    model: pages.details ? pages.details.bannedMembers : null
                    delegate: RowLayout {
                        Layout.fillWidth: true
                        VelkorBaseText {
                            Layout.fillWidth: true
                            text: pages.memberName(model)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 14
                            color: Theme.palette.baseColor1
                        }
                        VelkorButton {
                            text: "Unban"
                            size: VelkorBaseButton.Size.Small
                            onClicked: pages.section.unbanUserFromCommunity(model.pubKey)
                        }
                    }
                }
            }

            // ---- requests to join ----
            ColumnLayout {
                visible: pages.shown === "requests"
                width: content.width
                spacing: 6
                VelkorBaseText {
                    objectName: "noRequestsLabel"
                    visible: pages.requestRows ? pages.requestRows.count === 0 : true
                    text: "Nobody is waiting to join."
                    font.pixelSize: 14
                    color: Theme.palette.baseColor1
                }
                Repeater {
                    model: pages.requestRows
                    delegate: RowLayout {
                        objectName: "request-" + model.pubKey
                        readonly property string requestId: model.requestToJoinId
                        Layout.fillWidth: true
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            VelkorBaseText {
                                Layout.fillWidth: true
                                text: pages.memberName(model)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 14
                                color: Theme.palette.directColor1
                            }
                            VelkorBaseText {
                                Layout.fillWidth: true
                                text: model.pubKey
                                elide: Text.ElideMiddle
                                font.pixelSize: 11
                                color: Theme.palette.baseColor1
                            }
                        }
                        VelkorLoadingIndicator { visible: model.requestToJoinLoading }
                        VelkorButton {
                            objectName: "acceptRequestButton"
                            text: "Accept"
                            size: VelkorBaseButton.Size.Small
                            enabled: !model.requestToJoinLoading
                            onClicked: pages.section.acceptRequestToJoinCommunity(model.requestToJoinId, pages.host.communityId)
                        }
                        VelkorButton {
                            objectName: "declineRequestButton"
                            text: "Decline"
                            size: VelkorBaseButton.Size.Small
                            type: VelkorBaseButton.Type.Danger
                            enabled: !model.requestToJoinLoading
                            onClicked: pages.section.declineRequestToJoinCommunity(model.requestToJoinId, pages.host.communityId)
                        }
                    }
                }
            }

            // ---- settings ----
            ColumnLayout {
                visible: pages.shown === "settings"
                width: content.width
                spacing: 8

                ColumnLayout {
                    visible: pages.host && pages.host.canManage
                    Layout.fillWidth: true
                    spacing: 6
                    VelkorBaseText { text: "Name"; font.pixelSize: 13; color: Theme.palette.directColor1 }
                    VelkorInput {
                        id: editName
                        objectName: "editNameField"
                        Layout.fillWidth: true
                        text: pages.details ? pages.details.name : ""
                    }
                    VelkorBaseText { text: "Description"; font.pixelSize: 13; color: Theme.palette.directColor1 }
                    VelkorInput {
                        id: editDescription
                        Layout.fillWidth: true
                        text: pages.details ? pages.details.description : ""
                    }
                    VelkorBaseText {
                        visible: editName.text.trim() === "" || editDescription.text.trim() === ""
                        text: "A community needs a name and a description."
                        font.pixelSize: 12
                        color: Theme.palette.dangerColor1
                    }
                    VelkorButton {
                        objectName: "saveCommunityButton"
                        text: "Save"
                        enabled: editName.text.trim() !== "" && editDescription.text.trim() !== ""
                        onClicked: pages.section.editCommunity(editName.text.trim(), editDescription.text.trim(),
                                                               pages.details.introMessage, pages.details.outroMessage,
                                                               pages.details.access, pages.details.color,
                                                               pages.details.tags, "", "",
                                                               pages.details.historyArchiveSupportEnabled,
                                                               pages.details.pinMessageAllMembersEnabled)
                    }
                }

                RowLayout {
                    VelkorButton {
                        objectName: "muteCommunityButton"
                        text: "Mute the community"
                        type: VelkorBaseButton.Type.Normal
                        onClicked: pages.section.setCommunityMuted(true)
                    }
                    VelkorButton {
                        text: "Unmute"
                        type: VelkorBaseButton.Type.Normal
                        onClicked: pages.section.setCommunityMuted(false)
                    }
                }

                ColumnLayout {
                    visible: pages.host && pages.host.canManage
                    Layout.fillWidth: true
                    spacing: 6
                    VelkorBaseText { text: "The community's key"; font.pixelSize: 15; font.weight: Font.Medium; color: Theme.palette.directColor1 }
                    VelkorBaseText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: "Whoever holds this key controls the community. Keep it secret and share it with nobody."
                        font.pixelSize: 13
                        color: Theme.palette.dangerColor1
                    }
                    VelkorButton {
                        objectName: "exportKeyButton"
                        text: pages.host && pages.host.exportedKey !== "" ? "Hide the key" : "Show the key"
                        type: VelkorBaseButton.Type.Normal
                        onClicked: {
                            if (pages.host.exportedKey !== "") {
                                pages.host.exportedKey = ""
                                return
                            }
                            var key = pages.section.exportCommunity()
                            pages.host.exportedKey = key
                            pages.report(key === "" ? "The key could not be exported." : "")
                        }
                    }
                    VelkorSelectableText {
                        visible: pages.host && pages.host.exportedKey !== ""
                        Layout.fillWidth: true
                        text: pages.host ? pages.host.exportedKey : ""
                    }
                }

                VelkorBaseText { text: "Invite people"; font.pixelSize: 15; font.weight: Font.Medium; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: inviteKeys
                    Layout.fillWidth: true
                    placeholderText: "Chat keys, separated by commas"
                }
                VelkorButton {
                    objectName: "inviteButton"
                    text: "Invite"
                    enabled: inviteKeys.text.trim() !== ""
                    onClicked: {
                        var keys = inviteKeys.text.split(/[\s,]+/).filter(function(key) { return key !== "" })
                        pages.report(pages.section.inviteUsersToCommunity(JSON.stringify(keys), ""))
                        if (pages.host.pageError === "")
                            inviteKeys.text = ""
                    }
                }

                VelkorButton {
                    objectName: "leaveCommunityButton"
                    Layout.topMargin: 12
                    text: "Leave the community"
                    type: VelkorBaseButton.Type.Danger
                    onClicked: pages.section.leaveCommunity()
                }
            }

            CommunityTokensPage {
                visible: pages.shown === "tokens"
                width: content.width
                host: pages.host
            }
        }
    }
}
