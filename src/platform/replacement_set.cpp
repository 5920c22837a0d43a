// Replacing several files together.
#include "platform/replacement_set.h"

#include "platform/file_system.h"
#include "platform/staged_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace ovr::platform {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

ReplacementSet::~ReplacementSet() { RemoveStaged(); }

bool ReplacementSet::Stage(std::string_view target, std::string_view bytes, std::error_code& error) {
  return Stage(target, [bytes](TemporaryFile& file) { file.Append(bytes); }, error);
}

bool ReplacementSet::Stage(std::string_view target, const std::function<void(TemporaryFile&)>& produce,
                           std::error_code& error) {
  struct stat status {};
  if (::stat(std::string(target).c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return false;
  }
  auto file = TemporaryFile::Beside(target, error);
  if (!file) return false;
  produce(*file);
  staged_.reserve(staged_.size() + 1);  // so that a finished file is always recorded
  auto temporary = file->Finish(error);
  if (!temporary) return false;
  staged_.push_back({std::string(target), std::move(*temporary)});
  return true;
}

bool ReplacementSet::Commit(std::error_code& error) {
  // A signal's clean-up waits until every file is in place or every old one put back.
  const StagedFilesHold hold;
  std::vector<Backup> backups;
  for (const auto& file : staged_) {
    Backup backup;
    struct stat status {};
    if (::lstat(file.target.c_str(), &status) == 0) {
      if (S_ISDIR(status.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);
        PutBack(backups, 0);
        RemoveStaged();
        return false;
      }
      // A backup is a second name of the old file (".old"): a run cut off before it removes it
      // leaves a file that the next run may remove, since the old file keeps its own name or
      // was replaced as this run meant to. Where the file system has no hard links, the old
      // file steps aside instead (".aside"), and may then be the only copy of the last report.
      backup.path = NewTemporaryName(file.target, ".old");
      if (::link(file.target.c_str(), backup.path.c_str()) != 0) {
        backup.path = NewTemporaryName(file.target, ".aside");
        if (::rename(file.target.c_str(), backup.path.c_str()) != 0) {
          error = LastError();
          PutBack(backups, 0);
          RemoveStaged();
          return false;
        }
        backup.movedAside = true;
      }
    }
    backups.push_back(std::move(backup));
  }
  for (std::size_t i = 0; i < staged_.size(); ++i) {
    if (::rename(staged_[i].temporary.c_str(), staged_[i].target.c_str()) != 0) {
      error = LastError();
      PutBack(backups, i);
      RemoveStaged();
      return false;
    }
  }
  for (const auto& backup : backups) {
    if (!backup.path.empty()) ::unlink(backup.path.c_str());
  }
  for (const auto& file : staged_) ForgetStagedFile(file.temporary);
  staged_.clear();
  error.clear();
  return true;
}

// Undoes the first `renamed` renames and every step aside.
void ReplacementSet::PutBack(const std::vector<Backup>& backups, std::size_t renamed) {
  for (std::size_t i = 0; i < backups.size(); ++i) {
    const Backup& backup = backups[i];
    const std::string& target = staged_[i].target;
    if (backup.path.empty()) {
      if (i < renamed) ::unlink(target.c_str());
    } else if (backup.movedAside || i < renamed) {
      ::rename(backup.path.c_str(), target.c_str());
    } else {
      ::unlink(backup.path.c_str());
    }
  }
}

void ReplacementSet::RemoveStaged() {
  for (const auto& file : staged_) {
    ::unlink(file.temporary.c_str());
    ForgetStagedFile(file.temporary);
  }
  staged_.clear();
}

}  // namespace ovr::platform
