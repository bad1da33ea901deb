.pragma library

// A count with its noun: "1 member", "2 members", "0 members". Each caller
// passes both forms through qsTr so a translation can change them.
function of(n, one, other) {
    var count = Number(n) || 0
    return (count === 1 ? one : other).arg(count)
}
