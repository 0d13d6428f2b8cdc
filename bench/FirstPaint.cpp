// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "FirstPaint.h"

#include "FontTime.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long long Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// The process's peak resident set so far, from the kernel's own account.
long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// The process's resident set now, read with plain system calls: the second number of
// /proc/self/statm, in pages.
long ResidentKilobytes() {
    const int file = open("/proc/self/statm", O_RDONLY);
    if (file < 0) {
        return -1;
    }
    char text[128] = {};
    const ssize_t got = read(file, text, sizeof text - 1);
    close(file);
    long size = 0;
    long resident = 0;
    if (got <= 0 || std::sscanf(text, "%ld %ld", &size, &resident) != 2) {
        return -1;
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The process's memory map with each mapping's resident size, for bench/memory.sh.
void CopyMemoryMap(const char* path) {
    std::ifstream map("/proc/self/smaps");
    std::ofstream copy(path);
    copy << map.rdbuf();
}

} // namespace

StartupPhases::StartupPhases() : memory_(std::getenv("QUORVEL_PHASE_MEMORY") != nullptr) {
    if (memory_) {
        (void)ResidentKilobytes(); // its own code paged in before the first mark counts
    }
}

void StartupPhases::Mark(const char* name) {
    if (count_ < moments_.size()) {
        moments_[count_++] = {name, Nanoseconds(CLOCK_MONOTONIC), FontNanoseconds(),
                              memory_ ? ResidentKilobytes() : -1};
    }
}

void StartupPhases::Print() const {
    for (std::size_t i = 0; i < count_; ++i) {
        std::printf("phase %s %lld %lld %ld\n", moments_[i].name, moments_[i].at, moments_[i].fonts,
                    moments_[i].resident);
    }
}

FirstPaintProbe::FirstPaintProbe(QWidget& window, StartupPhases* phases)
    : window_(window), phases_(phases) {
    QCoreApplication::instance()->installEventFilter(this);
}

// The probe may outlive the application whose start-up it watched.
FirstPaintProbe::~FirstPaintProbe() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (!shown_ && event->type() == QEvent::Show && watched == &window_) {
        shown_ = true;
        if (phases_ != nullptr) {
            phases_->Mark("shown");
        }
    }
    if (painted_ || event->type() != QEvent::Paint) {
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    painted_ = true;
    if (phases_ != nullptr) {
        phases_->Mark("painting");
    }
    QCoreApplication::instance()->removeEventFilter(this);
    // The paint and the flush of the frame run inside the event being delivered now; a
    // zero timer fires once that has returned to the event loop.
    QTimer::singleShot(0, this, &FirstPaintProbe::Report);
    return false;
}

void FirstPaintProbe::Report() {
    const long long at = Nanoseconds(CLOCK_MONOTONIC);
    const long long cpu = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    const long long fonts = FontNanoseconds();
    const long peak = PeakResidentKilobytes();
    if (phases_ != nullptr) {
        phases_->Print();
    }
    if (const char* path = std::getenv("QUORVEL_FIRST_FRAME_MAP")) {
        CopyMemoryMap(path);
    }
    if (const char* path = std::getenv("QUORVEL_FIRST_FRAME_GRAB")) {
        window_.grab().save(QString::fromLocal8Bit(path));
    }
    std::printf("first-frame %lld %lld %ld %lld\n", at, cpu, peak, fonts);
    std::fflush(stdout);
    // For a profile of the start-up alone (perf record): what follows the frame left out.
    if (std::getenv("QUORVEL_FIRST_FRAME_EXIT") != nullptr) {
        _exit(0);
    }
    QCoreApplication::quit();
}
