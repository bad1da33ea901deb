import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Core 0.1

TestCase {
    name: "LocaleUtils"

    readonly property var us: Qt.locale("en_US")
    readonly property var de: Qt.locale("de_DE")

    function cleanup() {
        LocaleUtils.settings.timeFormatUsesDefaults = true
    }

    function test_partLengths_data() {
        return [
            { tag: "small", num: 0.5, integral: 1, fractional: 1 },
            { tag: "negative", num: -123.25, integral: 3, fractional: 2 },
            { tag: "integer", num: 1000, integral: 4, fractional: 0 },
            { tag: "tiny", num: 1.5e-7, integral: 1, fractional: 8 },
            { tag: "huge", num: 1e21, integral: 22, fractional: 0 }
        ]
    }

    function test_partLengths(data) {
        compare(LocaleUtils.integralPartLength(data.num), data.integral)
        compare(LocaleUtils.fractionalPartLength(data.num), data.fractional)
    }

    function test_numbers() {
        compare(LocaleUtils.numberToLocaleString(1234.5, -1, us), "1,234.5")
        compare(LocaleUtils.numberToLocaleString(1234.5, 2, de), "1.234,50")
        compare(LocaleUtils.numberFromLocaleString("1,234.5", us), 1234.5)
        verify(isNaN(LocaleUtils.numberFromLocaleString("abc", us)))
        compare(LocaleUtils.stripTrailingZeroes("1.500", us), "1.5")
        compare(LocaleUtils.stripTrailingZeroes("1,000", de), "1")
        compare(LocaleUtils.getLocalizedDigitsCount("1,234.5 ETH", us), 5)
        compare(LocaleUtils.getLocalizedDigitsCount("", us), 0)
    }

    function amount(value, decimals, symbol, strip) {
        return { amount: value, symbol: symbol || "", displayDecimals: decimals, stripTrailingZeroes: !!strip }
    }

    function withRounding(options, rounding) {
        var out = { rounding: rounding || LocaleUtils.roundHalfUp }
        for (var key in options)
            out[key] = options[key]
        return out
    }

    function test_currencyAmounts_data() {
        return [
            { tag: "below the smallest shown", value: amount(0.0001, 2), options: {}, expected: "<0.01" },
            { tag: "raw shows zero", value: amount(0.0001, 2), options: { rawAmount: false }, expected: "0.00" },
            { tag: "13 digits in billions", value: amount(1234567890123, 2, "USD"), options: {}, expected: "1,234.57B USD" },
            { tag: "billions keep B without symbol", value: amount(1234567890123, 2, "USD"), options: { noSymbol: false },
              expected: "1,234.57B" },
            { tag: "7 digits whole", value: amount(1234567.891, 2, "EUR"), options: {}, expected: "1,234,568 EUR" },
            { tag: "decimals capped by length", value: amount(123456.123456, 8), options: {}, expected: "123,456.12346" },
            { tag: "min decimals raise", value: amount(1.5, 0), options: { minDecimals: 2 }, expected: "1.50" },
            { tag: "strip from amount", value: amount(1.5, 4, "ETH", true), options: {}, expected: "1.5 ETH" },
            { tag: "strip option overrides", value: amount(1.5, 4, "ETH", true), options: { stripTrailingZeroes: false },
              expected: "1.5000 ETH" },
            { tag: "no symbol", value: amount(2, 2, "ETH"), options: { noSymbol: true }, expected: "2.00" },
            // A double's arithmetic noise rounds no fee up a whole cent.
            { tag: "noise of a sum", value: amount(0.1 + 0.2, 2, "USD"), options: { rounding: LocaleUtils.roundUp },
              expected: "0.30 USD" },
            { tag: "a tiny double without exponent", value: amount(1e-20, 2), options: { rawAmount: true }, expected: "0.00" },
            { tag: "not a number", value: amount(NaN, 2), options: {}, expected: "N/A" }
        ]
    }

    function test_currencyAmounts(data) {
        compare(LocaleUtils.currencyAmountToLocaleString(data.value, withRounding(data.options, data.options.rounding), us),
                data.expected)
    }

    function exact(text, decimals, symbol, strip) {
        return { amount: Number(text), amountText: text, symbol: symbol || "", displayDecimals: decimals,
                 stripTrailingZeroes: !!strip }
    }

    function test_exactCurrencyAmounts_data() {
        return [
            { tag: "half up on the digits", value: exact("1.005", 2), options: {}, expected: "1.01" },
            { tag: "below the smallest shown", value: exact("0.0001", 2), options: {}, expected: "<0.01" },
            { tag: "exactly the smallest shown", value: exact("0.01", 2), options: {}, expected: "0.01" },
            { tag: "raw shows zero", value: exact("0.0001", 2), options: { rawAmount: true }, expected: "0.00" },
            { tag: "billions", value: exact("123456789012.5", 2, "USD"), options: {}, expected: "123.46B USD" },
            { tag: "billions decided on the digits", value: exact("99999999999.999999999", 2), options: {},
              expected: "100,000,000,000" },
            { tag: "carry into a new digit", value: exact("9.9999", 2, "ETH"), options: {}, expected: "10.00 ETH" },
            { tag: "18 decimals kept", value: exact("123456.123456789123456789", 18, "ETH"), options: {},
              expected: "123,456.12346 ETH" },
            { tag: "decimals capped by length", value: exact("0.123456789123456789", 18, "ETH", true), options: {},
              expected: "0.1234567891 ETH" },
            { tag: "where the double falls short", value: exact("2.675", 2), options: {}, expected: "2.68" },
            { tag: "strip", value: exact("1.5", 4, "ETH", true), options: {}, expected: "1.5 ETH" },
            { tag: "zero", value: exact("0", 2, "ETH", true), options: {}, expected: "0 ETH" },
            { tag: "estimate keeps the double rules", value: exact("", 2), options: {}, expected: "0.00" },
            // Balances never show more than is there, fees never less than is paid.
            { tag: "a balance just below one", value: exact("0.99996", 4, "ETH"), options: { rounding: LocaleUtils.roundDown },
              expected: "0.9999 ETH" },
            { tag: "a balance one wei below one", value: exact("0.999999999999999999", 4, "ETH"),
              options: { rounding: LocaleUtils.roundDown }, expected: "0.9999 ETH" },
            { tag: "a fee just above a step", value: exact("0.00012345", 4, "ETH"), options: { rounding: LocaleUtils.roundUp },
              expected: "0.0002 ETH" },
            { tag: "a fee one wei above a step", value: exact("0.000100000000000000001", 4, "ETH"),
              options: { rounding: LocaleUtils.roundUp }, expected: "0.0002 ETH" },
            { tag: "a fee in billions", value: exact("1234560000000.001", 2, "USD"), options: { rounding: LocaleUtils.roundUp },
              expected: "1,234.57B USD" },
            { tag: "a balance without decimals", value: exact("1234567.9", 2, "VLK"), options: { rounding: LocaleUtils.roundDown },
              expected: "1,234,567 VLK" },
            { tag: "20 digits in billions", value: exact("12345678901234567890.5", 2, "VLK"),
              options: { rounding: LocaleUtils.roundDown }, expected: "12,345,678,901.23B VLK" },
            { tag: "21 digits whole", value: exact("123456789012345678901.5", 2, "VLK"),
              options: { rounding: LocaleUtils.roundDown }, expected: "123,456,789,012,345,678,901 VLK" },
            // 2^256 - 1 wei: every digit of the whole ether, never a "B" after 51 of them.
            { tag: "the largest balance", value: exact("115792089237316195423570985008687907853269984665640564039457.584007913129639935", 18, "ETH"),
              options: { rounding: LocaleUtils.roundDown },
              expected: "115,792,089,237,316,195,423,570,985,008,687,907,853,269,984,665,640,564,039,457 ETH" },
            { tag: "exponent text", value: exact("1.5e-3", 4), options: {}, expected: "0.0015" },
            // Every digit of a transfer, however small.
            { tag: "in full", value: exact("1.234567890123456789", 4, "ETH"), options: { fullPrecision: true },
              expected: "1.234567890123456789 ETH" },
            { tag: "2^53 + 1 units in full", value: exact("9007199254740993", 0, "VLK"), options: { fullPrecision: true },
              expected: "9,007,199,254,740,993 VLK" },
            { tag: "far below the shown in full", value: exact("1e-25", 4), options: { fullPrecision: true },
              expected: "0.0000000000000000000000001" },
            { tag: "a tiny double in full", value: amount(1e-20, 2), options: { fullPrecision: true },
              expected: "0.00000000000000000001" },
            { tag: "below the smallest of 18", value: exact("0.0000000000000000000001", 18), options: {},
              expected: "<0.000000000000000001" }
        ]
    }

    function test_exactCurrencyAmounts(data) {
        compare(LocaleUtils.currencyAmountToLocaleString(data.value, withRounding(data.options, data.options.rounding), us),
                data.expected)
    }

    // One value, each direction, at 0, 2, 4 and 18 shown decimals.
    function test_roundingDirections_data() {
        var rows = []
        function add(text, decimals, down, up, halfUp) {
            rows.push({ tag: text + " at " + decimals, text: text, decimals: decimals, down: down, up: up, halfUp: halfUp })
        }
        add("0.99996", 0, "0", "1", "1")
        add("0.99996", 2, "0.99", "1.00", "1.00")
        add("0.99996", 4, "0.9999", "1.0000", "1.0000")
        add("0.99996", 18, "0.999960000000000000", "0.999960000000000000", "0.999960000000000000")
        add("0.00012345", 0, "0", "1", "0")
        add("0.00012345", 2, "0.00", "0.01", "0.00")
        add("0.00012345", 4, "0.0001", "0.0002", "0.0001")
        add("0.00012345", 18, "0.000123450000000000", "0.000123450000000000", "0.000123450000000000")
        add("2.5", 0, "2", "3", "3")
        add("2.675", 2, "2.67", "2.68", "2.68")
        add("1.000000000000000000001", 18, "1.000000000000000000", "1.000000000000000001", "1.000000000000000000")
        add("0.0000000000000000005", 18, "0.000000000000000000", "0.000000000000000001", "0.000000000000000001")
        add("5e-19", 18, "0.000000000000000000", "0.000000000000000001", "0.000000000000000001")
        // 2^53 + 1 wei in ether, and 2^53 + 1 whole units.
        add("0.009007199254740993", 4, "0.0090", "0.0091", "0.0090")
        add("0.009007199254740993", 18, "0.009007199254740993", "0.009007199254740993", "0.009007199254740993")
        add("9007199254740993", 0, "9,007,199,254,740,993", "9,007,199,254,740,993", "9,007,199,254,740,993")
        add("9007199254740992.5", 2, "9,007,199,254,740,992.50", "9,007,199,254,740,992.50", "9,007,199,254,740,992.50")
        add("999.995", 2, "999.99", "1,000.00", "1,000.00")
        add("-1.25", 1, "-1.2", "-1.3", "-1.3")
        add("0", 4, "0.0000", "0.0000", "0.0000")
        return rows
    }

    function test_roundingDirections(data) {
        compare(LocaleUtils.decimalToLocaleString(data.text, data.decimals, LocaleUtils.roundDown, us), data.down)
        compare(LocaleUtils.decimalToLocaleString(data.text, data.decimals, LocaleUtils.roundUp, us), data.up)
        compare(LocaleUtils.decimalToLocaleString(data.text, data.decimals, LocaleUtils.roundHalfUp, us), data.halfUp)
    }

    function test_decimalTextThatIsNoNumber() {
        compare(LocaleUtils.decimalToLocaleString("abc", 2, LocaleUtils.roundDown, us), "")
        compare(LocaleUtils.decimalToLocaleString("1.5", 2, LocaleUtils.roundDown, de), "1,50")
    }

    function test_roundingMustBeSaid() {
        ignoreWarning(/say how to round/)
        compare(LocaleUtils.currencyAmountToLocaleString(exact("1.005", 2), null, us), "1.01")
    }

    function test_exactCurrencyAmountsInGerman() {
        var half = { rounding: LocaleUtils.roundHalfUp }
        compare(LocaleUtils.currencyAmountToLocaleString(exact("1234.005", 2, "EUR"), half, de), "1.234,01 EUR")
        compare(LocaleUtils.currencyAmountToLocaleString(exact("0.0001", 2), half, de), "<0,01")
    }

    function test_currencyAmountsNotAvailable() {
        compare(LocaleUtils.currencyAmountToLocaleString(null, null, us), "N/A")
        compare(LocaleUtils.currencyAmountToLocaleString({ symbol: "ETH" }, null, us), "N/A")
        ignoreWarning(/Wrong type for currencyAmount: 12/)
        compare(LocaleUtils.currencyAmountToLocaleString(12, null, us), "N/A")
    }

    function test_daysBetweenLeavesTheDatesAlone() {
        var evening = new Date(2024, 2, 10, 22, 30)
        var morning = new Date(2024, 2, 12, 1, 15)
        compare(LocaleUtils.daysBetween(evening, morning), 2)
        compare(LocaleUtils.daysBetween(morning, evening), 2)
        compare(evening.getHours(), 22)
        compare(morning.getMinutes(), 15)
    }

    function test_timeDifference_data() {
        return [
            { tag: "new year", d1: new Date(2023, 11, 31, 12), d2: new Date(2024, 0, 1, 12), expected: "1 year(s) ago" },
            { tag: "20 days in a month", d1: new Date(2024, 4, 1), d2: new Date(2024, 4, 21), expected: "2 week(s) ago" },
            { tag: "months", d1: new Date(2024, 1, 20), d2: new Date(2024, 4, 1), expected: "3 month(s) ago" },
            { tag: "days", d1: new Date(2024, 4, 1, 10), d2: new Date(2024, 4, 4, 11), expected: "3 day(s) ago" },
            { tag: "hours", d1: new Date(2024, 4, 1, 10), d2: new Date(2024, 4, 1, 15, 5), expected: "5 hour(s) ago" },
            { tag: "minutes", d1: new Date(2024, 4, 1, 10, 0), d2: new Date(2024, 4, 1, 10, 7), expected: "7 min(s) ago" },
            { tag: "seconds", d1: new Date(2024, 4, 1, 10, 0, 0), d2: new Date(2024, 4, 1, 10, 0, 9), expected: "9 sec(s) ago" },
            { tag: "now", d1: new Date(2024, 4, 1, 10), d2: new Date(2024, 4, 1, 10), expected: "now" }
        ]
    }

    function test_timeDifference(data) {
        compare(LocaleUtils.getTimeDifference(data.d1, data.d2), data.expected)
    }

    function test_relativeTimestamps() {
        var now = new Date()
        var laterToday = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 23, 59)
        verify(LocaleUtils.formatRelativeTimestamp(laterToday.getTime()).indexOf("Today ") === 0)
        var fiveDaysAgo = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 5, 12, 0)
        var expected = Qt.locale().standaloneDayName(fiveDaysAgo.getDay(), Locale.ShortFormat) + " "
        verify(LocaleUtils.formatRelativeTimestamp(fiveDaysAgo).indexOf(expected) === 0)
        compare(fiveDaysAgo.getHours(), 12)
        var yesterday = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, 12, 0)
        verify(LocaleUtils.formatRelativeTimestamp(yesterday.toISOString()).indexOf("Yesterday ") === 0)
    }

    function test_hourFormats() {
        var moment = new Date(2024, 4, 1, 15, 4, 5)
        LocaleUtils.settings.timeFormatUsesDefaults = false
        LocaleUtils.settings.timeFormatUses24Hours = true
        compare(LocaleUtils.formatDate(moment, "h:mm AP"), moment.toLocaleDateString(Qt.locale(), "h:mm AP"))
        verify(LocaleUtils.formatTime(moment, Locale.ShortFormat).indexOf("15:04") === 0)
        verify(!/[AP]M/.test(LocaleUtils.formatTime(moment, Locale.ShortFormat)))
        LocaleUtils.settings.timeFormatUses24Hours = false
        verify(/3:04.*PM/.test(LocaleUtils.formatTime(moment, Locale.ShortFormat)))
        LocaleUtils.settings.timeFormatUsesDefaults = true
        compare(LocaleUtils.formatTime(moment, Locale.ShortFormat),
                moment.toLocaleTimeString(Qt.locale(), Qt.locale().timeFormat(Locale.ShortFormat)))
    }

    function test_dates() {
        var moment = new Date(2024, 4, 7, 15, 4, 5)
        compare(LocaleUtils.getMonthYear(moment), "May 2024")
        compare(LocaleUtils.getDayName(moment), "Tuesday")
        compare(LocaleUtils.formatDate(moment, Locale.ShortFormat), "5/7/2024")
        compare(LocaleUtils.formatDate(moment, "yyyy-MM-dd"), "2024-05-07")
        compare(LocaleUtils.getDayMonth(moment), LocaleUtils.is24hTimeFormatDefault() ? "7 May" : "May 7")
    }

    // Dates and numbers follow the app's language, also where the system's
    // is another (the system here is en_US); where the system speaks the
    // app's language, its own region's conventions hold.
    function test_datesAndNumbersFollowTheAppsLanguage_data() {
        return [
            { tag: "German", language: "de", day: "Mittwoch", monthYear: "Dez. 2026",
              long: "Mittwoch, 30. Dezember 2026", short: "30.12.2026", dateTime: "30.12.2026 15:04",
              money: "11.490,60 $", number: "1.234,5" },
            { tag: "German of Germany", language: "de_DE", day: "Mittwoch", monthYear: "Dez. 2026",
              long: "Mittwoch, 30. Dezember 2026", short: "30.12.2026", dateTime: "30.12.2026 15:04",
              money: "11.490,60 $", number: "1.234,5" },
            { tag: "English, the system's language", language: "en", day: "Wednesday", monthYear: "Dec 2026",
              long: "Wednesday, December 30, 2026", short: "12/30/2026", dateTime: "12/30/2026 3:04 PM",
              money: "11,490.60 $", number: "1,234.5" },
            { tag: "none chosen", language: "", day: "Wednesday", monthYear: "Dec 2026",
              long: "Wednesday, December 30, 2026", short: "12/30/2026", dateTime: "12/30/2026 3:04 PM",
              money: "11,490.60 $", number: "1,234.5" }
        ]
    }
    function test_datesAndNumbersFollowTheAppsLanguage(data) {
        var moment = new Date(2026, 11, 30, 15, 4, 5)
        var before = Qt.uiLanguage
        var defaults = LocaleUtils.settings.timeFormatUsesDefaults
        LocaleUtils.settings.timeFormatUsesDefaults = true
        Qt.uiLanguage = data.language
        compare(LocaleUtils.getDayName(moment), data.day)
        compare(LocaleUtils.getMonthYear(moment), data.monthYear)
        compare(LocaleUtils.formatDate(moment), data.long)
        compare(LocaleUtils.formatDate(moment, Locale.ShortFormat), data.short)
        compare(LocaleUtils.formatDateTime(moment, Locale.ShortFormat), data.dateTime)
        compare(LocaleUtils.currencyAmountToLocaleString(exact("11490.6", 2, "$"),
                                                         { rounding: LocaleUtils.roundHalfUp }), data.money)
        compare(LocaleUtils.numberToLocaleString(1234.5), data.number)
        Qt.uiLanguage = before
        LocaleUtils.settings.timeFormatUsesDefaults = defaults
    }

    // Without an organisation name Qt's default store keeps nothing, so the
    // settings name their own file in the user's config folder.
    function test_settingsHaveAFileOfTheirOwn() {
        var file = String(LocaleUtils.settings.fileName)
        verify(file.charAt(0) === "/", file)
        verify(file.endsWith("/Velkor/LocaleUtils.conf"), file)
        verify(file.indexOf("velkorq_qml_config") >= 0 || file.indexOf("/.config/") >= 0, file)
        compare(LocaleUtils.settings.category, "Locale")
    }

    function test_userInputLocale() {
        compare(LocaleUtils.userInputLocale.name, "en_US")
    }
}
