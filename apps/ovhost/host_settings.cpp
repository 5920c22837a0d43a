// The host's settings file.
#include "ovhost/host_settings.h"

#include "ovpi/language_ids.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ovhost {

namespace {

// Section names; IniDocument compares them without regard to case, so a file's "[language]" is
// read as [Language] too.
const QString kLanguage = QStringLiteral("Language");
const QString kDirectories = QStringLiteral("Directories");
const QString kFiles = QStringLiteral("Files");
const QString kPlugIn = QStringLiteral("PlugIn");
const QString kTargets = QStringLiteral("Targets");

// Used whenever [Language] lacks the key or its value does not parse as a whole integer (see
// Integer).
constexpr std::int32_t kDefaultLanguageId = ovpi::kEnglishLanguageId;
constexpr std::int32_t kDefaultSubLanguageId = 1;

QString DocumentsDirectory() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// A path as a message shows it: line breaks and NUL written as \n, \r and \0, so that the
// message stays one line and shows where they are.
QString Shown(const QString& path) {
  // Native separators first, then CR and LF are each escaped on their own, so "a\r\nb" shows as
  // a\r\nb: two visible escapes on one line.
  QString shown = QDir::toNativeSeparators(path);
  shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
  return shown.replace(QChar(u'\0'), QStringLiteral("\\0"));
}

// Callers pass paths that cleanPath has already stripped of a trailing slash, so
// "/home/u/Dictations" becomes "/home/u/Dictations/", while the root "/" stays "/".
QString AsDirectory(const QString& path) { return path.endsWith(u'/') ? path : path + u'/'; }

// Blanks around the number are ignored, but any other text fails: " 12 " gives 12, while "12a", ""
// and values outside int give nothing.
std::optional<std::int32_t> ParseInteger(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

// baseDirectory_ is built from settingsFile_, which works only because settingsFile_ is declared
// before it; reordering the members would read it before it is constructed.
HostSettings::HostSettings(const QString& settingsFile, const QString& programDirectory)
    : settingsFile_(QFileInfo(settingsFile).absoluteFilePath()),
      baseDirectory_(QFileInfo(settingsFile_).absolutePath()),
      programDirectory_(programDirectory) {
  const QString shown = QDir::toNativeSeparators(settingsFile_);
  QString error;
  // A failed read leaves document_ with no lines, so every getter returns its default, and
  // notSavedBecause_ keeps Save from overwriting the file that could not be read.
  if (auto document = IniDocument::Read(settingsFile_, error)) {
    document_ = std::move(*document);
  } else {
    notSavedBecause_ = QStringLiteral("%1 could not be read; changes last for this session only").arg(shown);
    problems_.append(QStringLiteral("Settings: %1; using the defaults").arg(error));
  }
  // Only set after a successful read, since a default document has no such reason; undecodable
  // lines also block saving, and this message replaces any earlier reason.
  if (!document_.NotWritable().isEmpty()) {
    notSavedBecause_ = document_.NotWritable() + QStringLiteral("; changes last for this session only");
    problems_.append(QStringLiteral("Settings: %1; lines that cannot be read as text are passed over, and the file "
                                    "is never written back, so changes last for this session only")
                         .arg(document_.NotWritable()));
  }
  // A missing file leaves document_ empty but writable, so the first changed setting creates the
  // file on Save.
  if (document_.Missing()) {
    missingFileNote_ = QStringLiteral("The settings file %1 does not exist; the defaults are used, and it is created "
                                      "when a setting changes")
                           .arg(shown);
  }
  ReportUnknownTargets();
  // Only reports; the getters fall back on their own. An empty value is not reported, because
  // Integer then uses the default without complaint as well.
  for (const QString& key : {QStringLiteral("Id"), QStringLiteral("SubLanguageId")}) {
    const auto text = document_.Value(kLanguage, key);
    if (text && !text->isEmpty() && !ParseInteger(*text)) {
      problems_.append(QStringLiteral("Settings %1: [%2] %3=%4 is not a number; using the default")
                           .arg(QDir::toNativeSeparators(settingsFile_), kLanguage, key, *text));
    }
  }
}

// The plug-in asks only for the five priorities: any other key of [Targets] (a typing error such
// as "urgnet") would set nothing without a word.
void HostSettings::ReportUnknownTargets() {
  // Compared without case, as IniDocument finds keys, so "Urgent" counts as a priority and is not
  // reported.
  static const QStringList kPriorities = {QStringLiteral("normal"), QStringLiteral("high"), QStringLiteral("deadline"),
                                          QStringLiteral("urgent"), QStringLiteral("blocked")};
  for (const QString& key : document_.Keys(kTargets)) {
    if (kPriorities.contains(key, Qt::CaseInsensitive)) continue;
    problems_.append(QStringLiteral("Settings %1: [%2] %3 is not a priority (%4); it is not used")
                         .arg(QDir::toNativeSeparators(settingsFile_), kTargets, key, kPriorities.join(QStringLiteral(", "))));
  }
}

// A missing key and unparsable text both give `fallback`; for example, Id=abc gives the default,
// which the constructor has already reported.
std::int32_t HostSettings::Integer(const QString& section, const QString& key, std::int32_t fallback) const {
  const auto text = document_.Value(section, key);
  if (!text) return fallback;
  return ParseInteger(*text).value_or(fallback);
}

// An empty value counts as absent, so "DictationTree=" takes the default instead of resolving to
// the settings directory; the value and the fallback are resolved alike.
QString HostSettings::Path(const QString& section, const QString& key, const QString& fallback) const {
  const auto text = document_.Value(section, key);
  return Resolved(text && !text->isEmpty() ? *text : fallback);
}

// With the settings in /home/u/.config/ovrolestat, "~/x" gives /home/u/x and "logs/t.log" gives
// /home/u/.config/ovrolestat/logs/t.log; "~user" matches neither test and is taken as relative.
QString HostSettings::Resolved(const QString& path) const {
  QString expanded = path;
  if (expanded == u'~' || expanded.startsWith(QStringLiteral("~/"))) expanded.replace(0, 1, QDir::homePath());
  if (QDir::isRelativePath(expanded)) expanded = baseDirectory_ + u'/' + expanded;
  return QDir::cleanPath(expanded);
}

std::int32_t HostSettings::LanguageId() const { return Integer(kLanguage, QStringLiteral("Id"), kDefaultLanguageId); }

// Marks the settings changed even when the id is the same; a number always fits one line, so
// setValue cannot refuse it.
void HostSettings::setLanguageId(std::int32_t id) {
  document_.setValue(kLanguage, QStringLiteral("Id"), QString::number(id));
  changed_ = true;
}

std::int32_t HostSettings::SubLanguageId() const {
  return Integer(kLanguage, QStringLiteral("SubLanguageId"), kDefaultSubLanguageId);
}

QString HostSettings::DictationTreeDirectory() const {
  return AsDirectory(Path(kDirectories, QStringLiteral("DictationTree"), DocumentsDirectory() + "/Dictations"));
}

// The directory is stored as given, so a relative name stays relative to the settings file. On
// refusal changed_ is untouched, and the message shows the directory still in effect.
QString HostSettings::setDictationTreeDirectory(const QString& directory) {
  if (!document_.setValue(kDirectories, QStringLiteral("DictationTree"), directory)) {
    return QStringLiteral("The folder %1 cannot be the dictation tree: its name holds %2, which the settings file %3 "
                          "cannot hold. The dictation tree stays %4")
        .arg(Shown(directory), WhyNotOneLine(directory), QDir::toNativeSeparators(settingsFile_),
             Shown(DictationTreeDirectory()));
  }
  changed_ = true;
  return {};
}

QString HostSettings::OutputDirectory() const {
  return AsDirectory(Path(kDirectories, QStringLiteral("Output"), DocumentsDirectory() + "/OVRoleStat"));
}

QString HostSettings::PlugInDirectory() const {
  // Beside the program in a build tree; under the prefix's lib/ovhost/ once installed.
  QString beside = programDirectory_ + "/plugins";
  // The installed location is tried only when no plugins directory lies beside the program and the
  // program sits in a bin directory: /usr/bin gives /usr/lib/ovhost/plugins, with chopped(4)
  // removing "/bin". A PlugIns key overrides both.
  if (!QFileInfo(beside).isDir() && programDirectory_.endsWith(QStringLiteral("/bin"))) {
    const QString installed = programDirectory_.chopped(4) + "/lib/ovhost/plugins";
    if (QFileInfo(installed).isDir()) beside = installed;
  }
  return AsDirectory(Path(kDirectories, QStringLiteral("PlugIns"), beside));
}

// The relative default goes through Path, so it lies in the settings file's directory.
QString HostSettings::LocalIniFile() const {
  return Path(kFiles, QStringLiteral("LocalINI"), QStringLiteral("OVLocal.ini"));
}

QString HostSettings::NetworkOvmcfFile() const {
  return Path(kFiles, QStringLiteral("NetworkOVMCF"), QStringLiteral("OVMCF.ini"));
}

QString HostSettings::TraceFile() const {
  return Path(kFiles, QStringLiteral("Trace"), QStringLiteral("ovhost-trace.log"));
}

std::optional<QString> HostSettings::PlugInSetting(const QString& name) const {
  if (name.isEmpty()) return std::nullopt;
  return document_.Value(kPlugIn, name);
}

std::optional<QString> HostSettings::TargetSetting(const QString& name) const {
  if (name.isEmpty()) return std::nullopt;
  return document_.Value(kTargets, name);
}

void HostSettings::setPlugInSetting(const QString& name, const QString& value) {
  document_.setValue(kPlugIn, name, value);
  changed_ = true;
}

// Without changes nothing is written and no message is given, even for an unreadable file. A
// failed write keeps changed_ set, so a later Save tries again.
QString HostSettings::Save() {
  if (!changed_) return {};
  if (!notSavedBecause_.isEmpty()) return QStringLiteral("The settings were not saved: %1").arg(notSavedBecause_);
  QString error;
  if (!document_.Write(settingsFile_, error)) return QStringLiteral("The settings were not saved: %1").arg(error);
  changed_ = false;
  return {};
}

}  // namespace ovhost
