/// The answer frame of a reading question: the player spells the reading of all blanks from a handful of kana tiles.
#pragma once

#include "engine/scene/ClipPlayer.h"
#include "handwriting/frame/AnswerInputFrame.h"

class YomiInputFrame : public AnswerInputFrame {
    Q_OBJECT
    QML_NAMED_ELEMENT(YomiInputFrameLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList Tiles MEMBER tiles NOTIFY tilesDealt)
    Q_PROPERTY(int UsedTileBits READ usedTileBits NOTIFY changed)
    Q_PROPERTY(QString Answer READ Answer NOTIFY changed)
    Q_PROPERTY(bool IsFinished MEMBER isFinished NOTIFY changed)
    Q_PROPERTY(ClipPlayer* Shake MEMBER shake CONSTANT)

public:
    static constexpr int NUM_DEFAULT_YOMI_BUTTONS = 10;
    static constexpr int NUM_YOMI_BUTTONS_EX = 15;

    using AnswerInputFrame::AnswerInputFrame;

    /// Deals the tiles. The weak score is kept for `mainKanji`.
    void SetYomi(const QString& yomi, const QString& mainKanji);
    QString Answer() const;

    Q_INVOKABLE void OnYomiInput(int tile);
    Q_INVOKABLE void DeleteLastInputYomiLetter();
    /// Points out the next tile, or shakes a wrong start away. Either costs a miss.
    Q_INVOKABLE void ShowHint();

    Handler OnAnswerFinishedHandler;

signals:
    void tilesDealt();
    void tileEmphasized(int tile);

private:
    bool takesInput() const { return IsDrawingEnabled && !isFinished && !shake->IsPlaying(); }
    int usedTileBits() const;
    void shakeAndClear();
    void finishAnswer();

    ClipPlayer* shake = new ClipPlayer(this);
    QString correctYomi;
    QString mainKanjiLetter;
    QStringList tiles;
    /// In typing order.
    QList<int> usedTiles;
    int missedScore = 0;
    bool isFinished = false;
};
