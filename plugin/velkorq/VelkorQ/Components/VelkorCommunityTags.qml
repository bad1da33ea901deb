import QtQuick 2.15

import SortFilterProxyModel 0.2

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1

// A centred flow of community tags, filtered by name and by selection.
Item {
    id: root

    enum Mode {
        ShowUnselectedOnly,
        ShowSelectedOnly,
        Highlight
    }

    property string filterString
    property bool active: true
    property int mode: VelkorCommunityTags.Mode.ShowUnselectedOnly
    property var model
    property real contentWidth: width
    readonly property real itemsWidth: {
        var sum = 0
        for (var i = 0; i < repeater.count; ++i) {
            var item = repeater.itemAt(i)
            if (item) sum += item.width
        }
        return sum + Math.max(0, repeater.count - 1) * flow.spacing
    }

    signal clicked(var item)

    implicitWidth: flow.implicitWidth
    implicitHeight: flow.implicitHeight

    SortFilterProxyModel {
        id: filtered
        sourceModel: root.model
        filters: [
            RegExpFilter {
                enabled: root.filterString !== ""
                roleName: "name"
                pattern: root.filterString.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
                caseSensitivity: Qt.CaseInsensitive
            },
            ValueFilter {
                enabled: root.mode !== VelkorCommunityTags.Mode.Highlight
                roleName: "selected"
                value: root.mode === VelkorCommunityTags.Mode.ShowSelectedOnly
            }
        ]
    }

    VelkorCenteredFlow {
        id: flow
        width: root.contentWidth
        spacing: 10
        Repeater {
            id: repeater
            model: filtered
            VelkorCommunityTag {
                emoji: model.emoji
                name: model.name
                removable: root.mode === VelkorCommunityTags.Mode.ShowSelectedOnly && root.active
                highlighted: root.mode === VelkorCommunityTags.Mode.Highlight && model.selected
                onClicked: root.clicked(filtered.get(index))
            }
        }
    }
}
