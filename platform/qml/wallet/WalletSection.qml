import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Core.Theme 0.1
import "../common"

// The wallet: the header of the selected account (or all of them) with its
// total, and pages for assets with per-chain balances, accounts, networks and
// saved addresses. Reads the wallet views by their context names. A balance
// the chains could not give is not shown as a zero: it says so, or that it is
// the last one known.
Item {
    id: wallet
    objectName: "walletSection"

    // The wallet's views, and those of other sections its pages use.
    required property Modules modules
    readonly property QtObject section: modules.wallet
    readonly property QtObject overview: modules.walletOverview
    readonly property QtObject accounts: modules.walletAccounts
    readonly property QtObject assets: modules.walletAssets
    readonly property QtObject networks: modules.networks
    readonly property QtObject collectibles: modules.walletCollectibles
    readonly property QtObject currentCollectible: modules.walletCurrentCollectible
    readonly property QtObject savedAddresses: modules.walletSavedAddresses

    // 0 assets, 1 collectibles, 2 accounts, 3 networks, 4 saved addresses,
    // 5 send, 6 history, 7 activity.
    function showTab(index) { tabs.currentIndex = index }
    // The send page, filled in as asked (WalletSendPage.start); the page is
    // made when first shown.
    function openSend(request) {
        showTab(5)
        sendPage.item.form.start(request || {})
    }
    // One account's history, at a transaction a flow sent.
    function showTransaction(address, txHash) {
        if (section && address !== "")
            section.setFilterAddress(address)
        // The history page is made when first shown.
        showTab(6)
        historyPage.item.highlightedHash = txHash
    }
    // Whose balance history a token's dialog shows: the account on show, or
    // under "All accounts" the one account there is; "" where there are more.
    function historyAddress() {
        if (wallet.overview && !wallet.overview.isAllAccounts)
            return wallet.overview.mixedcaseAddress
        var accounts = wallet.accounts ? wallet.accounts.accounts : null
        return accounts && accounts.rowCount() === 1 ? String(ModelUtils.get(accounts, 0, "address")) : ""
    }
    // The token's price and balance history, in its dialog (made at the first).
    function showTokenHistory(symbol, name, address) {
        tokenHistory.active = true
        tokenHistory.item.show(symbol, name, address)
    }
    // Every amount of the wallet's pages here is a balance: rounded down,
    // never more than is held.
    function balanceText(amount) {
        return amount ? LocaleUtils.currencyAmountToLocaleString(amount, { rounding: LocaleUtils.roundDown }) : ""
    }
    function isZero(amount) {
        return !amount || (typeof amount.amountText === "string" ? /^0*(\.0*)?$/.test(amount.amountText)
                                                                  : Number(amount.amount) === 0)
    }
    // A balance read while its chains (or, in the currency, the prices)
    // could not be reached: the last known, or in words why none is known
    // rather than a zero.
    function heldText(amount, unreachable, unknown) {
        if (!unreachable)
            return balanceText(amount)
        return isZero(amount) ? unknown : qsTr("%1 (last known)").arg(balanceText(amount))
    }
    // The wallet's totals leave out what the chains down hold. `brief` for
    // the header, which is one line: a total not known says only that, and
    // of the chains down only how many; the banner above names them.
    function totalText(amount, currency, brief) {
        if (providers.allChainsDown)
            return heldText(amount, true, brief ? qsTr("not known") : qsTr("not known while the chains cannot be reached"))
        if (currency && providers.marketDown)
            return heldText(amount, true, brief ? qsTr("not known") : qsTr("not known while prices cannot be fetched"))
        // The header names one chain down; of more it says how many.
        var down = providers.downChainIds
        if (down.length > 1 && brief)
            return qsTr("%1 (without %n chain(s))", "", down.length).arg(balanceText(amount))
        if (down.length > 0)
            return qsTr("%1 (without %2)").arg(balanceText(amount)).arg(providers.namesOf(down))
        return balanceText(amount)
    }
    // Whether every chain of a token's balances is down.
    function allDown(balances) {
        if (providers.allChainsDown)
            return true
        var count = balances ? balances.rowCount() : 0
        for (var i = 0; i < count; ++i) {
            if (!providers.chainDown(ModelUtils.get(balances, i, "chainId")))
                return false
        }
        return count > 0
    }

    ProviderState { id: providers; modules: wallet.modules }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        // Header: one account's name, or "All accounts", over the exact total.
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            // Neither widens the page: a name past a third of it is cut at
            // its end; where the row is short the switch's words wrap
            // first, then a long total.
            VelkorBaseText {
                objectName: "walletHeaderName"
                Layout.maximumWidth: Math.round(parent.width / 3)
                elide: Text.ElideRight
                text: !wallet.overview ? "" : wallet.overview.isAllAccounts ? qsTr("All accounts") : wallet.overview.name
                textFormat: Text.PlainText
                font.pixelSize: Theme.largeTitleFontSize
                font.weight: Font.Medium
            }
            VelkorBaseText {
                id: headerBalance
                objectName: "walletHeaderBalance"
                Layout.fillWidth: true
                // Measured apart: a wrapped text's own width is its wrapped one.
                Layout.minimumWidth: Math.min(Math.ceil(balanceWords.advanceWidth) + 1, Math.round(parent.width / 4))
                TextMetrics { id: balanceWords; font: headerBalance.font; text: headerBalance.text }
                wrapMode: Text.Wrap
                text: wallet.overview ? wallet.totalText(wallet.overview.currencyBalance, true, true) : ""
                font.pixelSize: Theme.largeTitleFontSize
                color: Theme.palette.primaryColor1
            }
            VelkorButton {
                objectName: "allAccountsButton"
                text: qsTr("All accounts")
                size: VelkorBaseButton.Size.Small
                onClicked: wallet.section.setFillterAllAddresses()
            }
            VelkorSwitch {
                id: hideWatchOnly
                objectName: "hideWatchOnlySwitch"
                // Its words on one line where there is room, else down to its
                // longest word.
                readonly property real chrome: indicator.width + spacing + leftPadding + rightPadding + 1
                readonly property real unwrappedWidth: Math.ceil(switchWords.advanceWidth) + chrome
                readonly property real longestWordWidth: {
                    var metrics = switchFont.font.pixelSize > 0 ? switchFont : null // measured again at each text size
                    return Math.ceil(Math.max.apply(null, text.split(" ").map(function(word) {
                        return metrics ? metrics.advanceWidth(word) : 0
                    }))) + chrome
                }
                TextMetrics { id: switchWords; font: hideWatchOnly.font; text: hideWatchOnly.text }
                FontMetrics { id: switchFont; font: hideWatchOnly.font }
                Layout.fillWidth: true
                Layout.preferredWidth: unwrappedWidth
                Layout.maximumWidth: unwrappedWidth
                Layout.minimumWidth: longestWordWidth
                text: qsTr("Hide watch-only")
                checked: wallet.overview ? wallet.overview.hideWatchAccounts : false
                onToggled: wallet.section.toggleWatchOnlyAccounts()
            }
        }
        // Under one account, the whole wallet's: under all of them the
        // header says it already.
        VelkorBaseText {
            objectName: "walletTotal"
            visible: !wallet.overview || !wallet.overview.isAllAccounts
            text: wallet.section ? qsTr("Wallet total: %1").arg(wallet.totalText(wallet.section.totalCurrencyBalance, true)) : ""
            color: Theme.palette.baseColor1
        }

        // Tabs as wide as their names with room around them; that room
        // narrows before the bar must scroll (large text, small window).
        VelkorSwitchTabBar {
            id: tabs
            Layout.fillWidth: true
            readonly property real names: {
                var sum = 0
                for (var i = 0; i < contentChildren.length; ++i)
                    sum += contentChildren[i].contentItem ? contentChildren[i].contentItem.implicitWidth : 0
                return sum
            }
            readonly property real room: count > 0 ? Math.max(12, Math.min(32, Math.floor((availableWidth - names) / count))) : 32
            VelkorSwitchTabButton { objectName: "walletTab-assets"; text: qsTr("Assets"); width: contentItem.implicitWidth + tabs.room }
            VelkorSwitchTabButton { objectName: "walletTab-collectibles"; text: qsTr("Collectibles"); width: contentItem.implicitWidth + tabs.room }
            VelkorSwitchTabButton { objectName: "walletTab-accounts"; text: qsTr("Accounts"); width: contentItem.implicitWidth + tabs.room }
            VelkorSwitchTabButton { objectName: "walletTab-networks"; text: qsTr("Networks"); width: contentItem.implicitWidth + tabs.room }
            VelkorSwitchTabButton { objectName: "walletTab-saved"; text: qsTr("Saved addresses"); width: contentItem.implicitWidth + tabs.room }
            VelkorSwitchTabButton { objectName: "walletTab-send"; text: qsTr("Send"); width: contentItem.implicitWidth + tabs.room }
            VelkorSwitchTabButton { objectName: "walletTab-history"; text: qsTr("History"); width: contentItem.implicitWidth + tabs.room }
            VelkorSwitchTabButton { objectName: "walletTab-activity"; text: qsTr("Activity"); width: contentItem.implicitWidth + tabs.room }
        }

        // The tabs past the first few are made when first shown.
        StackLayout {
            id: pageStack
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            WalletAssetsPage {
                wallet: wallet
                providers: providers
            }

            Loader {
                id: collectiblesPage
                // Inside the page its own "wallet" would hide the section's id.
                readonly property Item sectionPage: wallet
                active: pageStack.currentIndex === 1 || status === Loader.Ready
                sourceComponent: WalletCollectiblesPage {
                    wallet: collectiblesPage.sectionPage
                }
            }

            Loader {
                id: accountsPage
                // Inside the page its own "wallet" would hide the section's id.
                readonly property Item sectionPage: wallet
                active: pageStack.currentIndex === 2 || status === Loader.Ready
                sourceComponent: WalletAccountsPage {
                    wallet: accountsPage.sectionPage
                }
            }

            // Networks: a switch per chain of the current mode.
            ColumnLayout {
                VelkorBaseText {
                    text: wallet.networks && wallet.networks.areTestNetworksEnabled ? qsTr("Test networks") : qsTr("Main networks")
                    font.weight: Font.Medium
                }
                Repeater {
                    model: wallet.networks ? wallet.networks.all : null
                    VelkorSwitch {
                        objectName: "networkSwitch" + model.chainId
                        text: model.chainName
                        checked: model.isEnabled
                        onToggled: wallet.networks.toggleNetwork(model.chainId)
                    }
                }
                Item { Layout.fillHeight: true }
            }

            // Saved addresses: add, edit, delete.
            WalletSavedAddressesPage { savedAddresses: wallet.savedAddresses }

            // Send: the selected account's tokens, an amount typed as text,
            // the route and its fees, confirmed with the password. Scrolls
            // when the route's legs and the outcome outgrow the window.
            Loader {
                id: sendPage
                active: pageStack.currentIndex === 5 || status === Loader.Ready
                sourceComponent: ScrollView {
                    id: sendScroll
                    readonly property Item form: sendForm
                    clip: true
                    contentWidth: availableWidth
                    // The form opens at its top, wherever the last send left it.
                    Connections {
                        target: pageStack
                        function onCurrentIndexChanged() {
                            if (pageStack.currentIndex === 5)
                                sendScroll.contentItem.contentY = 0
                        }
                    }
                    WalletSendPage {
                        id: sendForm
                        objectName: "walletSendPage"
                        width: sendScroll.availableWidth
                        modules: wallet.modules
                        savedAddresses: wallet.savedAddresses ? wallet.savedAddresses.model : null
                    }
                }
            }

            // History of the selected account, pending rows first.
            Loader {
                id: historyPage
                active: pageStack.currentIndex === 6 || status === Loader.Ready
                sourceComponent: WalletHistoryPage {
                    objectName: "walletHistoryPage"
                    history: wallet.modules.walletTransactions
                    walletView: wallet.section
                    address: wallet.overview && !wallet.overview.isAllAccounts ? wallet.overview.mixedcaseAddress : ""
                    accounts: wallet.accounts ? wallet.accounts.accounts : null
                    savedAddresses: wallet.savedAddresses ? wallet.savedAddresses.model : null
                    networks: wallet.networks ? wallet.networks.all : null
                    prices: wallet.assets ? wallet.assets.assets : null
                }
            }

            // Activity over the section's selection.
            Loader {
                active: pageStack.currentIndex === 7 || status === Loader.Ready
                sourceComponent: WalletActivityPage {
                    objectName: "walletActivityPage"
                    activity: wallet.section ? wallet.section.activityController : null
                    accounts: wallet.accounts ? wallet.accounts.accounts : null
                    savedAddresses: wallet.savedAddresses ? wallet.savedAddresses.model : null
                    networks: wallet.networks ? wallet.networks.all : null
                }
            }
        }
    }

    Loader {
        id: tokenHistory
        // The popup sizes and places itself by its parent: the page.
        anchors.fill: parent
        active: false
        sourceComponent: TokenHistoryDialog {
            anchors.centerIn: parent
            allTokens: wallet.modules.walletAllTokens
            section: wallet.section
            currency: wallet.section ? wallet.section.currentCurrency : "USD"
        }
    }

    // The add and edit account dialog, while the section holds one.
    Connections {
        target: wallet.section
        ignoreUnknownSignals: true
        function onDisplayAddAccountPopup() {
            addAccountDialog.active = true
            var dialog = addAccountDialog.item
            dialog.failure = ""
            dialog.module = wallet.section.addAccountModule
            dialog.open()
        }
        // Comes before the dialog's module is released: stop reading it now.
        function onDestroyAddAccountPopup() {
            var dialog = addAccountDialog.item
            if (!dialog)
                return
            dialog.close()
            dialog.module = null
        }
    }
    // Made when it first opens.
    Loader {
        id: addAccountDialog
        anchors.fill: parent
        active: false
        sourceComponent: AddAccountDialog {
            main: wallet.modules.main
        }
    }
}
