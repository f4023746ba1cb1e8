# Turns the interface text tables of resources/texts/ into a C++ source of the engine, so the
# default texts are part of the program and never depend on finding a file at run time.
#
#   cmake -DTEXTS_DIR=<folder of <language>.tsv files> -DOUTPUT=<generated .cpp>
#         -P embed_text_tables.cmake
#
# Each file becomes an array of its entry lines, kept in their escaped form (the engine decodes
# them). A malformed line or a key listed twice stops the build here, naming file and line,
# rather than leaving a text silently missing in the program.
cmake_minimum_required(VERSION 3.25)

if(NOT TEXTS_DIR OR NOT OUTPUT)
  message(FATAL_ERROR "embed_text_tables.cmake needs -DTEXTS_DIR=... and -DOUTPUT=...")
endif()
if(NOT EXISTS "${TEXTS_DIR}/en.tsv")
  message(FATAL_ERROR "${TEXTS_DIR}/en.tsv, the table of default texts, is missing")
endif()

file(GLOB table_files "${TEXTS_DIR}/*.tsv")
list(SORT table_files)

# Closes the raw string literals; a text holding it could not be embedded as it stands.
set(closing ")qtxt\"")
set(entry_pattern "^[A-Za-z][A-Za-z0-9_]*\\.[A-Za-z][A-Za-z0-9_]*\t")

set(arrays "")
set(table_list "")
set(index 0)
foreach(table_file IN LISTS table_files)
  get_filename_component(language "${table_file}" NAME_WE)
  get_filename_component(file_name "${table_file}" NAME)
  if(NOT language MATCHES "^[a-z]+$")
    message(FATAL_ERROR "${table_file}: a table is named after its language in lower case (fr.tsv)")
  endif()

  file(READ "${table_file}" rest)
  set(keys "")
  set(line_number 0)
  string(APPEND arrays "constexpr std::string_view kLines${index}[] = {\n")
  while(NOT "${rest}" STREQUAL "")
    math(EXPR line_number "${line_number} + 1")
    string(FIND "${rest}" "\n" end)
    if(end EQUAL -1)
      set(line "${rest}")
      set(rest "")
    else()
      string(SUBSTRING "${rest}" 0 ${end} line)
      math(EXPR next "${end} + 1")
      string(SUBSTRING "${rest}" ${next} -1 rest)
    endif()
    string(REGEX REPLACE "\r$" "" line "${line}")
    if("${line}" STREQUAL "" OR "${line}" MATCHES "^#")
      continue()
    endif()
    if(NOT "${line}" MATCHES "${entry_pattern}")
      message(FATAL_ERROR "${file_name}:${line_number}: expected Table.Name, a tab, then the text")
    endif()
    string(FIND "${line}" "\t" tab)
    string(SUBSTRING "${line}" 0 ${tab} key)
    list(FIND keys "${key}" seen)
    if(NOT seen EQUAL -1)
      message(FATAL_ERROR "${file_name}:${line_number}: ${key} is listed twice")
    endif()
    list(APPEND keys "${key}")
    string(FIND "${line}" "${closing}" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${file_name}:${line_number}: the text may not hold ${closing}")
    endif()
    string(APPEND arrays "    R\"qtxt(${line}${closing},\n")
  endwhile()
  string(APPEND arrays "};\n\n")
  string(APPEND table_list "    {\"${language}\", kLines${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}"
"// Generated at build time from resources/texts/*.tsv by cmake/embed_text_tables.cmake.
// Edit the tables, not this file.
#include \"engine/texts/embedded_text_tables.h\"

namespace quillon {
namespace {

${arrays}constexpr EmbeddedTextTable kTables[] = {
${table_list}};

}  // namespace

std::span<const EmbeddedTextTable> embeddedTextTables() { return kTables; }

}  // namespace quillon
")
