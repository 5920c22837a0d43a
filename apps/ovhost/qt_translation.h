// Qt's own texts (the buttons of message boxes, the file dialogs) in the host's language,
// from the translations Debian installs with qt6-translations-l10n.
#pragma once

#include <QTranslator>

#include <cstdint>

namespace ovhost {

class QtTranslation {
 public:
  // Installs Qt's translation for the Windows language id (7 German, 9 English); without a
  // translation file Qt speaks English.
  void Follow(std::int32_t languageId);

 private:
  QTranslator translator_;
  bool installed_ = false;
};

}  // namespace ovhost
