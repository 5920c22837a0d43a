// The causes of failures in the user's language.
#include "env/failure_causes.h"

#include "env/language.h"
#include "env/text_ids.h"
#include "platform/registry.h"
#include "platform/settings_target.h"

#include <cerrno>
#include <new>

namespace ovr::env {

std::string DescribeCause(const std::error_code& error) {
  // Category checks come first. Every registry-file error maps to one text, whatever its value.
  if (error.category() == platform::RegistryFileCategory()) return GetText(kTextNotRegistryExport);
  if (error.category() == platform::FileKindCategory()) {
    if (error == platform::FileKindError::kFifo) return GetText(kTextIsAFifo);
    if (error == platform::FileKindError::kSocket) return GetText(kTextIsASocket);
    // Any file-kind error other than a FIFO or a socket is reported as a device.
    return GetText(kTextIsADevice);
  }
  // Disk quota is compared through a generic condition because std::errc has no member for EDQUOT,
  // and the same holds for ESTALE below. Both quota and a full disk read as a full disk.
  if (error == std::errc::no_space_on_device || error == std::error_condition(EDQUOT, std::generic_category())) return GetText(kTextDiskFull);
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    return GetText(kTextAccessDenied);
  }
  if (error == std::errc::filename_too_long) return GetText(kTextNameTooLong);
  if (error == std::errc::is_a_directory) return GetText(kTextIsADirectory);
  if (error == std::errc::read_only_file_system) return GetText(kTextReadOnly);
  if (error == std::errc::not_enough_memory) return GetText(kTextNotEnoughMemory);
  if (error == std::errc::no_such_file_or_directory) return GetText(kTextNotThere);
  if (error == std::errc::too_many_symbolic_link_levels) return GetText(kTextLinkLoop);
  // What a share that drops answers.
  if (error == std::errc::not_connected) return GetText(kTextNotConnected);
  if (error == std::errc::io_error) return GetText(kTextInputOutput);
  if (error == std::error_condition(ESTALE, std::generic_category())) return GetText(kTextStaleHandle);
  // An unlisted cause keeps the platform's untranslated message.
  return error.message();
}

std::string DescribeFailure(const std::exception& error) {
  // The dynamic_cast also catches classes derived from std::bad_alloc, such as
  // std::bad_array_new_length.
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return GetText(kTextActionOutOfMemory);
  return error.what();
}

}  // namespace ovr::env
