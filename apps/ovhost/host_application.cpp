// The host application as its plug-ins see it.
#include "ovhost/host_application.h"

namespace ovhost {

HostApplication::HostApplication(std::shared_ptr<HostActions> actions) : actions_(std::move(actions)) {}

void HostApplication::PlugInControlFailed(std::string_view plugInName) {
  actions_->Trace().Write("host", "the control of " + std::string(plugInName) + " could not be placed");
  emit plugInControlFailed(QString::fromUtf8(plugInName.data(), static_cast<qsizetype>(plugInName.size())));
}

}  // namespace ovhost
