// An in-process host for tests.
#include "support/test_host.h"

#include "env/startup_values.h"
#include "ovpi/action_names.h"

#include <stdexcept>

namespace ovr::testing {
namespace {

// The answer under `key`, or nothing.
template <typename Key>
std::string Found(const std::map<Key, std::string>& answers, const Key& key) {
  // A missing key and a stored empty answer give the same empty string, so `result` cannot tell
  // them apart.
  const auto found = answers.find(key);
  return found == answers.end() ? std::string() : found->second;
}

}  // namespace

void TestHost::ExecuteAction(const std::shared_ptr<ovpi::icPlugin>& sender, std::string_view actionName,
                             ovpi::Parameters& parameters, std::string& result) {
  // The action is recorded before any failure is raised, so a failing action still shows up in
  // actions().
  actions_.push_back({sender.get(), std::string(actionName), parameters});
  // An empty failing_ means no failure is set, so this switch cannot make an action with an empty
  // name fail.
  if (!failing_.empty() && actionName == failing_) throw std::runtime_error("the host failed on " + failing_);
  // This matches only when the parameters are exactly one element equal to the text; two
  // parameters, or text of another type, go through untouched.
  if (failingText_.raise && actionName == failingText_.actionName &&
      parameters == ovpi::Parameters{failingText_.text}) {
    // If raise returns without throwing, the action goes on to its normal answer below.
    failingText_.raise();
  }
  // The directory table is used only with a single int32 parameter; any other parameter shape
  // falls through to the answers kept under the action name.
  if (actionName == ovpi::kGetDirectory && parameters.size() == 1 &&
      std::holds_alternative<std::int32_t>(parameters[0])) {
    result = Found(directories_, std::get<std::int32_t>(parameters[0]));
  } else if (actionName == ovpi::kGetSetting && parameters.size() == 1 &&
             std::holds_alternative<std::string>(parameters[0])) {
    result = Found(settings_, std::get<std::string>(parameters[0]));
  } else {
    result = Found(answers_, std::string(actionName));
  }
}

void TestHost::WriteTrace(std::string_view text, const std::shared_ptr<ovpi::icPlugin>& sender) {
  traces_.push_back({std::string(text), sender.get()});
}

std::vector<std::string> TestHost::ProgressTexts() const {
  std::vector<std::string> texts;
  for (const auto& action : actions_) {
    if (action.name == ovpi::kProgressText && action.parameters.size() == 1 &&
        std::holds_alternative<std::string>(action.parameters[0])) {
      texts.push_back(std::get<std::string>(action.parameters[0]));
    }
  }
  return texts;
}

std::vector<std::string> TestHost::ActionNames() const {
  std::vector<std::string> names;
  for (const auto& action : actions_) names.push_back(action.name);
  return names;
}

// Only the records are cleared; answers and failure settings stay in force.
void TestHost::clear() {
  actions_.clear();
  traces_.clear();
  failedControls_.clear();
}

// The plug-in is started on the host before it is installed as the process's plug-in, and
// previous_ is read before that install.
ScopedTestHost::ScopedTestHost() : previous_(env::Startup().plugIn) {
  plugIn_->ApplicationStart(host_);
  env::Startup().plugIn = plugIn_;
}

// Only the reference is put back; the host and the plug-in are released afterwards, when their
// members are destroyed.
ScopedTestHost::~ScopedTestHost() { env::Startup().plugIn = previous_; }

}  // namespace ovr::testing
