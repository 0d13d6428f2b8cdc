// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <array>
#include <cstddef>

class QEvent;
class QWidget;

// The moments a start-up passes, each named and read on CLOCK_MONOTONIC as it passes with the
// font work done by then (FontTime.h), kept in memory until the probe reports them with the
// first frame. Marking costs one clock read, so
// every harness marks alike whether or not anyone looks at the phases.
class StartupPhases {
public:
    // With QUORVEL_PHASE_MEMORY set (bench/memory.sh), each mark also reads the resident set,
    // which costs more than the clock and is left out of the timed runs.
    StartupPhases();

    // `name` is a literal: only the pointer is kept.
    void Mark(const char* name);

    // One line for each moment, in the order they were marked:
    //     phase <name> <CLOCK_MONOTONIC ns> <font work so far ns> <resident kB, or -1>
    void Print() const;

private:
    struct Moment {
        const char* name;
        long long at;
        long long fonts;
        long resident;
    };
    bool memory_;
    std::array<Moment, 16> moments_{};
    std::size_t count_ = 0;
};

// Stops a start-up at the first frame of a window. At the first paint of any of the window's
// widgets it lets that frame finish (every widget painted and the frame flushed to the window),
// then prints one line on standard output and ends the event loop:
//     first-frame <CLOCK_MONOTONIC ns> <CPU time of the process ns> <peak resident (VmHWM) kB>
//                 <font work ns>
// Before it come the lines of the harness's phases, where it gives them, with the probe's own
// two: the window's first show event ("shown": created, polished and laid out) and its first
// paint event ("painting"); the first frame's own time ends the last.
// With QUORVEL_FIRST_FRAME_MAP set, it first copies the process's memory map (/proc/self/smaps)
// at that moment to the file it names; with QUORVEL_FIRST_FRAME_GRAB set, it saves the window as
// it is drawn then to the picture it names (PNG), so that two builds' first frames can be
// compared pixel for pixel. With QUORVEL_FIRST_FRAME_EXIT set, the process ends right after the
// line, for a profile of the start-up alone.
class FirstPaintProbe : public QObject {
public:
    // The probe watches the whole application; window is the one whose frame counts.
    explicit FirstPaintProbe(QWidget& window, StartupPhases* phases = nullptr);
    ~FirstPaintProbe() override;
    FirstPaintProbe(const FirstPaintProbe&) = delete;
    FirstPaintProbe& operator=(const FirstPaintProbe&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Report();

    QWidget& window_;
    StartupPhases* phases_;
    bool shown_ = false;
    bool painted_ = false;
};
