import QtQuick 2.15
import QtQuick.Controls 2.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../common"

// A community's admin pages beside its channel list (see CommunitySection):
// channels and categories (create, rename, delete, move), members (remove,
// ban, unban), requests to join (accept, decline), settings (edit, mute,
// export the key, invite, leave), tokens and token permissions. A plain
// member sees the members and the settings only. Each page is made when it
// is shown and scrolls.
Item {
    id: pages
    objectName: "communityAdminPages"

    // The community's page these are the admin pages of.
    required property Item host
    property var requestRows: null
    readonly property QtObject section: host ? host.section : null
    readonly property var details: host ? host.details : null
    readonly property string shown: host ? host.shownPage : ""

    function memberName(row) {
        return row.localNickname || row.displayName || row.alias || row.pubKey
    }
    function report(error) {
        host.pageError = error || ""
    }

    Column {
        id: heading
        width: Math.min(pages.width, 720)
        spacing: 10

        VelkorBaseText {
            objectName: "adminPageTitle"
            width: heading.width
            text: pages.shown === "channels" ? qsTr("Channels and categories")
                  : pages.shown === "members" ? qsTr("Members")
                  : pages.shown === "requests" ? qsTr("Requests to join")
                  : pages.shown === "settings" ? qsTr("Community settings")
                  : pages.shown === "tokens" ? qsTr("Tokens")
                  : pages.shown === "permissions" ? qsTr("Token permissions") : ""
            font.pixelSize: Theme.largeTitleFontSize
            font.bold: true
            color: Theme.palette.directColor1
        }
        VelkorBaseText {
            objectName: "adminPageError"
            visible: pages.host && pages.host.pageError !== ""
            width: heading.width
            wrapMode: Text.Wrap
            text: pages.host ? pages.host.pageError : ""
            textFormat: Text.PlainText
            font.pixelSize: Theme.secondaryTextFontSize
            color: Theme.palette.dangerColor1
        }
    }

    // Only the page shown is made, when it is opened: the channels page
    // scrolls its own rows, the others scroll here.
    Loader {
        anchors { top: heading.bottom; topMargin: 10; bottom: parent.bottom }
        width: heading.width
        active: pages.shown === "channels"
        visible: active
        sourceComponent: CommunityChannelsPage { admin: pages }
    }
    Flickable {
        anchors { top: heading.bottom; topMargin: 10; bottom: parent.bottom; left: parent.left; right: parent.right }
        visible: pages.shown !== "channels"
        // The page's own height: the Loader's stays at the page's first
        // height, before a list on the page (the people to invite) filled.
        contentHeight: shownPage.item ? shownPage.item.height : 0
        clip: true
        ScrollBar.vertical: VelkorScrollBar {}
        Loader {
            id: shownPage
            width: heading.width
            sourceComponent: pages.shown === "members" ? membersPage
                             : pages.shown === "requests" ? requestsPage
                             : pages.shown === "settings" ? settingsPage
                             : pages.shown === "tokens" ? tokensPage
                             : pages.shown === "permissions" ? permissionsPage : null
        }
    }

    Component {
        id: membersPage
        CommunityMembersPage { admin: pages }
    }
    Component {
        id: requestsPage
        CommunityRequestsPage { admin: pages }
    }
    Component {
        id: settingsPage
        CommunitySettingsPage { admin: pages }
    }
    Component {
        id: tokensPage
        CommunityTokensPage {
            host: pages.host
            modules: pages.host.modules
        }
    }

    Component {
        id: permissionsPage
        CommunityPermissionsPage { admin: pages }
    }

    ConfirmationDialog {
        id: confirmation
    }
    readonly property alias confirmation: confirmation
}
