// A small INI file held line by line.
#include "ovhost/ini_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ovhost {

namespace {

bool IsComment(const QString& trimmed) { return trimmed.startsWith(u';') || trimmed.startsWith(u'#'); }

// The section name of a header line "[Name]", or nothing.
std::optional<QString> SectionName(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.size() < 2 || !trimmed.startsWith(u'[') || !trimmed.endsWith(u']')) return std::nullopt;
  return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

QString Unquoted(const QString& value) {
  if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) return value.mid(1, value.size() - 2);
  return value;
}

// Quotes a value whose blanks at either end would otherwise be lost on reading.
QString Quoted(const QString& value) {
  const bool needsQuotes = value != value.trimmed() || (value.startsWith(u'"') && value.endsWith(u'"'));
  return needsQuotes ? u'"' + value + u'"' : value;
}

}  // namespace

std::optional<IniDocument> IniDocument::Read(const QString& path, QString& error) {
  IniDocument document;
  const QFileInfo info(path);
  if (!info.exists()) return document;
  if (info.isDir()) {
    error = QStringLiteral("%1 is a directory, not a settings file").arg(QDir::toNativeSeparators(path));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return std::nullopt;
  }
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  if (text.contains(QStringLiteral("\r\n"))) document.lineEnding_ = QStringLiteral("\r\n");
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(u'\n')) text.chop(1);
  if (!text.isEmpty()) document.lines_ = text.split(u'\n');
  return document;
}

int IniDocument::FindSection(const QString& section) const {
  for (int line = 0; line < lines_.size(); ++line) {
    const auto name = SectionName(lines_[line]);
    if (name && name->compare(section, Qt::CaseInsensitive) == 0) return line;
  }
  return -1;
}

std::optional<IniDocument::KeyLine> IniDocument::FindKey(int headerLine, const QString& key) const {
  for (int line = headerLine + 1; line < lines_.size() && !SectionName(lines_[line]); ++line) {
    const QString trimmed = lines_[line].trimmed();
    if (trimmed.isEmpty() || IsComment(trimmed)) continue;
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals <= 0) continue;
    const QString name = trimmed.left(equals).trimmed();
    if (name.compare(key, Qt::CaseInsensitive) == 0) {
      return KeyLine{line, name, Unquoted(trimmed.mid(equals + 1).trimmed())};
    }
  }
  return std::nullopt;
}

int IniDocument::EndOfSection(int headerLine) const {
  int end = headerLine + 1;
  for (int line = headerLine + 1; line < lines_.size() && !SectionName(lines_[line]); ++line) {
    if (!lines_[line].trimmed().isEmpty()) end = line + 1;
  }
  return end;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const {
  const int header = FindSection(section);
  if (header < 0) return std::nullopt;
  const auto found = FindKey(header, key);
  if (!found) return std::nullopt;
  return found->value;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
  const int header = FindSection(section);
  if (header < 0) {
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_.append(QString());
    lines_.append(u'[' + section + u']');
    lines_.append(key + u'=' + Quoted(value));
    return;
  }
  if (const auto found = FindKey(header, key)) {
    lines_[found->line] = found->key + u'=' + Quoted(value);
    return;
  }
  lines_.insert(EndOfSection(header), key + u'=' + Quoted(value));
}

bool IniDocument::Write(const QString& path, QString& error) const {
  const QString directory = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(directory)) {
    error = QStringLiteral("cannot create the directory %1").arg(QDir::toNativeSeparators(directory));
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  for (const QString& line : lines_) file.write((line + lineEnding_).toUtf8());
  if (!file.commit()) {
    error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  return true;
}

}  // namespace ovhost
