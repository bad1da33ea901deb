import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Popups 0.1
import ".."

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
    readonly property var main: typeof mainModule !== "undefined" ? mainModule : null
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
    function answerRequest(accepted) {
        var request = shownRequest
        if (!request)
            return
        shownRequest = null
        consentDialog.closeQuietly()
        signingDialog.closeQuietly()
        provider.answerUserRequest(request.tab, request.payloadMethod, accepted)
    }
    onCurrentViewChanged: refreshRequest()
    Connections {
        target: browser.provider
        ignoreUnknownSignals: true
        function onUserRequestChanged(tab) { browser.refreshRequest() }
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
                }
            }
        }
    }

    component RequestDialog: VelkorModal {
        property bool quiet: false
        readonly property var request: browser.shownRequest
        function closeQuietly() {
            if (!visible)
                return
            quiet = true
            close()
            quiet = false
        }
        anchors.centerIn: Overlay.overlay
        closePolicy: Popup.CloseOnEscape
        // Closed by the person (Escape, the close button): a refusal.
        onAboutToHide: if (!quiet) browser.answerRequest(false)
    }

    // One labelled line of a request; values are the page's own text, shown
    // as plain text.
    component RequestLine: Column {
        property alias label: labelText.text
        property alias value: valueText.text
        property alias valueName: valueText.objectName
        width: parent ? parent.width : 0
        spacing: 2
        visible: valueText.text !== ""
        VelkorBaseText {
            id: labelText
            font.pixelSize: 13
            color: Theme.palette.baseColor1
        }
        VelkorBaseText {
            id: valueText
            width: parent.width
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
        }
    }

    RequestDialog {
        id: consentDialog
        objectName: "browserConsentDialog"
        width: 460
        headerSettings.title: qsTr("Connect to this site?")
        Column {
            x: 20
            width: 420
            topPadding: 12
            bottomPadding: 12
            spacing: 10
            VelkorBaseText {
                objectName: "browserConsentText"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: consentDialog.request
                      ? qsTr("%1 wants to see the address of %2 and ask it to sign.")
                        .arg(consentDialog.request.origin)
                        .arg(browser.account ? String(browser.account.name) : "")
                      : ""
            }
            RequestLine {
                label: qsTr("Site")
                valueName: "browserConsentOrigin"
                value: consentDialog.request ? consentDialog.request.origin : ""
            }
            RequestLine {
                label: qsTr("Account")
                valueName: "browserConsentAccount"
                value: consentDialog.request ? consentDialog.request.account || "" : ""
            }
        }
        rightButtons: [
            VelkorButton {
                objectName: "browserConsentDeny"
                text: qsTr("Deny")
                type: VelkorBaseButton.Type.Danger
                onClicked: browser.answerRequest(false)
            },
            VelkorButton {
                objectName: "browserConsentAllow"
                text: qsTr("Connect")
                onClicked: browser.answerRequest(true)
            }
        ]
    }

    RequestDialog {
        id: signingDialog
        objectName: "browserSigningDialog"
        width: 520
        readonly property bool sending: request !== null && request.kind === "send"
        readonly property var transaction: sending ? request.transaction : null
        readonly property var fee: transaction ? transaction.fee : null
        headerSettings.title: sending ? qsTr("Send a transaction?") : qsTr("Sign this message?")
        function amounts() {
            if (!transaction)
                return ""
            return transaction.amounts.map(function (a) { return a.amount + " " + a.symbol }).join(" + ")
        }
        function feeText() {
            if (!fee)
                return ""
            if (fee.state === "ready")
                return fee.fiat !== "" ? qsTr("At most %1 ETH (%2 %3)").arg(fee.eth).arg(fee.fiat).arg(fee.currency)
                                       : qsTr("At most %1 ETH").arg(fee.eth)
            if (fee.state === "failed")
                return qsTr("Cannot be estimated: %1").arg(fee.error)
            return qsTr("Estimating…")
        }
        // Long messages scroll inside the dialog.
        Flickable {
            x: 20
            implicitWidth: 480
            implicitHeight: Math.min(lines.implicitHeight, 380)
            width: implicitWidth
            height: implicitHeight
            contentHeight: lines.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: VelkorScrollBar {}
            Column {
                id: lines
                width: parent.width
                topPadding: 12
                bottomPadding: 12
                spacing: 10
                RequestLine {
                    label: qsTr("Site")
                    valueName: "browserSigningOrigin"
                    value: signingDialog.request ? signingDialog.request.origin : ""
                }
                RequestLine {
                    label: signingDialog.sending ? qsTr("From") : qsTr("Account")
                    valueName: "browserSigningAccount"
                    value: signingDialog.request ? signingDialog.request.account || "" : ""
                }
                RequestLine {
                    label: signingDialog.request && signingDialog.request.messageIsText
                           ? qsTr("Message") : qsTr("Message (not text, shown as hex)")
                    valueName: "browserSigningMessage"
                    value: signingDialog.request && signingDialog.request.kind === "sign"
                           ? signingDialog.request.message : ""
                }
                RequestLine {
                    label: qsTr("To")
                    valueName: "browserSigningTo"
                    value: signingDialog.transaction
                           ? (signingDialog.transaction.to !== "" ? signingDialog.transaction.to
                                                                   : qsTr("A new contract"))
                           : ""
                }
                RequestLine {
                    label: qsTr("Amount")
                    valueName: "browserSigningAmount"
                    value: signingDialog.amounts()
                }
                RequestLine {
                    label: qsTr("Token contract")
                    valueName: "browserSigningContract"
                    value: signingDialog.transaction ? signingDialog.transaction.contract : ""
                }
                RequestLine {
                    label: qsTr("Chain")
                    valueName: "browserSigningChain"
                    value: signingDialog.transaction
                           ? (signingDialog.transaction.chainName !== ""
                              ? qsTr("%1 (chain %2)").arg(signingDialog.transaction.chainName)
                                                     .arg(signingDialog.transaction.chainId)
                              : qsTr("Chain %1").arg(signingDialog.transaction.chainId))
                           : ""
                }
                RequestLine {
                    label: qsTr("Fee")
                    valueName: "browserSigningFee"
                    value: signingDialog.feeText()
                }
                RequestLine {
                    label: qsTr("Contract data")
                    valueName: "browserSigningData"
                    value: signingDialog.transaction ? signingDialog.transaction.data : ""
                }
            }
        }
        rightButtons: [
            VelkorButton {
                objectName: "browserSigningReject"
                text: qsTr("Reject")
                type: VelkorBaseButton.Type.Danger
                onClicked: browser.answerRequest(false)
            },
            VelkorButton {
                objectName: "browserSigningConfirm"
                text: signingDialog.sending ? qsTr("Send") : qsTr("Sign")
                enabled: !signingDialog.sending
                         || (signingDialog.fee !== null && signingDialog.fee.state === "ready")
                onClicked: browser.answerRequest(true)
            }
        ]
    }

    MondrelPopup {
        id: authPopup
        objectName: "browserAuthPopup"
    }
}
