// The host interface library: what a host and its plug-ins know of each other. A host
// implements cApplication, the action dispatcher and icExtendableForm; a plug-in implements
// IPlugin (its connector) and IFormExtension (its user control).
#pragma once

#include "ovpi/event_source.h"
#include "ovpi/parameters.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ovpi {

class IPlugin;
using icPlugin = IPlugin;  // how callers hold a plug-in

// The host's action dispatcher: named actions ("PI_GetDirectory", "PI_ProgressText", ...)
// with a parameter list and a text result, and the host's trace.
class IPlugInActions {
 public:
  virtual ~IPlugInActions() = default;
  virtual void ExecuteAction(const std::shared_ptr<icPlugin>& sender, std::string_view actionName,
                             Parameters& parameters, std::string& result) = 0;
  virtual void WriteTrace(std::string_view text, const std::shared_ptr<icPlugin>& sender) = 0;
};

class cApplication {
 public:
  virtual ~cApplication() = default;
  virtual std::shared_ptr<IPlugInActions> PlugInActions() = 0;
  virtual std::shared_ptr<EventSource> ApplicationEvents() = 0;
  virtual void PlugInControlFailed(std::string_view plugInName) = 0;
};

class IFormExtension;

// A host form that plug-ins can place their controls into.
class icExtendableForm {
 public:
  virtual ~icExtendableForm() = default;
  // Creates the control of that program identifier and initialises it; nothing on failure.
  virtual std::shared_ptr<IFormExtension> AddPlugInControl(std::string_view programId,
                                                           const std::shared_ptr<icPlugin>& plugIn) = 0;
  virtual std::shared_ptr<EventSource> FormEvents() = 0;
  virtual void UnloadPlugInControl(const std::shared_ptr<icPlugin>& plugIn) = 0;
  virtual void ResizePlugInControl(const std::shared_ptr<icPlugin>& plugIn) = 0;
  virtual void PlugInControlInitialized(const std::shared_ptr<icPlugin>& plugIn) = 0;
};

// What a plug-in's user control offers its form.
class IFormExtension {
 public:
  virtual ~IFormExtension() = default;
  virtual void Init(const std::shared_ptr<icPlugin>& plugIn, const std::shared_ptr<icExtendableForm>& form) = 0;
  // The control's widget, for the form to place into its window. Opaque here, so that this
  // library stays free of any toolkit: a Qt host reads it as a QWidget*. The form may
  // reparent the widget but must give it back (no parent) before dropping the control.
  virtual void* ControlWidget() = 0;
};

// The plug-in's connector, the object a host creates first.
class IPlugin {
 public:
  virtual ~IPlugin() = default;
  virtual void ApplicationStart(const std::shared_ptr<cApplication>& application) = 0;
  virtual std::shared_ptr<cApplication> Application() = 0;
  virtual void setPlugInDescription(std::string_view description) = 0;
  virtual std::string PlugInName() = 0;
  virtual std::string PlugInVersion() = 0;
  virtual std::string PlugInDescription() = 0;
  virtual std::string PlugInControlContainerName() = 0;
  virtual void setPlugInControlContainerName(std::string_view name) = 0;
  virtual std::string PlugInControlName() = 0;
  virtual void setPlugInControlName(std::string_view name) = 0;
  virtual std::int32_t PlugInControlReferenceNumber() = 0;
  virtual void setPlugInControlReferenceNumber(std::int32_t number) = 0;
  virtual std::int32_t PlugInControlTabNumber() = 0;
  virtual void setPlugInControlTabNumber(std::int32_t number) = 0;
};

}  // namespace ovpi
