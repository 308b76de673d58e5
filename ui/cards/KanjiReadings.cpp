#include "ui/cards/KanjiReadings.h"

#include "core/MenuStringManager.h"
#include "core/kanji/TranslationManager.h"
#include "core/kanji/YomiganaManager.h"
#include "ui/cards/TextToSpeechController.h"

void KanjiReadings::Setup(const QString& kanji)
{
    OnYomiText = YomiganaManager::Instance().GetYomi(kanji, YomiganaType::OnYomi);
    KunYomiText = YomiganaManager::Instance().GetYomi(kanji, YomiganaType::KunYomi);
    const bool isEnglish = MenuStringManager::Instance().GetMenuLanguage() == Language::En;
    TranslationText = isEnglish ? TranslationManager::Instance().GetLetterTranslation(kanji) : QString();
    emit changed();
}

void KanjiReadings::speak(const QString& yomi)
{
    if (yomi != YomiganaManager::NO_YOMI)
        TextToSpeechController::Instance().Speak(yomi, SpeechLang::JP);
}
