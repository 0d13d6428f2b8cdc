// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Each catalogue is read twice: as its translators wrote it (the .ts file, for what lrelease does
// not check: placeholders, plural forms, the drafts' state, glyphs) and as the program loads it
// (the .qm file, for what its texts look like on the real window).

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FreeComponent.h"
#include "table/TableTexts.h"
#include "ui/Unit2.h"
#include "vcl/Forms.h"
#include "vcl/Translations.h"

namespace {

std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    for (const QString& language : QStringLiteral(QUORVEL_LANGUAGES).split(QLatin1Char(','))) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    bool unfinished = false;
    QStringList forms; // one, or one per plural form
};

std::vector<Message> ReadCatalogue(const std::string& language) {
    QFile file(QStringLiteral(QUORVEL_CATALOGUE_SOURCES "/quorvel_%1.ts")
                   .arg(QString::fromStdString(language)));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    std::vector<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            Message message;
            message.context = context;
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.push_back(message);
        } else if (name == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            messages.back().unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            if (!messages.back().numerus) {
                messages.back().forms << xml.readElementText();
            }
        } else if (name == QLatin1String("numerusform")) {
            messages.back().forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << language << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text, each as often as it stands there.
std::multiset<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:[1-9]|n)"));
    std::multiset<QString> found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) {
        found.insert(match.next().captured());
    }
    return found;
}

std::string Where(const std::string& language, const Message& message) {
    return language + " " + message.context.toStdString() + " \"" +
           message.source.left(40).toStdString() + "\"";
}

class Catalogue : public ::testing::TestWithParam<std::string> {};

// Every text is translated, in every plural form, with the source's placeholders and line breaks,
// and is marked as a draft that awaits review.
TEST_P(Catalogue, EveryTextTranslatedWithItsPlaceholders) {
    const std::string& language = GetParam();
    const std::vector<Message> messages = ReadCatalogue(language);
    EXPECT_FALSE(messages.empty());
    for (const Message& message : messages) {
        SCOPED_TRACE(Where(language, message));
        EXPECT_TRUE(message.unfinished) << "a draft is marked as awaiting review";
        ASSERT_FALSE(message.forms.isEmpty());
        for (const QString& form : message.forms) {
            EXPECT_FALSE(form.isEmpty()) << "untranslated";
            if (form.isEmpty()) {
                continue;
            }
            std::multiset<QString> expected = Placeholders(message.source);
            std::multiset<QString> given = Placeholders(form);
            // A language with one plural form for every count may leave %n out.
            if (message.numerus) {
                expected.erase(QStringLiteral("%n"));
                given.erase(QStringLiteral("%n"));
            }
            EXPECT_EQ(given, expected) << form.toStdString();
            if (message.context == QLatin1String("Table") ||
                message.context == QLatin1String("HowToPlay")) {
                EXPECT_EQ(form.count(QLatin1Char('\n')), message.source.count(QLatin1Char('\n')))
                    << form.toStdString();
            }
        }
    }
}

// Every character of every text has a glyph in the window's fonts or the toolkit's fallback.
TEST_P(Catalogue, EveryCharacterHasAGlyph) {
    const std::string& language = GetParam();
    const std::unique_ptr<TForm2, FreeComponent> form(new TForm2(Application));
    const QFont font = form->CenterLabel->Handle()->font();
    for (const Message& message : ReadCatalogue(language)) {
        for (const QString& text : message.forms) {
            QString shown = text;
            shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
            QTextLayout layout(shown, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                for (const quint32 glyph : run.glyphIndexes()) {
                    EXPECT_NE(glyph, 0U) << Where(language, message) << ": " << text.toStdString()
                                         << " in " << run.rawFont().familyName().toStdString();
                }
            }
        }
    }
}

// A label's text as the label draws it on a canvas twice its size, painted twice over: once as
// the text is new to it, and again as on a repaint (a window uncovered), which must not differ.
struct LabelPaints {
    QImage first;
    QImage again;
};

LabelPaints PaintLabelTwice(QLabel& label, const QString& text) {
    const QString was = label.text();
    const QSize size = label.size();
    label.setText(text);
    label.resize(size * 2);
    LabelPaints paints{QImage(label.size(), QImage::Format_RGB32),
                       QImage(label.size(), QImage::Format_RGB32)};
    label.render(&paints.first);
    label.render(&paints.again);
    label.resize(size);
    label.setText(was);
    return paints;
}

// Where a painted label left ink: the rows and columns of the box its text needs. The label's own
// box cuts off whatever lies beyond it.
QRect InkOf(const QImage& image) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Every text of the centre label fits its box in the label's own font, on at most two lines:
// drawn as the label draws it, fallback fonts included, no ink falls outside the box, the first
// time the label shows the text and every time it is painted again.
TEST_P(Catalogue, EveryLabelTextFitsTheLabel) {
    const std::string& language = GetParam();
    const TTranslations translations({language}, "quorvel", {QUORVEL_CATALOGUES});
    ASSERT_EQ(translations.Language(), language);
    translations.Install();
    const std::unique_ptr<TForm2, FreeComponent> form(new TForm2(Application));
    auto& label = *static_cast<QLabel*>(form->CenterLabel->Handle());
    // The label centres its lines, so ink beyond its box shows as ink past its width or height
    // once it is drawn twice as wide (centred on the wider box) and twice as high.
    const int width = label.width();
    const int height = label.height();
    for (const std::string& text : CenterLabelTexts()) {
        const QString shown = QString::fromStdString(text);
        const LabelPaints paints = PaintLabelTwice(label, shown);
        EXPECT_EQ(paints.again, paints.first) << language << ": painted again otherwise: " << text;
        for (const QImage& paint : {paints.first, paints.again}) {
            const QRect ink = InkOf(paint);
            ASSERT_TRUE(ink.isValid()) << language << ": nothing drawn of " << text;
            EXPECT_GE(ink.left(), width / 2) << language << ": too wide: " << text;
            EXPECT_LT(ink.right(), width + width / 2) << language << ": too wide: " << text;
            EXPECT_LT(ink.bottom(), height)
                << language << ": too high (" << ink.bottom() << "): " << text;
        }
        EXPECT_LE(shown.count(QLatin1Char('\n')), 1) << language << ": " << text;
    }
}

// Which pixels of a picture of text are ink: [row][column].
using InkMask = std::vector<std::vector<bool>>;

// A label's ink: whatever differs from the colour of its bottom-right corner.
InkMask LabelInk(const QImage& image) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    InkMask ink(image.height(), std::vector<bool>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink[y][x] = image.pixel(x, y) != background;
        }
    }
    return ink;
}

// The blank columns between letters in a picture of text, line by line: on each band of rows
// with ink, the widths of the runs of blank columns between two columns with ink.
std::vector<int> LetterGaps(const InkMask& ink) {
    const auto rowHasInk = [&ink](std::size_t row) {
        return std::find(ink[row].begin(), ink[row].end(), true) != ink[row].end();
    };
    std::vector<int> gaps;
    for (std::size_t top = 0; top < ink.size();) {
        if (!rowHasInk(top)) {
            ++top;
            continue;
        }
        std::size_t bottom = top;
        while (bottom + 1 < ink.size() && rowHasInk(bottom + 1)) {
            ++bottom;
        }
        int last = -1;
        for (std::size_t x = 0; x < ink[top].size(); ++x) {
            bool any = false;
            for (std::size_t row = top; row <= bottom && !any; ++row) {
                any = ink[row][x];
            }
            if (any) {
                if (last >= 0 && static_cast<int>(x) - last > 1) {
                    gaps.push_back(static_cast<int>(x) - last - 1);
                }
                last = static_cast<int>(x);
            }
        }
        top = bottom + 1;
    }
    return gaps;
}

int Median(std::vector<int> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The typical gap between the letters of the centre label's text, as it is drawn.
int LabelLetterGap(TForm2& form, const std::string& text) {
    form.CenterLabel->SetCaption(text);
    return Median(LetterGaps(LabelInk(form.CenterLabel->Handle()->grab().toImage())));
}

// The width a caption's characters take on the OK button, each on average, in the font the
// button draws it in.
double AdvancePerCharacter(const TForm2& form) {
    const QWidget& button = *form.btnOK->Handle();
    const QString caption = QString::fromStdString(form.btnOK->Caption());
    return QFontMetricsF(button.font()).horizontalAdvance(caption) / caption.size();
}

// How English stands in the window: the typical gap between the letters of its centre texts and
// the average width of OK's characters.
struct LetterWidths {
    int labelGap;
    double buttonAdvance;
};

LetterWidths EnglishWidths() {
    const std::unique_ptr<TForm2, FreeComponent> form(new TForm2(Application));
    std::vector<int> gaps;
    for (const std::string& text : CenterLabelTexts()) {
        form->CenterLabel->SetCaption(text);
        const std::vector<int> found =
            LetterGaps(LabelInk(form->CenterLabel->Handle()->grab().toImage()));
        gaps.insert(gaps.end(), found.begin(), found.end());
    }
    return {Median(gaps), AdvancePerCharacter(*form)};
}

// Whether a text is written in letters (Cyrillic, Greek, Arabic, Hebrew…), not in ideographs,
// kana or Hangul, which are as wide as the em in every face.
bool OfLetters(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

// A text's letters stand about as far apart as English letters do in the same window, not at
// the full width of an ideograph, at which a face made for Japanese draws Cyrillic and Greek
// (its letters then stand a third of the em apart).
testing::AssertionResult AtTheirOwnWidths(TForm2& form, const std::string& text,
                                          const LetterWidths& english) {
    const int em = form.CenterLabel->Handle()->font().pixelSize();
    const int gap = LabelLetterGap(form, text);
    if (gap > english.labelGap + em / 5) {
        return testing::AssertionFailure() << "letters " << gap << " px apart, English ones "
                                           << english.labelGap << ": " << text;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult OKAtItsOwnWidth(const TForm2& form, const LetterWidths& english) {
    const double advance = AdvancePerCharacter(form);
    const int em = form.btnOK->Handle()->font().pixelSize();
    if (advance > 1.25 * english.buttonAdvance || advance > 0.95 * em) {
        return testing::AssertionFailure()
               << "\"" << form.btnOK->Caption() << "\": " << advance << " px a character, "
               << "English " << english.buttonAdvance << ", the em " << em;
    }
    return testing::AssertionSuccess();
}

// In every language the letters of the centre texts and of OK stand at their own widths, as
// English ones do in the same window.
TEST_P(Catalogue, LettersStandAtTheirOwnWidths) {
    const std::string& language = GetParam();
    const LetterWidths english = EnglishWidths();
    const TTranslations translations({language}, "quorvel", {QUORVEL_CATALOGUES});
    ASSERT_EQ(translations.Language(), language);
    translations.Install();
    const std::unique_ptr<TForm2, FreeComponent> form(new TForm2(Application));
    for (const std::string& text : CenterLabelTexts()) {
        if (OfLetters(text)) {
            EXPECT_TRUE(AtTheirOwnWidths(*form, text, english)) << language;
        }
    }
    if (OfLetters(form->btnOK->Caption())) {
        EXPECT_TRUE(OKAtItsOwnWidth(*form, english)) << language;
    }
}

// Letters of the scripts the window's face draws full-width, in texts no catalogue has yet.
TEST(LettersOfEveryScript, StandAtTheirOwnWidths) {
    struct Texts {
        const char* script;
        const char* label;
        const char* button;
    };
    const Texts texts[] = {
        {"Greek", "Τέλος παιχνιδιού\nΚέρδισες!", "Εντάξει"},
        {"Cyrillic beyond Russian", "Твој потез", "Љубав"},
    };
    const LetterWidths english = EnglishWidths();
    const std::unique_ptr<TForm2, FreeComponent> form(new TForm2(Application));
    for (const Texts& row : texts) {
        SCOPED_TRACE(row.script);
        EXPECT_TRUE(AtTheirOwnWidths(*form, row.label, english));
        form->btnOK->SetCaption(row.button);
        EXPECT_TRUE(OKAtItsOwnWidth(*form, english));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

} // namespace
