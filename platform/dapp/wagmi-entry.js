// @wagmi/core as our answers page uses it, bundled by scripts/install-deps
// into one script (node_modules/.velkor/wagmi.js) with the pinned esbuild, as
// it ships modules only.
export { connect, createConfig, getBalance, injected, readContracts, switchChain } from "@wagmi/core";
export { arbitrum, mainnet, optimism } from "@wagmi/core/chains";
export { custom } from "viem";
