.pragma library

// What a group's member list decides by: how many it may hold, and who of
// them is an admin (the creator counts as one).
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
