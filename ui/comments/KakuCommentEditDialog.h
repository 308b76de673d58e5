/// The player's own stroke comments on a kanji: adds and deletes them, and posts the list for others or withdraws the
/// post. The list and the post are independent: only posting again changes what others see.
#pragma once

#include "engine/Service.h"
#include "ui/comments/KakuSelectDialog.h"

class KakuCommentEditDialog : public Dialog, public Service<KakuCommentEditDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(KakuCommentEditDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString KanjiLetter MEMBER currentKanjiLetter NOTIFY changed)
    /// Each has an `id`, a `caption` and a `comment`.
    Q_PROPERTY(QVariantList Rows READ Rows NOTIFY changed)
    Q_PROPERTY(bool CanAdd READ CanAdd NOTIFY changed)
    Q_PROPERTY(bool CanShare MEMBER canShare NOTIFY changed)
    Q_PROPERTY(bool CanDeletePost READ CanDeletePost NOTIFY changed)

public:
    KakuCommentEditDialog();

    void Setup(const QString& kanji);
    void Open() override;
    /// Reads the list again, and asks the server whether it has a post.
    void Reload();

    void AddKakuCommentEntry(const KakuCommentEntry& entry);
    Q_INVOKABLE void DeleteKakuCommentEditButton(int id);
    Q_INVOKABLE void OpenKakuSelectDialog();
    Q_INVOKABLE void OnShareKakuCommentButtonClicked();
    Q_INVOKABLE void OnDeleteButtonClicked();
    /// The answer to `signInRequested`.
    void OnSignInWithIdSucceeded();

    QVariantList Rows() const;
    bool CanAdd() const;
    bool CanDeletePost() const { return doesMyPastPostExist.value_or(false); }

signals:
    void signInRequested();

private:
    void store();
    void confirmUpload();
    void upload();
    void deletePost();
    /// A handler for the server's word that the current kanji's post now exists or not. It only tells the player when
    /// the editor has moved on to another kanji.
    Handler onPostChanged(bool exists, const QString& messageKey);
    Handler notice(const QString& messageKey);

    KakuSelectDialog* kakuSelectDialog = new KakuSelectDialog(this);
    QString currentKanjiLetter;
    QList<KakuCommentEntry> kakuCommentEntries;
    /// Empty until the server has said.
    std::optional<bool> doesMyPastPostExist;
    int latestExistenceTest = 0;
    bool canShare = false;
};
