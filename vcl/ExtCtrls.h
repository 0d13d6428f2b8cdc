// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <memory>

#include "Controls.h"

class ImageWidget;

// An image control: shows its picture 1:1 and opaque at its position. It holds no picture
// until its canvas is first used; the picture is then made at the control's size, white.
// The picture is kept at the pixel density of the screen the control is on, times the form's
// zoom, so that what is drawn in the control's own (designed) pixels stays sharp on scaled
// screens and zoomed forms.
class TImage : public TControl {
public:
    explicit TImage(TForm* Owner);
    ~TImage() override;

    TCanvas* Canvas();

    // Runs when the picture had to be made afresh, white, because the control is now shown at
    // another pixel density (its window moved to another screen, or its form was zoomed). Only
    // the owner of the drawing
    // knows what to paint, so the handler draws the picture again; it runs before the repaint
    // that shows it.
    TNotifyEvent OnRedraw;

    // What an assistive technology's press does: a click. A screen reader may first try a mouse
    // click (and a second one a pixel off), give up waiting for it and press instead, after which
    // the mouse clicks arrive too: so mouse clicks on this image within a second of a press are
    // taken for that press and dropped.
    void Press();

    // Placed and sized for the zoom, and its picture drawn afresh at once where the zoom changed
    // its density, so that the repaint the move asks for shows the new picture.
    void ApplyZoom(double zoom) override;

private:
    friend class ImageWidget;
    ImageWidget& Widget() const;
    void MakePicture();
    // The pixel density the picture is drawn at: the screen's times the form's zoom.
    double PictureRatio() const;
    // Ends the canvas's drawing in progress, before the picture is shown or made afresh.
    void FlushDrawing();
    // Called at paint time: remakes the picture when the density changed since it was made.
    void KeepPictureSharp();
    // True for a mouse click that comes right after a press.
    bool IsLateClickOfPress();

    std::chrono::steady_clock::time_point pressedAt_;
    bool pressPending_ = false;

    std::unique_ptr<TCanvas> canvas_;
};
