// The host's texts and Qt's own in the host's language.
#include "ovhost/qt_translation.h"

#include "ovpi/language_ids.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ovhost {

void QtTranslation::Follow(std::int32_t languageId) {
  // Both translators are removed first, so switching to English drops German and a reload never
  // replaces a translator that is still installed.
  QCoreApplication::removeTranslator(&qtTexts_);
  QCoreApplication::removeTranslator(&ownTexts_);
  if (languageId != ovpi::kGermanLanguageId) return;
  // If qtbase_de is missing from Qt's translations path, Qt's own texts stay English. The host's
  // texts are still tried.
  if (qtTexts_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtTexts_);
  }
  // The host's texts are compiled into the resource system.
  if (ownTexts_.load(QStringLiteral(":/i18n/ovhost_de.qm"))) QCoreApplication::installTranslator(&ownTexts_);
}

}  // namespace ovhost
