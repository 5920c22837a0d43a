// The golden files under tests/apps/golden/: what the program wrote at the time they were
// made, byte for byte. OVR_UPDATE_GOLDEN=1 rewrites them with what the program writes now,
// for a change of output that is meant; the diff then shows the change for review.
#pragma once

#include <string>

namespace ovr::testing {

// The text of golden file `name`.
std::string Golden(const std::string& name);

// Expects `actual` to be golden file `name` byte for byte, naming the file on a mismatch; under
// OVR_UPDATE_GOLDEN=1 writes `actual` into the file instead.
void ExpectGolden(const std::string& actual, const std::string& name);

}  // namespace ovr::testing
