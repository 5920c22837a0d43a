// The host's texts in its language: its own menus, dialogs and status texts from the
// translations built into ovhost (translations/ovhost_de.ts), and Qt's own (the buttons of
// message boxes, the file dialogs) from those Debian installs with qt6-translations-l10n.
#pragma once

#include <QTranslator>

#include <cstdint>

namespace ovhost {

class QtTranslation {
 public:
  // Installs the translations for the Windows language id (7 German, 9 English); English
  // needs none. Widgets made afterwards speak the language; those made before hear of it
  // through a LanguageChange event.
  void Follow(std::int32_t languageId);

 private:
  QTranslator qtTexts_;
  QTranslator ownTexts_;
};

}  // namespace ovhost
