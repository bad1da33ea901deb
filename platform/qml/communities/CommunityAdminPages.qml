import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common"

// A community's admin pages beside its channel list (see CommunitySection):
// channels and categories (create, rename, delete, move), members (remove,
// ban, unban), requests to join (accept, decline) and settings (edit, mute,
// export the key, invite, leave).
Item {
    id: pages
    objectName: "communityAdminPages"

    // The community's page these are the admin pages of.
    required property Item host
    property var requestRows: null
    readonly property QtObject section: host ? host.section : null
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
                text: pages.shown === "channels" ? qsTr("Channels and categories")
                      : pages.shown === "members" ? qsTr("Members")
                      : pages.shown === "requests" ? qsTr("Requests to join")
                      : pages.shown === "settings" ? qsTr("Community settings")
                      : pages.shown === "tokens" ? qsTr("Tokens") : ""
                font.pixelSize: Theme.largeTitleFontSize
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
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.dangerColor1
            }

            // ---- channels and categories ----
            ColumnLayout {
                visible: pages.shown === "channels"
                width: content.width
                spacing: 8

                VelkorBaseText { text: qsTr("New category"); font.pixelSize: Theme.primaryTextFontSize; font.weight: Font.Medium; color: Theme.palette.directColor1 }
                RowLayout {
                    Layout.fillWidth: true
                    VelkorInput {
                        id: categoryName
                        objectName: "categoryNameField"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Category name")
                    }
                    VelkorButton {
                        objectName: "createCategoryButton"
                        text: qsTr("Create category")
                        enabled: categoryName.text.trim() !== ""
                        onClicked: {
                            pages.section.createCommunityCategory(categoryName.text.trim(), "[]")
                            categoryName.text = ""
                        }
                    }
                }

                VelkorBaseText { text: qsTr("New channel"); font.pixelSize: Theme.primaryTextFontSize; font.weight: Font.Medium; color: Theme.palette.directColor1 }
                VelkorInput {
                    id: channelName
                    objectName: "channelNameField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Channel name")
                    onAccepted: createChannelButton.clicked()
                }
                VelkorInput {
                    id: channelDescription
                    objectName: "channelDescriptionField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("What the channel is for (optional)")
                    onAccepted: createChannelButton.clicked()
                }
                VelkorBaseText { text: qsTr("In category"); font.pixelSize: Theme.tertiaryTextFontSize; color: Theme.palette.baseColor1 }
                Flow {
                    Layout.fillWidth: true
                    spacing: 4
                    VelkorButton {
                        objectName: "chooseNoCategory"
                        text: qsTr("None")
                        size: VelkorBaseButton.Size.Small
                        type: pages.chosenCategory === "" ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                        onClicked: pages.chosenCategory = ""
                    }
                    Repeater {
                        model: categoryList
                        delegate: VelkorButton {
                            objectName: "chooseCategory-" + model.name
                            text: Utils.isolatedName(model.name)
                            size: VelkorBaseButton.Size.Small
                            type: pages.chosenCategory === model.itemId ? VelkorBaseButton.Type.Primary
                                                                        : VelkorBaseButton.Type.Normal
                            onClicked: pages.chosenCategory = model.itemId
                        }
                    }
                }
                // Enter in either field creates the channel too.
                VelkorButton {
                    id: createChannelButton
                    objectName: "createChannelButton"
                    text: qsTr("Create channel")
                    enabled: channelName.text.trim() !== ""
                    onClicked: {
                        if (!enabled)
                            return
                        pages.section.createCommunityChannel(channelName.text.trim(),
                                                             channelDescription.text.trim(), "",
                                                             pages.details ? pages.details.color : "",
                                                             pages.chosenCategory)
                        channelName.text = ""
                        channelDescription.text = ""
                    }
                }

                VelkorBaseText { text: qsTr("Categories"); font.pixelSize: Theme.primaryTextFontSize; font.weight: Font.Medium; color: Theme.palette.directColor1 }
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
                            text: qsTr("Rename")
                            size: VelkorBaseButton.Size.Small
                            enabled: categoryRename.text.trim() !== "" && categoryRename.text.trim() !== model.name
                            onClicked: pages.section.editCommunityCategory(model.itemId, categoryRename.text.trim(), "[]")
                        }
                        VelkorButton {
                            text: qsTr("Up")
                            size: VelkorBaseButton.Size.Small
                            enabled: index > 0
                            onClicked: pages.section.reorderCommunityCategories(model.itemId, index - 1)
                        }
                        VelkorButton {
                            text: qsTr("Down")
                            size: VelkorBaseButton.Size.Small
                            enabled: index < categoryList.count - 1
                            onClicked: pages.section.reorderCommunityCategories(model.itemId, index + 1)
                        }
                        VelkorButton {
                            text: qsTr("Delete")
                            size: VelkorBaseButton.Size.Small
                            type: VelkorBaseButton.Type.Danger
                            onClicked: {
                                var categoryId = model.itemId
                                pages.confirmation.ask(qsTr("Delete the category?"),
                                                       qsTr("%1 goes; its channels stay, outside any category.").arg(Utils.isolatedName(model.name)),
                                                       qsTr("Delete"), function() { pages.section.deleteCommunityCategory(categoryId) })
                            }
                        }
                    }
                }

                VelkorBaseText { text: qsTr("Channels"); font.pixelSize: Theme.primaryTextFontSize; font.weight: Font.Medium; color: Theme.palette.directColor1 }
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
                            text: qsTr("Rename")
                            size: VelkorBaseButton.Size.Small
                            enabled: channelRename.text.trim() !== "" && channelRename.text.trim() !== model.name
                            onClicked: pages.section.editCommunityChannel(model.itemId, channelRename.text.trim(),
                                                                          model.description, model.emoji,
                                                                          model.color, model.categoryId,
                                                                          model.position)
                        }
                        VelkorButton {
                            text: qsTr("Up")
                            size: VelkorBaseButton.Size.Small
                            enabled: model.position > 0
                            onClicked: pages.section.reorderCommunityChat(model.categoryId, model.itemId, model.position - 1)
                        }
                        // Not past the last channel of its category.
                        VelkorButton {
                            objectName: "channelDown"
                            text: qsTr("Down")
                            size: VelkorBaseButton.Size.Small
                            enabled: index < channelList.count - 1
                                     && ModelUtils.get(channelList, index + 1, "categoryId") === model.categoryId
                            onClicked: pages.section.reorderCommunityChat(model.categoryId, model.itemId, model.position + 1)
                        }
                        VelkorButton {
                            text: qsTr("Delete")
                            size: VelkorBaseButton.Size.Small
                            type: VelkorBaseButton.Type.Danger
                            onClicked: {
                                var channelId = model.itemId
                                pages.confirmation.ask(qsTr("Delete the channel?"),
                                                       qsTr("#%1 and all its messages go for every member. This cannot be undone.").arg(Utils.isolatedName(model.name)),
                                                       qsTr("Delete"), function() { pages.section.removeCommunityChat(channelId) })
                            }
                        }
                    }
                }
            }

            CommunityMembersPage {
                admin: pages
                visible: pages.shown === "members"
                width: content.width
            }

            CommunityRequestsPage {
                admin: pages
                visible: pages.shown === "requests"
                width: content.width
            }

            CommunitySettingsPage {
                admin: pages
                visible: pages.shown === "settings"
                width: content.width
            }

            CommunityTokensPage {
                visible: pages.shown === "tokens"
                width: content.width
                host: pages.host
                modules: pages.host.modules
            }
        }
    }

    ConfirmationDialog {
        id: confirmation
    }
    readonly property alias confirmation: confirmation
}
