import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/wallet"

// An account the profile cannot lose, its first account derived from its
// seed, offers no Delete on the wallet's accounts page (the wallet settings
// share the rule); every other account does.
TestCase {
    id: testCase
    name: "AccountDelete"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    // Filled by append: the rows carry a "path" and a "walletType" each.
    ListModel {
        id: rows
        dynamicRoles: true
        Component.onCompleted: {
            var base = { colorId: "PRIMARY", emoji: "", keyUid: "k", createdAt: 0, mondrelAccount: false,
                         assetsLoading: false, currencyBalance: null }
            function row(name, address, type, path) {
                var r = { name: name, address: address, walletType: type, path: path }
                for (var key in base) r[key] = base[key]
                return r
            }
            append(row("Main", "0x01", "generated", "m/44'/60'/0'/0/0"))
            append(row("Second", "0x02", "generated", "m/44'/60'/0'/0/1"))
            append(row("Watched", "0x03", "watch", ""))
            append(row("Imported", "0x04", "key", "m"))
            append(row("From a phrase", "0x05", "seed", "m/44'/60'/0'/0/0"))
        }
    }
    FakeView {
        id: fakeAccounts
        of: "main/wallet_section/accounts"
        property var accounts: rows
        function deleteAccount(address) {}
        function updateAccount(address, name, colorId, emoji) {}
    }
    QtObject {
        id: fakeWallet
        property var accounts: fakeAccounts
        property var section: null
        function balanceText(amount) { return "" }
    }
    Component {
        id: accountsPage
        WalletAccountsPage { width: 1000; height: 600; wallet: fakeWallet }
    }

    function test_onlyAnAccountTheProfileCanLoseOffersDelete_data() {
        return [
            { tag: "the profile's first account", address: "0x01", offered: false },
            { tag: "another derived account", address: "0x02", offered: true },
            { tag: "watch-only", address: "0x03", offered: true },
            { tag: "imported key", address: "0x04", offered: true },
            { tag: "another seed phrase's first account", address: "0x05", offered: true }
        ]
    }
    function test_onlyAnAccountTheProfileCanLoseOffersDelete(data) {
        var page = createTemporaryObject(accountsPage, testCase)
        var button = null
        tryVerify(function() { button = findChild(page, "deleteAccount-" + data.address); return button !== null })
        compare(button.visible, data.offered)
    }
}
