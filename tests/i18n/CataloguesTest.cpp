// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Each catalogue is read twice: as its translators wrote it (the .ts file, for what lrelease does
// not check: placeholders, plural forms, the drafts' state, glyphs) and as the program loads it
// (the .qm file, for what its texts look like on the real window). The desktop entry's and
// metainfo's catalogue of the language (its .po file) is read for how it quotes.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FreeComponent.h"
#include "table/Scoreboard.h"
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

// The messages of a Qt Linguist file, finished or awaiting review alike.
std::vector<Message> ReadMessages(const QString& path) {
    QFile file(path);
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
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

std::vector<Message> ReadCatalogue(const std::string& language) {
    return ReadMessages(QStringLiteral(QUORVEL_CATALOGUE_SOURCES "/quorvel_%1.ts")
                            .arg(QString::fromStdString(language)));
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

// About's credits name the translators of the language shown; a catalogue that has none to name
// leaves the entry empty, and About then shows no such line.
bool IsOptional(const Message& message) {
    return message.context == QLatin1String("About") &&
           message.source == QLatin1String("translator-credits");
}

// A message is translated, in every plural form, with the source's placeholders and line breaks.
// Whether a reviewer has marked it finished or it still awaits review makes no difference: the
// text is checked the same way in both states.
::testing::AssertionResult TranslatedWithItsPlaceholders(const Message& message) {
    if (message.forms.isEmpty()) {
        return ::testing::AssertionFailure() << "no translation";
    }
    for (const QString& form : message.forms) {
        if (form.isEmpty()) {
            if (IsOptional(message)) {
                continue;
            }
            return ::testing::AssertionFailure() << "untranslated";
        }
        std::multiset<QString> expected = Placeholders(message.source);
        std::multiset<QString> given = Placeholders(form);
        // A language with one plural form for every count may leave %n out.
        if (message.numerus) {
            expected.erase(QStringLiteral("%n"));
            given.erase(QStringLiteral("%n"));
        }
        if (given != expected) {
            return ::testing::AssertionFailure()
                   << "placeholders other than the source's in: " << form.toStdString();
        }
        if ((message.context == QLatin1String("Table") ||
             message.context == QLatin1String("HowToPlay")) &&
            form.count(QLatin1Char('\n')) != message.source.count(QLatin1Char('\n'))) {
            return ::testing::AssertionFailure()
                   << "line breaks other than the source's in: " << form.toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

// The check itself, on a small catalogue of its own: a reviewer's finished entry passes as a
// draft does, and a finished entry that loses a placeholder, a plural form's placeholder, its line
// break or its text fails as a draft would.
TEST(CatalogueCheck, FinishedEntriesAreCheckedAsDraftsAre) {
    const struct {
        const char* source;
        bool finished;
        bool passes;
    } cases[] = {
        {"Ready", true, true},
        {"Home: %1", true, false},
        {"Report a bug: %1", false, false},
        {"About %1", false, true},
        {"%1 rounds", true, false},
        {"Win", true, false},
        {"Lose", true, false},
        {"translator-credits", true, true},
    };
    const std::vector<Message> messages =
        ReadMessages(QStringLiteral(QUORVEL_TEST_FIXTURES "/reviewed.ts"));
    ASSERT_EQ(messages.size(), std::size(cases));
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const Message& message = messages[i];
        SCOPED_TRACE(message.source.toStdString());
        ASSERT_EQ(message.source, QLatin1String(cases[i].source));
        EXPECT_EQ(!message.unfinished, cases[i].finished) << "as the fixture marks it";
        EXPECT_EQ(static_cast<bool>(TranslatedWithItsPlaceholders(message)), cases[i].passes);
    }
}

class Catalogue : public ::testing::TestWithParam<std::string> {};

// Every text is translated, in every plural form, with the source's placeholders and line breaks,
// whether it is still a draft or a reviewer has marked it finished.
TEST_P(Catalogue, EveryTextTranslatedWithItsPlaceholders) {
    const std::string& language = GetParam();
    const std::vector<Message> messages = ReadCatalogue(language);
    EXPECT_FALSE(messages.empty());
    for (const Message& message : messages) {
        EXPECT_TRUE(TranslatedWithItsPlaceholders(message)) << Where(language, message);
    }
}

// The catalogue-wide fields of a Qt Linguist file: the <extra-NAME> elements right under <TS>,
// which Qt Linguist keeps and lconvert turns into a gettext header (po-header-language_team is
// Language-Team).
std::map<QString, QString> CatalogueFields(const QString& path) {
    std::map<QString, QString> fields;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return fields;
    }
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("TS")) {
            break;
        }
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            if (!name.startsWith(QLatin1String("extra-"))) {
                break;
            }
            fields[name.mid(6)] = xml.readElementText();
        }
    }
    return fields;
}

// The header of a gettext file: its first entry's fields, "Language-Team: ..." each.
std::map<QString, QString> PoHeader(const QString& path) {
    std::map<QString, QString> fields;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return fields;
    }
    QString header;
    bool inHeader = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line == QLatin1String("msgstr \"\"")) {
            inHeader = true;
        } else if (inHeader && line.startsWith(QLatin1Char('"'))) {
            header +=
                line.mid(1, line.size() - 2).replace(QLatin1String("\\n"), QLatin1String("\n"));
        } else if (inHeader) {
            break;
        }
    }
    for (const QString& field : header.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        fields[field.section(QLatin1String(": "), 0, 0)] = field.section(QLatin1String(": "), 1);
    }
    return fields;
}

// Whether a header's field names someone: not empty, "none", or gettext's template to fill in.
::testing::AssertionResult NamesSomeone(const std::map<QString, QString>& fields,
                                        const QString& name) {
    const auto found = fields.find(name);
    const QString value = found == fields.end() ? QString() : found->second.trimmed();
    for (const char* blank : {"FULL NAME", "LL@li.org", "EMAIL@ADDRESS"}) {
        if (value.contains(QLatin1String(blank))) {
            return ::testing::AssertionFailure() << name.toStdString() << " is gettext's template";
        }
    }
    if (value.isEmpty() || value == QLatin1String("none")) {
        return ::testing::AssertionFailure()
               << name.toStdString() << " names no one: '" << value.toStdString() << "'";
    }
    return ::testing::AssertionSuccess();
}

// Every catalogue of a language, the program's, the desktop files' and the manual page's, names
// its language team and its last translator in its header.
TEST_P(Catalogue, NamesItsTeamAndTranslator) {
    const QString language = QString::fromStdString(GetParam());
    const auto ts =
        CatalogueFields(QStringLiteral(QUORVEL_CATALOGUE_SOURCES "/quorvel_%1.ts").arg(language));
    EXPECT_TRUE(NamesSomeone(ts, QStringLiteral("po-header-language_team"))) << "in the .ts";
    EXPECT_TRUE(NamesSomeone(ts, QStringLiteral("po-header-last_translator"))) << "in the .ts";
    const auto po = PoHeader(QStringLiteral(QUORVEL_PO_SOURCES "/%1.po").arg(language));
    EXPECT_TRUE(NamesSomeone(po, QStringLiteral("Language-Team"))) << "in the .po";
    EXPECT_TRUE(NamesSomeone(po, QStringLiteral("Last-Translator"))) << "in the .po";
    const auto manual = PoHeader(QStringLiteral(QUORVEL_PO_SOURCES "/man/%1.po").arg(language));
    EXPECT_TRUE(NamesSomeone(manual, QStringLiteral("Language-Team"))) << "in the manual's .po";
    EXPECT_TRUE(NamesSomeone(manual, QStringLiteral("Last-Translator"))) << "in the manual's .po";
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

// The score inside the window fits its line in every language: the longest scores of a session
// (two-digit games, five rounds to one side) and beyond (four-digit games) lie wholly inside the
// line's box, drawn as the line draws them, fallback fonts included; where a session's scores go,
// at no less than two thirds of the line's full size.
TEST_P(Catalogue, EveryScoreFitsTheScoreLine) {
    const std::string& language = GetParam();
    const TTranslations translations({language}, "quorvel", {QUORVEL_CATALOGUES});
    ASSERT_EQ(translations.Language(), language);
    translations.Install();
    const std::unique_ptr<TForm2, FreeComponent> form(new TForm2(Application));
    form->SetScoreInWindow(true);
    auto& label = *static_cast<QLabel*>(form->ScoreLine->Handle());
    const int full = QFontInfo(label.font()).pixelSize();
    const int width = label.width();
    const int height = label.height();
    const struct {
        int games;
        int playerPoints;
        int rivalPoints;
    } scores[] = {{88, 5, 0}, {88, 0, 5}, {88, 3, 2}, {0, 0, 0}, {8888, 5, 0}};
    for (const auto& [games, playerPoints, rivalPoints] : scores) {
        const std::string score = ScoreboardCaption(games, playerPoints, rivalPoints, games);
        form->ScoreLine->SetCaption(score);
        if (games < 100) {
            EXPECT_GE(QFontInfo(label.font()).pixelSize() * 3, full * 2)
                << language << ": " << score;
        }
        const LabelPaints paints = PaintLabelTwice(label, QString::fromStdString(score));
        const QRect ink = InkOf(paints.first);
        ASSERT_TRUE(ink.isValid()) << language << ": nothing drawn of " << score;
        EXPECT_GE(ink.left(), width / 2) << language << ": too wide: " << score;
        EXPECT_LT(ink.right(), width + width / 2) << language << ": too wide: " << score;
        EXPECT_LT(ink.bottom(), height) << language << ": too high: " << score;
    }
}

// The translated texts of a language's desktop entry and metainfo (its .po file), the header
// left out.
std::vector<QString> ReadDesktopTexts(const std::string& language) {
    QFile file(QStringLiteral(QUORVEL_PO_SOURCES "/%1.po").arg(QString::fromStdString(language)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    static const QRegularExpression quoted(QStringLiteral("^(?:msgstr )?\"(.*)\"$"));
    std::vector<QString> texts;
    bool inMsgstr = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("msgstr "))) {
            texts.emplace_back();
            inMsgstr = true;
        } else if (!line.startsWith(QLatin1Char('"'))) {
            inMsgstr = false;
        }
        const QRegularExpressionMatch match = quoted.match(line);
        if (inMsgstr && match.hasMatch()) {
            QString part = match.captured(1);
            part.replace(QLatin1String("\\n"), QLatin1String("\n"));
            part.replace(QLatin1String("\\\""), QLatin1String("\""));
            texts.back() += part.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        }
    }
    if (!texts.empty()) {
        texts.erase(texts.begin()); // the header
    }
    return texts;
}

// How a language writes a quotation: its marks around the quoted words, in French with no-break
// spaces inside; and whether it writes the full-width colon.
struct Typography {
    const char* language;
    const char* quotation;
    bool fullWidthColon = false;
};

constexpr Typography typographies[] = {
    {"de", "„[^„“]*“"},
    {"fr", "«\u00a0[^«»]*\u00a0»"},
    {"es", "«[^«»]*»"},
    {"it", "“[^“”]*”"},
    {"pt_BR", "“[^“”]*”"},
    {"ru", "«[^«»]*»"},
    {"uk", "«[^«»]*»"},
    {"pl", "„[^„”]*”"},
    {"ja", "「[^「」]*」", true},
    {"zh_CN", "“[^“”]*”", true},
    {"ar", "«[^«»]*»"},
    {"he", "\"[^\"]*\""},
    {"nl", "“[^“”]*”"},
    {"sv", "”[^”]*”"},
    {"da", "»[^»«]*«"},
    {"nb", "«[^«»]*»"},
    {"fi", "”[^”]*”"},
    {"cs", "„[^„“]*“"},
    {"sk", "„[^„“]*“"},
    {"hu", "„[^„”]*”"},
    {"ro", "„[^„”]*”"},
    {"tr", "“[^“”]*”"},
    {"el", "«[^«»]*»"},
    {"ko", "“[^“”]*”"},
    {"zh_TW", "「[^「」]*」", true},
    {"ca", "«[^«»]*»"},
};

// The quotation marks a text writes, and its half-width colons where the language writes the
// full-width one. A straight apostrophe inside a word (l'option) is no quotation mark.
QString Marks(const QString& text, bool fullWidthColon) {
    static const QRegularExpression quotes(
        QStringLiteral("[\"“”„«»「」‹›‘]|(?<![\\p{L}\\p{N}])'|'(?![\\p{L}\\p{N}])"));
    static const QRegularExpression quotesAndColons(
        QStringLiteral("[\"“”„«»「」‹›‘:]|(?<![\\p{L}\\p{N}])'|'(?![\\p{L}\\p{N}])"));
    QString found;
    for (auto match = (fullWidthColon ? quotesAndColons : quotes).globalMatch(text);
         match.hasNext();) {
        found += match.next().captured();
    }
    return found;
}

// The marks of a text that its language does not write: what is left once its own quotations are
// taken out.
QString ForeignMarks(const Typography& typography, QString text) {
    text.remove(QRegularExpression(QString::fromUtf8(typography.quotation)));
    return Marks(text, typography.fullWidthColon);
}

// Every text quotes as its language writes quotations, in the program and in its desktop entry
// and metainfo alike, and the Japanese and Chinese ones write the full-width colon throughout.
// The texts that other texts quote through a placeholder (the OK button's caption, the menu's
// items, the centre's words, the title) carry no marks of their own: the quoting text has them.
TEST_P(Catalogue, QuotesAsItsLanguageWrites) {
    const std::string& language = GetParam();
    const auto typography =
        std::find_if(std::begin(typographies), std::end(typographies),
                     [&language](const Typography& row) { return row.language == language; });
    ASSERT_NE(typography, std::end(typographies)) << language << ": no quotation marks known";
    const QStringList quotedElsewhere{QStringLiteral("Buttons"), QStringLiteral("ContextMenu"),
                                      QStringLiteral("Table"), QStringLiteral("Scoreboard")};
    for (const Message& message : ReadCatalogue(language)) {
        for (const QString& form : message.forms) {
            EXPECT_EQ(ForeignMarks(*typography, form).toStdString(), "")
                << Where(language, message) << ": " << form.toStdString();
            if (quotedElsewhere.contains(message.context)) {
                EXPECT_EQ(Marks(form, false).toStdString(), "")
                    << Where(language, message) << " is quoted by other texts";
            }
        }
    }
    for (const QString& text : ReadDesktopTexts(language)) {
        EXPECT_EQ(ForeignMarks(*typography, text).toStdString(), "")
            << language << ".po: " << text.toStdString();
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
    bool measured = false;
    for (const std::string& text : CenterLabelTexts()) {
        if (OfLetters(text)) {
            EXPECT_TRUE(AtTheirOwnWidths(*form, text, english)) << language;
            measured = true;
        }
    }
    if (OfLetters(form->btnOK->Caption())) {
        EXPECT_TRUE(OKAtItsOwnWidth(*form, english)) << language;
        measured = true;
    }
    if (!measured) {
        GTEST_SKIP() << language << " writes every centre text and OK in characters drawn at "
                     << "full width (ideographs, kana, Hangul): no letters to measure";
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
