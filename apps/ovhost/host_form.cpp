// The host's form.
#include "ovhost/host_form.h"

#include "ovhost/plugin_name.h"

#include <algorithm>

namespace ovhost {

// The layout is created on `area` and installed on it, with no margins or spacing, so the
// plug-in's control fills the whole area.
HostForm::HostForm(QWidget* area, std::shared_ptr<PlugInLoader> loader, std::shared_ptr<TraceLog> trace)
    : area_(area), layout_(new QVBoxLayout(area)), loader_(std::move(loader)), trace_(std::move(trace)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
}

// Every placed control is released here, so its widget leaves the area before the form is gone.
HostForm::~HostForm() { UnloadAll(); }

// AddPlugInControl refuses, with a trace line and an empty result, when the window is gone, when
// creation fails, or when the created object is not a form extension. Any earlier control of the
// same plug-in is released before the new one is placed. The control is recorded before Init so
// that calls it makes back into the form find it. Any exception takes it back out.
// shared_from_this requires the form to be owned by a shared_ptr.
std::shared_ptr<ovpi::IFormExtension> HostForm::AddPlugInControl(std::string_view programId,
                                                                 const std::shared_ptr<ovpi::icPlugin>& plugIn) {
  const std::string id(programId);
  const std::string source = PlugInNameOf(plugIn);
  if (!area_ || !layout_) {
    trace_->Write(source, "cannot place " + id + ": the window is gone");
    return {};
  }
  CreatedObject created = loader_->Create(programId);
  if (!created.error.empty()) {
    trace_->Write(source, "cannot create " + id + ": " + created.error);
    return {};
  }
  std::shared_ptr<ovpi::IFormExtension> control = created.object.formExtension;
  if (!control) {
    trace_->Write(source, "cannot place " + id + ": it is not a control");
    return {};
  }
  // A connector that asks again gets a fresh control instead of a second one beside the first.
  Release(TakeControl(plugIn.get()));
  try {
    // The widget returned by ControlWidget is taken to be a QWidget, and a null widget is refused.
    auto* widget = static_cast<QWidget*>(control->ControlWidget());
    if (widget == nullptr) {
      trace_->Write(source, "cannot place " + id + ": the control has no widget");
      return {};
    }
    layout_->addWidget(widget);
    widget->show();
    controls_.push_back(PlacedControl{plugIn.get(), control, widget});
    control->Init(plugIn, shared_from_this());
  } catch (const std::exception& error) {
    trace_->Write(source, "cannot place " + id + ": " + error.what());
    Release(TakeControl(plugIn.get()));
    return {};
  } catch (...) {
    trace_->Write(source, "cannot place " + id + ": an unknown error");
    Release(TakeControl(plugIn.get()));
    return {};
  }
  trace_->Write(source, "placed " + id);
  return control;
}

void HostForm::UnloadPlugInControl(const std::shared_ptr<ovpi::icPlugin>& plugIn) {
  // A plug-in without a placed control gets no trace line and nothing happens.
  PlacedControl placed = TakeControl(plugIn.get());
  if (!placed.control) return;
  trace_->Write(PlugInNameOf(plugIn), "control unloaded");
  Release(std::move(placed));
}

void HostForm::ResizePlugInControl(const std::shared_ptr<ovpi::icPlugin>& plugIn) {
  // Only a plug-in with a placed control gets its layout redone.
  const bool placed = std::any_of(controls_.begin(), controls_.end(),
                                  [&](const PlacedControl& control) { return control.plugIn == plugIn.get(); });
  if (!placed || !layout_) return;
  // Laid out now rather than on the next pass, so the control has its size when this returns.
  layout_->invalidate();
  layout_->activate();
}

void HostForm::PlugInControlInitialized(const std::shared_ptr<ovpi::icPlugin>& plugIn) {
  trace_->Write(PlugInNameOf(plugIn), "control initialised");
}

void HostForm::UnloadAll() {
  // A moved-from vector is left in a valid but unspecified state, and clear makes it empty.
  // Releasing from the local copy means a callback reaching TakeControl during a release finds
  // nothing.
  std::vector<PlacedControl> controls = std::move(controls_);
  controls_.clear();
  for (auto& placed : controls) Release(std::move(placed));
}

HostForm::PlacedControl HostForm::TakeControl(const ovpi::icPlugin* plugIn) {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [&](const PlacedControl& control) { return control.plugIn == plugIn; });
  if (found == controls_.end()) return {};
  PlacedControl placed = std::move(*found);
  controls_.erase(found);
  return placed;
}

void HostForm::Release(PlacedControl placed) {
  // setParent(nullptr) detaches the widget from the area, so Qt no longer deletes it together with
  // the area.
  if (placed.widget) {
    if (layout_) layout_->removeWidget(placed.widget);
    placed.widget->hide();
    placed.widget->setParent(nullptr);
  }
  // Dropped last, and outside the list: the plug-in may call back into the form meanwhile.
  placed.control.reset();
}

}  // namespace ovhost
