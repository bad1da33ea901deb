import QtQuick 2.15
import QtWebChannel 1.0
import QtWebEngine 1.10

// One tab: a web view with the provider script and its channel object. A
// page's requests go to "providerModule" tagged with this tab, its origin
// always the host of the view's own address.
WebEngineView {
    id: view

    // Set by the browser section.
    property var provider: null
    property var dapps: null
    property string tabKey: ""
    // Asks the section for the user's consent or confirmation; it calls
    // back `consented(id, granted)` or `confirmed(id, granted)`.
    signal consentWanted(int id, string host)
    signal confirmationWanted(int id, string method, string details)

    readonly property string host: provider ? provider.getHost(view.url.toString()) : ""
    property var held: ({})

    function answer(id, result) {
        channelObject.answered(id, JSON.stringify({ result: result }))
    }
    function refuse(id, code, message) {
        channelObject.answered(id, JSON.stringify({ error: { code: code, message: message } }))
    }
    function permitted() {
        return dapps !== null && provider !== null && provider.dappsAddress !== ""
            && view.host !== "" && dapps.hasPermission(view.host, provider.dappsAddress, "web3")
    }
    function message(id, method, params) {
        return JSON.stringify({
            type: "web3-send-async-read-only",
            messageId: id,
            // Never what the page says: the host of the address shown.
            hostname: view.host,
            title: view.title,
            payload: { jsonrpc: "2.0", id: id, method: method, params: params, chainId: provider.chainId }
        })
    }
    function post(id, method, params) {
        provider.postMessage(view.tabKey + "/" + id, "web3-send-async-read-only", message(id, method, params))
    }
    function consented(id, granted) {
        var request = held[id]
        delete held[id]
        if (!request)
            return
        if (!granted) {
            refuse(id, 4001, "User rejected the request.")
            return
        }
        dapps.addPermission(view.host, provider.dappsAddress, "web3")
        post(id, request.method, request.params)
    }
    function confirmed(id, granted) {
        var request = held[id]
        delete held[id]
        if (!request)
            return
        if (!granted) {
            refuse(id, 4001, "User rejected the request.")
            return
        }
        provider.authenticateToPostMessage(view.tabKey + "/" + id, "web3-send-async-read-only",
                                           message(id, request.method, request.params))
    }
    function hexText(hex) {
        if (typeof hex !== "string" || hex.indexOf("0x") !== 0)
            return String(hex)
        var text = ""
        for (var i = 2; i + 1 < hex.length; i += 2)
            text += String.fromCharCode(parseInt(hex.substr(i, 2), 16))
        try { return decodeURIComponent(escape(text)) } catch (e) { return hex }
    }

    QtObject {
        id: channelObject
        WebChannel.id: "velkorProvider"
        signal answered(int id, string text)
        signal event(string name, string text)

        function request(id, text) {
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
            case "eth_requestAccounts":
                if (!view.permitted()) {
                    view.held[id] = { method: method, params: params }
                    view.consentWanted(id, view.host)
                    return
                }
                break
            case "personal_sign":
            case "eth_sendTransaction":
                var details = method === "personal_sign" ? view.hexText(params[0])
                                                         : JSON.stringify(params[0] || {}, null, 1)
                view.held[id] = { method: method, params: params }
                if (!view.permitted()) { view.confirmed(id, true); return }  // refused by the bridge
                view.confirmationWanted(id, method, details)
                return
            }
            view.post(id, method, params)
        }
    }

    Connections {
        target: view.provider
        ignoreUnknownSignals: true
        function onPostMessageResult(payloadMethod, result, chainId) {
            var prefix = view.tabKey + "/"
            if (payloadMethod.indexOf(prefix) !== 0)
                return
            channelObject.answered(parseInt(payloadMethod.substr(prefix.length)), result)
        }
        function onChainIdChanged(chainId) {
            channelObject.event("chainChanged", JSON.stringify("0x" + chainId.toString(16)))
        }
        function onDappsAddressChanged(value) {
            channelObject.event("accountsChanged", JSON.stringify(view.permitted() ? [value] : []))
        }
    }

    webChannel: WebChannel { registeredObjects: [channelObject] }
    userScripts: [
        WebEngineScript {
            name: "qwebchannel"
            sourceUrl: "qrc:///qtwebchannel/qwebchannel.js"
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
