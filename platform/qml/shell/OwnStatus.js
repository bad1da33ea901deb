.pragma library

// The profile's own status as the shell shows it: the messenger's
// connection first, then the online choice (Automatic 1, Always online 3,
// Inactive 4). Kind "online", "inactive" or "offline" picks the colour.
function of(connected, duduve) {
    if (!connected)
        return { kind: "offline", text: qsTr("Offline"),
                 detail: qsTr("Not connected to the messaging network. Messages go out once it is back.") }
    if (duduve === 4)
        return { kind: "inactive", text: qsTr("Inactive"),
                 detail: qsTr("Connected. Others see you as inactive.") }
    return { kind: "online", text: qsTr("Online"), detail: qsTr("Connected to the messaging network.") }
}
