import QtQuick 2.15
import QtTest 1.15
import QZXing 3.3

// The barcode kit comes from its own module, loaded by this import.
TestCase {
    name: "QZXing"

    QZXing { id: decoder }

    function test_decoderIsThere() {
        verify(decoder)
        verify(decoder.enabledDecoders !== undefined)
    }
}
