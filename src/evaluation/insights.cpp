// The turnaround, backlog and load figures of a search's records.
#include "evaluation/insights.h"

#include "evaluation/person_key.h"
#include "logs/dictation_enums.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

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
  std::optional<std::int64_t> oldestOpenSecond;  // of the earliest open dictation
};

// The buckets of the period: the first day of each and the day number the first starts on.
struct Buckets {
  LoadBucket kind = LoadBucket::Day;
  std::int64_t firstDay = 0;
  std::vector<OleDate> starts;

  std::optional<std::size_t> IndexOf(std::int64_t day) const {
    if (day < firstDay) return std::nullopt;
    const auto index = static_cast<std::size_t>((day - firstDay) / (kind == LoadBucket::Day ? 1 : 7));
    return index < starts.size() ? std::optional(index) : std::nullopt;
  }
};

Buckets BucketsOf(const OleDate& from, const OleDate& to, int firstDayOfWeek) {
  Buckets buckets;
  const std::int64_t first = DayNumber(from);
  const std::int64_t last = DayNumber(to);
  const OleDate firstDate = OleDate::FromDays(static_cast<double>(first));
  if (last - first + 1 <= kMostDaysCountedPerDay) {
    buckets.firstDay = first;
    for (std::int64_t day = first; day <= last; ++day) buckets.starts.push_back(OleDate::FromDays(static_cast<double>(day)));
    return buckets;
  }
  buckets.kind = LoadBucket::Week;
  // The week that holds the first day starts on the regional first day of the week.
  buckets.firstDay = first - (firstDate.Parts().weekday - firstDayOfWeek + 7) % 7;
  for (std::int64_t day = buckets.firstDay; day <= last; day += 7) {
    buckets.starts.push_back(OleDate::FromDays(static_cast<double>(day)));
  }
  return buckets;
}

// The median (mean of the middle two for an even count), the nearest-rank 90th percentile
// and the maximum of the turnarounds.
void Summarize(std::vector<std::int64_t>& turnarounds, TurnaroundFigures& figures) {
  figures.measured = static_cast<std::int32_t>(turnarounds.size());
  if (turnarounds.empty()) return;
  std::sort(turnarounds.begin(), turnarounds.end());
  const std::size_t n = turnarounds.size();
  figures.medianSeconds = n % 2 == 1 ? turnarounds[n / 2] : (turnarounds[n / 2 - 1] + turnarounds[n / 2]) / 2;
  const std::size_t rank = (9 * n + 9) / 10;  // the smallest rank of at least 90 % of the values
  figures.percentile90Seconds = turnarounds[rank - 1];
  figures.maximumSeconds = turnarounds.back();
}

std::size_t ClassIndex(PriorityClass priorityClass) {
  for (std::size_t i = 0; i < std::size(kPriorityClasses); ++i) {
    if (kPriorityClasses[i] == priorityClass) return i;
  }
  return std::size(kPriorityClasses);
}

// True when the date, with its day and month swapped, falls on `day`.
bool SwappedFallsOn(const OleDate& date, std::int64_t day) {
  const auto parts = date.Parts();
  if (parts.day == parts.month || parts.day > 12) return false;
  const OleDate swapped = OleDate::FromParts(parts.year, parts.day, parts.month);
  return swapped.HasValue() && DayNumber(swapped) == day;
}

void Take(Gathering& gathering, const logs::clsLogFile& record, const std::optional<OleDate>& directoryDay,
          const Buckets& buckets, bool backlogApplies) {
  PersonInsights& figures = gathering.figures;
  ++figures.dictations;
  const OleDate begun = record.DictationBeginDateTime();
  const std::optional<OleDate> day = begun.HasValue() ? std::optional(begun) : directoryDay;
  const auto bucket = day ? buckets.IndexOf(DayNumber(*day)) : std::nullopt;
  if (bucket) {
    ++figures.load[*bucket];
  } else {
    ++figures.beganElsewhere;
  }

  if (record.DictationIsFinished()) {
    const OleDate finished = record.DictationFinishedDateTime();
    if (!begun.HasValue() || !finished.HasValue()) {
      ++figures.turnaround.missingDate;
    } else if (const std::int64_t seconds = SecondsBetween(begun, finished); seconds < 0) {
      ++figures.turnaround.inconsistent;
    } else {
      gathering.turnarounds.push_back(seconds);
    }
    return;
  }
  if (!backlogApplies) return;
  const std::size_t index = ClassIndex(ClassifyPriority(record.DictationPriority()));
  if (index < figures.backlog.openByClass.size()) {
    ++figures.backlog.openByClass[index];
  } else {
    ++figures.backlog.openOther;
  }
  if (day) {
    const std::int64_t second = SecondsOf(*day);
    if (!gathering.oldestOpenSecond || second < *gathering.oldestOpenSecond) gathering.oldestOpenSecond = second;
  }
}

PersonInsights Finish(Gathering& gathering, const OleDate& backlogMoment) {
  Summarize(gathering.turnarounds, gathering.figures.turnaround);
  if (gathering.oldestOpenSecond) {
    gathering.figures.backlog.oldestAgeSeconds = std::max<std::int64_t>(0, SecondsOf(backlogMoment) - *gathering.oldestOpenSecond);
  }
  return std::move(gathering.figures);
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

Insights ComputeInsights(const logs::clsLogFiles& records, std::int32_t evaluationType, const OleDate& from,
                         const OleDate& to, const RecordCriteria& criteria, const OleDate& now, int firstDayOfWeek,
                         bool backlogApplies) {
  Insights insights;
  insights.evaluationType = evaluationType;
  insights.from = from;
  insights.to = to;
  insights.backlogApplies = backlogApplies;
  insights.backlogMoment = now < to ? now : to;
  const Buckets buckets = BucketsOf(from, to, firstDayOfWeek);
  insights.bucket = buckets.kind;
  insights.bucketStarts = buckets.starts;

  const RecordFilter filter(criteria);
  // The records of a day share their directory's text: its day is read once for all of them.
  const char* lastDirectory = nullptr;
  std::optional<OleDate> lastDirectoryDay;
  auto dayOfDirectory = [&](const logs::clsLogFile& record) {
    const std::string_view directory = record.LogDirectory();
    if (directory.empty()) return DayOfLogDirectory(record.LogFile());
    if (directory.data() != lastDirectory) {
      lastDirectory = directory.data();
      lastDirectoryDay = DayOfLogDirectory(directory);
    }
    return lastDirectoryDay;
  };
  Gathering all;
  all.figures.load.assign(buckets.starts.size(), 0);
  std::vector<Gathering> persons;
  std::unordered_map<std::string, std::size_t> byKey;
  for (const auto& record : records) {
    if (!filter.Matches(*record)) continue;
    const std::string_view name =
        evaluationType == logs::etByAuthor ? record->DictationAuthor() : record->DictationTypist();
    std::string key = PersonKey(name);
    auto [where, added] = byKey.try_emplace(key, persons.size());
    if (added) {
      persons.emplace_back();
      persons.back().figures.key = std::move(key);
      persons.back().figures.load.assign(buckets.starts.size(), 0);
    }
    Gathering& person = persons[where->second];
    person.figures.description = platform::TrimBlanks(name);
    const std::optional<OleDate> directoryDay = dayOfDirectory(*record);
    if (const OleDate begun = record->DictationBeginDateTime(); begun.HasValue() && directoryDay) {
      ++insights.datedInDirectories;
      const std::int64_t day = DayNumber(*directoryDay);
      if (DayNumber(begun) != day && SwappedFallsOn(begun, day)) ++insights.swappedBeginDates;
    }
    Take(person, *record, directoryDay, buckets, backlogApplies);
    Take(all, *record, directoryDay, buckets, backlogApplies);
  }

  std::sort(persons.begin(), persons.end(), [](const Gathering& a, const Gathering& b) {
    return PersonKeySortsBefore(a.figures.key, b.figures.key);
  });
  for (auto& person : persons) insights.persons.push_back(Finish(person, insights.backlogMoment));
  insights.all = Finish(all, insights.backlogMoment);
  return insights;
}

}  // namespace ovr::evaluation
