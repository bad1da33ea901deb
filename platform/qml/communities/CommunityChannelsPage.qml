import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// An admin's channels and categories (see CommunityAdminPages): a new
// category or channel above, then each category and each channel to rename,
// move or delete. One list makes the editors of the rows in sight only, so a
// community of hundreds of channels costs no more than one of ten.
ListView {
    id: list
    objectName: "communityChannelsPage"
    // The admin pages this page is one of.
    property var admin: null
    readonly property var host: admin ? admin.host : null
    readonly property QtObject sectionModule: admin ? admin.section : null
    property string chosenCategory: ""
    readonly property int categoryCount: categoryList.count
    // A category's channels in their order: a renamed category keeps them.
    function channelsOf(categoryId) {
        return ModelUtils.modelToArray(host ? host.chats : null, ["itemId", "categoryId", "isCategory", "position"])
            .filter(function (c) { return !c.isCategory && c.categoryId === categoryId })
            .sort(function (a, b) { return a.position - b.position })
            .map(function (c) { return c.itemId })
    }

    clip: true
    spacing: 8
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: VelkorScrollBar {}

    SortFilterProxyModel {
        id: categoryList
        sourceModel: list.host ? list.host.chats : null
        filters: ValueFilter { roleName: "isCategory"; value: true }
        sorters: RoleSorter { roleName: "categoryPosition" }
    }
    // The categories first, by position, then the channels by category and
    // position: a category's index is its place among the categories.
    model: SortFilterProxyModel {
        sourceModel: list.host ? list.host.chats : null
        sorters: [
            RoleSorter { roleName: "isCategory"; sortOrder: Qt.DescendingOrder; priority: 2 },
            RoleSorter { roleName: "categoryPosition"; priority: 1 },
            RoleSorter { roleName: "position" }
        ]
    }
    section.property: "isCategory"
    section.delegate: VelkorBaseText {
        topPadding: 8
        text: section === "true" ? qsTr("Categories") : qsTr("Channels")
        font.pixelSize: Theme.primaryTextFontSize
        font.weight: Font.Medium
        color: Theme.palette.directColor1
    }

    header: ColumnLayout {
        width: ListView.view.width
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
                    list.sectionModule.createCommunityCategory(categoryName.text.trim(), "[]")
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
                type: list.chosenCategory === "" ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                onClicked: list.chosenCategory = ""
            }
            Repeater {
                model: categoryList
                delegate: VelkorButton {
                    objectName: "chooseCategory-" + model.name
                    text: Utils.isolatedName(model.name)
                    size: VelkorBaseButton.Size.Small
                    type: list.chosenCategory === model.itemId ? VelkorBaseButton.Type.Primary
                                                               : VelkorBaseButton.Type.Normal
                    onClicked: list.chosenCategory = model.itemId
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
                list.sectionModule.createCommunityChannel(channelName.text.trim(), channelDescription.text.trim(), "",
                                                    list.admin.details ? list.admin.details.color : "",
                                                    list.chosenCategory)
                channelName.text = ""
                channelDescription.text = ""
            }
        }
    }

    // A category or a channel: its name to change, up, down and delete.
    delegate: RowLayout {
        id: row
        readonly property bool isCategory: !!model.isCategory
        objectName: (isCategory ? "manageCategory-" : "manageChannel-") + model.name
        width: ListView.view.width
        VelkorInput {
            id: rename
            Layout.fillWidth: true
            text: model.name
        }
        VelkorButton {
            text: qsTr("Rename")
            size: VelkorBaseButton.Size.Small
            enabled: rename.text.trim() !== "" && rename.text.trim() !== model.name
            onClicked: {
                if (row.isCategory)
                    list.sectionModule.editCommunityCategory(model.itemId, rename.text.trim(),
                                                             JSON.stringify(list.channelsOf(model.itemId)))
                else
                    list.sectionModule.editCommunityChannel(model.itemId, rename.text.trim(), model.description,
                                                      model.emoji, model.color, model.categoryId, model.position)
            }
        }
        VelkorButton {
            text: qsTr("Up")
            size: VelkorBaseButton.Size.Small
            enabled: row.isCategory ? index > 0 : model.position > 0
            onClicked: {
                if (row.isCategory)
                    list.sectionModule.reorderCommunityCategories(model.itemId, index - 1)
                else
                    list.sectionModule.reorderCommunityChat(model.categoryId, model.itemId, model.position - 1)
            }
        }
        // A channel not past the last of its category.
        VelkorButton {
            objectName: row.isCategory ? "categoryDown" : "channelDown"
            text: qsTr("Down")
            size: VelkorBaseButton.Size.Small
            enabled: row.isCategory ? index < list.categoryCount - 1
                                    : index < list.count - 1
                                      && ModelUtils.get(list.model, index + 1, "categoryId") === model.categoryId
            onClicked: {
                if (row.isCategory)
                    list.sectionModule.reorderCommunityCategories(model.itemId, index + 1)
                else
                    list.sectionModule.reorderCommunityChat(model.categoryId, model.itemId, model.position + 1)
            }
        }
        VelkorButton {
            text: qsTr("Delete")
            size: VelkorBaseButton.Size.Small
            type: VelkorBaseButton.Type.Danger
            onClicked: {
                var itemId = model.itemId
                var name = Utils.isolatedName(model.name)
                if (row.isCategory)
                    list.admin.confirmation.ask(qsTr("Delete the category?"),
                                                qsTr("%1 goes; its channels stay, outside any category.").arg(name),
                                                qsTr("Delete"), function() { list.sectionModule.deleteCommunityCategory(itemId) })
                else
                    list.admin.confirmation.ask(qsTr("Delete the channel?"),
                                                qsTr("#%1 and all its messages go for every member. This cannot be undone.").arg(name),
                                                qsTr("Delete"), function() { list.sectionModule.removeCommunityChat(itemId) })
            }
        }
    }
}
