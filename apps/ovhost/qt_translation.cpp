// Qt's own texts in the host's language.
#include "ovhost/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ovhost {

void QtTranslation::Follow(std::int32_t languageId) {
  constexpr std::int32_t kGerman = 7;
  if (installed_) QCoreApplication::removeTranslator(&translator_);
  installed_ = false;
  if (languageId != kGerman) return;
  if (translator_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installed_ = QCoreApplication::installTranslator(&translator_);
  }
}

}  // namespace ovhost
