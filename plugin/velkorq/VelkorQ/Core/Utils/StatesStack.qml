import QtQml 2.15

// A stack of state names for wizard-like flows.
QtObject {
    property string currentState: ""
    property int size: 0
    property var states: []

    function push(state) {
        states.push(state)
        currentState = state
        size = size + 1
    }

    function pop() {
        states.pop()
        currentState = states.length > 0 ? states[states.length - 1] : ""
        size = states.length
    }

    function clear() {
        currentState = ""
        size = 0
        states = []
    }
}
