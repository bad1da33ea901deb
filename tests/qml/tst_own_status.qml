import QtQuick 2.15
import QtTest 1.15

import "../../platform/qml/shell/OwnStatus.js" as OwnStatus

// One's own status: the messenger's connection wins over the online choice.
TestCase {
    name: "OwnStatus"

    function test_statusOf_data() {
        return [
            { tag: "connected, automatic", connected: true, duduve: 1, kind: "online", text: "Online" },
            { tag: "connected, always online", connected: true, duduve: 3, kind: "online", text: "Online" },
            { tag: "connected, inactive", connected: true, duduve: 4, kind: "inactive", text: "Inactive" },
            { tag: "not connected, always online", connected: false, duduve: 3, kind: "offline", text: "Offline" },
            { tag: "not connected, inactive", connected: false, duduve: 4, kind: "offline", text: "Offline" }
        ]
    }
    function test_statusOf(data) {
        var status = OwnStatus.of(data.connected, data.duduve)
        compare(status.kind, data.kind)
        compare(status.text, data.text)
        verify(status.detail !== "")
    }
}
