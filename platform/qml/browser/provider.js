// The page's EIP-1193 provider, run in every document before its own
// scripts. It talks to the app over the one WebChannel object of its view;
// the app decides from the view's own address which site is asking.
(function () {
    "use strict";
    if (window.ethereum && window.ethereum.isVelkor)
        return;
    var pending = {};
    var nextId = 1;
    // By event name; no name reaches the prototype.
    var listeners = Object.create(null);
    var bridge = null;
    var connected = false;
    var waiting = [];

    function emit(name, value) {
        (listeners[name] || []).slice().forEach(function (entry) {
            if (entry.once)
                removeListener(name, entry.listener);
            try { entry.listener(value); } catch (e) { console.error(e); }
        });
    }
    function removeListener(name, listener) {
        var kept = (listeners[name] || []).filter(function (entry) { return entry.listener !== listener; });
        if (kept.length > 0)
            listeners[name] = kept;
        else
            delete listeners[name];
    }
    function addListener(name, listener, once) {
        if (typeof listener !== "function")
            throw new TypeError("a listener must be a function");
        (listeners[name] = listeners[name] || []).push({ listener: listener, once: once });
    }
    function providerError(code, message, data) {
        var error = new Error(message);
        error.code = code;
        if (data !== undefined)
            error.data = data;
        return error;
    }

    // The channel's own script is injected at the same moment; whichever
    // runs first, the channel opens once both are there.
    function openChannel(attempt) {
        if (typeof QWebChannel === "undefined" || typeof qt === "undefined" || !qt.webChannelTransport) {
            if (attempt < 200)
                setTimeout(function () { openChannel(attempt + 1); }, 10);
            return;
        }
        new QWebChannel(qt.webChannelTransport, channelOpened);
    }
    function send(id, method, params) {
        var text = JSON.stringify({ method: method, params: params });
        var go = function () { bridge.request(id, text); };
        if (bridge) go(); else waiting.push(go);
    }
    // The page's own requests count from 1; the provider's one of its own
    // (the chain, when the channel opens) is 0.
    function ask(method, params, ownId) {
        return new Promise(function (resolve, reject) {
            var id = ownId !== undefined ? ownId : nextId++;
            pending[id] = { resolve: resolve, reject: reject };
            send(id, method, params);
        });
    }
    function channelOpened(channel) {
        bridge = channel.objects.velkorProvider;
        bridge.answered.connect(function (id, text) {
            var request = pending[id];
            if (!request)
                return;
            delete pending[id];
            var answer;
            try { answer = JSON.parse(text); } catch (e) { answer = { error: { code: -32603, message: "unreadable answer" } }; }
            if (answer && answer.error)
                request.reject(providerError(answer.error.code, answer.error.message, answer.error.data));
            else
                request.resolve(answer ? answer.result : null);
        });
        bridge.event.connect(function (name, text) {
            var value = null;
            try { value = JSON.parse(text); } catch (e) { return; }
            emit(name, value);
        });
        waiting.forEach(function (go) { go(); });
        waiting = [];
        // Ready once the chain it works on is known; told once the page's
        // own scripts have run, so that the listeners they add hear it.
        ask("eth_chainId", [], 0).then(function (chainId) {
            connected = true;
            var tell = function () { emit("connect", { chainId: chainId }); };
            if (document.readyState === "loading")
                document.addEventListener("DOMContentLoaded", tell, { once: true });
            else
                tell();
        }, function () {});
    }
    openChannel(0);

    var provider = {
        isVelkor: true,
        request: function (args) {
            if (!args || typeof args.method !== "string")
                return Promise.reject(providerError(-32600, "request needs a method"));
            if (args.params !== undefined && args.params !== null && typeof args.params !== "object")
                return Promise.reject(providerError(-32602, "params must be a list or an object"));
            return ask(args.method, args.params || []);
        },
        isConnected: function () { return connected; },
        on: function (name, listener) { addListener(name, listener, false); return provider; },
        once: function (name, listener) { addListener(name, listener, true); return provider; },
        removeListener: function (name, listener) { removeListener(name, listener); return provider; },
        removeAllListeners: function (name) {
            if (name === undefined)
                listeners = Object.create(null);
            else
                delete listeners[name];
            return provider;
        },
        listenerCount: function (name) { return (listeners[name] || []).length; }
    };
    provider.addListener = provider.on;
    provider.off = provider.removeListener;
    Object.defineProperty(window, "ethereum", { value: provider, writable: false, configurable: false });
    window.dispatchEvent(new Event("ethereum#initialized"));
})();
