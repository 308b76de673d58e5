/// The end of a battle: one row a question fills in after the other, the totals grow with them, and the verdict comes
/// last. It only shows the result; BattleLedger books it. The last scores of the two devices may still be on their
/// way when it opens, so rows follow them until the verdict.
#pragma once

#include "engine/scene/ObjectList.h"
#include "play/battle/displays/ContestantBadge.h"
#include "ui/dialogs/Dialog.h"

class BattleResultDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(BattleResultDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ContestantBadge* Me MEMBER me CONSTANT)
    Q_PROPERTY(ContestantBadge* Opponent MEMBER opponent CONSTANT)
    Q_PROPERTY(ObjectList* Rows MEMBER rows CONSTANT)
    Q_PROPERTY(ClipPlayer* Caption MEMBER caption CONSTANT)
    Q_PROPERTY(QString CaptionKey READ captionKey NOTIFY changed)
    Q_PROPERTY(QColor CaptionColor READ captionColor NOTIFY changed)
    Q_PROPERTY(bool HasRanking MEMBER hasRanking NOTIFY changed)
    /// The sum of both final totals; the two below count up to theirs.
    Q_PROPERTY(int AllPoints MEMBER allPoints NOTIFY changed)
    Q_PROPERTY(int MyTotal MEMBER myTotal NOTIFY counted)
    Q_PROPERTY(int OpponentsTotal MEMBER opponentsTotal NOTIFY counted)

public:
    struct Row {
        QString Kanji;
        int MyScore = 0;
        int OpponentsScore = 0;
    };

    using Dialog::Dialog;

    void Setup(const CourseParam& course, const Contestant& mySide, const Contestant& opponentsSide,
               const QList<Row>& questions);
    /// The same questions, with the scores as they are now.
    void UpdateScores(const QList<Row>& questions);
    void ShowVerdict(BattleRecord::Result battleResult);
    Q_INVOKABLE void OpenRanking();

signals:
    void counted();
    /// Every row has counted up: the verdict is due.
    void rowsCounted();
    void verdictShown(bool hasWon);

private:
    QString captionKey() const;
    QColor captionColor() const;
    void sumRows();
    void openKanjiCard(const QString& kanji);

    ContestantBadge* me = new ContestantBadge(this, MY_SIDE);
    ContestantBadge* opponent = new ContestantBadge(this, OPPONENTS_SIDE);
    ObjectList* rows = new ObjectList(this);
    ClipPlayer* caption = new ClipPlayer(this);
    CourseParam courseParam;
    BattleRecord::Result result = BattleRecord::Result::TIED;
    int allPoints = 0;
    int myTotal = 0;
    int opponentsTotal = 0;
    bool hasRanking = false;
};
