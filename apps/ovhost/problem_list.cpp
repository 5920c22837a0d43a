// The problems ovhost has met since it started.
#include "ovhost/problem_list.h"

#include <QCoreApplication>

namespace ovhost {

void ProblemList::Add(const QString& problem) {
  // removeAll drops the earlier equal entries, so a repeated problem becomes the latest and is
  // still held once.
  problems_.removeAll(problem);
  problems_.append(problem);
}

QString ProblemList::Summary(const QString& whereAll) const {
  if (problems_.isEmpty()) return {};
  // `others` excludes the latest. With three problems the result reads "<latest> (and 2 more
  // problems; <whereAll>)".
  const qsizetype others = problems_.size() - 1;
  if (others == 0) return problems_.last();
  const QString count = others == 1 ? QCoreApplication::translate("ProblemList", "and 1 more problem")
                                    : QCoreApplication::translate("ProblemList", "and %1 more problems").arg(others);
  return QStringLiteral("%1 (%2; %3)").arg(problems_.last(), count, whereAll);
}

}  // namespace ovhost
