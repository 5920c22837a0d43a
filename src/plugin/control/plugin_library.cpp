// The entry points of libOVRoleStat.so: its program identifiers, its file version, and the
// creation of the connector and the user control. No exception crosses them.
#include "plugin/control/plugin_library.h"

#include "env/version.h"
#include "platform/message_box.h"
#include "plugin/connector.h"
#include "plugin/control/ctrlOVRoleStat.h"
#include "plugin/control/event_loop_yield.h"
#include "plugin/control/qt_message_box.h"

#include <QApplication>
#include <QPointer>

#include <memory>

namespace {

using ovr::plugin::kConnectorProgramId;
using ovr::plugin::kControlProgramId;

constexpr const char* kProgramIds[] = {kConnectorProgramId.data(), kControlProgramId.data()};

// The control lives in the host's window: should the host's widgets delete it first, the
// handle's last reference must not delete it again.
std::shared_ptr<ovpi::IFormExtension> CreateControl() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
  // A plug-in inside a Qt host shows its boxes as Qt windows and serves the host's event loop.
  ovr::platform::SetMessageBoxService(std::make_shared<ovr::plugin::QtMessageBox>());
  ovr::plugin::InstallEventLoopYield();
  auto* control = new ovr::plugin::ctrlOVRoleStat();
  const QPointer<ovr::plugin::ctrlOVRoleStat> alive(control);
  return std::shared_ptr<ovpi::IFormExtension>(control, [alive](ovpi::IFormExtension*) { delete alive.data(); });
}

}  // namespace

extern "C" {

const char* const* OVRoleStat_ProgramIds(std::int32_t* count) noexcept {
  if (count != nullptr) *count = static_cast<std::int32_t>(std::size(kProgramIds));
  return kProgramIds;
}

void OVRoleStat_FileVersion(std::int32_t* major, std::int32_t* minor, std::int32_t* revision) noexcept {
  if (major != nullptr) *major = ovr::env::kVersionMajor;
  if (minor != nullptr) *minor = ovr::env::kVersionMinor;
  if (revision != nullptr) *revision = ovr::env::kVersionRevision;
}

ovpi::PlugInObject* OVRoleStat_Create(const char* programId) noexcept {
  if (programId == nullptr) return nullptr;
  try {
    const std::string_view id(programId);
    auto object = std::make_unique<ovpi::PlugInObject>();
    if (id == kConnectorProgramId) {
      object->plugIn = std::make_shared<ovr::plugin::Connector>();
    } else if (id == kControlProgramId) {
      object->formExtension = CreateControl();
    }
    if (!object->plugIn && !object->formExtension) return nullptr;
    return object.release();
  } catch (...) {
    return nullptr;
  }
}

void OVRoleStat_Release(ovpi::PlugInObject* object) noexcept {
  // The objects' destructors do not throw; the handle only drops its references.
  std::unique_ptr<ovpi::PlugInObject> owned(object);
}

}  // extern "C"
