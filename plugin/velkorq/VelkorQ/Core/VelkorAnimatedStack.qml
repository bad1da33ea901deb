import QtQuick 2.15
import QtQuick.Layouts 1.15

// A stack layout that cross-fades and slides between its items.
StackLayout {
    id: root

    property int previousIndex: 0
    property int duration: 300
    readonly property var items: children
    readonly property Item previousItem: children[previousIndex] || null
    readonly property Item currentItem: children[currentIndex] || null

    Component.onCompleted: {
        for (var i = 1; i < children.length; ++i)
            children[i].opacity = 0
    }

    onCurrentIndexChanged: {
        var from = children[previousIndex]
        var to = children[currentIndex]
        if (from && to && from !== to) {
            crossFade.stop()
            from.visible = true
            to.visible = true
            crossFade.oldItem = from
            crossFade.newItem = to
            crossFade.direction = currentIndex > previousIndex ? -1 : 1
            crossFade.start()
        }
        previousIndex = currentIndex
    }

    ParallelAnimation {
        id: crossFade

        property Item oldItem
        property Item newItem
        property int direction: -1

        NumberAnimation { target: crossFade.oldItem; property: "opacity"; to: 0; duration: root.duration }
        NumberAnimation {
            target: crossFade.oldItem; property: "x"; from: 0; to: crossFade.direction * root.width
            duration: root.duration
        }
        NumberAnimation { target: crossFade.newItem; property: "opacity"; to: 1; duration: root.duration }
        NumberAnimation {
            target: crossFade.newItem; property: "x"; from: -crossFade.direction * root.width; to: 0
            duration: root.duration
        }

        onFinished: {
            if (oldItem && oldItem !== root.currentItem)
                oldItem.visible = false
        }
    }
}
