// The directories the plug-in keeps outside the dictation tree, by kind:
// 1 program directory, 2 per-user data directory, 10 log directory.
#pragma once

#include <string>

namespace ovr::env {

inline constexpr int kProgramDirectory = 1;
inline constexpr int kUserDataDirectory = 2;
inline constexpr int kLogDirectory = 10;

// The path of that kind with a trailing separator, or empty for an unlisted kind. Computes
// only: it neither checks nor creates the directory.
std::string GetDirectory(int kind);

std::string GetWindowsDir();      // with trailing separator
std::string GetUserAppDataDir();  // the Shell Folders value "AppData" with separator, or empty

}  // namespace ovr::env
