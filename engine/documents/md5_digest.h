#pragma once

#include <string>
#include <string_view>

namespace quillon {

// The MD5 digest of `bytes` as 16 raw bytes. Only a fingerprint of a document's text as it
// was last read or written; never used where an adversary could choose the text.
std::string md5Digest(std::string_view bytes);

}  // namespace quillon
