// ovhost's texts that live outside a QObject (tables, the command line), translated in the
// context "ovhost", where they are marked with QT_TRANSLATE_NOOP("ovhost", ...).
#pragma once

#include <QCoreApplication>
#include <QString>

namespace ovhost {

inline QString Translated(const char* text) { return QCoreApplication::translate("ovhost", text); }

}  // namespace ovhost
