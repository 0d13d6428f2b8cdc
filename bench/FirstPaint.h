// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QEvent;
class QWidget;

// Stops a start-up at the first frame of a window. At the first paint of any of the window's
// widgets it lets that frame finish (every widget painted and the frame flushed to the window),
// then prints one line on standard output and ends the event loop:
//     first-frame <CLOCK_MONOTONIC ns> <CPU time of the process ns> <peak resident (VmHWM) kB>
// With QUORVEL_FIRST_FRAME_MAP set, it first copies the process's memory map (/proc/self/smaps)
// at that moment to the file it names.
class FirstPaintProbe : public QObject {
public:
    // The probe watches the whole application; window is the one whose frame counts.
    explicit FirstPaintProbe(const QWidget& window);
    ~FirstPaintProbe() override;
    FirstPaintProbe(const FirstPaintProbe&) = delete;
    FirstPaintProbe& operator=(const FirstPaintProbe&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Report();

    const QWidget& window_;
    bool painted_ = false;
};
