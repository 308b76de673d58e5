#include "ui/cards/ExampleSentenceButton.h"

#include "core/questions/QuestionText.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"
#include "engine/look/Theme.h"
#include "ui/cards/TextToSpeechController.h"

namespace {
constexpr double LETTER_REGION_MAX_X_WITH_SPEAK_BUTTON = 0.87;
/// The English under the letters: the same band in every row, however many lines the letters take.
constexpr float ENGLISH_HEIGHT = 64;
/// Between the letters' part and the English, and under the English.
constexpr float ENGLISH_GAP = 5;
/// A line with its row of readings; one without readings is shorter by that row.
constexpr float LINE_HEIGHT = 120;
constexpr float PADDING = 30;
constexpr float MAX_ZOOM = 1.2f;
/// The plate sizes its letters by its region's height, which in a row of one line, or of lines without readings,
/// would leave them smaller than those of the other rows: the region is at least as tall as two lines' row, and
/// reaches past a shorter row's edges.
constexpr float FEWEST_REGION_LINES = 2;
} // namespace

void ExampleSentenceButton::Setup(const QString& emphasizeLetter, QuestionEntry entry, Grade grade)
{
    SettingManager& settings = SettingManager::Instance();
    const bool isEnLayout = settings.GetCurrentLanguage() == Language::En;
    canSpeak = settings.IsSpeakSentenceButtonEnabled();

    entry.ConvertedQuestionString = QuestionText::ConvertStringForQuestion(entry.QuestionString, {}, grade, false);
    layoutPlate->Setup({entry}, Theme::ink, Qt::transparent, PlateLayoutType::DEFAULT);
    layoutPlate->SetLetterColor(emphasizeLetter, Theme::vermilion);
    layoutPlate->setFixedText(isEnLayout ? entry.En : QString());
    // The letters' part of the row is as tall as its lines, each with a row of readings only where it has readings.
    const float letters = PADDING + LINE_HEIGHT * layoutPlate->GetLinesTall();
    const float region = std::max(letters, PADDING + LINE_HEIGHT * FEWEST_REGION_LINES);
    height = letters + (isEnLayout ? ENGLISH_HEIGHT : 0);
    const double regionWidth = canSpeak ? LETTER_REGION_MAX_X_WITH_SPEAK_BUTTON : 1;
    layoutPlate->SetFlushLeft(true);
    layoutPlate->SetLetterRegion({0, (letters - region) / 2 / height, regionWidth, region / height}, MAX_ZOOM);
    layoutPlate->SetNoteBox({0.05, (letters + ENGLISH_GAP) / height, 0.9, (ENGLISH_HEIGHT - 2 * ENGLISH_GAP) / height});
    emit changed();
}

void ExampleSentenceButton::SpeakQuestionSentence() const
{
    const QString markup = layoutPlate->GetCurrentEntry().QuestionString;
    Log::Info(u"SpeakQuestionSentence plain_sentence:"_s +
              QuestionText::ConvertToPlainString(markup, Grade::OverTwo, true));
    TextToSpeechController::Instance().Speak(markup, SpeechLang::JP);
}
