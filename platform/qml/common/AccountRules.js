.pragma library
// The profile's own first wallet account, derived from its seed, belongs to
// the profile: the backend refuses to delete it, so no screen offers it.

var defaultPath = "m/44'/60'/0'/0/0"

function deletable(walletType, path) {
    return walletType !== "" && !(walletType === "generated" && path === defaultPath)
}
