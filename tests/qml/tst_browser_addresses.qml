import QtQuick 2.15
import QtTest 1.15

import "../../platform/qml/browser/Addresses.js" as Addresses

// What a person types in the browser's address bar opens as they mean it:
// this computer's own servers over http, an address with its scheme as it
// is, any other name over https.
TestCase {
    name: "BrowserAddresses"

    function test_typedAddress_data() {
        return [
            { tag: "localhost with a port", typed: "localhost:8080", url: "http://localhost:8080" },
            { tag: "localhost with a path", typed: " localhost:5173/app?x=1 ", url: "http://localhost:5173/app?x=1" },
            { tag: "bare localhost", typed: "localhost", url: "http://localhost" },
            { tag: "loopback with a port", typed: "127.0.0.1:5173", url: "http://127.0.0.1:5173" },
            { tag: "other loopback", typed: "127.4.5.6:80/", url: "http://127.4.5.6:80/" },
            { tag: "IPv6 loopback", typed: "[::1]:3000", url: "http://[::1]:3000" },
            { tag: "a name", typed: "example.org", url: "https://example.org" },
            { tag: "a name with a port", typed: "example.org:8443/x", url: "https://example.org:8443/x" },
            { tag: "a name that starts like localhost", typed: "localhost.example.org", url: "https://localhost.example.org" },
            { tag: "an address of another machine", typed: "192.168.1.2:80", url: "https://192.168.1.2:80" },
            { tag: "with a scheme", typed: "http://127.0.0.1:9/", url: "http://127.0.0.1:9/" },
            { tag: "https kept", typed: "https://example.org", url: "https://example.org" },
            { tag: "the blank page", typed: "about:blank", url: "about:blank" },
            { tag: "a script is no scheme", typed: "javascript:alert(1)", url: "https://javascript:alert(1)" },
            { tag: "nothing", typed: "   ", url: "" }
        ]
    }
    function test_typedAddress(data) {
        compare(Addresses.typedAddress(data.typed), data.url)
    }
}
