#include "play/quiz/plate/QuestionPlate.h"

#include "core/kanji/TranslationManager.h"
#include "core/kanji/YomiganaManager.h"
#include "core/questions/QuestionText.h"
#include "core/settings/SettingManager.h"
#include "engine/Log.h"
#include "engine/look/Theme.h"
#include "ui/cards/ReadingsMarkup.h"
#include "ui/cards/TextToSpeechController.h"
#include "ui/sentence/LayoutLetterWithYomigana.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

constexpr qreal LETTER_REGION_MAX_X_WITH_BUTTONS = 0.89;
/// Beside the buttons a sentence that fills its lines keeps an inner margin at the plate's left edge as well.
constexpr qreal LETTER_REGION_MIN_X_WITH_BUTTONS = 0.03;
constexpr qreal LETTER_REGION_MAX_X_WITH_READINGS = 0.4;
/// The author stands under the letters, with air between them, in this share of the plate's height; a note alone
/// takes what its lines need with the theme's gap under them, no more than that.
constexpr qreal FOOT_HEIGHT = 0.24;
/// Between the letters and the note under them, as under the note to the plate's foot.
constexpr qreal NOTE_AIR = Theme::gap;
/// A short sentence is enlarged until this many letters would fill a line.
constexpr float MIN_LETTERS_IN_LINE = 7.5f;
constexpr float UNLIMITED_ZOOM = 10;

constexpr float QUIZ_SHOW_INITIAL_DELAY = 0.8f;
constexpr float QUIZ_SHOW_INTERVAL = 1.3f;
constexpr float FIXED_TEXT_SHOW_INITIAL_DELAY = 1.2f;
constexpr float TRANSLATION_GUIDE_DELAY = 1;
constexpr int MAX_TRANSLATION_GUIDE_SHOW_COUNT = 4;
constexpr int NUM_MAX_LINES_INTRO = 8;

/// A practice's rows of readings keep this much padding inside them where the plate has the room, and never less.
constexpr qreal READINGS_PADDING = 16;
constexpr qreal READINGS_LEAST_PADDING = 6;
/// Where the plate is short, the readings' lines draw nearer, but never nearer than this many times their size.
constexpr qreal READINGS_LEAST_LINE_HEIGHT = 1.2;

const QString REVEAL = u"reveal"_s;
const QString SHOW_NOTE = u"showNote"_s;

bool isInEnglish()
{
    return SettingManager::Instance().GetCurrentLanguage() == Language::En;
}

} // namespace

QVariantMap QuestionPlate::PlaceReadings(const QVariantMap& room)
{
    const qreal height = room.value(u"height"_s).toReal();
    const qreal spacing = Theme::gap / 2.0;
    const qreal inner = height - 2 * Theme::gap;
    QFont small(Theme::uiFont);
    small.setPixelSize(Theme::textSmall);
    const qreal smallLine = QFontMetricsF(small).height();
    qreal meaning = room.value(u"meaning"_s).toReal();
    qreal on = room.value(u"onBody"_s).toReal();
    qreal kun = room.value(u"kunBody"_s).toReal();
    int size = Theme::textBody;
    qreal padding = READINGS_PADDING;
    qreal pitch = 1;
    const auto needs = [&] { return (meaning > 0 ? meaning + spacing : 0) + on + kun + 4 * padding + spacing; };
    // What yields where the plate is short, in turn: the readings' size, down to the small size and no further; the
    // rows' padding, never the air between the rows; the meaning's line, down to a line at the small size; the
    // readings' line height, down to its least.
    if (needs() > inner) {
        size = Theme::textSmall;
        on = room.value(u"on"_s).toReal();
        kun = room.value(u"kun"_s).toReal();
        padding = std::clamp(padding - (needs() - inner) / 4, READINGS_LEAST_PADDING, READINGS_PADDING);
    }
    if (needs() > inner && meaning > smallLine)
        meaning = std::max(smallLine, meaning - (needs() - inner));
    if (needs() > inner && on + kun > 0) {
        const qreal least = READINGS_LEAST_LINE_HEIGHT * Theme::textSmall / smallLine;
        pitch = std::max(least, 1 - (needs() - inner) / (on + kun));
        on *= pitch;
        kun *= pitch;
    }
    return {{u"size"_s, size},       {u"padding"_s, padding},           {u"pitch"_s, pitch},
            {u"meaning"_s, meaning}, {u"on"_s, on + 2 * padding},       {u"kun"_s, kun + 2 * padding},
            {u"spacing"_s, spacing}, {u"top"_s, (height - needs()) / 2}};
}

QuestionPlate::QuestionPlate(QObject* parent)
    : LetterLayoutPlate(parent),
      refreshGuide(new HintButtonSuggestionGuide(this, u"REFRESH_BUTTON_SUGGESTION"_s, Qt::AlignTop | Qt::AlignRight)),
      translationGuide(
          new HintButtonSuggestionGuide(this, u"TRANSLATION_SUGGESTION"_s, Qt::AlignTop | Qt::AlignHCenter))
{
    refreshGuide->Init();
    translationGuide->Init();
    refreshButton->OnClickedHandler = [this] { showNextQuestionEntry(); };
    speakButton->OnClickedHandler = [this] { speakQuestionSentence(); };
    for (PushButton* button : {refreshButton, speakButton}) {
        button->Hide();
        button->DisableInteraction();
    }
}

void QuestionPlate::Pose(const QList<QuestionEntry>& entries, const Options& plateOptions)
{
    questionEntries = entries;
    options = plateOptions;
    options.ShowSpeakButton = options.ShowSpeakButton && SettingManager::Instance().IsSpeakSentenceButtonEnabled();
    if (IsIntroductionMode())
        numMaxLines = NUM_MAX_LINES_INTRO;

    const bool fillsRegion = IsSpecifiedLetterPracticeMode() || options.Layout == LayoutType::SYNMETRIC;
    const float zoom = static_cast<float>(GetNumMaxLettersInLine(options.Layout)) / MIN_LETTERS_IN_LINE;
    Resize(options.Rect.size());
    SetCornerKeptClear(hasAuthor() && !hasFixedNote() && options.Layout != LayoutType::SYNMETRIC ? AUTHOR_BOX
                                                                                                 : QRectF());
    SetLetterRegion(chooseLetterRegion(), fillsRegion ? UNLIMITED_ZOOM : zoom,
                    footShare() > 0 ? std::optional<qreal>(NOTE_AIR) : std::nullopt);
    Setup(entries, Theme::onDark, Theme::plate, options.Layout);

    if (entries.size() > 1)
        refreshButton->Appear();
    if (options.ShowSpeakButton)
        speakButton->Appear();
}

QRectF QuestionPlate::chooseLetterRegion() const
{
    if (IsSpecifiedLetterPracticeMode())
        return {0.02, 0, LETTER_REGION_MAX_X_WITH_READINGS, 1};
    const qreal left = hasButtons() ? LETTER_REGION_MIN_X_WITH_BUTTONS : 0;
    return {left, 0, (hasButtons() ? LETTER_REGION_MAX_X_WITH_BUTTONS : 1) - left, 1 - footShare()};
}

bool QuestionPlate::hasAuthor() const
{
    return std::ranges::any_of(questionEntries, [](const auto& entry) { return !entry.Ath.isEmpty(); });
}

qreal QuestionPlate::footShare() const
{
    // A puzzle's cross takes the plate's whole height, which keeps the theme's gap from it as from any sentence.
    // A note takes the foot; an author's name alone only its corner, as `Pose` keeps it.
    if (options.Layout == LayoutType::SYNMETRIC || IsSpecifiedLetterPracticeMode() || PlateSize().isEmpty() ||
        !hasFixedNote())
        return 0;
    if (hasAuthor())
        return FOOT_HEIGHT;
    // The lines of the longest note of the plate's sentences at its size, so that the letters keep their place when
    // another sentence is shown; and the theme's gap under them, to the plate's edge.
    QFont font(Theme::uiFont);
    font.setPixelSize(NOTE_SIZE);
    const QRectF measure(0, 0, noteWidthShare() * PlateSize().width(), std::numeric_limits<qreal>::max() / 4);
    qreal lines = 0;
    for (const QuestionEntry& entry : questionEntries)
        lines = std::max(lines, QFontMetricsF(font).boundingRect(measure, Qt::TextWordWrap, entry.En).height());
    return std::min(FOOT_HEIGHT, (std::ceil(lines) + NOTE_AIR) / PlateSize().height());
}

QRectF QuestionPlate::NoteRect() const
{
    const qreal share = footShare();
    if (share <= 0 || FixedText().isEmpty())
        return {};
    // As the plate's view lays it out: the note's box at the foot, its lines centred in it.
    QFont font(Theme::uiFont);
    font.setPixelSize(NOTE_SIZE);
    const qreal width = noteWidthShare() * PlateSize().width();
    const qreal lines =
        QFontMetricsF(font)
            .boundingRect(QRectF(0, 0, width, std::numeric_limits<qreal>::max() / 4), Qt::TextWordWrap, FixedText())
            .width();
    const qreal left = NoteBox().x() * PlateSize().width() + (width - std::min(width, lines)) / 2;
    const qreal top = (1 - share) * PlateSize().height();
    return {left, top, std::min(width, lines), share * PlateSize().height() - NOTE_AIR};
}

qreal QuestionPlate::noteWidthShare() const
{
    return hasAuthor() ? 0.66 : hasButtons() ? 0.8 : 0.9;
}

QString QuestionPlate::author() const
{
    const QString& author = GetCurrentEntry().Ath;
    return isInEnglish() ? TranslationManager::Instance().GetAuthorTranslation(author) : author;
}

bool QuestionPlate::HasEntryOfType(QuestionEntryType type) const
{
    return std::ranges::count(questionEntries, ParamTable::QuestionEntryTypeToString(type), &QuestionEntry::Type) > 0;
}

bool QuestionPlate::hasFixedNote() const
{
    return options.Layout == LayoutType::SHOW_FIXED_NOTE ||
           (SettingManager::Instance().GetKanjiGradeAssignment() == KanjiAssignment::Jlpt &&
            std::ranges::any_of(questionEntries, [](const auto& entry) { return !entry.En.isEmpty(); }));
}

bool QuestionPlate::IsPermanentHintMode() const
{
    const QuestionBlank* blank = QuestionBlanks().value(CurrentMyBlankIndex);
    return blank && blank->IsPermanentHintMode;
}

void QuestionPlate::showNextQuestionEntry()
{
    LetterLayoutPlate::showNextQuestionEntry();
    for (QuestionBlank* blank : QuestionBlanks())
        blank->SetYomiganaColor(Theme::goldPale);
    placeAttachedFrames();
    if (isShowing) {
        clips->Play(u"ShrinkAndSwell"_s, Theme::normalSeconds);
        emphasizeBlanks();
    }
    if (options.IsQuizMode) {
        hideAllQuestionPlateElements();
        CancelInvoke(REVEAL);
        Invoke(REVEAL, QUIZ_SHOW_INITIAL_DELAY, [this] { revealFrom(0); });
    }

    const QuestionEntry entry = GetCurrentEntry();
    isNoteShown = false;
    setFixedText(hasFixedNote() ? entry.En : QString());
    CancelInvoke(SHOW_NOTE);
    Invoke(SHOW_NOTE, FIXED_TEXT_SHOW_INITIAL_DELAY, [this] { Set(isNoteShown, true); });
    if (IsSpecifiedLetterPracticeMode())
        showYomiFrames(entry.QuestionLetter.value(0));
    emit changed();
}

void QuestionPlate::showYomiFrames(const QString& kanji)
{
    onYomi = YomiganaManager::Instance().GetYomi(kanji, YomiganaType::OnYomi);
    kunYomi = YomiganaManager::Instance().GetYomi(kanji, YomiganaType::KunYomi);
    onYomiShown = ReadingsMarkup(onYomi, Theme::onDarkSoft);
    kunYomiShown = ReadingsMarkup(kunYomi, Theme::onDarkSoft);
    meaning = isInEnglish() ? TranslationManager::Instance().GetLetterTranslation(kanji) : QString();
}

void QuestionPlate::revealFrom(qsizetype cellIndex)
{
    const QList<LayoutPlateElement*> elements = LayoutElements();
    for (qsizetype i = cellIndex; i < elements.size(); ++i) {
        elements[i]->FadeIn();
        if (qobject_cast<QuestionBlank*>(elements[i]))
            announceQuestion();
        if (elements[i]->IsDelimiter()) {
            Invoke(REVEAL, QUIZ_SHOW_INTERVAL, [this, i] { revealFrom(i + 1); });
            return;
        }
    }
    Invoke(REVEAL, QUIZ_SHOW_INTERVAL / 2, [this] { Set(isAuthorShown, true); });
}

void QuestionPlate::announceQuestion()
{
    RunHandler(std::exchange(OnQuetionBlankShownHandler, {}));
}

void QuestionPlate::ForceShowAllQuestionString()
{
    CancelInvoke(REVEAL);
    showAllQuestionPlateElements();
}

void QuestionPlate::showAllQuestionPlateElements()
{
    LetterLayoutPlate::showAllQuestionPlateElements();
    Set(isAuthorShown, true);
}

void QuestionPlate::hideAllQuestionPlateElements()
{
    LetterLayoutPlate::hideAllQuestionPlateElements();
    Set(isAuthorShown, false);
}

void QuestionPlate::Appear()
{
    clips->PlayIn(u"Appear"_s, Theme::slowSeconds, [this] { onAppearCompleted(); });
}

void QuestionPlate::onAppearCompleted()
{
    Set(isShowing, true);
    emphasizeBlanks();
    Invoke(u"ShowTranslationSuggestionIfNeeded"_s, TRANSLATION_GUIDE_DELAY,
           [this] { showTranslationSuggestionIfNeeded(); });
    if (!options.IsQuizMode)
        announceQuestion();
}

void QuestionPlate::emphasizeBlanks()
{
    const QList<QuestionBlank*> blanks = QuestionBlanks();
    for (int i = 0; i < blanks.size(); ++i) {
        if (i == CurrentMyBlankIndex || GetCurrentEntry().IsYomi)
            blanks[i]->StartEmphasizing();
    }
}

void QuestionPlate::showTranslationSuggestionIfNeeded()
{
    SettingManager& settings = SettingManager::Instance();
    if (!isInEnglish() || !options.IsFirstQuestion || !questionEntries.value(0).Type.isEmpty() ||
        settings.GetTranslationGuideShownCount() > MAX_TRANSLATION_GUIDE_SHOW_COUNT)
        return;
    translationGuide->Open();
    settings.IncrementTranslationGuideShownCount();
}

void QuestionPlate::ShowRefreshButtonSuggestionGuide()
{
    // The buttons stand in a column at the right, the refresh button under the one that reads aloud. The balloon
    // stands beside the button, its tail pointing at it, where that band is clear of every letter and the reading
    // above it; else under the button, its tail up at it, right of the letters that stand beside it, and above the
    // note. Its text is at the body size, as every tip balloon's, in a width in which none of its words breaks.
    constexpr qreal AIR = 8;
    const qreal buttonTop = (speakButton->IsShowing() ? 1 : 0) * Theme::touchSize;
    // Above the note, and above the author's corner.
    const qreal foot =
        (1 - (author().isEmpty() ? footShare() : std::max(footShare(), FOOT_HEIGHT))) * PlateSize().height();
    // Right of the letters that stand in this band or within the air above or below it, and of the readings, which
    // may spread wider than their kanji, within a gap of it: small letters want more room to be read.
    const auto leftOf = [&](qreal top, qreal height) {
        qreal left = AIR;
        const QRectF band(0, top - AIR, PlateSize().width(), height + 2 * AIR);
        for (const LayoutPlateElement* cell : LayoutElements()) {
            QList<QRectF> boxes{cell->Rect()};
            if (const auto* kanji = qobject_cast<const LayoutLetterWithYomigana*>(cell);
                kanji && kanji->ReadingRect().isValid())
                boxes << kanji->ReadingRect().adjusted(0, AIR - Theme::gap, 0, Theme::gap - AIR);
            for (const QRectF& box : boxes) {
                if (!box.isEmpty() && box.intersects(band))
                    left = std::max(left, box.right() + AIR);
            }
        }
        return left;
    };
    const auto fits = [&](const QRectF& room) {
        return room.top() >= AIR && room.width() >= refreshGuide->NarrowestWhole() && room.bottom() <= foot &&
               room.height() >= refreshGuide->SizeIn(room.width()).height();
    };

    // Beside it, from as high as the button, its tail's tip at the button's side; else under it, its tail up at it.
    // Each right of the letters it meets; a narrower balloon is taller, and may meet letters further down.
    const auto roomFrom = [&](qreal top, qreal right) {
        qreal height = refreshGuide->SizeIn(right - AIR).height();
        qreal left = leftOf(top, height);
        for (int tries = 0; tries < 4; ++tries) {
            const qreal needed = refreshGuide->SizeIn(right - left).height();
            if (needed <= height)
                break;
            height = needed;
            left = leftOf(top, height);
        }
        return QRectF(left, top, right - left, height);
    };
    QRectF room;
    // Only where neither holds its words whole at the body size, the small size under it.
    for (const bool compact : {false, true}) {
        refreshGuide->SetCompact(compact);
        if (!compact) {
            refreshGuide->SetTail(Qt::AlignVCenter | Qt::AlignRight);
            room = roomFrom(buttonTop + AIR, PlateSize().width() - Theme::touchSize + AIR);
            if (fits(room))
                break;
        }
        refreshGuide->SetTail(Qt::AlignTop | Qt::AlignRight);
        room = roomFrom(buttonTop + Theme::touchSize - Theme::gap, PlateSize().width() - AIR);
        if (fits(room))
            break;
    }
    Set(refreshGuideRoom, room);
    refreshGuide->Open();
}

void QuestionPlate::onTranslationShown()
{
    CancelInvoke(u"ShowTranslationSuggestionIfNeeded"_s);
    translationGuide->CloseIfNotClosed();
}

void QuestionPlate::Disappear()
{
    Set(isShowing, false);
    // A refresh now would replace the clip, whose end the screen is waiting for.
    refreshButton->DisableInteraction();
    clips->PlayOut(u"Disappear"_s, Theme::normalSeconds, [this] { RunHandler(OnPlateHiddenHandler); });
}

void QuestionPlate::GoNext()
{
    if (isShowing)
        Disappear();
}

void QuestionPlate::EnableButtons()
{
    if (refreshButton->IsShowing())
        refreshButton->EnableInteraction();
    speakButton->EnableInteraction();
}

void QuestionPlate::HideRefreshButton()
{
    refreshButton->DisableInteraction();
    refreshButton->Disappear();
    refreshGuide->CloseIfNotClosed();
}

void QuestionPlate::speakQuestionSentence()
{
    const QString sentence = QuestionText::ConvertToPlainString(GetCurrentEntry().QuestionString, Grade::OverTwo, true);
    Log::Info(u"SpeakQuestionSentence plain_sentence:"_s + sentence);
    TextToSpeechController::Instance().Speak(GetCurrentEntry().QuestionString, SpeechLang::JP);
}

void QuestionPlate::SpeakYomi(const QString& yomi)
{
    if (yomi != YomiganaManager::NO_YOMI)
        TextToSpeechController::Instance().Speak(yomi, SpeechLang::JP);
}

BlankPlace QuestionPlate::GetBlankPosAndSizeRel(int blankIndex) const
{
    const QuestionBlank* blank = QuestionBlanks().value(blankIndex);
    if (!blank)
        return {};
    const QRectF rect = blank->Rect().translated(options.Rect.topLeft());
    return {CoordConverter::ConvStagePosToRelPos(rect.center()),
            CoordConverter::ConvPnlWidthToRelWidth(static_cast<float>(rect.width()))};
}

void QuestionPlate::AttachLetterFrame(DrawerType drawerType, int blankIndex, AnswerInputFrame& frame)
{
    // A stranger's frame shrinks away where it stands.
    if (drawerType == DrawerType::Stranger)
        return;
    frame.HandInkToBlankWhenStowed();
    attachments.append({blankIndex, &frame});
    placeAttachedFrames();
}

void QuestionPlate::placeAttachedFrames()
{
    for (const auto& [blankIndex, frame] : std::as_const(attachments)) {
        QuestionBlank* blank = QuestionBlanks().value(blankIndex);
        if (!blank || !IsAlive(frame))
            continue;
        blank->Answers->Add(frame.data());
        frame->UpdatePlateModePosition(GetBlankPosAndSizeRel(blankIndex).CenterRel);
    }
}
