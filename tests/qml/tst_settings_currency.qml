import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0
import VelkorQ 0.1

import "qrc:/settings"

// Settings offer the currencies the backend keeps formats for, the current
// one marked; a choice is saved at once, and one the backend refuses says
// so in words and leaves the old one marked.
TestCase {
    id: testCase
    name: "SettingsCurrency"
    when: windowShown
    visible: true
    width: 600
    height: 500

    FakeView {
        id: walletSection
        of: "main/wallet_section"
        notOnView: ["saved", "refuses", "known"]
        property string currentCurrency: "USD"
        property var saved: []
        property bool refuses: false
        property string known: ""
        function getAvailableCurrencies() { return known }
        // As the module: a save that works announces the new code.
        function updateCurrency(code) {
            saved = saved.concat([code])
            if (!refuses)
                currentCurrency = code
        }
    }
    Component {
        id: listComponent
        SettingsCurrencyList { width: 600; wallet: walletSection }
    }
    function init() {
        walletSection.currentCurrency = "USD"
        walletSection.saved = []
        walletSection.refuses = false
        walletSection.known = JSON.stringify([
            { code: "CHF", symbol: "CHF", displayDecimals: 2 }, { code: "EUR", symbol: "€", displayDecimals: 2 },
            { code: "JPY", symbol: "¥", displayDecimals: 0 }, { code: "USD", symbol: "$", displayDecimals: 2 }])
    }
    function choices(list) {
        return ["CHF", "EUR", "JPY", "USD"].map(function (code) { return findChild(list, "currency-" + code) })
    }

    function test_theKnownCurrenciesAreOfferedTheCurrentOneMarked() {
        var list = createTemporaryObject(listComponent, testCase)
        var shown = choices(list)
        shown.forEach(function (choice) { verify(choice !== null) })
        compare(shown.map(function (c) { return c.text }), ["CHF", "EUR (€)", "JPY (¥)", "USD ($)"])
        compare(shown.map(function (c) { return c.checked }), [false, false, false, true])
    }

    function test_aChoiceIsSavedAndMarked() {
        var list = createTemporaryObject(listComponent, testCase)
        mouseClick(findChild(list, "currency-EUR"))
        compare(walletSection.saved, ["EUR"])
        compare(choices(list).map(function (c) { return c.checked }), [false, true, false, false])
        verify(!findChild(list, "currencyError").visible)
        // Changed elsewhere (another device): the mark follows.
        walletSection.currentCurrency = "JPY"
        compare(choices(list).map(function (c) { return c.checked }), [false, false, true, false])
    }

    function test_aRefusedChoiceSaysSoAndKeepsTheOldOne() {
        walletSection.refuses = true
        var list = createTemporaryObject(listComponent, testCase)
        mouseClick(findChild(list, "currency-EUR"))
        compare(walletSection.saved, ["EUR"])
        compare(choices(list).map(function (c) { return c.checked }), [false, false, false, true])
        var error = findChild(list, "currencyError")
        verify(error.visible)
        compare(error.text, "EUR could not be saved; amounts stay in USD.")
    }

    function test_noCurrencyKnownSaysSo_data() {
        return [ { tag: "an empty list", known: "[]" }, { tag: "an unreadable answer", known: "{" } ]
    }
    function test_noCurrencyKnownSaysSo(data) {
        walletSection.known = data.known
        var list = createTemporaryObject(listComponent, testCase)
        compare(list.currencies.length, 0)
        verify(findChild(list, "currency-USD") === null)
    }
}
