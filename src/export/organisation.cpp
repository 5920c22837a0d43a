// The practice's name the pages show.
#include "export/organisation.h"

#include "env/host_setting.h"
#include "env/language.h"
#include "env/text_ids.h"
#include "env/warnings.h"
#include "platform/text.h"

namespace ovr::exports {
namespace {

// C0 controls, DEL, and C1 controls (U+0080 to U+009F, in UTF-8 0xC2 0x80 to 0xC2 0x9F).
bool HoldsAControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> CleanOrganisation(std::string_view text) {
  if (!platform::IsValidUtf8(text) || HoldsAControlCharacter(text)) return std::nullopt;
  return std::string(platform::TrimBlanks(text));
}

std::string HostOrganisation() {
  const auto text = env::HostSetting(kOrganisationSetting);
  if (!text) return {};
  if (auto name = CleanOrganisation(*text)) return *name;
  env::Warn(env::GetText(env::kTextBadOrganisationSetting, {std::string(kOrganisationSetting)}));
  return {};
}

}  // namespace ovr::exports
