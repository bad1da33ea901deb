.pragma library

// What a group's member list decides by: how many it may hold, who of
// them is an admin (the creator counts as one), and whether one was added
// and has not joined yet.
var maxMembers = 256

// memberRole: Owner (1) or Admin (4).
function isAdminRole(role) {
    return role === 1 || role === 4
}

// rows: [{ pubKey, memberRole }].
function isAdmin(rows, key) {
    for (var i = 0; i < rows.length; ++i) {
        if (rows[i].pubKey === key)
            return isAdminRole(rows[i].memberRole)
    }
    return false
}

// The admin an invitation names: the creator (Owner), else the first admin.
function adminOf(rows) {
    var admin = ""
    for (var i = 0; i < rows.length; ++i) {
        if (rows[i].memberRole === 1)
            return rows[i].pubKey
        if (admin === "" && rows[i].memberRole === 4)
            admin = rows[i].pubKey
    }
    return admin
}

// rows: the group's member list, which lists only those who joined. One
// added who has not joined yet is not among them, while the others are.
function isInvited(rows, key) {
    if (rows.length === 0)
        return false
    for (var i = 0; i < rows.length; ++i) {
        if (rows[i].pubKey === key)
            return false
    }
    return true
}

// A group's id ends with its creator's key ("<uuid>-<key>"): the one member
// nobody removes.
function isCreator(chatId, key) {
    return key !== "" && String(chatId).endsWith("-" + key)
}
