import QtQuick 2.15
import "../mondrel"

// The shared smart-card popup (password or card PIN) that the main shell
// runs for a transfer, shown while `awaiting` is set by the send.
Item {
    id: authentication

    property bool awaiting: false
    // The main view, which runs the shared popup.
    required property QtObject shellModule

    Connections {
        target: authentication.shellModule
        ignoreUnknownSignals: true
        function onDisplayMondrelSharedModuleFlow() {
            if (!authentication.awaiting) return
            sendAuthPopup.flow = authentication.shellModule.mondrelSharedModule
            sendAuthPopup.open()
        }
        // Comes before the popup module is released: stop reading it now.
        function onDestroyMondrelSharedModuleFlow() {
            if (!authentication.awaiting) return
            authentication.awaiting = false
            sendAuthPopup.close()
            sendAuthPopup.flow = null
        }
    }
    MondrelPopup {
        id: sendAuthPopup
        objectName: "sendAuthPopup"
    }
}
