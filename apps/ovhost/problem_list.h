// The problems ovhost has met since it started, and the one line of them that the status bar
// has room for: the latest, with a count of the others and where to read them all.
#pragma once

#include <QString>
#include <QStringList>

namespace ovhost {

class ProblemList {
 public:
  // A problem met again moves to the end instead of being counted twice.
  void Add(const QString& problem);
  const QStringList& All() const { return problems_; }
  // "<latest> (and 2 more problems; <whereAll>)", the latest alone, or empty without problems.
  QString Summary(const QString& whereAll) const;

 private:
  QStringList problems_;
};

}  // namespace ovhost
