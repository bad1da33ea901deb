import QtQuick 2.15
import VelkorQ.Controls 0.1

// The wallet's accounts by name. The one chosen is the one sites see: the
// browser shows it and the dapps address follows it, also when the browser
// opens (the account sites saw last) and when the account shown is deleted.
VelkorComboBox {
    id: picker
    objectName: "browserAccountPicker"

    // The wallet's accounts, rows with "name" and "address".
    property var accounts: null
    // The browser's current account and the provider's views.
    property QtObject account: null
    property QtObject provider: null

    function useAccount(address) {
        if (!account || !provider)
            return
        account.switchAccountByAddress(address)
        var shown = String(account.address)
        if (shown !== "" && provider.dappsAddress !== shown)
            provider.setDappsAddress(shown)
    }

    model: accounts
    textRole: "name"
    valueRole: "address"
    displayText: account ? String(account.name) : ""
    popupContentItemObjectName: "browserAccountList"
    onActivated: useAccount(String(currentValue))
    Component.onCompleted: {
        if (account && provider)
            useAccount(provider.dappsAddress !== "" ? provider.dappsAddress : String(account.address))
    }
    Connections {
        target: picker.account
        ignoreUnknownSignals: true
        function onConnectedAccountDeleted() { picker.useAccount(String(picker.account.address)) }
    }
}
