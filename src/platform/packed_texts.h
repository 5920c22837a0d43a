// Several texts behind one pointer, in one heap block of exactly their size: an object kept
// by the hundred thousand (a log record) pays one allocation and a byte or two of length per
// text, instead of a full string object for each. Reading gives a view into the block;
// writing one text builds a new block.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace ovr::platform {

namespace packed_texts_detail {
constexpr std::size_t kMostTexts = 16;
// The block holds the length of every text (7 bits a byte, low first; the last byte of a
// length has its top bit clear), then the texts one after another. No block: all empty.
std::string_view Get(const char* block, std::size_t count, std::size_t index);
std::unique_ptr<char[]> With(const char* block, std::size_t count, std::size_t index, std::string_view value);
std::unique_ptr<char[]> Copy(const char* block, std::size_t count);
std::unique_ptr<char[]> Pack(const std::string_view* texts, std::size_t count);
}  // namespace packed_texts_detail

template <std::size_t Count>
class PackedTexts {
  static_assert(Count >= 1 && Count <= packed_texts_detail::kMostTexts);

 public:
  PackedTexts() = default;
  PackedTexts(const PackedTexts& other) : block_(packed_texts_detail::Copy(other.block_.get(), Count)) {}
  PackedTexts& operator=(const PackedTexts& other) {
    if (this != &other) block_ = packed_texts_detail::Copy(other.block_.get(), Count);
    return *this;
  }
  PackedTexts(PackedTexts&&) noexcept = default;
  PackedTexts& operator=(PackedTexts&&) noexcept = default;

  std::string_view Get(std::size_t index) const {
    return packed_texts_detail::Get(block_.get(), Count, index);
  }
  void Set(std::size_t index, std::string_view value) {
    block_ = packed_texts_detail::With(block_.get(), Count, index, value);
  }
  void SetAll(const std::array<std::string_view, Count>& values) {
    block_ = packed_texts_detail::Pack(values.data(), Count);
  }

 private:
  std::unique_ptr<char[]> block_;
};

}  // namespace ovr::platform
