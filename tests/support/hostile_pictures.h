#pragma once

#include <cstdint>
#include <string>

// Pictures a peer may send to freeze or exhaust the app, made without
// allocating what they describe.
namespace velkor::test {

// A true PNG (8-bit RGB, every pixel black) of `width` × `height`: small
// on disk, huge once decoded. 20,000 × 20,000 is 1.17 MB and 1.2 GB of
// pixels. Made once per size and process.
const std::string& blackPng(std::uint32_t width, std::uint32_t height);

// A PNG's signature and header chunk alone, announcing `width` × `height`:
// all a reader that checks the size before decoding sees.
std::string pngHeader(std::uint32_t width, std::uint32_t height);

// An SVG document whose picture is the file at `path` (a FIFO, /proc/self/fd/0):
// a reader that follows it waits for that file.
std::string svgNaming(const std::string& path);

// The bytes as a data URI of `mediaType` ("image/png").
std::string dataUri(const std::string& mediaType, const std::string& bytes);

}  // namespace velkor::test
