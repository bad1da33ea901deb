// Our page of what the chain answers, as dapps built on ethers 6, web3.js 4,
// viem 2 and @wagmi/core 2 read it: why a call on a token reverted (a reason
// text, a custom error), a send that names no fees, nonces used already and
// ahead of the account's, a switch to another chain of the wallet, and
// balances read through Multicall3. Each step writes what came of it.
"use strict";
(function () {
    var show = function (id, text) { document.getElementById(id).textContent = text; };
    var value = function (id) { return document.getElementById(id).value.trim(); };
    function step(button, output, run) {
        document.getElementById(button).onclick = function () {
            show(output, "…");
            run().then(function (result) {
                show(output, typeof result === "string" ? result : JSON.stringify(result));
            }, function (e) {
                show(output, "Error " + (e && e.code !== undefined ? e.code : "") + ": " +
                     (e && (e.shortMessage || e.message) ? e.shortMessage || e.message : e));
            });
        };
    }
    if (!window.ethereum || !window.viem || !window.wagmi) {
        show("error", "a library or the wallet is missing");
        return;
    }
    // Someone who holds nothing of the token and is allowed nothing.
    var nobody = "0x00000000000000000000000000000000000000d1";
    var somebody = "0x00000000000000000000000000000000000000d2";
    var tokenAbi = [
        "function transfer(address to, uint256 amount) returns (bool)",
        "function transferFrom(address from, address to, uint256 amount) returns (bool)",
        "function symbol() view returns (string)",
        "function decimals() view returns (uint8)",
        "error ERC20InsufficientBalance(address sender, uint256 balance, uint256 needed)"
    ];
    var jsonAbi = viem.parseAbi(tokenAbi);
    var provider = new ethers.BrowserProvider(window.ethereum);
    var web3 = new Web3(window.ethereum);
    var transport = viem.custom(window.ethereum);
    var chain = viem.createPublicClient({ chain: viem.mainnet, transport: transport });
    var wallet = viem.createWalletClient({ chain: viem.mainnet, transport: transport });
    var config = wagmi.createConfig({
        chains: [wagmi.mainnet, wagmi.optimism, wagmi.arbitrum],
        connectors: [wagmi.injected({ shimDisconnect: false })],
        transports: (function () {
            var t = {};
            t[wagmi.mainnet.id] = wagmi.custom(window.ethereum);
            t[wagmi.optimism.id] = wagmi.custom(window.ethereum);
            t[wagmi.arbitrum.id] = wagmi.custom(window.ethereum);
            return t;
        })()
    });
    var signer = null;
    var account = null;

    // An error and the errors it wraps, by name, code and whether it holds data.
    function causes(e) {
        var seen = [];
        for (var c = e; c && seen.length < 8; c = c.cause || c.innerError)
            seen.push((c.name || "?") + (c.code !== undefined ? " " + c.code : "") + (c.data !== undefined ? " with data" : ""));
        return seen.join(" < ");
    }
    // What a library made of a revert, or what it said instead.
    async function refusal(run, read) {
        try {
            await run();
            return "no revert";
        } catch (e) {
            var decoded = read(e);
            return decoded !== undefined && decoded !== null && decoded !== ""
                ? decoded : "undecoded: " + (e.shortMessage || e.message) + " (" + causes(e) + ")";
        }
    }
    function call(name, args) { return name + "(" + args.map(String).join(",") + ")"; }
    function viemRevert(e) {
        return e.walk ? e.walk(function (x) { return x instanceof viem.ContractFunctionRevertedError; }) : null;
    }

    step("connect", "account", async function () {
        signer = await provider.getSigner();
        account = signer.address;
        return "Connected: " + account;
    });
    step("reverts", "reverts-out", async function () {
        var token = value("token");
        var ethersToken = new ethers.Contract(token, tokenAbi, provider);
        var web3Token = new web3.eth.Contract(jsonAbi, token);
        var viemToken = { address: token, abi: jsonAbi, account: nobody };
        return {
            ethersCustom: await refusal(function () {
                return ethersToken.transfer.staticCall(somebody, 5n, { from: nobody });
            }, function (e) { return e.revert ? call(e.revert.name, e.revert.args) : null; }),
            ethersReason: await refusal(function () {
                return ethersToken.transferFrom.estimateGas(somebody, nobody, 1n, { from: nobody });
            }, function (e) { return e.reason; }),
            web3Custom: await refusal(function () {
                return web3Token.methods.transfer(somebody, 5).call({ from: nobody });
            }, function (e) {
                var c = e.cause;
                return c && c.errorName ? call(c.errorName, [c.errorArgs[0], c.errorArgs[1], c.errorArgs[2]]) : null;
            }),
            // web3.js decodes a revert of a call; of an estimate it hands on
            // the node's error as it came.
            web3Reason: await refusal(function () {
                return web3Token.methods.transferFrom(somebody, nobody, 1).call({ from: nobody });
            }, function (e) { return e.cause && e.cause.errorArgs ? e.cause.errorArgs.message : null; }),
            viemCustom: await refusal(function () {
                return chain.readContract(Object.assign({ functionName: "transfer", args: [somebody, 5n] }, viemToken));
            }, function (e) {
                var r = viemRevert(e);
                return r && r.data ? call(r.data.errorName, r.data.args) : null;
            }),
            viemReason: await refusal(function () {
                return chain.estimateContractGas(Object.assign({ functionName: "transferFrom", args: [somebody, nobody, 1n] }, viemToken));
            }, function (e) { var r = viemRevert(e); return r ? r.reason : null; })
        };
    });
    step("send", "sent", async function () {
        var tx = await signer.sendTransaction({ to: value("to"), value: 1000n });
        var receipt = await tx.wait();
        var mined = await provider.getTransaction(tx.hash);
        var block = await provider.getBlock(receipt.blockNumber);
        var tip = await provider.send("eth_maxPriorityFeePerGas", []);
        return {
            type: mined.type,
            gas: mined.gasLimit.toString(),
            maxFeePerGas: mined.maxFeePerGas.toString(),
            maxPriorityFeePerGas: mined.maxPriorityFeePerGas.toString(),
            nodeTip: BigInt(tip).toString(),
            baseFee: block.baseFeePerGas.toString(),
            paid: receipt.gasPrice.toString()
        };
    });
    step("nonces", "nonces-out", async function () {
        var next = await provider.getTransactionCount(account, "pending");
        var to = value("to");
        var out = { next: next };
        out.ethersUsed = await refusal(function () {
            return signer.sendTransaction({ to: to, value: 1n, nonce: next - 1 });
        }, function (e) { return e.code; });
        out.web3Ahead = await refusal(function () {
            return web3.eth.sendTransaction({ from: account, to: to, value: 1, nonce: next + 5 });
        }, function (e) {
            var words = [e.message];
            for (var c = e.cause || e.innerError; c; c = c.cause || c.innerError)
                words.push(c.message);
            return words.join(" / ");
        });
        out.viemUsed = await refusal(function () {
            return wallet.sendTransaction({ account: account, to: to, value: 1n, nonce: next - 1 });
        }, function (e) {
            return e.walk && e.walk(function (x) { return x instanceof viem.NonceTooLowError; }) ? "NonceTooLowError" : null;
        });
        out.viemAhead = await refusal(function () {
            return wallet.sendTransaction({ account: account, to: to, value: 1n, nonce: next + 5 });
        }, function (e) {
            return e.walk && e.walk(function (x) { return x instanceof viem.NonceTooHighError; }) ? "NonceTooHighError" : null;
        });
        out.nextAfter = await provider.getTransactionCount(account, "pending");
        return out;
    });
    step("switch", "switch-out", async function () {
        var out = {};
        try {
            await provider.send("wallet_switchEthereumChain", [{ chainId: "0xa" }]);
            out.ethers = "switched";
        } catch (e) {
            out.ethers = e.error ? e.error.code : e.code;
        }
        try {
            await wallet.switchChain({ id: 42161 });
            out.viem = "switched";
        } catch (e) {
            out.viem = e.name + " " + e.code;
        }
        await wagmi.connect(config, { connector: config.connectors[0] });
        try {
            await wagmi.switchChain(config, { chainId: 10 });
            out.wagmi = "switched";
        } catch (e) {
            out.wagmi = e.name;
        }
        try {
            await window.ethereum.request({ method: "wallet_switchEthereumChain", params: [{ chainId: "0x89" }] });
            out.unheld = "switched";
        } catch (e) {
            out.unheld = e.code;
        }
        out.chainAfter = await window.ethereum.request({ method: "eth_chainId" });
        return out;
    });
    step("multicall", "multicall-out", async function () {
        var token = value("token");
        var coin = await wagmi.getBalance(config, { address: account, chainId: 1 });
        var held = await wagmi.getBalance(config, { address: account, token: token, chainId: 1 });
        var read = await chain.multicall({
            contracts: [
                { address: token, abi: jsonAbi, functionName: "symbol" },
                // Multicall3 itself holds none of the token: its own revert, read as one.
                { address: token, abi: jsonAbi, functionName: "transfer", args: [somebody, 5n] }
            ]
        });
        return {
            coin: coin.formatted + " " + coin.symbol,
            token: held.formatted + " " + held.symbol,
            viem: read.map(function (r) {
                if (r.status === "success")
                    return "success " + r.result;
                var reverted = viemRevert(r.error);
                return "failure " + (reverted && reverted.data ? reverted.data.errorName : r.error.name);
            })
        };
    });
})();
