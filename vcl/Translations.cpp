// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <unistd.h>

#include <array>
#include <string_view>

namespace {

// "de_DE.UTF-8@euro" -> "de_DE": the part a catalogue's file name carries.
std::string LanguageAndCountry(std::string_view entry) {
    const std::size_t end = entry.find_first_of(".@");
    return std::string(entry.substr(0, end));
}

// The C library's rule: only the C and POSIX locales (or none) leave LANGUAGE aside, since what
// a program says there is fixed; C.UTF-8 is a locale like any other, which follows LANGUAGE.
bool IsCLocale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX";
}

bool IsEnglish(std::string_view language) {
    return language == "en" || language.starts_with("en_");
}

// The names to try for a language, the most particular first: "pt_BR", then "pt".
std::vector<std::string> FileLanguages(const std::string& language) {
    std::vector<std::string> names{language};
    if (const std::size_t underscore = language.find('_'); underscore != std::string::npos) {
        names.push_back(language.substr(0, underscore));
    }
    return names;
}

} // namespace

std::vector<std::string> PlayerLanguages(const std::function<const char*(const char*)>& variable) {
    const auto value = [&variable](const char* name) {
        const char* text = variable(name);
        return std::string(text != nullptr ? text : "");
    };
    std::string locale = value("LC_ALL");
    if (locale.empty()) {
        locale = value("LC_MESSAGES");
    }
    if (locale.empty()) {
        locale = value("LANG");
    }
    if (IsCLocale(locale)) {
        return {};
    }
    std::string list = value("LANGUAGE");
    if (list.empty()) {
        list = locale;
    }
    std::vector<std::string> languages;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::string language =
            LanguageAndCountry(std::string_view(list).substr(start, end - start));
        if (!language.empty() && !IsCLocale(language)) {
            languages.push_back(language);
        }
        start = end + 1;
    }
    return languages;
}

TTranslations::TTranslations() = default;
TTranslations::TTranslations(TTranslations&&) noexcept = default;
TTranslations& TTranslations::operator=(TTranslations&&) noexcept = default;
TTranslations::~TTranslations() = default;

TTranslations::TTranslations(const std::vector<std::string>& languages, const std::string& name,
                             const std::vector<std::string>& folders) {
    for (const std::string& language : languages) {
        if (IsEnglish(language)) {
            return; // the texts' own language
        }
        for (const std::string& candidate : FileLanguages(language)) {
            for (const std::string& folder : folders) {
                // The file itself: QTranslator would fall back to a shorter name on its own.
                const QString file =
                    QString::fromStdString(folder + "/" + name + "_" + candidate + ".qm");
                auto program = std::make_unique<QTranslator>();
                if (!QFileInfo(file).isFile() || !program->load(file)) {
                    continue;
                }
                language_ = candidate;
                program_ = std::move(program);
                // The toolkit's catalogue for its standard buttons; where it has none for the
                // language, its texts stay English.
                auto toolkit = std::make_unique<QTranslator>();
                if (toolkit->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
                    toolkit_ = std::move(toolkit);
                }
                return;
            }
        }
    }
}

std::string TTranslations::TranslateLoaded(const char* context, const char* source,
                                           const char* comment, int n) const {
    QString text;
    if (program_ != nullptr) {
        text = program_->translate(context, source, comment, n);
    }
    if (text.isEmpty()) {
        text = QString::fromUtf8(source);
    }
    if (n >= 0) {
        text.replace(QLatin1String("%n"), QString::number(n));
    }
    return text.toStdString();
}

void TTranslations::Install() const {
    //: Qt reads the layout's direction from this text: translate it to "RTL" in right-to-left
    //: languages (Arabic, Hebrew), to "LTR" in the others.
    (void)QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");
    // Qt's first, so that the program's own catalogue, looked in first, wins where both have a
    // text (the layout direction).
    if (toolkit_ != nullptr) {
        QCoreApplication::installTranslator(toolkit_.get());
    }
    if (program_ != nullptr) {
        QCoreApplication::installTranslator(program_.get());
    }
    // What follows a language's own rules (a sentence's capital letter) takes them from the
    // language the texts are in, not from the locale's other settings: English under a locale
    // without a catalogue.
    QLocale::setDefault(language_.empty() ? QLocale(QLocale::English)
                                          : QLocale(QString::fromStdString(language_)));
}

// The paths are joined and tidied by the toolkit, whose code is paged in anyway: the standard
// library's path code would be paged in for these two lines alone, some 60 kB of the start-up's
// resident memory.
std::vector<std::string> CatalogueFolders(const std::string& installedRelative) {
    std::array<char, 4096> program{};
    const ssize_t length = readlink("/proc/self/exe", program.data(), program.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= program.size()) {
        return {};
    }
    const QString folder =
        QFileInfo(QFile::decodeName(QByteArray(program.data(), static_cast<qsizetype>(length))))
            .path();
    const auto tidied = [&folder](const QString& relative) {
        return QDir::cleanPath(folder + QLatin1Char('/') + relative).toStdString();
    };
    return {tidied(QString::fromStdString(installedRelative)),
            tidied(QStringLiteral("../translations"))};
}

TTranslations PlayerTranslations(const std::string& name, const std::string& installedRelative) {
    const std::vector<std::string> languages = PlayerLanguages();
    if (languages.empty() || IsEnglish(languages.front())) {
        return {};
    }
    return {languages, name, CatalogueFolders(installedRelative)};
}

std::string TranslateInstalled(const char* context, const char* source, const char* comment,
                               int n) {
    return QCoreApplication::translate(context, source, comment, n).toStdString();
}

std::string Format(const std::string& pattern, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> values(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            text += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string Isolated(const std::string& piece) {
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft) {
        return piece;
    }
    return "\u2068" + piece + "\u2069"; // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE
}

std::string InLanguageDirection(const std::string& text) {
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft) {
        return text;
    }
    // RIGHT-TO-LEFT MARK, RIGHT-TO-LEFT ISOLATE ... POP DIRECTIONAL ISOLATE
    return "\u200F\u2067" + text + "\u2069";
}
