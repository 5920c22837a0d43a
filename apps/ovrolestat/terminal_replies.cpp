// How ovrolestat speaks to its user on stderr.
#include "terminal_replies.h"

#include "env/failure_causes.h"
#include "env/language.h"
#include "env/text_ids.h"
#include "platform/text.h"

#include <unistd.h>

#include <iostream>

namespace ovr::cli {

// Every line starts with the program's name, and the whole text is made safe, not just its
// arguments.
void Say(const std::string& text) { std::cerr << "ovrolestat: " << platform::TerminalSafe(text) << "\n"; }

void SayCannotWrite(const std::string& path, const std::error_code& cause) {
  Say(env::GetText(env::kTextCannotBeWritten, {path, env::DescribeCause(cause)}));
}

bool MayReplace(const std::string& question, const std::string& files, bool yes) {
  if (yes) return true;
  // The question is made safe line by line, keeping its own line breaks; `files` is appended as
  // given.
  const std::string asked = platform::TerminalSafeLines(question) + "\n" + files;
  // Without a terminal on both stdin and stderr no answer can be asked, so the files are listed
  // and the replacement is refused.
  if (::isatty(STDIN_FILENO) != 1 || ::isatty(STDERR_FILENO) != 1) {
    std::cerr << asked;
    Say(env::GetText(env::kTextReportExists));
    return false;
  }
  std::cerr << asked << platform::TerminalSafe(env::GetText(env::kTextYesNoPrompt)) << " " << std::flush;
  std::string answer;
  std::getline(std::cin, answer);
  // Blanks are trimmed and case ignored, so " yes " or "ja" agree; any other answer, or end of
  // input, leaves everything unchanged.
  answer = platform::ToUpper(platform::TrimBlanks(answer));
  if (answer == "Y" || answer == "YES" || answer == "J" || answer == "JA") return true;
  Say(env::GetText(env::kTextNothingChanged));
  return false;
}

}  // namespace ovr::cli
