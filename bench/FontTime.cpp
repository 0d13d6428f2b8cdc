// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "FontTime.h"

#include <dlfcn.h>

#include <ctime>

// The toolkit's font work, timed where it calls the font libraries: each harness defines the
// entry points of fontconfig, FreeType and HarfBuzz that cost time (finding, matching and
// sorting faces, opening them, loading, rendering and shaping glyphs) and exports them, so that
// the toolkit's calls reach these first (an executable's symbols come first in the lookup), and
// each passes the call on to the library's own. The libraries' calls within themselves do not
// come here. The arguments are declared by their machine types only: no header of the font
// libraries is needed to build the harnesses.
namespace {

long long spent = 0;
int depth = 0;

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Counts the time of the outermost call only, where one timed call makes another.
class Timing {
public:
    Timing() : start_(depth++ == 0 ? Now() : 0) {}
    ~Timing() {
        if (--depth == 0) {
            spent += Now() - start_;
        }
    }
    Timing(const Timing&) = delete;
    Timing& operator=(const Timing&) = delete;

private:
    long long start_;
};

template <typename Function> Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

template <typename Result, typename... Arguments>
Result Timed(Result (*real)(Arguments...), Arguments... arguments) {
    const Timing timing;
    return real(arguments...);
}

using P = void*;

} // namespace

long long FontNanoseconds() {
    return spent;
}

extern "C" {

// fontconfig: its start (configuration, caches), listing, substitution, matching and sorting.
int FcInit() {
    static auto* const real = Real<int()>("FcInit");
    return Timed(real);
}
P FcConfigGetCurrent() {
    static auto* const real = Real<P()>("FcConfigGetCurrent");
    return Timed(real);
}
P FcFontList(P config, P pattern, P objects) {
    static auto* const real = Real<P(P, P, P)>("FcFontList");
    return Timed(real, config, pattern, objects);
}
int FcConfigSubstitute(P config, P pattern, int kind) {
    static auto* const real = Real<int(P, P, int)>("FcConfigSubstitute");
    return Timed(real, config, pattern, kind);
}
void FcDefaultSubstitute(P pattern) {
    static auto* const real = Real<void(P)>("FcDefaultSubstitute");
    Timed(real, pattern);
}
P FcFontMatch(P config, P pattern, P result) {
    static auto* const real = Real<P(P, P, P)>("FcFontMatch");
    return Timed(real, config, pattern, result);
}
P FcFontSort(P config, P pattern, int trim, P charsets, P result) {
    static auto* const real = Real<P(P, P, int, P, P)>("FcFontSort");
    return Timed(real, config, pattern, trim, charsets, result);
}
P FcFreeTypeQueryFace(P face, const unsigned char* file, unsigned int id, P blanks) {
    static auto* const real =
        Real<P(P, const unsigned char*, unsigned int, P)>("FcFreeTypeQueryFace");
    return Timed(real, face, file, id, blanks);
}

// FreeType: opening faces, sizing them, loading and rendering glyphs, reading their tables.
int FT_Init_FreeType(P library) {
    static auto* const real = Real<int(P)>("FT_Init_FreeType");
    return Timed(real, library);
}
int FT_New_Face(P library, const char* file, long index, P face) {
    static auto* const real = Real<int(P, const char*, long, P)>("FT_New_Face");
    return Timed(real, library, file, index, face);
}
int FT_New_Memory_Face(P library, const unsigned char* data, long size, long index, P face) {
    static auto* const real =
        Real<int(P, const unsigned char*, long, long, P)>("FT_New_Memory_Face");
    return Timed(real, library, data, size, index, face);
}
int FT_Set_Char_Size(P face, long width, long height, unsigned int x, unsigned int y) {
    static auto* const real =
        Real<int(P, long, long, unsigned int, unsigned int)>("FT_Set_Char_Size");
    return Timed(real, face, width, height, x, y);
}
int FT_Load_Glyph(P face, unsigned int glyph, int flags) {
    static auto* const real = Real<int(P, unsigned int, int)>("FT_Load_Glyph");
    return Timed(real, face, glyph, flags);
}
int FT_Render_Glyph(P slot, int mode) {
    static auto* const real = Real<int(P, int)>("FT_Render_Glyph");
    return Timed(real, slot, mode);
}
int FT_Load_Sfnt_Table(P face, unsigned long tag, long offset, P buffer, P length) {
    static auto* const real = Real<int(P, unsigned long, long, P, P)>("FT_Load_Sfnt_Table");
    return Timed(real, face, tag, offset, buffer, length);
}

// HarfBuzz: shaping a run of text.
int hb_shape_full(P font, P buffer, const void* features, unsigned int count,
                  const char* const* shapers) {
    static auto* const real =
        Real<int(P, P, const void*, unsigned int, const char* const*)>("hb_shape_full");
    return Timed(real, font, buffer, features, count, shapers);
}

} // extern "C"
