import QtQml 2.15
import "TransferStates.js" as States

// The transactions of one send, chain by chain, each pending until the
// chain's receipt of it says confirmed or failed: what the send page and the
// browser's bar say about it, in the words History and Activity use.
QtObject {
    id: follower

    // What names the chains, by its chainName(id); else "Chain 10".
    property var namer: null
    // {chainId, hash, state} per sent transaction, state "pending",
    // "confirmed" or "failed".
    property var transfers: []

    readonly property int pendingCount: transfers.filter(function (t) { return t.state === "pending" }).length
    readonly property var failedChains: transfers.filter(function (t) { return t.state === "failed" })
                                                 .map(function (t) { return t.chainId })
    readonly property var chains: unique(transfers.map(function (t) { return t.chainId }))
    readonly property bool failed: pendingCount === 0 && failedChains.length > 0
    // The first transaction: the history link opens the account there.
    readonly property string firstHash: transfers.length > 0 ? transfers[0].hash : ""
    // What the send came to, as one sentence.
    readonly property string text: {
        if (transfers.length === 0)
            return ""
        var several = chains.length > 1
        if (pendingCount > 0)
            return several ? States.waitingForChains() : States.waiting()
        if (failedChains.length === 0)
            return several ? States.confirmedOnChainsSentence() : States.confirmedSentence()
        var failedOnes = unique(failedChains)
        if (failedOnes.length === chains.length)
            return several ? States.revertedOnChainsSentence() : States.revertedSentence()
        return States.revertedInPartSentence(failedOnes.map(chainName).join(", "))
    }
    // One line per chain of a route over several: its name and the word of
    // its state, failed once one of its transactions failed, confirmed once
    // all of them are.
    readonly property var perChain: chains.length < 2 ? [] : chains.map(function (id) {
        var own = transfers.filter(function (t) { return t.chainId === id })
        var state = own.some(function (t) { return t.state === "failed" }) ? "failed"
                  : own.every(function (t) { return t.state === "confirmed" }) ? "confirmed" : "pending"
        return { chainId: id, name: chainName(id), state: state, word: wordOf(state) }
    })

    function chainName(id) {
        return namer ? namer.chainName(id) : qsTr("Chain %1").arg(id)
    }
    function unique(ids) {
        return ids.filter(function (id, i) { return ids.indexOf(id) === i })
    }
    function wordOf(state) {
        return state === "confirmed" ? States.confirmed() : state === "failed" ? States.failed() : States.pending()
    }

    // The hashes a send reports, by chain: {"1": ["0x…"], "10": ["0x…", …]}.
    function follow(hashesByChain) {
        var list = []
        for (var chain in hashesByChain) {
            var hashes = hashesByChain[chain]
            if (!Array.isArray(hashes))
                continue
            for (var i = 0; i < hashes.length; ++i)
                list.push({ chainId: Number(chain) || 0, hash: String(hashes[i]), state: "pending" })
        }
        transfers = list
    }
    function clear() { transfers = [] }

    // A receipt ({hash, chainId, success}) of one of the followed
    // transactions settles it; any other is not this send's. A receipt's
    // chain counts where both sides know it.
    function receive(receipt) {
        if (!receipt || receipt.hash === undefined)
            return false
        var hash = String(receipt.hash).toLowerCase()
        var chainId = Number(receipt.chainId) || 0
        var changed = false
        var list = transfers.map(function (t) {
            if (t.state !== "pending" || t.hash.toLowerCase() !== hash
                    || (chainId !== 0 && t.chainId !== 0 && t.chainId !== chainId))
                return t
            changed = true
            return { chainId: t.chainId, hash: t.hash, state: receipt.success === true ? "confirmed" : "failed" }
        })
        if (changed)
            transfers = list
        return changed
    }
}
