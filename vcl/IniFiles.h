// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Classes.h"

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

// What reading an INI file found at its path.
enum TIniFileState {
    ifMissing, // nothing there: the file is made by the first save
    ifRead,    // a plain file of INI lines, now in memory
    ifBroken,  // a plain file that is no INI text (a line of no kind, a NUL) or is over 1 MiB
    ifRefused  // anything else: unreadable, a FIFO, a device, a folder, a link to one or to nothing
};

// An INI file that belongs to the player, who may edit it by hand: it is read into memory once,
// changes are made to that text, and UpdateFile puts it back, keeping every byte that no change
// touched (comments, blank lines, order, spelling, other keys, the file's line ends).
//
// The format: lines that are blank or comments (";" or "#" first), [section] headers and
// Ident=Value entries with an Ident, blanks around either side of "=" ignored; the entries
// before the first header belong to [General]; the last of an Ident in a section counts. A file
// with a line of any other kind is broken, and a broken file is neither read nor written over
// (unless cleared): all its values are the defaults. A file that is not a plain one is never
// opened, so that a FIFO cannot hold the program up nor a device act on being opened.
class TIniFile : public TObject {
public:
    explicit TIniFile(std::string FileName);
    ~TIniFile() override;

    const std::string& FileName() const { return fileName_; }
    // What was found at the path when it was read; ifRead once saved.
    TIniFileState State() const { return state_; }

    // The entry's value, or Default when there is none or the file was not read.
    std::string ReadString(std::string_view Section, std::string_view Ident,
                           std::string_view Default) const;
    // An integer as WriteInteger writes one, in decimal with no sign but "-" and no leading
    // zero; any other text, or one beyond int, gives Default.
    int ReadInteger(std::string_view Section, std::string_view Ident, int Default) const;
    // "true" or "false", exactly; any other text gives Default.
    bool ReadBool(std::string_view Section, std::string_view Ident, bool Default) const;
    bool ValueExists(std::string_view Section, std::string_view Ident) const;

    // Sets the entry in memory: its line that counts is rewritten, or a line is added below the
    // section's header (below a header appended at the end when the file has none). A value the
    // entry already has leaves its line as the player spelt it. Returns false, changing
    // nothing, when the file is broken or refused, or when the names or the value would not stay
    // one line read back as written (a line end or NUL, blanks around them, "=" in the
    // Ident, a Section with a bracket).
    bool WriteString(std::string_view Section, std::string_view Ident, std::string_view Value);
    bool WriteInteger(std::string_view Section, std::string_view Ident, int Value);
    bool WriteBool(std::string_view Section, std::string_view Ident, bool Value);

    // Forgets every entry, so that a broken file may be replaced whole by the next UpdateFile.
    // A refused file stays refused.
    void Clear();

    // Puts the text in memory in place of the file at once: written in full to a file of its own
    // beside it, flushed to the disk and renamed over it, so that a crash or a full disk never
    // leaves half a file. The new file keeps the old one's permissions (0600 for a new one, in a
    // folder made private with MakePrivateFolder), and a symbolic link to it stays a link.
    // Nothing is written when nothing changed since the file was read or saved, nor over a file
    // that is broken (unless cleared), refused, or write-protected by the player. Returns false
    // when the changes were not saved.
    bool UpdateFile();

private:
    // One line of the text as the format reads it.
    struct TLine {
        enum TKind { lkBlank, lkSection, lkEntry };
        TKind Kind = lkBlank;
        std::size_t Begin = 0; // where the line starts in the text
        std::size_t End = 0;   // where its content ends, before "\n" or "\r\n"
        std::size_t Next = 0;  // where the next line starts
        std::string Name;      // the section's name, or the entry's Ident
        std::string Value;
        std::string Section; // the section it is in
    };

    void Parse();
    const TLine* Entry(std::string_view Section, std::string_view Ident) const;

    std::string fileName_;
    TIniFileState state_ = ifRefused;
    bool writable_ = false; // the text may replace the file
    bool modified_ = false;
    mode_t mode_ = 0600;
    std::string text_;
    std::vector<TLine> lines_;
};
