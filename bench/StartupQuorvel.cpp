#include "FirstPaint.h"
#include "ui/Unit2.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

// The game's start-up exactly as app/main.cpp runs it, stopped after the main window's first
// frame. The shipped program has no such switch; this harness links the same libraries.
int main() {
    TApplication application;
    try {
        Application->Initialize();
        Application->SetTitle("Quorvel");
        Application->CreateForm(Form2);
        const FirstPaintProbe probe(*Form2->Handle());
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(exception);
    } catch (...) {
        Application->ShowException(Exception(""));
    }
    return 0;
}
