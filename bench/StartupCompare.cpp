// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Runs the game's start-up harness, the bare Qt harness and the raw-Qt frame in turn, on the
// offscreen platform, and compares the game's medians with each of the other two. Each run is timed
// from just before the fork to the moment the harness reports its first frame (both read
// CLOCK_MONOTONIC, which is system-wide), so the figure covers exec, dynamic linking, the toolkit's
// start, the window and its first paint. The harness also reports its CPU time by then, which other
// processes on a busy machine disturb less, and its peak resident memory (VmHWM). The order rotates
// (game, bare, raw; bare, raw, game; ...), and each triple runs back to back, so that a drift of
// the machine falls on all. Both read their configuration from a private folder, never the
// tester's: the game finds a settings file there with the colour marks off, which it reads as every
// start with one does; given "no-settings" after the number of runs, the folder stays empty, as on
// a first start.
//
// Each harness also marks the phases of its start-up as they pass (FirstPaint.h), and the driver
// prints the median of each phase in each harness after the totals: where the game spends more
// than the same frame drawn with plain Qt. A phase a harness does not have takes it no time.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The phases of a start-up, in the order they pass, each by the mark that ends it (FirstPaint.h)
// and what it holds; the last ends with the first frame.
struct Phase {
    const char* mark;
    const char* holds;
};
constexpr std::array<Phase, 10> phases{{
    {"main", "exec, dynamic loading, static set-up"},
    {"languages", "the player's languages, catalogue search"},
    {"application", "the application object"},
    {"language", "the language installed"},
    {"window", "the window and its controls built"},
    {"settings", "settings read and applied"},
    {"ready", "the window icon put off"},
    {"shown", "show: style, polish, layout"},
    {"painting", "up to the first paint event"},
    {"first-frame", "the first frame painted, flushed"},
}};

// A phase's wall time, and of it the font work (FontTime.h).
struct PhaseTime {
    double milliseconds = 0;
    double fontMilliseconds = 0;
};

struct Sample {
    double wallMilliseconds;
    double cpuMilliseconds;
    double peakKilobytes;
    double fontMilliseconds;
    std::array<PhaseTime, phases.size()> phaseTimes;
};

// Each phase's length from the harness's "phase <mark> <ns> <font ns>" lines, the first from the
// spawn and the last to the first frame.
std::array<PhaseTime, phases.size()> PhaseTimes(const std::string& output, long long spawned,
                                                long long frame, long long frameFonts) {
    std::array<PhaseTime, phases.size()> times{};
    long long previous = spawned;
    long long previousFonts = 0;
    for (std::size_t i = 0; i < phases.size(); ++i) {
        long long at = -1;
        long long fonts = 0;
        if (i + 1 == phases.size()) {
            at = frame;
            fonts = frameFonts;
        }
        const std::string tag = std::string("\nphase ") + phases[i].mark + " ";
        if (const std::size_t line = ("\n" + output).find(tag); line != std::string::npos) {
            std::istringstream(output.substr(line + tag.size() - 1)) >> at >> fonts;
        }
        if (at >= previous) {
            times[i] = {static_cast<double>(at - previous) / 1e6,
                        static_cast<double>(fonts - previousFonts) / 1e6};
            previous = at;
            previousFonts = fonts;
        }
    }
    return times;
}

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

std::optional<Sample> RunOnce(const std::string& path) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    const long long spawned = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        // Both streams come back to the driver, which shows them only when a run fails.
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d:\n%s\n", path.c_str(), status,
                     output.c_str());
        return std::nullopt;
    }
    const std::size_t line = output.find("first-frame ");
    std::istringstream report(output.substr(line == std::string::npos ? output.size() : line));
    std::string tag;
    long long at = 0;
    long long cpu = 0;
    long peak = 0;
    long long fonts = 0;
    if (!(report >> tag >> at >> cpu >> peak >> fonts)) {
        std::fprintf(stderr, "%s reported no first frame:\n%s\n", path.c_str(), output.c_str());
        return std::nullopt;
    }
    return Sample{static_cast<double>(at - spawned) / 1e6, static_cast<double>(cpu) / 1e6,
                  static_cast<double>(peak), static_cast<double>(fonts) / 1e6,
                  PhaseTimes(output, spawned, at, fonts)};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Series {
    const char* name;
    std::string path;
    std::vector<Sample> samples;

    bool Run(bool counted) {
        const std::optional<Sample> sample = RunOnce(path);
        if (sample && counted) {
            samples.push_back(*sample);
        }
        return sample.has_value();
    }

    std::vector<double> Values(double Sample::*field) const {
        std::vector<double> values;
        for (const Sample& sample : samples) {
            values.push_back(sample.*field);
        }
        return values;
    }

    double MedianOf(double Sample::*field) const { return Median(Values(field)); }

    // The median of a phase's time less its font work, or of its font work alone.
    double MedianOfPhase(std::size_t phase, bool fonts) const {
        std::vector<double> values;
        for (const Sample& sample : samples) {
            const PhaseTime& time = sample.phaseTimes[phase];
            values.push_back(fonts ? time.fontMilliseconds
                                   : time.milliseconds - time.fontMilliseconds);
        }
        return Median(values);
    }
};

// The median over the back-to-back runs of the game's figure over a floor's.
double PairedRatio(const Series& game, const Series& floor, double Sample::*field) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < game.samples.size(); ++i) {
        ratios.push_back(game.samples[i].*field / floor.samples[i].*field);
    }
    return Median(ratios);
}

} // namespace

// A configuration folder of the measurement's own, removed when it ends.
class PrivateConfig {
public:
    explicit PrivateConfig(bool withSettings) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvel-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        folder_ = pattern;
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        if (withSettings) {
            std::filesystem::create_directory(folder_ / "quorvel");
            std::ofstream(folder_ / "quorvel" / "Quorvel.conf") << "[General]\nColourMarks=false\n";
        }
    }
    ~PrivateConfig() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PrivateConfig(const PrivateConfig&) = delete;
    PrivateConfig& operator=(const PrivateConfig&) = delete;

private:
    std::filesystem::path folder_;
};

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 60;
    const bool withSettings = argc <= 2 || std::string(argv[2]) != "no-settings";
    if (runs < 1 || (argc > 2 && withSettings)) {
        std::fprintf(stderr, "usage: %s [runs of each, default 60 [no-settings]]\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const PrivateConfig config(withSettings);
    const std::filesystem::path here =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Series game{"quorvel", (here / "startup-quorvel").string(), {}};
    Series bare{"bare Qt", (here / "startup-bare").string(), {}};
    Series raw{"raw-Qt frame", (here / "startup-raw").string(), {}};
    const std::array<Series*, 3> all{&game, &bare, &raw};

    // One uncounted run of each warms the page cache and fontconfig's caches.
    for (Series* series : all) {
        if (!series->Run(false)) {
            return 1;
        }
    }
    for (int i = 0; i < runs; ++i) {
        for (std::size_t j = 0; j < all.size(); ++j) {
            if (!all[(i + j) % all.size()]->Run(true)) {
                return 1;
            }
        }
    }

    std::printf("start-up to the first frame, offscreen platform, %d runs of each, rotated, %s\n",
                runs,
                withSettings ? "a settings file with the colour marks off" : "no settings file");
    std::printf("%-30s %12s %12s %12s\n", "median", "wall ms", "CPU ms", "peak RSS kB");
    for (const Series* series : all) {
        std::printf("%-30s %12.2f %12.2f %12.0f\n", series->name,
                    series->MedianOf(&Sample::wallMilliseconds),
                    series->MedianOf(&Sample::cpuMilliseconds),
                    series->MedianOf(&Sample::peakKilobytes));
    }
    for (const Series* floor : {&bare, &raw}) {
        const std::string ratio = std::string("quorvel / ") + floor->name;
        std::printf(
            "%-30s %12.3f %12.3f %12.3f\n", (ratio + ", medians").c_str(),
            game.MedianOf(&Sample::wallMilliseconds) / floor->MedianOf(&Sample::wallMilliseconds),
            game.MedianOf(&Sample::cpuMilliseconds) / floor->MedianOf(&Sample::cpuMilliseconds),
            game.MedianOf(&Sample::peakKilobytes) / floor->MedianOf(&Sample::peakKilobytes));
        std::printf("%-30s %12.3f %12.3f %12.3f\n", (ratio + ", runs").c_str(),
                    PairedRatio(game, *floor, &Sample::wallMilliseconds),
                    PairedRatio(game, *floor, &Sample::cpuMilliseconds),
                    PairedRatio(game, *floor, &Sample::peakKilobytes));
    }

    // The font work counts apart, as the harnesses do it in different phases (the game
    // measures its faces' fonts as it builds the window, the plain-Qt frame as it paints).
    std::printf("\nwall ms by phase, font work apart, median of each (the medians need not add up "
                "to the total's)\n");
    std::printf("%-42s %9s %9s %9s %9s\n", "phase", game.name, "raw Qt", bare.name, "q - raw");
    const auto row = [&](const char* holds, const std::function<double(const Series&)>& median) {
        const double ours = median(game);
        const double plain = median(raw);
        std::printf("%-42s %9.2f %9.2f %9.2f %+9.2f\n", holds, ours, plain, median(bare),
                    ours - plain);
    };
    for (std::size_t i = 0; i < phases.size(); ++i) {
        row(phases[i].holds, [i](const Series& series) { return series.MedianOfPhase(i, false); });
    }
    row("font work (fontconfig, FreeType, HarfBuzz)",
        [](const Series& series) { return series.MedianOf(&Sample::fontMilliseconds); });
    row("the first frame",
        [](const Series& series) { return series.MedianOf(&Sample::wallMilliseconds); });
    return 0;
}
