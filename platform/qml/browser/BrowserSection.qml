import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtWebEngine 1.10
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import "../common"
import "../common/TransactionErrors.js" as Errors
import "Addresses.js" as Addresses
import "../mondrel"

// The web3 browser: tabs, the address bar with navigation, the bookmarks
// bar, the account pages see, and the consent and signing dialogs, which
// show the current tab's one request at a time. A transaction sent for a
// page is told in words once the chain has it, or why it was not.
Item {
    id: browser
    objectName: "browserSection"

    // The browser's views, and the wallet's that a site's requests use.
    required property Modules modules
    readonly property QtObject section: modules.browser
    readonly property QtObject provider: modules.provider
    readonly property QtObject bookmarks: modules.bookmarks
    readonly property QtObject dapps: modules.dappPermissions
    readonly property QtObject account: modules.browserAccount
    readonly property QtObject main: modules.main
    readonly property var currentView: tabViews.count > 0 && tabBar.currentIndex >= 0
                                       ? tabViews.itemAt(tabBar.currentIndex) : null
    property int nextTab: 1
    readonly property alias webProfile: webProfile
    property string addressError: ""

    function openUrl(text) {
        var url = Addresses.typedAddress(text)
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

    Component.onCompleted: {
        // Every request of a page (frames, images, styles, fetches,
        // WebSockets) passes the rule its navigations pass, before the
        // first page loads.
        if (provider)
            provider.filterPageRequests(webProfile)
        if (section && section.homePage !== "")
            newTab(section.homePage)
    }

    Connections {
        target: browser.section
        ignoreUnknownSignals: true
        function onOpenUrl(url) { browser.newTab(url) }
    }

    // The one request the current tab shows. Another request never takes
    // its place while it is open: the bridge shows a tab's requests one at a
    // time, and a background tab's wait until it is the current one.
    property var shownRequest: null
    function refreshRequest() {
        var text = provider && currentView ? provider.userRequest(currentView.tabKey) : ""
        var next = text !== "" ? JSON.parse(text) : null
        if (next && shownRequest && next.tab === shownRequest.tab
                && next.payloadMethod === shownRequest.payloadMethod) {
            shownRequest = next  // the same request, its fee known by now
            return
        }
        shownRequest = next
        consentDialog.closeQuietly()
        signingDialog.closeQuietly()
        if (next)
            (next.kind === "connect" ? consentDialog : signingDialog).open()
    }
    // The transaction confirmed last, until its answer: {payloadMethod, from}.
    property var sentRequest: null
    // What it came to belongs to the page that sent it, shown while that
    // page is: a reload or another page of its tab counts as another page.
    property string outcomeTab: ""
    property int outcomePage: -1
    readonly property bool outcomeHere: currentView !== null && currentView.tabKey === outcomeTab
                                        && currentView.page === outcomePage
    // Why a request came to nothing; what its transaction came to is the
    // follower's, as on the send page.
    property string outcome: ""
    property bool outcomeFailed: false
    property string outcomeFrom: ""
    readonly property string outcomeHash: sent.firstHash
    readonly property alias sent: sent
    TransferFollower { id: sent }
    function showOutcome(result) {
        var answer = {}
        try { answer = JSON.parse(result) } catch (e) { answer = {} }
        outcomeFrom = sentRequest.from
        sentRequest = null
        var hash = answer && typeof answer.result === "string" && answer.result.indexOf("0x") === 0 ? answer.result : ""
        outcomeFailed = hash === ""
        // One transaction: its receipt is known by the hash alone.
        sent.follow(hash !== "" ? { "0": [hash] } : {})
        var error = answer && answer.error ? answer.error : {}
        outcome = hash !== "" ? ""
                : error.code === 4001 ? Errors.inWords("cancelled")
                : Errors.inWords(error.message)
    }
    function answerRequest(accepted) {
        var request = shownRequest
        if (!request)
            return
        shownRequest = null
        if (accepted && request.kind === "send") {
            sentRequest = { payloadMethod: request.payloadMethod, from: request.account || "" }
            // "<tab>/<page>/<id>", as the tab names its requests.
            outcomeTab = request.tab
            outcomePage = parseInt(String(request.payloadMethod).split("/")[1])
            outcome = ""
            sent.clear()
        }
        consentDialog.closeQuietly()
        signingDialog.closeQuietly()
        provider.answerUserRequest(request.tab, request.payloadMethod, accepted)
    }
    onCurrentViewChanged: refreshRequest()
    // The chain's receipt of the transaction sent last ends its wait.
    Connections {
        target: browser.modules.walletSend
        ignoreUnknownSignals: true
        function onTransactionMined(txResult) {
            var receipt = {}
            try { receipt = JSON.parse(txResult) } catch (e) { return }
            sent.receive(receipt)
        }
    }
    Connections {
        target: browser.provider
        ignoreUnknownSignals: true
        function onUserRequestChanged(tab) { browser.refreshRequest() }
        function onPostMessageResult(payloadMethod, result, chainId) {
            if (browser.sentRequest && payloadMethod === browser.sentRequest.payloadMethod)
                browser.showOutcome(result)
        }
    }
    // A confirmed request's password: the shell's authentication popup, shown
    // while the bridge waits for it.
    Connections {
        target: browser.main
        ignoreUnknownSignals: true
        function onDisplayMondrelSharedModuleFlow() {
            if (!browser.provider || !browser.provider.awaitingPassword)
                return
            authPopup.flow = browser.main.mondrelSharedModule
            authPopup.open()
        }
        // Comes before the popup module is released: stop reading it now.
        function onDestroyMondrelSharedModuleFlow() {
            if (authPopup.flow === null)
                return
            authPopup.close()
            authPopup.flow = null
        }
    }

    // Every tab keeps its cookies, cache, storage and visited links in the
    // logged-in profile's own folder of the data folder, never in a store
    // shared with another profile; with no profile nothing goes to disk.
    WebEngineProfile {
        id: webProfile
        readonly property string folder: browser.section ? browser.section.storagePath : ""
        offTheRecord: folder === ""
        storageName: browser.section ? browser.section.storageName : ""
        persistentStoragePath: folder
        cachePath: folder !== "" ? folder + "/cache" : ""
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
                valid: browser.addressError === ""
                text: browser.currentView ? browser.currentView.url.toString() : ""
                onKeyPressed: function(event) {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                        browser.openUrl(addressField.text)
                }
            }
            BookmarkStar {
                bookmarks: browser.bookmarks
                url: browser.currentView ? browser.currentView.url.toString() : ""
                title: browser.currentView ? browser.currentView.title : ""
            }
            BrowserAccountPicker {
                Layout.preferredWidth: 220
                accounts: browser.modules.walletAccounts ? browser.modules.walletAccounts.accounts : null
                account: browser.account
                provider: browser.provider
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

        TransactionOutcome {
            objectName: "browserOutcome"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            text: !browser.outcomeHere ? "" : sent.text !== "" ? sent.text : browser.outcome
            failed: sent.text !== "" ? sent.failed : browser.outcomeFailed
            address: browser.outcomeFrom
            txHash: browser.outcomeHash
        }

        BookmarksBar {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            bookmarks: browser.bookmarks
            provider: browser.provider
            onOpenRequested: browser.openUrl(url)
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
                    profile: webProfile
                    provider: browser.provider
                    dapps: browser.dapps
                    url: model.startUrl
                }
            }
        }
    }

    ConsentDialog {
        id: consentDialog
        request: browser.shownRequest
        accountName: browser.account ? String(browser.account.name) : ""
        onAnswered: browser.answerRequest(accepted)
    }
    SigningDialog {
        id: signingDialog
        modules: browser.modules
        request: browser.shownRequest
        onAnswered: browser.answerRequest(accepted)
    }

    MondrelPopup {
        id: authPopup
        objectName: "browserAuthPopup"
    }
}
