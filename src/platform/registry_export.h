// Parses the text of a regedit export file into keys and values.
#pragma once

#include "platform/registry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ovr::platform {

// Keys by upper-cased full path without trailing "\" ("HKEY_CURRENT_USER\SOFTWARE\..."),
// values by upper-cased name.
using RegistryDocument = std::map<std::string, std::map<std::string, RegistryValue>>;

// The file's bytes: UTF-16LE with its byte-order mark (as regedit writes it), UTF-8, or the
// system code page. No value when the first line is not one of the two headers. Lines that
// do not parse are passed over.
std::optional<RegistryDocument> ParseRegistryExport(std::string_view bytes);

}  // namespace ovr::platform
