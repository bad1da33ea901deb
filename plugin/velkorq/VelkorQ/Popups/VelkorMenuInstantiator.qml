import QtQuick 2.15
import QtQuick.Controls 2.15

// Adds the objects it creates from a model to `menu`, each by its kind.
Instantiator {
    id: root

    property Menu menu
    // Rows the menu holds before the created ones.
    property int firstIndex: 0

    function kindOf(object) {
        if (object instanceof Menu) return "menu"
        if (object instanceof Action) return "action"
        return "item"
    }

    onObjectAdded: {
        if (!menu) return
        switch (kindOf(object)) {
        case "menu": menu.insertMenu(firstIndex + index, object); break
        case "action": menu.insertAction(firstIndex + index, object); break
        default: menu.insertItem(firstIndex + index, object)
        }
    }
    onObjectRemoved: {
        if (!menu) return
        switch (kindOf(object)) {
        case "menu": menu.removeMenu(object); break
        case "action": menu.removeAction(object); break
        default: menu.removeItem(object)
        }
    }
}
