// An in-process host for tests: records every action with its parameters and sender, every
// trace and every failed control, and answers the plug-in's questions from a table.
#pragma once

#include "ovpi/interfaces.h"
#include "env/application_only_plugin.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ovr::testing {

class TestHost : public ovpi::cApplication,
                 public ovpi::IPlugInActions,
                 public std::enable_shared_from_this<TestHost> {
 public:
  // Senders are kept as addresses: holding them would tie plug-in and host in a cycle.
  struct Action {
    const ovpi::icPlugin* sender = nullptr;
    std::string name;
    ovpi::Parameters parameters;
  };
  struct Trace {
    std::string text;
    const ovpi::icPlugin* sender = nullptr;
  };

  // The result of an action; "PI_GetDirectory" is answered per directory code, "PI_GetSetting"
  // per setting name.
  void Answer(std::string actionName, std::string result) { answers_[std::move(actionName)] = std::move(result); }
  void AnswerDirectory(std::int32_t code, std::string path) { directories_[code] = std::move(path); }
  void AnswerSetting(std::string name, std::string value) { settings_[std::move(name)] = std::move(value); }
  // The action fails with an exception, as a broken host would (after it was recorded).
  void FailOn(std::string actionName) { failing_ = std::move(actionName); }
  // The action fails with `raise`'s exception when its only parameter is `text`: the way to
  // make a run fail at one chosen step.
  void FailOnText(std::string actionName, std::string text, std::function<void()> raise) {
    failingText_ = {std::move(actionName), std::move(text), std::move(raise)};
  }

  const std::vector<Action>& actions() const { return actions_; }
  const std::vector<Trace>& traces() const { return traces_; }
  const std::vector<std::string>& failedControls() const { return failedControls_; }
  // The texts of every "PI_ProgressText" action, in order.
  std::vector<std::string> ProgressTexts() const;
  std::vector<std::string> ActionNames() const;
  void clear();

  // ovpi::IPlugInActions
  void ExecuteAction(const std::shared_ptr<ovpi::icPlugin>& sender, std::string_view actionName,
                     ovpi::Parameters& parameters, std::string& result) override;
  void WriteTrace(std::string_view text, const std::shared_ptr<ovpi::icPlugin>& sender) override;

  // ovpi::cApplication
  std::shared_ptr<ovpi::IPlugInActions> PlugInActions() override { return shared_from_this(); }
  std::shared_ptr<ovpi::EventSource> ApplicationEvents() override { return events_; }
  void PlugInControlFailed(std::string_view plugInName) override { failedControls_.emplace_back(plugInName); }

 private:
  std::string failing_;
  struct FailingText {
    std::string actionName;
    std::string text;
    std::function<void()> raise;
  } failingText_;
  std::map<std::string, std::string> answers_;
  std::map<std::int32_t, std::string> directories_;
  std::map<std::string, std::string> settings_;
  std::vector<Action> actions_;
  std::vector<Trace> traces_;
  std::vector<std::string> failedControls_;
  std::shared_ptr<ovpi::EventSource> events_ = std::make_shared<ovpi::EventSource>();
};

// A test host with a plug-in reference installed as the process's plug-in for the life of
// the object; the previous reference is put back afterwards.
class ScopedTestHost {
 public:
  ScopedTestHost();
  ~ScopedTestHost();
  TestHost& host() { return *host_; }
  TestHost* operator->() { return host_.get(); }
  const std::shared_ptr<env::ApplicationOnlyPlugIn>& plugIn() const { return plugIn_; }

 private:
  std::shared_ptr<TestHost> host_ = std::make_shared<TestHost>();
  std::shared_ptr<env::ApplicationOnlyPlugIn> plugIn_ = std::make_shared<env::ApplicationOnlyPlugIn>();
  std::shared_ptr<ovpi::icPlugin> previous_;
};

}  // namespace ovr::testing
