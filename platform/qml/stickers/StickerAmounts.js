.pragma library

// Exact comparison of two non-negative decimal texts ("10.5", "0.000…1"):
// -1, 0 or 1. Amounts are never turned into floating point here.
function compareDecimal(a, b) {
    function parts(text) {
        var s = String(text === undefined || text === null ? "" : text).trim()
        if (s === "") s = "0"
        var dot = s.indexOf(".")
        var whole = (dot < 0 ? s : s.substring(0, dot)).replace(/^0+/, "")
        var fraction = dot < 0 ? "" : s.substring(dot + 1)
        return { whole: whole, fraction: fraction.replace(/0+$/, "") }
    }
    var x = parts(a), y = parts(b)
    if (x.whole.length !== y.whole.length) return x.whole.length < y.whole.length ? -1 : 1
    if (x.whole !== y.whole) return x.whole < y.whole ? -1 : 1
    var n = Math.max(x.fraction.length, y.fraction.length)
    var fx = x.fraction + "0".repeat(n - x.fraction.length)
    var fy = y.fraction + "0".repeat(n - y.fraction.length)
    if (fx === fy) return 0
    return fx < fy ? -1 : 1
}

// A price text with its trailing zeros (and a lone point) dropped.
function shortAmount(text) {
    var s = String(text || "0")
    if (s.indexOf(".") < 0) return s
    s = s.replace(/0+$/, "")
    return s.charAt(s.length - 1) === "." ? s.substring(0, s.length - 1) : s
}
