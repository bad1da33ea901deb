import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import "../common"

// The settings section on the profile section's view: the list of pages on the
// left (arrow keys and Enter, or a click), the chosen page beside it. The
// pages that have no screen yet say so.
Item {
    id: section
    objectName: "settingsSection"

    // The profile section's and the about page's views, and the views of
    // other sections that pages use.
    required property QtObject settings
    required property QtObject about
    required property Modules modules
    readonly property QtObject main: modules.main
    property int currentPage: 0

    // What put the dot on the Settings button: a seed phrase not backed up
    // yet. Its page's row says so, and Settings opens on that page.
    readonly property QtObject privacy: settings ? settings.privacyModule : null
    readonly property bool needsBackup: privacy !== null && !privacy.mnemonicBackedUp
    property bool ledToBackup: false
    function leadToBackup() {
        if (!needsBackup || ledToBackup || !visible)
            return
        ledToBackup = true
        section.currentPage = section.pages.map(function(p) { return p.key }).indexOf("privacy")
    }
    // After the section is laid out: a page chosen while it is made shows
    // nothing.
    onVisibleChanged: Qt.callLater(leadToBackup)
    onNeedsBackupChanged: Qt.callLater(leadToBackup)
    Component.onCompleted: Qt.callLater(leadToBackup)

    readonly property var pages: [
        { key: "profile", title: qsTr("Profile") },
        { key: "contacts", title: qsTr("Contacts") },
        { key: "language", title: qsTr("Language and text") },
        { key: "privacy", title: qsTr("Privacy and security") },
        { key: "about", title: qsTr("About") },
        { key: "advanced", title: qsTr("Advanced") },
        { key: "devices", title: qsTr("Devices") },
        { key: "sync", title: qsTr("History nodes") },
        { key: "zuvo", title: qsTr("Messaging nodes") },
        { key: "notifications", title: qsTr("Notifications") },
        { key: "ens", title: qsTr("ENS usernames") },
        { key: "communities", title: qsTr("Communities") },
        { key: "mondrel", title: qsTr("Smart card") },
        { key: "wallet", title: qsTr("Wallet") },
        { key: "browser", title: qsTr("Browser") }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillHeight: true
            // Wider with larger text, so the page names are read whole.
            Layout.preferredWidth: Math.round(220 * Theme.primaryTextFontSize / 15)
            color: Theme.palette.baseColor4

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                VelkorBaseText {
                    text: qsTr("Settings")
                    font.pixelSize: Theme.titleFontSize
                    font.bold: true
                    color: Theme.palette.directColor1
                }
                ListView {
                    id: pageList
                    objectName: "settingsPageList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: section.pages
                    clip: true
                    spacing: 2
                    focus: true
                    activeFocusOnTab: true
                    keyNavigationEnabled: true
                    currentIndex: section.currentPage
                    // Whether the keyboard brought the focus here or moved
                    // it since: only then is the reached row ringed.
                    property bool keyed: false
                    onActiveFocusChanged: keyed = activeFocus
                    Keys.onPressed: {
                        keyed = true
                        event.accepted = false
                    }
                    Keys.onReturnPressed: section.currentPage = currentIndex
                    Keys.onEnterPressed: section.currentPage = currentIndex
                    Keys.onSpacePressed: section.currentPage = currentIndex
                    delegate: VelkorNavigationListItem {
                        objectName: "settingsPage-" + modelData.key
                        width: ListView.view.width
                        title: modelData.title
                        readonly property bool flagged: modelData.key === "privacy" && section.needsBackup
                        subTitle: flagged ? qsTr("Back up your seed phrase") : ""
                        badge.visible: flagged
                        badge.objectName: "settingsDot"
                        // The title and the reason wrap in the narrow list.
                        velkorListItemTitle.wrapMode: flagged ? Text.Wrap : Text.NoWrap
                        velkorListItemSubTitle.wrapMode: Text.Wrap
                        velkorListItemTitle.maximumLineCount: flagged ? 2 : 1
                        velkorListItemSubTitle.customColor: flagged ? Theme.palette.primaryColor1 : Theme.palette.baseColor1
                        implicitHeight: flagged ? Math.max(48, velkorListItemTitleArea.height + 16) : 48
                        selected: index === section.currentPage
                        // The row the arrow keys reached, before Enter opens it.
                        border.width: pageList.activeFocus && pageList.keyed && index === pageList.currentIndex ? 1 : 0
                        border.color: Theme.palette.primaryColor1
                        onClicked: {
                            pageList.currentIndex = index
                            section.currentPage = index
                            pageList.forceActiveFocus()
                            pageList.keyed = false
                        }
                    }
                }
            }
        }

        ScrollView {
            id: pageScroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: availableWidth

            Item {
                width: pageScroll.availableWidth
                implicitHeight: pageStack.height + 48

                // Each page is made the first time it is shown and kept. The
                // stack is as tall as the page shown: at the height of the
                // tallest page made, a short page's layout spread its rows
                // apart and scrolled on into blank space.
                StackLayout {
                    id: pageStack
                    readonly property Item shownPage: currentIndex >= 0 && currentIndex < count
                                                      ? children[currentIndex] : null
                    objectName: "settingsPageStack"
                    x: 32
                    y: 24
                    width: Math.min(parent.width - 64, 760)
                    height: shownPage ? shownPage.implicitHeight : 0
                    currentIndex: {
                        var key = section.pages[section.currentPage].key
                        if (key === "communities") return 6
                        if (key === "wallet") return 7
                        if (key === "ens") return 8
                        if (key === "zuvo") return 9
                        if (key === "notifications") return 10
                        if (key === "sync") return 11
                        if (key === "mondrel") return 12
                        if (key === "advanced") return 13
                        if (key === "devices") return 14
                        if (key === "browser") return 15
                        return Math.min(section.currentPage, 5)
                    }

                    Loader {
                        active: pageStack.currentIndex === 0 || status === Loader.Ready
                        sourceComponent: SettingsProfilePage {
                            profile: section.settings ? section.settings.profileModule : null
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 1 || status === Loader.Ready
                        sourceComponent: SettingsContactsPage {
                            contacts: section.settings ? section.settings.contactsModule : null
                            main: section.main
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 2 || status === Loader.Ready
                        sourceComponent: SettingsLanguagePage {
                            language: section.settings ? section.settings.languageModule : null
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 3 || status === Loader.Ready
                        sourceComponent: SettingsPrivacyPage {
                            privacy: section.settings ? section.settings.privacyModule : null
                            main: section.main
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 4 || status === Loader.Ready
                        sourceComponent: SettingsAboutPage {
                            about: section.about
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 5 || status === Loader.Ready
                        sourceComponent: ColumnLayout {
                            objectName: "settingsLeastPage"
                            spacing: 8
                            VelkorBaseText {
                                text: section.pages[section.currentPage].title
                                font.pixelSize: Theme.largeTitleFontSize
                                font.bold: true
                                color: Theme.palette.directColor1
                            }
                            VelkorBaseText {
                                Layout.fillWidth: true
                                wrapMode: Text.Wrap
                                text: qsTr("This page is not available in this version yet.")
                                font.pixelSize: Theme.secondaryTextFontSize
                                color: Theme.palette.baseColor1
                            }
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 6 || status === Loader.Ready
                        sourceComponent: SettingsCommunitiesPage {
                            communities: section.settings ? section.settings.communitiesModule : null
                            main: section.main
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 7 || status === Loader.Ready
                        sourceComponent: SettingsWalletPage {
                            accounts: section.settings ? section.settings.walletAccountsModule : null
                            networks: section.settings ? section.settings.walletNetworksModule : null
                            wallet: section.modules.wallet
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 8 || status === Loader.Ready
                        sourceComponent: SettingsEnsPage {
                            ens: section.settings ? section.settings.ensUsernamesModule : null
                            main: section.main
                            modules: section.modules
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 9 || status === Loader.Ready
                        sourceComponent: SettingsZuvoNodesPage {
                            zuvo: section.settings ? section.settings.zuvoModule : null
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 10 || status === Loader.Ready
                        sourceComponent: SettingsNotificationsPage {
                            notifications: section.settings ? section.settings.notificationsModule : null
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 11 || status === Loader.Ready
                        sourceComponent: SettingsSyncPage {
                            sync: section.settings ? section.settings.syncModule : null
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 12 || status === Loader.Ready
                        sourceComponent: SettingsMondrelPage {
                            cards: section.settings ? section.settings.mondrelModule : null
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 13 || status === Loader.Ready
                        sourceComponent: SettingsAdvancedPage {
                            advanced: section.settings ? section.settings.advancedModule : null
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 14 || status === Loader.Ready
                        // By its file: the page's barcode and camera modules load
                        // when it first shows, not with the section.
                        source: "SettingsDevicesPage.qml"
                        onLoaded: {
                            item.devices = Qt.binding(function () {
                                return section.settings ? section.settings.devicesModule : null
                            })
                            item.main = Qt.binding(function () { return section.main })
                        }
                    }
                    Loader {
                        active: pageStack.currentIndex === 15 || status === Loader.Ready
                        sourceComponent: SettingsBrowserPage {
                            dapps: section.modules.dappPermissions
                            bookmarks: section.modules.bookmarks
                            provider: section.modules.provider
                        }
                    }
                }
            }
        }
    }
}
