// Command line of the tree generator:
//   generate_tree ROOT [--from YYYY-MM-DD] [--days N] [--per-day N] [--seed N] [--wrk-every N]
//                 [--sound-dir DIR] [--author-list NAME,NAME...]
#include "tree_generator.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: generate_tree ROOT [--from YYYY-MM-DD] [--days N] [--per-day N] [--seed N] [--wrk-every N]"
                 " [--sound-dir DIR] [--author-list NAME,NAME...]\n";
    return 2;
  }
  ovr::bench::TreeSpec spec;
  spec.root = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    const bool hasValue = i + 1 < argc;
    if (option == "--from" && hasValue) {
      if (std::sscanf(argv[++i], "%d-%d-%d", &spec.year, &spec.month, &spec.day) != 3) {
        std::cerr << "generate_tree: --from wants YYYY-MM-DD\n";
        return 2;
      }
    } else if (option == "--days" && hasValue) {
      spec.days = std::atoi(argv[++i]);
    } else if (option == "--per-day" && hasValue) {
      spec.dictationsPerDay = std::atoi(argv[++i]);
    } else if (option == "--seed" && hasValue) {
      spec.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (option == "--wrk-every" && hasValue) {
      spec.workFileEvery = std::atoi(argv[++i]);
    } else if (option == "--sound-dir" && hasValue) {
      spec.soundDirectory = argv[++i];
    } else if (option == "--author-list" && hasValue) {
      std::string list = argv[++i];
      for (std::size_t start = 0; start <= list.size();) {
        const auto comma = list.find(',', start);
        spec.authorList.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else {
      std::cerr << "generate_tree: unknown option " << option << "\n";
      return 2;
    }
  }
  try {
    const auto summary = ovr::bench::GenerateTree(spec);
    std::cout << spec.root << ": " << summary.logFiles << " .log, " << summary.erlFiles << " .erl, "
              << summary.wrkFiles << " .wrk files\n";
  } catch (const std::exception& error) {
    std::cerr << "generate_tree: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
