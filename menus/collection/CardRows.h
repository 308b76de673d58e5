/// The rows of the card viewer's list: for each group a header, then its cards a row at a time. What a card shows is
/// looked up only when its row comes into sight.
#pragma once

#include "menus/collection/CardGroups.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class CardRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int CardsPerRow MEMBER cardsPerRow NOTIFY rebuilt)
    Q_PROPERTY(QVariantList JumpButtons MEMBER jumpButtons NOTIFY rebuilt)

public:
    using QAbstractListModel::QAbstractListModel;

    /// Every group gets a jump button; an empty one gets a header only if `showsEmptyGroups`.
    void Rebuild(const QList<CardGroup>& cardGroups, int numCardsPerRow, bool showsEmptyGroups);
    /// For when a kanji has entered or left the library and the rows stay.
    void RefreshCards();

    /// The row to put at the top to show the kanji's last card: its own, or the header right above it.
    std::optional<int> FocusRowOf(const QString& kanji) const;
    /// The row to put at the top once a card has left `row`. Ask before the rebuild.
    int FocusRowAfterRemovalFrom(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rebuilt();

private:
    enum Role { Caption = Qt::UserRole, CaptionImage, GroupSize, Cards };

    struct Row {
        qsizetype Group = 0;
        /// None in a header.
        QString Letters;
    };

    bool isHeader(int row) const { return row >= 0 && row < rows.size() && rows[row].Letters.isEmpty(); }
    int withHeader(int row) const { return isHeader(row - 1) ? row - 1 : row; }

    QList<CardGroup> groups;
    QList<Row> rows;
    QVariantList jumpButtons;
    int cardsPerRow = 1;
};
