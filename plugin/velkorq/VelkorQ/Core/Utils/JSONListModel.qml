import QtQuick 2.15

// A list model made from a JSON array: one row per element.
Item {
    id: root

    property string json: ""
    readonly property alias model: jsonModel

    ListModel {
        id: jsonModel
    }

    readonly property QtObject d: QtObject {
        function update() {
            jsonModel.clear()
            if (root.json === "")
                return
            try {
                var rows = JSON.parse(root.json)
                for (var i = 0; i < rows.length; ++i)
                    jsonModel.append(rows[i])
            } catch (e) {
                console.warn("JSONListModel: " + e)
            }
        }
    }

    onJsonChanged: d.update()
    Component.onCompleted: d.update()
}
