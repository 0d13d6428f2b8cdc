#include "AppId.h"
#include "ui/Unit2.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

// The program takes no command-line arguments and reads no settings.
int main() {
    TApplication application;
    try {
        Application->Initialize();
        Application->SetTitle("Quorvel");
        Application->SetDesktopFileName(appId);
        Application->SetIcon("MAINICON");
        Application->CreateForm(Form2);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
    } catch (...) {
        Application->ShowException(Exception(""));
    }
    return 0;
}
