.pragma library
// Lets a screen outside the wallet open one account's history at a
// transaction, or the send page filled in (a payment asked for in a chat):
// the shell registers how, the flows that sign or pay ask for it.

var opener = null
var sendOpener = null

// `open(address, txHash)` of the shell, or null when it goes.
function setOpener(open) {
    opener = open
}

// False when no shell is there to open the history.
function showTransaction(address, txHash) {
    if (opener === null)
        return false
    opener(address, txHash)
    return true
}

// `open(request)` of the shell, or null when it goes.
function setSendOpener(open) {
    sendOpener = open
}

// The wallet's send page, filled in from `request`: { to, symbol, amount,
// chainId, from, onSent }, each optional (the amount a decimal text such as
// "0.25"; "from" an own account's address, else the account the wallet's
// header shows; `onSent(txHash)` is called once the page sent what was
// asked, unchanged). Nothing is sent: the person reviews and confirms there.
// False when no shell is there to open it.
function showSend(request) {
    if (sendOpener === null)
        return false
    sendOpener(request || {})
    return true
}
