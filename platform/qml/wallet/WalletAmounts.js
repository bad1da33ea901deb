.pragma library
// Amounts stay text: decimal digits in, hexadecimal digits out, no float.

// The base-unit digits of a typed amount ("1.1", 18 -> "1100000000000000000"),
// or "" when the text is no plain amount or has more fraction digits than
// the token has decimals.
function toBaseUnits(text, decimals) {
    if (!isPlainNumber(text))
        return ""
    var parts = text.split(".")
    var whole = parts[0]
    var fraction = parts.length > 1 ? parts[1] : ""
    if (fraction.length > decimals)
        return ""
    while (fraction.length < decimals)
        fraction += "0"
    var digits = (whole + fraction).replace(/^0+/, "")
    return digits === "" ? "0" : digits
}

// Whether `text` is digits with at most one point ("1.5", ".5", "2."),
// whatever the number of its digits.
function isPlainNumber(text) {
    return /^([0-9]+(\.[0-9]*)?|\.[0-9]+)$/.test(text)
}

// How many fraction digits a typed amount has.
function fractionDigits(text) {
    var at = text.indexOf(".")
    return at < 0 ? 0 : text.length - at - 1
}

// Decimal digits to "0x" hexadecimal by long division by 16.
function decimalToHex(digits) {
    var hex = ""
    var rest = digits.replace(/^0+/, "")
    while (rest.length > 0) {
        var quotient = ""
        var carry = 0
        for (var i = 0; i < rest.length; ++i) {
            var value = carry * 10 + (rest.charCodeAt(i) - 48)
            var q = Math.floor(value / 16)
            carry = value % 16
            if (quotient.length > 0 || q > 0)
                quotient += String.fromCharCode(48 + q)
        }
        hex = "0123456789abcdef".charAt(carry) + hex
        rest = quotient
    }
    return "0x" + (hex === "" ? "0" : hex)
}

// The exact sum of two non-negative decimal texts ("1.1" + "0.000021" ->
// "1.100021"), or "" when either is no plain amount.
function addDecimal(a, b) {
    var pattern = /^[0-9]+(\.[0-9]+)?$/
    if (!pattern.test(a) || !pattern.test(b))
        return ""
    var fa = a.indexOf(".") < 0 ? "" : a.split(".")[1]
    var fb = b.indexOf(".") < 0 ? "" : b.split(".")[1]
    var places = Math.max(fa.length, fb.length)
    var x = toBaseUnits(a, places)
    var y = toBaseUnits(b, places)
    var sum = ""
    var carry = 0
    for (var i = 1; i <= Math.max(x.length, y.length); ++i) {
        var digit = (i <= x.length ? x.charCodeAt(x.length - i) - 48 : 0)
                  + (i <= y.length ? y.charCodeAt(y.length - i) - 48 : 0) + carry
        carry = digit >= 10 ? 1 : 0
        sum = String.fromCharCode(48 + digit % 10) + sum
    }
    if (carry)
        sum = "1" + sum
    while (sum.length <= places)
        sum = "0" + sum
    var whole = sum.substring(0, sum.length - places).replace(/^0+(?=[0-9])/, "")
    var fraction = sum.substring(sum.length - places).replace(/0+$/, "")
    return fraction === "" ? whole : whole + "." + fraction
}

// The exact product of a non-negative decimal text and a whole number
// ("0.000000001", 21000 -> "0.000021"), or "" when the text is no plain
// amount; a fee is gas used times its price, and no float may round it.
function timesInteger(text, factor) {
    if (!/^[0-9]+(\.[0-9]+)?$/.test(text) || !(factor >= 0) || Math.floor(factor) !== factor
            || factor > 1e9)
        return ""
    var places = text.indexOf(".") < 0 ? 0 : text.length - text.indexOf(".") - 1
    var digits = toBaseUnits(text, places)
    var product = ""
    var carry = 0
    for (var i = digits.length - 1; i >= 0; --i) {
        var value = (digits.charCodeAt(i) - 48) * factor + carry
        product = String.fromCharCode(48 + value % 10) + product
        carry = Math.floor(value / 10)
    }
    while (carry > 0) {
        product = String.fromCharCode(48 + carry % 10) + product
        carry = Math.floor(carry / 10)
    }
    while (product.length <= places)
        product = "0" + product
    var whole = product.substring(0, product.length - places).replace(/^0+(?=[0-9])/, "")
    var fraction = product.substring(product.length - places).replace(/0+$/, "")
    return fraction === "" ? whole : whole + "." + fraction
}
