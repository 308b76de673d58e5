/// The banner that greets the first visit of a day. It pays coins that grow with the run of days, stays for a moment
/// or until it is tapped, and then removes itself.
#pragma once

#include "engine/scene/ClipPlayer.h"

class DailyBonusMessage : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DailyBonusMessageLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(QString CoinText READ CoinText NOTIFY changed)
    Q_PROPERTY(QString MessageContents READ MessageContents NOTIFY changed)
    Q_PROPERTY(bool TakesTaps MEMBER takesTaps NOTIFY changed)
    /// Where it stands once in: over my avatar and the game's name at the home screen's top, which it hides for a
    /// moment, and clear of the coins and the buttons beside them at the top's end.
    Q_PROPERTY(QRectF Area MEMBER area NOTIFY changed)

public:
    static constexpr float DISPLAY_DURATION = 3;
    static constexpr float DESTROY_DELAY = 0.3f;
    static constexpr int COINS_PER_DAY = 50;
    static constexpr int NUM_MAX_ADDITIONAL_STARS = 500;

    using SceneObject::SceneObject;

    void Setup();
    /// The coins are paid once the banner is fully there.
    void Show();
    Q_INVOKABLE void Hide();

    QString CoinText() const { return u"x%1"_s.arg(numAcquiredCoins); }
    QString MessageContents() const;

private:
    void onMessageShown();
    /// How much wider the coin count on the home screen grows as the bonus is paid.
    qreal countGrowth(const SceneObject& home) const;

    ClipPlayer* clips = new ClipPlayer(this);
    int continuousPlayDays = 0;
    int numAcquiredCoins = 0;
    bool takesTaps = false;
    QRectF area;
};
