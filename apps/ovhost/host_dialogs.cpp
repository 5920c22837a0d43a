// The host's modal dialogs, as Qt shows them, and the desktop's services.
#include "ovhost/host_dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace ovhost {

// Each member wraps a static Qt dialog or a QDesktopServices call. A cancelled directory or save
// dialog returns an empty string. The Yes/No question has Yes as its default button, so pressing
// Enter answers yes.
HostDialogs HostDialogs::Interactive() {
  HostDialogs dialogs;
  dialogs.chooseDirectory = [](QWidget* parent, const QString& current) {
    return QFileDialog::getExistingDirectory(parent, QObject::tr("Dictation tree"), current);
  };
  dialogs.askYesNo = [](QWidget* parent, const QString& title, const QString& question) {
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
  };
  dialogs.showError = [](QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::warning(parent, title, message);
  };
  dialogs.openFolder = [](const QUrl& folder) { return QDesktopServices::openUrl(folder); };
  dialogs.openPage = [](const QUrl& page) { return QDesktopServices::openUrl(page); };
  dialogs.chooseSaveFile = [](QWidget* parent, const QString& title, const QString& proposed, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, proposed, filter);
  };
  dialogs.choosePrinter = [](QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  };
  return dialogs;
}

HostDialogs HostDialogs::Scripted() {
  HostDialogs dialogs = Interactive();
  // Only the save-file question is replaced. The proposed path comes back unchanged, so the file
  // stays where it was written. Every other dialog, error boxes included, still appears as in
  // Interactive.
  dialogs.chooseSaveFile = [](QWidget*, const QString&, const QString& proposed, const QString&) { return proposed; };
  return dialogs;
}

}  // namespace ovhost
