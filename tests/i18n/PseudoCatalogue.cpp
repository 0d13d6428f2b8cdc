// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Writes a pseudo-translation of a catalogue: every text in accented letters, in brackets and
// about 40 % longer, with its placeholders and line breaks kept. Under it a text that does not go
// through the catalogue stands out as plain letters, and one that a longer language would need
// more room for shows where it is cut off.
//
// Usage: pseudo-catalogue SOURCE.ts PSEUDO.ts

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>

namespace {

QChar Accented(QChar c) {
    static const QString lower = QStringLiteral("àƀçđéƒĝĥîĵķļɱñöþǫŕšťûṽŵẋýž");
    static const QString upper = QStringLiteral("ÀƁÇĐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŤÛṼŴẊÝŽ");
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
        return lower.at(c.unicode() - 'a');
    }
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
        return upper.at(c.unicode() - 'A');
    }
    return c;
}

// Each line on its own, so that the line breaks stay where they are.
QString Pseudo(const QString& source) {
    QStringList lines;
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        QString text;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line.at(i) == QLatin1Char('%') && i + 1 < line.size() &&
                (line.at(i + 1).isDigit() || line.at(i + 1) == QLatin1Char('n'))) {
                text += line.mid(i, 2);
                ++i;
                continue;
            }
            text += Accented(line.at(i));
        }
        // The brackets count towards the 40 %.
        const qsizetype padding = std::max<qsizetype>(0, (line.size() * 4 + 9) / 10 - 2);
        lines << (line.isEmpty() ? line
                                 : QStringLiteral("⟦") + text + QString(padding, QLatin1Char('~')) +
                                       QStringLiteral("⟧"));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: pseudo-catalogue SOURCE.ts PSEUDO.ts\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudo-catalogue: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    QString source;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("TS")) {
                writer.writeStartElement(QStringLiteral("TS"));
                writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
                writer.writeAttribute(QStringLiteral("language"), QStringLiteral("qaa"));
            } else if (name == QLatin1String("context") || name == QLatin1String("message")) {
                writer.writeStartElement(name.toString());
                numerus =
                    reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                if (numerus) {
                    writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                }
            } else if (name == QLatin1String("name") || name == QLatin1String("comment")) {
                writer.writeTextElement(name.toString(), reader.readElementText());
            } else if (name == QLatin1String("source")) {
                source = reader.readElementText();
                writer.writeTextElement(QStringLiteral("source"), source);
            } else if (name == QLatin1String("translation")) {
                reader.skipCurrentElement();
                writer.writeStartElement(QStringLiteral("translation"));
                if (numerus) { // the pseudo-language has one form, as Japanese has
                    writer.writeTextElement(QStringLiteral("numerusform"), Pseudo(source));
                } else {
                    writer.writeCharacters(Pseudo(source));
                }
                writer.writeEndElement();
            } else {
                reader.skipCurrentElement();
            }
        } else if (reader.isEndElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("TS") || name == QLatin1String("context") ||
                name == QLatin1String("message")) {
                writer.writeEndElement();
            }
        }
    }
    writer.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudo-catalogue: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
