#pragma once

#include <string>

// Device-to-device transfer of a profile (local pairing). Each calls one
// library function directly and returns its reply text as given; the library
// reports refusals inside the text, which the caller reads. Progress arrives
// as "localPairing" signals.
namespace velkor::backend::installations {

// The sender's side: the text that the other device enters.
[[nodiscard]] std::string getConnectionStringForBootstrappingAnotherDevice(
    const std::string& configJson);
// The receiver's side; blocks until the transfer ends.
[[nodiscard]] std::string inputConnectionStringForBootstrapping(const std::string& connectionString,
                                                                const std::string& configJson);
[[nodiscard]] std::string validateConnectionString(const std::string& connectionString);

}  // namespace velkor::backend::installations
