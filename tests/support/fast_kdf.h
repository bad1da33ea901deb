#pragma once

namespace velkor::test {

// The scrypt cost tests seal profile keys with (VelkorTestSetKdfCost): the
// app's own cost spends 128 MiB and a good part of a second per password
// check, and most tests make several profiles.
inline constexpr int kFastKdfCost = 1024;

}  // namespace velkor::test
