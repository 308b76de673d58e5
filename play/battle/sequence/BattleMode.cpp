/*
 * Drives a battle as a chain in which each banner's end starts the next step. A ready opponent
 * brings the versus card, then each question is announced, declared ready on both sides and begun
 * by the master's signal; the end of a question leads back to the next announcement or on to the
 * totals. One flag tells whether the battle is under way, and handlers test it so that late
 * signals find nothing to do. Breaking off stops everything first and only then shows its message.
 */
#include "play/battle/sequence/BattleMode.h"

#include "core/MenuStringManager.h"
#include "core/media/BgmManager.h"
#include "engine/Log.h"
#include "engine/view/CoordConverter.h"
#include "play/battle/BattleRoomManager.h"
#include "play/battle/displays/BattleStartDisplay.h"
#include "play/battle/displays/InterQuestionMessage.h"
#include "play/battle/displays/PreBattleDialog.h"
#include "play/battle/emotes/EmoteExchange.h"
#include "play/battle/result/BattleLedger.h"
#include "play/battle/sequence/BattleEnding.h"
#include "play/battle/sequence/BattleLobby.h"
#include "play/battle/sequence/ComputerRival.h"
#include "play/battle/sequence/FrameDuel.h"
#include "play/quiz/CourseRules.h"
#include "play/quiz/QuestionPanel.h"
#include "play/quiz/effects/EnergyBall.h"
#include "play/quiz/effects/ScoreMessage.h"

#include <algorithm>

namespace {
/// More than any letter earns; a frame waits for its balls, and each flies slower than the last.
constexpr int MAX_ENERGY_BALLS = 8;
} // namespace

// The order of the members in the class matters here: the lobby is built with the dialog, and the
// computer with the emotes and the ending's result dialog, so these must be declared before their
// users.
BattleMode::BattleMode(QuestionPanel& questionPanel)
    : PlayMode(questionPanel), room(BattleRoomManager::Instance()), gauge(new ScoreGauge(this, panel.ScoreGaugeRect())),
      dialog(new PreBattleDialog(this)), lobby(new BattleLobby(this, *dialog)), duel(new FrameDuel(this, panel)),
      emotes(new EmoteExchange(this)), ending(new BattleEnding(this, panel)),
      computer(new ComputerRival(this, panel, *emotes, ending->ResultDialog()))
{
    connect(lobby, &BattleLobby::computerWanted, computer, &ComputerRival::Join);
    connect(lobby, &BattleLobby::opponentReady, this, &BattleMode::onOpponentReady);
    connect(lobby, &BattleLobby::abandoned, &panel, &QuestionPanel::HidePanel);
    connect(duel, &FrameDuel::opponentsLetterStarted, computer, &ComputerRival::StartLetter);
    connect(duel, &FrameDuel::opponentsLetterEnded, computer, &ComputerRival::EndLetter);
    connect(ending, &BattleEnding::rewardsStarted, emotes, &EmoteExchange::RemoveTray);
    // Emotes fly in the band below both frames and the name plates that hang from their corners, beside the tray,
    // where they hide neither the sentence nor any writing.
    qreal framesFoot = 0;
    // Stage coordinates grow downwards, so the larger value is the lower foot: with frames ending
    // at 620 and 700, emotes stay below 700.
    for (const bool isSubFrame : {false, true})
        framesFoot = std::max<qreal>(
            framesFoot,
            CoordConverter::ConvRelPosToStagePos(panel.Layouter.GetCornerPosRel(isSubFrame, FrameCorner::BottomLeft))
                .y());
    emotes->FlyBelow(framesFoot, {&duel->PlateOf(MY_SIDE), &duel->PlateOf(OPPONENTS_SIDE)});
    emotes->PlaceTrayBeside(frameRect(false), frameRect(true));
    // Passed as a function, so that the button's place is read when it is needed and not fixed at
    // construction.
    emotes->RiseBelow([this] { return panel.Aids->GetEraseRect(); });
}

void BattleMode::Begin()
{
    // ShowResult leaves this set, and the gauge of a new battle would go on showing totals.
    showsTotals = false;
    listenToRoom();
    // Must precede the lobby, which broadcasts the frame width as soon as the room is joined.
    room.Players().SetMyFrameWidth(panel.Layouter.GetMainFrameWidth());
    lobby->Enter();
}

void BattleMode::listenToRoom()
{
    connect(&room.Matchmaking(), &Matchmaker::opponentLeft, this, &BattleMode::onOpponentLeft);
    connect(&room.Matchmaking(), &Matchmaker::myselfLeft, this, &BattleMode::onMyselfLeft);
    connect(&room.Questions(), &QuestionExchange::questionStarted, this, &BattleMode::onQuestionStarted);
    connect(&room.Questions(), &QuestionExchange::myCourseTitleReceived, this,
            [this](const QString& title) { panel.Caption->AddSubtitleText(title); });
    connect(&room.Race(), &StrokeRace::scoresUpdated, this, &BattleMode::updateGauge);
    connect(&room.Race(), &StrokeRace::timedUp, this, &BattleMode::onTimedUp);
    connect(&room.Mirror(), &WritingMirror::opponentsPenMoved, this, [this](Vec2 position) {
        // Half of the opponent's frame width is the unit, which makes the pupil independent of
        // their screen: 150 in a frame 600 wide gives 0.5.
        gauge->AvatarOf(OPPONENTS_SIDE).SetPupilPosition(position / (room.Players().GetOpponentsFrameWidthPhys() / 2));
    });
}

void BattleMode::onOpponentReady()
{
    // From here on a departure of the opponent counts as a walkover; before, the lobby deals with
    // it.
    isUnderWay = true;
    // The loss is entered in advance and stands unless something later replaces or releases it, as
    // startNextQuestionIfReady does when there is nothing to play.
    BattleLedger::ReserveLoss(panel.GetCourseParam(), room.GetOpponent().Record.Rate);
    const Contestant me = room.GetMe();
    gauge->SetNamesAndAppear(me, room.GetOpponent());
    panel.Show(banners->Add(new BattleStartDisplay(this, me, room.GetOpponent())))->Appear([this] {
        announceNextQuestion();
    });
}

void BattleMode::announce(const QString& text, SoundEffect sound, const Handler& next)
{
    // Kept among the banners, so that Stop and the end of a question can remove a message that is
    // still on show.
    panel.Show(banners->Add(new InterQuestionMessage(this, text)))->Show(sound, next);
}

void BattleMode::announceNextQuestion()
{
    gauge->ClearScores();
    // The current number is still that of the question before, and 0 at the start, so the first
    // announcement says 1.
    announce(UiText(u"INTER_Q_MESSAGE_PREFIX"_s) + QString::number(GetCurrentQuestionNo() + 1) +
                 UiText(u"INTER_Q_MESSAGE_POSTFIX"_s),
             SoundEffect::Drum, [this] { declareReadyForNextQuestion(); });
    computer->OnEnteredInterQuestionPeriod();
}

void BattleMode::declareReadyForNextQuestion()
{
    BgmManager::Instance().PlayBgm(Bgm::GamePlaying);
    Log::Info(u"startNextQuestionIfReady CurrentQuestionNo:%1"_s.arg(GetCurrentQuestionNo()));
    const CourseParam& course = panel.GetCourseParam();
    QuestionExchange& questions = room.Questions();
    // Readiness is declared for a numbered question, so that a declaration for the last one is not
    // taken for this one.
    questions.TurnOnMyselfIsReadyToStartQuestion(GetCurrentQuestionNo() + 1);
    questions.SendMyCourseTitleIfNeeded(course.MyCourseParam.get());
    // Only the master polls and gives the start. The other device has done its part once it has
    // declared itself ready and sent what the master needs.
    if (room.Matchmaking().IsMaster()) {
        // Each question gets the full time limit anew.
        opponentWaitingTime = 0;
        if (startNextQuestionIfReady())
            Repeat(u"startNextQuestionIfReady"_s, BattleLobby::WAIT_INTERVAL,
                   [this] { return startNextQuestionIfReady(); });
    } else if (course.Classification == Classification::MyCourse) {
        // The master builds the question list for both, so the other player's own sentences have
        // to travel to it.
        questions.SendMyCourseQuestionsIfNeeded(course.MyCourseParam.get());
    }
}

bool BattleMode::startNextQuestionIfReady()
{
    QuestionExchange& questions = room.Questions();
    // The other player's sentences matter only before the first question, when the list is built,
    // and the computer has none to send.
    const bool awaitsSentences = panel.GetCourseParam().Classification == Classification::MyCourse &&
                                 GetCurrentQuestionNo() == 0 && !room.GetIsBdMode() &&
                                 !questions.HasReceivedAllSubQuestionParams();
    if (awaitsSentences || !questions.IsOpponentReadyToStartQuestion(GetCurrentQuestionNo() + 1)) {
        opponentWaitingTime += BattleLobby::WAIT_INTERVAL;
        // Leaving runs Stop, which clears isUnderWay, so the line below ends the poll. Against the
        // computer onOpponentLeft does nothing and the wait goes on.
        if (opponentWaitingTime > BattleLobby::OPPONENT_WAIT_TIME_LIMIT)
            onOpponentLeft();
        return isUnderWay;
    }
    if (GetCurrentQuestionNo() == 0) {
        // The order counts: the other player's entries must be in the loader before it loads, and
        // the loaded list must reach the exchange before its questions are counted below.
        panel.Loader.SetSubMyQuestionEntries(questions.GetSubQuestionEntries());
        panel.LoadQuestions();
        questions.SetOnlineQuestionEntries(panel.Loader.GetQuestionEntries());
    }
    if (questions.GetNumOnlineQuestions() == 0) {
        // No battle has taken place, so the loss reserved at the versus card must not stand.
        BattleLedger::ReleaseLoss();
        breakOff(u"BATTLE_HAS_NO_QUESTIONS"_s, [this] { panel.HidePanel(); });
        return false;
    }
    room.Matchmaking().SetHasBattleStarted();
    questions.StartNextQuestionSimultaniously();
    // Ends the poll only. The question itself begins in onQuestionStarted.
    return false;
}

void BattleMode::onQuestionStarted()
{
    // A start may still arrive after the battle was broken off.
    if (!isUnderWay)
        return;
    // An honest master sends only what can be answered.
    if (TakeQuestion(GetCurrentQuestionNo() + 1).isEmpty())
        onOpponentLeft();
    else
        panel.StartNextQuestion();
}

QuestionLoader::Question BattleMode::TakeQuestion(int questionNo)
{
    // Entries that cannot be answered are filtered out, and a question left empty by this is what
    // onQuestionStarted checks for.
    return CourseRules::KeepAnswerable(room.Questions().GetOnlineQuestionEntries(questionNo), panel.GetCourseParam());
}

void BattleMode::AdjustMyFrameSetup(FrameSetup& setup)
{
    // The mirror passes my strokes to the other device; against the computer nobody there is
    // watching.
    if (!room.GetIsBdMode())
        setup.Mirror = &room.Mirror();
}

void BattleMode::OnQuestionShown()
{
    // The race must know the question and its letters before the clock starts, and both come
    // before the duel sends out the opponent's frame, whose strokes can score at once.
    room.Race().SetupForNextQuestion(GetCurrentQuestionNo(), panel.Cycle->Plate()->GetAllBlankKanji());
    room.Race().StartMeasuringTime();
    duel->OnQuestionShown();
}

void BattleMode::OnMyFrameShown()
{
    duel->OnMyFrameShown();
    emotes->OfferTray();
}

void BattleMode::OnMyAnswerFinished()
{
    if (!room.GetIsBdMode())
        room.ShowRemoteCorrectCircle();
}

void BattleMode::OnMyCircleShown()
{
    duel->OnMyCircleShown();
}

void BattleMode::onTimedUp()
{
    // Time may run out after the question has been decided, and then there is nothing left to end.
    if (!duel->IsUndecided())
        return;
    gauge->ClearScores();
    announce(UiText(u"TIMED_UP_MESSAGE"_s), SoundEffect::Drum, [this, questionNo = GetCurrentQuestionNo()] {
        // The question may be decided while the message stands, and the next one may even have
        // begun. If time ran out in question 2 and question 3 is current, ending it here would cut
        // off the wrong one.
        if (questionNo == GetCurrentQuestionNo() && duel->IsUndecided())
            duel->EndQuestion();
    });
}

bool BattleMode::IsReadyToProceed() const
{
    // Keeps the next question back until both sides' frames have returned to the plate.
    return duel->AreAllFramesStowed();
}

void BattleMode::OnQuestionEnded()
{
    // Clears the opponent's frames, so that late signals for this question find none.
    duel->Stop();
    banners->DestroyAll();
    // Questions count from 1 once begun: of five, the fourth leads to another announcement and the
    // fifth to the end.
    if (GetCurrentQuestionNo() < room.Questions().GetNumOnlineQuestions()) {
        announceNextQuestion();
        return;
    }
    // From here on the totals decide, whoever leaves.
    isUnderWay = false;
    panel.EndCourse();
}

void BattleMode::ShowResult()
{
    room.Race().StopMeasuringTime();
    // Set before the gauge is updated, because the flag chooses totals over the scores of a single
    // question.
    showsTotals = true;
    updateGauge();
    announce(UiText(u"END_OF_GAME_MESSAGE"_s), SoundEffect::DrumEnding, [this] { ending->OpenBattleResultDialog(); });
}

void BattleMode::updateGauge()
{
    const StrokeRace& race = room.Race();
    // Tested first, since isUnderWay is already false when the totals are shown. Without a plate
    // there is no question whose strokes could be counted.
    if (showsTotals)
        gauge->ShowTotals(race.GetTotalScore(MY_SIDE), race.GetTotalScore(OPPONENTS_SIDE));
    else if (isUnderWay && panel.Cycle->Plate())
        gauge->SetKakuScores(race.GetCurrentKakuScore(MY_SIDE), race.GetCurrentKakuScore(OPPONENTS_SIDE),
                             race.GetCurrentQuestionScorePerKaku(), race.GetCurrentQuestionNumRemainingKaku());
}

QRectF BattleMode::frameRect(bool isSubFrame) const
{
    return QRectF(
        CoordConverter::ConvRelPosToStagePos(panel.Layouter.GetCornerPosRel(isSubFrame, FrameCorner::TopLeft)),
        CoordConverter::ConvRelPosToStagePos(panel.Layouter.GetCornerPosRel(isSubFrame, FrameCorner::BottomRight)));
}

QList<QRectF> BattleMode::TakenAroundFrame() const
{
    return PlayMode::TakenAroundFrame() + aroundFrames();
}

QList<QRectF> BattleMode::aroundFrames() const
{
    // The opponent's frame with its paper.
    const QRectF theirs = frameRect(true);
    // The paper sticks out by a share of the frame's width on all four sides: with a share of 0.1,
    // a frame 400 wide would take 40 more on each.
    const qreal paper = theirs.width() * LetterFrameLayouter::PAPER_REACH;
    QList<QRectF> taken = duel->OrnamentAreas();
    taken << theirs.adjusted(-paper, -paper, paper, paper);
    if (const std::optional<QRectF> tray = emotes->TrayArea())
        taken << *tray;
    return taken;
}

FrameBattle* BattleMode::GetFrameBattle()
{
    // The race still belongs to the room manager; the caller must not delete it.
    return &room.Race();
}

void BattleMode::SetSubCorrectCircleLayout(float relativeWidth, Vec2 relativeOffset)
{
    duel->SubCorrectCircle->SetCenterOffset(relativeWidth, relativeOffset);
}

void BattleMode::ShowAndAddAdditionalScore(Vec2 relativePosition, bool isBd, int score)
{
    // Only my own points are announced on the stage, but those of either side are counted below.
    if (!isBd)
        panel.Show(new ScoreMessage(this))->Open(score, relativePosition);
    room.Race().IncrementAdditionalKakuScore(isBd ? OPPONENTS_SIDE : MY_SIDE, score);
}

void BattleMode::shootEnergyBall(Side side, int score, Vec2 start)
{
    ObjectList& balls = duel->ActiveEnergyBalls(side);
    // At the limit a further ball is dropped together with its bonus, because points are credited
    // on arrival.
    if (!isUnderWay || balls.Count() >= MAX_ENERGY_BALLS)
        return;
    auto* ball = panel.Show(new EnergyBall(this, start, gauge->GetScoreGaugePos(side), score));
    ball->OnReachedTargetHandler = [this, side](int bonus) {
        // Counted when the ball lands and not when it is shot, so that the gauge changes as it is
        // hit.
        room.Race().IncrementAdditionalKakuScore(side, bonus);
        gauge->EmphasizeGaugeGold(side);
    };
    // The ball is given its side's list, which FrameDuel waits to see empty before it stows that
    // side's frame.
    ball->Shoot(balls);
}

void BattleMode::onOpponentLeft()
{
    // Makes a second report harmless, since breaking off clears the flag. In a battle with the
    // computer, a person's leaving decides nothing.
    if (!isUnderWay || room.GetIsBdMode())
        return;
    // The win is booked before the message; only the rewards wait for it to end.
    ending->BookWalkover();
    breakOff(u"OPPONENT_HAS_LEFT"_s, [this] { ending->GrantRewards(); });
}

void BattleMode::onMyselfLeft()
{
    // Stop clears both conditions before it closes the connection, so a departure caused by our
    // own closing brings no message.
    if (isUnderWay || lobby->IsWaiting())
        breakOff(u"MYSELF_HAS_LEFT"_s, [this] { panel.HidePanel(); });
}

void BattleMode::breakOff(const QString& messageKey, const Handler& next)
{
    // First of all, so that no timer or banner can start another step while the message is on
    // show.
    Stop();
    panel.Cycle->Stop();
    panel.Aids->HideButtons();
    dialog->OpenWithDuration(messageKey, BattleLobby::MESSAGE_SECONDS, next);
}

void BattleMode::Stop()
{
    // Cleared before the rest is torn down, so that signals set off on the way find the battle
    // over.
    isUnderWay = false;
    CancelAllInvokes();
    banners->DestroyAll();
    lobby->Stop();
    duel->Stop();
    computer->Leave();
    emotes->RemoveTray();
    room.Race().StopMeasuringTime();
    // Closed last, when the flag and the lobby's wait no longer let a departure count as an event.
    room.Matchmaking().StopConnection();
}
