// The host application as its plug-ins see it: the action dispatcher, the application's
// events, and the report of a control that could not be placed.
#pragma once

#include "ovhost/host_actions.h"
#include "ovpi/interfaces.h"

#include <QObject>
#include <QString>

#include <memory>

namespace ovhost {

class HostApplication : public QObject, public ovpi::cApplication {
  Q_OBJECT

 public:
  explicit HostApplication(std::shared_ptr<HostActions> actions);

  std::shared_ptr<ovpi::IPlugInActions> PlugInActions() override { return actions_; }
  std::shared_ptr<ovpi::EventSource> ApplicationEvents() override { return events_; }
  void PlugInControlFailed(std::string_view plugInName) override;

  const std::shared_ptr<HostActions>& Actions() const { return actions_; }

 signals:
  void plugInControlFailed(const QString& plugInName);

 private:
  std::shared_ptr<HostActions> actions_;
  std::shared_ptr<ovpi::EventSource> events_ = std::make_shared<ovpi::EventSource>();
};

}  // namespace ovhost
