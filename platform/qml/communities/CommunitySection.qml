import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import SortFilterProxyModel 0.2
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1
import "../chat"
import "../common"

// One community's section on its chat section view: the categories and
// channels (locked ones marked), joining for someone who only previews it
// (with the request's pending state and what its token permissions ask),
// the open channel, for every member its members and settings, and for
// admins the pages for channels and categories, members, requests to join,
// settings, tokens and token permissions.
Item {
    id: page
    objectName: "communitySection"

    // The views the community's page and its channels use, and the
    // communities portal's view.
    required property Modules modules
    readonly property QtObject main: modules.main
    required property QtObject portalModule
    property var details: null
    property string communityId: ""
    // Bumped when the community's row changes: a join replaces the section's
    // module, and the details' flags have no signal of their own.
    property int refreshTick: 0
    readonly property QtObject section: {
        var tick = refreshTick
        if (!main || communityId === "")
            return null
        main.prepareCommunitySectionModuleForCommunityId(communityId)
        return main.getCommunitySectionModule() || null
    }
    readonly property var chats: section ? section.model : null
    readonly property var active: section ? section.activeItem : null
    readonly property bool canManage: {
        var tick = refreshTick
        return details ? details.canManageUsers : false
    }
    readonly property bool member: {
        var tick = refreshTick
        return (section ? section.amIMember : false) || (details ? details.joined : false)
    }
    // "chat", "channels", "members", "requests", "settings", "tokens" or
    // "permissions".
    property string shownPage: "chat"
    property int stateTick: 0
    readonly property bool requestPending: {
        var tick = stateTick
        return !member && portalModule !== null && communityId !== ""
               && portalModule.isCommunityRequestPending(communityId)
    }
    property bool requestSent: false
    property string activeId: ""
    property string activeName: ""
    property string openChatId: ""
    property QtObject openContent: null
    property string exportedKey: ""
    property string pageError: ""

    function refreshActive() {
        activeId = active ? active.id : ""
        activeName = active ? active.name : ""
        if (!section || activeId === "") {
            openChatId = ""
            openContent = null
            return
        }
        section.prepareChatContentModuleForChatId(activeId)
        var content = section.getChatContentModule()
        openChatId = content ? content.getMyChatId() : ""
        if (openContent !== content)
            openContent = content || null
    }
    function openChannel(chatId) {
        shownPage = "chat"
        if (section)
            section.setActiveItem(chatId)
    }
    function requestToJoin() {
        if (!portalModule || communityId === "")
            return
        portalModule.requestToJoinCommunity(communityId, "")
        requestSent = true
        stateTick += 1
    }
    function showPage(name) {
        shownPage = name
        pageError = ""
    }

    onSectionChanged: refreshActive()
    onActiveChanged: refreshActive()
    onCommunityIdChanged: {
        requestSent = false
        exportedKey = ""
        shownPage = "chat"
    }
    Connections {
        target: page.section
        ignoreUnknownSignals: true
        function onActiveItemChanged() { page.refreshActive() }
        // An admin accepted someone who does not hold what the community asks.
        function onOpenNoPermissionsToJoinPopup(communityName, userName, communityId, requestId) {
            if (communityId !== page.communityId)
                return
            page.pageError = Utils.fillIn(qsTr("%1 does not hold the tokens %2 asks of its members: the request stays unanswered."),
                                          [Utils.isolatedName(userName), Utils.isolatedName(communityName)])
        }
    }
    Connections {
        target: page.details
        ignoreUnknownSignals: true
        function onMembersChanged() { page.refreshTick += 1 }
    }
    Connections {
        target: page.main ? page.main.sectionsModel : null
        ignoreUnknownSignals: true
        function onDataChanged() { page.refreshTick += 1 }
    }
    Connections {
        target: page.active
        ignoreUnknownSignals: true
        function onIdChanged() { page.refreshActive() }
    }
    Connections {
        target: page.portalModule
        ignoreUnknownSignals: true
        function onCommunityAccessRequested(communityId) { page.stateTick += 1 }
        function onCommunityChanged(communityId) { page.stateTick += 1 }
    }
    // The request's answer comes from the other side: look again now and then.
    Timer {
        interval: 1000
        repeat: true
        running: page.visible && page.requestPending
        onTriggered: {
            page.stateTick += 1
            page.refreshTick += 1
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // The community's side: name, joining, pages, channels.
        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 300
            color: Theme.palette.baseColor4

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                VelkorBaseText {
                    objectName: "communityTitle"
                    Layout.fillWidth: true
                    text: page.details ? Utils.isolatedName(page.details.name) : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.titleFontSize
                    font.bold: true
                    color: Theme.palette.directColor1
                }
                VelkorBaseText {
                    Layout.fillWidth: true
                    text: page.details ? Utils.isolatedName(page.details.description) : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.baseColor1
                }

                // Someone who only previews the community.
                CommunityJoinPanel {
                    visible: !page.member
                    Layout.fillWidth: true
                    page: page
                }

                // The admin's pages.
                Flow {
                    visible: page.canManage
                    Layout.fillWidth: true
                    spacing: 4
                    Repeater {
                        model: [["chat", qsTr("Chat")], ["channels", qsTr("Channels")], ["members", qsTr("Members")],
                                ["requests", qsTr("Requests")], ["settings", qsTr("Settings")], ["tokens", qsTr("Tokens")],
                                ["permissions", qsTr("Permissions")]]
                        delegate: VelkorButton {
                            objectName: "page-" + modelData[0]
                            size: VelkorBaseButton.Size.Small
                            type: page.shownPage === modelData[0] ? VelkorBaseButton.Type.Primary
                                                                   : VelkorBaseButton.Type.Normal
                            text: modelData[0] === "requests" && pendingRequests.count > 0
                                  ? Utils.fillIn(qsTr("%1 (%2)"), [modelData[1], pendingRequests.count]) : modelData[1]
                            onClicked: page.showPage(modelData[0])
                        }
                    }
                }
                // A member's pages: who is in, and the settings.
                Flow {
                    visible: !page.canManage && page.member
                    Layout.fillWidth: true
                    spacing: 4
                    Repeater {
                        model: [["members", qsTr("Members")], ["settings", qsTr("Community settings")]]
                        delegate: VelkorButton {
                            objectName: "memberPage-" + modelData[0]
                            size: VelkorBaseButton.Size.Small
                            type: page.shownPage === modelData[0] ? VelkorBaseButton.Type.Primary
                                                                   : VelkorBaseButton.Type.Normal
                            text: modelData[1]
                            onClicked: page.showPage(page.shownPage === modelData[0] ? "chat" : modelData[0])
                        }
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: Theme.palette.baseColor2
                }

                CommunityChannelList {
                    page: page
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                VelkorBaseText {
                    visible: page.chats ? page.chats.count === 0 : true
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: page.section && page.section.chatsLoaded ? qsTr("This community has no channels yet.")
                                                                    : qsTr("Loading the channels…")
                    font.pixelSize: Theme.secondaryTextFontSize
                    color: Theme.palette.baseColor1
                }
            }
        }

        // The open channel or the admin page.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VelkorBaseText {
                objectName: "noChannelOpenLabel"
                visible: page.shownPage === "chat" && page.activeId === ""
                anchors.centerIn: parent
                text: qsTr("Choose a channel on the left to open it.")
                font.pixelSize: Theme.secondaryTextFontSize
                color: Theme.palette.baseColor1
            }

            ColumnLayout {
                visible: page.shownPage === "chat" && page.activeId !== ""
                anchors.fill: parent
                anchors.margins: 20
                spacing: 12
                VelkorBaseText {
                    visible: !page.member
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("You are previewing this community. Join it to write here.")
                    font.pixelSize: Theme.tertiaryTextFontSize
                    color: Theme.palette.baseColor1
                }
                VelkorBaseText {
                    visible: page.openChatId !== page.activeId
                    Layout.fillWidth: true
                    text: qsTr("Opening the channel…")
                    font.pixelSize: Theme.secondaryTextFontSize
                    color: Theme.palette.baseColor1
                }
                ChatView {
                    id: channelView
                    objectName: "channelView"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: page.openChatId === page.activeId
                    content: page.openContent
                    modules: page.modules
                    // A spectator only reads: the menu is a member's.
                    section: page.member ? page.section : null
                    status: page.details ? Utils.isolatedName(page.details.name) : ""
                }
            }

            // Made when opened, and only then: a member's settings, or an
            // admin's pages. A spectator or a member reading makes none.
            Loader {
                objectName: "communityPages"
                anchors.fill: parent
                anchors.margins: 20
                active: page.shownPage === "settings" || page.shownPage === "members"
                        ? page.member : page.shownPage !== "chat" && page.canManage
                visible: active
                sourceComponent: CommunityAdminPages {
                    host: page
                    requestRows: pendingRequests
                }
            }
        }
    }

    // The requests waiting, read by the pages and the tab's count.
    SortFilterProxyModel {
        id: pendingRequests
        sourceModel: page.details ? page.details.pendingMemberRequests : null
    }
}
