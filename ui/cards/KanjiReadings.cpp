/*
 * Looks up both kinds of reading and keeps each in two forms: as it was given, for the voice, and
 * as coloured markup, for the screen.
 */
#include "ui/cards/KanjiReadings.h"

#include "core/MenuStringManager.h"
#include "core/kanji/TranslationManager.h"
#include "core/kanji/YomiganaManager.h"
#include "engine/look/Theme.h"
#include "ui/cards/ReadingsMarkup.h"
#include "ui/cards/TextToSpeechController.h"

void KanjiReadings::Setup(const QString& kanji)
{
    onYomi = YomiganaManager::Instance().GetYomi(kanji, YomiganaType::OnYomi);
    kunYomi = YomiganaManager::Instance().GetYomi(kanji, YomiganaType::KunYomi);
    OnYomiText = ReadingsMarkup(onYomi, Theme::inkSoft);
    KunYomiText = ReadingsMarkup(kunYomi, Theme::inkSoft);
    const bool isEnglish = MenuStringManager::Instance().GetMenuLanguage() == Language::En;
    TranslationText = isEnglish ? TranslationManager::Instance().GetLetterTranslation(kanji) : QString();
    emit changed();
}

void KanjiReadings::speak(const QString& yomi)
{
    // The mark for a missing reading is shown on the card, but must not be read aloud.
    if (yomi != YomiganaManager::NO_YOMI)
        TextToSpeechController::Instance().Speak(yomi, SpeechLang::JP);
}
