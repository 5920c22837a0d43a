// The files the plug-in writes for the user beside a report (its page, a PDF of the page, its
// spreadsheet file): the command that asks for each, its extension, the texts of its save
// dialog, and the status bar's notice for any file written, told by its extension.
#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace ovhost {

struct ReportFileKind {
  std::string_view key;    // the action key the plug-in writes it for
  const char* extension;   // ".html", with the dot
  const char* title;       // the command's name and its save dialog's title
  const char* saveFilter;  // the save dialog's file type
  const char* notice;      // "... written: %1"
};

std::span<const ReportFileKind> ReportFileKinds();
// The kind asked for by `key`; nullptr for a key that asks for no file.
const ReportFileKind* ReportFileKindOfKey(std::string_view key);
// The kind a written file is, by its extension; nullptr for the report itself and any other.
const ReportFileKind* ReportFileKindOfPath(const QString& path);

// "Page written: PATH", "PDF written: PATH", "Spreadsheet file written: PATH", and for any
// other file (the report) "Report written: PATH"; the path in the system's separators.
QString WrittenNotice(const QString& path);

// Copies `source` to `target` whole or not at all: a file at `target` is replaced only by the
// complete copy. Empty when copied, else a message naming the target and the cause.
QString SaveCopy(const QString& source, const QString& target);

}  // namespace ovhost
