import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Core 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import "../common"

// The wallet: the header of the selected account (or all of them) with its
// total, and pages for assets with per-chain balances, accounts, networks and
// saved addresses. Reads the wallet views by their context names.
Item {
    id: wallet
    objectName: "walletSection"

    readonly property var section: typeof walletSection !== "undefined" ? walletSection : null
    readonly property var overview: typeof walletSectionOverview !== "undefined" ? walletSectionOverview : null
    readonly property var accounts: typeof walletSectionAccounts !== "undefined" ? walletSectionAccounts : null
    readonly property var assets: typeof walletSectionAssets !== "undefined" ? walletSectionAssets : null
    readonly property var networks: typeof networksModule !== "undefined" ? networksModule : null
    readonly property var collectibles: typeof walletSectionCollectibles !== "undefined" ? walletSectionCollectibles : null
    readonly property var currentCollectible: typeof walletSectionCurrentCollectible !== "undefined" ? walletSectionCurrentCollectible : null
    readonly property var savedAddresses: typeof walletSectionSavedAddresses !== "undefined" ? walletSectionSavedAddresses : null
    property string addressError: ""

    // Every amount of the wallet's pages here is a balance: rounded down,
    // never more than is held.
    function balanceText(amount) {
        return amount ? LocaleUtils.currencyAmountToLocaleString(amount, { rounding: LocaleUtils.roundDown }) : ""
    }
    function saveAddress() {
        var answer = savedAddresses.createOrUpdateSavedAddress(nameInput.text.trim(), addressInput.text.trim(), false, "", "")
        wallet.addressError = answer === "invalid address"
                ? qsTr("This is not a wallet address: it starts with 0x and has 40 hexadecimal digits.")
                : answer
        if (answer === "") { nameInput.text = ""; addressInput.text = "" }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        // Header: one account's name, or "All accounts", over the exact total.
        RowLayout {
            spacing: 16
            VelkorBaseText {
                objectName: "walletHeaderName"
                text: !wallet.overview ? "" : wallet.overview.isAllAccounts ? qsTr("All accounts") : wallet.overview.name
                textFormat: Text.PlainText
                font.pixelSize: Theme.largeTitleFontSize
                font.weight: Font.Medium
            }
            VelkorBaseText {
                objectName: "walletHeaderBalance"
                text: wallet.overview ? wallet.balanceText(wallet.overview.currencyBalance) : ""
                font.pixelSize: Theme.largeTitleFontSize
                color: Theme.palette.primaryColor1
            }
            Item { Layout.fillWidth: true }
            VelkorButton {
                objectName: "allAccountsButton"
                text: qsTr("All accounts")
                size: VelkorBaseButton.Size.Small
                onClicked: wallet.section.setFillterAllAddresses()
            }
            VelkorSwitch {
                objectName: "hideWatchOnlySwitch"
                text: qsTr("Hide watch-only")
                checked: wallet.overview ? wallet.overview.hideWatchAccounts : false
                onToggled: wallet.section.toggleWatchOnlyAccounts()
            }
        }
        VelkorBaseText {
            objectName: "walletTotal"
            text: wallet.section ? qsTr("Wallet total: %1").arg(wallet.balanceText(wallet.section.totalCurrencyBalance)) : ""
            color: Theme.palette.baseColor1
        }

        // Tabs as wide as their names; the bar scrolls when they don't fit.
        VelkorSwitchTabBar {
            id: tabs
            Layout.fillWidth: true
            VelkorSwitchTabButton { objectName: "walletTab-assets"; text: qsTr("Assets"); width: contentItem.implicitWidth + 32 }
            VelkorSwitchTabButton { objectName: "walletTab-collectibles"; text: qsTr("Collectibles"); width: contentItem.implicitWidth + 32 }
            VelkorSwitchTabButton { objectName: "walletTab-accounts"; text: qsTr("Accounts"); width: contentItem.implicitWidth + 32 }
            VelkorSwitchTabButton { objectName: "walletTab-networks"; text: qsTr("Networks"); width: contentItem.implicitWidth + 32 }
            VelkorSwitchTabButton { objectName: "walletTab-saved"; text: qsTr("Saved addresses"); width: contentItem.implicitWidth + 32 }
            VelkorSwitchTabButton { objectName: "walletTab-send"; text: qsTr("Send"); width: contentItem.implicitWidth + 32 }
            VelkorSwitchTabButton { objectName: "walletTab-history"; text: qsTr("History"); width: contentItem.implicitWidth + 32 }
            VelkorSwitchTabButton { objectName: "walletTab-activity"; text: qsTr("Activity"); width: contentItem.implicitWidth + 32 }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            // Assets: the total of each token and its amount chain by chain.
            ListView {
                objectName: "assetsList"
                clip: true
                spacing: 8
                model: wallet.assets ? wallet.assets.assets : null
                delegate: ColumnLayout {
                    width: ListView.view.width
                    // A click opens the token's price and balance history.
                    TapHandler {
                        enabled: !model.loading
                        onTapped: tokenHistory.show(model.symbol, model.name,
                                                    wallet.overview && !wallet.overview.isAllAccounts
                                                    ? wallet.overview.mixedcaseAddress : "")
                    }
                    RowLayout {
                        VelkorBaseText {
                            text: model.loading ? qsTr("Loading…") : model.name + " (" + model.symbol + ")"
                            textFormat: Text.PlainText
                            font.weight: Font.Medium
                        }
                        Item { Layout.fillWidth: true }
                        VelkorBaseText { objectName: "assetBalance"; text: wallet.balanceText(model.enabledNetworkBalance) }
                        VelkorBaseText {
                            objectName: "assetCurrencyBalance"
                            text: wallet.balanceText(model.enabledNetworkCurrencyBalance)
                            color: Theme.palette.baseColor1
                        }
                    }
                    Repeater {
                        model: balances
                        VelkorBaseText {
                            objectName: "chainBalance"
                            Layout.leftMargin: 16
                            text: (wallet.networks ? wallet.networks.all.getNetworkFullName(model.chainId) : model.chainId)
                                  + ": " + wallet.balanceText(model.balance)
                            textFormat: Text.PlainText
                            color: Theme.palette.baseColor1
                        }
                    }
                }
            }

            WalletCollectiblesPage {
                wallet: wallet
            }

            WalletAccountsPage {
                wallet: wallet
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

            // Saved addresses: add (the address checked), edit by saving the
            // same address again, delete.
            ColumnLayout {
                RowLayout {
                    VelkorInput { id: nameInput; objectName: "savedNameInput"; Layout.preferredWidth: 200; placeholderText: qsTr("Name") }
                    VelkorInput { id: addressInput; objectName: "savedAddressInput"; Layout.fillWidth: true; placeholderText: "0x…" }
                    VelkorButton {
                        objectName: "saveAddressButton"
                        text: qsTr("Save")
                        enabled: nameInput.text.trim() !== "" && addressInput.text.trim() !== ""
                        onClicked: wallet.saveAddress()
                    }
                }
                VelkorBaseText {
                    objectName: "savedAddressError"
                    visible: text !== ""
                    text: wallet.addressError
                    textFormat: Text.PlainText
                    color: Theme.palette.dangerColor1
                }
                ListView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: wallet.savedAddresses ? wallet.savedAddresses.model : null
                    delegate: RowLayout {
                        width: ListView.view.width
                        VelkorBaseText { text: model.name; textFormat: Text.PlainText; font.weight: Font.Medium }
                        CopyableText { wrap: false; text: model.address }
                        Item { Layout.fillWidth: true }
                        VelkorButton {
                            text: qsTr("Edit")
                            size: VelkorBaseButton.Size.Small
                            onClicked: { nameInput.text = model.name; addressInput.text = model.address }
                        }
                        VelkorButton {
                            text: qsTr("Delete")
                            type: VelkorBaseButton.Type.Danger
                            size: VelkorBaseButton.Size.Small
                            onClicked: wallet.addressError = wallet.savedAddresses.deleteSavedAddress(model.address, model.ens)
                        }
                    }
                }
            }

            // Send: the selected account's tokens, an amount typed as text,
            // the route and its fees, confirmed with the password. Scrolls
            // when the route's legs and the outcome outgrow the window.
            ScrollView {
                id: sendScroll
                clip: true
                contentWidth: availableWidth
                WalletSendPage {
                    objectName: "walletSendPage"
                    width: sendScroll.availableWidth
                    send: typeof walletSectionSend !== "undefined" ? walletSectionSend : null
                    utils: typeof globalUtils !== "undefined" ? globalUtils : null
                    main: typeof mainModule !== "undefined" ? mainModule : null
                    savedAddresses: wallet.savedAddresses ? wallet.savedAddresses.model : null
                }
            }

            // History of the selected account, pending rows first.
            WalletHistoryPage {
                objectName: "walletHistoryPage"
                history: typeof walletSectionTransactions !== "undefined" ? walletSectionTransactions : null
                address: wallet.overview && !wallet.overview.isAllAccounts ? wallet.overview.mixedcaseAddress : ""
            }

            // Activity over the section's selection.
            WalletActivityPage {
                objectName: "walletActivityPage"
                activity: wallet.section ? wallet.section.activityController : null
            }
        }
    }

    TokenHistoryDialog {
        id: tokenHistory
        anchors.centerIn: parent
        allTokens: typeof walletSectionAllTokens !== "undefined" ? walletSectionAllTokens : null
        currency: wallet.section ? wallet.section.currentCurrency : "USD"
    }

    // The add and edit account dialog, while the section holds one.
    Connections {
        target: wallet.section
        ignoreUnknownSignals: true
        function onDisplayAddAccountPopup() {
            addAccountDialog.failure = ""
            addAccountDialog.module = wallet.section.addAccountModule
            addAccountDialog.open()
        }
        // Comes before the dialog's module is released: stop reading it now.
        function onDestroyAddAccountPopup() {
            addAccountDialog.close()
            addAccountDialog.module = null
        }
    }
    AddAccountDialog {
        id: addAccountDialog
        main: typeof mainModule !== "undefined" ? mainModule : null
    }
}
