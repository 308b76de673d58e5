/// The kanji tables. Each is read at its first lookup, so creating them costs nothing and needs no other service.
#pragma once

#include "core/kanji/BushuManager.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "core/kanji/KanjiWordManager.h"
#include "core/kanji/NgWordChecker.h"
#include "core/kanji/TranslationManager.h"
#include "core/kanji/YomiganaManager.h"

struct KanjiServices {
    KanjiGradeManager Grades;
    KanjiKakuManager Kakus;
    YomiganaManager Yomigana;
    TranslationManager Translations;
    BushuManager Bushus;
    KanjiWordManager Words;
    NgWordChecker NgWords;
};
