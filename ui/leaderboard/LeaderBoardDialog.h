/// The season's best players of one course, by kanji written or by battle rate, this month or overall. It opens only
/// for a player who agrees to be listed too.
#pragma once

#include "core/cloud/LeaderBoardEntry.h"
#include "core/records/CourseParam.h"
#include "engine/Service.h"
#include "ui/dialogs/Dialog.h"

#include <QVariantList>

class LeaderBoardDialog : public Dialog, public Service<LeaderBoardDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(LeaderBoardDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString TitleText READ TitleText NOTIFY changed)
    Q_PROPERTY(QString CategoryKey MEMBER categoryKey NOTIFY changed)
    Q_PROPERTY(bool IsEntirePeriod MEMBER isEntirePeriod NOTIFY changed)
    Q_PROPERTY(bool IsLoading MEMBER isLoading NOTIFY changed)
    Q_PROPERTY(QString NoticeKey MEMBER noticeKey NOTIFY changed)
    Q_PROPERTY(QString MyRankingText READ MyRankingText NOTIFY changed)
    Q_PROPERTY(QVariantList Rows MEMBER rows NOTIFY rowsChanged)

public:
    void Setup(const CourseParam& course, LeaderBoardRecordType type);
    void Open() override;
    void OpenFor(const CourseParam& course, LeaderBoardRecordType type)
    {
        Setup(course, type);
        Open();
    }

    /// The whole season, or this month.
    Q_INVOKABLE void SetTargetPeriod(bool entirePeriod);
    Q_INVOKABLE void OnHelpButtonClicked() const;

    QString TitleText() const;
    QString MyRankingText() const;

signals:
    void rowsChanged();

private:
    using Entries = QList<LeaderBoardEntry>;

    bool isBattle() const { return recordType == LeaderBoardRecordType::BattleRecord; }
    void loadAndOpen();
    void reloadEntries();
    void refreshEntries(const Entries& entries, const QString& noticeKeyIfEmpty);
    LeaderBoardEntry myEntry() const;

    CourseParam courseParam;
    LeaderBoardRecordType recordType = LeaderBoardRecordType::Training;
    QString categoryKey;
    bool isEntirePeriod = false;
    /// By `isEntirePeriod`, until the next Setup.
    QHash<bool, Entries> answers;
    QVariantList rows;
    std::optional<int> myRankNo;
    bool isLoading = false;
    QString noticeKey;
};
