// The main of every test executable without a user interface.
#include "support/isolated_environment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ovr::testing::IsolatedEnvironment);
  return RUN_ALL_TESTS();
}
