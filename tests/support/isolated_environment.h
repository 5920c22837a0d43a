// Keeps tests away from the user's own files: points the user's data and configuration
// directories, the Windows directory and the registry file into a temporary directory, and
// fixes the code page and regional settings. Every test executable's main registers it.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace ovr::testing {

class IsolatedEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

 private:
  std::string home_;
};

}  // namespace ovr::testing
