import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"

// The requests to join a community, each to accept or decline.
ColumnLayout {
    id: pages
    // The admin pages this page is one of.
    property var admin: null
    readonly property var host: admin ? admin.host : null
    readonly property QtObject section: admin ? admin.section : null
    readonly property var details: admin ? admin.details : null
    spacing: 6
    VelkorBaseText {
        objectName: "noRequestsLabel"
        visible: pages.admin.requestRows ? pages.admin.requestRows.count === 0 : true
        text: qsTr("Nobody is waiting to join.")
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.baseColor1
    }
    Repeater {
        model: pages.admin.requestRows
        // The person's face and short key, as on the members page.
        delegate: VelkorMemberListItem {
            objectName: "request-" + model.pubKey
            Layout.fillWidth: true
            nickName: model.localNickname || ""
            userName: model.displayName || model.alias || ""
            pubKey: model.pubKey
            colorId: model.colorId || 0
            asset.name: model.icon || ""
            ringSettings.ringSpecModel: model.colorHash
            velkorListItemIcon.badge.visible: false
            sensor.enabled: false
            components: [
                VelkorLoadingIndicator { visible: model.requestToJoinLoading },
                // The key is elided in the row; the whole of it can be copied.
                VelkorButton {
                    objectName: "copyRequesterKeyButton"
                    size: VelkorBaseButton.Size.Tiny
                    asset.name: "copy"
                    asset.width: 16
                    asset.height: 16
                    text: qsTr("Copy key")
                    enabled: AppGlobals.utils !== null
                    onClicked: AppGlobals.utils.copyToClipboard(model.pubKey)
                },
                VelkorButton {
                    objectName: "acceptRequestButton"
                    text: qsTr("Accept")
                    size: VelkorBaseButton.Size.Small
                    enabled: !model.requestToJoinLoading
                    onClicked: pages.section.acceptRequestToJoinCommunity(model.requestToJoinId, pages.host.communityId)
                },
                VelkorButton {
                    objectName: "declineRequestButton"
                    text: qsTr("Decline")
                    size: VelkorBaseButton.Size.Small
                    type: VelkorBaseButton.Type.Danger
                    enabled: !model.requestToJoinLoading
                    onClicked: pages.section.declineRequestToJoinCommunity(model.requestToJoinId, pages.host.communityId)
                }
            ]
        }
    }
}
