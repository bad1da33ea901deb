import QtQuick 2.15
import QtWebChannel 1.0
import QtWebEngine 1.10

// One tab: a web view with the provider script and its channel object. A
// page's requests go to the provider view tagged with this tab and page, the
// origin written into them always that of the view's own address; what needs
// the person waits in the bridge's queue for this tab.
WebEngineView {
    id: view

    // Set by the browser section.
    // The web3 provider's and the dapp permissions' views. Not required: a
    // delegate with a required property anywhere in it is given no `model`
    // and `index`.
    property QtObject provider: null
    property QtObject dapps: null
    property string tabKey: ""

    readonly property string host: provider ? provider.getHost(view.url.toString()) : ""
    readonly property string origin: provider ? provider.getOrigin(view.url.toString()) : ""
    // Counts the pages the tab has shown, so an answer meant for an earlier
    // page never reaches a later one.
    property int page: 0
    property string pageOrigin: ""
    readonly property string requestPrefix: tabKey + "/" + page + "/"
    // The longest request text a page may hand over: anything longer is
    // refused before it is read on the GUI thread.
    readonly property int maxRequestLength: 1024 * 1024
    // The accounts the page was told of last, as eth_accounts answers them.
    property string accountsTold: "[]"

    function answer(id, result) {
        channelObject.answered(id, JSON.stringify({ result: result }))
    }
    function refuse(id, code, message) {
        channelObject.answered(id, JSON.stringify({ error: { code: code, message: message } }))
    }
    function permitted() {
        return dapps !== null && provider !== null && provider.dappsAddress !== ""
            && view.origin !== "" && dapps.hasPermission(view.origin, provider.dappsAddress, "web3")
    }
    function accountsNow() {
        return JSON.stringify(view.permitted() ? [view.provider.dappsAddress] : [])
    }
    // "accountsChanged" whenever what the page may see changed: a grant, a
    // disconnection wherever it was made, another account chosen.
    function tellAccounts() {
        var now = view.accountsNow()
        if (now === view.accountsTold)
            return
        view.accountsTold = now
        channelObject.event("accountsChanged", now)
    }
    function message(id, method, params) {
        return JSON.stringify({
            type: "web3-send-async-read-only",
            messageId: id,
            // Never what the page says: the address shown.
            hostname: view.host,
            origin: view.origin,
            title: view.title,
            payload: { jsonrpc: "2.0", id: id, method: method, params: params, chainId: provider.chainId }
        })
    }
    // The bridge answers at once, or queues what the person must see.
    function ask(id, method, params) {
        provider.askUser(view.tabKey, view.requestPrefix + id, "web3-send-async-read-only",
                         message(id, method, params))
    }
    // A new page: the bridge answers what the old one was still waiting for.
    function newPage() {
        view.page += 1
        view.pageOrigin = view.origin
        view.accountsTold = view.accountsNow()
        if (view.provider)
            view.provider.pageChanged(view.tabKey, view.url.toString())
    }

    onUrlChanged: if (view.origin !== view.pageOrigin) newPage()
    onLoadingChanged: function(loadRequest) {
        if (loadRequest.status === WebEngineView.LoadStartedStatus)
            newPage()
    }
    Component.onDestruction: if (view.provider) view.provider.tabClosed(view.tabKey)

    QtObject {
        id: channelObject
        WebChannel.id: "velkorProvider"
        signal answered(int id, string text)
        signal event(string name, string text)

        function request(id, text) {
            if (typeof text !== "string" || text.length > view.maxRequestLength) {
                view.refuse(id, -32600, "the request is larger than the browser takes")
                return
            }
            var args
            try { args = JSON.parse(text) } catch (e) { view.refuse(id, -32700, "unreadable request"); return }
            var method = String(args.method || "")
            var params = Array.isArray(args.params) ? args.params : []
            if (!view.provider || !view.provider.isLoadableUrl(view.url.toString())) {
                view.refuse(id, 4100, "this page may not use the wallet")
                return
            }
            switch (method) {
            case "eth_chainId":
                view.answer(id, "0x" + view.provider.chainId.toString(16))
                return
            case "eth_accounts":
                if (!view.permitted()) { view.answer(id, []); return }
                break
            case "eth_coinbase":
                if (!view.permitted()) { view.answer(id, null); return }
                break
            }
            view.ask(id, method, params)
        }
    }

    Connections {
        target: view.provider
        ignoreUnknownSignals: true
        // An answer may follow a grant or a revocation, of this tab or
        // another of the same site.
        function onPostMessageResult(payloadMethod, result, chainId) {
            if (payloadMethod.indexOf(view.requestPrefix) === 0)
                channelObject.answered(parseInt(payloadMethod.substr(view.requestPrefix.length)), result)
            view.tellAccounts()
        }
        function onChainIdChanged(chainId) {
            channelObject.event("chainChanged", JSON.stringify("0x" + chainId.toString(16)))
        }
        function onDappsAddressChanged(value) { view.tellAccounts() }
    }
    // A disconnection in Settings rebuilds the dapps' list.
    Connections {
        target: view.dapps ? view.dapps.dapps : null
        ignoreUnknownSignals: true
        function onCountChanged() { view.tellAccounts() }
    }

    webChannel: WebChannel { registeredObjects: [channelObject] }
    userScripts: [
        WebEngineScript {
            name: "qwebchannel"
            sourceUrl: "qrc:///qtwebchannel/qwebchannel.js"
            injectionPoint: WebEngineScript.DocumentCreation
            worldId: WebEngineScript.MainWorld
        },
        // The built-ins current dapp libraries call that this engine lacks,
        // before the provider and the page's own scripts.
        WebEngineScript {
            name: "velkorBuiltins"
            sourceUrl: "qrc:/browser/builtins.js"
            injectionPoint: WebEngineScript.DocumentCreation
            worldId: WebEngineScript.MainWorld
        },
        WebEngineScript {
            name: "velkorProvider"
            sourceUrl: "qrc:/browser/provider.js"
            injectionPoint: WebEngineScript.DocumentCreation
            worldId: WebEngineScript.MainWorld
        }
    ]

    // http only on this machine; everything else needs https.
    onNavigationRequested: {
        if (view.provider && !view.provider.isLoadableUrl(request.url.toString()))
            request.action = WebEngineNavigationRequest.IgnoreRequest
    }
}
