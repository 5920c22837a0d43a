// The main of every test executable with Qt widgets: a QApplication on the offscreen platform
// (unless the caller chose another), with Qt WebEngine able to start as root, inside the
// isolated environment of every test.
#include "support/isolated_environment.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Chromium refuses to start its sandbox as root; CI runs as root.
  if (::geteuid() == 0) ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ovr::testing::IsolatedEnvironment);
  return RUN_ALL_TESTS();
}
