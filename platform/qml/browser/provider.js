// The page's EIP-1193 provider, run in every document before its own
// scripts. It talks to the app over the one WebChannel object of its view;
// the app decides from the view's own address which site is asking.
(function () {
    "use strict";
    if (window.ethereum && window.ethereum.isVelkor)
        return;
    var pending = {};
    var nextId = 1;
    var listeners = {};
    var bridge = null;
    var waiting = [];

    function emit(name, value) {
        (listeners[name] || []).slice().forEach(function (listener) {
            try { listener(value); } catch (e) { console.error(e); }
        });
    }
    function providerError(code, message) {
        var error = new Error(message);
        error.code = code;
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
                request.reject(providerError(answer.error.code, answer.error.message));
            else
                request.resolve(answer ? answer.result : null);
        });
        bridge.event.connect(function (name, text) {
            var value = null;
            try { value = JSON.parse(text); } catch (e) { return; }
            emit(name, value);
        });
        waiting.forEach(function (send) { send(); });
        waiting = [];
    }
    openChannel(0);

    var provider = {
        isVelkor: true,
        request: function (args) {
            return new Promise(function (resolve, reject) {
                if (!args || typeof args.method !== "string") {
                    reject(providerError(-32600, "request needs a method"));
                    return;
                }
                var id = nextId++;
                pending[id] = { resolve: resolve, reject: reject };
                var text = JSON.stringify({ method: args.method, params: args.params || [] });
                var send = function () { bridge.request(id, text); };
                if (bridge) send(); else waiting.push(send);
            });
        },
        on: function (name, listener) {
            (listeners[name] = listeners[name] || []).push(listener);
            return provider;
        },
        removeListener: function (name, listener) {
            listeners[name] = (listeners[name] || []).filter(function (l) { return l !== listener; });
            return provider;
        }
    };
    Object.defineProperty(window, "ethereum", { value: provider, writable: false, configurable: false });
    window.dispatchEvent(new Event("ethereum#initialized"));
})();
