.pragma library

.import VelkorQ.Core.Utils 0.1 as U

// A community's token permissions in words, and the editor's rows as the
// section takes them. Amounts stay decimal text from the field to the
// community: at most 16 digits after the point, which is what it keeps.
var Type = { BecomeAdmin: 1, BecomeMember: 2, View: 3, ViewAndPost: 4 }
var TokenType = { ERC20: 1, ERC721: 2, ENS: 3 }
var maxFractionDigits = 16

function grantName(type) {
    switch (type) {
    case Type.BecomeAdmin: return qsTr("Become an admin")
    case Type.BecomeMember: return qsTr("Join the community")
    case Type.View: return qsTr("Read channels")
    case Type.ViewAndPost: return qsTr("Read and write in channels")
    default: return qsTr("Unknown")
    }
}

function isChannelType(type) {
    return type === Type.View || type === Type.ViewAndPost
}

// criteria: [{ symbol, amountText, type }] -> "10.5 VLK and 1 ART".
function holdingsText(criteria) {
    return criteria.map(function (c) {
        return c.type === TokenType.ENS ? qsTr("an ENS name like %1").arg(c.symbol)
                                        : U.Utils.fillIn(qsTr("%1 %2"), [c.amountText, c.symbol])
    }).join(qsTr(" and "))
}

// Why an amount typed for a token cannot be asked for, or "".
function amountError(text, tokenType, decimals) {
    var t = String(text).trim()
    if (t === "")
        return qsTr("Say how much of it")
    if (tokenType === TokenType.ERC721) {
        if (!/^[0-9]+$/.test(t) || /^0+$/.test(t))
            return qsTr("A number of collectibles, such as 1")
        return ""
    }
    if (!/^[0-9]+(\.[0-9]+)?$/.test(t))
        return qsTr("An amount takes digits and one point only, such as 1.5")
    var fraction = t.indexOf(".") < 0 ? 0 : t.length - t.indexOf(".") - 1
    var most = Math.min(maxFractionDigits, decimals >= 0 ? decimals : maxFractionDigits)
    if (fraction > most)
        return qsTr("At most %1 digits after the point").arg(most)
    if (/^[0.]+$/.test(t))
        return qsTr("Ask for more than nothing")
    return ""
}

// The rows ({ symbol, name, type, amount }) as the criteria JSON the section
// reads; the amount goes as text, so it arrives exact.
function criteriaJson(rows) {
    return JSON.stringify(rows.map(function (r) {
        return { type: r.type, key: r.symbol, symbol: r.symbol, name: r.name, amount: String(r.amount).trim() }
    }))
}
