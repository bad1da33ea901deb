import QtQuick 2.15

// The colour-hash ring around an avatar: its segments (a list, a model or
// their JSON text), the colours the segments index and the stroke width.
QtObject {
    property var ringSpecModel
    property var distinctiveColors: []
    property real initalAngleRad: 0
    property real ringPxSize: 1.5

    readonly property var normalizedRingSpecModel: {
        if (typeof ringSpecModel !== "string")
            return ringSpecModel
        if (ringSpecModel === "")
            return undefined
        try {
            return JSON.parse(ringSpecModel)
        } catch (e) {
            console.warn("VelkorIdenticonRingSettings: ringSpecModel is not a valid JSON string")
            return undefined
        }
    }
}
