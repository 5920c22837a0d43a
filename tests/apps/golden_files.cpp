// Comparing with the golden files, or rewriting them on purpose.
#include "golden_files.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace ovr::testing {
namespace {

// OVR_APPS_GOLDEN_DIR comes from the build; the path is that directory, "/" and the name.
std::string GoldenPath(const std::string& name) { return std::string(OVR_APPS_GOLDEN_DIR) + "/" + name; }

bool Updating() {
  const char* setting = std::getenv("OVR_UPDATE_GOLDEN");
  // Only the exact value "1" turns on rewriting; "0", "true" or an empty value compare.
  return setting != nullptr && std::string(setting) == "1";
}

}  // namespace

std::string Golden(const std::string& name) { return ReadFile(GoldenPath(name)); }

void ExpectGolden(const std::string& actual, const std::string& name) {
  const std::string path = GoldenPath(name);
  if (Updating()) {
    // Binary and truncating, so the file ends up holding `actual` byte for byte.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << actual;
    file.close();
    // Checked after close, so a failed write or close also fails the test.
    ASSERT_TRUE(file) << "cannot rewrite the golden file " << path;
    return;
  }
  // A missing file fails at once, before Golden reads it.
  ASSERT_TRUE(PathExists(path)) << "no golden file " << path << " (OVR_UPDATE_GOLDEN=1 writes it)";
  EXPECT_EQ(actual, Golden(name)) << "the output differs from the golden file " << path
                                  << "; if the change is meant, rerun with OVR_UPDATE_GOLDEN=1 and review the diff";
}

}  // namespace ovr::testing
