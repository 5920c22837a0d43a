// The block layout of PackedTexts: lengths first, then the texts.
#include "platform/packed_texts.h"

#include <cstring>

namespace ovr::platform::packed_texts_detail {
namespace {

// Each byte holds 7 bits of the length, the low group first, and a set high bit means another byte
// follows. 300 is stored as AC 02.
std::size_t ReadLength(const unsigned char*& at) {
  std::size_t length = 0;
  for (unsigned shift = 0;; shift += 7) {
    const unsigned char byte = *at++;
    length |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return length;
  }
}

void WriteLength(unsigned char*& at, std::size_t length) {
  while (length >= 0x80) {
    *at++ = static_cast<unsigned char>(length | 0x80);
    length >>= 7;
  }
  *at++ = static_cast<unsigned char>(length);
}

// Matches the byte count WriteLength produces: 127 takes 1 byte, 128 takes 2.
std::size_t LengthBytes(std::size_t length) {
  std::size_t bytes = 1;
  for (; length >= 0x80; length >>= 7) ++bytes;
  return bytes;
}

// Every text of the block, as views into it.
void Unpack(const char* block, std::size_t count, std::string_view* texts) {
  // A null block stands for all texts being empty, as Pack produces it.
  if (block == nullptr) {
    for (std::size_t i = 0; i < count; ++i) texts[i] = {};
    return;
  }
  const auto* at = reinterpret_cast<const unsigned char*>(block);
  // count must not exceed kMostTexts, the size of these arrays.
  std::size_t lengths[kMostTexts];
  for (std::size_t i = 0; i < count; ++i) lengths[i] = ReadLength(at);
  const char* text = reinterpret_cast<const char*>(at);
  for (std::size_t i = 0; i < count; ++i) {
    texts[i] = std::string_view(text, lengths[i]);
    text += lengths[i];
  }
}

}  // namespace

// All count lengths are read, because the texts start only after the last length. The text's
// offset is the sum of the lengths before it: with lengths 2, 0 and 3, index 2 starts 2 bytes into
// the texts and is 3 long.
std::string_view Get(const char* block, std::size_t count, std::size_t index) {
  if (block == nullptr) return {};
  const auto* at = reinterpret_cast<const unsigned char*>(block);
  std::size_t before = 0;
  std::size_t length = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t current = ReadLength(at);
    if (i < index) before += current;
    if (i == index) length = current;
  }
  return {reinterpret_cast<const char*>(at) + before, length};
}

// The whole block is rebuilt, even when only one text changes.
std::unique_ptr<char[]> With(const char* block, std::size_t count, std::size_t index, std::string_view value) {
  std::string_view texts[kMostTexts];
  Unpack(block, count, texts);
  texts[index] = value;  // the value may lie in the old block, which lives until the new one is made
  return Pack(texts, count);
}

std::unique_ptr<char[]> Copy(const char* block, std::size_t count) {
  std::string_view texts[kMostTexts];
  Unpack(block, count, texts);
  return Pack(texts, count);
}

std::unique_ptr<char[]> Pack(const std::string_view* texts, std::size_t count) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < count; ++i) size += LengthBytes(texts[i].size()) + texts[i].size();
  // The size equals count only when each text took one length byte and no text bytes. Such a block
  // is returned as null, which Get and Unpack read as all texts empty.
  if (size == count) return nullptr;  // every text empty
  // The bytes start uninitialized, and every one of them is written below.
  auto block = std::make_unique_for_overwrite<char[]>(size);
  auto* at = reinterpret_cast<unsigned char*>(block.get());
  for (std::size_t i = 0; i < count; ++i) WriteLength(at, texts[i].size());
  char* text = reinterpret_cast<char*>(at);
  for (std::size_t i = 0; i < count; ++i) {
    // An empty text is not copied, since its data() may be null.
    if (!texts[i].empty()) std::memcpy(text, texts[i].data(), texts[i].size());
    text += texts[i].size();
  }
  return block;
}

}  // namespace ovr::platform::packed_texts_detail
