import QtQuick 2.15
import QtQuick.Controls 2.15

import VelkorQ.Controls 0.1
import VelkorQ.Core.Theme 0.1
import "private/chart"

// A chart under two rows of tabs: the graphs on the left, the time ranges
// on the right.
Page {
    id: root

    property var graphsModel
    property var timeRangeModel
    property alias chart: chartItem
    property alias timeRangeTabBarIndex: timeTabs.currentIndex
    readonly property string selectedTimeRange: timeTabs.currentItem ? timeTabs.currentItem.text : ""
    property int defaultTimeRangeIndexShown: 0

    signal headerTabClicked(var privateIdentifier, bool isTimeRange)

    background: null

    Component {
        id: tabComponent
        VelkorTabButton {
            property var privateIdentifier
            property bool isTimeRange
            width: implicitWidth
            onClicked: root.headerTabClicked(privateIdentifier, isTimeRange)
        }
    }

    Component.onCompleted: {
        var graphs = graphsModel || []
        for (var i = 0; i < graphs.length; ++i) {
            graphTabs.addItem(tabComponent.createObject(root, {
                text: graphs[i].text, enabled: graphs[i].enabled,
                privateIdentifier: graphs[i].id !== undefined ? graphs[i].id : null, isTimeRange: false }))
        }
        var ranges = timeRangeModel || []
        for (var j = 0; j < ranges.length; ++j) {
            timeTabs.addItem(tabComponent.createObject(root, {
                text: ranges[j].text, enabled: ranges[j].enabled,
                privateIdentifier: ranges[j].text, isTimeRange: true }))
        }
        timeTabs.currentIndex = defaultTimeRangeIndexShown
    }

    header: Item {
        height: 46 + timeTabs.height
        VelkorTabBar {
            id: graphTabs
            objectName: "chartGraphTabs"
            anchors.left: parent.left
            anchors.leftMargin: 46
            anchors.bottom: parent.bottom
        }
        VelkorTabBar {
            id: timeTabs
            objectName: "chartTimeRangeTabs"
            anchors.right: parent.right
            anchors.rightMargin: 46
            anchors.bottom: parent.bottom
        }
    }

    contentItem: VelkorChart {
        id: chartItem
    }
}
