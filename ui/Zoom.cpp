// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/Zoom.h"

#include <algorithm>
#include <cmath>

#include "ui/Settings.h"
#include "ui/Unit2.h"

namespace {

// Zooms reached by fitting or by a small screen lie between the steps: a hundredth keeps them
// apart from the step they are rounded near.
constexpr double tolerance = 0.005;

double Zoom(int percent) {
    return percent / 100.0;
}

// Sets a step and keeps it; the window follows unless it is maximised. Only what changed is
// written; a file that cannot be written leaves the choice for this run alone.
void ZoomTo(TForm2& form, int percent) {
    const bool fitting = form.FitToWindow();
    if (!fitting && std::abs(form.Zoom() - Zoom(percent)) < tolerance) {
        return;
    }
    form.SetZoom(Zoom(percent));
    form.SetFitToWindow(false);
    SaveZoom(percent);
    if (fitting) {
        SaveFitToWindow(false);
    }
}

} // namespace

bool IsZoomStep(int percent) {
    return std::find(zoomSteps.begin(), zoomSteps.end(), percent) != zoomSteps.end();
}

namespace {

// The first step above the table's zoom that the screen allows in full; 0 at the top step. The
// actual size may be out of reach (a screen too small for it) where a step above it is not.
int StepAbove(const TForm2& form) {
    for (const int step : zoomSteps) {
        if (Zoom(step) > form.Zoom() + tolerance &&
            form.AllowedZoom(Zoom(step)) >= Zoom(step) - tolerance) {
            return step;
        }
    }
    return 0;
}

} // namespace

bool CanZoomIn(const TForm2& form) {
    return StepAbove(form) != 0;
}

void ZoomIn(TForm2& form) {
    if (const int step = StepAbove(form); step != 0) {
        ZoomTo(form, step);
    }
}

void ZoomOut(TForm2& form) {
    for (auto step = zoomSteps.rbegin(); step != zoomSteps.rend(); ++step) {
        if (Zoom(*step) < form.Zoom() - tolerance) {
            ZoomTo(form, *step);
            return;
        }
    }
}

void ActualSize(TForm2& form) {
    ZoomTo(form, zoomSteps.front());
}

void FitTableToWindow(TForm2& form, bool on) {
    if (on != form.FitToWindow()) {
        form.SetFitToWindow(on);
        SaveFitToWindow(on);
    }
}
