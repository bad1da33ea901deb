// Compiles our contracts with solc-js for the Shanghai EVM and writes their
// ABIs, creation code and runtime code to one JSON file: node compile.js OUT.json
"use strict";
const fs = require("fs");
const path = require("path");
const solc = require("solc");

function compile() {
  const dir = path.join(__dirname, "contracts");
  const sources = {};
  for (const f of fs.readdirSync(dir).filter((f) => f.endsWith(".sol")).sort()) {
    sources[f] = { content: fs.readFileSync(path.join(dir, f), "utf8") };
  }
  const input = {
    language: "Solidity",
    sources,
    settings: {
      evmVersion: "shanghai",
      optimizer: { enabled: true, runs: 200 },
      outputSelection: { "*": { "*": ["abi", "evm.bytecode.object", "evm.deployedBytecode.object"] } },
    },
  };
  const output = JSON.parse(solc.compile(JSON.stringify(input)));
  const errors = (output.errors || []).filter((e) => e.severity === "error");
  if (errors.length) throw new Error(errors.map((e) => e.formattedMessage).join("\n"));
  const out = { compiler: solc.version(), contracts: {} };
  for (const file of Object.keys(output.contracts)) {
    for (const [name, c] of Object.entries(output.contracts[file])) {
      out.contracts[name] = {
        abi: c.abi,
        bytecode: "0x" + c.evm.bytecode.object,
        runtime: "0x" + c.evm.deployedBytecode.object,
      };
    }
  }
  return out;
}

module.exports = { compile };

if (require.main === module) {
  const target = process.argv[2];
  if (!target) {
    console.error("usage: node compile.js OUT.json");
    process.exit(2);
  }
  const result = compile();
  fs.mkdirSync(path.dirname(path.resolve(target)), { recursive: true });
  const tmp = target + ".tmp";
  fs.writeFileSync(tmp, JSON.stringify(result, null, 1));
  fs.renameSync(tmp, target);
}
