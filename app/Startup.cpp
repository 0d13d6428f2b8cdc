// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "app/Startup.h"

#include "AppId.h"
#include "ui/Unit2.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

int RunQuorvel(std::vector<std::string> toolkitArguments,
               const std::function<void(TForm2&)>& onCreated) {
    TApplication application(std::move(toolkitArguments));
    try {
        Application->Initialize();
        Application->SetTitle("Quorvel");
        Application->SetDesktopFileName(appId);
        Application->CreateForm(Form2);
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
