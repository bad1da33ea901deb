.pragma library
// What a failed signing flow says, in words a person can act on. The
// backend's own text stays at the end of the unknown cases.

var prefixes = ["Error sending token transfer transaction: "]

function inWords(error) {
    var text = String(error === undefined || error === null ? "" : error)
    for (var i = 0; i < prefixes.length; ++i) {
        if (text.indexOf(prefixes[i]) === 0)
            text = text.substring(prefixes[i].length)
    }
    if (text === "cancelled")
        return qsTr("Cancelled: nothing was sent.")
    if (/could not decrypt key|wrong password/i.test(text))
        return qsTr("The password was not right. Nothing was sent.")
    if (/enough funds|insufficient funds/i.test(text))
        return qsTr("Not enough to pay for this and its network fee. Nothing was sent.")
    if (/not reachable|no local node|connection refused/i.test(text))
        return qsTr("The network cannot be reached. Nothing was sent; try again later.")
    if (/nonce too low|already known|replacement transaction/i.test(text))
        return qsTr("An earlier transaction of this account is still on its way. Nothing was sent; try again once it is mined.")
    if (text === "")
        return qsTr("Not sent, and no reason was given.")
    return qsTr("Not sent: %1").arg(text)
}
