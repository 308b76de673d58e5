/*
 * Puts a solved question on a card, captures the card to a file after a short delay and passes the
 * file to the share sheet. The two filling methods run first, and opening starts the delay.
 * Close() calls off a capture still waiting and empties the card, so it has to be filled again
 * before each opening.
 */
#include "play/share/ShareImageLoader.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "engine/Log.h"
#include "engine/storage/Profile.h"
#include "engine/view/Stage.h"
#include "ui/share/ShareSheet.h"

#include <QImage>

namespace {
const QString SHARE = u"ShareSolvedQuestionScreen"_s;
constexpr float SHARE_IMAGE_DISPLAY_TIME = 1;
} // namespace

void ShareImageLoader::setQuestionLetters(const LetterLayoutPlate& questionPlate)
{
    constexpr float MAX_ZOOM = 1.3f;
    removeSentence();
    sentence = new LetterLayoutPlate(this);
    sentence->Setup({questionPlate.GetCurrentEntry()}, Qt::black, Qt::transparent, questionPlate.GetLayoutType());
    sentence->SetLetterRegion({0, 0, 1, 1}, MAX_ZOOM);
    sentence->showAllQuestionPlateElements();

    const QList<QuestionBlank*> answered = questionPlate.QuestionBlanks();
    const QList<QuestionBlank*> blanks = sentence->QuestionBlanks();
    // Blanks are paired by position and the shorter list sets the end, so a blank without a
    // partner is left as it is.
    for (qsizetype i = 0; i < std::min(answered.size(), blanks.size()); ++i) {
        for (AnswerInputFrame* answer : answered[i]->Answers->Items<AnswerInputFrame>())
            blanks[i]->Answers->Add(answer);
    }
    emit changed();
}

// Adds to the frames already on the card; Close() is what takes them off.
void ShareImageLoader::showDrawnLetters(const QList<LetterFrame*>& letterFrames)
{
    for (LetterFrame* frame : letterFrames)
        drawnLetters->Add(frame);
}

void ShareImageLoader::OnDialogOpened()
{
    Dialog::OnDialogOpened();
    Invoke(SHARE, SHARE_IMAGE_DISPLAY_TIME, [this] { ShareSolvedQuestionScreen(); });
}

void ShareImageLoader::Close()
{
    CancelInvoke(SHARE);
    removeSentence();
    for (SceneObject* frame : drawnLetters->Items<SceneObject>())
        drawnLetters->Remove(frame);
    Dialog::Close();
}

void ShareImageLoader::ShareSolvedQuestionScreen()
{
    const std::optional<QRectF> card = RectOf(u"captureBase"_s);
    const QString file = Profile::Instance().CachePath(u"TessaroSharedImage.png"_s);
    // The rectangle is tested first, as an empty optional must not be read. A missing rectangle
    // and a failed save end alike: nothing is shared or recorded.
    if (!card || !Stage::Instance().Capture(*card).save(file)) {
        Log::Warning(u"Cannot write "_s + file);
        return;
    }
    ShareSheet::Instance().SharePicture(UiText(u"APP_TITLE"_s) + u'!', file);
    AnalyticsManager::Instance().RecordImageShare();
}

void ShareImageLoader::removeSentence()
{
    // The member is cleared before the plate is destroyed, so Sentence() cannot hand out a plate
    // that is on its way out.
    if (sentence)
        std::exchange(sentence, nullptr)->Destroy();
    emit changed();
}
