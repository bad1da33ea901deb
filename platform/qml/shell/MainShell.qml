import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Layout 0.1
import VelkorQ.Popups 0.1
import "../chat"
import "../common"
import "../communities"
import "../settings"
import "../wallet"
import "../common/WalletLinks.js" as WalletLinks
import "OwnStatus.js" as OwnStatus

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
    property int activeType: 0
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
        activeType = active ? active.sectionType : 0
        activeName = active ? active.name : ""
    }
    function openLink(text) {
        if (main && text.trim() !== "")
            main.activateVelkorDeepLink(text.trim())
    }
    // The icon of a section that has no picture of its own.
    function sectionIcon(sectionType) {
        switch (sectionType) {
        case 0: return "chat"
        case 2: return "wallet"
        case 3: return "browser"
        case 4: return "settings"
        case 5: return "node"
        case 6: return "communities"
        default: return ""
        }
    }

    // A flow elsewhere that sent a transaction links to it in the wallet.
    function showTransaction(address, txHash) {
        if (main)
            main.setActiveSectionById("wallet")
        // The wallet's page is made when first shown: now, if it was not yet.
        walletSectionPage.active = true
        walletSectionPage.item.showTransaction(address, txHash)
    }

    Component.onCompleted: {
        refreshActive()
        WalletLinks.setOpener(showTransaction)
    }
    Component.onDestruction: WalletLinks.setOpener(null)

    // Every line the app logs from login on, for the node console whenever
    // it is first shown.
    ListModel { id: nodeLogLines }
    Connections {
        target: shell.modules.node
        ignoreUnknownSignals: true
        function onLog(logContent) {
            nodeLogLines.append({ line: logContent })
            if (nodeLogLines.count > 500)
                nodeLogLines.remove(0, nodeLogLines.count - 500)
        }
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
            ValueFilter { roleName: "sectionType"; value: 0 }
        ]
    }
    SortFilterProxyModel {
        id: communitySections
        sourceModel: shell.sections
        filters: [
            ValueFilter { roleName: "enabled"; value: true },
            ValueFilter { roleName: "sectionType"; value: 1 }
        ]
    }
    SortFilterProxyModel {
        id: otherSections
        sourceModel: shell.sections
        filters: [
            ValueFilter { roleName: "enabled"; value: true },
            RangeFilter { roleName: "sectionType"; minimumValue: 2 }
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

            // The active section's page. Each page is made the first time it
            // is shown and kept from then on: a profile's first screen needs
            // only its own.
            Item {
                anchors.top: connectionBanners.bottom
                anchors.bottom: parent.bottom
                width: parent.width

                Loader {
                    id: personalChats
                    readonly property QtObject section: shell.main && shell.main.sectionsLoaded ? shell.main.getChatSectionModule() || null : null
                    anchors.fill: parent
                    visible: shell.activeType === 0 && shell.activeId !== "loadingSection" && section !== null
                    active: visible || status === Loader.Ready
                    sourceComponent: PersonalChats {
                        section: personalChats.section
                        modules: shell.modules
                    }
                }

                Loader {
                    id: settingsSection
                    anchors.fill: parent
                    visible: shell.activeType === 4
                    active: visible || status === Loader.Ready
                    sourceComponent: SettingsSection {
                        modules: shell.modules
                        settings: shell.modules.profileSection
                        about: shell.modules.about
                    }
                }

                Loader {
                    id: communitiesPortal
                    anchors.fill: parent
                    visible: shell.activeType === 6
                    active: visible || status === Loader.Ready
                    sourceComponent: CommunitiesPortal {
                        main: shell.main
                        portalModule: shell.modules.communities
                    }
                }

                // Made when a community is first shown; the page finds the
                // community's section module itself, and shows only once it has one.
                Loader {
                    id: communitySection
                    anchors.fill: parent
                    visible: shell.activeType === 1 && item !== null && item.section !== null
                    active: shell.activeType === 1 || status === Loader.Ready
                    sourceComponent: CommunitySection {
                        modules: shell.modules
                        portalModule: shell.modules.communities
                        details: shell.activeType === 1 ? shell.active : null
                        communityId: shell.activeType === 1 ? shell.activeId : ""
                    }
                }

                Loader {
                    id: walletSectionPage
                    anchors.fill: parent
                    visible: shell.activeType === 2
                    active: visible || status === Loader.Ready
                    sourceComponent: WalletSection { modules: shell.modules }
                }

                // The browser and its web engine load when first shown.
                Loader {
                    id: browserPage
                    objectName: "browserPage"
                    anchors.fill: parent
                    visible: shell.activeType === 3
                    active: visible || status === Loader.Ready
                    function load() {
                        if (active && source.toString() === "")
                            setSource("qrc:/browser/BrowserSection.qml", { modules: shell.modules })
                    }
                    onActiveChanged: load()
                    Component.onCompleted: load()
                }

                Loader {
                    id: nodeConsole
                    anchors.fill: parent
                    visible: shell.activeType === 5
                    active: visible || status === Loader.Ready
                    sourceComponent: NodeConsole {
                        node: shell.modules.node
                        logLines: nodeLogLines
                    }
                }

                // The sections without screens yet: their name in the tool
                // bar and a line about what comes there.
                VelkorSectionLayout {
                    anchors.fill: parent
                    visible: !personalChats.visible && !settingsSection.visible
                             && !communitiesPortal.visible && !communitySection.visible
                             && !walletSectionPage.visible && !browserPage.visible
                             && !nodeConsole.visible
                    headerContent: VelkorBaseText {
                        objectName: "sectionTitle"
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        x: 16
                        text: shell.activeId === "loadingSection" ? qsTr("Loading your chats…")
                              : shell.activeType === 0 ? qsTr("Messages") : Utils.isolatedName(shell.activeName)
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.headingFontSize
                        font.weight: Font.Medium
                    }
                    centerPanel: Item {
                        ColumnLayout {
                            anchors.centerIn: parent
                            width: Math.min(parent.width - 80, 560)
                            spacing: 12
                            VelkorBaseText {
                                objectName: "sectionPage"
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: shell.activeId === "loadingSection" ? ""
                                      : shell.activeType === 0 ? qsTr("Your personal chats appear here.")
                                      : shell.activeType === 1 ? qsTr("This community's channels appear here.")
                                      : qsTr("This section is not available in this version yet.")
                                font.pixelSize: Theme.primaryTextFontSize
                                color: Theme.palette.baseColor1
                            }
                            VelkorBaseText {
                                objectName: "chatsLoadingFailedLabel"
                                visible: shell.main ? shell.main.chatsLoadingFailed : false
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTr("Your chats could not be loaded.")
                                font.pixelSize: Theme.primaryTextFontSize
                                color: Theme.palette.dangerColor1
                            }
                        }
                    }
                }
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
