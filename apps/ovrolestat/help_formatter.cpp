// The help's layout.
#include "help_formatter.h"

namespace ovr::cli {

// " VALUE" for an option that takes one (its option text, set where the option is added), and
// "(required)" for one that must be given. Which options exclude each other is said once, in the
// command's footer, rather than beside every option.
std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
  std::string text;
  if (!option->get_option_text().empty()) text += " " + option->get_option_text();
  if (option->get_required()) text += " (required)";
  return text;
}

}  // namespace ovr::cli
