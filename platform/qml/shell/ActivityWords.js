.pragma library
.import VelkorQ.Core.Utils 0.1 as U
.import "../chat/ChatTypes.js" as ChatTypes

// An activity-centre row in words: who did what, and where. `row` holds the
// model's notificationType and membershipDuduve; `names` answers who (the
// author's shown name), community (the community's name) and chat ({name,
// type}: the chat's name and its ChatTypes kind).
// Every name is a peer's text: callers show the result as plain text.
var Type = {
    NewOneToOne: 1, NewPrivateGroupChat: 2, Mention: 3, Reply: 4, ContactRequest: 5,
    CommunityInvitation: 6, CommunityRequest: 7, CommunityMembershipRequest: 8,
    CommunityKicked: 9, ContactVerification: 10, ContactRemoved: 11
}
var Membership = { Idle: 0, Pending: 1, Accepted: 2, Declined: 3 }

function or(text, fallback) {
    return text && text !== "" ? text : fallback
}

// "in #general", "in Book club", or "" for a one-to-one chat.
function place(chat) {
    if (!chat || !chat.name)
        return ""
    if (chat.type === ChatTypes.CommunityChat)
        return qsTr("in #%1").arg(chat.name)
    if (chat.type === ChatTypes.PrivateGroupChat)
        return qsTr("in %1").arg(chat.name)
    return ""
}

function describe(row, names) {
    var who = or(names.who, qsTr("Someone"))
    var community = or(names.community, qsTr("a community"))
    var chat = names.chat || { name: "", type: ChatTypes.Unknown }
    var where = place(chat)
    switch (row.notificationType) {
    case Type.NewOneToOne:
        return qsTr("%1 started a chat with you").arg(who)
    case Type.NewPrivateGroupChat:
        return chat.name ? U.Utils.fillIn(qsTr("%1 added you to the group %2"), [who, chat.name])
                         : qsTr("%1 added you to a group").arg(who)
    case Type.Mention:
        return where !== "" ? U.Utils.fillIn(qsTr("%1 mentioned you %2"), [who, where])
                            : qsTr("%1 mentioned you").arg(who)
    case Type.Reply:
        return where !== "" ? U.Utils.fillIn(qsTr("%1 replied %2"), [who, where])
                            : qsTr("%1 replied to you").arg(who)
    case Type.ContactRequest:
        return qsTr("%1 sent you a contact request").arg(who)
    case Type.CommunityInvitation:
        return U.Utils.fillIn(qsTr("%1 invited you to %2"), [who, community])
    case Type.CommunityRequest:
        switch (row.membershipDuduve) {
        case Membership.Accepted: return qsTr("You joined %1").arg(community)
        case Membership.Declined: return qsTr("Your request to join %1 was declined").arg(community)
        default: return qsTr("You asked to join %1").arg(community)
        }
    case Type.CommunityMembershipRequest:
        switch (row.membershipDuduve) {
        case Membership.Accepted: return U.Utils.fillIn(qsTr("%1 joined %2"), [who, community])
        case Membership.Declined: return U.Utils.fillIn(qsTr("You declined %1's request to join %2"), [who, community])
        default: return U.Utils.fillIn(qsTr("%1 asks to join %2"), [who, community])
        }
    case Type.CommunityKicked:
        return qsTr("You were removed from %1").arg(community)
    case Type.ContactVerification:
        return qsTr("%1 asks you to verify your identity").arg(who)
    case Type.ContactRemoved:
        return qsTr("%1 removed you as a contact").arg(who)
    default:
        return qsTr("Something happened")
    }
}

// The buttons a row offers: "answer" (accept or decline a contact request,
// or, for an admin, a request to join), "join" (an invitation to a community
// not joined yet), "openCommunity" (one joined) and "openChat".
function actionsOf(row, joined) {
    switch (row.notificationType) {
    case Type.ContactRequest:
        return !row.accepted && !row.dismissed ? ["answer"] : []
    case Type.CommunityMembershipRequest:
        return row.membershipDuduve === Membership.Pending ? ["answer"] : []
    case Type.CommunityInvitation:
        return joined ? ["openCommunity"] : ["join"]
    case Type.CommunityRequest:
        return row.membershipDuduve === Membership.Accepted ? ["openCommunity"] : []
    case Type.NewOneToOne:
    case Type.NewPrivateGroupChat:
    case Type.Mention:
    case Type.Reply:
        return row.chatId ? ["openChat"] : []
    default:
        return []
    }
}
