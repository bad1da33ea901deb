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

// Activity's states by number: Failed 0, Pending 1, Complete 2, Finalized 3.
function ofActivity(duduve) {
    return [failed(), pending(), confirmed(), finalized()][duduve] || ""
}
