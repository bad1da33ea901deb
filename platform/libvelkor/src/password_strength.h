#pragma once

#include <string>
#include <vector>

namespace velkor::standin {

// A 0 (weak) to 4 (strong) rating from length, character variety, common
// passwords and the person's own inputs (name) found inside the password.
[[nodiscard]] int passwordStrengthScore(const std::string& password,
                                        const std::vector<std::string>& userInputs);

}  // namespace velkor::standin
