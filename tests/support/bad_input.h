#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace quillon::testing {

// Inputs that every reader must survive, shared by the tests of each door.

inline constexpr std::int64_t kHugeLineBytes = 100'000'000;

// 100 MB on one line without a line end, made once per test binary. Its 16-byte unit holds
// bases, the delimiters of the import, the separators of the enzyme lists and a closing tag
// without its opening one, so that every reader walks it in its own way.
inline const std::string& hugeLine() {
  static const std::string line = [] {
    constexpr std::string_view kUnit = "acgt;\t=>x</item>";
    std::string text;
    text.reserve(static_cast<std::size_t>(kHugeLineBytes));
    while (static_cast<std::int64_t>(text.size()) < kHugeLineBytes) text += kUnit;
    return text;
  }();
  return line;
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// hugeLine() as a file, written once per test binary and removed when it ends.
inline const std::filesystem::path& hugeLineFile() {
  struct HugeFile {
    HugeFile()
        : path(std::filesystem::temp_directory_path() /
               ("quillon-huge-line-" + std::to_string(::getpid()) + ".txt")) {
      writeBytes(path, hugeLine());
    }
    ~HugeFile() {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
    std::filesystem::path path;
  };
  static const HugeFile file;
  return file.path;
}

// A picture handed to a reader by mistake: the PNG signature, then fixed random bytes.
inline std::string binaryGarbage() {
  std::string bytes = "\x89PNG\r\n\x1A\n";
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(byte(random));
  return bytes;
}

// Spaces, accents and a letter from another script, as people name their files.
inline constexpr std::string_view kAwkwardName = "ma séquence Ωmega";

// A file of `bytes` zero bytes that takes no room on the disk: a target or a list far larger
// than any real one, refused before it is read.
inline void makeSparseFile(const std::filesystem::path& file, std::int64_t bytes) {
  writeBytes(file, {});
  std::filesystem::resize_file(file, static_cast<std::uintmax_t>(bytes));
}

// A file that opens but fails on reading, for every user root included: a link to this
// process's memory file, whose offset 0 is never mapped.
inline void makeFileFailingOnRead(const std::filesystem::path& link) {
  std::filesystem::create_symlink("/proc/self/mem", link);
}

// A file without read permission; root reads it all the same, so this reports false there
// and the caller leaves the case out.
inline bool makeFileWithoutPermission(const std::filesystem::path& file) {
  if (::geteuid() == 0) return false;
  writeBytes(file, ">x\nACGT\n");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  return true;
}

}  // namespace quillon::testing
