// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/Settings.h"

#include "ui/Zoom.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

namespace {

// The folder and file QSettings(organisation "quorvel", application "Quorvel") would use, named
// here, so that nothing depends on the application's names being set first.
QString FilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorvel/Quorvel.conf");
}

const QString colourMarksKey = QStringLiteral("ColourMarks");
const QString zoomKey = QStringLiteral("Zoom");
const QString fitToWindowKey = QStringLiteral("FitToWindow");

// Only the two values the game writes count; anything else (a number, a list, a word) is taken
// for no value, where QVariant would take most words for true. A file this process wrote itself
// is read from QSettings' cache, which keeps the value's own type.
bool ReadFlag(const QSettings& settings, const QString& key, bool fallback) {
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (value.typeId() != QMetaType::QString) {
        return fallback;
    }
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    return fallback;
}

// Only a zoom step counts, written as a whole number: any other number, a word or a list is taken
// for no value.
int ReadZoom(const QSettings& settings, const QString& key, int fallback) {
    const QVariant value = settings.value(key);
    bool number = false;
    int percent = 0;
    if (value.typeId() == QMetaType::Int) {
        percent = value.toInt(&number);
    } else if (value.typeId() == QMetaType::QString) {
        percent = value.toString().trimmed().toInt(&number, 10);
    }
    return number && IsZoomStep(percent) ? percent : fallback;
}

} // namespace

std::string SettingsFilePath() {
    return FilePath().toStdString();
}

TSettings ReadSettings() {
    TSettings result;
    const QString path = FilePath();
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        return result;
    }
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        return result;
    }
    result.ColourMarks = ReadFlag(settings, colourMarksKey, result.ColourMarks);
    result.Zoom = ReadZoom(settings, zoomKey, result.Zoom);
    result.FitToWindow = ReadFlag(settings, fitToWindowKey, result.FitToWindow);
    return result;
}

bool SaveColourMarks(bool on) {
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.setValue(colourMarksKey, on);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool SaveZoom(int percent) {
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.setValue(zoomKey, percent);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool SaveFitToWindow(bool on) {
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.setValue(fitToWindowKey, on);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
