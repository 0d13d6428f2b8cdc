// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "app/Startup.h"

#include "AppId.h"
#include "ui/KeptGameFile.h"
#include "ui/Settings.h"
#include "ui/Unit2.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"
#include "vcl/Translations.h"

int RunQuorvel(const TStartOptions& options, const std::function<void(TForm2&)>& onCreated,
               const std::function<void(const char*)>& onStep) {
    const auto done = [&onStep](const char* step) {
        if (onStep) {
            onStep(step);
        }
    };
    TApplication application(options.ToolkitArguments);
    done("application");
    if (options.Translations != nullptr) {
        options.Translations->Install();
    }
    done("language");
    try {
        Application->Initialize();
        Application->SetTitle("Quorvel");
        Application->SetDesktopFileName(appId);
        Application->CreateForm(Form2);
        done("window");
        // Before the window is first shown, so that its first frame already has the marks and
        // the zoom. The command line's choice of marks wins over the file's.
        const TSettings settings = ReadSettings();
        Form2->SetColourMarks(options.ColourMarks.value_or(settings.ColourMarks));
        Form2->SetZoom(settings.Zoom / 100.0);
        Form2->SetFitToWindow(settings.FitToWindow);
        Form2->SetScoreInWindow(settings.ScoreInWindow);
        // The kept game, read only with the setting on, is the first frame's table too.
        StartKeptGame(*Form2, settings.ContinueGame);
        done("settings");
        Application->SetIcon("MAINICON");
        if (onCreated) {
            onCreated(*Form2);
        }
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
    } catch (...) {
        Application->ShowException(Exception(""));
    }
    return 0;
}
