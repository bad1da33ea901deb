// Recovers the address that made an EIP-191 personal signature, so the page
// checks its signature itself (secp256k1 over BigInt; keccak from js-sha3).
"use strict";
var Recover = (function () {
    var P = 0xfffffffffffffffffffffffffffffffffffffffffffffffffffffffefffffc2fn;
    var N = 0xfffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141n;
    var G = [0x79be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798n,
             0x483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8n];

    function mod(a, m) { var r = a % m; return r < 0n ? r + m : r; }
    function pow(b, e, m) {
        var r = 1n; b = mod(b, m);
        while (e > 0n) { if (e & 1n) r = r * b % m; b = b * b % m; e >>= 1n; }
        return r;
    }
    function inv(a, m) { return pow(a, m - 2n, m); }
    function add(p, q) {
        if (p === null) return q;
        if (q === null) return p;
        if (p[0] === q[0]) {
            if (mod(p[1] + q[1], P) === 0n) return null;
            var l = mod(3n * p[0] * p[0] * inv(2n * p[1], P), P);
        } else {
            var l = mod((q[1] - p[1]) * inv(q[0] - p[0], P), P);
        }
        var x = mod(l * l - p[0] - q[0], P);
        return [x, mod(l * (p[0] - x) - p[1], P)];
    }
    function mul(p, k) {
        var r = null;
        while (k > 0n) { if (k & 1n) r = add(r, p); p = add(p, p); k >>= 1n; }
        return r;
    }
    function bytes(hex) {
        hex = hex.replace(/^0x/, "");
        var out = new Uint8Array(hex.length / 2);
        for (var i = 0; i < out.length; i++) out[i] = parseInt(hex.substr(i * 2, 2), 16);
        return out;
    }
    function hex(n, width) { return n.toString(16).padStart(width, "0"); }
    function big(hexText) { return BigInt("0x" + hexText); }

    function personalDigest(messageHex) {
        var message = bytes(messageHex);
        var prefix = new TextEncoder().encode("\x19Ethereum Signed Message:\n" + message.length);
        var all = new Uint8Array(prefix.length + message.length);
        all.set(prefix); all.set(message, prefix.length);
        return keccak256(all);
    }

    // The lower-case 0x address, or throws for a malformed signature.
    function personalSigner(messageHex, signatureHex) {
        var s = signatureHex.replace(/^0x/, "");
        if (s.length !== 130) throw new Error("a signature has 65 bytes");
        var r = big(s.substr(0, 64)), sv = big(s.substr(64, 64)), v = parseInt(s.substr(128, 2), 16);
        var recid = v >= 27 ? v - 27 : v;
        if (recid < 0 || recid > 1 || r === 0n || r >= N || sv === 0n || sv >= N)
            throw new Error("malformed signature");
        var x = r;
        var y = pow(mod(x * x * x + 7n, P), (P + 1n) / 4n, P);
        if ((y & 1n) !== BigInt(recid)) y = P - y;
        var e = mod(big(personalDigest(messageHex)), N);
        var rInv = inv(r, N);
        var q = add(mul([x, y], mod(sv * rInv, N)), mul(G, mod(-e * rInv, N)));
        if (q === null) throw new Error("no key behind the signature");
        return "0x" + keccak256(bytes(hex(q[0], 64) + hex(q[1], 64))).substr(24);
    }
    return { personalSigner: personalSigner };
})();
