// The host's form: the window area that plug-in controls fill. It creates a control by program
// identifier, places the control's widget, and hands the widget back (no parent) before it
// drops the control, so that a widget is never deleted both by Qt and by its plug-in.
#pragma once

#include "ovhost/plugin_loader.h"
#include "ovhost/trace_log.h"
#include "ovpi/interfaces.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <vector>

namespace ovhost {

class HostForm : public ovpi::icExtendableForm, public std::enable_shared_from_this<HostForm> {
 public:
  // `area` is the window's widget that the controls fill; the form gives it a layout.
  HostForm(QWidget* area, std::shared_ptr<PlugInLoader> loader, std::shared_ptr<TraceLog> trace);
  ~HostForm() override;
  HostForm(const HostForm&) = delete;
  HostForm& operator=(const HostForm&) = delete;

  // Nothing when the identifier is unknown, the object is no control, or its Init throws.
  std::shared_ptr<ovpi::IFormExtension> AddPlugInControl(std::string_view programId,
                                                         const std::shared_ptr<ovpi::icPlugin>& plugIn) override;
  std::shared_ptr<ovpi::EventSource> FormEvents() override { return events_; }
  void UnloadPlugInControl(const std::shared_ptr<ovpi::icPlugin>& plugIn) override;
  void ResizePlugInControl(const std::shared_ptr<ovpi::icPlugin>& plugIn) override;
  void PlugInControlInitialized(const std::shared_ptr<ovpi::icPlugin>& plugIn) override;

  // Hands every control back; the window calls it before its own widgets go.
  void UnloadAll();
  std::size_t ControlCount() const { return controls_.size(); }

 private:
  struct PlacedControl {
    const ovpi::icPlugin* plugIn = nullptr;  // identity only
    std::shared_ptr<ovpi::IFormExtension> control;
    QPointer<QWidget> widget;
  };
  // Takes the control of that plug-in out of the list; an empty control when it has none.
  PlacedControl TakeControl(const ovpi::icPlugin* plugIn);
  void Release(PlacedControl placed);

  QPointer<QWidget> area_;
  QPointer<QVBoxLayout> layout_;
  std::shared_ptr<PlugInLoader> loader_;
  std::shared_ptr<TraceLog> trace_;
  std::shared_ptr<ovpi::EventSource> events_ = std::make_shared<ovpi::EventSource>();
  std::vector<PlacedControl> controls_;
};

}  // namespace ovhost
