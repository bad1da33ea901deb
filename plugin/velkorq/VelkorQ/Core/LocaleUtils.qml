pragma Singleton

import QtQuick 2.15
import Qt.labs.settings 1.1
import Qt.labs.platform 1.1 as Platform

// Locale-aware numbers, currency amounts, dates and times, with the user's
// 12- or 24-hour choice.
QtObject {
    id: root

    // The locale in which users type amounts.
    readonly property var userInputLocale: Qt.locale("en_US")

    // The app sets no organisation name, so Qt's default settings store would
    // keep nothing: the choice lives in a file of its own in the user's
    // config folder.
    readonly property Settings settings: Settings {
        fileName: root.d.settingsFile
        category: "Locale"
        property bool timeFormatUsesDefaults: true
        property bool timeFormatUses24Hours: root.is24hTimeFormatDefault()
    }

    readonly property QtObject d: QtObject {
        readonly property string settingsFile: {
            var folder = Platform.StandardPaths.writableLocation(Platform.StandardPaths.ConfigLocation)
            return decodeURIComponent(String(folder).replace(/^file:\/\//, "")) + "/Velkor/LocaleUtils.conf"
        }
        readonly property var amPmFormatChars: ["AP", "A", "ap", "a"]
        readonly property int msInADay: 86400000
        property var nonDigitsRegex: null
        // Changed in place, never reassigned: the bindings that read it
        // must not depend on it.
        readonly property var relativeTimes: ({ entries: {}, count: 0, dayStart: 0, dayEnd: 0 })
        property string nonDigitsLocale: ""

        function toDate(value) {
            if (value === undefined || value === null)
                return new Date()
            if (value instanceof Date)
                return value
            return new Date(value)
        }

        // The local midnight that began the day of `nowMs`. Asking a date for
        // its local day costs microseconds in JS, so the day's bounds are
        // kept and worked out again only once the clock has left them.
        function dayOf(nowMs) {
            var kept = relativeTimes
            if (nowMs < kept.dayStart || nowMs >= kept.dayEnd) {
                var start = new Date(nowMs)
                start.setHours(0, 0, 0, 0)
                var end = new Date(start.getTime())
                end.setDate(end.getDate() + 1)
                kept.dayStart = start.getTime()
                kept.dayEnd = end.getTime()
            }
            return kept.dayStart
        }

        // The relative text of `value` as seen at `now`.
        function relativeTimestamp(value, now) {
            var days = root.daysBetween(value, now)
            var time = value.toLocaleTimeString(root.appLocale(), fixupTimeFormatString(root.appLocale().timeFormat(Locale.ShortFormat)))
            if (days < 1)
                return qsTr("Today %1").arg(time)
            if (days < 2)
                return qsTr("Yesterday %1").arg(time)
            if (days < 7)
                return qsTr("%1 %2").arg(root.wordsLocale().standaloneDayName(value.getDay(), Locale.ShortFormat)).arg(time)
            var pattern = fixupTimeFormatString(root.appLocale().dateTimeFormat(Locale.ShortFormat))
            if (value.getFullYear() === now.getFullYear())
                pattern = pattern.replace(/([.\s])?\b(y+)\b/g, "")
            else
                pattern = withLongYear(pattern)
            return value.toLocaleString(root.appLocale(), pattern)
        }

        function hasAmPm(format) {
            return amPmFormatChars.some(function(marker) { return format.indexOf(marker) >= 0 })
        }

        function fixupTimeFormatString(format) {
            if (root.settings.timeFormatUsesDefaults)
                return format
            if (root.settings.timeFormatUses24Hours)
                return format.replace(/\b(a|ap)\b/gi, "").replace(/h/g, "H")
            var twelve = format.replace(/H/g, "h")
            return hasAmPm(twelve) ? twelve : twelve + " ap"
        }

        function withLongYear(format) {
            return format.indexOf("yyyy") >= 0 ? format : format.replace("yy", "yyyy")
        }

        // Amounts are formatted on their decimal digits, so that nothing is
        // lost to a double: exact amounts arrive as decimal text ("123.456",
        // or with an exponent), estimates as numbers.
        readonly property var decimalPattern: /^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$/

        // {negative, whole, fraction} of a decimal text; an exponent is moved
        // into the digits.
        function textToParts(text) {
            text = String(text).trim()
            var negative = text.charAt(0) === "-"
            if (negative || text.charAt(0) === "+")
                text = text.substring(1)
            var exponent = 0
            var e = text.search(/[eE]/)
            if (e >= 0) {
                exponent = parseInt(text.substring(e + 1), 10)
                text = text.substring(0, e)
            }
            var point = text.indexOf(".")
            var whole = point < 0 ? text : text.substring(0, point)
            var fraction = point < 0 ? "" : text.substring(point + 1)
            if (exponent > 0) {
                while (fraction.length < exponent)
                    fraction += "0"
                whole += fraction.substring(0, exponent)
                fraction = fraction.substring(exponent)
            } else if (exponent < 0) {
                while (whole.length < -exponent)
                    whole = "0" + whole
                fraction = whole.substring(whole.length + exponent) + fraction
                whole = whole.substring(0, whole.length + exponent)
            }
            whole = whole.replace(/^0+(?=[0-9])/, "")
            return { negative: negative, whole: whole === "" ? "0" : whole, fraction: fraction }
        }

        // A double's digits. Fifteen significant digits are all a double
        // holds for sure: what lies beyond is noise of the arithmetic that
        // made it (0.1 + 0.2), which must not round a fee up a whole unit.
        function numberToParts(num) {
            return textToParts(String(Number(Number(num).toPrecision(15))))
        }

        // The value divided by 10^places, still exact.
        function shiftLeft(parts, places) {
            var whole = parts.whole
            while (whole.length <= places)
                whole = "0" + whole
            return { negative: parts.negative, whole: whole.substring(0, whole.length - places),
                     fraction: whole.substring(whole.length - places) + parts.fraction }
        }

        // Exactly `places` fraction digits, rounded once on the digits: down
        // (towards zero), up (away from zero) or half up (a half away from
        // zero).
        function roundParts(parts, places, rounding) {
            var fraction = parts.fraction
            while (fraction.length <= places)
                fraction += "0"
            var rest = fraction.substring(places)
            var carry = rounding === root.roundUp ? /[1-9]/.test(rest)
                      : rounding === root.roundDown ? false
                      : rest.charAt(0) >= "5"
            var digits = (parts.whole + fraction.substring(0, places)).split("")
            if (carry) {
                var i = digits.length - 1
                while (i >= 0 && digits[i] === "9") {
                    digits[i] = "0"
                    --i
                }
                if (i < 0)
                    digits.unshift("1")
                else
                    digits[i] = String(Number(digits[i]) + 1)
            }
            var all = digits.join("")
            var whole = all.substring(0, all.length - places).replace(/^0+(?=[0-9])/, "")
            return { negative: parts.negative, whole: whole === "" ? "0" : whole,
                     fraction: all.substring(all.length - places) }
        }

        function isZeroParts(parts) {
            return /^0*$/.test(parts.whole) && /^0*$/.test(parts.fraction)
        }

        function localizedDigits(text, locale) {
            var zero = locale.zeroDigit
            if (!zero || zero === "0")
                return text
            var base = zero.charCodeAt(0)
            return text.replace(/[0-9]/g, function(digit) { return String.fromCharCode(base + Number(digit)) })
        }

        function partsToLocaleString(parts, locale) {
            var whole = parts.whole
            var grouped = ""
            while (whole.length > 3) {
                grouped = locale.groupSeparator + whole.substring(whole.length - 3) + grouped
                whole = whole.substring(0, whole.length - 3)
            }
            var text = whole + grouped
            if (parts.fraction.length > 0)
                text += locale.decimalPoint + parts.fraction
            var sign = parts.negative && !isZeroParts(parts) ? locale.negativeSign : ""
            return sign + localizedDigits(text, locale)
        }

        // The number part of currencyAmountToLocaleString: below the smallest
        // shown value a "<" bound, from 12 to 20 integer digits billions, from 7
        // no decimals, else at most 11 digits; all of it decided and rounded
        // on the digits.
        function partsToAmountString(parts, decimals, rounding, rawAmount, locale) {
            var minimum = shiftLeft({ negative: false, whole: "1", fraction: "" }, decimals)
            if (!parts.negative && !isZeroParts(parts) && !rawAmount && /^0*$/.test(parts.whole)
                    && /^0*$/.test(parts.fraction.substring(0, decimals)))
                return { text: "<" + partsToLocaleString(roundParts(minimum, decimals, rounding), locale), billions: false }
            var length = parts.whole.length
            // Billions only while they are a short number themselves: 51
            // digits before a "B" read as a small amount cut short, so a
            // larger amount is shown whole.
            if (length > 11 && length <= 20 && !rawAmount)
                return { text: partsToLocaleString(roundParts(shiftLeft(parts, 9), 2, rounding), locale), billions: true }
            var places = length > 6 ? 0 : Math.min(decimals, Math.max(0, 11 - length))
            return { text: partsToLocaleString(roundParts(parts, places, rounding), locale), billions: false }
        }

        // Every digit the value has: no rounding at all.
        function partsToFullString(parts, locale) {
            var fraction = parts.fraction.replace(/0+$/, "")
            return partsToLocaleString({ negative: parts.negative, whole: parts.whole, fraction: fraction }, locale)
        }
    }

    // How an amount is rounded for display, said at every call: balances
    // down (never more than is there), fees up (never less than is paid),
    // other amounts half up.
    readonly property string roundDown: "down"
    readonly property string roundUp: "up"
    readonly property string roundHalfUp: "halfUp"

    // --- numbers ---

    function integralPartLength(num) {
        num = Math.abs(num)
        if (num < 1)
            return 1
        if (num >= 1e21) {
            var parts = num.toExponential().split("e")
            return parts[0].split(".")[0].length + parseInt(parts[1])
        }
        return Math.round(num).toString().length
    }

    function fractionalPartLength(num) {
        if (Number.isInteger(num))
            return 0
        var abs = Math.abs(num)
        if (abs < 1e-6) {
            var parts = abs.toExponential().split("e-")
            var fraction = parts[0].split(".")[1]
            return (fraction ? fraction.length : 0) + parseInt(parts[1])
        }
        if (num >= 1e21)
            return 0
        var text = num.toString()
        var point = text.indexOf(".")
        return point < 0 ? 0 : text.length - point - 1
    }

    function stripTrailingZeroes(numStr, locale) {
        var pattern = locale.decimalPoint === "." ? /(\.[0-9]*[1-9])0+$|\.0*$/ : /(\,[0-9]*[1-9])0+$|\,0*$/
        return numStr.replace(pattern, "$1")
    }

    function numberToLocaleString(num, precision = -1, locale = null) {
        locale = locale || root.appLocale()
        if (precision === -1)
            precision = fractionalPartLength(num)
        return num.toLocaleString(locale, "f", precision)
    }

    function numberFromLocaleString(num, locale = null) {
        locale = locale || root.appLocale()
        try {
            return Number.fromLocaleString(locale, num)
        } catch (e) {
            return NaN
        }
    }

    function getLocalizedDigitsCount(str, locale = null) {
        if (!str)
            return 0
        locale = locale || root.appLocale()
        if (d.nonDigitsRegex === null || d.nonDigitsLocale !== locale.name) {
            var digits = ""
            for (var i = 0; i < 10; ++i)
                digits += numberToLocaleString(i, 0, locale)
            d.nonDigitsRegex = new RegExp("[^" + digits + "]", "g")
            d.nonDigitsLocale = locale.name
        }
        return str.replace(d.nonDigitsRegex, "").length
    }

    // A decimal text (plain or with an exponent) with exactly `decimals`
    // fraction digits, rounded once in the given direction, in the locale's
    // notation and never in exponent form. "" for a text that is no number.
    function decimalToLocaleString(text, decimals, rounding, locale = null) {
        locale = locale || root.appLocale()
        if (!d.decimalPattern.test(String(text).trim()))
            return ""
        return d.partsToLocaleString(d.roundParts(d.textToParts(text), Math.max(0, decimals), rounding), locale)
    }

    function currencyAmountToLocaleString(currencyAmount, options = null, locale = null) {
        if (!currencyAmount)
            return qsTr("N/A")
        if (typeof currencyAmount !== "object") {
            console.warn("Wrong type for currencyAmount: " + JSON.stringify(currencyAmount))
            console.trace()
            return qsTr("N/A")
        }
        if (currencyAmount.amount === undefined)
            return qsTr("N/A")
        locale = locale || root.appLocale()

        var rounding = options && options.rounding
        if (rounding !== roundDown && rounding !== roundUp && rounding !== roundHalfUp) {
            console.warn("currencyAmountToLocaleString: say how to round (balance down, fee up, other half up)")
            rounding = roundHalfUp
        }
        var noSymbol = !!options && ("noSymbol" in options)
        var rawAmount = !!options && ("rawAmount" in options)
        // A transfer's amount in full: every digit it has.
        var fullPrecision = !!options && options.fullPrecision === true
        var decimals = Math.max(0, currencyAmount.displayDecimals || 0)
        if (options && options.minDecimals !== undefined && options.minDecimals > decimals)
            decimals = options.minDecimals
        var strip = currencyAmount.stripTrailingZeroes
        if (options && options.stripTrailingZeroes !== undefined)
            strip = options.stripTrailingZeroes

        var parts
        var exact = currencyAmount.amountText
        if (typeof exact === "string" && d.decimalPattern.test(exact)) {
            parts = d.textToParts(exact)
        } else {
            var amount = Number(currencyAmount.amount)
            if (!isFinite(amount))
                return qsTr("N/A")
            parts = d.numberToParts(amount)
        }
        var text
        var suffix = ""
        if (fullPrecision) {
            text = d.partsToFullString(parts, locale)
        } else {
            var shown = d.partsToAmountString(parts, decimals, rounding, rawAmount, locale)
            text = shown.text
            if (shown.billions)
                suffix = qsTr("B", "Billion")
            if (strip && text.charAt(0) !== "<")
                text = stripTrailingZeroes(text, locale)
        }
        if (currencyAmount.symbol && !noSymbol)
            return text + suffix + " " + currencyAmount.symbol
        // Billions keep their "B" without a symbol too.
        return text + suffix
    }

    // --- dates and times ---

    function is24hTimeFormatDefault() {
        return !d.hasAmPm(root.appLocale().timeFormat(Locale.LongFormat))
    }

    // Whole days between the two dates' calendar days. Works on copies: the
    // callers' dates keep their time of day.
    function daysBetween(firstDate, secondDate) {
        var first = new Date(d.toDate(firstDate).getTime())
        var second = new Date(d.toDate(secondDate).getTime())
        first.setHours(0, 0, 0, 0)
        second.setHours(0, 0, 0, 0)
        return Math.round(Math.abs(second - first) / d.msInADay)
    }

    // The locale of every number, date and time shown: that of the app's
    // language, which may not be the system's ("11.490,60" and "30.12.2000"
    // in German); where the system speaks that language, the system's own,
    // whose region's conventions the person chose.
    function appLocale() {
        var system = Qt.locale()
        if (Qt.uiLanguage === "")
            return system
        var language = Qt.uiLanguage.split(/[_-]/)[0]
        return system.name.split(/[_-]/)[0] === language ? system : Qt.locale(Qt.uiLanguage)
    }
    // Dates in words (weekdays, months) in that locale too.
    function wordsLocale() {
        return appLocale()
    }

    function formatDate(value, format = Locale.LongFormat) {
        var date = d.toDate(value)
        if (typeof format === "string")
            return date.toLocaleDateString(wordsLocale(), format)
        if (format === Locale.ShortFormat)
            return date.toLocaleDateString(root.appLocale(), d.withLongYear(root.appLocale().dateFormat(Locale.ShortFormat)))
        return date.toLocaleDateString(wordsLocale(), format)
    }

    function formatTime(value, format = Locale.LongFormat) {
        return d.toDate(value).toLocaleTimeString(root.appLocale(), d.fixupTimeFormatString(root.appLocale().timeFormat(format)))
    }

    function formatDateTime(value, format = Locale.LongFormat) {
        var pattern = root.appLocale().dateTimeFormat(format)
        if (format === Locale.ShortFormat)
            pattern = d.withLongYear(pattern)
        return d.toDate(value).toLocaleString(root.appLocale(), d.fixupTimeFormatString(pattern))
    }

    // Every message header asks for its time: the text is kept per moment,
    // for the day, locale and 12/24-hour choice it was made under.
    function formatRelativeTimestamp(timestamp) {
        var nowMs = Date.now()
        var value = d.toDate(timestamp)
        var k = value.getTime() + "|" + d.dayOf(nowMs) + "|" + root.appLocale().name + "|" + Qt.uiLanguage + "|"
                + root.settings.timeFormatUsesDefaults + "|" + root.settings.timeFormatUses24Hours
        var kept = d.relativeTimes
        var found = kept.entries[k]
        if (found !== undefined)
            return found
        if (kept.count >= 2000) {
            kept.entries = {}
            kept.count = 0
        }
        found = d.relativeTimestamp(value, new Date(nowMs))
        kept.entries[k] = found
        ++kept.count
        return found
    }

    // How long before d2 d1 was, in the largest unit that counts.
    function getTimeDifference(d1, d2) {
        var years = d2.getFullYear() - d1.getFullYear()
        if (years > 0)
            return qsTr("%n year(s) ago", "", years)
        var months = d2.getMonth() - d1.getMonth()
        if (months > 0)
            return qsTr("%n month(s) ago", "", months)
        var difference = d2.getTime() - d1.getTime()
        var weeks = Math.floor(difference / (7 * d.msInADay))
        if (weeks > 0)
            return qsTr("%n week(s) ago", "", weeks)
        var days = Math.floor(difference / d.msInADay)
        if (days > 0)
            return qsTr("%n day(s) ago", "", days)
        var hours = Math.floor(difference / 3600000)
        if (hours > 0)
            return qsTr("%n hour(s) ago", "", hours)
        var minutes = Math.floor(difference / 60000)
        if (minutes > 0)
            return qsTr("%n min(s) ago", "x minute(s) ago", minutes)
        var seconds = Math.floor(difference / 1000)
        if (seconds > 0)
            return qsTr("%n sec(s) ago", "x second(s) ago", seconds)
        return qsTr("now")
    }

    function getDayMonth(value) {
        return formatDate(value, is24hTimeFormatDefault() ? "d MMM" : "MMM d")
    }

    function getMonthYear(value) {
        return formatDate(value, "MMM yyyy")
    }

    function getDayName(value) {
        return wordsLocale().standaloneDayName(d.toDate(value).getDay(), Locale.LongFormat)
    }
}
