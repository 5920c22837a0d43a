// The help's layout: each option with the kind of value it takes, in the words of the man page,
// without the parser's own notation of types, requirements and exclusions.
#pragma once

#include <CLI/CLI.hpp>

namespace ovr::cli {

class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override;
};

}  // namespace ovr::cli
