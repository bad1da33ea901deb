import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1

// Where a search looks: anywhere, a location, or a location's sub-item.
VelkorMenu {
    id: root

    property var locationModel
    readonly property int numDefaultItems: 2

    signal itemClicked(string firstLevelItemValue, string secondLevelItemValue)
    signal resetSearchSelection()
    signal setSearchSelection(string text, string secondaryText, string imageSource, bool isIdenticon,
                              string iconName, color iconColor, bool isUserIcon, int colorId, string colorHash)

    // Shows `item`, a sub-item of `location`, as the chosen place: a personal
    // chat by its own name (the peer's, the group's), a channel after its
    // community.
    function selectSubItem(location, item) {
        root.resetSearchSelection()
        var colorHash = !item.colorHash ? "" : typeof item.colorHash === "string" ? item.colorHash
                                                                                 : JSON.stringify(item.colorHash)
        if (location.title === "Chat")
            root.setSearchSelection(item.text, "", item.imageSource || "", !!item.isUserIcon, item.iconName || "",
                                    item.iconColor || "transparent", !!item.isUserIcon, item.colorId || 0, colorHash)
        else
            root.setSearchSelection(location.title, item.text, location.imageSource || "", false,
                                    location.iconName || "", location.iconColor || "transparent", false, 0, "")
    }

    VelkorSearchPopupMenuItem {
        text: qsTr("Anywhere")
        onTriggered: {
            root.resetSearchSelection()
            root.itemClicked("", "")
        }
    }
    VelkorMenuSeparator {}

    Instantiator {
        model: root.locationModel
        // Each row makes a plain entry or a sub-menu, by whether it has sub-items.
        delegate: QtObject {
            readonly property bool isMenu: !!model.hasSubItems
            readonly property QtObject item: (isMenu ? subMenu : plainItem).createObject(root, { entry: model })
        }
        onObjectAdded: {
            if (object.isMenu)
                root.insertMenu(root.numDefaultItems + index, object.item)
            else
                root.insertAction(root.numDefaultItems + index, object.item)
        }
        onObjectRemoved: {
            if (object.isMenu)
                root.removeMenu(object.item)
            else
                root.removeAction(object.item)
            object.item.destroy()
        }
    }

    Component {
        id: plainItem
        VelkorSearchPopupMenuItem {
            property var entry
            text: Utils.isolatedName(entry.title)
            value: entry.value
            icon.source: entry.imageSource || ""
            icon.name: entry.iconName || ""
            icon.color: entry.iconColor || Theme.palette.primaryColor1
            onTriggered: {
                root.resetSearchSelection()
                root.setSearchSelection(entry.title, "", entry.imageSource || "", false, entry.iconName || "",
                                        entry.iconColor || "transparent", false, 0, "")
                root.itemClicked(entry.value, "")
            }
        }
    }

    Component {
        id: subMenu
        VelkorMenu {
            id: sub
            property var entry
            title: Utils.isolatedName(entry.title)
            assetSettings.name: entry.imageSource ? entry.imageSource : (entry.iconName || "")
            assetSettings.isImage: !!entry.imageSource
            assetSettings.isLetterIdenticon: !entry.imageSource && !entry.iconName
            assetSettings.color: entry.iconColor || root.defaultIconColor

            Instantiator {
                model: sub.entry.subItems
                delegate: VelkorSearchPopupMenuItem {
                    readonly property bool emojiImage: !!model.imageSource && Emoji.hasEmoji(model.imageSource)
                    text: Utils.isolatedName(model.text)
                    value: model.value
                    icon.source: emojiImage ? "" : (model.imageSource || "")
                    assetSettings.emoji: emojiImage ? model.imageSource : ""
                    icon.name: model.iconName || ""
                    icon.color: model.isUserIcon ? Theme.palette.userCustomizationColors[model.colorId] : (model.iconColor || "transparent")
                    assetSettings.charactersLen: model.isUserIcon ? 2 : 1
                    onTriggered: {
                        root.selectSubItem(sub.entry, model)
                        root.itemClicked(sub.entry.value, model.value)
                        root.dismiss()
                    }
                }
                onObjectAdded: sub.insertAction(index, object)
                onObjectRemoved: sub.removeAction(object)
            }
        }
    }
}
