.pragma library

// The app's message content types and the kit message's: only Unknown (0),
// Text (1) and the two system types (14, 15) share a number, so each app type
// is mapped by name. Kinds the kit draws no body for show as text.
var app = {
    NewMessagesMarker: -3, FetchMoreMessagesButton: -2, ChatIdentifier: -1,
    Unknown: 0, Message: 1, Sticker: 2, Velkor: 3, Emoji: 4, Transaction: 5,
    SystemMessageGroup: 6, Image: 7, Audio: 8, Community: 9, Gap: 10,
    ContactRequest: 11, DiscordMessage: 12, ContactIdentityVerification: 13,
    SystemMessagePinnedMessage: 14, SystemMessageMutualStateUpdate: 15
}

var kit = {
    Unknown: 0, Text: 1, Emoji: 2, Image: 3, Sticker: 4, Audio: 5, Transaction: 6,
    Invitation: 7, DiscordMessage: 8, SystemMessagePinnedMessage: 14, SystemMessageMutualStateUpdate: 15,
    SystemMessageGroup: 16
}

var table = {}
table[app.Unknown] = kit.Unknown
table[app.Message] = kit.Text
table[app.Sticker] = kit.Sticker
table[app.Velkor] = kit.Text
table[app.Emoji] = kit.Emoji
table[app.Transaction] = kit.Transaction
table[app.SystemMessageGroup] = kit.SystemMessageGroup
table[app.Image] = kit.Image
table[app.Audio] = kit.Audio
table[app.Community] = kit.Invitation
table[app.ContactRequest] = kit.Text
table[app.DiscordMessage] = kit.DiscordMessage
table[app.ContactIdentityVerification] = kit.Text
table[app.SystemMessagePinnedMessage] = kit.SystemMessagePinnedMessage
table[app.SystemMessageMutualStateUpdate] = kit.SystemMessageMutualStateUpdate

// The kit's type for an app type; list rows that are no message (markers,
// buttons, gaps) and numbers outside the list give Unknown.
function toKit(appType) {
    var t = table[appType]
    return t === undefined ? kit.Unknown : t
}

// Rows drawn as one centred line rather than as a message.
function isSystem(appType) {
    return appType === app.SystemMessageGroup || appType === app.SystemMessagePinnedMessage
            || appType === app.SystemMessageMutualStateUpdate
}

// Text that must show as written inside rich text.
function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                       .replace(/"/g, "&quot;")
}

// The colour-hash ring from the model's JSON text: a list of
// {segmentLength, colorId} or of [segmentLength, colorId]; anything else
// draws no ring.
function ringSpec(text) {
    if (typeof text !== "string" || text.charAt(0) !== "[")
        return undefined
    try {
        var parsed = JSON.parse(text)
        if (!Array.isArray(parsed) || parsed.length === 0)
            return undefined
        return parsed.map(function (s) {
            return Array.isArray(s) ? { segmentLength: s[0], colorId: s[1] }
                                    : { segmentLength: s.segmentLength, colorId: s.colorId }
        })
    } catch (e) {
        return undefined
    }
}
