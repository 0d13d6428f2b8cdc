// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Table.h"
#include "model/Palette.h"

namespace {

// What the desktop's palette gives the window: a light one (the toolkit's own), a dark one as
// dark desktop themes have, and a high-contrast one, white on black.
QPalette Dark() {
    QPalette palette(QColor(53, 53, 53), QColor(53, 53, 53));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, Qt::white);
        palette.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    }
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

QPalette HighContrast() {
    QPalette palette(Qt::black, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, Qt::white);
        palette.setColor(QPalette::Disabled, role, QColor(0, 200, 0));
    }
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// A desktop's colour scheme: each role's colour while active (and inactive) and while disabled.
struct SchemeColour {
    QPalette::ColorRole role;
    QRgb active;
    QRgb disabled;
};

QPalette Scheme(std::initializer_list<SchemeColour> colours) {
    QPalette palette;
    for (const auto& [role, active, disabled] : colours) {
        palette.setColor(QPalette::Active, role, QColor::fromRgba(active));
        palette.setColor(QPalette::Inactive, role, QColor::fromRgba(active));
        palette.setColor(QPalette::Disabled, role, QColor::fromRgba(disabled));
    }
    return palette;
}

// Adwaita's dark variant as Qt's GTK 3 platform theme gives it (QT_QPA_PLATFORMTHEME=gtk3
// GTK_THEME=Adwaita:dark), read from Debian 12's qt6-gtk-platformtheme 6.4.2 under Xvfb; the
// plugin is not among the build's dependencies, so the suite gives its palette itself.
QPalette AdwaitaDark() {
    return Scheme({
        {QPalette::WindowText, 0xfff0f0f0, 0xff828282},
        {QPalette::Button, 0xff323232, 0xff323232},
        {QPalette::Light, 0xff4b4b4b, 0xff4b4b4b},
        {QPalette::Midlight, 0xff2a2a2a, 0xff2a2a2a},
        {QPalette::Dark, 0xff212121, 0xffbebebe},
        {QPalette::Mid, 0xff262626, 0xff262626},
        {QPalette::Text, 0xfff0f0f0, 0xff828282},
        {QPalette::BrightText, 0xff4b4b4b, 0xff4b4b4b},
        {QPalette::ButtonText, 0xfff0f0f0, 0xff828282},
        {QPalette::Base, 0xff242424, 0xff323232},
        {QPalette::Window, 0xff323232, 0xff323232},
        {QPalette::Shadow, 0xff191919, 0xff252525},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xfff0f0f0, 0xfff0f0f0},
        {QPalette::Link, 0xff308cc6, 0xff308cc6},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xff2b2b2b, 0xff2b2b2b},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0xfff0f0f0, 0xfff0f0f0},
    });
}

// qt6ct's colour scheme "darker", as its darker.conf in Debian 12's qt6ct 0.7 lists it.
QPalette Qt6ctDarker() {
    return Scheme({
        {QPalette::WindowText, 0xffffffff, 0xff808080},
        {QPalette::Button, 0xff424245, 0xff424245},
        {QPalette::Light, 0xff979797, 0xff979797},
        {QPalette::Midlight, 0xff5e5c5b, 0xff5e5c5b},
        {QPalette::Dark, 0xff302f2e, 0xff302f2e},
        {QPalette::Mid, 0xff4a4947, 0xff4a4947},
        {QPalette::Text, 0xffffffff, 0xff808080},
        {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xffffffff, 0xff808080},
        {QPalette::Base, 0xff3d3d3d, 0xff3d3d3d},
        {QPalette::Window, 0xff222020, 0xff222020},
        {QPalette::Shadow, 0xffe7e4e0, 0xffe7e4e0},
        {QPalette::Highlight, 0xff12608a, 0xff12608a},
        {QPalette::HighlightedText, 0xfff9f9f9, 0xff808080},
        {QPalette::Link, 0xff0986d3, 0xff0986d3},
        {QPalette::LinkVisited, 0xffa70b06, 0xffa70b06},
        {QPalette::AlternateBase, 0xff5c5b5a, 0xff5c5b5a},
        {QPalette::ToolTipBase, 0xff3f3f36, 0xff3f3f36},
        {QPalette::ToolTipText, 0xffffffff, 0xffffffff},
        {QPalette::PlaceholderText, 0x80ffffff, 0x80ffffff},
    });
}

struct PaletteCase {
    const char* name;
    QPalette (*palette)();
    // The toolkit's own palette, which the table was drawn for: there, with colour marks off,
    // the faces stay exactly as they always were.
    bool designed = false;
};

void PrintTo(const PaletteCase& palette, std::ostream* out) {
    *out << palette.name;
}

const PaletteCase palettes[] = {
    {"light", [] { return QApplication::palette(); }, true},
    {"dark", Dark},
    {"Adwaita dark", AdwaitaDark},
    {"qt6ct darker", Qt6ctDarker},
    {"high contrast", HighContrast},
};

// Gives the application a palette for as long as it lives, as a desktop theme would.
class PaletteGuard {
public:
    explicit PaletteGuard(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteGuard() { QApplication::setPalette(saved_); }
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

private:
    QPalette saved_;
};

double Contrast(QRgb a, QRgb b) {
    return ContrastRatio(QColor(a), QColor(b));
}

std::string Hex(QRgb color) {
    return QColor(color).name().toStdString();
}

class ContrastTest : public TableTest, public ::testing::WithParamInterface<PaletteCase> {
protected:
    QImage Client() const {
        return form->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// One of every colour: black, blue, lime, aqua, red; purple, yellow, white, black, blue.
const Hand player{{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}};
const Hand rival{{{5, 6}, {6, 7}, {7, 8}, {0, 9}, {1, 10}}};

// The edge of the focused OK button, read inward from a point just outside it: the ring is at
// least two pixels thick and stands at 3:1 or more against the window outside and the button's
// face inside.
testing::AssertionResult RingStandsOut(const QImage& client, QPoint outside, QPoint inward) {
    const QRgb around = client.pixel(outside);
    const QRgb ring = client.pixel(outside + inward);
    int thickness = 1;
    while (client.pixel(outside + inward * (thickness + 1)) == ring && thickness < 10) {
        ++thickness;
    }
    const QRgb face = client.pixel(outside + inward * (thickness + 1));
    if (thickness < 2 || Contrast(ring, around) < 3.0 || Contrast(ring, face) < 3.0) {
        return testing::AssertionFailure()
               << "a ring " << thickness << " pixels thick in " << Hex(ring) << ", "
               << Contrast(ring, around) << ":1 against " << Hex(around) << " outside, "
               << Contrast(ring, face) << ":1 against " << Hex(face) << " inside";
    }
    return testing::AssertionSuccess();
}

TEST_P(ContrastTest, TheFocusRingOnOKStandsOut) {
    const PaletteGuard palette(GetParam().palette());
    Open(player, rival);
    Type('z');
    QTest::keyClick(Window(), Qt::Key_Tab);
    ASSERT_TRUE(form->btnOK->Handle()->hasFocus());
    const QImage client = Client();
    const QRect button = form->btnOK->Handle()->geometry();
    EXPECT_TRUE(RingStandsOut(client, {button.left() + 30, button.top() - 1}, {0, 1})) << "top";
    EXPECT_TRUE(RingStandsOut(client, {button.left() + 30, button.bottom() + 1}, {0, -1}))
        << "bottom";
    EXPECT_TRUE(RingStandsOut(client, {button.left() - 1, button.center().y()}, {1, 0})) << "left";
    EXPECT_TRUE(RingStandsOut(client, {button.right() + 1, button.center().y()}, {-1, 0}))
        << "right";
}

// Wherever a card's face stands at less than 3:1 against the window, the card has an outline at
// 3:1 or more against both, so that its edge shows in any palette: with colour marks on, and with
// them off the outline colour marks would draw. Only on the toolkit's own palette, with the marks
// off, do the faces stay exactly as they were drawn for it, plain.
TEST_P(ContrastTest, EveryCardsEdgeStandsOut) {
    const PaletteGuard palette(GetParam().palette());
    Open(player, rival);
    const QImage plain = Client();
    form->SetColourMarks(true);
    const QImage marked = Client();
    for (const bool marks : {false, true}) {
        SCOPED_TRACE(marks ? "colour marks on" : "colour marks off");
        const QImage& client = marks ? marked : plain;
        int outlined = 0;
        for (int slot = 0; slot < 5; ++slot) {
            for (const auto& [image, dealt] : {std::pair{PlayerImage(slot), player[slot]},
                                               std::pair{RivalImage(slot), rival[slot]}}) {
                SCOPED_TRACE(CardColorName(dealt.color));
                const QRect card = image->Handle()->geometry();
                const QRgb face = ToQColor(CardFaceColor(dealt.color)).rgb();
                for (const auto& [outside, inward] :
                     {std::pair{QPoint(card.left() - 1, card.center().y()), QPoint(1, 0)},
                      std::pair{QPoint(card.center().x(), card.bottom() + 1), QPoint(0, -1)}}) {
                    const QRgb around = client.pixel(outside);
                    const QRgb edge = client.pixel(outside + inward);
                    ASSERT_EQ(client.pixel(outside + inward * 3), face);
                    if (Contrast(face, around) >= 3.0) {
                        continue;
                    }
                    if (!marks && GetParam().designed) {
                        EXPECT_EQ(Hex(edge), Hex(face)) << "a plain face, as it always was";
                        continue;
                    }
                    ++outlined;
                    EXPECT_GE(Contrast(edge, around), 3.0)
                        << Hex(edge) << " edge against the window's " << Hex(around);
                    EXPECT_GE(Contrast(edge, face), 3.0) << Hex(edge) << " edge against the face";
                    EXPECT_EQ(Hex(edge), Hex(marked.pixel(outside + inward)))
                        << "the outline colour marks draw";
                }
            }
        }
        if (marks || !GetParam().designed) {
            EXPECT_GE(outlined, 4) << "this palette leaves some faces faint against the window";
        }
    }
}

// The glyph of an enabled OK button stands at 3:1 or more against the button. The disabled one
// reads as disabled by more than its hue: it has no green, and stands out less against the
// button than the enabled tick does; a dark palette does not make it the brighter one.
TEST_P(ContrastTest, TheGlyphShowsAndTheDisabledOneIsFainter) {
    const PaletteGuard palette(GetParam().palette());
    Open(player, rival);
    ASSERT_FALSE(form->btnOK->Enabled());
    const QImage disabled = form->btnOK->Handle()->grab().toImage();
    Type('z');
    ASSERT_TRUE(form->btnOK->Enabled());
    const QImage enabled = form->btnOK->Handle()->grab().toImage();
    const QPoint bare(8, enabled.height() / 2); // the face, away from the glyph and the caption
    const auto green = [](const QColor& c) {
        return c.green() > c.red() + 30 && c.green() > c.blue() + 30;
    };
    // The glyph: its green core, and the outline around it.
    QRect glyph;
    for (int y = 0; y < enabled.height(); ++y) {
        for (int x = 0; x < enabled.width(); ++x) {
            if (green(enabled.pixelColor(x, y))) {
                glyph |= QRect(x, y, 1, 1);
                EXPECT_FALSE(green(disabled.pixelColor(x, y))) << "green at " << x << "," << y;
            }
        }
    }
    ASSERT_FALSE(glyph.isEmpty()) << "the enabled tick is green";
    glyph.adjust(-2, -2, 2, 2);
    double enabledMost = 0;
    double disabledMost = 0;
    for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
        for (int x = glyph.left(); x <= glyph.right(); ++x) {
            enabledMost = std::max(enabledMost, Contrast(enabled.pixel(x, y), enabled.pixel(bare)));
            disabledMost =
                std::max(disabledMost, Contrast(disabled.pixel(x, y), disabled.pixel(bare)));
        }
    }
    EXPECT_GE(enabledMost, 3.0) << "the enabled tick against " << Hex(enabled.pixel(bare));
    EXPECT_GT(disabledMost, 1.2) << "the disabled tick shows too";
    EXPECT_LT(disabledMost, enabledMost);
}

// Whether a line of pixels, length pixels from `from` on in steps of `step`, changed all along at
// 3:1 or more between two pictures; the least change on it goes to `least`.
bool LineChanged(const QImage& before, const QImage& after, QPoint from, QPoint step, int length,
                 double& least) {
    least = 21.0;
    for (int i = 0; i < length; ++i) {
        const QPoint at = from + step * i;
        if (!before.rect().contains(at)) {
            least = 1.0;
            return false;
        }
        least = std::min(least, Contrast(before.pixel(at), after.pixel(at)));
    }
    return least >= 3.0;
}

// A focus indicator as a player needs it: on each side of the focused thing, along its whole
// length, two adjacent lines of pixels within three pixels of its edge (inside or out), every
// pixel of which changed at 3:1 or more from the unfocused picture, so that a perimeter at least
// two pixels thick shows the focus.
testing::AssertionResult FocusPerimeter(const QImage& before, const QImage& after,
                                        const QRect& target) {
    struct Side {
        const char* name;
        QPoint from; // where the side's line starts at its edge
        QPoint step; // along the side
        QPoint out;  // away from the target
        int length;
    };
    const Side sides[] = {
        {"top", target.topLeft(), {1, 0}, {0, -1}, target.width()},
        {"bottom", target.bottomLeft(), {1, 0}, {0, 1}, target.width()},
        {"left", target.topLeft(), {0, 1}, {-1, 0}, target.height()},
        {"right", target.topRight(), {0, 1}, {1, 0}, target.height()},
    };
    for (const Side& side : sides) {
        int run = 0;
        bool found = false;
        double best = 1.0;
        for (int offset = -3; offset <= 3 && !found; ++offset) {
            double least = 1.0;
            if (LineChanged(before, after, side.from + side.out * offset, side.step, side.length,
                            least)) {
                found = ++run >= 2;
            } else {
                run = 0;
            }
            best = std::max(best, least);
        }
        if (!found) {
            return testing::AssertionFailure()
                   << "no line two pixels thick along the " << side.name << " side of ("
                   << target.x() << "," << target.y() << " " << target.width() << "x"
                   << target.height() << "): its best line changes at " << best << ":1";
        }
    }
    return testing::AssertionSuccess();
}

// The modal dialog in front, once it is active.
QDialog* ActiveDialog() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog != nullptr) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    }
    return dialog;
}

// What has the focus in a dialog, and where it is on the dialog: a button, or a link of the text
// (its words, as the text view lays them out).
std::pair<std::string, QRect> Focused(const QDialog& dialog) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* button = qobject_cast<QAbstractButton*>(focus); button != nullptr) {
        return {button->text().toStdString(),
                QRect(button->mapTo(&dialog, QPoint(0, 0)), button->size())};
    }
    if (auto* view = qobject_cast<QTextBrowser*>(focus); view != nullptr) {
        const QTextCursor link = view->textCursor();
        QTextCursor start = link;
        start.setPosition(link.selectionStart());
        QTextCursor end = link;
        end.setPosition(link.selectionEnd());
        const QRect words = view->cursorRect(start).united(view->cursorRect(end));
        return {link.selectedText().toStdString(),
                QRect(view->viewport()->mapTo(&dialog, words.topLeft()), words.size())};
    }
    return {"nothing", {}};
}

// Tab from a dialog's text through what follows it: each of these, in the dialog's order, shows
// its focus against the dialog as it was with the focus on the text.
void ExpectFocusShown(QDialog& dialog, std::vector<std::string> focusable) {
    const QImage before = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<std::string> reached;
    for (std::size_t tab = 0; tab < focusable.size(); ++tab) {
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
        const auto [name, where] = Focused(dialog);
        reached.push_back(name);
        const QImage after = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(FocusPerimeter(before, after, where)) << name;
    }
    std::sort(focusable.begin(), focusable.end());
    std::sort(reached.begin(), reached.end());
    EXPECT_EQ(reached, focusable);
}

// In How to play and About, every button and link shows its focus, Close too, the default button
// whose look alone says nothing of the focus.
TEST_P(ContrastTest, EveryButtonAndLinkOfTheDialogsShowsItsFocus) {
    const PaletteGuard palette(GetParam().palette());
    Open(player, rival);
    QTest::keyClick(Window(), Qt::Key_F1);
    QDialog* howToPlay = ActiveDialog();
    ASSERT_NE(howToPlay, nullptr);
    {
        SCOPED_TRACE("How to play");
        ExpectFocusShown(*howToPlay, {"About Quorvel", "Close"});
    }
    for (auto* button : howToPlay->findChildren<QAbstractButton*>()) {
        if (button->text() == QLatin1String("About Quorvel")) {
            button->click();
        }
    }
    ASSERT_TRUE(
        QTest::qWaitFor([howToPlay] { return QApplication::activeModalWidget() != howToPlay; }));
    QDialog* about = ActiveDialog();
    ASSERT_NE(about, nullptr);
    {
        SCOPED_TRACE("About");
        ExpectFocusShown(*about, {"https://github.com/quorvel/quorvel",
                                  "https://github.com/quorvel/quorvel/issues", "Close"});
    }
    QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(
        QTest::qWaitFor([howToPlay] { return QApplication::activeModalWidget() == howToPlay; }));
    QTest::keyClick(howToPlay->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::ValuesIn(palettes),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace

namespace {

using OKFocusTest = TableTest;

// Once the player has moved the focus to OK with Tab, OK shows it whenever it is enabled: the
// disabled button hands the focus to the window, and takes it back, ring and all, when it is
// enabled again. A player who never moved it there keeps it on the window.
TEST_F(OKFocusTest, OKShowsItsFocusAgainWheneverItIsEnabled) {
    Open(player, rival);
    Type('z');
    EXPECT_FALSE(form->btnOK->Handle()->hasFocus()) << "the focus stays where the player left it";
    QTest::keyClick(Window(), Qt::Key_Tab);
    ASSERT_TRUE(form->btnOK->Handle()->hasFocus());
    Type(' '); // judged
    Type(' '); // cleared: nothing is lifted, and OK is disabled
    for (const char slot : {'x', 'c'}) {
        SCOPED_TRACE(std::string("slot key ") + slot);
        ASSERT_FALSE(form->btnOK->Enabled());
        EXPECT_FALSE(form->btnOK->Handle()->hasFocus());
        Type(slot);
        ASSERT_TRUE(form->btnOK->Enabled());
        EXPECT_TRUE(form->btnOK->Handle()->hasFocus());
        const QImage client =
            form->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect button = form->btnOK->Handle()->geometry();
        EXPECT_TRUE(RingStandsOut(client, {button.left() - 1, button.center().y()}, {1, 0}));
        Type(slot); // put back: disabled again
    }
}

} // namespace
