// A host for fuzz targets whose code sends progress and traces: every action is answered
// with an empty text and nothing is shown.
#pragma once

#include "env/application_only_plugin.h"
#include "env/startup_values.h"
#include "ovpi/interfaces.h"

#include <memory>
#include <string>
#include <string_view>

namespace ovr::fuzz {

class SilentHost : public ovpi::cApplication,
                   public ovpi::IPlugInActions,
                   public std::enable_shared_from_this<SilentHost> {
 public:
  void ExecuteAction(const std::shared_ptr<ovpi::icPlugin>&, std::string_view, ovpi::Parameters&,
                     std::string& result) override {
    result.clear();
  }
  void WriteTrace(std::string_view, const std::shared_ptr<ovpi::icPlugin>&) override {}
  std::shared_ptr<ovpi::IPlugInActions> PlugInActions() override { return shared_from_this(); }
  std::shared_ptr<ovpi::EventSource> ApplicationEvents() override { return events_; }
  void PlugInControlFailed(std::string_view) override {}

 private:
  std::shared_ptr<ovpi::EventSource> events_ = std::make_shared<ovpi::EventSource>();
};

// Hands the plug-in's start-up values a plug-in reference whose application is a SilentHost.
inline void StartWithSilentHost() {
  auto plugIn = std::make_shared<env::ApplicationOnlyPlugIn>();
  plugIn->ApplicationStart(std::make_shared<SilentHost>());
  env::Startup().plugIn = plugIn;
}

}  // namespace ovr::fuzz
