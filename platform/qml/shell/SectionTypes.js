.pragma library

// The kinds of section, as the sections model's "sectionType" role and the
// main module's slots number them. The loading placeholder is one below the
// personal chats; the fixed sections follow the communities.
var LoadingSection = -1
var Chat = 0
var Community = 1
var Wallet = 2
var Browser = 3
var ProfileSettings = 4
var NodeManagement = 5
var CommunitiesPortal = 6

var icons = {}
icons[Chat] = "chat"
icons[Wallet] = "wallet"
icons[Browser] = "browser"
icons[ProfileSettings] = "settings"
icons[NodeManagement] = "node"
icons[CommunitiesPortal] = "communities"

// The navigation's icon of a section that has no picture of its own; a
// community and the placeholder have none.
function iconOf(sectionType) {
    var icon = icons[sectionType]
    return icon === undefined ? "" : icon
}
