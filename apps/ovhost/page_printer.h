// Printing a page that the plug-in wrote, through the print dialog: ovhost loads the file in a
// browser page of its own (no script, nothing but local files) and hands it to the printer the
// user chose. Paper and orientation are proposed as the page's print style asks (A4 landscape).
#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace ovhost {

enum class PrintOutcome { Printed, Cancelled, Failed };

using PrinterChoice = std::function<bool(QWidget* parent, QPrinter& printer)>;
// The outcome, with a message naming the page and the cause when it failed.
using PrintDone = std::function<void(PrintOutcome outcome, const QString& problem)>;

// Asks for a printer, then loads and prints the page on the event loop; `done` hears the
// outcome once. The printing belongs to `parent`: it ends, unheard, if the parent goes first.
void PrintPage(QWidget* parent, const QString& pagePath, const PrinterChoice& choosePrinter, PrintDone done);

}  // namespace ovhost
