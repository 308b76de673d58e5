/// The letter models of the jōyō kanji, for tests that write or trace every one of them.
#pragma once

#include "core/kanji/KanjiServices.h"
#include "handwriting/model/LetterModel.h"

#include <gtest/gtest.h>

constexpr int JOYO_COUNT = 2136;

/// Every `stride`th of the kanji that the chunk table lists, in its order: by stroke count.
inline std::vector<LetterModel> LoadJoyoModels(const KanjiServices& kanji, int stride = 1)
{
    QString letters;
    for (int kakuCount = 1; kakuCount < 40; ++kakuCount)
        letters += kanji.Kakus.GetAllLettersInKaku(kakuCount);
    EXPECT_EQ(letters.size(), JOYO_COUNT);
    std::vector<LetterModel> found;
    for (int i = 0; i < letters.size(); i += stride)
        found.push_back(LetterModel::Load(letters[i]).value());
    return found;
}
