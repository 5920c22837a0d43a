// Qt's own texts in the host's language.
#include "ovhost/qt_translation.h"

#include "ovpi/language_ids.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ovhost {

void QtTranslation::Follow(std::int32_t languageId) {
  if (installed_) QCoreApplication::removeTranslator(&translator_);
  installed_ = false;
  if (languageId != ovpi::kGermanLanguageId) return;
  if (translator_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installed_ = QCoreApplication::installTranslator(&translator_);
  }
}

}  // namespace ovhost
