// The turnaround, backlog and load figures of a search's records.
#include "evaluation/insights.h"

#include "evaluation/person_key.h"
#include "logs/dictation_enums.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <utility>

namespace ovr::evaluation {
namespace {

using platform::OleDate;

// Days since 1899-12-30 of the date's calendar day.
std::int64_t DayNumber(const OleDate& date) {
  const auto parts = date.Parts();
  return static_cast<std::int64_t>(OleDate::FromParts(parts.year, parts.month, parts.day).Days());
}

std::int64_t SecondsOf(const OleDate& date) {
  const auto parts = date.Parts();
  return DayNumber(date) * 86400 + parts.hour * 3600 + parts.minute * 60 + parts.second;
}

// What one person's figures gather while the records are read.
struct Gathering {
  PersonInsights figures;
  std::vector<std::int64_t> turnarounds;
  std::array<std::vector<std::int64_t>, 5> classTurnarounds;  // in the order of kPriorityClasses
  std::optional<std::int64_t> oldestOpenSecond;  // of the earliest open dictation
};

// The month of a day as a count of months since year 0, so that months subtract.
std::int64_t MonthNumber(std::int64_t day) {
  const auto parts = OleDate::FromDays(static_cast<double>(day)).Parts();
  return static_cast<std::int64_t>(parts.year) * 12 + parts.month - 1;
}

// The load's buckets: the first day of each, and how a day finds its bucket.
struct Buckets {
  LoadBucket kind = LoadBucket::Day;
  std::int64_t firstDay = 0;    // the day number the first bucket starts on
  std::int64_t firstMonth = 0;  // by month: its MonthNumber
  std::vector<OleDate> starts;

  // Only for days from the first to the last the buckets were made for.
  std::size_t IndexOf(std::int64_t day) const {
    switch (kind) {
      case LoadBucket::Day: return static_cast<std::size_t>(day - firstDay);
      case LoadBucket::Week: return static_cast<std::size_t>((day - firstDay) / 7);
      case LoadBucket::Month: return static_cast<std::size_t>(MonthNumber(day) - firstMonth);
    }
    return 0;
  }
};

// The buckets from day `first` to day `last`: per day for a short span, per week (from the
// regional first day of the week) for a longer one, per month beyond two years.
Buckets BucketsOf(std::int64_t first, std::int64_t last, int firstDayOfWeek) {
  Buckets buckets;
  buckets.firstDay = first;
  const std::int64_t days = last - first + 1;
  if (days <= kMostDaysCountedPerDay) {
    for (std::int64_t day = first; day <= last; ++day) buckets.starts.push_back(OleDate::FromDays(static_cast<double>(day)));
    return buckets;
  }
  if (days <= kMostDaysCountedPerWeek) {
    buckets.kind = LoadBucket::Week;
    const int weekday = OleDate::FromDays(static_cast<double>(first)).Parts().weekday;
    buckets.firstDay = first - (weekday - firstDayOfWeek + 7) % 7;
    for (std::int64_t day = buckets.firstDay; day <= last; day += 7) {
      buckets.starts.push_back(OleDate::FromDays(static_cast<double>(day)));
    }
    return buckets;
  }
  buckets.kind = LoadBucket::Month;
  buckets.firstMonth = MonthNumber(first);
  for (std::int64_t month = buckets.firstMonth; month <= MonthNumber(last); ++month) {
    buckets.starts.push_back(OleDate::FromParts(static_cast<int>(month / 12), static_cast<int>(month % 12) + 1, 1));
  }
  return buckets;
}

// The median (mean of the middle two for an even count), the nearest-rank 90th percentile
// and the maximum of the turnarounds, which it sorts.
template <typename Figures>
void Summarize(std::vector<std::int64_t>& turnarounds, Figures& figures, std::int64_t& maximumSeconds) {
  figures.measured = static_cast<std::int32_t>(turnarounds.size());
  if (turnarounds.empty()) return;
  std::sort(turnarounds.begin(), turnarounds.end());
  const std::size_t n = turnarounds.size();
  figures.medianSeconds = n % 2 == 1 ? turnarounds[n / 2] : (turnarounds[n / 2 - 1] + turnarounds[n / 2]) / 2;
  const std::size_t rank = (9 * n + 9) / 10;  // the smallest rank of at least 90 % of the values
  figures.percentile90Seconds = turnarounds[rank - 1];
  maximumSeconds = turnarounds.back();
}

// The figures of each priority class, and how many of each met its target.
void SummarizeClasses(Gathering& gathering, const TurnaroundTargets& targets) {
  TurnaroundFigures& figures = gathering.figures.turnaround;
  for (std::size_t i = 0; i < figures.byClass.size(); ++i) {
    std::vector<std::int64_t>& turnarounds = gathering.classTurnarounds[i];
    ClassTurnaround& byClass = figures.byClass[i];
    std::int64_t longest = 0;
    Summarize(turnarounds, byClass, longest);
    if (!targets.seconds[i]) continue;
    // Sorted: those within the target are the ones before the first above it.
    byClass.withinTarget = static_cast<std::int32_t>(
        std::upper_bound(turnarounds.begin(), turnarounds.end(), *targets.seconds[i]) - turnarounds.begin());
    figures.withTarget += byClass.measured;
    figures.withinTarget += byClass.withinTarget;
  }
}

// True when the date, with its day and month swapped, falls on `day`.
bool SwappedFallsOn(const OleDate& date, std::int64_t day) {
  const auto parts = date.Parts();
  if (parts.day == parts.month || parts.day > 12) return false;
  const OleDate swapped = OleDate::FromParts(parts.year, parts.day, parts.month);
  return swapped.HasValue() && DayNumber(swapped) == day;
}

// What the figures take of one record's dates, where only plausible dates count as days.
struct RecordDays {
  bool implausible = false;    // a begin or finished date was logged that is not plausible
  std::optional<OleDate> day;  // begun, else its log's day
  bool inPeriod = false;       // the day lies in the period
};

// `classIndex`: the record's priority class in kPriorityClasses, its size for none.
void Take(Gathering& gathering, const logs::clsLogFile& record, const RecordDays& days, std::size_t classIndex,
          bool backlogApplies) {
  PersonInsights& figures = gathering.figures;
  ++figures.dictations;
  if (!days.inPeriod) ++figures.beganElsewhere;

  if (record.DictationIsFinished()) {
    ++figures.finished;
    figures.finishedSeconds += record.DictationSeconds();
    const OleDate begun = record.DictationBeginDateTime();
    const OleDate finished = record.DictationFinishedDateTime();
    if (!begun.HasValue() || !finished.HasValue()) {
      ++figures.turnaround.missingDate;
    } else if (days.implausible) {
      ++figures.turnaround.implausibleDate;
    } else if (const std::int64_t seconds = SecondsBetween(begun, finished); seconds < 0) {
      ++figures.turnaround.inconsistent;
    } else {
      gathering.turnarounds.push_back(seconds);
      if (classIndex < gathering.classTurnarounds.size()) gathering.classTurnarounds[classIndex].push_back(seconds);
    }
    return;
  }
  if (!backlogApplies) return;
  if (classIndex < figures.backlog.openByClass.size()) {
    ++figures.backlog.openByClass[classIndex];
  } else {
    ++figures.backlog.openOther;
  }
  if (days.day) {
    const std::int64_t second = SecondsOf(*days.day);
    if (!gathering.oldestOpenSecond || second < *gathering.oldestOpenSecond) gathering.oldestOpenSecond = second;
  }
}

PersonInsights Finish(Gathering& gathering, const OleDate& backlogMoment, const TurnaroundTargets& targets) {
  Summarize(gathering.turnarounds, gathering.figures.turnaround, gathering.figures.turnaround.maximumSeconds);
  SummarizeClasses(gathering, targets);
  if (gathering.oldestOpenSecond) {
    gathering.figures.backlog.oldestAgeSeconds = std::max<std::int64_t>(0, SecondsOf(backlogMoment) - *gathering.oldestOpenSecond);
  }
  return std::move(gathering.figures);
}

// The day of a record's log directory. The records of a day share their directory's text:
// its day is read once for all of them.
class DirectoryDays {
 public:
  std::optional<OleDate> DayOf(const logs::clsLogFile& record) {
    const std::string_view directory = record.LogDirectory();
    if (directory.empty()) return DayOfLogDirectory(record.LogFile());
    if (directory.data() != lastDirectory_) {
      lastDirectory_ = directory.data();
      lastDay_ = DayOfLogDirectory(directory);
    }
    return lastDay_;
  }

 private:
  const char* lastDirectory_ = nullptr;
  std::optional<OleDate> lastDay_;
};

// The persons met so far, in the order met, found by key.
struct PersonGatherings {
  std::vector<Gathering> persons;
  std::unordered_map<std::string, std::size_t> byKey;

  // The index of the person of that name, added when new; its description is the name as
  // last seen.
  std::size_t IndexOf(std::string_view name) {
    std::string key = PersonKey(name);
    auto [where, added] = byKey.try_emplace(key, persons.size());
    if (added) {
      persons.emplace_back();
      persons.back().figures.key = std::move(key);
    }
    persons[where->second].figures.description = platform::TrimBlanks(name);
    return where->second;
  }
};

// The first and the last day of the period, as day numbers.
struct DayRange {
  std::int64_t first = 0;
  std::int64_t last = 0;
};

// Counts a begin date against its log's day: one with day and month swapped tells of a log
// written with the wrong regional settings.
void CountSwappedBeginDate(const OleDate& begun, const std::optional<OleDate>& directoryDay, Insights& insights) {
  if (!begun.HasValue() || !directoryDay) return;
  ++insights.datedInDirectories;
  const std::int64_t day = DayNumber(*directoryDay);
  if (DayNumber(begun) != day && SwappedFallsOn(begun, day)) ++insights.swappedBeginDates;
}

RecordDays DaysOf(const logs::clsLogFile& record, const std::optional<OleDate>& directoryDay, const OleDate& now,
                  const DayRange& period) {
  auto plausible = [&](const OleDate& date) { return IsPlausibleEventDate(date, now); };
  RecordDays days;
  const OleDate begun = record.DictationBeginDateTime();
  const OleDate finished = record.DictationFinishedDateTime();
  days.implausible = (begun.HasValue() && !plausible(begun)) || (finished.HasValue() && !plausible(finished));
  if (plausible(begun)) {
    days.day = begun;
  } else if (directoryDay && plausible(*directoryDay)) {
    days.day = directoryDay;
  }
  if (days.day) {
    const std::int64_t day = DayNumber(*days.day);
    days.inPeriod = day >= period.first && day <= period.last;
  }
  return days;
}

// A counted dictation's person and day, kept until the buckets of the load are known.
struct LoadDay {
  std::size_t person;
  std::int64_t day;
};

// The load per bucket, of everyone and of each person. A period of up to two years is shown
// whole, its quiet days too; a longer one (years chosen wide, to be sure to catch everything)
// from the first to the last day found.
std::optional<Buckets> CountLoad(const std::vector<LoadDay>& loadDays, const DayRange& period, int firstDayOfWeek,
                                std::vector<Gathering>& persons, Gathering& all, Insights& insights) {
  std::optional<DayRange> span;
  if (period.last - period.first < kMostDaysCountedPerWeek) {
    span = period;
  } else if (!loadDays.empty()) {
    const auto [first, last] = std::minmax_element(loadDays.begin(), loadDays.end(),
                                                   [](const LoadDay& a, const LoadDay& b) { return a.day < b.day; });
    span = DayRange{first->day, last->day};
  }
  if (!span) return std::nullopt;
  Buckets buckets = BucketsOf(span->first, span->last, firstDayOfWeek);
  insights.bucket = buckets.kind;
  insights.bucketStarts = buckets.starts;
  all.figures.load.assign(buckets.starts.size(), 0);
  for (auto& person : persons) person.figures.load.assign(buckets.starts.size(), 0);
  for (const LoadDay& load : loadDays) {
    const std::size_t index = buckets.IndexOf(load.day);
    ++persons[load.person].figures.load[index];
    ++all.figures.load[index];
  }
  return buckets;
}

// The day of a finished dictation's plausible finished date; none without one.
std::optional<std::int64_t> FinishedDay(const logs::clsLogFile& record, const OleDate& now) {
  const OleDate finished = record.DictationFinishedDateTime();
  if (!IsPlausibleEventDate(finished, now)) return std::nullopt;
  return DayNumber(finished);
}

// Each typist's output; per week or month the length finished in each bucket of the load, by
// days in the period.
std::vector<TypistOutput> FinishTypists(TypistOutputGathering& typists, const std::optional<Buckets>& buckets,
                                        const DayRange& period) {
  if (!buckets || buckets->kind == LoadBucket::Day) return typists.Finish(0, nullptr);
  const Buckets& b = *buckets;
  return typists.Finish(b.starts.size(), [&b, &period](std::int64_t day) -> std::optional<std::size_t> {
    if (day < period.first || day > period.last) return std::nullopt;
    // Before the first week the division would round towards it; before the first month the
    // index wraps round and is refused below.
    if (b.kind == LoadBucket::Week && day < b.firstDay) return std::nullopt;
    const std::size_t index = b.IndexOf(day);
    return index < b.starts.size() ? std::optional(index) : std::nullopt;
  });
}

// The name of a log's file, without its directory.
std::string FileNameOf(std::string_view path) {
  const std::size_t separator = path.find_last_of("/\\");
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

// Notes an open dictation older than its class's target at the backlog's moment.
void NoteOverdue(const logs::clsLogFile& record, const RecordDays& days, const std::optional<OleDate>& directoryDay,
                 std::size_t classIndex, std::int64_t backlogSecond, Insights& insights) {
  if (record.DictationIsFinished() || !days.day || classIndex >= insights.targets.seconds.size()) return;
  const std::optional<std::int64_t> target = insights.targets.seconds[classIndex];
  const std::int64_t age = std::max<std::int64_t>(0, backlogSecond - SecondsOf(*days.day));
  if (!target || age <= *target) return;
  insights.overdue.push_back({directoryDay.value_or(OleDate()), std::string(platform::TrimBlanks(record.DictationAuthor())),
                              std::string(platform::TrimBlanks(record.DictationTypist())), kPriorityClasses[classIndex], age,
                              FileNameOf(record.LogFile())});
}

void SortOverdue(std::vector<OverdueDictation>& overdue) {
  std::sort(overdue.begin(), overdue.end(), [](const OverdueDictation& a, const OverdueDictation& b) {
    return a.ageSeconds != b.ageSeconds ? a.ageSeconds > b.ageSeconds : a.logFile < b.logFile;
  });
}

int Number(std::string_view text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace

std::int32_t BacklogFigures::Open() const {
  std::int32_t open = openOther;
  for (const std::int32_t count : openByClass) open += count;
  return open;
}

std::optional<std::int64_t> ShareBasisPoints(std::int32_t part, std::int32_t whole) {
  if (whole <= 0) return std::nullopt;
  const std::int64_t basisPoints = (static_cast<std::int64_t>(part) * 10000 + whole / 2) / whole;
  if (part > 0 && part < whole) return std::clamp<std::int64_t>(basisPoints, 1, 9999);
  return basisPoints;
}

std::int64_t SecondsBetween(const OleDate& a, const OleDate& b) { return SecondsOf(b) - SecondsOf(a); }

std::optional<OleDate> DayOfLogDirectory(std::string_view logPath) {
  // The three directories above the name: YYYY, MM and DD.
  std::string_view parts[3];
  std::size_t end = logPath.find_last_of("/\\");
  for (int i = 2; i >= 0; --i) {
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    const std::size_t start = logPath.find_last_of("/\\", end - 1);
    parts[i] = logPath.substr(start == std::string_view::npos ? 0 : start + 1,
                              end - (start == std::string_view::npos ? 0 : start + 1));
    end = start;
  }
  if (parts[0].size() != 4 || parts[1].size() != 2 || parts[2].size() != 2) return std::nullopt;
  const OleDate day = OleDate::FromParts(Number(parts[0]), Number(parts[1]), Number(parts[2]));
  return day.HasValue() ? std::optional(day) : std::nullopt;
}

bool IsPlausibleEventDate(const OleDate& date, const OleDate& now) {
  static const std::int64_t earliest = SecondsOf(OleDate::FromParts(1980, 1, 1));
  if (!date.HasValue()) return false;
  const std::int64_t second = SecondsOf(date);
  return second >= earliest && second <= SecondsOf(now) + 86400;
}

Insights ComputeInsights(const logs::clsLogFiles& records, logs::enumEvaluationType evaluationType,
                         const OleDate& from, const OleDate& to, const RecordCriteria& criteria,
                         const InsightsOptions& options) {
  const OleDate& now = options.now;
  const bool backlogApplies = options.backlogApplies;
  Insights insights;
  insights.targets = options.targets;
  insights.evaluationType = evaluationType;
  insights.from = from;
  insights.to = to;
  insights.backlogApplies = backlogApplies;
  insights.backlogMoment = now < to ? now : to;
  const DayRange period{DayNumber(from), DayNumber(to)};
  const std::int64_t backlogSecond = SecondsOf(insights.backlogMoment);

  const RecordFilter filter(criteria);
  DirectoryDays directoryDays;
  Gathering all;
  PersonGatherings persons;
  std::vector<LoadDay> loadDays;
  TypistOutputGathering typists;
  for (const auto& record : records) {
    if (!filter.Matches(*record)) continue;
    const std::size_t person =
        persons.IndexOf(evaluationType == logs::etByAuthor ? record->DictationAuthor() : record->DictationTypist());
    const std::optional<OleDate> directoryDay = directoryDays.DayOf(*record);
    CountSwappedBeginDate(record->DictationBeginDateTime(), directoryDay, insights);
    const RecordDays days = DaysOf(*record, directoryDay, now, period);
    if (days.inPeriod) loadDays.push_back({person, DayNumber(*days.day)});
    const std::size_t classIndex = PriorityClassIndex(ClassifyPriority(record->DictationPriority()));
    Take(persons.persons[person], *record, days, classIndex, backlogApplies);
    Take(all, *record, days, classIndex, backlogApplies);
    if (backlogApplies) NoteOverdue(*record, days, directoryDay, classIndex, backlogSecond, insights);
    if (record->DictationIsFinished()) typists.TakeFinished(*record, FinishedDay(*record, options.now));
  }
  const std::optional<Buckets> buckets =
      CountLoad(loadDays, period, options.firstDayOfWeek, persons.persons, all, insights);
  insights.typists = FinishTypists(typists, buckets, period);
  SortOverdue(insights.overdue);

  std::sort(persons.persons.begin(), persons.persons.end(), [](const Gathering& a, const Gathering& b) {
    return PersonKeySortsBefore(a.figures.key, b.figures.key);
  });
  for (auto& person : persons.persons) {
    insights.persons.push_back(Finish(person, insights.backlogMoment, insights.targets));
  }
  insights.all = Finish(all, insights.backlogMoment, insights.targets);
  return insights;
}

}  // namespace ovr::evaluation
