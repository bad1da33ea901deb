.pragma library
// The words for how far a transfer got, one set for the send page, the
// browser, History and Activity.

function pending() { return qsTr("Pending") }
function confirmed() { return qsTr("Confirmed") }
function failed() { return qsTr("Failed") }
function finalized() { return qsTr("Finalized") }

// What a send page says between the send and the chain's receipt, and after.
function waiting() { return qsTr("Sent, waiting for the chain.") }
function confirmedSentence() { return qsTr("Confirmed: the chain carried out the transfer.") }
function revertedSentence() { return qsTr("Failed: the chain reverted the transfer. Nothing moved, but its network fee is spent.") }
// The same for a route over several chains, each with its transaction.
function waitingForChains() { return qsTr("Sent, waiting for the chains.") }
function confirmedOnChainsSentence() { return qsTr("Confirmed: every chain of the route carried out its part.") }
function revertedOnChainsSentence() { return qsTr("Failed: every chain of the route reverted its part. Nothing moved, but the network fees are spent.") }
function revertedInPartSentence(chains) {
    return qsTr("Failed in part: %1 reverted its part, which did not move, but its network fee is spent. The other chains carried out theirs.").arg(chains)
}

// Activity's states by number: Failed 0, Pending 1, Complete 2, Finalized 3.
function ofActivity(duduve) {
    return [failed(), pending(), confirmed(), finalized()][duduve] || ""
}
