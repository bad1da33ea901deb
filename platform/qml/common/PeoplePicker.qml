import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import VelkorQ.Components 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "../chat/ChatTypes.js" as ChatTypes

// People to pick for a group or an invitation: one's contacts and the
// people of one's one-to-one chats, each once and with their face; a click
// picks or drops one. `picked` holds the chosen chat keys in the order
// chosen. Filled by `refresh`, when the form it is part of opens.
ColumnLayout {
    id: picker

    // The personal chats' section view: its contacts and chats.
    property QtObject section: null
    // Keys not offered: members already, one's own.
    property var excluded: []
    property var picked: []
    readonly property int count: candidates.count

    function refresh() {
        candidates.clear()
        picked = []
        if (!section)
            return
        var seen = {}
        var me = AppGlobals.userProfile ? AppGlobals.userProfile.pubKey : ""
        function offer(key, name, nickname, icon, colorId) {
            if (!key || seen[key] || key === me || picker.excluded.indexOf(key) >= 0)
                return
            seen[key] = true
            candidates.append({ pubKey: key, name: name || "", nickname: nickname || "", icon: icon || "",
                                colorId: colorId || 0 })
        }
        section.populateMyContacts("")
        ModelUtils.modelToArray(section.listOfMyContacts, ["pubKey", "displayName", "alias", "localNickname",
                                                           "icon", "colorId"]).forEach(function (c) {
            offer(c.pubKey, c.displayName || c.alias, c.localNickname, c.icon, c.colorId)
        })
        ModelUtils.modelToArray(section.model, ["itemId", "name", "type", "icon", "colorId"]).forEach(function (c) {
            if (c.type === ChatTypes.OneToOne)
                offer(c.itemId, c.name, "", c.icon, c.colorId)
        })
    }
    function toggle(key) {
        var at = picked.indexOf(key)
        var next = picked.slice()
        if (at >= 0)
            next.splice(at, 1)
        else
            next.push(key)
        picked = next
    }

    visible: candidates.count > 0
    spacing: 4

    ListModel { id: candidates }

    VelkorBaseText {
        Layout.fillWidth: true
        text: qsTr("Or pick from your contacts and chats")
        wrapMode: Text.Wrap
        font.pixelSize: Theme.secondaryTextFontSize
        color: Theme.palette.baseColor1
    }
    ListView {
        id: list
        objectName: "peoplePickerList"
        Layout.fillWidth: true
        // Four rows at most; more scroll.
        Layout.preferredHeight: Math.min(candidates.count, 4) * 56
        clip: true
        model: candidates
        ScrollBar.vertical: ScrollBar {}
        delegate: VelkorMemberListItem {
            objectName: "pick-" + model.pubKey
            readonly property bool chosen: picker.picked.indexOf(model.pubKey) >= 0
            width: ListView.view.width
            userName: model.name
            nickName: model.nickname
            pubKey: model.pubKey
            colorId: model.colorId
            asset.name: model.icon
            highlighted: chosen
            velkorListItemIcon.badge.visible: false
            onClicked: picker.toggle(model.pubKey)
            components: [
                VelkorIcon {
                    opacity: chosen ? 1 : 0
                    width: 20
                    height: 20
                    icon: "checkmark"
                    color: Theme.palette.primaryColor1
                }
            ]
        }
    }
}
