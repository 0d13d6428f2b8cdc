#pragma once

#include <memory>

#include "Controls.h"

class ImageWidget;

// An image control: shows its picture 1:1 and opaque at its position. It holds no picture
// until its canvas is first used; the picture is then made at the control's size, white.
class TImage : public TControl {
public:
    explicit TImage(TForm* Owner);
    ~TImage() override;

    TCanvas* Canvas();

private:
    ImageWidget& Widget() const;

    std::unique_ptr<TCanvas> canvas_;
};
