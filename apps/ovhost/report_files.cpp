// The files the plug-in writes for the user beside a report.
#include "ovhost/report_files.h"

#include "ovhost/translated.h"
#include "ovpi/event_source.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <array>

namespace ovhost {
namespace {

// The texts are marked for the translation tools in the "ovhost" context but stored untranslated.
// Each use passes them through Translated.
constexpr std::array kKinds{
    ReportFileKind{ovpi::kKeySavePage, ".html", QT_TRANSLATE_NOOP("ovhost", "Save page"), QT_TRANSLATE_NOOP("ovhost", "Web pages (*.html)"),
                   QT_TRANSLATE_NOOP("ovhost", "Page written: %1")},
    ReportFileKind{ovpi::kKeySavePdf, ".pdf", QT_TRANSLATE_NOOP("ovhost", "Save as PDF"), QT_TRANSLATE_NOOP("ovhost", "PDF files (*.pdf)"),
                   QT_TRANSLATE_NOOP("ovhost", "PDF written: %1")},
    ReportFileKind{ovpi::kKeyExportSpreadsheet, ".csv", QT_TRANSLATE_NOOP("ovhost", "Export for spreadsheet"),
                   QT_TRANSLATE_NOOP("ovhost", "Spreadsheet files (*.csv)"),
                   QT_TRANSLATE_NOOP("ovhost", "Spreadsheet file written: %1")},
};

}  // namespace

std::span<const ReportFileKind> ReportFileKinds() { return kKinds; }

const ReportFileKind* ReportFileKindOfKey(std::string_view key) {
  for (const ReportFileKind& kind : kKinds) {
    // With distinct keys, at most one kind matches, and the first match is returned.
    if (kind.key == key) return &kind;
  }
  return nullptr;
}

const ReportFileKind* ReportFileKindOfPath(const QString& path) {
  for (const ReportFileKind& kind : kKinds) {
    // The comparison ignores case, so "Report.PDF" is a PDF. ".htm" does not end in ".html", so
    // such a file is not a page.
    if (path.endsWith(QLatin1String(kind.extension), Qt::CaseInsensitive)) return &kind;
  }
  return nullptr;
}

QString WrittenNotice(const QString& path) {
  const ReportFileKind* kind = ReportFileKindOfPath(path);
  // A file of no known kind is taken for the report itself.
  const char* notice = kind != nullptr ? kind->notice : QT_TRANSLATE_NOOP("ovhost", "Report written: %1");
  return Translated(notice).arg(QDir::toNativeSeparators(path));
}

QString SaveCopy(const QString& source, const QString& target) {
  const auto failed = [&target](const QString& cause) {
    return Translated(QT_TRANSLATE_NOOP("ovhost", "%1 could not be saved: %2"))
        .arg(QDir::toNativeSeparators(target), cause);
  };
  QFile from(source);
  // The whole source is read into memory before the target is touched.
  if (!from.open(QIODevice::ReadOnly)) return failed(from.errorString());
  const QByteArray content = from.readAll();
  // A read error after a successful open would otherwise pass off a partial copy as complete.
  if (from.error() != QFileDevice::NoError) return failed(from.errorString());
  QSaveFile to(target);
  // QSaveFile writes aside and replaces the target only on commit. A failed open, a short write or
  // a failed commit leaves any existing target as it was.
  if (!to.open(QIODevice::WriteOnly) || to.write(content) != content.size() || !to.commit()) {
    return failed(to.errorString());
  }
  // An empty result means the copy was saved.
  return {};
}

}  // namespace ovhost
