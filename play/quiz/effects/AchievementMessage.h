/// The toast that announces coins or a new rank. The coins count up once it has come in; it goes after a few seconds,
/// or at a tap, and destroys itself.
#pragma once

#include "core/Enums.h"
#include "core/media/SoundEffectManager.h"
#include "engine/scene/ClipPlayer.h"

#include <QUrl>

class AchievementMessage : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AchievementMessageLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QString HeadlineKey READ headlineKey NOTIFY changed)
    Q_PROPERTY(QString CoinText READ coinText NOTIFY counted)
    /// Rises to 1 as the coins are counted, and so does the star with them.
    Q_PROPERTY(float CountProgress READ countProgress NOTIFY counted)
    Q_PROPERTY(QUrl Picture READ picture NOTIFY changed)

public:
    enum class Type { COIN, COIN_FOR_FRIEND_BATTLE_BONUS, RANK };

    static constexpr float DISPLAY_DURATION = 3;
    static constexpr float COUNT_SECONDS = 0.8f;
    static constexpr float DESTROY_DELAY = 0.3f;

    AchievementMessage(QObject* parent, Type type);

    void Show(SoundEffect sound);
    /// Only the first call counts.
    Q_INVOKABLE void Hide();

    int NumAcquiredCoins = 0;
    Rank AcquiredRank = Rank::D;
    Handler OnMessageShownHandler;
    Handler OnMessageHiddenHandler;

signals:
    void counted();

private:
    QString headlineKey() const;
    QString coinText() const;
    float countProgress() const;
    QUrl picture() const;

    ClipPlayer* clips = new ClipPlayer(this);
    /// Runs once the toast is in.
    ClipPlayer* count = new ClipPlayer(this);
    Type achievementType;
    bool isHiding = false;
};
