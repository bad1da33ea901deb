import QtQuick 2.15
import VelkorQ.Core 0.1
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups.Dialog 0.1
import "../common"
import "../shell/SectionTypes.js" as SectionTypes

// The communities page on "communitiesModule": each joined community with
// mute or unmute, leave (after a confirmation) and invite people by their
// public keys, with the outcome in words.
ColumnLayout {
    id: page
    objectName: "settingsCommunitiesPage"
    spacing: 12

    required property QtObject communities
    required property QtObject main
    property string inviteTarget: ""
    property string inviteOutcome: ""
    property bool inviteFailed: false
    property string leaveTarget: ""
    property string leaveTargetName: ""

    // Keys typed one a line or separated by commas, and those picked, as
    // the JSON list the module takes.
    function keysAsJson(text) {
        var keys = []
        var parts = text.split(/[\s,]+/)
        for (var i = 0; i < parts.length; ++i)
            if (parts[i] !== "") keys.push(parts[i])
        invitePicker.picked.forEach(function(key) { if (keys.indexOf(key) < 0) keys.push(key) })
        return JSON.stringify(keys)
    }

    SortFilterProxyModel {
        id: joined
        sourceModel: page.main && page.main.sectionsLoaded ? page.main.sectionsModel : null
        filters: ValueFilter { roleName: "sectionType"; value: SectionTypes.Community }
    }

    SettingsHeading { text: qsTr("Communities"); large: true }
    VelkorNote {
        Layout.fillWidth: true
        objectName: "noCommunitiesNote"
        text: joined.count === 0 ? qsTr("You have not joined any community yet.") : ""
    }

    Repeater {
        model: joined
        delegate: VelkorListItem {
            objectName: "settingsCommunity-" + model.id
            Layout.fillWidth: true
            title: model.name
            subTitle: model.muted ? qsTr("Muted") : qsTr("Notifications on")
            // The community's picture, else its initial in its colour.
            asset.name: model.image || ""
            asset.isImage: !!model.image
            asset.isLetterIdenticon: !model.image
            asset.color: model.color || Theme.palette.primaryColor1
            asset.width: 40
            asset.height: 40
            sensor.enabled: false
            components: [
                VelkorButton {
                    objectName: "muteCommunityButton"
                    text: model.muted ? qsTr("Unmute") : qsTr("Mute")
                    enabled: page.communities !== null
                    onClicked: page.communities.setCommunityMuted(model.id, !model.muted)
                },
                VelkorButton {
                    objectName: "inviteCommunityButton"
                    text: qsTr("Invite people")
                    onClicked: {
                        page.inviteTarget = model.id
                        page.inviteOutcome = ""
                        invitePicker.refresh()
                    }
                },
                VelkorButton {
                    objectName: "leaveCommunityButton"
                    text: qsTr("Leave")
                    type: VelkorBaseButton.Type.Danger
                    onClicked: {
                        page.leaveTarget = model.id
                        page.leaveTargetName = model.name
                        leaveDialog.open()
                    }
                }
            ]
        }
    }

    // ---- inviting ----
    ColumnLayout {
        visible: page.inviteTarget !== ""
        spacing: 8
        Layout.fillWidth: true
        SettingsHeading { text: qsTr("Invite people") }
        VelkorNote { text: qsTr("Public keys of the people to invite, one a line or separated by commas.") }
        VelkorTextArea {
            id: inviteKeys
            objectName: "inviteKeysInput"
            Layout.fillWidth: true
            Layout.preferredHeight: 70
            placeholderText: qsTr("Public keys")
            wrapMode: TextEdit.Wrap
        }
        PeoplePicker {
            id: invitePicker
            objectName: "invitePeoplePicker"
            Layout.fillWidth: true
            section: page.main ? page.main.getChatSectionModule() : null
        }
        VelkorInput {
            id: inviteMessage
            objectName: "inviteMessageInput"
            Layout.fillWidth: true
            placeholderText: qsTr("A message with the invitation (optional)")
        }
        RowLayout {
            VelkorButton {
                objectName: "sendInviteButton"
                text: qsTr("Send invitations")
                type: VelkorBaseButton.Type.Primary
                enabled: page.communities !== null && (inviteKeys.text.trim() !== "" || invitePicker.picked.length > 0)
                onClicked: {
                    var error = page.communities.inviteUsersToCommunity(
                                page.inviteTarget, page.keysAsJson(inviteKeys.text), inviteMessage.text)
                    page.inviteFailed = error !== ""
                    page.inviteOutcome = error !== "" ? error : qsTr("Invitations sent.")
                    if (error === "") { inviteKeys.text = ""; inviteMessage.text = ""; invitePicker.picked = [] }
                }
            }
            VelkorButton {
                text: qsTr("Close")
                onClicked: { page.inviteTarget = ""; page.inviteOutcome = "" }
            }
        }
    }
    VelkorNote {
        Layout.fillWidth: true
        kind: page.inviteFailed ? VelkorNote.Kind.Error : VelkorNote.Kind.Success
        objectName: "inviteOutcome"
        text: page.inviteOutcome
    }

    Popup {
        id: leaveDialog
        objectName: "leaveCommunityDialog"
        modal: true
        Overlay.modal: VelkorModalBackdrop {}
        focus: true
        anchors.centerIn: Overlay.overlay
        background: Rectangle { color: Theme.palette.velkorModal.backgroundColor; radius: 8; border.color: Theme.palette.baseColor2 }
        contentItem: ColumnLayout {
            spacing: 10
            SettingsHeading { text: qsTr("Leave %1?").arg(Utils.isolatedName(page.leaveTargetName)) }
            VelkorNote { text: qsTr("You will no longer see its channels or messages.") }
            RowLayout {
                VelkorButton { text: qsTr("Cancel"); onClicked: leaveDialog.close() }
                VelkorButton {
                    objectName: "confirmLeaveCommunity"
                    text: qsTr("Leave")
                    type: VelkorBaseButton.Type.Danger
                    onClicked: {
                        page.communities.leaveCommunity(page.leaveTarget)
                        leaveDialog.close()
                    }
                }
            }
        }
    }
}
