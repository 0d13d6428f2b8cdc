// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "app/Startup.h"

#include "AppId.h"
#include "ui/Settings.h"
#include "ui/Unit2.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"
#include "vcl/Translations.h"

int RunQuorvel(const TStartOptions& options, const std::function<void(TForm2&)>& onCreated) {
    TApplication application(options.ToolkitArguments);
    if (options.Translations != nullptr) {
        options.Translations->Install();
    }
    try {
        Application->Initialize();
        Application->SetTitle("Quorvel");
        Application->SetDesktopFileName(appId);
        Application->CreateForm(Form2);
        // Before the window is first shown, so that its first frame already has the marks. The
        // command line's choice spares reading the file.
        Form2->SetColourMarks(options.ColourMarks ? *options.ColourMarks
                                                  : ReadSettings().ColourMarks);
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
