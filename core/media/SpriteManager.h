/// The pictures that the code chooses by value, as addresses for QML. An empty address means none.
#pragma once

#include "core/Enums.h"
#include "engine/Service.h"

#include <QUrl>

class SpriteManager : public Service<SpriteManager> {
public:
    /// None for a grade outside the current kanji assignment.
    static QUrl GetGradeCaptionSprite(Grade grade);
    /// None for `Rank::D`.
    static QUrl GetRankIconSprite(Rank rank);
    /// For the places 1 to 3.
    static QUrl GetTrophySprite(int place);
    static QUrl GetEmoteSprite(EmoteType emote);
    static QUrl GetCloudSprite(CloudType state);
    static QUrl GetColorWoodBtnSprite(ColorType color);

    /// The default paper for a name, perhaps a peer's, that the catalogue lacks.
    static QUrl GetLetterFrameBase(const QString& paperType);
    /// The player's and the opponent's frame in a battle.
    static QUrl GetLetterFrameCornerTagBlue();
    static QUrl GetLetterFrameCornerTagRed();
};
