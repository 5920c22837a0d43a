// A small dictation tree with the logs of the first of this month, within the period that the
// plug-in's control proposes (the first of this month to today).
#pragma once

#include "tree_generator.h"

#include <QDate>

#include <string>

namespace ovhost::testing {

inline void GenerateThisMonthsTree(const std::string& root) {
  const QDate today = QDate::currentDate();
  ovr::bench::TreeSpec spec;
  spec.root = root;
  spec.year = today.year();
  spec.month = today.month();
  spec.day = 1;
  spec.days = 1;
  spec.dictationsPerDay = 4;
  ovr::bench::GenerateTree(spec);
}

}  // namespace ovhost::testing
