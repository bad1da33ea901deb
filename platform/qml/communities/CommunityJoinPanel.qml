import QtQuick 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

import "../wallet"
import "CommunityPermissions.js" as Permissions

// Joining a community one only previews: Request to join, then the request's
// pending state with a way to cancel it. Where the community lets in only
// holders of its tokens, what it asks is listed with whether one holds it;
// one who does not is told why and cannot ask, one who does is asked for
// the password, which signs the accounts the request reveals.
ColumnLayout {
    id: panel

    // The community's page (CommunitySection).
    required property Item page
    readonly property QtObject section: page.section
    readonly property bool gated: section ? section.requiresTokenPermissionToJoin : false
    readonly property bool holds: section ? section.allTokenRequirementsMet : false

    spacing: 6

    function request() {
        if (gated) {
            authentication.awaiting = true
            section.requestToJoinCommunityWithAuthentication(page.communityId, "")
            page.requestSent = true
            page.stateTick += 1
            return
        }
        page.requestToJoin()
    }

    // What the community asks of those who join.
    SortFilterProxyModel {
        id: joinPermissions
        sourceModel: panel.section ? panel.section.permissionsModel : null
        filters: ValueFilter { roleName: "permissionType"; value: Permissions.Type.BecomeMember }
    }
    VelkorBaseText {
        objectName: "joinRequirementsTitle"
        visible: panel.gated && joinPermissions.count > 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: joinPermissions.count > 1 ? qsTr("To join, hold what one of these asks:") : qsTr("To join, hold:")
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.baseColor1
    }
    Repeater {
        model: panel.gated ? joinPermissions : null
        delegate: VelkorBaseText {
            objectName: "joinRequirement-" + index
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: (model.tokenCriteriaMet ? "✓ " : "✗ ")
                  + Permissions.holdingsText(ModelUtils.modelToArray(model.holdingsListModel,
                                                                     ["symbol", "amountText", "type", "available"]))
            font.pixelSize: Theme.tertiaryTextFontSize
            color: model.tokenCriteriaMet ? Theme.palette.successColor1 : Theme.palette.directColor1
        }
    }
    VelkorBaseText {
        objectName: "joinNotHeld"
        visible: panel.gated && !panel.holds && !panel.page.requestPending
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Your accounts do not hold this, so you cannot ask to join yet.")
        font.pixelSize: Theme.tertiaryTextFontSize
        color: Theme.palette.dangerColor1
    }
    VelkorButton {
        objectName: "requestToJoinButton"
        visible: !panel.page.requestPending
        Layout.fillWidth: true
        text: qsTr("Request to join")
        enabled: (!panel.page.requestSent || !panel.page.requestPending) && (!panel.gated || panel.holds)
        onClicked: panel.request()
    }
    RowLayout {
        visible: panel.page.requestPending
        Layout.fillWidth: true
        spacing: 6
        VelkorLoadingIndicator {}
        VelkorBaseText {
            objectName: "requestPendingLabel"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Request pending: an admin has to accept it.")
            font.pixelSize: Theme.tertiaryTextFontSize
            color: Theme.palette.baseColor1
        }
    }
    VelkorButton {
        objectName: "cancelJoinRequestButton"
        visible: panel.page.requestPending
        text: qsTr("Cancel request")
        size: VelkorBaseButton.Size.Small
        type: VelkorBaseButton.Type.Normal
        onClicked: {
            panel.page.portalModule.cancelRequestToJoinCommunity(panel.page.communityId)
            panel.page.requestSent = false
            panel.page.stateTick += 1
        }
    }

    // The shell's password popup for a request that reveals one's accounts.
    SendAuthentication {
        id: authentication
        shellModule: panel.page.main
    }
}
