/// Sets a solved question and the player's handwriting on a card, takes a picture of the card and offers it for
/// sharing. Fill it, then open it.
#pragma once

#include "engine/Service.h"
#include "engine/look/Theme.h"
#include "handwriting/frame/LetterFrame.h"
#include "ui/dialogs/Dialog.h"
#include "ui/sentence/LetterLayoutPlate.h"

class ShareImageLoader : public Dialog, public Service<ShareImageLoader> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShareImageLoaderLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(LetterLayoutPlate* Sentence READ Sentence NOTIFY changed)
    Q_PROPERTY(ObjectList* DrawnLetters MEMBER drawnLetters CONSTANT)
    Q_PROPERTY(QColor BackgroundColor MEMBER backgroundColor NOTIFY changed)

public:
    void setQuestionLetters(const LetterLayoutPlate& questionPlate);
    void showDrawnLetters(const QList<LetterFrame*>& letterFrames);
    void setBackgroundColor(int red, int green, int blue) { Set(backgroundColor, QColor(red, green, blue)); }

    void OnDialogOpened() override;
    /// Empties the card.
    void Close() override;
    void ShareSolvedQuestionScreen();

    LetterLayoutPlate* Sentence() const { return sentence; }

private:
    void removeSentence();

    LetterLayoutPlate* sentence = nullptr;
    ObjectList* drawnLetters = new ObjectList(this);
    QColor backgroundColor = Theme::ground;
};
