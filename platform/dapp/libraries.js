// Our page of dapp libraries: ethers connects, signs and checks who signed,
// reads fees and blocks, sends an exact amount and waits for it to be mined;
// web3.js sends without setting gas; viem 2 connects, signs and verifies,
// estimates gas, and sends with EIP-1559 fees and waits for the receipt.
// Each step writes what came of it.
"use strict";
(function () {
    var show = function (id, text) { document.getElementById(id).textContent = text; };
    var value = function (id) { return document.getElementById(id).value.trim(); };
    var events = [];
    function note(text) {
        events.push(text);
        show("events", events.join("\n"));
    }
    function step(button, output, run) {
        document.getElementById(button).onclick = function () {
            show(output, "…");
            run().catch(function (e) {
                show(output, "Error " + (e && e.code !== undefined ? e.code : "") + ": " +
                     (e && (e.shortMessage || e.message) ? e.shortMessage || e.message : e));
            });
        };
    }
    if (!window.ethereum) {
        show("error", "no wallet in this browser");
        return;
    }
    window.ethereum.on("connect", function (info) { note("connect " + info.chainId); });
    window.ethereum.on("accountsChanged", function (accounts) { note("accountsChanged " + JSON.stringify(accounts)); });
    window.ethereum.on("chainChanged", function (chainId) { note("chainChanged " + chainId); });

    var provider = new ethers.BrowserProvider(window.ethereum);
    var signer = null;

    step("connect", "account", async function () {
        signer = await provider.getSigner();
        show("account", "Connected: " + signer.address);
        if (!value("to"))
            document.getElementById("to").value = signer.address;
    });
    step("sign", "signature", async function () {
        var message = "Signed with ethers in the Velkor browser";
        var signature = await signer.signMessage(message);
        var who = ethers.verifyMessage(message, signature);
        show("signature", (who === signer.address ? "Verified: " : "Signed by someone else: ") + who);
    });
    step("reads", "reads-out", async function () {
        var fee = await provider.getFeeData();
        var block = await provider.getBlock("latest");
        var byHash = await provider.getBlock(block.hash);
        var network = await provider.getNetwork();
        var count = await provider.getTransactionCount(signer.address);
        var balance = await provider.getBalance(signer.address);
        show("reads-out", JSON.stringify({
            chainId: network.chainId.toString(),
            gasPrice: fee.gasPrice !== null ? fee.gasPrice.toString() : null,
            maxFeePerGas: fee.maxFeePerGas !== null ? fee.maxFeePerGas.toString() : null,
            maxPriorityFeePerGas: fee.maxPriorityFeePerGas !== null ? fee.maxPriorityFeePerGas.toString() : null,
            block: block.number,
            sameBlockByHash: byHash.hash === block.hash,
            nonce: count,
            balance: balance.toString()
        }));
    });
    step("send", "sent", async function () {
        var tx = await signer.sendTransaction({ to: value("to"), value: BigInt(value("wei")) });
        show("sent", "Sent " + tx.hash);
        var receipt = await tx.wait();
        var mined = await provider.getTransaction(tx.hash);
        show("sent", "Mined " + receipt.hash + " in block " + receipt.blockNumber + " with status " +
             receipt.status + ", value " + mined.value.toString() + " wei");
    });
    step("web3-send", "web3-sent", async function () {
        var web3 = new Web3(window.ethereum);
        var accounts = await web3.eth.getAccounts();
        var receipt = await web3.eth.sendTransaction({ from: accounts[0], to: value("to"), value: value("wei") });
        var mined = await web3.eth.getTransaction(receipt.transactionHash);
        show("web3-sent", "Mined " + receipt.transactionHash + " with status " + receipt.status.toString() +
             ", value " + mined.value.toString() + " wei");
    });
    step("disconnect", "disconnected", async function () {
        await window.ethereum.request({ method: "wallet_revokePermissions", params: [{ eth_accounts: {} }] });
        signer = null;
        show("disconnected", "Disconnected");
    });
    // viem, as dapps built on it (wagmi among them) take it: its wallet and
    // public clients over the page's provider.
    if (!window.viem)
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
