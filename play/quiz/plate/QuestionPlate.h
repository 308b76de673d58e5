/// The sentence plate of the quiz screen; it lives for one question. It comes and goes with a clip, can swap its
/// sentence for another, read it aloud or reveal it phrase by phrase, and carries the answers on its blanks.
#pragma once

#include "handwriting/frame/AnswerInputFrame.h"
#include "handwriting/frame/HintButtonSuggestionGuide.h"
#include "ui/sentence/LetterLayoutPlate.h"
#include "ui/widgets/PushButton.h"

class QuestionPlate : public LetterLayoutPlate, public FramePlate {
    Q_OBJECT
    QML_NAMED_ELEMENT(QuestionPlateLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(PushButton* RefreshButton MEMBER refreshButton CONSTANT)
    Q_PROPERTY(PushButton* SpeakButton MEMBER speakButton CONSTANT)
    Q_PROPERTY(HintButtonSuggestionGuide* RefreshGuide MEMBER refreshGuide CONSTANT)
    Q_PROPERTY(HintButtonSuggestionGuide* TranslationGuide MEMBER translationGuide CONSTANT)
    /// Where the balloon about the refresh button stands on the plate, in its units: under the button, its tail up at
    /// it, beside the letters. It wraps its text to the width.
    Q_PROPERTY(QRectF RefreshGuideRoom MEMBER refreshGuideRoom NOTIFY changed)
    Q_PROPERTY(bool IsShowing READ IsShowing NOTIFY changed)
    Q_PROPERTY(bool IsIntroduction READ IsIntroductionMode NOTIFY changed)
    Q_PROPERTY(bool IsPractice READ IsSpecifiedLetterPracticeMode NOTIFY changed)
    Q_PROPERTY(bool HasButtons READ hasButtons NOTIFY changed)
    Q_PROPERTY(bool IsNoteShown MEMBER isNoteShown NOTIFY changed)
    /// The share of the plate's height under the letters that holds the note and the author, and the note's width.
    Q_PROPERTY(qreal FootShare READ footShare NOTIFY changed)
    Q_PROPERTY(qreal NoteWidthShare READ noteWidthShare NOTIFY changed)
    Q_PROPERTY(bool IsAuthorShown MEMBER isAuthorShown NOTIFY changed)
    Q_PROPERTY(QString Author READ author NOTIFY changed)
    /// Where the author's name stands, in fractions of the plate: at its foot on the right.
    Q_PROPERTY(QRectF AuthorBox MEMBER AUTHOR_BOX CONSTANT)
    Q_PROPERTY(QString RawText READ rawText NOTIFY changed)
    Q_PROPERTY(QString OnYomi MEMBER onYomi NOTIFY changed)
    Q_PROPERTY(QString KunYomi MEMBER kunYomi NOTIFY changed)
    Q_PROPERTY(QString OnYomiShown MEMBER onYomiShown NOTIFY changed)
    Q_PROPERTY(QString KunYomiShown MEMBER kunYomiShown NOTIFY changed)
    Q_PROPERTY(QString Meaning MEMBER meaning NOTIFY changed)
    Q_PROPERTY(qreal PageShare MEMBER PAGE_SHARE CONSTANT)

public:
    struct Options {
        /// Where the plate rests on the stage.
        QRectF Rect;
        LayoutType Layout = LayoutType::DEFAULT;
        bool IsQuizMode = false;
        bool ShowSpeakButton = false;
        bool IsFirstQuestion = false;
    };

    static constexpr QRectF AUTHOR_BOX{0.68, 0.78, 0.28, 0.18};
    /// A page of the introduction's text reaches this many of the plate's heights down from its top.
    static constexpr qreal PAGE_SHARE = 2;

    explicit QuestionPlate(QObject* parent);

    void Pose(const QList<QuestionEntry>& entries, const Options& plateOptions);
    void Appear();
    void Disappear();
    /// From the end of the appear clip until `Disappear`.
    bool IsShowing() const { return isShowing; }
    /// Ends a page of the introduction.
    Q_INVOKABLE void GoNext();
    /// Cuts the reveal short.
    void ForceShowAllQuestionString();

    void showNextQuestionEntry() override;
    void showAllQuestionPlateElements() override;
    void hideAllQuestionPlateElements() override;

    bool HasEntryOfType(QuestionEntryType type) const;
    bool IsIntroductionMode() const { return HasEntryOfType(QuestionEntryType::RAW); }
    bool IsSpecifiedLetterPracticeMode() const { return HasEntryOfType(QuestionEntryType::PRACTICE); }
    /// Of my current blank.
    bool IsPermanentHintMode() const;

    void EnableButtons();
    void HideRefreshButton();
    void HideSpeakSentenceButton() { speakButton->Disappear(); }
    void ShowRefreshButtonSuggestionGuide();
    const HintButtonSuggestionGuide* RefreshGuide() const { return refreshGuide; }
    const HintButtonSuggestionGuide* TranslationGuide() const { return translationGuide; }
    HintButtonSuggestionGuide* TranslationGuide() { return translationGuide; }
    /// Where the note under the sentence shows its lines, across as wide as they are and as tall as its box, in the
    /// plate's units; none where it has no note.
    QRectF NoteRect() const;
    Q_INVOKABLE void SpeakYomi(const QString& yomi);
    /// Where a practice's meaning and its two rows of readings stand beside the letters, all within the theme's gap
    /// of the plate's top and foot. `room` holds the plate's `height` and, measured: `meaning`, the height of the
    /// meaning's line (0 without one), `on` and `kun`, each row's readings at the small text size, and `onBody` and
    /// `kunBody` at the body size. Gives `size`, the readings' one size, `padding`, the rows' inner padding, `pitch`,
    /// the share of their natural line height that the readings' lines keep, and the heights `meaning`, `on` and
    /// `kun` of the meaning's line and the two rows, standing from `top` with `spacing` between them.
    Q_INVOKABLE static QVariantMap PlaceReadings(const QVariantMap& room);

    BlankPlace GetBlankPosAndSizeRel(int blankIndex) const override;
    void AttachLetterFrame(DrawerType drawerType, int blankIndex, AnswerInputFrame& frame) override;

    Handler OnQuetionBlankShownHandler;
    Handler OnPlateHiddenHandler;

private:
    struct Attachment {
        int BlankIndex;
        QPointer<AnswerInputFrame> Frame;
    };

    bool hasButtons() const { return questionEntries.size() > 1 || options.ShowSpeakButton; }
    bool hasFixedNote() const;
    bool hasAuthor() const;
    QString author() const;
    qreal footShare() const;
    qreal noteWidthShare() const;
    QString rawText() const { return GetCurrentEntry().Raw; }
    QRectF chooseLetterRegion() const;
    void onAppearCompleted();
    void emphasizeBlanks();
    void revealFrom(qsizetype cellIndex);
    void announceQuestion();
    void showYomiFrames(const QString& kanji);
    void showTranslationSuggestionIfNeeded();
    /// The offer to tap a letter has been taken up: its balloon gives way to the meaning.
    void onTranslationShown() override;
    void placeAttachedFrames();
    void speakQuestionSentence();

    Options options;
    ClipPlayer* clips = new ClipPlayer(this);
    PushButton* refreshButton = new PushButton(this);
    PushButton* speakButton = new PushButton(this);
    HintButtonSuggestionGuide* refreshGuide;
    HintButtonSuggestionGuide* translationGuide;
    QRectF refreshGuideRoom;
    QList<Attachment> attachments;
    QString onYomi;
    QString kunYomi;
    QString onYomiShown;
    QString kunYomiShown;
    QString meaning;
    bool isShowing = false;
    bool isNoteShown = false;
    bool isAuthorShown = true;
};
