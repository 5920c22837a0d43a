// The host's trace file: timestamped lines, appended, one per plug-in trace, action and host
// event worth keeping. A file that cannot be opened, or is no regular file, is reported once;
// the host goes on without.
#pragma once

#include <QFile>
#include <QObject>
#include <QString>

#include <string_view>

namespace ovhost {

class TraceLog : public QObject {
  Q_OBJECT

 public:
  explicit TraceLog(QString path, QObject* parent = nullptr);

  const QString& Path() const { return path_; }
  // The file could not be opened: nothing is written to it.
  bool Failed() const { return failed_; }
  // One line "<timestamp> [<source>] <text>"; further lines of the text are indented.
  void Write(std::string_view source, std::string_view text);

 signals:
  void openFailed(const QString& message);

 private:
  bool Open();

  QString path_;
  QFile file_;
  bool failed_ = false;
};

}  // namespace ovhost
