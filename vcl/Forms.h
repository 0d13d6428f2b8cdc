// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes.h"
#include "Graphics.h"
#include "SysUtils.h"

class QRect;
class QWidget;
class TActionWatcher;
class TBitBtn;
class TPopupMenu;
class FormWindow;
class FormInputRouter;

// The frame a form's designed outer size allows for (SetBounds): borders of 8 pixels and a
// 31-pixel caption.
inline constexpr int designedFrameWidth = 16;
inline constexpr int designedFrameHeight = 39;

// A top-level window. Its Caption is exactly the title bar's text. Controls sit at fixed
// positions in its client area, which scrolls once the window is smaller than they need.
//
// The whole client area can be zoomed: every control's place and size, its text and glyphs, and
// the pictures of its images, which are drawn in the image's designed pixels on as many pixels as
// it covers, so that they stay sharp. At a zoom of 1 the window is exactly as designed. The zoom,
// the fitting and the window's place on its screen are defined in FormZoom.cpp.
class TForm : public TComponent {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetFont(const TFont& font);
    // Position and outer size of the window, frame included, as designed: the client area's
    // designed size is the outer size less the frame it allows for. Set it before the window is
    // first shown; the window is then shown at that place, or, where that would leave part of it
    // off its screen's free area (the screen less its panels), moved just enough to fit, and where
    // it cannot fit even so, at the largest zoom that lets it.
    void SetBounds(int left, int top, int width, int height);

    // The zoom in effect: 1 as designed.
    double Zoom() const { return scale_; }
    // Zooms the client area and resizes the window with it (a maximised window keeps its size),
    // moving it where needed to keep it on its screen. The zoom is AllowedZoom(zoom), and what
    // the zoom asked for allows is worked out again once the window is framed. While the form
    // fits to its window, the zoom is kept for when it stops.
    void SetZoom(double zoom);
    // The largest zoom at which the whole window, frame included, fits its screen's free area;
    // for a form without designed bounds, no limit but the layer's own.
    double LargestZoom() const;
    // Above the actual size, the client area may be zoomed beyond LargestZoom() up to this zoom
    // (none by default): the window then takes the whole free area and scrolls.
    void SetZoomBeyondWindow(double zoom) { zoomBeyondWindow_ = zoom; }
    // What SetZoom makes of a zoom on the window's screen: the zoom itself where the window
    // fits, or, above the actual size, up to the zoom beyond the window; else LargestZoom().
    double AllowedZoom(double zoom) const;
    // While on, the zoom follows the window's size: the designed client area is zoomed to the
    // largest size that fits the window and centred in it, whenever the window is resized or
    // maximised. Off, the controls keep their places at the zoom set (centred in a larger
    // window once the form has fitted it), and the client area scrolls once the window is
    // smaller than they need.
    bool FitToWindow() const { return fit_; }
    void SetFitToWindow(bool on);
    // Takes the room the controls need afresh, for a control made or freed once the window is
    // up: the client area scrolls once the window is smaller than that.
    void UpdateExtent();
    // Scrolls a window smaller than its client area just enough to show a rectangle of the
    // designed client area, as much of it as the window has room for, from its top-left.
    void ScrollInView(int left, int top, int width, int height);
    // Where a rectangle of the designed client area lies at the zoom in effect: for the layer's
    // controls.
    QRect ZoomedRect(int left, int top, int width, int height) const;
    // The pictures of large texts that the canvases of the form's images share.
    TTextPictures& TextPictures() { return textPictures_; }
    // Whether the pictures on the form's images name each colour by a mark as well, for whoever
    // draws them to read; off unless the form turns it on.
    bool ColourMarks() const { return colourMarks_; }
    // With KeyPreview, OnKeyDown sees the function keys, which type no character, and OnKeyPress
    // every typed character, before the focused control does. A letter of another script than
    // Latin comes as the character its key types on the keyboard's Latin layout, as shortcuts
    // are matched, so that letter keys stay in their places under any layout.
    void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
    bool KeyPreview() const { return keyPreview_; }

    // Enter without Shift, Ctrl or Alt clicks the default button while it is visible and
    // enabled; Enter is never a typed character.
    TBitBtn* DefaultButton() const { return defaultButton_; }
    void SetDefaultButton(TBitBtn* button) { defaultButton_ = button; }

    // The menu a right-click anywhere in the window opens at the pointer, and the Menu key or
    // Shift+F10 at the focused control; none by default. Not owned: a component of the form.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    void Show();
    void Hide();
    void Close();

    // Runs once, when the window is first shown, before its first paint.
    TNotifyEvent OnShow;
    // Runs once, when the form is freed, before any of its controls is destroyed.
    TNotifyEvent OnDestroy;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    // Told of each user action on the form, to tell a screen reader what it changed; not owned.
    TActionWatcher* ActionWatcher = nullptr;

    QWidget* Handle() const;
    QWidget* ClientArea() const;

protected:
    void BeforeDestruction() override;
    // For a form that offers colour marks; it redraws its pictures after a change.
    void StoreColourMarks(bool on) { colourMarks_ = on; }

private:
    friend class FormWindow;
    friend class FormInputRouter;
    void DoShow();
    void DoClose();
    // Places every control for the zoom in effect, which it first works out when fitting.
    void Relayout();
    // Where the zoomed client area begins: centred in a window larger than it, once the form
    // has fitted its window; else at the corner, as designed.
    TPoint CentredOrigin() const;
    // The window at the size of the zoomed client area, unless maximised, and on its screen.
    void ResizeToZoom();
    // Moves the window just enough to lie wholly in its screen's free area, where it can.
    void KeepOnScreen();
    // Once the window system has first framed the window, sizes and places it for that frame.
    void FollowFrame();
    // Before the window is first shown: the window sized for the zoom and put on its screen.
    void PlaceForFirstShow();
    // Each returns true when the key was consumed.
    bool DoKeyDown(unsigned short& key, TShiftState shift);
    bool DoKeyPress(char32_t& key);

    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<FormInputRouter> inputRouter_;
    TBitBtn* defaultButton_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    TColor color_ = clBtnFace;
    TFont font_;
    bool hasFont_ = false;
    bool keyPreview_ = false;
    bool colourMarks_ = false;
    bool placed_ = false;    // put on its screen, just before it was first shown
    bool frameSeen_ = false; // sized for the frame the window system gave it
    bool shown_ = false;
    bool destroyed_ = false;

    // The client area as designed (none until SetBounds), and the part of it the controls need,
    // known once the window is first shown.
    int designedWidth_ = 0;
    int designedHeight_ = 0;
    int extentWidth_ = 0;
    int extentHeight_ = 0;
    double askedZoom_ = 1.0; // the zoom last asked for, which the screen may not allow
    double zoom_ = 1.0;      // the zoom set
    double scale_ = 1.0;     // the zoom in effect: zoom_, or the fitted one
    bool fit_ = false;
    bool centred_ = false; // the table centred in a window larger than it, since it was fitted
    double zoomBeyondWindow_ = 0;
    TPoint origin_; // where the zoomed client area begins: off the corner only when fitting
    TTextPictures textPictures_;
};

class QApplication;

// The program as a whole: owns the Qt application and the forms, runs the message loop, and
// shows errors in the standard box.
class TApplication : public TComponent {
public:
    // The toolkit is started with these arguments, the program's name first, and takes the
    // options of its own among them (-platform, -display, -style, ...). The platform otherwise
    // comes from the environment.
    explicit TApplication(std::vector<std::string> arguments = {"quorvel"});
    ~TApplication() override;

    void Initialize() {}
    std::string Title() const { return title_; }
    // The program's name on the desktop and the caption of error boxes; never a window title.
    // It is also the class of the program's windows, which a desktop entry's StartupWMClass
    // names so that the task bar groups them with the entry; set it before the first form.
    void SetTitle(const std::string& title);
    // The name of the program's desktop entry without ".desktop": the task bar takes the
    // program's name and icon from it.
    void SetDesktopFileName(const std::string& name);
    // The icon of every window: the pictures of the icon resource of that name, one per size,
    // compiled into the program under ":/icons/NAME/". A name without pictures changes nothing.
    // Set while the main form has not been shown yet, it comes with that form's first frame.
    void SetIcon(const std::string& name);

    // Creates a form owned by the application; the first one is the main form, created hidden.
    template <class T> void CreateForm(T*& reference) {
        reference = new T(this);
        AddForm(reference);
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and handles messages until it is closed.
    void Run();

    // A message box with a stop icon, the title as caption and the message as text; a full stop
    // is added unless the message is empty or ends in a character up to '.'.
    void ShowException(const Exception& exception);

private:
    void AddForm(TForm* form);

    // Qt keeps references to the argument count and vector for the application's lifetime, which
    // on Wayland outlasts this object, so they live beside it on the heap.
    struct Arguments {
        explicit Arguments(std::vector<std::string> values);
        std::vector<std::string> values;
        std::vector<char*> argv; // into values, ending in a null pointer
        int argc;
    };
    std::unique_ptr<Arguments> arguments_;
    std::unique_ptr<QApplication> qt_;
    std::string title_;
    TForm* mainForm_ = nullptr;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;

// The text the standard error box shows for a message.
std::string ExceptionText(const std::string& message);
