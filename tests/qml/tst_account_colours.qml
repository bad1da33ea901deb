import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1
import VelkorQ.Core.Theme 0.1

import "qrc:/wallet"

// Each account on the wallet's accounts page shows its own colour, and its
// emoji as the kit's picture; a colour id the palette does not know shows
// the primary colour.
TestCase {
    id: testCase
    name: "AccountColours"
    when: windowShown
    visible: true
    width: 1000
    height: 700

    ListModel {
        id: rows
        dynamicRoles: true
        Component.onCompleted: {
            function row(address, colorId, emoji) {
                return { name: "Account " + address, address: address, walletType: "generated",
                         path: "m/44'/60'/0'/0/1", colorId: colorId, emoji: emoji || "", keyUid: "k", createdAt: 0,
                         mondrelAccount: false, assetsLoading: false, currencyBalance: null }
            }
            append(row("0x01", "PRIMARY"))
            append(row("0x02", "PURPLE", "🌵"))
            append(row("0x03", "MAGENTA"))
            append(row("0x04", "NOT-A-COLOUR"))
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

    function test_eachAccountShowsItsColour_data() {
        return [
            { tag: "primary", address: "0x01", colour: Theme.palette.customisationColors.blue },
            { tag: "purple", address: "0x02", colour: Theme.palette.customisationColors.purple },
            { tag: "magenta", address: "0x03", colour: Theme.palette.customisationColors.magenta },
            { tag: "unknown", address: "0x04", colour: Theme.palette.primaryColor1 }
        ]
    }
    function test_eachAccountShowsItsColour(data) {
        var page = createTemporaryObject(accountsPage, testCase)
        var dot = null
        tryVerify(function() { dot = findChild(page, "accountColour-" + data.address); return dot !== null })
        verify(Qt.colorEqual(dot.color, data.colour), dot.color + " is not " + data.colour)
    }

    function test_anAccountsEmojiIsAPicture() {
        var page = createTemporaryObject(accountsPage, testCase)
        var mark = null
        tryVerify(function() { mark = findChild(page, "accountColour-0x02"); return mark !== null })
        var picture = findChild(mark, "accountEmojiPicture")
        verify(String(picture.source).indexOf("/svg/1f335.svg") > 0, picture.source)
        compare(String(findChild(findChild(page, "accountColour-0x01"), "accountEmojiPicture").source), "")
    }
}
