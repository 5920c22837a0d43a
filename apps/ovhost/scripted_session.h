// A scripted session: once the plug-ins' controls are placed, it selects list entries, clicks
// buttons and runs File menu actions by name, as a person would, lets the pages settle, saves
// a picture of the window when asked and quits. Used by scripts/screenshot.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ovhost {

struct SessionScript {
  QStringList steps;          // "select NAME=TEXT", "click NAME" or "action NAME", in order
  QString screenshotFile;     // where the picture goes; empty: none
  int settleMilliseconds = 2500;
};

// Starts the script on the window's event loop; the application quits when it is done, with
// exit code 0, or 1 (after a message on stderr) when a step finds nothing to act on or the
// picture cannot be saved.
void StartScriptedSession(QWidget& window, SessionScript script);

}  // namespace ovhost
