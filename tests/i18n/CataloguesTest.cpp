// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Each catalogue is read twice: as its translators wrote it (the .ts file, for what lrelease does
// not check: placeholders, plural forms, the drafts' state, glyphs) and as the program loads it
// (the .qm file, for what its texts look like on the real window). The desktop entry's and
// metainfo's catalogue of the language (its .po file) is read for how it quotes.

#include <gtest/gtest.h>

#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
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

// Where a label's text leaves ink when the label draws it on a canvas twice its size: the rows and
// columns of the box it needs. The label's own box cuts off whatever lies beyond it.
QRect InkOfLabel(QLabel& label, const QString& text) {
    const QString was = label.text();
    const QSize size = label.size();
    label.setText(text);
    label.resize(size * 2);
    QImage image(label.size(), QImage::Format_RGB32);
    label.render(&image);
    label.resize(size);
    label.setText(was);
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
// drawn as the label draws it, fallback fonts included, no ink falls outside the box.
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
        const QRect ink = InkOfLabel(label, shown);
        ASSERT_TRUE(ink.isValid()) << language << ": nothing drawn of " << text;
        EXPECT_GE(ink.left(), width / 2) << language << ": too wide: " << text;
        EXPECT_LT(ink.right(), width + width / 2) << language << ": too wide: " << text;
        EXPECT_LT(ink.bottom(), height) << language << ": too high: " << text;
        EXPECT_LE(shown.count(QLatin1Char('\n')), 1) << language << ": " << text;
    }
}

// The translated texts of a language's desktop entry and metainfo (its .po file), the header
// left out.
std::vector<QString> ReadDesktopTexts(const std::string& language) {
    QFile file(
        QStringLiteral(QUORVEL_DESKTOP_CATALOGUES "/%1.po").arg(QString::fromStdString(language)));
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
    {"de", "„[^„“]*“"},           {"fr", "«\u00a0[^«»]*\u00a0»"},
    {"es", "«[^«»]*»"},           {"it", "“[^“”]*”"},
    {"pt_BR", "“[^“”]*”"},        {"ru", "«[^«»]*»"},
    {"uk", "«[^«»]*»"},           {"pl", "„[^„”]*”"},
    {"ja", "「[^「」]*」", true}, {"zh_CN", "“[^“”]*”", true},
    {"ar", "«[^«»]*»"},           {"he", "\"[^\"]*\""},
};

// The quotation marks a text writes, and its half-width colons where the language writes the
// full-width one. A straight apostrophe inside a word (l'option) is no quotation mark.
QString Marks(const QString& text, bool fullWidthColon) {
    static const QRegularExpression quotes(
        QStringLiteral("[\"“”„«»「」‹›‘]|(?<!\\p{L})'|'(?!\\p{L})"));
    static const QRegularExpression quotesAndColons(
        QStringLiteral("[\"“”„«»「」‹›‘:]|(?<!\\p{L})'|'(?!\\p{L})"));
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

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

} // namespace
