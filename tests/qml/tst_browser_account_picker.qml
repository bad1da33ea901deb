import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/browser"

// The browser's account picker chooses the account sites see: a row chosen
// with the mouse or the keys becomes the browser's account and the dapps
// address; on opening, the account sites saw last is shown; when the shown
// account is deleted, sites see the one the browser falls back to.
TestCase {
    id: testCase
    name: "BrowserAccountPicker"
    when: windowShown
    visible: true
    width: 600
    height: 400

    ListModel {
        id: walletRows
        ListElement { name: "Main"; address: "0x00000000000000000000000000000000000000A1" }
        ListElement { name: "Savings"; address: "0x00000000000000000000000000000000000000B2" }
        ListElement { name: "Watched"; address: "0x00000000000000000000000000000000000000C3" }
    }
    // The browser's current account: switches by address, the first account
    // for an address the wallet does not hold.
    FakeView {
        id: currentAccount
        of: "main/browser_section/current_account"
        property var name: "Main"
        property var address: "0x00000000000000000000000000000000000000A1"
        signal connectedAccountDeleted()
        function switchAccountByAddress(wanted) {
            var row = 0
            for (var i = 0; i < walletRows.count; ++i) {
                if (walletRows.get(i).address.toLowerCase() === String(wanted).toLowerCase())
                    row = i
            }
            name = walletRows.get(row).name
            address = walletRows.get(row).address
        }
    }
    FakeView {
        id: fakeProvider
        of: "main/browser_section/provider"
        property string dappsAddress: ""
        property var saved: []
        notOnView: ["saved"]
        function setDappsAddress(value) {
            saved = saved.concat([value])
            dappsAddress = value
        }
    }
    Component {
        id: pickerComponent
        BrowserAccountPicker {
            width: 260
            accounts: walletRows
            account: currentAccount
            provider: fakeProvider
        }
    }
    function init() {
        currentAccount.switchAccountByAddress(walletRows.get(0).address)
        fakeProvider.dappsAddress = ""
        fakeProvider.saved = []
    }
    function pickerAt(dappsAddress) {
        fakeProvider.dappsAddress = dappsAddress
        fakeProvider.saved = []
        var picker = createTemporaryObject(pickerComponent, testCase)
        verify(picker !== null)
        return picker
    }

    function test_aRowChosenWithTheMouseIsTheAccountSitesSee() {
        var picker = pickerAt(walletRows.get(0).address)
        compare(picker.displayText, "Main")
        mouseClick(picker)
        var list = picker.control.popup.contentItem
        compare(list.objectName, "browserAccountList")
        tryVerify(function() { return picker.control.popup.opened })
        var row = null
        tryVerify(function() { row = list.itemAtIndex(1); return row !== null })
        mouseClick(row)
        compare(currentAccount.address, walletRows.get(1).address)
        compare(fakeProvider.dappsAddress, walletRows.get(1).address)
        compare(picker.displayText, "Savings")
    }

    function test_theKeysChooseToo() {
        var picker = pickerAt(walletRows.get(0).address)
        picker.control.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(currentAccount.address, walletRows.get(2).address)
        compare(fakeProvider.saved, [walletRows.get(1).address, walletRows.get(2).address])
        compare(picker.displayText, "Watched")
    }

    function test_openingShowsTheAccountSitesSawLast() {
        var picker = pickerAt(walletRows.get(2).address.toLowerCase())
        compare(currentAccount.address, walletRows.get(2).address)
        compare(picker.displayText, "Watched")
        // Saved again in the form the wallet holds it.
        compare(fakeProvider.saved, [walletRows.get(2).address])
    }

    function test_withNoAccountSeenYetTheShownOneIsTaken() {
        pickerAt("")
        compare(fakeProvider.saved, [walletRows.get(0).address])
    }

    function test_anAccountNoLongerHeldGivesWayToTheFirst() {
        var picker = pickerAt("0x00000000000000000000000000000000000000ff")
        compare(currentAccount.address, walletRows.get(0).address)
        compare(fakeProvider.dappsAddress, walletRows.get(0).address)
        currentAccount.switchAccountByAddress(walletRows.get(1).address)
        fakeProvider.setDappsAddress(walletRows.get(1).address)
        // Deleted: the browser falls back to the first account, and so do sites.
        currentAccount.switchAccountByAddress("0x00000000000000000000000000000000000000ee")
        currentAccount.connectedAccountDeleted()
        compare(fakeProvider.dappsAddress, walletRows.get(0).address)
        compare(picker.displayText, "Main")
    }
}
