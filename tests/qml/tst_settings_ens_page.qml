import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

// From the bundle: the page's popup needs the seed words made at build time.
import "qrc:/settings"
import "qrc:/common"

// The ENS page lists the profile's names, one row each: a pending name says
// so and offers nothing yet, a registered one sends its transactions on its
// own chain and tells when it could not be removed.
TestCase {
    id: testCase
    name: "SettingsEnsPage"
    when: windowShown
    visible: true
    width: 960
    height: 640

    ListModel {
        id: names
        ListElement { ensUsername: "alice.velkor.eth"; chainId: 5; isPending: false }
        ListElement { ensUsername: "bob.velkor.eth"; chainId: 1; isPending: true }
    }
    FakeView {
        id: fakeEns
        of: "main/profile_section/ens_usernames"
        notOnView: ["calls", "removes"]
        property int chainId: 1
        property var model: names
        property var calls: []
        property bool removes: false
        function getWalletDefaultAddress() { return "0xa" }
        function releaseEnsEstimate(chainId, name, address) { return 21000 }
        function getGasEthValue(gwei, gas) { return "0.000021" }
        function getCurrentCurrency() { return "USD" }
        function getFiatValue(eth, symbol, fiat) { return "0.04" }
        function getEnsRegisteredAddress() { return "0x00000000000000000000000000000000000000e5" }
        function authenticateAndReleaseEns(chainId, name, address, gas, price, a, b, c) {
            calls.push("release " + chainId + " " + name + " " + gas)
        }
        function setPrefferedEnsUsername(name) { calls.push("prefer " + name) }
        function removeEnsUsername(chainId, name) { calls.push("remove " + chainId + " " + name); return removes }
        signal usernameAvailabilityChecked(string availabilityDuduve)
        signal transactionWasSent(string txResult)
    }
    Component {
        id: pageComponent
        SettingsEnsPage { width: 700; ens: fakeEns; main: null; modules: Modules {} }
    }

    function init() {
        fakeEns.calls = []
        fakeEns.removes = false
    }

    function test_aPendingNameSaysSoAndOffersNothing() {
        var page = createTemporaryObject(pageComponent, testCase)
        var pending = findChild(page, "ensName-bob.velkor.eth")
        compare(pending.title, "bob.velkor.eth")
        compare(pending.subTitle, "Pending…")
        ;["ensPreferButton", "ensSetKeyButton", "ensReleaseButton", "ensRemoveButton"].forEach(function(name) {
            compare(findChild(pending, name).visible, false, name)
        })
    }

    function test_aNamesButtonsActOnItOnItsChain() {
        var page = createTemporaryObject(pageComponent, testCase)
        var alice = findChild(page, "ensName-alice.velkor.eth")
        compare(alice.subTitle, "")
        mouseClick(findChild(alice, "ensPreferButton"))
        // Release goes through its review first.
        mouseClick(findChild(alice, "ensReleaseButton"))
        var review = findChild(page, "ensReview")
        tryVerify(function() { return review.opened })
        review.confirm()
        mouseClick(findChild(alice, "ensRemoveButton"))
        compare(fakeEns.calls, ["prefer alice.velkor.eth", "release 5 alice.velkor.eth 21000",
                                "remove 5 alice.velkor.eth"])
        compare(findChild(page, "ensOutcome").text, "The name could not be removed.")
    }

    function test_aCheckThatFailedSaysSo() {
        var page = createTemporaryObject(pageComponent, testCase)
        page.checking = true
        fakeEns.usernameAvailabilityChecked("")
        compare(page.checking, false)
        compare(findChild(page, "ensAvailability").text, "The name could not be checked.")
        fakeEns.usernameAvailabilityChecked("taken")
        compare(findChild(page, "ensAvailability").text, "This name is taken by someone else.")
    }
}
