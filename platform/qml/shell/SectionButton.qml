import QtQuick 2.15
import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import VelkorQ.Core.Utils 0.1
import "SectionTypes.js" as SectionTypes

// One button of the navigation bar, a delegate over the sections model:
// a community by its name or picture, other sections by their icon, with
// the section's badge.
VelkorNavBarTabButton {
    // The MainShell: the main module that activates a section.
    property var host: null

    objectName: "section-" + model.id
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    checkable: false
    checked: model.active
    name: model.sectionType === SectionTypes.Community ? model.name : ""
    icon.name: model.sectionType === SectionTypes.Community ? "" : SectionTypes.iconOf(model.sectionType)
    icon.source: model.image || ""
    tooltip.text: Utils.isolatedName(model.name)
    badge.value: model.notificationsCount
    badge.visible: model.notificationsCount > 0 || model.hasNotification
    badge.border.width: 2
    badge.border.color: Theme.palette.velkorAppNavBar.backgroundColor
    badge.objectName: model.notificationsCount > 0 ? "mentionBadge" : "notificationDot"
    onClicked: if (host.main) host.main.setActiveSectionById(model.id)
}
