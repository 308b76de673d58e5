/*
 * Shows one grade kanji by kanji, with a title and the counts behind it. Setup chooses the grade,
 * and the texts and labels are worked out from it whenever they are read.
 */
#include "menus/records/PlayRecordByGradeDialog.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/settings/SettingManager.h"

void PlayRecordByGradeDialog::Setup(Grade shown)
{
    grade = shown;
    // Title and labels depend on the grade, so the view has to read them again.
    emit changed();
}

void PlayRecordByGradeDialog::Open()
{
    Dialog::Open();
    AnalyticsManager::Instance().RecordDialogOpen(u"PlayRecordByGradeDialog"_s);
}

QVariantList PlayRecordByGradeDialog::Labels() const
{
    QVariantList labels;
    for (const QChar kanji : KanjiGradeManager::Instance().GetAllLettersInGrade(grade))
        labels.append(KanjiMemorizeGradeChart::DescribeLabel(kanji));
    return labels;
}

QString PlayRecordByGradeDialog::Title() const
{
    const qsizetype total = KanjiGradeManager::Instance().GetAllLettersInGrade(grade).size();
    return JoinCaption({UiText(ParamTable::GradeToKey(grade)),
                        UiText(u"TOTAL_PREFIX"_s) + QString::number(total) + UiText(u"TOTAL_LETTEER_POSTFIX"_s)});
}

QStringList PlayRecordByGradeDialog::countTexts(bool isYomi) const
{
    const auto text = [](const QString& key, int count) {
        return UiText(key) + u' ' + QString::number(count) + UiText(u"TOTAL_LETTEER_POSTFIX_JP_ONLY"_s);
    };
    // The same counts that fill the gauges of KanjiMemorizeGradeChart, so text and gauge agree;
    // `isYomi` selects reading, otherwise writing.
    const auto [memorized, weak] = SettingManager::Instance().GetNumMemorizedLetters(grade, isYomi);
    return {text(u"MEMORIZED"_s, memorized), text(u"LEARNING"_s, weak)};
}
