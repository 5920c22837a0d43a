// The host's modal dialogs and its calls to the desktop, replaceable so that the window can be
// driven without a person (tests answer them from a script and record what was asked).
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QPrinter;

namespace ovhost {

struct HostDialogs {
  // A directory chosen by the user, starting at `current`; empty when cancelled.
  std::function<QString(QWidget* parent, const QString& current)> chooseDirectory;
  // True for Yes.
  std::function<bool(QWidget* parent, const QString& title, const QString& question)> askYesNo;
  std::function<void(QWidget* parent, const QString& title, const QString& message)> showError;
  // Opens a local folder in the desktop's file manager; false when none could be started.
  std::function<bool(const QUrl& folder)> openFolder;
  // Opens a local page in the user's default browser; false when none could be started.
  std::function<bool(const QUrl& page)> openPage;
  // Where to save a file, starting at `proposed`; empty when cancelled. A file already there
  // has been confirmed for replacing.
  std::function<QString(QWidget* parent, const QString& title, const QString& proposed, const QString& filter)>
      chooseSaveFile;
  // Sets up `printer` as the user chooses; false when cancelled.
  std::function<bool(QWidget* parent, QPrinter& printer)> choosePrinter;

  // Qt's file, print and message dialogs, and the desktop's services.
  static HostDialogs Interactive();
  // As Interactive, but nobody is asked where a file goes: it stays where the plug-in wrote it.
  static HostDialogs Scripted();
};

}  // namespace ovhost
