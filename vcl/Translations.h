// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QTranslator;

// The languages the player asked for, best first, read from the environment as gettext reads
// it: the locale of messages is LC_ALL, else LC_MESSAGES, else LANG; under the C or POSIX locale
// (or none) it is English alone, whatever LANGUAGE says; otherwise (C.UTF-8 too) the
// colon-separated list in LANGUAGE, or the locale itself, where C.UTF-8 means English. Each entry
// is reduced to language and country ("pt_BR", "de"): codesets and modifiers are left out.
std::vector<std::string> PlayerLanguages(const std::function<const char*(const char*)>& variable =
                                             [](const char* name) {
                                                 return static_cast<const char*>(std::getenv(name));
                                             });

// The program's catalogue in the player's language, with the toolkit's own, loaded before the
// application object exists so that the command line can be answered in the language too. The
// first language of the list with a catalogue of the program wins; English, the language the
// texts are written in, needs none, and a list with none gives English.
class TTranslations {
public:
    // No catalogue: every text as written.
    TTranslations();
    // The catalogue named `name` ("quorvel" for quorvel_de.qm) from the first of `folders` that
    // has one for a language of `languages`.
    TTranslations(const std::vector<std::string>& languages, const std::string& name,
                  const std::vector<std::string>& folders);
    TTranslations(TTranslations&&) noexcept;
    TTranslations& operator=(TTranslations&&) noexcept;
    ~TTranslations();

    // The language of the catalogue, as its file names it ("de", "pt_BR"), or "" for English.
    const std::string& Language() const { return language_; }

    // A text of the program from the catalogue loaded here, installed or not, so that the command
    // line is answered in the language before the application object exists; the text as written
    // where the catalogue has none. `comment` tells one use of a source text from another; `n`
    // chooses a plural form and stands for %n.
    std::string TranslateLoaded(const char* context, const char* source,
                                const char* comment = nullptr, int n = -1) const;

    // Hands both catalogues to the application object, once it exists, so that every later
    // TranslateInstalled() and the toolkit's own dialogs speak the language. A right-to-left
    // language turns the application's layout so. The default QLocale becomes the catalogue's
    // language (English without one), whose case rules the narration follows.
    void Install() const;

private:
    std::string language_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> toolkit_;
};

// The folders where the program's catalogues are looked for, beside the running executable: the
// installed data folder, relative to the program's own folder, then the build tree's.
std::vector<std::string> CatalogueFolders(const std::string& installedRelative);

// The player's catalogues (PlayerLanguages) named `name`, looked for in
// CatalogueFolders(installedRelative). Where the first language asked for is English, or none is,
// nothing is looked up, not even the folders: English starts as it would without catalogues.
TTranslations PlayerTranslations(const std::string& name, const std::string& installedRelative);

// A text of the program from the catalogues installed in the application (TTranslations::Install),
// as every text once the application object is up is read; the text as written before any is
// installed, and where none has it.
std::string TranslateInstalled(const char* context, const char* source,
                               const char* comment = nullptr, int n = -1);

// A translated pattern with its numbered placeholders %1..%9 replaced by `arguments`, in one pass,
// so that an argument is never read as a placeholder itself. A placeholder without an argument
// stays as it is.
std::string Format(const std::string& pattern, std::initializer_list<std::string> arguments);

// A piece of a text shown in a right-to-left layout, kept in one direction of its own (a Unicode
// first-strong isolate) so that its numbers and names do not mix with the words around it. In a
// left-to-right layout the piece is returned as it is.
std::string Isolated(const std::string& piece);

// A whole text that another program lays out in a direction of its own choosing (a window's
// title, which the window manager draws). In a right-to-left layout it is marked and isolated
// right to left (a right-to-left mark for a title bar that takes its direction from the first
// strong letter, then a right-to-left isolate), so that it reads right to left in a title bar of
// either direction, also where it opens with a Latin name. In a left-to-right layout the text is
// returned as it is.
std::string InLanguageDirection(const std::string& text);
