// The host's modal dialogs, replaceable so that the window can be driven without a person
// (tests answer them from a script).
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace ovhost {

struct HostDialogs {
  // A directory chosen by the user, starting at `current`; empty when cancelled.
  std::function<QString(QWidget* parent, const QString& current)> chooseDirectory;
  // True for Yes.
  std::function<bool(QWidget* parent, const QString& title, const QString& question)> askYesNo;
  std::function<void(QWidget* parent, const QString& title, const QString& message)> showError;

  // Qt's file dialog and message boxes.
  static HostDialogs Interactive();
};

}  // namespace ovhost
