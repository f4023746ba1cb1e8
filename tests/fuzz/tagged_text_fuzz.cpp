#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/sequence/fast_string.h"
#include "engine/sequence/tagged_text.h"

// The first byte picks the tag length; the rest is the text walked entry by entry, the
// way the list and preferences readers walk their records.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t tagLength = std::min<std::size_t>(data[0] % 8, size - 1);
  const std::string_view tag = input.substr(1, tagLength);
  const std::string_view text = input.substr(1 + tagLength);

  std::int64_t position = 1;
  for (int entry = 0; entry < 64 && !quillon::parseXML(tag, text, position).empty(); ++entry) {
  }
  const quillon::QKFastString buffer(text);
  position = 1;
  for (int entry = 0; entry < 64 && !quillon::parseQKFastStringXML(tag, buffer, position).empty();
       ++entry) {
  }
  (void)quillon::Text2RGB(text);
  return 0;
}
