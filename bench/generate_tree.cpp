// Command line of the tree generator:
//   generate_tree ROOT [--from YYYY-MM-DD] [--days N] [--per-day N] [--seed N] [--wrk]
#include "tree_generator.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: generate_tree ROOT [--from YYYY-MM-DD] [--days N] [--per-day N] [--seed N] [--wrk]\n";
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
    } else if (option == "--wrk") {
      spec.withWorkFiles = true;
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
