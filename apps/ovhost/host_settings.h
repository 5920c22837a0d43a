// The host's settings file: the language, directories and files that ovhost answers to its
// plug-ins. Every missing key has a default; relative paths are taken from the settings file's
// directory, and a leading "~" is the home directory.
//
// Keys and defaults:
//   [Language]    Id=9 (English), SubLanguageId=1 (the language's main country)
//   [Directories] DictationTree=<Documents>/Dictations, Output=<Documents>/OVRoleStat,
//                 PlugIns=plugins beside the ovhost program
//   [Files]       LocalINI=OVLocal.ini, NetworkOVMCF=OVMCF.ini, Trace=ovhost-trace.log,
//                 all three beside the settings file
//   [PlugIn]      any key: a setting a plug-in asks for by name ("PI_GetSetting"), as the
//                 text written; none by default, so that the plug-in's own default holds
//   [Targets]     normal, high, deadline, urgent, blocked: the turnaround target of the
//                 priority, asked for as "Targets/urgent" …; none by default (the plug-in's
//                 defaults hold)
#pragma once

#include "ovhost/ini_document.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace ovhost {

class HostSettings {
 public:
  // `programDirectory` is where the ovhost program lies; it holds the default plug-in directory.
  HostSettings(const QString& settingsFile, const QString& programDirectory);

  // What was wrong with the file (unreadable, not UTF-8 text, a value that is not a number);
  // the affected values then have their defaults.
  const QStringList& Problems() const { return problems_; }
  // For a settings file that does not exist (a mistyped --settings, or the first start): that
  // the defaults are used and where the file will be created. Empty when the file exists.
  const QString& MissingFileNote() const { return missingFileNote_; }
  const QString& SettingsFile() const { return settingsFile_; }

  std::int32_t LanguageId() const;
  void setLanguageId(std::int32_t id);
  std::int32_t SubLanguageId() const;
  // Directories end in "/".
  QString DictationTreeDirectory() const;
  // Empty when set; else why not (a name that the settings file cannot hold), the setting then
  // unchanged.
  QString setDictationTreeDirectory(const QString& directory);
  QString OutputDirectory() const;
  QString PlugInDirectory() const;
  QString LocalIniFile() const;
  QString NetworkOvmcfFile() const;
  QString TraceFile() const;
  // The value of `name` in [PlugIn] as written; nothing for a key that is not there (or an
  // empty name).
  std::optional<QString> PlugInSetting(const QString& name) const;
  // The value of `name` in [Targets] as written; nothing for a key that is not there.
  std::optional<QString> TargetSetting(const QString& name) const;
  // Sets a key of the [PlugIn] section, for the plug-ins to read.
  void setPlugInSetting(const QString& name, const QString& value);

  // Writes the values set since reading; an error message, or empty. A file that could not be
  // read, or not read whole as text, is never written, so that nothing in it is lost; the values
  // set then last for this session only.
  QString Save();

 private:
  // Adds a problem for each key of [Targets] that names no priority.
  void ReportUnknownTargets();
  std::int32_t Integer(const QString& section, const QString& key, std::int32_t fallback) const;
  QString Path(const QString& section, const QString& key, const QString& fallback) const;
  QString Resolved(const QString& path) const;

  QString settingsFile_;
  QString baseDirectory_;
  QString programDirectory_;
  IniDocument document_;
  // Why the file must not be written; empty when it may.
  QString notSavedBecause_;
  bool changed_ = false;
  QStringList problems_;
  QString missingFileNote_;
};

}  // namespace ovhost
