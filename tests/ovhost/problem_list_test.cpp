// The one status-bar line that stands for every problem met since start-up.
#include "ovhost/problem_list.h"
#include "qt_printing.h"

#include <gtest/gtest.h>

namespace ovhost {
namespace {

struct SummaryCase {
  QStringList added;
  QString summary;
  QStringList all;
};

TEST(OvhostProblemList, ShowsTheLatestAndCountsTheOthersOnce) {
  const QString where = QStringLiteral("see the trace /tmp/t.log");
  const std::vector<SummaryCase> cases = {
      {{}, QString(), {}},
      {{"A"}, QStringLiteral("A"), {"A"}},
      {{"A", "B"}, QStringLiteral("B (and 1 more problem; see the trace /tmp/t.log)"), {"A", "B"}},
      {{"A", "B", "C"}, QStringLiteral("C (and 2 more problems; see the trace /tmp/t.log)"), {"A", "B", "C"}},
      // Met again: the latest once more, not one more.
      {{"A", "B", "A"}, QStringLiteral("A (and 1 more problem; see the trace /tmp/t.log)"), {"B", "A"}},
      {{"A", "A", "A"}, QStringLiteral("A"), {"A"}},
  };
  for (const SummaryCase& example : cases) {
    SCOPED_TRACE(example.added.join(u',').toStdString());
    ProblemList problems;
    for (const QString& problem : example.added) problems.Add(problem);
    EXPECT_EQ(problems.Summary(where), example.summary);
    EXPECT_EQ(problems.All(), example.all);
  }
}

}  // namespace
}  // namespace ovhost
