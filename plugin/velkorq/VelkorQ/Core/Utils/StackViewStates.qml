import QtQml 2.15
import QtQuick.Controls 2.15

// A StatesStack kept in step with a StackView: each state goes with a page.
QtObject {
    id: root

    required property StackView stackView

    readonly property string currentState: d.currentState
    readonly property int size: d.size
    readonly property var states: d.states

    readonly property StatesStack d: StatesStack {}

    function pushInitialState(state) {
        if (d.size > 0)
            console.warn("Pushing initial state but the stack already contains elements:  " + d.size)
        d.push(state)
    }

    function push(state, item, properties, operation) {
        d.push(state)
        stackView.push(item, properties, operation)
    }

    function pop(operation) {
        d.pop()
        stackView.pop(operation)
    }

    function clear(initialState, operation) {
        d.clear()
        d.push(initialState)
        stackView.pop(null, operation)
    }
}
