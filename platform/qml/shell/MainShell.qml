import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Layout 0.1
import VelkorQ.Popups 0.1
import "../common"
import "../communities"
import "../common/WalletLinks.js" as WalletLinks
import "OwnStatus.js" as OwnStatus
import "SectionTypes.js" as SectionTypes

// The shell after login, on the main module: the navigation bar on the left
// (personal chats, communities, then the other sections, with dot and
// mention count, the active one marked; the profile and its online choice
// at the bottom), the active section's page with the profile's name, online
// state, the chat search and a field to open a link above it, the toasts,
// and the profile a link asks for.
Item {
    id: shell
    objectName: "mainShell"

    // The views the window hands on; each section gets its own.
    required property Modules modules
    readonly property QtObject main: modules.main
    readonly property var active: main ? main.activeSection : null
    readonly property string profileName: AppGlobals.userProfile ? AppGlobals.userProfile.displayName : ""
    property string activeId: ""
    property int activeSectionType: SectionTypes.Chat
    property string activeName: ""
    property bool online: main ? main.isOnline : false
    readonly property string myKey: AppGlobals.userProfile ? AppGlobals.userProfile.pubKey : ""
    // The colour of one's own key: one's avatar as peers see it.
    readonly property int myColorId: AppGlobals.utils && myKey !== "" ? AppGlobals.utils.getColorId(myKey) : 0
    readonly property int duduve: AppGlobals.userProfile ? AppGlobals.userProfile.currentUserDuduve : 1
    // The messenger's connection and the online choice, as one status.
    readonly property var ownStatus: OwnStatus.of(shell.online, shell.duduve)
    readonly property color ownStatusColor: ownStatus.kind === "online" ? Theme.palette.successColor1
                                          : ownStatus.kind === "offline" ? Theme.palette.dangerColor1
                                          : Theme.palette.baseColor1
    readonly property alias profileMenu: duduveMenu
    property string shownProfileKey: ""
    property string communityToConfirm: ""
    // The activity centre, made now if it was not yet.
    function activityCenter() {
        activityCenterPanel.active = true
        return activityCenterPanel.item
    }
    // The chat search, made now if it was not yet.
    function chatSearchPopupItem() {
        chatSearchPopup.active = true
        return chatSearchPopup.item
    }

    function refreshActive() {
        activeId = active ? active.id : ""
        activeSectionType = active ? active.sectionType : SectionTypes.Chat
        activeName = active ? active.name : ""
    }
    function openLink(text) {
        if (main && text.trim() !== "")
            main.activateVelkorDeepLink(text.trim())
    }

    // A flow elsewhere that sent a transaction links to it in the wallet.
    function showTransaction(address, txHash) {
        if (main)
            main.setActiveSectionById("wallet")
        pages.showTransaction(address, txHash)
    }
    // A payment asked for elsewhere opens the wallet's send page with it.
    function showSend(request) {
        if (main)
            main.setActiveSectionById("wallet")
        pages.showSend(request)
    }

    // Community history archives import slower while the window is in
    // front, and faster behind it.
    readonly property bool windowActive: Window.active
    function paceImports() {
        if (!main)
            return
        if (windowActive)
            main.windowActivated()
        else
            main.windowDeactivated()
    }
    onWindowActiveChanged: paceImports()
    onMainChanged: paceImports()

    Component.onCompleted: {
        refreshActive()
        paceImports()
        WalletLinks.setOpener(showTransaction)
        WalletLinks.setSendOpener(showSend)
    }
    Component.onDestruction: {
        WalletLinks.setOpener(null)
        WalletLinks.setSendOpener(null)
    }

    Connections {
        target: shell.main
        ignoreUnknownSignals: true
        function onActiveSectionChanged() { shell.refreshActive() }
        function onOnlineDuduveChanged(connected) { shell.online = connected }
        function onDisplayUserProfile(publicKey) {
            shell.shownProfileKey = publicKey
            profilePopup.active = true
            profilePopup.item.open()
        }
        function onOpenActivityCenter() { shell.activityCenter().open() }
        function onCommunityIntroduced(communityId, name, introMessage) {
            communityIntro.active = true
            communityIntro.item.greet(name, introMessage)
        }
        function onSpectateCommunityRequested(communityId) {
            shell.communityToConfirm = communityId
            spectatePopup.active = true
            spectatePopup.item.open()
        }
    }

    // The navigation's three lists over the one sections model; a section
    // the main module hides (disabled, or still loading) is left out.
    readonly property var sections: shell.main && shell.main.sectionsLoaded ? shell.main.sectionsModel : null
    SortFilterProxyModel {
        id: chatSections
        sourceModel: shell.sections
        filters: [
            ValueFilter { roleName: "enabled"; value: true },
            ValueFilter { roleName: "sectionType"; value: SectionTypes.Chat }
        ]
    }
    SortFilterProxyModel {
        id: communitySections
        sourceModel: shell.sections
        filters: [
            ValueFilter { roleName: "enabled"; value: true },
            ValueFilter { roleName: "sectionType"; value: SectionTypes.Community }
        ]
    }
    SortFilterProxyModel {
        id: otherSections
        sourceModel: shell.sections
        filters: [
            ValueFilter { roleName: "enabled"; value: true },
            // The fixed sections, numbered from the wallet on.
            RangeFilter { roleName: "sectionType"; minimumValue: SectionTypes.Wallet }
        ]
    }

    // One navigation button.
    Component { id: sectionButton; SectionButton { host: shell } }

    VelkorMainLayout {
        anchors.fill: parent

        leftPanel: VelkorAppNavBar {
            chatItemsModel: chatSections
            chatItemDelegate: sectionButton
            communityItemsModel: communitySections
            communityItemDelegate: sectionButton
            regularItemsModel: otherSections
            regularItemDelegate: sectionButton
            profileComponent: VelkorNavBarTabButton {
                objectName: "profileButton"
                // It opens a menu, not a section: a click leaves no mark on it.
                checkable: false
                name: shell.profileName
                icon.source: AppGlobals.userProfile ? AppGlobals.userProfile.icon : ""
                // One's own face, as peers see it: the key's colour, the name's initials.
                identicon.asset.color: Utils.colorForColorId(shell.myColorId)
                identicon.asset.charactersLen: 2
                identicon.asset.width: 32
                identicon.asset.height: 32
                tooltip.text: shell.profileName + " · " + shell.ownStatus.text
                // The online state as the badge's colour.
                badge.visible: true
                badge.width: 12
                badge.height: 12
                badge.border.width: 2
                badge.border.color: Theme.palette.velkorAppNavBar.backgroundColor
                badge.color: shell.ownStatusColor
                onClicked: duduveMenu.popup(this, width + 4, -duduveMenu.height + height)
            }
        }

        rightPanel: Item {
            // The profile, its online state and the link field, over every section.
            ShellTopBar {
                id: topBar
                shell: shell
                width: parent.width
                onActivityCenterClicked: {
                    var panel = shell.activityCenter()
                    panel.opened ? panel.close() : panel.open()
                }
                onChatSearchClicked: shell.chatSearchPopupItem().open()
            }

            ConnectionBanners {
                id: connectionBanners
                modules: shell.modules
                anchors.top: topBar.bottom
                width: parent.width
            }

            SectionPages {
                id: pages
                anchors.top: connectionBanners.bottom
                anchors.bottom: parent.bottom
                width: parent.width
                modules: shell.modules
                active: shell.active
                activeId: shell.activeId
                activeSectionType: shell.activeSectionType
                activeName: shell.activeName
            }
        }
    }

    Loader {
        id: activityCenterPanel
        // The popup sizes and places itself by its parent: the page.
        anchors.fill: parent
        active: false
        sourceComponent: ActivityCenterPanel { modules: shell.modules }
    }

    ProfileMenu {
        id: duduveMenu
        main: shell.main
        profileName: shell.profileName
        publicKey: shell.myKey
        status: shell.ownStatus
        statusColor: shell.ownStatusColor
    }

    // Transfers into the wallet's accounts say they came, as toasts.
    TransferArrivals {
        transactions: shell.modules.walletTransactions
        main: shell.main
        networks: shell.modules.networks ? shell.modules.networks.all : null
    }
    ToastList {
        main: shell.main
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
    }

    // The profile a link asked for.
    Loader {
        id: profilePopup
        anchors.fill: parent
        active: false
        sourceComponent: ProfilePopup {
            main: shell.main
            publicKey: shell.shownProfileKey
        }
    }

    // Any chat of any section, by its name; Ctrl+K opens it too.
    Loader {
        id: chatSearchPopup
        anchors.fill: parent
        active: false
        sourceComponent: ChatSearchPopup {
            main: shell.main
        }
    }
    Shortcut {
        sequence: "Ctrl+K"
        enabled: shell.visible && shell.main !== null
        onActivated: {
            var popup = shell.chatSearchPopupItem()
            popup.opened ? popup.close() : popup.open()
        }
    }

    // A link named a community without a section: show it only if asked.
    Loader {
        id: communityIntro
        anchors.fill: parent
        active: false
        sourceComponent: CommunityIntroPopup {}
    }
    Loader {
        id: spectatePopup
        anchors.fill: parent
        active: false
        sourceComponent: SpectatePopup {
            main: shell.main
            communityId: shell.communityToConfirm
        }
    }
}
