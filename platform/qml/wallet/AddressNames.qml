import QtQml 2.15
import VelkorQ.Core.Utils 0.1
import "../common"

// The name a person knows an address by: one of their own accounts, else a
// saved address, else the address shortened. Addresses match whatever
// their letter case. Bindings that call `label` follow both models.
QtObject {
    id: names

    // The views whose accounts and saved addresses it names by default.
    property Modules modules: null
    // Each a model with the roles "name" and "address"; by default the
    // wallet's accounts and saved addresses.
    property var accounts: modules && modules.walletAccounts ? modules.walletAccounts.accounts : null
    property var savedAddresses: modules && modules.walletSavedAddresses ? modules.walletSavedAddresses.model : null

    readonly property int revision: accountsTracker.revision + savedTracker.revision

    readonly property ModelChangeTracker accountsTracker: ModelChangeTracker { model: names.accounts }
    readonly property ModelChangeTracker savedTracker: ModelChangeTracker { model: names.savedAddresses }

    function nameIn(model, address) {
        if (!model || !address)
            return ""
        var wanted = String(address).toLowerCase()
        var count = model.rowCount()
        for (var i = 0; i < count; ++i) {
            if (String(ModelUtils.get(model, i, "address")).toLowerCase() === wanted)
                return String(ModelUtils.get(model, i, "name"))
        }
        return ""
    }
    // "" when the address has no name.
    function nameOf(address) {
        void revision
        var own = nameIn(accounts, address)
        return own !== "" ? own : nameIn(savedAddresses, address)
    }
    function shortAddress(address) {
        var text = String(address || "")
        return text.length > 14 ? text.substring(0, 6) + "…" + text.substring(text.length - 4) : text
    }
    function label(address) {
        var name = nameOf(address)
        return name !== "" ? name : shortAddress(address)
    }
}
