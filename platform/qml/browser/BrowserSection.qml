import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1

// The web3 browser: tabs, the address bar with navigation, the bookmarks
// bar, the account pages see, and the consent and signing dialogs.
Item {
    id: browser
    objectName: "browserSection"

    readonly property var section: typeof browserSection !== "undefined" ? browserSection : null
    readonly property var provider: typeof providerModule !== "undefined" ? providerModule : null
    readonly property var bookmarks: typeof bookmarkModule !== "undefined" ? bookmarkModule : null
    readonly property var dapps: typeof dappPermissionsModule !== "undefined" ? dappPermissionsModule : null
    readonly property var account: typeof browserSectionCurrentAccount !== "undefined" ? browserSectionCurrentAccount : null
    readonly property var currentView: tabViews.count > 0 && tabBar.currentIndex >= 0
                                       ? tabViews.itemAt(tabBar.currentIndex) : null
    property int nextTab: 1
    property string addressError: ""

    function normalised(text) {
        var t = text.trim()
        if (t === "")
            return ""
        return /^[a-zA-Z][a-zA-Z0-9+.-]*:/.test(t) ? t : "https://" + t
    }
    function openUrl(text) {
        var url = normalised(text)
        if (url === "")
            return
        if (!provider || !provider.isLoadableUrl(url)) {
            addressError = qsTr("Only https addresses open here, and http on this computer.")
            return
        }
        addressError = ""
        if (tabs.count === 0)
            newTab(url)
        else
            currentView.url = url
    }
    function newTab(url) {
        tabs.append({ key: "tab" + nextTab++, startUrl: url })
        tabBar.currentIndex = tabs.count - 1
    }
    function closeTab(index) {
        tabs.remove(index)
        if (tabBar.currentIndex >= tabs.count)
            tabBar.currentIndex = tabs.count - 1
    }

    // The dapps address follows the account the browser shows.
    function useAccount(address) {
        if (!account || !provider)
            return
        account.switchAccountByAddress(address)
        if (provider.dappsAddress !== account.address)
            provider.setDappsAddress(account.address)
    }
    Component.onCompleted: {
        if (account && provider && account.address && provider.dappsAddress === "")
            provider.setDappsAddress(account.address)
        if (section && section.homePage !== "")
            newTab(section.homePage)
    }

    Connections {
        target: browser.section
        ignoreUnknownSignals: true
        function onOpenUrl(url) { browser.newTab(url) }
    }

    ListModel { id: tabs }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 6
            VelkorFlatRoundButton {
                objectName: "browserBack"
                icon.name: "arrow-left"
                enabled: browser.currentView !== null && browser.currentView.canGoBack
                onClicked: browser.currentView.goBack()
            }
            VelkorFlatRoundButton {
                objectName: "browserForward"
                icon.name: "arrow-right"
                enabled: browser.currentView !== null && browser.currentView.canGoForward
                onClicked: browser.currentView.goForward()
            }
            VelkorFlatRoundButton {
                objectName: "browserReload"
                icon.name: "refresh"
                enabled: browser.currentView !== null
                onClicked: browser.currentView.reload()
            }
            VelkorBaseInput {
                id: addressField
                objectName: "browserAddressField"
                Layout.fillWidth: true
                placeholderText: qsTr("Enter an address")
                text: browser.currentView ? browser.currentView.url.toString() : ""
                onKeyPressed: function(event) {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                        browser.openUrl(addressField.text)
                }
            }
            VelkorFlatRoundButton {
                objectName: "browserAddBookmark"
                icon.name: "star-icon-outline"
                enabled: browser.currentView !== null && browser.bookmarks !== null
                onClicked: browser.bookmarks.addBookmark(browser.currentView.url.toString(),
                                                         browser.currentView.title)
            }
            VelkorComboBox {
                id: accountPicker
                objectName: "browserAccountPicker"
                Layout.preferredWidth: 220
                model: typeof walletSectionAccounts !== "undefined" && walletSectionAccounts
                       ? walletSectionAccounts.accounts : null
                control.textRole: "name"
                control.displayText: browser.account ? String(browser.account.name) : ""
                control.onActivated: {
                    var row = control.model && control.model.rowData ? control.model.rowData(index, "address") : ""
                    if (row)
                        browser.useAccount(row)
                }
            }
            VelkorFlatRoundButton {
                objectName: "browserNewTab"
                icon.name: "add"
                onClicked: browser.newTab("about:blank")
            }
        }

        VelkorBaseText {
            objectName: "browserAddressError"
            visible: browser.addressError !== ""
            Layout.leftMargin: 12
            text: browser.addressError
            textFormat: Text.PlainText
            color: Theme.palette.dangerColor1
        }

        // Bookmark names are the pages' own titles: shown as plain text.
        Flow {
            objectName: "browserBookmarksBar"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            spacing: 4
            Repeater {
                model: browser.bookmarks ? browser.bookmarks.model : null
                delegate: VelkorFlatButton {
                    objectName: "bookmark-" + index
                    text: model.name !== "" ? model.name : model.url
                    onClicked: browser.openUrl(model.url)
                }
            }
        }

        VelkorTabBar {
            id: tabBar
            objectName: "browserTabs"
            Layout.fillWidth: true
            Repeater {
                model: tabs
                delegate: VelkorTabButton {
                    width: implicitWidth
                    readonly property var page: tabViews.itemAt(index)
                    text: page && page.title !== "" ? page.title : qsTr("New tab")
                    onPressAndHold: browser.closeTab(index)
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabBar.currentIndex
            Repeater {
                id: tabViews
                model: tabs
                delegate: BrowserTab {
                    objectName: "browserTab-" + model.key
                    tabKey: model.key
                    provider: browser.provider
                    dapps: browser.dapps
                    url: model.startUrl
                    onConsentWanted: consentDialog.ask(this, id, host)
                    onConfirmationWanted: signingDialog.ask(this, id, method, details)
                }
            }
        }
    }

    VelkorModal {
        id: consentDialog
        objectName: "browserConsentDialog"
        anchors.centerIn: Overlay.overlay
        width: 420
        property var tab: null
        property int requestId: 0
        property string host: ""
        property bool answered: false
        function ask(tab, id, host) {
            consentDialog.tab = tab
            consentDialog.requestId = id
            consentDialog.host = host
            consentDialog.answered = false
            open()
        }
        function reply(granted) {
            if (answered || !tab)
                return
            answered = true
            tab.consented(requestId, granted)
            close()
        }
        onClosed: reply(false)
        headerSettings.title: qsTr("Connect to this site?")
        VelkorBaseText {
            objectName: "browserConsentText"
            width: 380
            x: 20
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("%1 wants to see the address of %2 and ask it to sign.")
                  .arg(consentDialog.host).arg(browser.account ? String(browser.account.name) : "")
        }
        rightButtons: [
            VelkorButton {
                objectName: "browserConsentDeny"
                text: qsTr("Deny")
                type: VelkorBaseButton.Type.Danger
                onClicked: consentDialog.reply(false)
            },
            VelkorButton {
                objectName: "browserConsentAllow"
                text: qsTr("Connect")
                onClicked: consentDialog.reply(true)
            }
        ]
    }

    VelkorModal {
        id: signingDialog
        objectName: "browserSigningDialog"
        anchors.centerIn: Overlay.overlay
        width: 460
        property var tab: null
        property int requestId: 0
        property string method: ""
        property string details: ""
        property bool answered: false
        function ask(tab, id, method, details) {
            signingDialog.tab = tab
            signingDialog.requestId = id
            signingDialog.method = method
            signingDialog.details = details
            signingDialog.answered = false
            open()
        }
        function reply(granted) {
            if (answered || !tab)
                return
            answered = true
            tab.confirmed(requestId, granted)
            close()
        }
        onClosed: reply(false)
        headerSettings.title: method === "eth_sendTransaction" ? qsTr("Send a transaction?")
                                                               : qsTr("Sign this message?")
        VelkorBaseText {
            objectName: "browserSigningDetails"
            width: 420
            x: 20
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: signingDialog.details
        }
        rightButtons: [
            VelkorButton {
                objectName: "browserSigningReject"
                text: qsTr("Reject")
                type: VelkorBaseButton.Type.Danger
                onClicked: signingDialog.reply(false)
            },
            VelkorButton {
                objectName: "browserSigningConfirm"
                text: qsTr("Confirm")
                onClicked: signingDialog.reply(true)
            }
        ]
    }
}
