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
import "../chat/ChatKeys.js" as ChatKeys

// A community's settings: its name and description, muting, its key
// (shown only when asked), inviting people and leaving.
ColumnLayout {
    id: pages
    // The admin pages this page is one of.
    required property QtObject admin
    readonly property QtObject host: admin ? admin.host : null
    readonly property QtObject section: admin ? admin.section : null
    readonly property var details: admin ? admin.details : null
    // Opens the community's link: the community page's main view.
    readonly property QtObject main: host ? host.main : null
    readonly property QtObject utils: AppGlobals.utils
    spacing: 8
    onVisibleChanged: if (visible) invitePicker.refresh()

    // A person by the name they go by here; a key no one named, shortened.
    function nameOf(key) {
        try {
            var c = JSON.parse(pages.main.getContactDetailsAsJson(key, false))
            var name = c.localNickname || c.displayName || c.name || c.alias || ""
            if (name !== "")
                return name
        } catch (e) {}
        return key.length > 12 ? key.slice(0, 6) + "…" + key.slice(-4) : key
    }

    ColumnLayout {
        visible: pages.host && pages.host.canManage
        Layout.fillWidth: true
        spacing: 6
        VelkorBaseText { text: qsTr("Name"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
        VelkorInput {
            id: editName
            objectName: "editNameField"
            Layout.fillWidth: true
            text: pages.details ? pages.details.name : ""
        }
        VelkorBaseText { text: qsTr("Description"); font.pixelSize: Theme.secondaryTextFontSize; color: Theme.palette.directColor1 }
        VelkorInput {
            id: editDescription
            Layout.fillWidth: true
            text: pages.details ? pages.details.description : ""
        }
        VelkorBaseText {
            visible: editName.text.trim() === "" || editDescription.text.trim() === ""
            text: qsTr("A community needs a name and a description.")
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.dangerColor1
        }
        VelkorButton {
            objectName: "saveCommunityButton"
            text: qsTr("Save")
            enabled: editName.text.trim() !== "" && editDescription.text.trim() !== ""
            onClicked: pages.section.editCommunity(editName.text.trim(), editDescription.text.trim(),
                                                   pages.details.introMessage, pages.details.outroMessage,
                                                   pages.details.access, pages.details.color,
                                                   pages.details.tags, "", "",
                                                   pages.details.historyArchiveSupportEnabled,
                                                   pages.details.pinMessageAllMembersEnabled)
        }
    }

    // The community's own row of the sections: its muted flag follows the
    // change, so the one button offers what can be done now.
    SortFilterProxyModel {
        id: ownRow
        sourceModel: pages.main && pages.main.sectionsLoaded ? pages.main.sectionsModel : null
        filters: ValueFilter { roleName: "id"; value: pages.host ? pages.host.communityId : "" }
    }
    Repeater {
        model: ownRow
        delegate: VelkorButton {
            objectName: "muteCommunityButton"
            text: model.muted ? qsTr("Unmute the community") : qsTr("Mute the community")
            type: VelkorBaseButton.Type.Normal
            onClicked: pages.section.setCommunityMuted(!model.muted)
        }
    }

    ColumnLayout {
        visible: pages.host && pages.host.canManage
        Layout.fillWidth: true
        spacing: 6
        VelkorBaseText { text: qsTr("The community's key"); font.pixelSize: Theme.primaryTextFontSize; font.weight: Font.Medium; color: Theme.palette.directColor1 }
        VelkorBaseText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Whoever holds this key controls the community. Keep it secret and share it with nobody.")
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.dangerColor1
        }
        VelkorButton {
            objectName: "exportKeyButton"
            text: pages.host && pages.host.exportedKey !== "" ? qsTr("Hide the key") : qsTr("Show the key")
            type: VelkorBaseButton.Type.Normal
            onClicked: {
                if (pages.host.exportedKey !== "") {
                    pages.host.exportedKey = ""
                    return
                }
                var key = pages.section.exportCommunity()
                pages.host.exportedKey = key
                pages.admin.report(key === "" ? qsTr("The key could not be exported.") : "")
            }
        }
        VelkorSelectableText {
            visible: pages.host && pages.host.exportedKey !== ""
            Layout.fillWidth: true
            text: pages.host ? pages.host.exportedKey : ""
        }
    }

    VelkorBaseText { text: qsTr("Invite people"); font.pixelSize: Theme.primaryTextFontSize; font.weight: Font.Medium; color: Theme.palette.directColor1 }
    VelkorInput {
        id: inviteKeys
        objectName: "inviteKeysField"
        Layout.fillWidth: true
        placeholderText: qsTr("Chat keys, separated by commas")
    }
    // Anyone one knows who is not a member yet.
    PeoplePicker {
        id: invitePicker
        objectName: "invitePeoplePicker"
        Layout.fillWidth: true
        section: pages.main ? pages.main.getChatSectionModule() : null
        excluded: pages.details ? ModelUtils.modelToArray(pages.details.members, ["pubKey"]).map(function(m) { return m.pubKey }) : []
        Component.onCompleted: refresh()
    }
    VelkorButton {
        objectName: "inviteButton"
        text: qsTr("Invite")
        enabled: inviteKeys.text.trim() !== "" || invitePicker.picked.length > 0
        onClicked: {
            var keys = inviteKeys.text.split(/[\s,]+/).filter(function(key) { return key !== "" })
                                      .map(function(key) { return ChatKeys.fromPasted(key, pages.utils) })
            invitePicker.picked.forEach(function(key) { if (keys.indexOf(key) < 0) keys.push(key) })
            invitedNote.text = ""
            pages.admin.report(pages.section.inviteUsersToCommunity(JSON.stringify(keys), ""))
            if (pages.host.pageError === "") {
                inviteKeys.text = ""
                invitePicker.refresh()
                invitedNote.text = qsTr("Invited %1.").arg(keys.map(function(key) { return Utils.isolatedName(pages.nameOf(key)) }).join(", "))
            }
        }
    }
    // Who the last invitation went to, by name, brought into view.
    RevealBelow { id: reveal; page: pages }
    VelkorBaseText {
        id: invitedNote
        objectName: "invitedNote"
        visible: text !== ""
        onTextChanged: if (text !== "") reveal.soon(invitedNote)
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.successColor1
    }

    VelkorButton {
        objectName: "leaveCommunityButton"
        Layout.topMargin: 12
        text: qsTr("Leave the community")
        type: VelkorBaseButton.Type.Danger
        onClicked: pages.admin.confirmation.ask(
                       qsTr("Leave the community?"),
                       qsTr("You leave %1. Joining again may need an admin's yes.").arg(pages.details ? Utils.isolatedName(pages.details.name) : ""),
                       qsTr("Leave"), function() { pages.section.leaveCommunity() })
    }
}
