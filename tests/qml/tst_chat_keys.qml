import QtQuick 2.15
import QtTest 1.15
import ScreensTest 1.0

import "../../platform/qml/chat/ChatKeys.js" as ChatKeys

// What a person pastes to start a chat: either form of the key or the
// profile link, each becoming the full key.
TestCase {
    name: "ChatKeys"

    readonly property string full: "0x04" + "ef".repeat(64)
    FakeView {
        id: fakeUtils
        of: "global/utils"
        function isCompressedPubKey(key) { return key.indexOf("zQ3sh") === 0 }
        function getDecompressedPk(key) { return key === "zQ3shKnown" ? "0x04" + "ef".repeat(64) : "" }
    }

    function test_fromPasted_data() {
        return [
            { tag: "full key", text: full, key: full },
            { tag: "full key with blanks", text: "  " + full + "\n", key: full },
            { tag: "short key", text: "zQ3shKnown", key: full },
            { tag: "short key that does not decompress", text: "zQ3shBroken", key: "zQ3shBroken" },
            { tag: "web link", text: "https://velkor.app/u/zQ3shKnown", key: full },
            { tag: "web link with www and no scheme", text: "www.velkor.app/u/zQ3shKnown", key: full },
            { tag: "app link with a full key", text: "velkor-app://u/" + full, key: full },
            { tag: "another site's link", text: "https://example.com/u/zQ3shKnown", key: "https://example.com/u/zQ3shKnown" },
            { tag: "a link with more after the key", text: "https://velkor.app/u/zQ3shKnown/x", key: "https://velkor.app/u/zQ3shKnown/x" },
            { tag: "an ENS name", text: "alice.eth", key: "alice.eth" }
        ]
    }
    function test_fromPasted(data) {
        compare(ChatKeys.fromPasted(data.text, fakeUtils), data.key)
    }
}
