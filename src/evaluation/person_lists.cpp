// The lists of known typists and authors.
#include "evaluation/person_lists.h"

#include "env/configuration.h"
#include "env/file_helpers.h"
#include "env/startup_values.h"
#include "logs/path_text.h"
#include "platform/code_page.h"
#include "platform/text.h"

#include <optional>

namespace ovr::evaluation {
namespace {

constexpr std::string_view kSeparator = "@@";

// The names of a list file: each line in the system code page, as the workflow writes it, or
// UTF-8 (without a byte-order mark) when the line is valid UTF-8, as a line added on another
// system is; blanks around the text removed; a line ends with CR LF or with LF alone, so that
// no name holds a line break. No value when the file cannot be read.
std::optional<std::vector<std::string>> ReadListFile(const std::string& path) {
  const auto bytes = env::ReadExistingFile(path);
  if (!bytes) return std::nullopt;
  std::string_view content = *bytes;
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  const std::string text(platform::TrimBlanks(platform::LinesToText(content)));
  return logs::SplitText(platform::ReplaceAll(text, "\r\n", "\n"), "\n");
}

std::int32_t ReadList(std::string_view directory, std::string_view listFile, std::string_view ovmcfKey,
                      std::vector<std::string>& names) {
  names.clear();
  const std::string path = env::AddBackslash(directory) + std::string(listFile);
  if (env::FileExists(path)) {
    // The list file, when there, is the only source, even when it cannot be read.
    if (auto listed = ReadListFile(path)) names = std::move(*listed);
    return logs::ArrayCount(names);
  }
  std::string value = env::ReadINIValue("CENTPARAM", ovmcfKey, "", env::Startup().networkOVMCFFile);
  if (value.empty()) return 0;
  if (value.starts_with(kSeparator)) value.erase(0, kSeparator.size());
  if (value.ends_with(kSeparator)) value.erase(value.size() - kSeparator.size());
  names = logs::SplitText(value, kSeparator);
  return logs::ArrayCount(names);
}

}  // namespace

std::int32_t GetOVTypistList(std::string_view directory, std::vector<std::string>& names) {
  return ReadList(directory, kTypistListFile, "TypistList", names);
}

std::int32_t GetOVAuthorList(std::string_view directory, std::vector<std::string>& names) {
  return ReadList(directory, kAuthorListFile, "AuthorList", names);
}

}  // namespace ovr::evaluation
