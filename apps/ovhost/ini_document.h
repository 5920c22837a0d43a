// A small INI file held line by line, so that setting a key leaves comments, blank lines and
// every other key exactly as the user wrote them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace ovhost {

// Why the text cannot stand in one line of a settings file ("a line break", "a NUL
// character"), or empty when it can.
QString WhyNotOneLine(const QString& text);

class IniDocument {
 public:
  // The file's lines; a missing file is an empty document. Nothing, with `error` set, when the
  // file cannot be read: not a regular file, unreadable, or larger than kMaxBytes.
  static std::optional<IniDocument> Read(const QString& path, QString& error);

  // Far more than any settings file a person writes; a larger file is not one.
  static constexpr qint64 kMaxBytes = 1024 * 1024;

  // The file did not exist when it was read.
  bool Missing() const { return missing_; }
  // Why the document must never be written back over its file ("<file> is not UTF-8 text
  // (line 3)"), or empty. Writing would replace what could not be decoded.
  const QString& NotWritable() const { return notWritable_; }

  // The value of `key` in `section`, both compared without regard to case, with the blanks
  // around it and one pair of enclosing double quotes removed; nothing when the key is missing.
  std::optional<QString> Value(const QString& section, const QString& key) const;
  // The keys of `section` as written, in their order; none when the section is missing.
  QStringList Keys(const QString& section) const;

  // Replaces the key's line, or adds the key at the end of its section, or adds the section.
  // Refused, the document unchanged, when the section, key or value cannot stand in one line:
  // the rest of it would be read as lines of their own.
  bool setValue(const QString& section, const QString& key, const QString& value);

  // Replaces the file in one step, so that a failed write leaves the old file whole, by the
  // rule of every settings file (platform/settings_target.h): through symbolic links, keeping
  // the file's mode and owner, never over what is not a regular file. Refused while
  // NotWritable() says why.
  bool Write(const QString& path, QString& error) const;

 private:
  struct KeyLine {
    int line = -1;
    QString key;
    QString value;
  };
  // The line of the section header, or -1.
  int FindSection(const QString& section) const;
  // The key's line inside the section that starts at `headerLine` (-1: before any header).
  std::optional<KeyLine> FindKey(int headerLine, const QString& key) const;
  // The line after the last non-blank line of the section that starts at `headerLine`.
  int EndOfSection(int headerLine) const;

  // Takes the bytes apart into lines; see the definition for lines that are not UTF-8 text.
  void SetText(QByteArray bytes, const QString& path);

  QStringList lines_;
  QString lineEnding_ = QStringLiteral("\n");
  bool missing_ = false;
  QString notWritable_;
};

}  // namespace ovhost
