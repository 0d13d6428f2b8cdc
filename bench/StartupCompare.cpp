// Runs the game's start-up harness and the bare Qt harness in turn, on the offscreen platform,
// and compares their medians. Each run is timed from just before the fork to the moment the
// harness reports its first frame (both read CLOCK_MONOTONIC, which is system-wide), so the
// figure covers exec, dynamic linking, the toolkit's start, the window and its first paint.
// The peak resident memory is the harness's own VmHWM at that moment. The order alternates
// game-bare, bare-game, so that a drift of the machine falls on both alike.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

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
    long peak = 0;
    if (!(report >> tag >> at >> peak)) {
        std::fprintf(stderr, "%s reported no first frame: %s\n", path.c_str(), output.c_str());
        return std::nullopt;
    }
    return Sample{static_cast<double>(at - spawned) / 1e6, peak};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Series {
    const char* name;
    std::string path;
    std::vector<double> milliseconds;
    std::vector<double> peakKilobytes;

    bool Run(bool counted) {
        const std::optional<Sample> sample = RunOnce(path);
        if (!sample) {
            return false;
        }
        if (counted) {
            milliseconds.push_back(sample->milliseconds);
            peakKilobytes.push_back(static_cast<double>(sample->peakKilobytes));
        }
        return true;
    }
};

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 40;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [runs of each, default 40]\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::filesystem::path here =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Series game{"quorvel", (here / "startup-quorvel").string(), {}, {}};
    Series bare{"bare Qt", (here / "startup-bare").string(), {}, {}};

    // One uncounted run of each warms the page cache and fontconfig's caches.
    if (!game.Run(false) || !bare.Run(false)) {
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        Series& first = i % 2 == 0 ? game : bare;
        Series& second = i % 2 == 0 ? bare : game;
        if (!first.Run(true) || !second.Run(true)) {
            return 1;
        }
    }

    std::printf("start-up to first frame, offscreen, %d runs of each, alternated\n", runs);
    std::printf("%-10s %12s %12s %12s %16s\n", "", "median ms", "min ms", "max ms", "peak RSS kB");
    for (const Series* series : {&game, &bare}) {
        std::printf("%-10s %12.2f %12.2f %12.2f %16.0f\n", series->name,
                    Median(series->milliseconds),
                    *std::min_element(series->milliseconds.begin(), series->milliseconds.end()),
                    *std::max_element(series->milliseconds.begin(), series->milliseconds.end()),
                    Median(series->peakKilobytes));
    }
    std::printf("%-10s %12.3f %12s %12s %16.3f\n", "ratio",
                Median(game.milliseconds) / Median(bare.milliseconds), "", "",
                Median(game.peakKilobytes) / Median(bare.peakKilobytes));
    return 0;
}
