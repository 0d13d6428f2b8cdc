# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT

# Bringing a catalogue up to the sources keeps the header that names its translators, and still
# brings in the new texts: update-catalogue.cmake on a small catalogue and a source of one new
# text, in a scratch folder.
# cmake -D LUPDATE=... -D SCRIPT=update-catalogue.cmake -D SCRATCH=DIR -P update-keeps-header.cmake

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${SCRATCH}/texts.cpp
  "void Texts() { TranslateInstalled(\"Table\", \"Ready\"); TranslateInstalled(\"Table\", \"Win\"); }\n")
set(team "<extra-po-header-language_team>Deutsch &lt;de@example.org&gt;</extra-po-header-language_team>")
set(translator "<extra-po-header-last_translator>Jane Doe &lt;jane@example.org&gt;</extra-po-header-last_translator>")
file(WRITE ${SCRATCH}/quorvel_de.ts "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<!DOCTYPE TS>
<TS version=\"2.1\" language=\"de\">
    ${team}
    ${translator}
<context>
    <name>Table</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
</TS>
")
execute_process(COMMAND ${CMAKE_COMMAND} -D LUPDATE=${LUPDATE}
  "-D OPTIONS=-tr-function-alias|translate+=TranslateInstalled|-locations|none|-no-obsolete|-silent"
  -D LANGUAGE=de -D SOURCES=${SCRATCH}/texts.cpp -D TS=${SCRATCH}/quorvel_de.ts -P ${SCRIPT}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the update failed")
endif()
file(READ ${SCRATCH}/quorvel_de.ts updated)
foreach(part "<TS version=\"2.1\" language=\"de\">\n    ${team}\n    ${translator}\n<context>"
    "<source>Ready</source>\n        <translation>Bereit</translation>" "<source>Win</source>")
  string(FIND "${updated}" "${part}" at)
  if(at LESS 0)
    message(FATAL_ERROR "no '${part}' in the updated catalogue:\n${updated}")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
message(STATUS "the header and the old translation kept, the new text brought in")
