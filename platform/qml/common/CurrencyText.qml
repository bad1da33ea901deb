import QtQuick 2.15
import VelkorQ.Core 0.1

// The one way an amount of the user's currency is written: the symbol and
// decimal places of the currency's format, and the number and its symbol
// held together, so an estimate never breaks its unit onto a line of its
// own. A fee (rounded up) and a balance (rounded down) say which they are.
QtObject {
    // The wallet section's view, whose currency formats it follows.
    required property QtObject section
    // The currency's code, the wallet's own unless a screen names another.
    property string currency: section ? section.currentCurrency : ""

    // {amount, symbol, displayDecimals, stripTrailingZeroes} of `value` in
    // the currency's format; a copy, as the prepared amount is replaced at
    // the next ask.
    function formatOf(value) {
        if (section && currency !== "" && typeof section.prepareCurrencyAmount === "function") {
            section.prepareCurrencyAmount(Number(value), currency)
            var prepared = section.getPreparedCurrencyAmount()
            if (prepared && prepared.symbol !== undefined)
                return { amount: Number(value), symbol: prepared.symbol,
                         displayDecimals: prepared.displayDecimals,
                         stripTrailingZeroes: prepared.stripTrailingZeroes }
        }
        return { amount: Number(value), symbol: currency, displayDecimals: 2, stripTrailingZeroes: false }
    }
    // A number of the currency (a double or its decimal text).
    function text(value, rounding) {
        if (value === "" || value === null || value === undefined || !isFinite(Number(value)))
            return ""
        return held(LocaleUtils.currencyAmountToLocaleString(formatOf(value), { rounding: rounding }))
    }
    // An amount that already carries the currency's format (a route's fee
    // in the currency, a price).
    function ofAmount(amount, rounding) {
        return amount ? held(LocaleUtils.currencyAmountToLocaleString(amount, { rounding: rounding })) : ""
    }
    function fee(value) { return text(value, LocaleUtils.roundUp) }
    function feeOf(amount) { return ofAmount(amount, LocaleUtils.roundUp) }

    // The last space, before the symbol, made one that never breaks.
    function held(written) {
        var at = written.lastIndexOf(" ")
        return at < 0 ? written : written.substring(0, at) + "\u00a0" + written.substring(at + 1)
    }
}
