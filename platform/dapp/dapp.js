// Our test dapp: connect, sign a message and check who signed it, send an
// exact amount and wait for its receipt.
"use strict";
(function () {
    var account = "";
    var show = function (id, text) { document.getElementById(id).textContent = text; };
    var fail = function (e) { show("error", "Error " + (e && e.code !== undefined ? e.code + ": " : "") + (e && e.message ? e.message : e)); };

    function utf8Hex(text) {
        return "0x" + Array.from(new TextEncoder().encode(text))
            .map(function (b) { return b.toString(16).padStart(2, "0"); }).join("");
    }
    // Exact decimal ETH to wei; throws for more than 18 decimals.
    function wei(text) {
        var m = /^\s*(\d+)(?:\.(\d{0,18}))?\s*$/.exec(text);
        if (!m) throw new Error("not an amount with at most 18 decimals: " + text);
        return BigInt(m[1]) * 10n ** 18n + BigInt((m[2] || "").padEnd(18, "0") || "0");
    }
    function provider() {
        if (!window.ethereum) throw new Error("no wallet in this browser");
        return window.ethereum;
    }

    document.getElementById("connect").onclick = function () {
        show("error", "");
        provider().request({ method: "eth_requestAccounts" }).then(function (accounts) {
            account = accounts[0] || "";
            show("account", account ? "Connected: " + account : "No account");
            if (!document.getElementById("to").value) document.getElementById("to").value = account;
        }).catch(fail);
    };

    document.getElementById("sign").onclick = function () {
        show("error", "");
        var message = utf8Hex("Hello from the Velkor test dapp");
        provider().request({ method: "personal_sign", params: [message, account] }).then(function (signature) {
            var signer = Recover.personalSigner(message, signature);
            var ok = signer === account.toLowerCase();
            show("signature", (ok ? "Signed by " : "Signed by someone else: ") + signer + "\n" + signature);
        }).catch(fail);
    };

    document.getElementById("send").onclick = function () {
        show("error", "");
        var value;
        try { value = wei(document.getElementById("amount").value); } catch (e) { fail(e); return; }
        var tx = { from: account, to: document.getElementById("to").value.trim(), value: "0x" + value.toString(16) };
        provider().request({ method: "eth_sendTransaction", params: [tx] }).then(function (hash) {
            show("sent", "Sent " + hash + "\nwaiting for the receipt…");
            var poll = function () {
                provider().request({ method: "eth_getTransactionReceipt", params: [hash] }).then(function (receipt) {
                    if (!receipt) { setTimeout(poll, 500); return; }
                    show("sent", "Confirmed " + hash + " in block " + parseInt(receipt.blockNumber, 16) +
                         " with status " + receipt.status + ", value " + value.toString() + " wei");
                }).catch(fail);
            };
            poll();
        }).catch(fail);
    };

    if (window.ethereum) {
        window.ethereum.on("accountsChanged", function (accounts) {
            account = accounts[0] || "";
            show("account", account ? "Connected: " + account : "Not connected");
        });
        window.ethereum.on("chainChanged", function (chainId) { show("error", "Chain changed to " + chainId); });
    }
})();
