// The lists of known typists and authors.
#include "evaluation/person_lists.h"

#include "env/configuration.h"
#include "env/file_helpers.h"
#include "env/startup_values.h"
#include "logs/path_text.h"

namespace ovr::evaluation {
namespace {

constexpr std::string_view kSeparator = "@@";

std::int32_t ReadList(std::string_view directory, std::string_view listFile, std::string_view ovmcfKey,
                      std::vector<std::string>& names) {
  names.clear();
  const std::string path = env::AddBackslash(directory) + std::string(listFile);
  if (env::FileExists(path)) {
    // The list file, when there, is the only source, even when it cannot be read.
    std::string text;
    if (env::ReadTextFile(path, text)) names = logs::SplitText(text, "\r\n");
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
