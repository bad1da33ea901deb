import QtQuick 2.15
import QtQuick.Controls 2.15
import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

import "Mentions.js" as Mentions

// The people an "@" in the composer may name, by name and face, narrowed
// as one types; chosen with a click, or with Up, Down and Enter or Tab
// from the field, which keeps the keyboard. It opens above its parent.
Popup {
    id: picker
    objectName: "mentionPicker"
    // [{ pubKey, name, icon, colorId }]: the name as one knows them.
    property var people: []
    property var shown: []
    property int current: 0
    signal chosen(var person)

    // Offers the people `query` names; closes when it names none.
    function offer(query) {
        shown = Mentions.matches(people, query)
        current = 0
        if (shown.length > 0)
            open()
        else
            close()
    }
    function move(by) {
        if (shown.length > 0)
            current = (current + by + shown.length) % shown.length
    }
    function chooseCurrent() {
        if (opened && current < shown.length)
            chosen(shown[current])
    }

    // The field keeps the keyboard while it shows.
    focus: false
    modal: false
    closePolicy: Popup.CloseOnPressOutsideParent
    y: -height - 4
    width: Math.min(360, parent ? parent.width : 360)
    padding: 4
    background: Rectangle {
        radius: 8
        color: Theme.palette.velkorSelect.menuItemBackgroundColor
        border.color: Theme.palette.baseColor2
    }
    contentItem: ListView {
        id: list
        objectName: "mentionList"
        implicitHeight: Math.min(contentHeight, 5 * 56)
        clip: true
        model: picker.shown
        currentIndex: picker.current
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
        ScrollBar.vertical: ScrollBar {}
        delegate: VelkorMemberListItem {
            objectName: "mention-" + modelData.pubKey
            width: ListView.view.width
            userName: modelData.name
            pubKey: modelData.pubKey
            colorId: modelData.colorId || 0
            asset.name: modelData.icon || ""
            highlighted: index === picker.current
            velkorListItemIcon.badge.visible: false
            onClicked: picker.chosen(modelData)
        }
    }
}
