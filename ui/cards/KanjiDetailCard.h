/// The full card of one kanji: readings, examples, stroke order, components and stroke comments. It keeps a stack of
/// kanji, so that the player can follow a component to another kanji and come back.
/// To open it: `Setup`, `PushKanjiCard` with the same kanji, `Open`.
#pragma once

#include "core/questions/QuestionLoader.h"
#include "engine/Service.h"
#include "ui/cards/KanjiPartsView.h"
#include "ui/cards/KanjiReadings.h"
#include "ui/dialogs/MessageBoxDialog.h"

class HorizontalKanjiCardScrollerDialog;

class KanjiDetailCard : public Dialog, public Service<KanjiDetailCard> {
    Q_OBJECT
    QML_NAMED_ELEMENT(KanjiDetailCardLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(KanjiSquare* Square MEMBER square CONSTANT)
    Q_PROPERTY(KanjiReadings* Readings MEMBER readings CONSTANT)
    Q_PROPERTY(KanjiPartsView* Parts MEMBER parts CONSTANT)
    Q_PROPERTY(ObjectList* Examples MEMBER exampleButtons CONSTANT)
    Q_PROPERTY(int CurrentTab READ CurrentTab NOTIFY changed)
    Q_PROPERTY(QString NumKakuText READ NumKakuText NOTIFY changed)
    Q_PROPERTY(QString BushuNameText MEMBER bushuName NOTIFY changed)
    Q_PROPERTY(bool HasCloseButton MEMBER hasCloseButton NOTIFY changed)
    Q_PROPERTY(bool HasWriteButton MEMBER hasWriteButton NOTIFY changed)
    Q_PROPERTY(bool HasCommentButton MEMBER hasCommentButton NOTIFY changed)
    Q_PROPERTY(bool HasLibraryButton MEMBER hasLibraryButton NOTIFY changed)
    Q_PROPERTY(bool HasDeleteButton MEMBER hasDeleteButton NOTIFY changed)
    Q_PROPERTY(bool HasBackButton MEMBER hasBackButton NOTIFY changed)
    Q_PROPERTY(bool HasViewCommentButton MEMBER hasViewCommentButton NOTIFY changed)
    Q_PROPERTY(bool HasPartsButtons MEMBER hasPartsButtons NOTIFY changed)

public:
    enum Tab { Yomi, ExampleSentences, ExampleWords };
    Q_ENUM(Tab)

    KanjiDetailCard();

    void Setup(const QString& kanji, bool showCloseButton, bool showWriteButton, bool showCommentButton,
               bool showLibraryButton, bool showDeleteButton);
    void PushKanjiCard(const QString& kanji) { cardQueue.append(kanji); }
    const QString& CurrentKanjiLetter() const { return square->Kanji(); }

    /// To the kanji before, or else out.
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void CloseAll();
    void Close() override { CloseAll(); }
    void OnBackStep(bool isForced) override;
    void OnDialogClosed() override;
    /// Takes the closed card off its panel.
    void OnCollectedCardShown();

    Q_INVOKABLE void ShowTab(Tab tab);
    int CurrentTab() const { return currentTab; }
    QString NumKakuText() const;

    Q_INVOKABLE void PlayStrokeAnimation() { square->Replay(); }
    Q_INVOKABLE void StopStrokeAnimation() { square->ShowAtRest(); }
    Q_INVOKABLE void StartWritingCurrentLetter() { emit writingRequested(CurrentKanjiLetter()); }
    Q_INVOKABLE void AddKanjiToMyLibrary();
    /// Also closes the card.
    Q_INVOKABLE void DeleteKanjiFromLibrary();
    Q_INVOKABLE void OpenKakuCommentEditDialog();
    Q_INVOKABLE void ShowSharedKakuComments();

    /// For one opening: runs when the last kanji has disappeared, and must lead to `OnCollectedCardShown`.
    Handler OnDisappearCompletelyEndedHandler;
    /// Cleared by `Setup`.
    Handler OnCollectedCardShownHandler;
    bool HasBeenDeleted = false;

signals:
    void writingRequested(const QString& kanji);
    void addedToLibrary();
    void removedFromLibrary();

private:
    QList<QuestionEntry> examplesOf(Tab tab);
    void showLettersOfCommonSubRadicals(const QString& subRadical);
    void onCarouselClosed(const QString& chosenKanji);

    KanjiSquare* square = new KanjiSquare(this);
    KanjiReadings* readings = new KanjiReadings(this);
    KanjiPartsView* parts = new KanjiPartsView(this, *square);
    ObjectList* exampleButtons = new ObjectList(this);
    MessageBoxDialog* messageBox = new MessageBoxDialog(this);
    HorizontalKanjiCardScrollerDialog* carousel;
    QuestionLoader questionLoader;

    /// The last is the kanji on top.
    QStringList cardQueue;
    Tab currentTab = Yomi;
    int numKaku = 0;
    QString bushuName;
    bool hasCloseButton = false;
    bool hasWriteButton = false;
    bool hasCommentButton = false;
    bool hasLibraryButton = false;
    bool hasDeleteButton = false;
    bool hasBackButton = false;
    bool hasViewCommentButton = false;
    bool hasPartsButtons = false;
};
