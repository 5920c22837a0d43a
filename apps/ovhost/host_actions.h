// The host's action dispatcher: answers the plug-ins' named actions from the settings (the
// settings they ask for by name from the [PlugIn] section), shows their progress and the
// reports they wrote (through signals to the window), opens the pages they write in the output
// directory, and writes every action and trace to the trace file, progress texts excepted: of
// those at most one a second and run is traced. The warnings among the traces are also handed
// to the window.
#pragma once

#include "ovhost/host_settings.h"
#include "ovhost/progress_trace_throttle.h"
#include "ovhost/trace_log.h"
#include "ovpi/interfaces.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace ovhost {

class HostActions : public QObject, public ovpi::IPlugInActions {
  Q_OBJECT

 public:
  // Opens a local file in the user's default application; true when it could.
  using DocumentOpener = std::function<bool(const QString& path)>;
  static bool OpenInDefaultApplication(const QString& path);

  // `clock` decides when the next progress text is traced; `opener` opens the pages.
  HostActions(std::shared_ptr<HostSettings> settings, std::shared_ptr<TraceLog> trace,
              SteadyClock clock = SteadyNow, DocumentOpener opener = OpenInDefaultApplication);

  // Unknown actions and bad parameters get an empty result and a line in the trace.
  void ExecuteAction(const std::shared_ptr<ovpi::icPlugin>& sender, std::string_view actionName,
                     ovpi::Parameters& parameters, std::string& result) override;
  void WriteTrace(std::string_view text, const std::shared_ptr<ovpi::icPlugin>& sender) override;

  // Between "PI_ProgressInit" and "PI_ProgressClear": a plug-in is running something long.
  bool ProgressActive() const { return progressActive_; }
  TraceLog& Trace() const { return *trace_; }

 signals:
  void progressStarted(const QString& text);
  void progressTextChanged(const QString& text);
  void progressCleared();
  // A plug-in traced a warning for the user (already in the trace).
  void warningTraced(const QString& warning);
  // A plug-in wrote and showed a document (a report): its absolute path.
  void documentWritten(const QString& path);

 private:
  // The answer, or an explanation for the trace why there is none.
  struct Answer {
    std::string result;
    std::string problem;
  };
  Answer Answered(std::string_view actionName, const ovpi::Parameters& parameters);
  Answer DirectoryAnswer(const ovpi::Parameters& parameters);
  Answer SettingAnswer(const ovpi::Parameters& parameters);
  // Only an HTML page in the output directory is opened: a plug-in cannot have the host run
  // or open anything else.
  Answer OpenDocumentAnswer(const ovpi::Parameters& parameters);
  Answer DocumentWrittenAnswer(const ovpi::Parameters& parameters);

  std::shared_ptr<HostSettings> settings_;
  std::shared_ptr<TraceLog> trace_;
  ProgressTraceThrottle progressTrace_;
  DocumentOpener opener_;
  bool progressActive_ = false;
};

}  // namespace ovhost
