// The same steps through viem 2, as dapps built on it (wagmi among them)
// take them: its wallet and public clients over the page's provider connect,
// sign and verify, estimate gas, and send with EIP-1559 fees and wait for
// the receipt. Each step writes what came of it.
"use strict";
(function () {
    var show = function (id, text) { document.getElementById(id).textContent = text; };
    var value = function (id) { return document.getElementById(id).value.trim(); };
    function step(button, output, run) {
        document.getElementById(button).onclick = function () {
            show(output, "…");
            run().catch(function (e) {
                show(output, "Error " + (e && e.code !== undefined ? e.code : "") + ": " +
                     (e && (e.shortMessage || e.message) ? e.shortMessage || e.message : e));
            });
        };
    }
    if (!window.ethereum || !window.viem)
        return;
    var clients = null;
    var account = null;
    try {
        var transport = viem.custom(window.ethereum);
        clients = {
            wallet: viem.createWalletClient({ chain: viem.mainnet, transport: transport }),
            chain: viem.createPublicClient({ chain: viem.mainnet, transport: transport, pollingInterval: 250 })
        };
        show("viem-ready", "viem ready");
    } catch (e) {
        show("viem-ready", "Error: " + e.message);
        return;
    }

    step("viem-connect", "viem-account", async function () {
        account = (await clients.wallet.requestAddresses())[0];
        show("viem-account", "Connected: " + account);
    });
    step("viem-sign", "viem-signature", async function () {
        var message = "Signed with viem in the Velkor browser";
        var signature = await clients.wallet.signMessage({ account: account, message: message });
        var valid = await clients.chain.verifyMessage({ address: account, message: message, signature: signature });
        show("viem-signature", (valid ? "Verified: " : "Not verified: ") + account);
    });
    step("viem-estimate", "viem-gas", async function () {
        var gas = await clients.chain.estimateGas({ account: account, to: value("to"), value: BigInt(value("wei")) });
        show("viem-gas", "Gas " + gas.toString());
    });
    step("viem-send", "viem-sent", async function () {
        var fees = await clients.chain.estimateFeesPerGas();
        var hash = await clients.wallet.sendTransaction({
            account: account, to: value("to"), value: BigInt(value("wei")),
            maxFeePerGas: fees.maxFeePerGas, maxPriorityFeePerGas: fees.maxPriorityFeePerGas
        });
        show("viem-sent", "Sent " + hash);
        var receipt = await clients.chain.waitForTransactionReceipt({ hash: hash });
        var mined = await clients.chain.getTransaction({ hash: hash });
        var block = await clients.chain.getBlock({ blockHash: receipt.blockHash });
        var paid = receipt.effectiveGasPrice === block.baseFeePerGas + mined.maxPriorityFeePerGas;
        show("viem-sent", "Mined " + hash + " with status " + receipt.status + ", type " + mined.type +
             ", value " + mined.value.toString() + " wei, " +
             (paid ? "paying base fee plus tip" : "paying " + receipt.effectiveGasPrice.toString() + " per gas") +
             ", max fee " + (mined.maxFeePerGas === fees.maxFeePerGas ? "as given" : "changed"));
    });
})();
