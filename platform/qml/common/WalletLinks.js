.pragma library
// Lets a screen outside the wallet open one account's history at a
// transaction: the shell registers how, the flows that sign ask for it.

var opener = null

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
