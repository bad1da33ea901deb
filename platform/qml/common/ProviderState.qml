import QtQml 2.15
import VelkorQ.Core.Utils 0.1

// Which outside providers cannot be reached, from the network connection view:
// the chains (all, or some by id), the market prices and the collectibles;
// and the words the screens say about it.
QtObject {
    id: state

    // The views of the network connection and the wallet's chains.
    required property Modules modules
    readonly property QtObject connection: modules.networkConnection
    readonly property var networks: modules.networks ? modules.networks.all : null
    readonly property var chainsItem: connection ? connection.blockchainNetworkConnection : null
    readonly property var marketItem: connection ? connection.marketValuesNetworkConnection : null
    readonly property var collectiblesItem: connection ? connection.collectiblesNetworkConnection : null

    // Failed, or retried while it was: 1 and 2.
    readonly property bool chainsFailed: !!chainsItem && chainsItem.connectionState !== 0
    readonly property bool allChainsDown: chainsFailed && chainsItem.completelyDown
    readonly property var downChainIds: chainsFailed && chainsItem.chainIds !== ""
                                        ? chainsItem.chainIds.split(";").map(Number) : []
    readonly property bool marketDown: !!marketItem && marketItem.connectionState !== 0
    readonly property bool collectiblesDown: !!collectiblesItem && collectiblesItem.connectionState !== 0

    function chainDown(chainId) {
        return allChainsDown || downChainIds.indexOf(Number(chainId)) >= 0
    }
    function chainName(chainId) {
        var name = networks ? networks.getNetworkFullName(chainId) : ""
        return name !== "" ? name : qsTr("Chain %1").arg(chainId)
    }
    // "Optimism", "Optimism and Arbitrum", "Ethereum Mainnet, Optimism and Arbitrum".
    function namesOf(chainIds) {
        var names = chainIds.map(chainName)
        if (names.length < 2)
            return names.join("")
        return Utils.fillIn(qsTr("%1 and %2"), [names.slice(0, -1).join(", "), names[names.length - 1]])
    }
    readonly property string chainsText: {
        if (!chainsFailed)
            return ""
        if (chainsItem.connectionState === 2)
            return qsTr("Trying the chains again…")
        if (allChainsDown)
            return qsTr("The chains cannot be reached: balances are not current and nothing can be sent.")
        if (downChainIds.length === 1)
            return qsTr("%1 cannot be reached: its balances are not current.").arg(namesOf(downChainIds))
        return qsTr("%1 cannot be reached: their balances are not current.").arg(namesOf(downChainIds))
    }
    readonly property string marketText: !marketDown ? ""
        : marketItem.connectionState === 2 ? qsTr("Fetching the prices again…")
        : qsTr("Prices cannot be fetched: amounts in your currency are not current.")
    readonly property string collectiblesText: !collectiblesDown ? ""
        : collectiblesItem.connectionState === 2 ? qsTr("Fetching the collectibles again…")
        : qsTr("Collectibles cannot be fetched now.")
}
