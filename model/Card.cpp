#include "model/Card.h"

#include "model/Random.h"
#include "vcl/ExtCtrls.h"

namespace {

constexpr int colorCount = 8;
constexpr int highestNumber = 10;

} // namespace

TCard::TCard(TImage* image, int color, int number)
    : ColorIndex(color < 0 ? RandomBelow(colorCount) : color),
      Number(number < 0 ? RandomBelow(highestNumber) + 1 : number), Image(image),
      HomeLeft(image->Left()), HomeTop(image->Top()), Selected(false), InHand(true) {
    Draw();
}

void TCard::Redeal() {
    ColorIndex = RandomBelow(colorCount);
    Number = RandomBelow(highestNumber) + 1;
    Selected = false;
    InHand = true;
    Draw();
}
