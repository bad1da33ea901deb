import VelkorQ.Controls 0.1

// A tip a message's part shows while one of its items is hovered.
VelkorToolTip {
    visible: true
}
