import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// The requests to join a community, each to accept or decline.
ColumnLayout {
    id: pages
    // The admin pages this page is one of.
    property var admin: null
    readonly property var host: admin ? admin.host : null
    readonly property var section: admin ? admin.section : null
    readonly property var details: admin ? admin.details : null
    spacing: 6
    VelkorBaseText {
        objectName: "noRequestsLabel"
        visible: pages.admin.requestRows ? pages.admin.requestRows.count === 0 : true
        text: "Nobody is waiting to join."
        font.pixelSize: 14
        color: Theme.palette.baseColor1
    }
    Repeater {
        model: pages.admin.requestRows
        delegate: RowLayout {
            objectName: "request-" + model.pubKey
            readonly property string requestId: model.requestToJoinId
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                VelkorBaseText {
                    Layout.fillWidth: true
                    text: pages.admin.memberName(model)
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
