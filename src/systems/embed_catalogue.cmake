# Turns the sestine catalogue text (one row a line: system number and six positions) into a C++
# source, so the program carries its catalogue.  Run as: cmake -DINPUT=... -DOUTPUT=... -P this file.
file(STRINGS "${INPUT}" lines)
set(body "")
set(count 0)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^[0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9]+$")
    message(FATAL_ERROR "${INPUT}: malformed catalogue line '${line}'")
  endif()
  string(REGEX REPLACE "^([0-9]+) (.*)$" "{\\1, {\\2}}" entry "${line}")
  string(REPLACE " " ", " entry "${entry}")
  string(REPLACE ",, " ", " entry "${entry}")
  string(APPEND body "    ${entry},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${INPUT}: the catalogue is empty")
endif()
file(WRITE "${OUTPUT}.tmp" "// Generated from the sestine catalogue text by embed_catalogue.cmake; do not edit.
#include \"systems/sestine_catalogue_data.h\"

namespace systems {

std::span<const CatalogueEntry> CatalogueEntries() {
  static constexpr CatalogueEntry kEntries[] = {
${body}  };
  return kEntries;
}

}  // namespace systems
")
# Only touch the output when it changes, so an unchanged catalogue rebuilds nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
