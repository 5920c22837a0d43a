// What the plug-in's event-loop yield costs a log search inside a Qt host. The search over a
// tree is timed without a yield hook and with the plug-in's hook, alternately, in an
// application whose window repaints sixty times a second, as a host's does while a search
// runs. Prints the medians and the hook's share of the run.
#include "logs/clsLogFiles.h"
#include "platform/message_loop.h"
#include "plugin/control/event_loop_yield.h"
#include "support/test_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: host_yield_bench --tree DIR --from YYYY-MM-DD --to YYYY-MM-DD [--runs N]\n"
               "Times the log search by author over DIR/_Log with and without the plug-in's yield.\n");
  return 2;
}

// A day, at its start or at its last second.
bool ParseDate(const char* text, bool endOfDay, ovr::platform::OleDate& date) {
  int year = 0, month = 0, day = 0;
  char rest = 0;
  if (std::sscanf(text, "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3) return false;
  date = endOfDay ? ovr::platform::OleDate::FromParts(year, month, day, 23, 59, 59)
                  : ovr::platform::OleDate::FromParts(year, month, day);
  return date.HasValue();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::string tree;
  ovr::platform::OleDate from, to;
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (option == "--tree") {
      tree = value;
    } else if (option == "--from") {
      if (!ParseDate(value, false, from)) return Usage();
    } else if (option == "--to") {
      if (!ParseDate(value, true, to)) return Usage();
    } else if (option == "--runs") {
      runs = std::atoi(value);
      if (runs < 1) return Usage();
    } else {
      return Usage();
    }
  }
  if (tree.empty() || !from.HasValue() || !to.HasValue()) return Usage();

  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  QLabel window("searching");
  window.resize(400, 100);
  window.show();
  int repaints = 0;
  QTimer animation;
  QObject::connect(&animation, &QTimer::timeout, [&] { window.setText(QString::number(++repaints)); });
  animation.start(16);

  ovr::testing::ScopedTestHost host;
  std::int32_t found = 0;
  auto search = [&] {
    ovr::logs::clsLogFiles files;
    QElapsedTimer clock;
    clock.start();
    found = files.FindLogFiles(ovr::logs::etByAuthor, from, to, tree + "/_Log");
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
  };
  search();  // warms the page cache
  std::vector<double> without, with;
  int served = 0;
  for (int run = 0; run < runs; ++run) {
    ovr::platform::SetYieldHook(nullptr);
    without.push_back(search());
    ovr::plugin::InstallEventLoopYield();
    const int before = repaints;
    with.push_back(search());
    served += repaints - before;
  }
  ovr::platform::SetYieldHook(nullptr);
  const double plain = Median(without);
  const double hooked = Median(with);
  std::printf("log files: %d, runs: %d\n", found, runs);
  std::printf("search without yield: %.1f ms (median)\n", plain);
  std::printf("search with the plug-in's yield: %.1f ms (median), %.1f window updates per run\n", hooked,
              static_cast<double>(served) / runs);
  std::printf("yield's share of the run: %.1f %%\n", 100.0 * (hooked - plain) / hooked);
  return 0;
}
