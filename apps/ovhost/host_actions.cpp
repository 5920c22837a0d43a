// The host's action dispatcher.
#include "ovhost/host_actions.h"

#include "ovhost/plugin_name.h"
#include "ovpi/action_names.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace ovhost {

namespace {

// Action names are ASCII; compared without regard to case and without building strings, since
// a run sends a progress text for every log file.
bool SameName(std::string_view a, std::string_view b) {
  // Only ASCII A–Z are folded to lower case, and every other byte must match exactly. Sizes are
  // compared first, so strings of different length fail before std::equal, whose three-iterator
  // form assumes `b` is at least as long as `a`.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// QString::toStdString yields UTF-8, which is the encoding the plug-in parameters use.
std::string Utf8(const QString& text) { return text.toStdString(); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// "PI_GetDirectory(204)", "PI_ProgressInit(0, 1, 0, "Initialize...")".
std::string Described(std::string_view actionName, const ovpi::Parameters& parameters) {
  // Numbers are written in decimal and texts inside double quotes, separated by ", ". For example,
  // a PI_GetDirectory call with the single number 204 becomes "PI_GetDirectory(204)".
  std::string described(actionName);
  described += '(';
  for (std::size_t index = 0; index < parameters.size(); ++index) {
    if (index > 0) described += ", ";
    if (const auto* number = std::get_if<std::int32_t>(&parameters[index])) {
      described += std::to_string(*number);
    } else {
      described += '"' + std::get<std::string>(parameters[index]) + '"';
    }
  }
  return described + ')';
}

// The text of the last parameter, as "PI_ProgressInit" (three numbers, then a text) and
// "PI_ProgressText" (a text) carry it; empty when it is missing.
QString TrailingText(const ovpi::Parameters& parameters) {
  // Empty when there are no parameters or when the last one is a number.
  if (parameters.empty()) return {};
  const auto* text = std::get_if<std::string>(&parameters.back());
  return text != nullptr ? Text(*text) : QString();
}

// The parameters must have exactly `numbers` 32-bit integers, followed by one string when `text`
// is true. For example, HasShape(p, 3, true) needs four parameters, three numbers then a string,
// while HasShape(p, 1, false) needs a single number.
bool HasShape(const ovpi::Parameters& parameters, std::size_t numbers, bool text) {
  if (parameters.size() != numbers + (text ? 1 : 0)) return false;
  for (std::size_t index = 0; index < numbers; ++index) {
    if (!std::holds_alternative<std::int32_t>(parameters[index])) return false;
  }
  return !text || std::holds_alternative<std::string>(parameters.back());
}

}  // namespace

// The clock goes to the progress throttle, which alone decides which progress texts reach the
// trace.
HostActions::HostActions(std::shared_ptr<HostSettings> settings, std::shared_ptr<TraceLog> trace, SteadyClock clock,
                         DocumentOpener opener)
    : settings_(std::move(settings)), trace_(std::move(trace)), progressTrace_(std::move(clock)),
      opener_(std::move(opener)) {}

// fromLocalFile turns the path into a file URL, which the desktop then opens with the application
// registered for it.
bool HostActions::OpenInDefaultApplication(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// The answer and its signals come first, for every call. A progress text the throttle refuses
// still reaches the window and the plug-in; only its trace line is skipped. A typical line reads:
// action PI_GetSetting("Targets/urgent"): not set in [Targets]. At PI_ProgressInit and
// PI_ProgressClear, and for each admitted progress text, the throttle's pending note is appended.
// At run boundaries StartRun is called only after that note has been taken.
void HostActions::ExecuteAction(const std::shared_ptr<ovpi::icPlugin>& sender, std::string_view actionName,
                                ovpi::Parameters& parameters, std::string& result) {
  Answer answer = Answered(actionName, parameters);
  result = std::move(answer.result);
  const bool progressText = SameName(actionName, ovpi::kProgressText);
  if (progressText && !progressTrace_.Admit()) return;
  std::string line = "action " + Described(actionName, parameters);
  if (!result.empty()) line += " -> \"" + result + '"';
  if (!answer.problem.empty()) line += ": " + answer.problem;
  const bool runBoundary = SameName(actionName, ovpi::kProgressInit) || SameName(actionName, ovpi::kProgressClear);
  if (progressText || runBoundary) line += progressTrace_.TakeUntracedNote();
  if (runBoundary) progressTrace_.StartRun();
  trace_->Write(PlugInNameOf(sender), line);
}

void HostActions::WriteTrace(std::string_view text, const std::shared_ptr<ovpi::icPlugin>& sender) {
  trace_->Write(PlugInNameOf(sender), text);
  // The full text has already gone to the trace. Only a text with the warning prefix is also
  // emitted, with the prefix removed, as a UTF-8 string.
  if (text.starts_with(ovpi::kWarningTracePrefix)) {
    const std::string_view warning = text.substr(ovpi::kWarningTracePrefix.size());
    emit warningTraced(QString::fromUtf8(warning.data(), static_cast<qsizetype>(warning.size())));
  }
}

// Action names are tried in turn and the first match wins. Matching ignores case, so
// "pi_getlanguage" is answered like PI_GetLanguage. Language ids are returned as decimal strings.
// PI_ProgressInit and PI_ProgressText emit their signals even when the parameters are malformed; a
// wrong shape only adds a problem for the trace.
HostActions::Answer HostActions::Answered(std::string_view actionName, const ovpi::Parameters& parameters) {
  if (SameName(actionName, ovpi::kGetLanguage)) return {std::to_string(settings_->LanguageId()), {}};
  if (SameName(actionName, ovpi::kGetSubLanguage)) return {std::to_string(settings_->SubLanguageId()), {}};
  if (SameName(actionName, ovpi::kGetNetworkOVMCFFile)) return {Utf8(settings_->NetworkOvmcfFile()), {}};
  // The result of mkpath is ignored, and the INI path is returned either way.
  if (SameName(actionName, ovpi::kGetLocalINIFile)) {
    // The plug-in creates a missing INI file, but not its directory.
    QDir().mkpath(QFileInfo(settings_->LocalIniFile()).absolutePath());
    return {Utf8(settings_->LocalIniFile()), {}};
  }
  if (SameName(actionName, ovpi::kGetDirectory)) return DirectoryAnswer(parameters);
  if (SameName(actionName, ovpi::kGetSetting)) return SettingAnswer(parameters);
  if (SameName(actionName, ovpi::kProgressInit)) {
    progressActive_ = true;
    emit progressStarted(TrailingText(parameters));
    return {{}, HasShape(parameters, 3, true) ? std::string() : "expected three numbers and a text"};
  }
  if (SameName(actionName, ovpi::kProgressText)) {
    emit progressTextChanged(TrailingText(parameters));
    return {{}, HasShape(parameters, 0, true) ? std::string() : "expected one text"};
  }
  if (SameName(actionName, ovpi::kProgressClear)) {
    progressActive_ = false;
    emit progressCleared();
    return {};
  }
  if (SameName(actionName, ovpi::kOpenDocument)) return OpenDocumentAnswer(parameters);
  if (SameName(actionName, ovpi::kDocumentWritten)) return DocumentWrittenAnswer(parameters);
  return {{}, "unknown action"};
}

// A relative path is refused rather than resolved against the working directory, and so is
// anything that is not an existing regular file. The signal carries the absolute path.
HostActions::Answer HostActions::DocumentWrittenAnswer(const ovpi::Parameters& parameters) {
  if (!HasShape(parameters, 0, true)) return {{}, "expected one path"};
  // Only a file that is there is named to the user as written.
  const QFileInfo document(TrailingText(parameters));
  if (!document.isAbsolute() || !document.isFile()) return {{}, "not a file that exists"};
  emit documentWritten(document.absoluteFilePath());
  return {};
}

// The suffix is compared in lower case, so "REPORT.HTML" passes. canonicalFilePath resolves
// symbolic links, so a link inside the output directory pointing elsewhere is judged by its
// target. Only the page's own directory is compared, so pages in subdirectories are refused. If
// the output directory does not exist, its canonical path is empty and every page is refused. On
// success the plug-in receives "1".
HostActions::Answer HostActions::OpenDocumentAnswer(const ovpi::Parameters& parameters) {
  if (!HasShape(parameters, 0, true)) return {{}, "expected one path"};
  const QFileInfo page(TrailingText(parameters));
  const QString suffix = page.suffix().toLower();
  if (!page.isAbsolute() || !page.isFile() || (suffix != "html" && suffix != "htm")) {
    return {{}, "not an HTML page that exists"};
  }
  // The page itself, links resolved, must lie in the output directory.
  const QString directory = QFileInfo(settings_->OutputDirectory()).canonicalFilePath();
  if (directory.isEmpty() || QFileInfo(page.canonicalFilePath()).absolutePath() != directory) {
    return {{}, "not in the output directory"};
  }
  if (!opener_(page.canonicalFilePath())) return {{}, "no application opens it"};
  return {"1", {}};
}

// The "Targets/" prefix is matched without regard to case, and the rest of the name becomes the
// key. So "targets/urgent" asks TargetSetting for "urgent". Any other name is looked up in
// [PlugIn] as given, and an empty name is refused.
HostActions::Answer HostActions::SettingAnswer(const ovpi::Parameters& parameters) {
  const QString name = TrailingText(parameters);
  if (!HasShape(parameters, 0, true) || name.isEmpty()) return {{}, "expected one setting name"};
  // "Targets/urgent": the key urgent of the [Targets] section.
  static const QString targets = QStringLiteral("Targets/");
  if (name.startsWith(targets, Qt::CaseInsensitive)) {
    if (const auto value = settings_->TargetSetting(name.mid(targets.size()))) return {Utf8(*value), {}};
    return {{}, "not set in [Targets]"};
  }
  if (const auto value = settings_->PlugInSetting(name)) return {Utf8(*value), {}};
  return {{}, "not set in [PlugIn]"};
}

// Codes other than the dictation tree and the output directory get an empty result.
HostActions::Answer HostActions::DirectoryAnswer(const ovpi::Parameters& parameters) {
  if (!HasShape(parameters, 1, false)) return {{}, "expected one directory code"};
  switch (std::get<std::int32_t>(parameters.front())) {
    case ovpi::kDirectoryDictationTree:
      return {Utf8(settings_->DictationTreeDirectory()), {}};
    case ovpi::kDirectoryOutput: {
      // Created here, so that the default output directory works from the first run on.
      const QString directory = settings_->OutputDirectory();
      // When the directory cannot be created, its path is still returned and the failure is only
      // recorded for the trace.
      if (!QDir().mkpath(directory)) return {Utf8(directory), "the directory cannot be created"};
      return {Utf8(directory), {}};
    }
    default:
      return {{}, "unknown directory code"};
  }
}

}  // namespace ovhost
