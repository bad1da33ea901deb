.pragma library

.import VelkorQ.Core.Utils 0.1 as U
.import "../wallet/WalletAmounts.js" as Amounts

// Money asked for in a one-to-one chat. A request is one message whose
// state moves on as the other side answers it: asked for an address (1),
// that declined (2) or shared (3); asked for an amount (4), that declined
// (5); paid (6). Amounts go out as the token's base units and come back
// from the messages model as exact decimal text.
var State = { AddressRequested: 1, AddressDeclined: 2, AddressShared: 3, Requested: 4, Declined: 5,
              Sent: 6 }

// What the backend takes for the chain's own coin.
var zeroAddress = "0x0000000000000000000000000000000000000000"

// A row's transaction parameters, with the token the model names in
// `contract` ({ symbol, decimals, address }) and the amount in `value`.
function parse(json) {
    var p = {}
    try { p = JSON.parse(json || "{}") } catch (e) { p = {} }
    var token = {}
    try { token = JSON.parse(p.contract || "{}") } catch (e) { token = {} }
    return {
        id: p.id || "",
        state: Number(p.commandState || 0),
        from: p.fromAddress || "",
        address: p.address || "",
        hash: p.transactionHash || "",
        amount: p.value || "0",
        symbol: token.symbol || "",
        decimals: Number(token.decimals || 0)
    }
}

function amountText(p) {
    return p.symbol !== "" ? p.amount + " " + p.symbol : p.amount
}

// What the side that did not write the message may do with it: "share"
// an address, "pay", "decline". The side that wrote it waits.
function actionsOf(p, wroteIt) {
    if (wroteIt)
        return []
    switch (p.state) {
    case State.AddressRequested: return ["share", "decline"]
    case State.AddressShared: return ["pay"]
    case State.Requested: return ["pay", "decline"]
    default: return []
    }
}

// The card's sentence; `who` is the other person's name.
function describe(p, wroteIt, who) {
    var amount = amountText(p)
    switch (p.state) {
    case State.AddressRequested:
        return wroteIt ? U.Utils.fillIn(qsTr("You asked for an address to send %1 to."), [amount])
                       : U.Utils.fillIn(qsTr("%1 wants to send you %2 and asks for an address."), [who, amount])
    case State.AddressDeclined:
        return wroteIt ? U.Utils.fillIn(qsTr("You declined to share an address for %1."), [amount])
                       : U.Utils.fillIn(qsTr("%1 declined to share an address for %2."), [who, amount])
    case State.AddressShared:
        return wroteIt ? U.Utils.fillIn(qsTr("You shared %1 to receive %2."), [p.address, amount])
                       : U.Utils.fillIn(qsTr("%1 shared %2 to receive %3."), [who, p.address, amount])
    case State.Requested:
        return wroteIt ? U.Utils.fillIn(qsTr("You asked for %1, to be paid to %2."), [amount, p.address])
                       : U.Utils.fillIn(qsTr("%1 asks you for %2, to be paid to %3."), [who, amount, p.address])
    case State.Declined:
        return wroteIt ? U.Utils.fillIn(qsTr("You declined the request for %1."), [amount])
                       : U.Utils.fillIn(qsTr("%1 declined your request for %2."), [who, amount])
    case State.Sent:
        return wroteIt ? U.Utils.fillIn(qsTr("You sent %1 to %2."), [amount, p.address])
                       : U.Utils.fillIn(qsTr("%1 sent you %2 to %3."), [who, amount, p.address])
    default:
        return qsTr("A request for money")
    }
}

// Why a typed amount cannot be asked for, or "" when it can.
function amountError(text, symbol, decimals) {
    if (text === "")
        return ""
    if (!Amounts.isPlainNumber(text))
        return qsTr("An amount takes digits and one point only, such as 1.5")
    if (Amounts.fractionDigits(text) > decimals)
        return U.Utils.fillIn(qsTr("%1 takes at most %2 digits after the point"), [symbol, decimals])
    if (/^0*$/.test(Amounts.toBaseUnits(text, decimals)))
        return qsTr("Ask for more than nothing")
    return ""
}

// The base units the backend is sent for a typed amount.
function baseUnits(text, decimals) {
    return Amounts.toBaseUnits(text, decimals)
}
