import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15

import SortFilterProxyModel 0.2

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A button showing the chosen items that drops down a searchable list with
// single or multiple choice.
Item {
    id: root

    enum MenuAlignment {
        Left,
        Right,
        Center
    }

    property var inputList
    readonly property VelkorListPickerProxies proxy: VelkorListPickerProxies {}
    property string searchText: ""
    property string placeholderSearchText: qsTr("Search")
    property bool multiSelection: false
    property bool printSymbol: false
    property int maxPickerHeight: 718
    property bool enableSelectableItem: true
    property int menuAlignment: VelkorListPicker.MenuAlignment.Right

    signal itemPickerChanged(string key, bool selected)

    function close() {
        panel.visible = false
        searchText = ""
    }

    readonly property QtObject d: QtObject {
        property string appliedSearch: ""
        // Rows read with get() do not notify: the model's changes bump this.
        property int revision: 0
        readonly property string buttonText: {
            revision
            if (!root.inputList) return ""
            var parts = []
            for (var i = 0; i < root.inputList.count; ++i) {
                var row = root.inputList.get(i)
                if (!root.proxy.selected(row)) continue
                var symbol = root.proxy.symbol(row)
                parts.push(root.printSymbol && symbol ? symbol + root.proxy.shortName(row) : root.proxy.shortName(row))
            }
            return parts.join(", ")
        }

        // Tells every row the new state of the row with `key`; in single
        // choice a checked row unchecks the others.
        function select(key, checked) {
            for (var i = 0; i < root.inputList.count; ++i) {
                var row = root.inputList.get(i)
                if (root.proxy.key(row) === key)
                    root.proxy.setSelected(row, checked)
                else if (!root.multiSelection && checked)
                    root.proxy.setSelected(row, false)
            }
        }
    }

    Connections {
        target: root.inputList
        ignoreUnknownSignals: true
        function onDataChanged() { root.d.revision++ }
        function onRowsInserted() { root.d.revision++ }
        function onRowsRemoved() { root.d.revision++ }
        function onModelReset() { root.d.revision++ }
    }

    // The filter follows the search a moment later, not at each keystroke.
    onSearchTextChanged: searchDelay.restart()
    Timer {
        id: searchDelay
        interval: 300
        onTriggered: root.d.appliedSearch = root.searchText
    }

    implicitWidth: 110
    implicitHeight: 38

    VelkorPickerButton {
        id: button
        objectName: "listPickerButton"
        anchors.fill: parent
        type: VelkorPickerButton.Type.Down
        bgColor: Theme.palette.primaryColor3
        contentColor: Theme.palette.primaryColor1
        text: root.d.buttonText
        font.pixelSize: Theme.additionalTextFontSize
        onClicked: {
            panel.visible = !panel.visible
            if (panel.visible) {
                list.positionViewAtBeginning()
                list.forceActiveFocus()
            }
        }
    }

    Rectangle {
        id: panel
        objectName: "listPickerPanel"
        visible: false
        z: 100
        y: button.height + 4
        x: root.menuAlignment === VelkorListPicker.MenuAlignment.Left ? 0
         : root.menuAlignment === VelkorListPicker.MenuAlignment.Center ? (root.width - width) / 2
         : root.width - width
        width: 360
        height: Math.min(list.contentHeight + 16 + searchBox.height, root.maxPickerHeight)
        radius: 8
        color: Theme.palette.velkorMenu.backgroundColor
        // Without shaders there is no shadow: an edge sets the list apart.
        border.width: GraphicsInfo.api === GraphicsInfo.Software ? 1 : 0
        border.color: Theme.palette.directColor9
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            verticalOffset: 3
            radius: 8
            samples: 15
            color: Theme.palette.dropShadow
        }

        VelkorInput {
            id: searchBox
            objectName: "listPickerSearch"
            x: 18
            y: 8
            width: 360 - 36
            maximumHeight: 36
            minimumHeight: 36
            placeholderText: root.placeholderSearchText
            input.asset.name: "search"
            text: root.searchText
            onTextChanged: root.searchText = text
        }

        ListView {
            id: list
            objectName: "listPickerList"
            anchors.top: searchBox.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            width: parent.width
            clip: true
            onActiveFocusChanged: if (!activeFocus && !searchBox.input.edit.activeFocus && panel.visible) root.close()
            model: SortFilterProxyModel {
                sourceModel: root.inputList
                filters: ExpressionFilter {
                    enabled: root.d.appliedSearch !== ""
                    expression: {
                        var needle = root.d.appliedSearch.toLowerCase()
                        return String(model.name).toLowerCase().indexOf(needle) >= 0
                               || String(model.shortName).toLowerCase().indexOf(needle) >= 0
                    }
                }
            }
            section.property: "category"
            section.delegate: VelkorBaseText {
                x: 18
                height: 34
                verticalAlignment: Text.AlignVCenter
                text: section
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.baseColor1
            }
            ButtonGroup { id: radioGroup }
            delegate: VelkorItemPicker {
                objectName: "listPickerItem_" + model.key
                width: list.width
                height: 40
                color: hover.hovered ? Theme.palette.baseColor4 : "transparent"
                asset.name: model.imageSource || ""
                asset.isImage: true
                asset.width: 15
                asset.height: 15
                name: model.name
                shortName: model.shortName || ""
                selectorType: root.multiSelection ? VelkorItemPicker.SelectorType.CheckBox : VelkorItemPicker.SelectorType.RadioButton
                radioGroup: root.multiSelection ? null : radioGroup
                selected: !!model.selected
                enabled: root.enableSelectableItem
                HoverHandler { id: hover }
                // A radio row only becomes checked; a check-box row toggles.
                function choose(checked) {
                    if (checked !== !!model.selected)
                        root.d.select(model.key, checked)
                    root.itemPickerChanged(model.key, checked)
                }
                onCheckedChanged: choose(checked)
                MouseArea {
                    anchors.fill: parent
                    z: -1
                    enabled: root.enableSelectableItem
                    onClicked: {
                        var checked = root.multiSelection ? !model.selected : true
                        parent.selected = checked
                        parent.choose(checked)
                    }
                }
            }
        }
    }
}
