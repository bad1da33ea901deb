// viem as our library page uses it: viem ships modules only, which the web
// view cannot load by their package names, so scripts/install-deps bundles
// this into one script (node_modules/.velkor/viem.js) with the pinned esbuild.
export * from "viem";
export { mainnet } from "viem/chains";
