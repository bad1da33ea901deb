import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.calendar 1.0

import VelkorQ.Controls 0.1
import VelkorQ.Core 0.1
import VelkorQ.Core.Theme 0.1

// A date field whose pop-up is a month calendar, with a month selection
// per year.
VelkorComboBox {
    id: root

    property int dateFormat: Locale.ShortFormat
    property date selectedDate: new Date()
    property bool weekNumbersVisible: true
    property string customTodayText: qsTr("Today")
    readonly property bool isTodaySelected: d.sameDay(selectedDate, new Date())

    readonly property QtObject d: QtObject {
        property int month: root.selectedDate.getMonth()
        property int year: root.selectedDate.getFullYear()
        property bool monthSelection: false
        property real wheel: 0
        readonly property bool rtl: Qt.locale().textDirection === Qt.RightToLeft

        function sameDay(a, b) {
            return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
        }
        function step(by) {
            if (monthSelection) {
                year += by
                return
            }
            var m = month + by
            year += Math.floor(m / 12)
            month = ((m % 12) + 12) % 12
        }
        function titleClicked() {
            var now = new Date()
            if (!monthSelection) {
                monthSelection = true
            } else if (year !== now.getFullYear()) {
                year = now.getFullYear()
            } else {
                monthSelection = false
            }
        }
        function choose(date) {
            root.selectedDate = sameDay(date, new Date()) ? new Date() : date
            root.control.popup.close()
        }
    }

    indicatorIcon: "calendar"
    size: VelkorComboBox.Size.Small
    control.implicitHeight: 44
    control.leftPadding: 16
    control.padding: 12
    model: []

    contentItem: VelkorBaseText {
        objectName: "datePickerText"
        verticalAlignment: Text.AlignVCenter
        text: root.isTodaySelected && root.customTodayText !== "" ? root.customTodayText
                                                                  : LocaleUtils.formatDate(root.selectedDate, root.dateFormat)
        font.pixelSize: Theme.primaryTextFontSize
        color: Theme.palette.directColor1
    }

    control.popup: Popup {
        id: popup
        objectName: "datePickerPopup"
        y: root.control.height + 4
        width: 340
        padding: 16
        onAboutToShow: {
            root.d.month = root.selectedDate.getMonth()
            root.d.year = root.selectedDate.getFullYear()
            root.d.monthSelection = false
        }
        background: Rectangle {
            radius: 8
            color: Theme.palette.velkorMenu.backgroundColor
            border.color: Theme.palette.baseColor2
        }
        contentItem: Column {
            spacing: 8
            WheelHandler {
                target: null
                orientation: Qt.Vertical
                onWheel: {
                    root.d.wheel += event.angleDelta.y
                    while (Math.abs(root.d.wheel) >= 120) {
                        var s = root.d.wheel > 0 ? -1 : 1
                        root.d.step(s)
                        root.d.wheel += s * 120
                    }
                }
            }
            Item {
                width: parent.width
                height: 32
                VelkorFlatRoundButton {
                    objectName: "datePickerPrevious"
                    anchors.left: parent.left
                    width: 32; height: 32
                    type: VelkorFlatRoundButton.Type.Secondary
                    icon.name: root.d.rtl ? "next" : "previous"
                    tooltip.text: root.d.monthSelection ? qsTr("Previous year") : qsTr("Previous month")
                    onClicked: root.d.step(-1)
                }
                VelkorFlatButton {
                    objectName: "datePickerTitle"
                    anchors.centerIn: parent
                    size: VelkorBaseButton.Size.Small
                    text: root.d.monthSelection ? String(root.d.year)
                                                : Qt.locale().standaloneMonthName(root.d.month) + " " + root.d.year
                    onClicked: {
                        titleTip.dismiss()
                        root.d.titleClicked()
                    }
                    VelkorToolTip {
                        id: titleTip
                        shown: parent.hovered
                        text: qsTr("Select year/month")
                    }
                }
                VelkorFlatRoundButton {
                    objectName: "datePickerNext"
                    anchors.right: parent.right
                    width: 32; height: 32
                    type: VelkorFlatRoundButton.Type.Secondary
                    icon.name: root.d.rtl ? "previous" : "next"
                    tooltip.text: root.d.monthSelection ? qsTr("Next year") : qsTr("Next month")
                    onClicked: root.d.step(1)
                }
            }

            Grid {
                visible: !root.d.monthSelection
                columns: 2
                columnSpacing: 4
                rowSpacing: 4
                Item { width: root.weekNumbersVisible ? 32 : 0; height: 1 }
                DayOfWeekRow {
                    width: 40 * 7
                    background: Rectangle { radius: 8; color: Theme.palette.baseColor4 }
                    delegate: VelkorBaseText {
                        horizontalAlignment: Text.AlignHCenter
                        text: model.shortName
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: Theme.palette.baseColor1
                    }
                }
                WeekNumberColumn {
                    visible: root.weekNumbersVisible
                    width: visible ? 32 : 0
                    height: grid.height
                    month: root.d.month
                    year: root.d.year
                    background: Rectangle { radius: 8; color: Theme.palette.baseColor4 }
                    delegate: VelkorBaseText {
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: model.weekNumber
                        font.pixelSize: Theme.tertiaryTextFontSize
                        color: Theme.palette.baseColor1
                    }
                }
                MonthGrid {
                    id: grid
                    objectName: "datePickerMonthGrid"
                    width: 40 * 7
                    height: 40 * 6
                    spacing: 0
                    month: root.d.month
                    year: root.d.year
                    delegate: Rectangle {
                        readonly property bool selected: root.d.sameDay(model.date, root.selectedDate)
                        objectName: "datePickerDay_" + model.year + "_" + (model.month + 1) + "_" + model.day
                        width: 40
                        height: 40
                        radius: 20
                        color: selected && !dayMouse.containsMouse ? Theme.palette.primaryColor1
                             : dayMouse.containsMouse ? Theme.palette.baseColor2 : "transparent"
                        border.width: model.today ? 1 : 0
                        border.color: Theme.palette.directColor9
                        VelkorBaseText {
                            anchors.centerIn: parent
                            text: model.day
                            font.pixelSize: Theme.additionalTextFontSize
                            color: parent.selected && !dayMouse.containsMouse ? Theme.palette.white
                                 : model.month === grid.month ? Theme.palette.directColor1 : Theme.palette.baseColor1
                        }
                        MouseArea {
                            id: dayMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: root.d.choose(model.date)
                        }
                    }
                }
            }

            Grid {
                objectName: "datePickerMonths"
                visible: root.d.monthSelection
                columns: 3
                spacing: 8
                Repeater {
                    model: 12
                    Rectangle {
                        readonly property bool selected: root.selectedDate.getMonth() === index && root.selectedDate.getFullYear() === root.d.year
                        readonly property bool current: new Date().getMonth() === index && new Date().getFullYear() === root.d.year
                        objectName: "datePickerMonth_" + index
                        width: 96
                        height: 40
                        radius: 20
                        color: selected ? Theme.palette.primaryColor1 : monthMouse.containsMouse ? Theme.palette.baseColor2 : "transparent"
                        border.width: current ? 1 : 0
                        border.color: Theme.palette.directColor9
                        VelkorBaseText {
                            anchors.centerIn: parent
                            text: Qt.locale().standaloneMonthName(index, Locale.ShortFormat)
                            font.pixelSize: Theme.additionalTextFontSize
                            color: parent.selected ? Theme.palette.white : Theme.palette.directColor1
                        }
                        MouseArea {
                            id: monthMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                root.d.month = index
                                root.d.monthSelection = false
                            }
                        }
                    }
                }
            }
        }
    }
}
