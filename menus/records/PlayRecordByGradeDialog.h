/// One grade kanji by kanji: which the player has memorized, is learning, or has not met yet.
#pragma once

#include "engine/Service.h"
#include "menus/records/KanjiMemorizeGradeChart.h"
#include "ui/dialogs/Dialog.h"

class PlayRecordByGradeDialog : public Dialog, public Service<PlayRecordByGradeDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayRecordByGradeDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantMap Chart READ Chart NOTIFY changed)
    Q_PROPERTY(QVariantList Legend READ Legend CONSTANT)
    Q_PROPERTY(QVariantList Labels READ Labels NOTIFY changed)
    Q_PROPERTY(QString Title READ Title NOTIFY changed)
    Q_PROPERTY(QStringList WritingTexts READ WritingTexts NOTIFY changed)
    Q_PROPERTY(QStringList ReadingTexts READ ReadingTexts NOTIFY changed)

public:
    void Setup(Grade shown);
    void Open() override;

    QVariantMap Chart() const { return KanjiMemorizeGradeChart::Describe(grade); }
    static QVariantList Legend() { return KanjiMemorizeGradeChart::Legend(); }
    QVariantList Labels() const;
    /// The grade and how many kanji it holds.
    QString Title() const;
    /// The memorized count, then the learning count.
    QStringList WritingTexts() const { return countTexts(false); }
    QStringList ReadingTexts() const { return countTexts(true); }

private:
    QStringList countTexts(bool isYomi) const;

    Grade grade = Grade::Ten_N5;
};
