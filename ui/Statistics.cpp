// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/Statistics.h"

#include "table/Record.h"
#include "ui/Narration.h"
#include "ui/RecordBook.h"
#include "ui/Unit2.h"
#include "vcl/Dialogs.h"
#include "vcl/Translations.h"

std::string StatisticsTitle() {
    //: The title of the window with the player's record of games, and its item in the menu.
    return TranslateInstalled("Statistics", "Statistics");
}

std::string StatisticsResetCaption() {
    //: The button of Statistics that sets every number back to 0, after asking; How to play
    //: quotes it.
    return TranslateInstalled("Statistics", "Reset");
}

std::vector<std::string> StatisticsLines(const TRecord& record) {
    const auto number = [](long long n) { return std::to_string(n); };
    const std::optional<int> rate = WinRate(record);
    //: The win rate in whole percent: %1 is the number, e.g. "67%".
    const std::string rateText =
        rate ? Format(TranslateInstalled("Statistics", "%1%"), {number(*rate)})
             //: The win rate before any game was played.
             : TranslateInstalled("Statistics", "–", "no win rate");
    return {
        //: A line of Statistics: %1 is the number of games won, lost or drawn, all together.
        Format(TranslateInstalled("Statistics", "Games played: %1"), {number(record.Played())}),
        //: A line of Statistics: %1 is the number of games the player won.
        Format(TranslateInstalled("Statistics", "Won: %1"), {number(record.Won)}),
        //: A line of Statistics: %1 is the number of games the player lost.
        Format(TranslateInstalled("Statistics", "Lost: %1"), {number(record.Lost)}),
        //: A line of Statistics: %1 is the number of games that ended in a draw.
        Format(TranslateInstalled("Statistics", "Drawn: %1"), {number(record.Drawn)}),
        //: A line of Statistics: %1 is the number of games left unfinished for a new game or by
        //: closing the window, after at least one round.
        Format(TranslateInstalled("Statistics", "Abandoned: %1"), {number(record.Abandoned)}),
        //: A line of Statistics: %1 is the share of games played that the player won, e.g.
        //: "67%", or "–" before any game.
        Format(TranslateInstalled("Statistics", "Win rate: %1"), {rateText}),
        //: A line of Statistics: %1 is the number of games won in a row up to the last one.
        Format(TranslateInstalled("Statistics", "Current streak: %1"),
               {number(record.CurrentStreak)}),
        //: A line of Statistics: %1 is the largest number of games ever won in a row.
        Format(TranslateInstalled("Statistics", "Best streak: %1"), {number(record.BestStreak)}),
        //: A line of Statistics: %1 is the number of rounds the player won, in all games.
        Format(TranslateInstalled("Statistics", "Rounds won: %1"), {number(record.RoundsWon)}),
        //: A line of Statistics: %1 is the number of rounds the rival won, in all games.
        Format(TranslateInstalled("Statistics", "Rounds lost: %1"), {number(record.RoundsLost)}),
        //: A line of Statistics: %1 is the number of rounds that were drawn, in all games.
        Format(TranslateInstalled("Statistics", "Rounds drawn: %1"), {number(record.RoundsDrawn)}),
    };
}

void ShowStatistics(TForm2& form) {
    TRecordBook& record = *form.Record;
    const std::vector<std::string> lines = StatisticsLines(record.Current());
    if (auto* narration = dynamic_cast<TNarration*>(form.ActionWatcher); narration != nullptr) {
        std::vector<std::string> said{StatisticsTitle()};
        said.insert(said.end(), lines.begin(), lines.end());
        narration->Tell(said);
    }
    const TLinesButton reset{
        StatisticsResetCaption(), [&record](const std::function<void()>& reread) {
            //: The question before Reset sets the record back to 0.
            AskYesNo(
                StatisticsTitle(),
                TranslateInstalled("Statistics", "Set every number of the statistics back to 0?"),
                [&record, reread] {
                    record.Reset();
                    reread();
                });
        }};
    ShowLinesDialog(form, StatisticsTitle(),
                    [&record] { return StatisticsLines(record.Current()); }, {reset});
}
