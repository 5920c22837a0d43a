// Command line of the tree generator; see kUsage.
#include "tree_generator.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Printed to stdout on a help request, and after the refusal's message on stderr for every refused
// command line.
constexpr const char* kUsage =
    "usage: generate_tree ROOT [--from YYYY-MM-DD] [--days N] [--per-day N] [--seed N] [--wrk-every N]\n"
    "                     [--sound-dir DIR] [--author-list NAME,NAME...]\n"
    "       generate_tree -h | --help\n"
    "Writes a dictation tree with a log for every dictation below ROOT, created when missing.\n";

// Exit status 2 marks a refused command line; a failure while generating the tree returns 1
// instead.
int Refuse(const std::string& message) {
  std::cerr << "generate_tree: " << message << "\n" << kUsage;
  return 2;
}

bool IsHelp(std::string_view argument) { return argument == "-h" || argument == "--help"; }

// The whole text as a number of the type, or nothing; atoi would read "ten" as 0.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  // from_chars takes no leading spaces or plus sign, and an unsigned type takes no minus, so "-1"
  // fails for the seed; a value past the type's range gives result_out_of_range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "12x" stops at 'x', short of the end, so it gives nothing
  // rather than 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int Help() {
  std::cout << kUsage;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Help is checked before the root, so "--help" in the root's place is not refused as an option.
  if (argc >= 2 && IsHelp(argv[1])) return Help();
  if (argc < 2) return Refuse("the root directory is missing");
  // An option in the root's place is a mistake, not a directory to create.
  if (argv[1][0] == '-') return Refuse(std::string("the root directory comes first; ") + argv[1] + " is no directory");
  if (argv[1][0] == '\0') return Refuse("the root directory is empty");
  ovr::bench::TreeSpec spec;
  spec.root = argv[1];
  // Arguments after the root are options, each followed by its value; help anywhere here still
  // wins if reached before a refused option.
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (IsHelp(option)) return Help();
    const bool takesValue = option == "--from" || option == "--days" || option == "--per-day" || option == "--seed" ||
                            option == "--wrk-every" || option == "--sound-dir" || option == "--author-list";
    if (!takesValue) return Refuse("unknown option " + option);
    if (i + 1 >= argc) return Refuse(option + " needs a value");
    const std::string value = argv[++i];
    // Zero is allowed (for example --days 0); only negative and non-numeric values are refused.
    const auto count = [&](int& target) {
      const auto number = ParseNumber<int>(value);
      if (!number || *number < 0) return false;
      target = *number;
      return true;
    };
    if (option == "--from") {
      char rest = 0;
      // Exactly three conversions means nothing follows the day; a trailing character makes four
      // and is refused. Widths are free and the date's validity is not checked here, so "2026-3-1"
      // passes.
      if (std::sscanf(value.c_str(), "%d-%d-%d%c", &spec.year, &spec.month, &spec.day, &rest) != 3) {
        return Refuse("--from wants YYYY-MM-DD, not " + value);
      }
    } else if (option == "--days" || option == "--per-day" || option == "--wrk-every") {
      int& target = option == "--days" ? spec.days : option == "--per-day" ? spec.dictationsPerDay : spec.workFileEvery;
      if (!count(target)) return Refuse(option + " wants a number of 0 or more, not " + value);
    } else if (option == "--seed") {
      const auto seed = ParseNumber<std::uint32_t>(value);
      if (!seed) return Refuse("--seed wants a number from 0 to 4294967295, not " + value);
      spec.seed = *seed;
    } else if (option == "--sound-dir") {
      spec.soundDirectory = value;
    } else {
      // Splits at every comma and keeps empty names: "A,,B" gives A, empty, B; "A," gives A and an
      // empty name, because start reaches the end and one more empty piece is taken. Repeated
      // options append.
      for (std::size_t start = 0; start <= value.size();) {
        const auto comma = value.find(',', start);
        spec.authorList.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    }
  }
  try {
    // Any exception from generation is reported with its message and exit status 1.
    const auto summary = ovr::bench::GenerateTree(spec);
    std::cout << spec.root << ": " << summary.logFiles << " .log, " << summary.erlFiles << " .erl, "
              << summary.wrkFiles << " .wrk files\n";
  } catch (const std::exception& error) {
    std::cerr << "generate_tree: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
