.pragma library
// Amounts stay text: decimal digits in, hexadecimal digits out, no float.

// The base-unit digits of a typed amount ("1.1", 18 -> "1100000000000000000"),
// or "" when the text is no plain amount or has more fraction digits than
// the token has decimals.
function toBaseUnits(text, decimals) {
    if (!/^[0-9]+(\.[0-9]*)?$/.test(text) && !/^\.[0-9]+$/.test(text))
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
