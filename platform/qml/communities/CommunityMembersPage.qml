import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"

// A community's members; for its owner and admins each to remove or ban,
// and the banned ones, each to unban. A button leads to the invitations.
ColumnLayout {
    id: pages
    // The admin pages this page is one of.
    property var admin: null
    readonly property var host: admin ? admin.host : null
    readonly property QtObject section: admin ? admin.section : null
    readonly property var details: admin ? admin.details : null
    readonly property bool manages: host ? !!host.canManage : false
    spacing: 6
    // Inviting is on the settings page; the members' list leads there too.
    VelkorButton {
        objectName: "membersInviteButton"
        text: qsTr("Invite people")
        size: VelkorBaseButton.Size.Small
        onClicked: pages.host.showPage("settings")
    }
    Repeater {
        model: pages.details ? pages.details.members : null
        delegate: VelkorMemberListItem {
            objectName: "member-" + model.pubKey
            Layout.fillWidth: true
            nickName: model.localNickname || ""
            userName: model.displayName || model.alias || ""
            pubKey: model.pubKey
            colorId: model.colorId || 0
            asset.name: model.icon || ""
            ringSettings.ringSpecModel: model.colorHash
            isContact: !!model.isContact
            // One's own row shows one's own choice: no peer reports it here.
            duduve: model.pubKey === AppGlobals.userProfile.pubKey ? (AppGlobals.userProfile.currentUserDuduve === 4 ? 4 : 1)
                                                        : model.onlineDuduve
            sensor.enabled: false
            components: [
                VelkorButton {
                    objectName: "removeMemberButton"
                    visible: pages.manages && model.pubKey !== AppGlobals.userProfile.pubKey
                    text: qsTr("Remove")
                    size: VelkorBaseButton.Size.Small
                    onClicked: pages.section.removeUserFromCommunity(model.pubKey)
                },
                VelkorButton {
                    objectName: "banMemberButton"
                    visible: pages.manages && model.pubKey !== AppGlobals.userProfile.pubKey
                    text: qsTr("Ban")
                    size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Danger
                    onClicked: pages.section.banUserFromCommunity(model.pubKey)
                }
            ]
        }
    }
    VelkorBaseText {
        visible: pages.manages && pages.details && pages.details.bannedMembers && pages.details.bannedMembers.count > 0
        text: qsTr("Banned")
        font.pixelSize: Theme.primaryTextFontSize
        font.weight: Font.Medium
        color: Theme.palette.directColor1
    }
    Repeater {
        model: pages.manages && pages.details ? pages.details.bannedMembers : null
        delegate: VelkorMemberListItem {
            Layout.fillWidth: true
            nickName: model.localNickname || ""
            userName: model.displayName || model.alias || ""
            pubKey: model.pubKey
            colorId: model.colorId || 0
            asset.name: model.icon || ""
            sensor.enabled: false
            components: [
                VelkorButton {
                    text: qsTr("Unban")
                    size: VelkorBaseButton.Size.Small
                    onClicked: pages.section.unbanUserFromCommunity(model.pubKey)
                }
            ]
        }
    }
}
