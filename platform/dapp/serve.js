#!/usr/bin/env node
// Serves our test dapp on 127.0.0.1 at a port the system picks; writes
// {"port", "pid"} to --port-file once it listens and prints the address.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const args = process.argv.slice(2);
const portFileAt = args.indexOf("--port-file");
const portFile = portFileAt >= 0 ? args[portFileAt + 1] : "";
const here = __dirname;
const files = {
  "/": path.join(here, "index.html"),
  "/index.html": path.join(here, "index.html"),
  "/dapp.css": path.join(here, "dapp.css"),
  "/dapp.js": path.join(here, "dapp.js"),
  "/recover.js": path.join(here, "recover.js"),
  "/sha3.min.js": path.join(here, "..", "chain", "node_modules", "js-sha3", "build", "sha3.min.js"),
  // The dapp libraries, their single-file browser builds as npm ships them.
  "/libraries.html": path.join(here, "libraries.html"),
  "/libraries.js": path.join(here, "libraries.js"),
  "/ethers.umd.min.js": path.join(here, "node_modules", "ethers", "dist", "ethers.umd.min.js"),
  "/web3.min.js": path.join(here, "node_modules", "web3", "dist", "web3.min.js"),
  // viem and wagmi ship modules only: scripts/install-deps bundles each into one script.
  "/viem.js": path.join(here, "node_modules", ".velkor", "viem.js"),
  "/wagmi.js": path.join(here, "node_modules", ".velkor", "wagmi.js"),
  // What the chain answers the libraries: reverts, nonces, fees, chains, Multicall3.
  "/answers.html": path.join(here, "answers.html"),
  "/answers.js": path.join(here, "answers.js"),
};
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
};

const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://127.0.0.1");
  const file = req.method === "GET" ? files[url.pathname] : undefined;
  if (!file) {
    res.writeHead(404, { "Content-Type": "text/plain" });
    res.end("not found");
    return;
  }
  fs.readFile(file, (err, body) => {
    if (err) {
      res.writeHead(500, { "Content-Type": "text/plain" });
      res.end("unreadable");
      return;
    }
    res.writeHead(200, {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Content-Security-Policy": "default-src 'self'; script-src 'self'; style-src 'self'",
      "Cache-Control": "no-store",
    });
    res.end(body);
  });
});

server.listen(0, "127.0.0.1", () => {
  const { port } = server.address();
  if (portFile) {
    const tmp = portFile + ".tmp";
    fs.writeFileSync(tmp, JSON.stringify({ port, pid: process.pid }));
    fs.renameSync(tmp, portFile);
  }
  console.log(`http://127.0.0.1:${port}/`);
});
for (const signal of ["SIGINT", "SIGTERM"]) process.on(signal, () => server.close(() => process.exit(0)));
