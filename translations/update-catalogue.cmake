# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT

# Brings one catalogue up to the sources with lupdate and keeps its header: the catalogue-wide
# fields (<extra-...> elements right after <TS>, where Qt Linguist and lconvert keep them) that
# name the language team and the translators. lupdate writes a fresh catalogue of the messages
# alone and would drop them.
# Each field stands on one line, as both tools write it.
# cmake -D LUPDATE=... -D TS=quorvel_LANG.ts -D LANGUAGE=LANG -D OPTIONS=A|B... -D SOURCES=A|B...
#   -P update-catalogue.cmake

string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(header_pattern "(<TS[^>]*>\n)([^<]*<extra-[^\n]*\n)*")
set(header "")
if(EXISTS ${TS})
  file(READ ${TS} before)
  string(REGEX MATCH "${header_pattern}" header "${before}")
endif()
execute_process(COMMAND ${LUPDATE} ${OPTIONS} -target-language ${LANGUAGE} ${SOURCES} -ts ${TS}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed on ${TS}")
endif()
if(NOT header STREQUAL "")
  file(READ ${TS} after)
  string(REGEX MATCH "${header_pattern}" now "${after}")
  if(NOT now STREQUAL header)
    string(REPLACE "${now}" "${header}" after "${after}")
    file(WRITE ${TS} "${after}")
  endif()
endif()
