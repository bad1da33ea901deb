import QtQuick 2.15
import QtGraphicalEffects 1.15

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// Recipients as tags in a field, with contact suggestions below it.
Item {
    id: root

    property real maxHeight: 488 + (listLabelText.visible ? listLabelText.height + 32 : 0)
    property alias textEdit: edit
    property alias text: edit.text
    property string warningText
    property string toLabelText
    property string listLabel
    property int nameCountLimit: 5
    property var ringSpecModelGetter: function (pubKey) { return undefined }
    property var compressedKeyGetter: function (pubKey) { return pubKey }
    property var colorIdForPubkeyGetter: function (pubKey) { return 0 }
    property var sortedList: ListModel {}
    property ListModel namesModel: ListModel {}
    property bool showSortedListOnlyWhenText: false
    property bool orderByReadonly: true

    signal addMember(string memberId)
    signal removeMember(string memberId)

    function find(model, criteria) {
        for (var i = 0; i < model.count; ++i)
            if (criteria(model.get(i))) return model.get(i)
        return null
    }

    function insertTag(name, id, isReadonly, tagIcon) {
        if (find(namesModel, function (t) { return t.pubKey === id }) || namesModel.count >= nameCountLimit)
            return
        var tag = { name: name, pubKey: id, isReadonly: !!isReadonly, tagIcon: tagIcon || "" }
        if (isReadonly && orderByReadonly)
            namesModel.insert(0, tag)
        else
            namesModel.append(tag)
        root.addMember(id)
        edit.clear()
    }

    function sortModel(inputModel) {
        if (edit.text === "") {
            d.suggestions = inputModel
            return
        }
        var filtered = d.filteredModel
        filtered.clear()
        var needle = edit.text.toLowerCase()
        for (var i = 0; i < inputModel.count; ++i) {
            var c = inputModel.get(i)
            if (String(c.displayName).toLowerCase().indexOf(needle) < 0)
                continue
            if (find(namesModel, function (t) { return t.name === c.displayName }))
                continue
            filtered.append({ pubKey: c.pubKey, displayName: c.displayName, localNickname: c.localNickname || "",
                              isVerified: !!c.isVerified, isUntrustworthy: !!c.isUntrustworthy, isContact: !!c.isContact,
                              ringSpecModel: c.ringSpecModel !== undefined ? c.ringSpecModel : "", icon: c.icon || "", isImage: !!c.isImage,
                              onlineDuduve: c.onlineDuduve || 0, tagIcon: c.tagIcon || "", isReadonly: !!c.isReadonly,
                              isAdmin: !!c.isAdmin })
        }
        d.suggestions = filtered
    }

    function orderReadonlyFirst() {
        if (!orderByReadonly) return
        var at = 0
        for (var i = 0; i < namesModel.count; ++i) {
            if (namesModel.get(i).isReadonly) {
                if (i !== at) namesModel.move(i, at, 1)
                ++at
            }
        }
    }

    readonly property QtObject d: QtObject {
        property var suggestions: root.sortedList
        property ListModel filteredModel: ListModel {}
        readonly property int suggestionCount: suggestions ? suggestions.count : 0
        readonly property bool filtered: edit.text !== "" && suggestions === filteredModel
        readonly property bool atLimit: root.namesModel.count >= root.nameCountLimit
        readonly property bool panelVisible: (!root.showSortedListOnlyWhenText && (suggestionCount > 0 || edit.text === ""))
                                             || (edit.text !== "" && suggestionCount > 0)
    }

    function removeLast() {
        if (namesModel.count === 0) return
        var last = namesModel.get(namesModel.count - 1)
        if (last.isReadonly) return
        var id = last.pubKey
        namesModel.remove(namesModel.count - 1)
        root.removeMember(id)
    }

    Component.onCompleted: orderReadonlyFirst()
    onOrderByReadonlyChanged: orderReadonlyFirst()

    implicitWidth: 448
    implicitHeight: Math.min(maxHeight, field.height + (suggestionPanel.visible ? suggestionPanel.height + 8 : 0)
                             + (listLabelText.visible ? listLabelText.height + 32 : 0))

    Rectangle {
        id: field
        width: parent.width
        height: 44
        radius: 8
        color: Theme.palette.baseColor2

        Row {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8
            VelkorBaseText {
                width: 22
                anchors.verticalCenter: parent.verticalCenter
                text: root.toLabelText
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.baseColor1
            }
            ListView {
                id: tags
                objectName: "tagSelectorTags"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(contentWidth, root.width - 177)
                height: 30
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: root.namesModel
                onCountChanged: positionViewAtEnd()
                onWidthChanged: positionViewAtEnd()
                delegate: VelkorTagItem {
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    text: model.name
                    isReadonly: model.isReadonly
                    icon: model.tagIcon
                    onClosed: {
                        var id = model.pubKey
                        root.namesModel.remove(index)
                        root.removeMember(id)
                    }
                }
            }
            TextInput {
                id: edit
                objectName: "tagSelectorInput"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 22 - tags.width - warning.width - 24
                font.family: Theme.palette.baseFont.name
                font.pixelSize: Theme.primaryTextFontSize
                color: Theme.palette.directColor1
                clip: true
                focus: true
                Keys.onPressed: {
                    if ((event.key === Qt.Key_Backspace || event.key === Qt.Key_Escape) && cursorPosition === 0) {
                        root.removeLast()
                        event.accepted = true
                    } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && root.d.suggestionCount > 0) {
                        var s = root.d.suggestions.get(Math.max(0, suggestions.currentIndex))
                        root.insertTag(s.displayName, s.pubKey, !!s.isAdmin, s.isAdmin ? "crown" : "")
                        event.accepted = true
                    } else if (event.key === Qt.Key_Down) {
                        suggestions.incrementCurrentIndex()
                        event.accepted = true
                    } else if (event.key === Qt.Key_Up) {
                        suggestions.decrementCurrentIndex()
                        event.accepted = true
                    }
                }
            }
            VelkorBaseText {
                id: warning
                objectName: "tagSelectorWarning"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.d.atLimit
                width: visible ? implicitWidth : 0
                text: root.nameCountLimit + " " + root.warningText
                font.pixelSize: Theme.asideTextFontSize
                color: Theme.palette.dangerColor1
            }
        }
    }

    VelkorBaseText {
        id: listLabelText
        anchors.top: field.bottom
        anchors.topMargin: 32
        visible: root.listLabel !== "" && !root.d.filtered
        text: root.listLabel
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.baseColor1
    }

    Rectangle {
        id: suggestionPanel
        anchors.top: listLabelText.visible ? listLabelText.bottom : field.bottom
        anchors.topMargin: 8
        x: root.namesModel.count > 0 && root.d.suggestionCount > 0 && root.width - tags.x - 40 >= 360 ? tags.x + 16 : 0
        width: 360
        height: Math.min(suggestions.contentHeight + 16, root.maxHeight - y)
        visible: root.d.panelVisible
        radius: 8
        color: root.d.filtered ? Theme.palette.velkorMenu.backgroundColor : "transparent"
        // Without shaders there is no shadow: an edge sets the list apart.
        border.width: root.d.filtered && GraphicsInfo.api === GraphicsInfo.Software ? 1 : 0
        border.color: Theme.palette.directColor9
        layer.enabled: root.d.filtered && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            verticalOffset: 3
            radius: 8
            samples: 15
            color: Theme.palette.dropShadow
        }
        ListView {
            id: suggestions
            objectName: "tagSelectorUserList"
            anchors.fill: parent
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            clip: true
            model: root.d.suggestions
            onCountChanged: currentIndex = 0
            delegate: VelkorMemberListItem {
                readonly property bool tagged: !!root.find(root.namesModel, function (t) { return t.pubKey === model.pubKey })
                width: suggestions.width
                height: tagged ? 0 : 64
                visible: !tagged
                nickName: model.localNickname || ""
                userName: model.displayName
                pubKey: root.compressedKeyGetter(model.pubKey)
                isVerified: !!model.isVerified
                isUntrustworthy: !!model.isUntrustworthy
                isContact: !!model.isContact
                duduve: model.onlineDuduve || 0
                asset.name: model.icon || ""
                asset.isImage: !!model.icon
                asset.isLetterIdenticon: !model.icon
                asset.color: Theme.palette.userCustomizationColors[root.colorIdForPubkeyGetter(model.pubKey)]
                ringSettings.ringSpecModel: root.ringSpecModelGetter(model.pubKey)
                highlighted: suggestions.currentIndex === index
                onClicked: root.insertTag(model.displayName, model.pubKey, !!model.isAdmin, model.isAdmin ? "crown" : "")
            }
        }
    }
}
