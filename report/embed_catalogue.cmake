# Turns a template set's data files into a C++ source of raw-string literals, in writing order:
# the catalogue, or the templates from outside that a report program names.
#   cmake -DSOURCE_DIR=<templates dir> -DOUTPUT=<generated .cpp> -DFUNCTION=<entry function>
#         -P embed_catalogue.cmake
# FUNCTION names the function that returns the set (catalogue_entries by default).
# families.txt names the family directories in writing order (one not there yet is skipped);
# each family's ORDER names its files in writing order. A data file holds the catalogue file's
# whole text in UTF-8 with LF line ends: line 1 its own name, every line ended by LF.

if(NOT FUNCTION)
  set(FUNCTION catalogue_entries)
endif()
set(delimiter ")tpl\"")
set(entries "")
file(STRINGS "${SOURCE_DIR}/families.txt" families)
foreach(family IN LISTS families)
  set(dir "${SOURCE_DIR}/${family}")
  if(family STREQUAL "" OR NOT IS_DIRECTORY "${dir}")
    continue()
  endif()
  file(STRINGS "${dir}/ORDER" names)
  file(GLOB present RELATIVE "${dir}" "${dir}/*")
  list(REMOVE_ITEM present ORDER)
  foreach(name IN LISTS names)
    set(path "${dir}/${name}")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "${family}/ORDER names ${name}, which is not there")
    endif()
    list(REMOVE_ITEM present "${name}")
    file(READ "${path}" text)
    string(FIND "${text}" "\n" first_end)
    if(first_end LESS 0)
      message(FATAL_ERROR "${family}/${name}: no complete line")
    endif()
    string(SUBSTRING "${text}" 0 ${first_end} first_line)
    if(NOT first_line STREQUAL name)
      message(FATAL_ERROR "${family}/${name}: line 1 is \"${first_line}\", not its own name")
    endif()
    string(LENGTH "${text}" length)
    math(EXPR last "${length} - 1")
    string(SUBSTRING "${text}" ${last} 1 last_char)
    if(NOT last_char STREQUAL "\n")
      message(FATAL_ERROR "${family}/${name}: the last line has no line end")
    endif()
    string(FIND "${text}" "\r" cr)
    string(FIND "${text}" "${delimiter}" clash)
    if(cr GREATER_EQUAL 0 OR clash GREATER_EQUAL 0)
      message(FATAL_ERROR "${family}/${name}: holds a carriage return or the literal's delimiter")
    endif()
    string(APPEND entries "    {\"${name}\", R\"tpl(${text}${delimiter}},\n")
  endforeach()
  if(present)
    message(FATAL_ERROR "${family}: ${present} not named in ORDER")
  endif()
endforeach()

file(WRITE "${OUTPUT}"
"// Generated from ${SOURCE_DIR} by embed_catalogue.cmake; edit the data files instead.
#include \"report/catalogue.h\"

namespace {
const TemplateEntry kEntries[] = {
${entries}};
}  // namespace

std::span<const TemplateEntry> ${FUNCTION}() { return kEntries; }
")
