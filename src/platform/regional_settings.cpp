// The user's regional settings and their presets.
#include "platform/regional_settings.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <iostream>
#include <utility>

namespace ovr::platform {

// A fixed preset with 24-hour time formats, so amDesignator and pmDesignator stay empty.
RegionalSettings RegionalSettings::GermanGermany() {
  RegionalSettings s;
  s.name = "de-DE";
  s.dateOrder = DateOrder::DayMonthYear;
  s.shortDateFormat = "dd.MM.yyyy";
  s.longDateFormat = "dddd, d. MMMM yyyy";
  s.shortTimeFormat = "HH:mm";
  s.longTimeFormat = "HH:mm:ss";
  s.monthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  s.abbreviatedMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                             "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  s.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  s.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  s.decimalSeparator = ",";
  // Counted from Sunday as 0, so 1 makes Monday the first day of the week.
  s.firstDayOfWeek = 1;
  return s;
}

// Also the answer of FromProcessLocale when no locale can be made or the locale is "C" or "POSIX".
RegionalSettings RegionalSettings::EnglishUnitedStates() {
  RegionalSettings s;
  s.name = "en-US";
  s.dateOrder = DateOrder::MonthDayYear;
  s.shortDateFormat = "M/d/yyyy";
  s.longDateFormat = "dddd, MMMM d, yyyy";
  s.shortTimeFormat = "h:mm tt";
  s.longTimeFormat = "h:mm:ss tt";
  s.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                  "July",    "August",   "September", "October", "November", "December"};
  s.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  s.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  s.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  s.amDesignator = "AM";
  s.pmDesignator = "PM";
  s.decimalSeparator = ".";
  s.firstDayOfWeek = 0;
  return s;
}

namespace {

// Builds a picture of literal characters and fields: letters that stand for themselves are
// quoted so that they do not read as fields, and a quote is doubled.
class PictureBuilder {
 public:
  // A run of letters shares one pair of quotes: Literal('a'), Literal('t'), Literal(' ') gives
  // "'at' ", since the blank closes the quote.
  void Literal(char c) {
    if (c == '\'') {
      picture_.append("''");  // a doubled quote is one quote, inside quoted text or not
      return;
    }
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // The quote opens when a letter arrives outside quotes and closes when a non-letter arrives
    // inside them.
    if (letter != quoted_) {
      picture_.push_back('\'');
      quoted_ = letter;
    }
    picture_.push_back(c);
  }

  // Any open quote is closed first, so the field's letters read as fields and not as literal text.
  void Field(std::string_view text) {
    if (quoted_) {
      picture_.push_back('\'');
      quoted_ = false;
    }
    picture_.append(text);
  }

  // Closes a quote left open by a trailing letter; callable only on an rvalue because it moves the
  // picture out.
  std::string Finish() && {
    if (quoted_) picture_.push_back('\'');
    return std::move(picture_);
  }

 private:
  std::string picture_;
  // True between an opening quote and its closing one.
  bool quoted_ = false;
};

struct Conversion {
  char letter;             // after the "%"
  std::string_view field;  // in the picture notation
};

// The strftime conversions a picture can express; the others are left out.
constexpr std::array<Conversion, 23> kConversions = {{
    {'d', "dd"}, {'e', "d"}, {'a', "ddd"}, {'A', "dddd"},                        // day
    {'m', "MM"}, {'b', "MMM"}, {'h', "MMM"}, {'B', "MMMM"},                      // month
    {'Y', "yyyy"}, {'y', "yy"},                                                  // year
    {'H', "HH"}, {'k', "H"}, {'I', "hh"}, {'l', "h"}, {'p', "tt"}, {'P', "tt"},  // hour
    {'M', "mm"}, {'S', "ss"},                                                    // minute, second
    {'T', "HH:mm:ss"}, {'R', "HH:mm"}, {'r', "hh:mm:ss tt"}, {'D', "MM/dd/yy"}, {'F', "yyyy-MM-dd"},
}};

// A linear search of kConversions; a letter not in the table gives no value, and the caller then
// writes nothing for that conversion.
std::optional<std::string_view> FieldOfConversion(char letter) {
  for (const Conversion& conversion : kConversions) {
    if (conversion.letter == letter) return conversion.field;
  }
  return std::nullopt;
}

// The flags and modifiers between "%" and the conversion: alternative digits or era,
// padding, case; a picture has no notation for them.
bool IsConversionModifier(char c) { return std::string_view("EO-_0^#").find(c) != std::string_view::npos; }

// Turns a strftime format of the locale into the picture notation.
std::string PictureFromStrftime(std::string_view format) {
  PictureBuilder picture;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // A "%" that is the last character has no conversion after it and is kept as a literal.
    if (format[i] != '%' || i + 1 >= format.size()) {
      picture.Literal(format[i]);
      continue;
    }
    // Skips modifiers, so "%Ey" reads as "%y" and gives "yy". "%d.%m.%Y" gives "dd.MM.yyyy", and
    // "%Z" gives nothing.
    char conversion = format[++i];
    while (IsConversionModifier(conversion) && i + 1 < format.size()) conversion = format[++i];
    if (conversion == '%') {
      picture.Literal('%');
    } else if (const auto field = FieldOfConversion(conversion)) {
      picture.Field(*field);
    }
  }
  return std::move(picture).Finish();
}

// Uses the first 'd', 'M' and 'y' in the picture: "yyyy-MM-dd" gives YearMonthDay, "dd.MM.yyyy"
// gives DayMonthYear, and "MM/dd/yyyy" or a picture without a day gives MonthDayYear.
DateOrder OrderOfPicture(std::string_view picture) {
  const auto day = picture.find('d');
  const auto month = picture.find('M');
  const auto year = picture.find('y');
  if (year != std::string_view::npos && (year < day || day == std::string_view::npos) &&
      (year < month || month == std::string_view::npos)) {
    return DateOrder::YearMonthDay;
  }
  if (day != std::string_view::npos && month != std::string_view::npos && day < month) {
    return DateOrder::DayMonthYear;
  }
  return DateOrder::MonthDayYear;
}

// Widens a two-digit year to four digits so that reports show whole years.
std::string WithFourDigitYear(std::string picture) {
  // Only the first "yy" is widened, and only when no "yyyy" is present: "dd/MM/yy" gives
  // "dd/MM/yyyy".
  if (picture.find("yyyy") == std::string::npos) {
    const auto year = picture.find("yy");
    if (year != std::string::npos) picture.replace(year, 2, "yyyy");
  }
  return picture;
}

}  // namespace

// Asks only for the time category and frees the locale at once; a null result means the name
// cannot be loaded.
bool LocaleIsInstalled(std::string_view name) {
  locale_t locale = newlocale(LC_TIME_MASK, std::string(name).c_str(), static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return false;
  freelocale(locale);
  return true;
}

RegionalSettings RegionalSettings::FromProcessLocale() {
  // The empty name takes each category from the environment (LC_ALL, LC_*, LANG).
  locale_t locale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return EnglishUnitedStates();
  const std::string localeName = nl_langinfo_l(_NL_IDENTIFICATION_LANGUAGE, locale);
  const std::string codeset = nl_langinfo_l(CODESET, locale);
  // The codeset name "ANSI_X3.4-1968" is plain ASCII.
  if (localeName.empty() || codeset == "ANSI_X3.4-1968") {
    // The "C" and "POSIX" locales carry no regional conventions of their own.
    freelocale(locale);
    return EnglishUnitedStates();
  }
  RegionalSettings s;
  s.name = localeName;
  // The date order is read from the widened short date, so both describe the same picture.
  s.shortDateFormat = WithFourDigitYear(PictureFromStrftime(nl_langinfo_l(D_FMT, locale)));
  s.dateOrder = OrderOfPicture(s.shortDateFormat);
  // The short time is the long time without its seconds: "HH:mm:ss" gives "HH:mm". The first ":ss"
  // and the first ".ss" are each cut, three characters apiece.
  s.longTimeFormat = PictureFromStrftime(nl_langinfo_l(T_FMT, locale));
  s.shortTimeFormat = s.longTimeFormat;
  for (const char* seconds : {":ss", ".ss"}) {
    const auto at = s.shortTimeFormat.find(seconds);
    if (at != std::string::npos) s.shortTimeFormat.erase(at, 3);
  }
  // A strftime locale has no long date format here, so a fixed pattern is chosen that follows the
  // short date's order.
  switch (s.dateOrder) {
    case DateOrder::DayMonthYear: s.longDateFormat = "dddd, d MMMM yyyy"; break;
    case DateOrder::MonthDayYear: s.longDateFormat = "dddd, MMMM d, yyyy"; break;
    case DateOrder::YearMonthDay: s.longDateFormat = "yyyy MMMM d, dddd"; break;
  }
  // MON_1, ABMON_1, DAY_1 and ABDAY_1 start a run of consecutive items; DAY_1 is Sunday, which
  // matches the Sunday-first dayNames.
  for (int i = 0; i < 12; ++i) {
    s.monthNames[static_cast<std::size_t>(i)] = nl_langinfo_l(MON_1 + i, locale);
    s.abbreviatedMonthNames[static_cast<std::size_t>(i)] = nl_langinfo_l(ABMON_1 + i, locale);
  }
  for (int i = 0; i < 7; ++i) {
    s.dayNames[static_cast<std::size_t>(i)] = nl_langinfo_l(DAY_1 + i, locale);
    s.abbreviatedDayNames[static_cast<std::size_t>(i)] = nl_langinfo_l(ABDAY_1 + i, locale);
  }
  s.amDesignator = nl_langinfo_l(AM_STR, locale);
  s.pmDesignator = nl_langinfo_l(PM_STR, locale);
  // An empty radix character falls back to ".".
  s.decimalSeparator = nl_langinfo_l(RADIXCHAR, locale);
  if (s.decimalSeparator.empty()) s.decimalSeparator = ".";
  // glibc: _NL_TIME_FIRST_WEEKDAY counts 1 = the week day of _NL_TIME_WEEK_1STDAY (a Sunday
  // in every shipped locale).
  const int firstWeekday = *nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale);
  // The first byte of the item is read as a number, 1 to 7, and shifted to the 0-based
  // Sunday-first count, so 2 (Monday) gives 1. Any other value gives 0.
  s.firstDayOfWeek = firstWeekday >= 1 && firstWeekday <= 7 ? firstWeekday - 1 : 0;
  freelocale(locale);
  return s;
}

// The names must match exactly and are case-sensitive. "system" reads the process locale again on
// each call.
std::optional<RegionalSettings> RegionalSettings::Named(std::string_view name) {
  if (name == "de-DE") return GermanGermany();
  if (name == "en-US") return EnglishUnitedStates();
  if (name == "system") return FromProcessLocale();
  return std::nullopt;
}

namespace {

// An unset or empty variable goes straight to the process locale. An unknown name is reported on
// standard error and then falls back the same way.
RegionalSettings RegionalSettingsFromEnvironment() {
  const char* setting = std::getenv("OVROLESTAT_REGIONAL");
  if (setting != nullptr && *setting != '\0') {
    if (auto named = RegionalSettings::Named(setting)) return *named;
    std::cerr << "OVROLESTAT_REGIONAL: unknown regional settings \"" << setting
              << "\" (expected de-DE, en-US or system); using the system's\n";
  }
  return RegionalSettings::FromProcessLocale();
}

std::optional<RegionalSettings>& CurrentSlot() {
  static std::optional<RegionalSettings> slot;
  return slot;
}

}  // namespace

// A thread that holds ThreadRegionalSettings gets those settings. Otherwise the process-wide slot
// is filled from the environment on first use and kept.
const RegionalSettings& CurrentRegionalSettings() {
  if (const RegionalSettings* thread = ThreadRegionalSettings::Current()) return *thread;
  auto& slot = CurrentSlot();
  if (!slot) slot = RegionalSettingsFromEnvironment();
  return *slot;
}

// Replaces the process-wide settings with a copy. Threads that hold their own settings keep them.
void SetCurrentRegionalSettings(const RegionalSettings& settings) { CurrentSlot() = settings; }

}  // namespace ovr::platform
