# Writes the manual page of quillon-cli from the program's own --help texts, so that the
# page lists exactly the commands and options of the build it comes with.
# Run in script mode:
#   cmake -DCLI=path/to/quillon-cli -DOUTPUT=quillon-cli.1 -DVERSION=1.9.0 -DDATE=2026-12-13
#         -P cli_man_page.cmake

foreach(variable CLI OUTPUT VERSION DATE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "cli_man_page.cmake needs -D${variable}=...")
  endif()
endforeach()

# Text as roff shows it verbatim: backslashes and minus signs escaped (a bare "-" may print
# as a hyphen that a copied command line no longer accepts), and a line starting with a dot
# or an apostrophe kept from reading as a request.
function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(help_of out)
  execute_process(COMMAND "${CLI}" ${ARGN} --help
    OUTPUT_VARIABLE help RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${CLI} ${ARGN} --help failed (${result}): ${error}")
  endif()
  # The usage lines name the program as it was called: here by its path in the build tree.
  string(REPLACE "${CLI}" "quillon-cli" help "${help}")
  string(STRIP "${help}" help)
  set(${out} "${help}" PARENT_SCOPE)
endfunction()

help_of(main_help)
# The commands are the words that start the lines of the "Subcommands:" section.
string(FIND "${main_help}" "Subcommands:" section_start)
if(section_start EQUAL -1)
  message(FATAL_ERROR "${CLI} --help lists no commands")
endif()
string(SUBSTRING "${main_help}" ${section_start} -1 section)
string(REGEX MATCHALL "\n  [a-z][a-z-]*" command_lines "${section}")
set(commands "")
foreach(line IN LISTS command_lines)
  string(STRIP "${line}" command)
  list(APPEND commands "${command}")
endforeach()

roff_escape("${main_help}" MAIN_TEXT)
set(page [=[.TH QUILLON-CLI 1 "@DATE@" "Quillon @VERSION@" "User Commands"
.SH NAME
quillon\-cli \- the Quillon PCR primer engine from the command line
.SH SYNOPSIS
.B quillon\-cli
.I COMMAND
.RI [ OPTIONS ]
.SH DESCRIPTION
.B quillon\-cli
runs the engine of the Quillon desktop application from scripts: melting temperatures
and ratings of primers, end-dimers, in-silico PCR over every record of a target file (a
genome's chromosomes, read one at a time), primer pair design and CAPS/dCAPS markers.
.PP
Results go to standard output, tab-separated, one line per item; every table starts
with one line of column names after
.BR # .
Notes that let a run go on go to standard error, one line each. A file named
.B \-
is read from standard input, and gzip-compressed files are read as they are.
.PP
.nf
@MAIN_TEXT@
.fi
.SH COMMANDS
]=])
string(CONFIGURE "${page}" page @ONLY)
foreach(command IN LISTS commands)
  help_of(command_help ${command})
  roff_escape("${command_help}" command_text)
  roff_escape("${command}" command_name)
  string(APPEND page ".SS ${command_name}\n.nf\n${command_text}\n.fi\n")
endforeach()
string(APPEND page [=[.SH EXIT STATUS
0 when the command ran; 2 when a file or an option is wrong, or when standard output
cannot be written, with one line on standard error that says why.
.SH FILES
.TP
.I ../share/quillon/REBase_MAIN.txt
The REBASE restriction enzyme data that
.B dcaps
reads when no
.B \-\-enzymes
file is given, looked for beside the folder of the program
.RI ( /usr/share/quillon/
for /usr/bin/quillon\-cli).
.SH SEE ALSO
.BR quillon (1)
]=])
string(CONFIGURE "${page}" page @ONLY)
file(WRITE "${OUTPUT}" "${page}")
