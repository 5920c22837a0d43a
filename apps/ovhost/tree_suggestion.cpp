// The check of a folder chosen as the dictation tree.
#include "ovhost/tree_suggestion.h"

#include <QDir>
#include <QFileInfo>

namespace ovhost {
namespace {

bool HoldsLogFolder(const QString& directory) {
  return QFileInfo(QDir(directory).filePath(QLatin1String(kLogFolderName))).isDir();
}

TreeSuggestion Offer(const QString& tree) { return {TreeSuggestion::Kind::Offer, QDir::cleanPath(tree)}; }

// The tree whose log folder holds `directory` (or is it); empty when there is none.
QString TreeAbove(const QString& directory) {
  QDir dir(directory);
  do {
    if (dir.dirName() == QLatin1String(kLogFolderName)) {
      const QString tree = QFileInfo(dir.absolutePath()).absolutePath();
      if (HoldsLogFolder(tree)) return tree;
    }
  } while (dir.cdUp());
  return {};
}

// The one tree among the folders inside `directory`; empty when none or several are.
QString OnlyTreeInside(const QString& directory) {
  QString found;
  const QDir dir(directory);
  for (const QString& child : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    const QString candidate = dir.filePath(child);
    if (!HoldsLogFolder(candidate)) continue;
    if (!found.isEmpty()) return {};
    found = candidate;
  }
  return found;
}

}  // namespace

TreeSuggestion SuggestedTree(const QString& chosen) {
  const QFileInfo info(chosen);
  if (!info.isDir()) return {};
  const QString directory = QDir::cleanPath(info.absoluteFilePath());
  if (HoldsLogFolder(directory)) return {TreeSuggestion::Kind::Tree, {}};
  if (const QString tree = TreeAbove(directory); !tree.isEmpty()) return Offer(tree);
  const QFileInfo cleaned(directory);
  if (cleaned.fileName() == QLatin1String(kPersonListFolderName) && HoldsLogFolder(cleaned.absolutePath())) {
    return Offer(cleaned.absolutePath());
  }
  if (const QString tree = OnlyTreeInside(directory); !tree.isEmpty()) return Offer(tree);
  return {};
}

}  // namespace ovhost
