pragma Singleton

import QtQuick 2.15

// Call-rate limiting for the components; they use debounce only.
QtObject {
    id: root

    readonly property Component timer: Component {
        Timer {
            property var callback
            property var args: []
            repeat: false
            onTriggered: callback.apply(null, args)
        }
    }

    // A function whose every call restarts a `duration` ms timer owned by
    // `owner`; `callback` runs once, with the last call's arguments, when the
    // timer expires. The timer goes with its owner.
    function debounce(owner, duration, callback) {
        var pending = null
        return function() {
            if (pending === null)
                pending = root.timer.createObject(owner, { interval: duration, callback: callback })
            if (!pending)
                return
            pending.args = Array.prototype.slice.call(arguments)
            pending.restart()
        }
    }
}
