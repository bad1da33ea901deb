import QtQuick 2.15
import QtTest 1.15
import VelkorQ 0.1
import VelkorQ.Controls.Validators 0.1

TestCase {
    name: "Validators"

    VelkorValidator { id: plain }
    VelkorAddressValidator { id: address }
    VelkorAddressOrEnsValidator { id: addressOrEns }
    VelkorIntValidator { id: int10; bottom: 0; top: 10 }
    VelkorFloatValidator { id: floatRange; bottom: 0; top: 1.5; locale: Qt.locale("en_US") }
    VelkorMinLengthValidator { id: min1; minLength: 1 }
    VelkorMinLengthValidator { id: min3; minLength: 3 }
    VelkorRegularExpressionValidator { id: digits; regularExpression: /^[0-9]+$/ }
    VelkorUrlValidator { id: url }

    function test_namesAndMessages_data() {
        return [
            { tag: "base", v: plain, name: "", message: "invalid input" },
            { tag: "address", v: address, name: "address", message: "Please enter a valid address." },
            { tag: "addressOrEns", v: addressOrEns, name: "addressOrEns", message: "Please enter a valid address or ENS name." },
            { tag: "int", v: int10, name: "intValidator", message: "Please enter a valid numeric value." },
            { tag: "float", v: floatRange, name: "floatValidator", message: "Please enter a valid numeric value." },
            { tag: "min 1", v: min1, name: "minLength", message: "Please enter a value" },
            { tag: "min 3", v: min3, name: "minLength", message: "The value must be at least 3 characters." },
            { tag: "regex", v: digits, name: "regex", message: "Must match regex(/^[0-9]+$/)" },
            { tag: "url", v: url, name: "url", message: "Please enter a valid URL" }
        ]
    }

    function test_namesAndMessages(data) {
        compare(data.v.name, data.name)
        compare(data.v.errorMessage, data.message)
    }

    function test_validate_data() {
        var a = "0x" + "aB".repeat(20)
        return [
            { tag: "base accepts anything", v: plain, text: "", result: true },
            { tag: "address", v: address, text: a, result: true },
            { tag: "address too short", v: address, text: "0x12", result: { actual: "0x12" } },
            { tag: "ens name", v: addressOrEns, text: "alice.eth", result: true },
            { tag: "neither", v: addressOrEns, text: "alice", result: { actual: "alice" } },
            { tag: "int 7", v: int10, text: "7", result: true },
            { tag: "int exponent", v: int10, text: "1e3", result: false },
            { tag: "int fraction", v: int10, text: "2.5", result: false },
            { tag: "int above top", v: int10, text: "11", result: false },
            { tag: "int empty", v: int10, text: "", result: false },
            // Only a decimal integer: other notations, two signs and words are no value.
            { tag: "int hexadecimal", v: int10, text: "0x10", result: false },
            { tag: "int hexadecimal zero", v: int10, text: "0x0", result: false },
            { tag: "int binary", v: int10, text: "0b1", result: false },
            { tag: "int octal", v: int10, text: "0o7", result: false },
            { tag: "int two signs", v: int10, text: "+-1", result: false },
            { tag: "int a word", v: int10, text: "Infinity", result: false },
            { tag: "int underscore", v: int10, text: "1_0", result: false },
            { tag: "int inner blank", v: int10, text: "1 0", result: false },
            { tag: "int below bottom", v: int10, text: "-1", result: false },
            { tag: "int with a plus", v: int10, text: "+7", result: true },
            { tag: "int blanks around", v: int10, text: " 7 ", result: true },
            { tag: "float inside", v: floatRange, text: "1.25", result: true },
            { tag: "float above", v: floatRange, text: "2", result: { bottom: 0, top: 1.5, actual: 2 } },
            { tag: "min 3 spaces", v: min3, text: "   ", result: { min: 3, actual: 3 } },
            { tag: "min 3 short", v: min3, text: "ab", result: { min: 3, actual: 2 } },
            { tag: "min 3 ok", v: min3, text: "abc", result: true },
            { tag: "regex digits", v: digits, text: "123", result: true },
            { tag: "regex letters", v: digits, text: "12a", result: false },
            { tag: "url", v: url, text: "https://velkor.example/x", result: true },
            { tag: "no url", v: url, text: "velkor", result: false }
        ]
    }

    function test_validate(data) {
        compare(data.v.validate(data.text), data.result)
    }

    function test_keystrokeFilters() {
        verify(int10.validatorObj !== undefined && int10.validatorObj !== null)
        compare(int10.validatorObj.top, 10)
        compare(digits.validatorObj.regularExpression, /^[0-9]+$/)
    }
}
