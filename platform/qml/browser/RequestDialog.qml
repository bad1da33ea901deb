import QtQuick 2.15
import QtQuick.Controls 2.15
import VelkorQ.Popups 0.1

// A dialog for one request of a page. Closed by the person (Escape, the
// close button) it refuses; closed by the browser, when the request has
// gone, it answers nothing.
VelkorModal {
    id: dialog

    // The request as the bridge describes it.
    property var request: null
    property bool quiet: false
    signal answered(bool accepted)

    function closeQuietly() {
        if (!visible)
            return
        quiet = true
        close()
        quiet = false
    }

    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    onAboutToHide: if (!quiet) dialog.answered(false)
}
