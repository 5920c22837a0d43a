// An unchangeable text that many owners share through one pointer and a count of owners:
// the directory named by every log record of a day is kept once for all of them. Copies
// may be made and dropped on any thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <string_view>

namespace ovr::platform {

class SharedText {
 public:
  SharedText() = default;
  explicit SharedText(std::string_view text);
  SharedText(const SharedText& other) noexcept;
  SharedText& operator=(const SharedText& other) noexcept;
  SharedText(SharedText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
  SharedText& operator=(SharedText&& other) noexcept;
  ~SharedText() { Release(); }

  std::string_view View() const;

 private:
  struct Block {
    std::atomic<std::size_t> owners;
    std::size_t size;
    // the text follows the block
  };

  void Release() noexcept;

  Block* block_ = nullptr;  // none for the empty text
};

}  // namespace ovr::platform
