// The lists of known typists and authors: the list file in the given directory when it
// exists, else the "@@"-separated entry of the network workflow configuration file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ovr::evaluation {

inline constexpr std::string_view kTypistListFile = "ovTypistList.ov";
inline constexpr std::string_view kAuthorListFile = "ovAuthorList.ov";

// The names exactly as read (not trimmed, empty names kept) and their number.
std::int32_t GetOVTypistList(std::string_view directory, std::vector<std::string>& names);
std::int32_t GetOVAuthorList(std::string_view directory, std::vector<std::string>& names);

}  // namespace ovr::evaluation
