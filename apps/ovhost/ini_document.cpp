// A small INI file held line by line.
#include "ovhost/ini_document.h"

#include "ovhost/regular_file.h"
#include "platform/settings_target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUtf8StringView>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ovhost {

namespace {

// Only a line whose first non-blank character is ';' or '#' is a comment; a ';' after a value
// stays part of the value.
bool IsComment(const QString& trimmed) { return trimmed.startsWith(u';') || trimmed.startsWith(u'#'); }

// The section name of a header line "[Name]", or nothing.
std::optional<QString> SectionName(const QString& line) {
  const QString trimmed = line.trimmed();
  // A header must begin with '[' and end with ']' once trimmed: "[ Targets ]" gives "Targets",
  // "[]" gives an empty name, and "[x] ;c" is no header.
  if (trimmed.size() < 2 || !trimmed.startsWith(u'[') || !trimmed.endsWith(u']')) return std::nullopt;
  return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

QString Unquoted(const QString& value) {
  // Removes one pair only, so two quotes on each side read back as one pair, and a lone quote
  // stays.
  if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) return value.mid(1, value.size() - 2);
  return value;
}

// Quotes a value whose blanks at either end would otherwise be lost on reading.
QString Quoted(const QString& value) {
  // A value already wrapped in quotes is quoted again, otherwise Unquoted would strip its own
  // quotes on reading. " a" is written as "\" a\"", and both read back unchanged.
  const bool needsQuotes = value != value.trimmed() || (value.startsWith(u'"') && value.endsWith(u'"'));
  return needsQuotes ? u'"' + value + u'"' : value;
}

}  // namespace

QString WhyNotOneLine(const QString& text) {
  const std::string bytes = text.toStdString();
  if (ovr::platform::FitsInOneLine(bytes)) return {};
  // NUL is checked first, so a text that holds both a NUL and a line break is reported as holding
  // a NUL.
  return bytes.find('\0') != std::string::npos ? QStringLiteral("a NUL character") : QStringLiteral("a line break");
}

std::optional<IniDocument> IniDocument::Read(const QString& path, QString& error) {
  IniDocument document;
  const QString shown = QDir::toNativeSeparators(path);
  OpenedFile opened = OpenRegularFile(QFile::encodeName(path).toStdString(), O_RDONLY);
  // ENOTDIR counts as missing too: when a part of the path is a file, there is no settings file
  // either.
  if (opened.errorNumber == ENOENT || opened.errorNumber == ENOTDIR) {
    document.missing_ = true;
    return document;
  }
  if (!opened.nonRegularKind.empty()) {
    error = QStringLiteral("%1 is %2, not a settings file").arg(shown, QString::fromStdString(opened.nonRegularKind));
    return std::nullopt;
  }
  if (opened.errorNumber != 0) {
    error = QStringLiteral("cannot read %1: %2").arg(shown, QString::fromStdString(opened.SystemError()));
    return std::nullopt;
  }
  const auto tooLarge = [&] {
    error = QStringLiteral("%1 is larger than %2 KiB, too large for a settings file").arg(shown).arg(kMaxBytes / 1024);
    return std::nullopt;
  };
  struct stat status {};
  // A failed fstat is not an error here; the read loop below still enforces the limit.
  if (::fstat(opened.descriptor.Get(), &status) == 0 && status.st_size > kMaxBytes) return tooLarge();
  // Read up to one byte beyond the limit, so that a file growing meanwhile is caught as well.
  QByteArray bytes(kMaxBytes + 1, Qt::Uninitialized);
  qsizetype filled = 0;
  // Reads until end of file or until the kMaxBytes + 1 buffer is full, retrying after EINTR; a
  // full buffer means the file is over the limit.
  while (filled < bytes.size()) {
    const ssize_t count =
        ::read(opened.descriptor.Get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const std::string cause = std::generic_category().message(errno);
      error = QStringLiteral("cannot read %1: %2").arg(shown, QString::fromStdString(cause));
      return std::nullopt;
    }
    if (count == 0) break;
    filled += count;
  }
  if (filled > kMaxBytes) return tooLarge();
  bytes.truncate(filled);
  document.SetText(std::move(bytes), shown);
  return document;
}

// A line that is not UTF-8 text, or holds a NUL byte, cannot be taken for a value: its text
// would be a guess, and a NUL would cut it short wherever it is passed on as a C string. Such a
// line is held as a comment, so that its key keeps its default while every other line of the
// file still counts; a section header stays a header, so that the keys below it stay in their
// section. The document then never goes back to the file, which keeps the user's bytes.
void IniDocument::SetText(QByteArray bytes, const QString& path) {
  // These three leading bytes are dropped when present, so the first line, often a section header,
  // still parses.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  // Any CRLF makes every written line end in CRLF, so a file with mixed endings is written back
  // uniform; a lone CR stays in its line's text.
  if (bytes.contains("\r\n")) lineEnding_ = QStringLiteral("\r\n");
  bytes.replace("\r\n", "\n");
  // Only one final newline is dropped: "a\n\n" becomes the lines "a" and "", and Write then
  // produces "a\n\n" again.
  if (bytes.endsWith('\n')) bytes.chop(1);
  if (bytes.isEmpty()) return;
  const QList<QByteArray> lines = bytes.split('\n');
  for (qsizetype index = 0; index < lines.size(); ++index) {
    const QByteArray& line = lines[index];
    QString text = QString::fromUtf8(line);
    const bool hasNul = line.contains('\0');
    // Only the first bad line is named in notWritable_, but every bad line that is not a header is
    // turned into a comment.
    if (hasNul || !QUtf8StringView(line).isValidUtf8()) {
      if (notWritable_.isEmpty()) {
        notWritable_ = QStringLiteral("%1 %2 (line %3)")
                           .arg(path, hasNul ? QStringLiteral("holds NUL bytes") : QStringLiteral("is not UTF-8 text"))
                           .arg(index + 1);
      }
      if (!SectionName(text)) text.prepend(u';');
    }
    lines_.append(text);
  }
}

// The first matching header wins, so keys of a later header with the same name are never found or
// changed.
int IniDocument::FindSection(const QString& section) const {
  for (int line = 0; line < lines_.size(); ++line) {
    const auto name = SectionName(lines_[line]);
    if (name && name->compare(section, Qt::CaseInsensitive) == 0) return line;
  }
  return -1;
}

// Stops at the next header and skips lines without '=' or beginning with '='; the first key
// matching without case wins, and the name is kept as written so setValue keeps its spelling.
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

// New keys go before the section's trailing blank lines: with the header at 0, a key at 1 and a
// blank at 2, the key is inserted at 2 and the blank stays before the next header.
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

QStringList IniDocument::Keys(const QString& section) const {
  QStringList keys;
  const int header = FindSection(section);
  if (header < 0) return keys;
  for (int line = header + 1; line < lines_.size() && !SectionName(lines_[line]); ++line) {
    const QString trimmed = lines_[line].trimmed();
    if (trimmed.isEmpty() || IsComment(trimmed)) continue;
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals > 0) keys.append(trimmed.left(equals).trimmed());
  }
  return keys;
}

bool IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
  // Every text is checked before anything changes, so a refusal leaves the document as it was.
  for (const QString& text : {section, key, value}) {
    if (!WhyNotOneLine(text).isEmpty()) return false;
  }
  const int header = FindSection(section);
  if (header < 0) {
    // One blank line separates a new section from the text before it, unless the document is empty
    // or already ends in a blank line.
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_.append(QString());
    lines_.append(u'[' + section + u']');
    lines_.append(key + u'=' + Quoted(value));
  } else if (const auto found = FindKey(header, key)) {
    // Keeps the key's spelling, but drops any blanks or comment the user wrote on that line.
    lines_[found->line] = found->key + u'=' + Quoted(value);
  } else {
    lines_.insert(EndOfSection(header), key + u'=' + Quoted(value));
  }
  return true;
}

bool IniDocument::Write(const QString& path, QString& error) const {
  // Checked before mkpath, so such a document never touches the disk.
  if (!notWritable_.isEmpty()) {
    error = notWritable_;
    return false;
  }
  const QString directory = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(directory)) {
    error = QStringLiteral("cannot create the directory %1").arg(QDir::toNativeSeparators(directory));
    return false;
  }
  const auto cannotWrite = [&](const QString& cause) {
    error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), cause);
    return false;
  };
  std::error_code failure;
  const auto target = ovr::platform::FindSettingsTarget(QFile::encodeName(path).toStdString(), failure);
  if (!target) return cannotWrite(QString::fromStdString(failure.message()));
  // The temporary file and the commit go to the resolved target, so a symbolic link at `path`
  // stays a link.
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(target->path)));
  if (!file.open(QIODevice::WriteOnly)) return cannotWrite(file.errorString());
  // Each line, the last included, gets lineEnding_, so the file always ends in a line break;
  // QSaveFile reports write errors when it commits.
  for (const QString& line : lines_) file.write((line + lineEnding_).toUtf8());
  // Attributes are applied to the temporary file before commit; if that fails, cancelWriting
  // discards it and the old file stays whole.
  if (!ovr::platform::KeepAttributes(file.handle(), *target, failure)) {
    file.cancelWriting();
    return cannotWrite(QString::fromStdString(failure.message()));
  }
  if (!file.commit()) return cannotWrite(file.errorString());
  return true;
}

}  // namespace ovhost
