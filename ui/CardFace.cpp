#include <string>

#include "model/Card.h"
#include "model/Palette.h"
#include "vcl/ExtCtrls.h"

namespace {

constexpr int liftPixels = 32;

} // namespace

// A face is a solid block of the card's colour with its number centred in large type. It is
// painted whole on every call, so a card never shows a stale picture.
void TCard::Draw() {
    if (!InHand) {
        Image->SetVisible(false);
        return;
    }
    Image->SetLeft(HomeLeft);
    Image->SetTop(Selected ? HomeTop - liftPixels : HomeTop);
    const int w = Image->Width();
    const int h = Image->Height();

    TCanvas* canvas = Image->Canvas();
    const TColor face = CardFaceColor(ColorIndex);
    canvas->Brush.Color = face;
    canvas->Pen.Color = face;
    canvas->Rectangle(0, 0, w, h);

    canvas->Font.Color = CardTextColor(ColorIndex);
    canvas->Font.Height = h / 2;
    canvas->Font.Name = "Times New Roman";
    const std::string number = std::to_string(Number);
    const int tw = canvas->TextWidth(number);
    const int th = canvas->TextHeight(number);
    canvas->TextOut((w - tw) / 2, (h - th) / 2, number);

    Image->SetVisible(true);
}
