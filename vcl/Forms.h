// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes.h"
#include "Graphics.h"
#include "SysUtils.h"

class QWidget;
class TActionWatcher;
class TBitBtn;
class TPopupMenu;
class FormWindow;
class KeyPreviewFilter;

// A top-level window. Its Caption is exactly the title bar's text. Controls sit at fixed
// positions in its client area, which scrolls once the window is smaller than they need.
class TForm : public TComponent {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetColor(TColor color);
    void SetFont(const TFont& font);
    // Position and outer size of the window, frame included.
    void SetBounds(int left, int top, int width, int height);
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

private:
    friend class FormWindow;
    friend class KeyPreviewFilter;
    void DoShow();
    void DoClose();
    // Each returns true when the key was consumed.
    bool DoKeyDown(unsigned short& key, TShiftState shift);
    bool DoKeyPress(char32_t& key);

    std::unique_ptr<FormWindow> window_;
    std::unique_ptr<KeyPreviewFilter> keyPreviewFilter_;
    TBitBtn* defaultButton_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    bool keyPreview_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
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
