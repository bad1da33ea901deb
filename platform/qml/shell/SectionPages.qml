import QtQuick 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Layout 0.1
import "../common"
import "../chat"
import "SectionTypes.js" as SectionTypes

// The active section's page under the shell's bar. Each page is made the
// first time it is shown and kept from then on: a profile's first screen
// needs only its own. The pages a profile does not open on are read from
// their files only then (PageLoader).
Item {
    id: sectionPages
    required property Modules modules
    readonly property QtObject main: modules.main
    // The active section: its row of the sections model, id, kind and name.
    required property var active
    required property string activeId
    required property int activeSectionType
    required property string activeName

    // A transaction in the wallet's history; the wallet's page is made now
    // if it was not yet.
    function showTransaction(address, txHash) {
        walletSectionPage.active = true
        walletSectionPage.item.showTransaction(address, txHash)
    }
    // The wallet's send page filled in (WalletLinks.showSend).
    function showSend(request) {
        walletSectionPage.active = true
        walletSectionPage.item.openSend(request)
    }

    // Every line the app logs from login on, for the node console whenever
    // it is first shown.
    ListModel { id: nodeLogLines }
    Connections {
        target: sectionPages.modules.node
        ignoreUnknownSignals: true
        function onLog(logContent) {
            nodeLogLines.append({ line: logContent })
            if (nodeLogLines.count > 500)
                nodeLogLines.remove(0, nodeLogLines.count - 500)
        }
    }

    Loader {
        id: personalChats
        readonly property QtObject section: sectionPages.main && sectionPages.main.sectionsLoaded ? sectionPages.main.getChatSectionModule() || null : null
        anchors.fill: parent
        visible: sectionPages.activeSectionType === SectionTypes.Chat && sectionPages.activeId !== "loadingSection" && section !== null
        active: visible || status === Loader.Ready
        sourceComponent: PersonalChats {
            section: personalChats.section
            modules: sectionPages.modules
        }
    }

    PageLoader {
        id: settingsSection
        anchors.fill: parent
        visible: sectionPages.activeSectionType === SectionTypes.ProfileSettings
        page: "qrc:/settings/SettingsSection.qml"
        pageProperties: ({
            modules: Qt.binding(function () { return sectionPages.modules }),
            settings: Qt.binding(function () { return sectionPages.modules.profileSection }),
            about: Qt.binding(function () { return sectionPages.modules.about })
        })
    }

    PageLoader {
        id: communitiesPortal
        anchors.fill: parent
        visible: sectionPages.activeSectionType === SectionTypes.CommunitiesPortal
        page: "qrc:/communities/CommunitiesPortal.qml"
        pageProperties: ({
            main: Qt.binding(function () { return sectionPages.main }),
            portalModule: Qt.binding(function () { return sectionPages.modules.communities })
        })
    }

    // Made when a community is first shown; the page finds the
    // community's section module itself, and shows only once it has one.
    PageLoader {
        id: communitySection
        anchors.fill: parent
        visible: sectionPages.activeSectionType === SectionTypes.Community && item !== null && item.section !== null
        active: sectionPages.activeSectionType === SectionTypes.Community || status === Loader.Ready
        page: "qrc:/communities/CommunitySection.qml"
        pageProperties: ({
            modules: Qt.binding(function () { return sectionPages.modules }),
            portalModule: Qt.binding(function () { return sectionPages.modules.communities }),
            details: Qt.binding(function () {
                return sectionPages.activeSectionType === SectionTypes.Community ? sectionPages.active : null
            }),
            communityId: Qt.binding(function () {
                return sectionPages.activeSectionType === SectionTypes.Community ? sectionPages.activeId : ""
            })
        })
    }

    PageLoader {
        id: walletSectionPage
        anchors.fill: parent
        visible: sectionPages.activeSectionType === SectionTypes.Wallet
        page: "qrc:/wallet/WalletSection.qml"
        pageProperties: ({ modules: Qt.binding(function () { return sectionPages.modules }) })
    }

    // The browser and its web engine load when first shown.
    PageLoader {
        id: browserPage
        objectName: "browserPage"
        anchors.fill: parent
        visible: sectionPages.activeSectionType === SectionTypes.Browser
        page: "qrc:/browser/BrowserSection.qml"
        pageProperties: ({ modules: Qt.binding(function () { return sectionPages.modules }) })
    }

    PageLoader {
        id: nodeConsole
        anchors.fill: parent
        visible: sectionPages.activeSectionType === SectionTypes.NodeManagement
        page: "qrc:/shell/NodeConsole.qml"
        pageProperties: ({
            node: Qt.binding(function () { return sectionPages.modules.node }),
            logLines: nodeLogLines
        })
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
            text: sectionPages.activeId === "loadingSection" ? qsTr("Loading your chats…")
                  : sectionPages.activeSectionType === SectionTypes.Chat ? qsTr("Messages") : Utils.isolatedName(sectionPages.activeName)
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
                    text: sectionPages.activeId === "loadingSection" ? ""
                          : sectionPages.activeSectionType === SectionTypes.Chat ? qsTr("Your personal chats appear here.")
                          : sectionPages.activeSectionType === SectionTypes.Community ? qsTr("This community's channels appear here.")
                          : qsTr("This section is not available in this version yet.")
                    font.pixelSize: Theme.primaryTextFontSize
                    color: Theme.palette.baseColor1
                }
                VelkorBaseText {
                    objectName: "chatsLoadingFailedLabel"
                    visible: sectionPages.main ? sectionPages.main.chatsLoadingFailed : false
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
