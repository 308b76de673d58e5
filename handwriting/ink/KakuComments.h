/// The stroke comments of the letter on show: which one opens after which kaku, and how they pace the stroke order.
/// They may be another player's, so kaku numbers outside the letter are ignored.
#pragma once

#include "core/comments/KakuCommentEntry.h"
#include "handwriting/judge/LetterPathChecker.h"

#include <functional>

class KakuComments {
public:
    /// Opens the comment that ends at this kaku, and says whether there was one.
    bool ShowIfAny(int kakuNo, const LetterPathChecker& letter) const;
    /// The pace of the stroke order: quicker when it has comments to stop for.
    float GetWritingSpeed() const;
    float GetPauseAfter(int kakuNo) const;

    QList<KakuCommentEntry> Entries;
    /// Should show the text in a balloon at the world position above its kakus.
    std::function<void(const QString& text, const KakuGroup& kakus, Vec2 position)> OnShow;

private:
    const KakuCommentEntry* endingAt(int kakuNo) const;
};
