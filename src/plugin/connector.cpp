// The plug-in's connector.
#include "plugin/connector.h"

#include "env/application_only_plugin.h"
#include "env/host_actions.h"
#include "env/language.h"
#include "env/startup_values.h"
#include "ovpi/action_names.h"
#include "platform/text.h"

namespace ovr::plugin {

void ReadHostLanguage(const std::shared_ptr<ovpi::icPlugin>& plugIn) {
  auto& startup = env::Startup();
  // Each id is the host action's text read by HostNumber; both are stored in the process-wide
  // start-up values, where later readers find them.
  startup.languageId = env::HostNumber(env::ExecuteHostAction(plugIn, ovpi::kGetLanguage), ovpi::kGetLanguage);
  startup.subLanguageId =
      env::HostNumber(env::ExecuteHostAction(plugIn, ovpi::kGetSubLanguage), ovpi::kGetSubLanguage);
}

void Connector::ApplicationStart(const std::shared_ptr<ovpi::cApplication>& application) {
  application_ = application;
  events_ = application ? application->ApplicationEvents() : nullptr;
  // The earlier subscription is dropped before any new one is made, also when the new application
  // has no event source.
  subscription_.reset();
  // Without an event source the connector still answers the host's property calls but follows no
  // events.
  if (!events_) return;
  // Weak, so that an event delivered while the host drops the connector finds it gone.
  const std::weak_ptr<Connector> self = weak_from_this();
  subscription_ = events_->Subscribe({[self](const ovpi::ActionEvent& event) {
                                        if (const auto connector = self.lock()) connector->OnActionEvent(event);
                                      },
                                      [self](const ovpi::WindowEvent& event) {
                                        if (const auto connector = self.lock()) connector->OnWindowEvent(event);
                                      }});
}

std::string Connector::PlugInVersion() { return env::PlugInVersionText(); }

void Connector::OnActionEvent(const ovpi::ActionEvent& event) {
  // Only a changed-value event for the language key counts; the key is upper-cased first, so its
  // case as sent does not matter.
  if (event.eEventCode != ovpi::aeChanged || platform::ToUpper(event.sKey) != ovpi::kKeyLanguage) return;
  // The ids are read first, because SetLanguage takes the values ReadHostLanguage has just stored.
  ReadHostLanguage(shared_from_this());
  env::SetLanguage(env::Startup().languageId, env::Startup().subLanguageId);
}

void Connector::OnWindowEvent(const ovpi::WindowEvent& event) {
  if (event.eWindowType != ovpi::wiMain) return;
  // shared_from_this needs the connector to be owned by a std::shared_ptr; without one it throws
  // std::bad_weak_ptr.
  const auto self = shared_from_this();
  const auto& form = event.extendableForm;
  // Checked only for the events handled below, so a main window event of any other code passes
  // even without a form.
  auto requireForm = [&form] {
    if (!form) throw env::HostUnavailableError("the host raised a main window event without its form");
  };
  switch (event.eEventCode) {
    case ovpi::weLoad:
      Trace("Get wiMain:weLoad. Add Control to Window.");
      requireForm();
      // A refused control is reported to the application under the plug-in's name instead of being
      // thrown.
      if (!form->AddPlugInControl(kControlProgramId, self)) application_->PlugInControlFailed(kPlugInName);
      break;
    case ovpi::weQueryUnload:
    // Both kinds of unload query unload the control alike.
    case ovpi::weQueryUnloadAlternative:
      Trace("Get wiMain:weQueryUnload.");
      requireForm();
      form->UnloadPlugInControl(self);
      break;
    case ovpi::weResize:
      Trace("Get wiMain:weResize. Resize Control.");
      requireForm();
      form->ResizePlugInControl(self);
      break;
    default:
      break;
  }
}

// Traces go through the host, with this connector as the plug-in that writes them.
void Connector::Trace(std::string_view text) { env::WriteHostTrace(shared_from_this(), text); }

}  // namespace ovr::plugin
