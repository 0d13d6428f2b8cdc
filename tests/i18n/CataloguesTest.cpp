// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Each catalogue is read twice: as its translators wrote it (the .ts file, for what lrelease does
// not check: placeholders, plural forms, the drafts' state, glyphs) and as the program loads it
// (the .qm file, for what its texts look like on the real window).

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>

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

// Every text of the centre label fits its box in the label's own font, on at most two lines.
TEST_P(Catalogue, EveryLabelTextFitsTheLabel) {
    const std::string& language = GetParam();
    const TTranslations translations({language}, "quorvel", {QUORVEL_CATALOGUES});
    ASSERT_EQ(translations.Language(), language);
    translations.Install();
    const std::unique_ptr<TForm2, FreeComponent> form(new TForm2(Application));
    const QWidget& label = *form->CenterLabel->Handle();
    const QFontMetrics metrics(label.font());
    for (const std::string& text : CenterLabelTexts()) {
        const QString shown = QString::fromStdString(text);
        const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), label.size()),
                                                  Qt::AlignHCenter | Qt::AlignTop, shown);
        EXPECT_LE(needed.width(), label.width()) << language << ": " << text;
        EXPECT_LE(needed.height(), label.height()) << language << ": " << text;
        EXPECT_LE(shown.count(QLatin1Char('\n')), 1) << language << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

} // namespace
