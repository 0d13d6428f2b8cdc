# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT

# Fills in the @NAME@ placeholders of a merged desktop entry or metainfo, or of a translated
# manual page, at build time:
# cmake -D IN=FILE -D OUT=FILE -D NAME=VALUE... [-D NO_HYPHENATION=ON] -P fill-placeholders.cmake. The translations
# are merged into the templates first, so that a placeholder a translation carries is filled in
# as well. configure_file would make an unknown name empty; a placeholder misspelt in a
# translation would then vanish without a word, so every name must have been given.
file(READ "${IN}" text)
string(REGEX MATCHALL "@[A-Za-z_][A-Za-z0-9_]*@" placeholders "${text}")
list(REMOVE_DUPLICATES placeholders)
foreach(placeholder IN LISTS placeholders)
  string(REGEX REPLACE "^@(.*)@$" "\\1" name "${placeholder}")
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${IN}: the placeholder ${placeholder} has no value (misspelt in a translation?)")
  endif()
endforeach()
# A translated manual page is not hyphenated: groff breaks every language's words by English
# patterns, which cut Finnish, Dutch or Czech words in the wrong places.
if(NO_HYPHENATION)
  file(READ "${IN}" page)
  string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.nr HY 0\n.nh\n" page "${page}")
  file(WRITE "${OUT}.nh" "${page}")
  configure_file("${OUT}.nh" "${OUT}" @ONLY)
  file(REMOVE "${OUT}.nh")
else()
  configure_file("${IN}" "${OUT}" @ONLY)
endif()
