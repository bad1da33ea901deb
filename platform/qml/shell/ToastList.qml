import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import VelkorQ.Popups 0.1

// The toasts, newest at the bottom; each goes after its duration.
Column {
    id: list
    objectName: "toasts"
    // The main module whose toasts these are.
    property QtObject main: null
    width: 343
    spacing: 8
    Repeater {
        model: list.main ? list.main.ephemeralNotificationModel : null
        // The toast slides in and out at this slot's right edge.
        delegate: Item {
            objectName: "toast"
            readonly property string toastId: model.timestamp
            width: 343
            height: toast.height
            VelkorToastMessage {
                id: toast
                // Often a peer's name or a sentence holding one: one line, isolated.
                primaryText: Utils.isolatedName(model.title)
                secondaryText: model.subTitle
                loading: model.loading
                linkUrl: model.url
                icon.name: model.icon
                type: model.ephNotifType === 1 ? VelkorToastMessage.Type.Success : VelkorToastMessage.Type.Default
                // Long enough to be read: five seconds at least, more while
                // the pointer is on it.
                duration: model.durationInMs > 0 ? Math.max(5000, model.durationInMs) : 0
                onClicked: if (list.main) list.main.ephemeralNotificationClicked(parent.toastId)
                onLinkActivated: Qt.openUrlExternally(link)
                onClose: if (list.main) list.main.removeEphemeralNotification(parent.toastId)
            }
        }
    }
}
