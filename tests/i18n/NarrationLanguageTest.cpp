// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// What a screen reader hears in other languages than English, word for word, from the real
// catalogues: plural forms chosen by the number of cards, sentences that begin with a capital by
// the language's own case rules, and sentence ends that Japanese and Chinese write their way.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <ostream>
#include <string>
#include <vector>

#include "Table.h"
#include "vcl/Translations.h"

namespace {

// The default locale as it was before a test changed it.
class KeptLocale {
public:
    KeptLocale() = default;
    KeptLocale(const KeptLocale&) = delete;
    KeptLocale& operator=(const KeptLocale&) = delete;
    ~KeptLocale() { QLocale::setDefault(was_); }

private:
    QLocale was_;
};

const Hand player{{{4, 7}, {4, 3}, {1, 10}, {6, 2}, {0, 8}}}; // red red blue yellow black
const Hand rival{{{5, 4}, {3, 9}, {5, 1}, {7, 6}, {2, 5}}};   // purple aqua purple white lime
const Hand blues{{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {4, 9}}};   // four blues and a red
const Hand limes{{{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}}};

struct Spoken {
    const char* language;
    std::vector<std::string> told;
};

void PrintTo(const Spoken& spoken, std::ostream* os) {
    *os << spoken.language;
}

// Two games by keys: in the first one card and two are raised and lowered and the rival plays
// two cards, then one; in the second four cards are lowered at once, the rival plays all five
// and wins the game. The rival's draws are 0: it answers with its first card in hand and the
// rest of that colour.
const Spoken spoken[] = {
    {"ru",
     {
         "Красная 7 поднята.",
         "Красная 3 поднята.",
         "Синяя 10 поднята, красная 7 и красная 3 опущены.",
         "Синяя 10 опущена.",
         "Красная 7 поднята.",
         "Красная 3 поднята.",
         "Соперник ходит картами: фиолетовая 4 и фиолетовая 1. Победа. Раунды: вы 1, соперник 0.",
         "Ваш ход. Ваши карты: 3: синяя 10, 4: жёлтая 2, 5: чёрная 8. "
         "Карты соперника: голубая 9, белая 6, салатовая 5.",
         "Синяя 10 поднята.",
         "Соперник ходит картой: голубая 9. Победа. Раунды: вы 2, соперник 0.",
         "Красная 9 поднята, синяя 1, синяя 2, синяя 3 и синяя 4 опущены.",
         "Соперник ходит картами: салатовая 1, салатовая 2, салатовая 3, салатовая 4 и "
         "салатовая 5. Проигрыш. Раунды: вы 0, соперник 1.",
         "Итог игры. Проигрыш... Игры: вы 0, соперник 1.",
     }},
    {"pl",
     {
         "Czerwona 7 podniesiona.",
         "Czerwona 3 podniesiona.",
         "Niebieska 10 podniesiona, czerwona 7 i czerwona 3 odłożone.",
         "Niebieska 10 odłożona.",
         "Czerwona 7 podniesiona.",
         "Czerwona 3 podniesiona.",
         "Przeciwnik zagrywa karty: fioletowa 4 i fioletowa 1. Wygrana. Rundy: ty 1, "
         "przeciwnik 0.",
         "Twój ruch. Twoje karty: 3: niebieska 10, 4: żółta 2, 5: czarna 8. "
         "Karty przeciwnika: turkusowa 9, biała 6, limonkowa 5.",
         "Niebieska 10 podniesiona.",
         "Przeciwnik zagrywa kartę: turkusowa 9. Wygrana. Rundy: ty 2, przeciwnik 0.",
         "Czerwona 9 podniesiona, niebieska 1, niebieska 2, niebieska 3 i niebieska 4 odłożone.",
         "Przeciwnik zagrywa karty: limonkowa 1, limonkowa 2, limonkowa 3, limonkowa 4 i "
         "limonkowa 5. Przegrana. Rundy: ty 0, przeciwnik 1.",
         "Koniec partii. Przegrywasz... Partie: ty 0, przeciwnik 1.",
     }},
    {"uk",
     {
         "Червона 7 піднята.",
         "Червона 3 піднята.",
         "Синя 10 піднята, червона 7 і червона 3 опущені.",
         "Синя 10 опущена.",
         "Червона 7 піднята.",
         "Червона 3 піднята.",
         "Суперник ходить картами: фіолетова 4 і фіолетова 1. Перемога. Раунди: ви 1, суперник 0.",
         "Ваш хід. Ваші карти: 3: синя 10, 4: жовта 2, 5: чорна 8. "
         "Карти суперника: блакитна 9, біла 6, салатова 5.",
         "Синя 10 піднята.",
         "Суперник ходить картою: блакитна 9. Перемога. Раунди: ви 2, суперник 0.",
         "Червона 9 піднята, синя 1, синя 2, синя 3 і синя 4 опущені.",
         "Суперник ходить картами: салатова 1, салатова 2, салатова 3, салатова 4 і салатова 5. "
         "Поразка. Раунди: ви 0, суперник 1.",
         "Кінець гри. Поразка... Ігри: ви 0, суперник 1.",
     }},
    // A number first: no capital to make. A no-break space before a colon.
    {"fr",
     {
         "7 rouge levé.",
         "3 rouge levé.",
         "10 bleu levé, 7 rouge et 3 rouge reposés.",
         "10 bleu reposé.",
         "7 rouge levé.",
         "3 rouge levé.",
         "L'adversaire joue\u00a0: 4 violet et 1 violet. Gagné. Manches\u00a0: vous 1, adversaire "
         "0.",
         "Prêt. Vos cartes\u00a0: 10 bleu en position 3, 2 jaune en position 4, 8 noir en position "
         "5. "
         "Cartes de l'adversaire\u00a0: 9 turquoise, 6 blanc, 5 vert.",
         "10 bleu levé.",
         "L'adversaire joue\u00a0: 9 turquoise. Gagné. Manches\u00a0: vous 2, adversaire 0.",
         "9 rouge levé, 1 bleu, 2 bleu, 3 bleu et 4 bleu reposés.",
         "L'adversaire joue\u00a0: 1 vert, 2 vert, 3 vert, 4 vert et 5 vert. Perdu. "
         "Manches\u00a0: vous 0, adversaire 1.",
         "FIN DE PARTIE. Défaite... Parties\u00a0: vous 0, adversaire 1.",
     }},
    {"ja",
     {
         "赤の7を上げました。",
         "赤の3を上げました。",
         "青の10を上げました。赤の7と赤の3を戻しました。",
         "青の10を戻しました。",
         "赤の7を上げました。",
         "赤の3を上げました。",
         "相手は紫の4と紫の1を出しました。勝ち。ラウンド：あなた 1、相手 0。",
         "準備完了。あなたのカード：3番目は青の10、4番目は黄色の2、5番目は黒の8。"
         "相手のカード：水色の9、白の6、黄緑の5。",
         "青の10を上げました。",
         "相手は水色の9を出しました。勝ち。ラウンド：あなた 2、相手 0。",
         "赤の9を上げました。青の1、青の2、青の3と青の4を戻しました。",
         "相手は黄緑の1、黄緑の2、黄緑の3、黄緑の4と黄緑の5を出しました。負け。"
         "ラウンド：あなた 0、相手 1。",
         "ゲームセット。あなたの負け…ゲーム：あなた 0、相手 1。",
     }},
    {"zh_CN",
     {
         "抬起了红色7。",
         "抬起了红色3。",
         "抬起了蓝色10，放回了红色7和红色3。",
         "放回了蓝色10。",
         "抬起了红色7。",
         "抬起了红色3。",
         "对手打出紫色4和紫色1。胜利。回合：你 1，对手 0。",
         "准备就绪。你的牌：第3张是蓝色10，第4张是黄色2，第5张是黑色8。"
         "对手的牌：青色9，白色6，黄绿色5。",
         "抬起了蓝色10。",
         "对手打出青色9。胜利。回合：你 2，对手 0。",
         "抬起了红色9，放回了蓝色1、蓝色2、蓝色3和蓝色4。",
         "对手打出黄绿色1、黄绿色2、黄绿色3、黄绿色4和黄绿色5。失败。回合：你 0，对手 1。",
         "本局结束。你输了……局数：你 0，对手 1。",
     }},
};

class NarrationInLanguage : public TableTest, public ::testing::WithParamInterface<Spoken> {
protected:
    void Type(const std::string& keys) {
        for (const char key : keys) {
            TableTest::Type(key);
        }
    }

    const KeptLocale locale;
};

TEST_P(NarrationInLanguage, TwoGamesToldWordForWord) {
    const TTranslations translations({GetParam().language}, "quorvel", {QUORVEL_CATALOGUES});
    ASSERT_EQ(translations.Language(), GetParam().language);
    translations.Install();
    std::vector<std::string> heard;
    Open(player, rival);
    ListenToNarration(heard);
    Type("zxcczx  c ");
    Open(blues, limes);
    Type("zxcv"); // not listened to: four blues raised one by one
    ListenToNarration(heard);
    Type("b  ");
    EXPECT_EQ(heard, GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, NarrationInLanguage, ::testing::ValuesIn(spoken),
                         [](const auto& info) { return std::string(info.param.language); });

// A catalogue of Turkish case: the white card is "inci" (pearl), whose capital is "İ" in
// Turkish and Azerbaijani and "I" elsewhere. The rest stays English.
class PearlCatalogue : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        (void)disambiguation;
        (void)n;
        return QByteArray(context) == "Card" && QByteArray(source) == "white %1"
                   ? QStringLiteral("inci %1")
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

class NarrationCase : public TableTest {
protected:
    const KeptLocale locale;
};

// A sentence's capital follows the case rules of the language the texts are in.
TEST_F(NarrationCase, TheCapitalFollowsTheLanguagesCaseRules) {
    if (QLocale(QLocale::Turkish).toUpper(QStringLiteral("i")) != QStringLiteral("İ")) {
        GTEST_SKIP() << "this Qt maps case without the locale's rules (built without ICU)";
    }
    PearlCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    const Hand whites{{{7, 6}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}};
    const struct {
        QLocale::Language language;
        const char* told;
    } cases[] = {{QLocale::Turkish, "İnci 6 raised."},
                 {QLocale::Azerbaijani, "İnci 6 raised."},
                 {QLocale::German, "Inci 6 raised."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
        QLocale::setDefault(QLocale(c.language));
        std::vector<std::string> heard;
        Open(whites, limes);
        ListenToNarration(heard);
        TableTest::Type('z');
        EXPECT_EQ(heard, std::vector<std::string>{c.told});
    }
}

// The case rules are those of the catalogue's language, whatever the locale said before (an
// Azerbaijani one, say, for which there is no catalogue): English without a catalogue.
TEST_F(NarrationCase, TheCatalogueSetsTheLanguageOfTheCaseRules) {
    const struct {
        std::vector<std::string> asked;
        QLocale::Language language;
    } cases[] = {{{"ru"}, QLocale::Russian},
                 {{"pt_BR"}, QLocale::Portuguese},
                 {{"tr"}, QLocale::Turkish},
                 {{"az"}, QLocale::English},
                 {{}, QLocale::English}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
        QLocale::setDefault(QLocale(QLocale::Azerbaijani));
        const TTranslations translations(c.asked, "quorvel", {QUORVEL_CATALOGUES});
        translations.Install();
        EXPECT_EQ(QLocale().language(), c.language);
    }
}

} // namespace
