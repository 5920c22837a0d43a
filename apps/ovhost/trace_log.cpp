// The host's trace file.
#include "ovhost/trace_log.h"

#include "ovhost/regular_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace ovhost {

// Nothing is opened here; the file is opened on the first Write. file_ is built from path_, which
// is declared before it and so already holds the moved path.
TraceLog::TraceLog(QString path, QObject* parent) : QObject(parent), path_(std::move(path)), file_(path_) {}

// The file is opened once: later calls return at once, and after a failure no retry is made, so
// openFailed is emitted only once per TraceLog.
bool TraceLog::Open() {
  if (file_.isOpen()) return true;
  if (failed_) return false;
  // A failure to create the folder is not checked here; it surfaces as the open failure below.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  OpenedFile opened = OpenRegularFile(QFile::encodeName(path_).toStdString(), O_WRONLY | O_APPEND | O_CREAT);
  QString cause;
  if (!opened.nonRegularKind.empty()) {
    cause = QStringLiteral("it is %1, not a regular file").arg(QString::fromStdString(opened.nonRegularKind));
  } else if (opened.errorNumber != 0) {
    cause = QString::fromStdString(opened.SystemError());
  } else {
    // Once QFile takes the descriptor with AutoCloseHandle, closing file_ closes it too.
    const int descriptor = opened.descriptor.Release();
    if (file_.open(descriptor, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) return true;
    // A failed open leaves the descriptor with us.
    ::close(descriptor);
    cause = file_.errorString();
  }
  failed_ = true;
  emit openFailed(QStringLiteral("Cannot write the trace file %1: %2").arg(QDir::toNativeSeparators(path_), cause));
  return false;
}

void TraceLog::Write(std::string_view source, std::string_view text) {
  if (!Open()) return;
  QString body = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Continuation lines are tab-indented, e.g. "a\r\nb" becomes "a\n\tb", so each entry starts with
  // one timestamp.
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\n\t"));
  const QString line = QStringLiteral("%1 [%2] %3\n")
                           .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                                QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size())), body);
  file_.write(line.toUtf8());
  // Flushed line by line, so that the trace holds everything up to a crash of a plug-in.
  file_.flush();
}

}  // namespace ovhost
