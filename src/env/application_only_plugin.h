// A plug-in reference that knows only its application: what a host without the connector
// (the command line host, tests) hands to the parts that send actions and progress.
#pragma once

#include "ovpi/interfaces.h"

#include <memory>
#include <string>

namespace ovr::env {

// A file version as major, "." minor with two digits, "." revision with four: 1.03.0000.
std::string FormatFileVersion(int major, int minor, int revision);
// The plug-in's own file version in that form.
std::string PlugInVersionText();

class ApplicationOnlyPlugIn : public ovpi::IPlugin {
 public:
  void ApplicationStart(const std::shared_ptr<ovpi::cApplication>& application) override { application_ = application; }
  std::shared_ptr<ovpi::cApplication> Application() override { return application_; }
  void setPlugInDescription(std::string_view description) override { description_ = description; }
  std::string PlugInName() override { return "OVRoleStat"; }
  std::string PlugInVersion() override { return PlugInVersionText(); }
  std::string PlugInDescription() override { return description_; }
  std::string PlugInControlContainerName() override { return {}; }
  void setPlugInControlContainerName(std::string_view) override {}
  std::string PlugInControlName() override { return {}; }
  void setPlugInControlName(std::string_view) override {}
  std::int32_t PlugInControlReferenceNumber() override { return 0; }
  void setPlugInControlReferenceNumber(std::int32_t) override {}
  std::int32_t PlugInControlTabNumber() override { return 0; }
  void setPlugInControlTabNumber(std::int32_t) override {}

 private:
  std::shared_ptr<ovpi::cApplication> application_;
  std::string description_;
};

}  // namespace ovr::env
