// The plug-in's connector, the object a host creates first: it tells the host the plug-in's
// name, version and description, has the user control placed into the host's main window,
// resized and unloaded on that window's events, and follows a change of the host's language.
#pragma once

#include "ovpi/interfaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ovr::plugin {

inline constexpr std::string_view kPlugInName = "OVRoleStat";
inline constexpr std::string_view kConnectorProgramId = "OVRoleStat.Connector";
inline constexpr std::string_view kControlProgramId = "OVRoleStat.ctrlOVRoleStat";

// Host calls that fail pass back to the host; the connector catches nothing.
class Connector : public ovpi::IPlugin, public std::enable_shared_from_this<Connector> {
 public:
  void ApplicationStart(const std::shared_ptr<ovpi::cApplication>& application) override;
  std::shared_ptr<ovpi::cApplication> Application() override { return application_; }
  void setPlugInDescription(std::string_view description) override { description_ = description; }
  std::string PlugInName() override { return std::string(kPlugInName); }
  std::string PlugInVersion() override;
  std::string PlugInDescription() override { return description_; }
  std::string PlugInControlContainerName() override { return containerName_; }
  void setPlugInControlContainerName(std::string_view name) override { containerName_ = name; }
  std::string PlugInControlName() override { return controlName_; }
  void setPlugInControlName(std::string_view name) override { controlName_ = name; }
  std::int32_t PlugInControlReferenceNumber() override { return referenceNumber_; }
  void setPlugInControlReferenceNumber(std::int32_t number) override { referenceNumber_ = number; }
  std::int32_t PlugInControlTabNumber() override { return tabNumber_; }
  void setPlugInControlTabNumber(std::int32_t number) override { tabNumber_ = number; }

 private:
  void OnActionEvent(const ovpi::ActionEvent& event);
  void OnWindowEvent(const ovpi::WindowEvent& event);
  void Trace(std::string_view text);

  std::shared_ptr<ovpi::cApplication> application_;
  std::shared_ptr<ovpi::EventSource> events_;
  ovpi::Subscription subscription_;
  std::string controlName_;
  std::string containerName_;
  std::string description_;
  std::int32_t referenceNumber_ = 0;
  std::int32_t tabNumber_ = 0;
};

// Asks the host for its language and sub-language ids and stores them as the process's.
void ReadHostLanguage(const std::shared_ptr<ovpi::icPlugin>& plugIn);

}  // namespace ovr::plugin
