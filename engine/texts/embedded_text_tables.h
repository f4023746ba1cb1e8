#pragma once

#include <span>
#include <string_view>

namespace quillon {

// One language's interface texts as built into the program from resources/texts/<language>.tsv:
// its entry lines, "Table.Name", a tab, then the text still escaped as in the file (\t, \n, \\).
struct EmbeddedTextTable {
  std::string_view language;  // "en" holds the default texts, the reference for every key
  std::span<const std::string_view> lines;
};

// Every table of resources/texts/, by language in alphabetical order. The source defining it is
// generated at build time (cmake/embed_text_tables.cmake), so no file is read at run time.
std::span<const EmbeddedTextTable> embeddedTextTables();

}  // namespace quillon
