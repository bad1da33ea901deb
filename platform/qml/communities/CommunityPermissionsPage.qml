import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "CommunityPermissions.js" as Permissions

// A community's token permissions, for its owner and admins: each says
// what it grants (joining, becoming an admin, reading or writing in some
// channels) to whoever holds which tokens in which amounts; each can be
// edited or deleted (asked first), and new ones made. The community's
// toasts say how each change went.
ColumnLayout {
    id: pages
    objectName: "communityPermissionsPage"

    // The admin pages this page is one of.
    required property QtObject admin
    readonly property QtObject host: admin ? admin.host : null
    readonly property QtObject section: admin ? admin.section : null
    readonly property var permissions: section ? section.permissionsModel : null
    spacing: 8

    // Channel names by id, for the rows that name channels.
    function channelNames(channels) {
        var rows = ModelUtils.modelToArray(channels, ["key"])
        return rows.map(function (c) {
            var name = host && host.chats ? ModelUtils.getByKey(host.chats, "itemId", c.key, "name") : ""
            return "#" + Utils.isolatedName(name || c.key)
        }).join(", ")
    }
    function openEditor(row) {
        editor.active = true
        editor.item.openFor(row)
    }

    VelkorBaseText {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Who holds the tokens a permission names, in the amounts it names, gets what it grants. Where one permission of a kind is met, its kind is granted.")
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.baseColor1
    }
    VelkorButton {
        objectName: "newPermissionButton"
        text: qsTr("New permission")
        onClicked: pages.openEditor(null)
    }
    VelkorBaseText {
        objectName: "noPermissions"
        visible: !pages.permissions || pages.permissions.count === 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("No permissions yet: anyone the community's access lets in may join, and every member reads and writes in every channel.")
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.baseColor1
    }
    Repeater {
        model: pages.permissions
        delegate: Rectangle {
            id: card
            objectName: "permission-" + index
            readonly property var criteria: ModelUtils.modelToArray(model.holdingsListModel,
                                                                    ["symbol", "name", "amountText", "type"])
            Layout.fillWidth: true
            implicitHeight: cardLayout.implicitHeight + 16
            radius: 8
            color: Theme.palette.baseColor4
            ColumnLayout {
                id: cardLayout
                anchors.fill: parent
                anchors.margins: 8
                spacing: 4
                VelkorBaseText {
                    objectName: "permissionGrant"
                    Layout.fillWidth: true
                    text: Permissions.grantName(model.permissionType)
                          + (Permissions.isChannelType(model.permissionType) ? ": " + pages.channelNames(model.channelsListModel) : "")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.primaryTextFontSize
                    font.weight: Font.Medium
                    color: Theme.palette.directColor1
                }
                VelkorBaseText {
                    objectName: "permissionHoldings"
                    Layout.fillWidth: true
                    text: qsTr("Hold %1").arg(Permissions.holdingsText(card.criteria))
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.secondaryTextFontSize
                    color: Theme.palette.directColor1
                }
                RowLayout {
                    spacing: 8
                    VelkorButton {
                        objectName: "editPermissionButton"
                        size: VelkorBaseButton.Size.Small
                        text: qsTr("Edit")
                        onClicked: pages.openEditor({ id: model.id, type: model.permissionType, criteria: card.criteria,
                                                      channels: ModelUtils.modelToArray(model.channelsListModel, ["key"])
                                                                        .map(function (c) { return c.key }),
                                                      isPrivate: model.isPrivate })
                    }
                    VelkorButton {
                        objectName: "deletePermissionButton"
                        size: VelkorBaseButton.Size.Small
                        type: VelkorBaseButton.Type.Danger
                        text: qsTr("Delete")
                        onClicked: {
                            var id = model.id
                            var section = pages.section
                            var communityId = pages.host.communityId
                            pages.admin.confirmation.ask(qsTr("Delete the permission?"),
                                                         qsTr("What it grants is no longer granted for these tokens."),
                                                         qsTr("Delete"),
                                                         function() { section.deleteCommunityTokenPermission(communityId, id) })
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: editor
        active: false
        sourceComponent: TokenPermissionPopup {
            section: pages.section
            communityId: pages.host ? pages.host.communityId : ""
            chats: pages.host ? pages.host.chats : null
            communityTokens: pages.host && pages.host.details ? pages.host.details.communityTokens : null
            walletTokens: pages.host && pages.host.modules.walletAssets ? pages.host.modules.walletAssets.assets : null
        }
    }
}
