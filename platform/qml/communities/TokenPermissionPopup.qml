import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1

import "../common"

import "CommunityPermissions.js" as Permissions

// A token permission made or edited: what it grants, the tokens to hold,
// each with its amount typed as text and sent exact, and for the channel
// kinds the channels it opens. The section says in a toast whether the
// community took it.
VelkorModal {
    id: popup
    objectName: "tokenPermissionPopup"

    // The community's section view, its id and its chat list.
    property QtObject section: null
    property string communityId: ""
    property var chats: null
    // The community's own tokens (symbol, tokenType) and the wallet's
    // (symbol, decimals), for each token's kind and decimals.
    property var communityTokens: null
    property var walletTokens: null

    property string permissionId: ""
    property bool isPrivate: false
    property int grant: Permissions.Type.BecomeMember
    // { symbol, name, type, amount } per token to hold; `revision` moves on
    // with every change of them.
    ListModel { id: holdings }
    property int revision: 0
    readonly property var rows: {
        var tick = revision
        var list = []
        for (var i = 0; i < holdings.count; ++i) {
            var h = holdings.get(i)
            list.push({ symbol: h.symbol, name: h.name, type: h.type, amount: h.amount })
        }
        return list
    }
    property var channels: []

    // What can be asked for: the wallet's tokens, then the community's own.
    readonly property var choices: {
        var list = []
        ModelUtils.modelToArray(section ? section.tokenList : null, ["symbol", "name"]).forEach(function (t) {
            list.push({ symbol: t.symbol, name: t.name, type: Permissions.TokenType.ERC20 })
        })
        ModelUtils.modelToArray(section ? section.collectiblesModel : null, ["symbol", "name"]).forEach(function (t) {
            if (list.some(function (o) { return o.symbol === t.symbol }))
                return
            var kind = ModelUtils.getByKey(communityTokens, "symbol", t.symbol, "tokenType")
            list.push({ symbol: t.symbol, name: t.name,
                        type: kind === Permissions.TokenType.ERC20 ? Permissions.TokenType.ERC20 : Permissions.TokenType.ERC721 })
        })
        return list
    }
    readonly property var channelRows: ModelUtils.modelToArray(chats, ["itemId", "name", "isCategory"])
                                       .filter(function (c) { return !c.isCategory })

    function decimalsOf(symbol) {
        var d = ModelUtils.getByKey(walletTokens, "symbol", symbol, "decimals")
        return d === null || d === undefined ? -1 : Number(d)
    }
    function rowError(row) {
        return Permissions.amountError(row.amount, row.type, row.type === Permissions.TokenType.ERC20 ? decimalsOf(row.symbol) : 0)
    }
    readonly property string problem: {
        if (rows.length === 0)
            return qsTr("Name at least one token to hold.")
        for (var i = 0; i < rows.length; ++i) {
            var e = rowError(rows[i])
            if (e !== "")
                return Utils.fillIn(qsTr("%1: %2"), [rows[i].symbol, e])
        }
        if (Permissions.isChannelType(grant) && channels.length === 0)
            return qsTr("Choose the channels it opens.")
        return ""
    }

    // `permission`: { id, type, criteria, channels, isPrivate }, or null for a new one.
    function openFor(permission) {
        permissionId = permission ? permission.id : ""
        isPrivate = permission ? !!permission.isPrivate : false
        grant = permission ? permission.type : Permissions.Type.BecomeMember
        holdings.clear()
        if (permission) {
            permission.criteria.forEach(function (c) {
                holdings.append({ symbol: c.symbol, name: c.name, type: c.type, amount: c.amountText })
            })
        }
        channels = permission ? permission.channels.slice() : []
        if (holdings.count === 0)
            addRow()
        revision += 1
        open()
    }
    function addRow() {
        var c = choices.length > 0 ? choices[0] : null
        if (!c)
            return
        holdings.append({ symbol: c.symbol, name: c.name, type: c.type, amount: "" })
        revision += 1
    }
    function setRow(index, change) {
        for (var key in change)
            holdings.setProperty(index, key, change[key])
        revision += 1
    }
    function removeRow(index) {
        holdings.remove(index)
        revision += 1
    }
    function toggleChannel(id) {
        var next = channels.slice()
        var at = next.indexOf(id)
        if (at >= 0)
            next.splice(at, 1)
        else
            next.push(id)
        channels = next
    }
    function save() {
        if (problem !== "")
            return
        section.createOrEditCommunityTokenPermission(communityId, permissionId, grant, Permissions.criteriaJson(rows),
                                                     Permissions.isChannelType(grant) ? channels.join(",") : "", isPrivate)
        close()
    }

    anchors.centerIn: Overlay.overlay
    width: Math.min(560, Overlay.overlay ? Overlay.overlay.width - 32 : 560)
    headerSettings.title: permissionId === "" ? qsTr("New permission") : qsTr("Edit the permission")

    DialogBody {
        dialog: popup
        padding: 0
        spacing: 10

        VelkorBaseText {
            Layout.margins: 16
            Layout.bottomMargin: 0
            text: qsTr("It grants")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 4
            Repeater {
                model: [Permissions.Type.BecomeMember, Permissions.Type.BecomeAdmin, Permissions.Type.View,
                        Permissions.Type.ViewAndPost]
                delegate: VelkorButton {
                    objectName: "grant-" + modelData
                    size: VelkorBaseButton.Size.Small
                    type: popup.grant === modelData ? VelkorBaseButton.Type.Primary : VelkorBaseButton.Type.Normal
                    text: Permissions.grantName(modelData)
                    onClicked: popup.grant = modelData
                }
            }
        }
        VelkorBaseText {
            Layout.leftMargin: 16
            text: qsTr("To whoever holds")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        Repeater {
            model: holdings
            delegate: RowLayout {
                objectName: "holding-" + index
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 8
                VelkorInput {
                    objectName: "holdingAmount"
                    Layout.fillWidth: true
                    placeholderText: model.type === Permissions.TokenType.ERC721 ? "1" : "0.0"
                    text: model.amount
                    Accessible.name: qsTr("Amount of %1").arg(model.symbol)
                    onTextChanged: if (text !== model.amount) popup.setRow(index, { amount: text })
                }
                VelkorComboBox {
                    objectName: "holdingToken"
                    Layout.preferredWidth: 140
                    size: VelkorComboBox.Size.Small
                    // The symbols: a box shows no role of a list of objects.
                    model: popup.choices.map(function (c) { return c.symbol })
                    // The row's token (inside the box, `model` is the box's).
                    currentIndex: model.indexOf(parent.ownSymbol)
                    onActivated: {
                        var c = popup.choices[index]
                        popup.setRow(parent.ownIndex, { symbol: c.symbol, name: c.name, type: c.type })
                    }
                }
                readonly property int ownIndex: index
                readonly property string ownSymbol: model.symbol
                VelkorButton {
                    objectName: "removeHolding"
                    size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Normal
                    text: qsTr("Remove")
                    onClicked: popup.removeRow(index)
                }
            }
        }
        VelkorButton {
            objectName: "addHolding"
            Layout.leftMargin: 16
            size: VelkorBaseButton.Size.Small
            type: VelkorBaseButton.Type.Normal
            enabled: popup.choices.length > 0
            text: popup.rows.length > 0 ? qsTr("And another token") : qsTr("Add a token")
            onClicked: popup.addRow()
        }
        VelkorBaseText {
            visible: Permissions.isChannelType(popup.grant)
            Layout.leftMargin: 16
            text: qsTr("In the channels")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.directColor1
        }
        Flow {
            visible: Permissions.isChannelType(popup.grant)
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 4
            Repeater {
                model: popup.channelRows
                delegate: VelkorButton {
                    objectName: "permissionChannel-" + modelData.name
                    size: VelkorBaseButton.Size.Small
                    type: popup.channels.indexOf(modelData.itemId) >= 0 ? VelkorBaseButton.Type.Primary
                                                                       : VelkorBaseButton.Type.Normal
                    text: "#" + Utils.isolatedName(modelData.name)
                    onClicked: popup.toggleChannel(modelData.itemId)
                }
            }
        }
        VelkorBaseText {
            objectName: "permissionProblem"
            visible: popup.problem !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            wrapMode: Text.Wrap
            text: popup.problem
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.dangerColor1
        }
        Item { Layout.preferredHeight: 4 }
    }

    rightButtons: [
        VelkorButton {
            text: qsTr("Cancel")
            type: VelkorBaseButton.Type.Normal
            onClicked: popup.close()
        },
        VelkorButton {
            objectName: "savePermissionButton"
            type: VelkorBaseButton.Type.Primary
            enabled: popup.problem === ""
            text: popup.permissionId === "" ? qsTr("Create") : qsTr("Save")
            onClicked: popup.save()
        }
    ]
}
